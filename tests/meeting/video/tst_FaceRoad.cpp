#include "AIFaceManager.h"
#include "FaceScanItem.h"
#include "FaceView.h"
#include "LayoutTestWindow.h"
#include "MeetingLayout.h"
#include "NameplateItem.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "TitleView.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeCache.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kGallery = 1;
const QString kAliceFaceRoad = QStringLiteral("10002@vemora.test");
const QString kBobFaceRoad = QStringLiteral("10003@vemora.test");

QString uriOf(VideoCell *cell)
{
    return QString::fromUtf8(cell->getVideoInfo().callUri.c_str());
}

} // namespace

// Face recognition from the engine to the cells: the demo user in meeting 8000001 of the stand-in,
// where Alice and Bob have faces and Alice a nameplate, in a gallery of pooled cells.
class tst_FaceRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void detectionMarksTheFacesOfTheirOwnCells();
    void nothingIsDrawnWhileTheWindowIsMinimised();
    void switchingDetectionOffClears();
    void nameplatesGoToTheFixedPlate();

private:
    /// The marks on every cell by call address (local camera "local"), live items only.
    QMap<QString, QList<FaceItem *>> _marks() const;

    StandinTestClient _standin;
    LayoutTestWindow *_window = nullptr;
};

void tst_FaceRoad::initTestCase()
{
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR")
                                        + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    ZeCache::instance()->initWithUserId(10001);
    AIFaceManager *faces = AIFaceManager::instance();
    ZeRenderManager::instance()->setRemoteRenderCount(9);
    _window = new LayoutTestWindow();
    _window->resize(1600, 900);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    OrvaSDK::IOrvaSDK *engine = _standin.engine;
    engine->login("demo@vemora.test", "Demo@2024", "true");
    // The account's permission arrives with the sign-in.
    QTRY_VERIFY(faces->getEnableFace());
    engine->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "", false, false);
    QTRY_VERIFY(faces->isInCall());
    // The local camera, Alice, Bob and Chen in a gallery page.
    QVERIFY(QTest::qWaitFor(
        [&] {
            _window->request(kGallery, 1);
            return QTest::qWaitFor([&] { return _window->area()->videoCount() >= 4; }, 1000);
        },
        10000));
}

QMap<QString, QList<FaceItem *>> tst_FaceRoad::_marks() const
{
    QMap<QString, QList<FaceItem *>> marks;
    for (VideoCell *cell : _window->area()->meetingLayout()->videoCells(true)) {
        FaceView *view = cell->existingFaceView();
        const bool local = QByteArray(cell->getVideoInfo().dataSourceId.c_str()) == "LocalPreviewID";
        const QString key = local ? QStringLiteral("local") : uriOf(cell);
        if (view && view->isVisible() && !view->items().isEmpty())
            marks.insert(key, view->items());
    }
    return marks;
}

void tst_FaceRoad::detectionMarksTheFacesOfTheirOwnCells()
{
    AIFaceManager *faces = AIFaceManager::instance();
    faces->notiFDMode(FaceView::ModeScan);
    faces->lfdChecked(true);
    QVERIFY(faces->isDetectingFace());
    // The first results of each cell only record mode and type; then every face has its frame.
    QTRY_COMPARE_WITH_TIMEOUT(_marks().keys(), QStringList({kAliceFaceRoad, kBobFaceRoad}), 8000);
    const QMap<QString, QList<FaceItem *>> marks = _marks();
    for (const QString &uri : {kAliceFaceRoad, kBobFaceRoad}) {
        QCOMPARE(marks.value(uri).size(), 1);
        QVERIFY(qobject_cast<FaceScanItem *>(marks.value(uri).first()));
    }
    QCOMPARE(marks.value(kAliceFaceRoad).first()->faceId(), 21);
    QCOMPARE(marks.value(kBobFaceRoad).first()->faceId(), 22);
    // The names come with the records, on the frames of their own cells.
    auto *alice = qobject_cast<FaceScanItem *>(marks.value(kAliceFaceRoad).first());
    QTRY_VERIFY(alice->titleView() && alice->titleView()->isVisible());
    QCOMPARE(alice->titleView()->line(0)->text(), QStringLiteral("Alice Wang"));
    ZeWidgetShot::save(_window, QStringLiteral("FaceRoad-scan-frames"));
}

void tst_FaceRoad::nothingIsDrawnWhileTheWindowIsMinimised()
{
    AIFaceManager *faces = AIFaceManager::instance();
    MeetingLayout *layout = _window->area()->meetingLayout();
    layout->setMeetingwindowMin(true);
    // The marks go with the clear timer and come back only when the window does.
    QTRY_VERIFY_WITH_TIMEOUT(_marks().isEmpty(), 8000);
    QSignalSpy results(faces, &AIFaceManager::sigFaceChanged);
    QVERIFY(QTest::qWaitFor([&] { return results.count() >= 6; }, 8000));
    QVERIFY(_marks().isEmpty());
    layout->setMeetingwindowMin(false);
    QTRY_COMPARE_WITH_TIMEOUT(_marks().keys(), QStringList({kAliceFaceRoad, kBobFaceRoad}), 8000);
}

void tst_FaceRoad::nameplatesGoToTheFixedPlate()
{
    // Detection is off here: results of both kinds for one cell would keep changing the overlay's
    // face type, and a result that changes it is not drawn.
    AIFaceManager *faces = AIFaceManager::instance();
    QVERIFY(!faces->isDetectingFace());
    faces->lebChecked(true);
    NameplateItem *plate = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (VideoCell *cell : _window->area()->meetingLayout()->videoCells(true)) {
                FaceView *view = cell->existingFaceView();
                auto *found = view ? view->findChild<NameplateItem *>(QStringLiteral("nameplate")) : nullptr;
                if (found && found->faceId() == 31 && found->isVisible() && uriOf(cell) == kAliceFaceRoad)
                    plate = found;
            }
            return plate != nullptr;
        }(),
        8000);
    QCOMPARE(plate->nameLabel()->text(), QStringLiteral("Alice Wang"));
    ZeWidgetShot::save(_window, QStringLiteral("FaceRoad-fixed-nameplate"));
    faces->lebChecked(false);
    // Only Alice has a nameplate; no other cell got one.
    for (VideoCell *cell : _window->area()->meetingLayout()->videoCells(true)) {
        FaceView *view = cell->existingFaceView();
        if (view && uriOf(cell) != kAliceFaceRoad)
            QVERIFY(!view->findChild<NameplateItem *>(QStringLiteral("nameplate")));
    }
}

void tst_FaceRoad::switchingDetectionOffClears()
{
    AIFaceManager *faces = AIFaceManager::instance();
    QTRY_VERIFY_WITH_TIMEOUT(!_marks().value(kAliceFaceRoad).isEmpty(), 8000);
    faces->lfdChecked(false);
    QVERIFY(!faces->isDetectingFace());
    // Cleared at once, and the engine sends no more detection results.
    QTRY_VERIFY(_marks().isEmpty());
    const int before = _standin.requestCount(151);
    QVERIFY(before > 0);
    QSignalSpy results(faces, &AIFaceManager::sigFaceChanged);
    QVERIFY(!results.wait(1500));
    QVERIFY(_marks().isEmpty());
}

ZE_TEST_MAIN(tst_FaceRoad)
#include "tst_FaceRoad.moc"
