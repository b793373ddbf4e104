#include "AIFaceManager.h"
#include "FaceScanItem.h"
#include "FaceView.h"
#include "NameplateItem.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "TitleView.h"
#include "VideoTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

OrvaSDK::ZeFace result(int type, const QVector<QPair<int, QRect>> &faces, const QStringList &names = {})
{
    OrvaSDK::ZeFace face;
    face.faceType = type;
    face.details.resize(int(faces.size()));
    for (int i = 0; i < faces.size(); ++i) {
        OrvaSDK::ZeFaceDetailInfo &detail = face.details.data[i];
        detail.faceId = faces.at(i).first;
        const QRect r = faces.at(i).second; // in ten-thousandths
        detail.position = {detail.faceId, quint16(r.left()), quint16(r.top()), quint16(r.right()), quint16(r.bottom())};
        if (i < names.size())
            detail.text1 = names.at(i).toUtf8().constData();
        detail.text5 = "Vemora";
    }
    return face;
}

OrvaSDK::ZeCallStateInfo callState(int state, const char *numberType = "CONFERENCE")
{
    OrvaSDK::ZeCallStateInfo info;
    info.callState = state;
    info.numberType = numberType;
    return info;
}

// Feeds results until the overlay has recorded mode, type and level and draws.
void prime(FaceView &view, const OrvaSDK::ZeFace &face, FaceView::Level level, FaceView::Mode mode)
{
    for (int i = 0; i < 3; ++i)
        view.updateFacePositions(face, level, mode);
}

} // namespace

// Face recognition: the manager's gates and record list, and the overlay's items, placement and
// clearing.
class tst_FaceRecognition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void convertFacePlacesOverTheLetterboxedVideo_data();
    void convertFacePlacesOverTheLetterboxedVideo();
    void itemsFollowFacesAndGo();
    void titleSizes_data();
    void titleSizes();
    void nameplateRows_data();
    void nameplateRows();
    void namesAndEmptyNames();
    void managerGatesResults();
    void managerNeedsPermission();

private:
    StandinTestClient _standin;
};

void tst_FaceRecognition::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

void tst_FaceRecognition::convertFacePlacesOverTheLetterboxedVideo_data()
{
    QTest::addColumn<QSize>("overlay");
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QRect>("position");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1080p in a square") << QSize(1000, 1000) << QSize(1920, 1080) << QRect(QPoint(5000, 5000), QPoint(6000, 6000))
                                       << QRect(QPoint(500, 500 * 562 / 1000 + 219), QPoint(599, 6000 * 562 / 10000 + 219 - 1));
    QTest::newRow("no video size yet: the whole overlay") << QSize(800, 400) << QSize(0, 0)
                                                          << QRect(QPoint(0, 0), QPoint(5000, 5000))
                                                          << QRect(QPoint(0, 0), QPoint(399, 199));
    QTest::newRow("tall video: side bars") << QSize(1000, 500) << QSize(500, 500) << QRect(QPoint(0, 0), QPoint(10000, 10000))
                                           << QRect(QPoint(250, 0), QPoint(749, 499));
}

void tst_FaceRecognition::convertFacePlacesOverTheLetterboxedVideo()
{
    QFETCH(QSize, overlay);
    QFETCH(QSize, video);
    QFETCH(QRect, position);
    QFETCH(QRect, expected);
    QWidget view;
    view.resize(overlay);
    FaceItem item(&view);
    item.setVideoWidth(video.width());
    item.setVideoHeight(video.height());
    const OrvaSDK::ZeFacePosition pos{1, quint16(position.left()), quint16(position.top()), quint16(position.right()),
                                      quint16(position.bottom())};
    QCOMPARE(item.convertFace(pos), expected);
}

void tst_FaceRecognition::itemsFollowFacesAndGo()
{
    FaceView view;
    view.resize(1000, 1000);
    view.setVideoWidth(1920);
    view.setVideoHeight(1080);
    const auto two = result(0, {{1, QRect(QPoint(1000, 1000), QPoint(2000, 2000))}, {2, QRect(QPoint(6000, 6000), QPoint(7000, 7000))}});
    // The first results only record mode and type.
    view.updateFacePositions(two, FaceView::Level0, FaceView::ModeScan);
    view.updateFacePositions(two, FaceView::Level0, FaceView::ModeScan);
    QVERIFY(view.items().isEmpty());
    view.updateFacePositions(two, FaceView::Level0, FaceView::ModeScan);
    QCOMPARE(view.items().size(), 2);
    const QList<FaceItem *> first = view.items();
    // The same ids move the same items.
    view.updateFacePositions(result(0, {{1, QRect(QPoint(1500, 1000), QPoint(2500, 2000))}, {2, QRect(QPoint(6000, 6000), QPoint(7000, 7000))}}),
                             FaceView::Level0, FaceView::ModeScan);
    QCOMPARE(view.items(), first);
    QCOMPARE(first.at(0)->geometry().left(), 150);
    // A face gone from the next result is deleted.
    QPointer<FaceItem> second = first.at(1);
    view.updateFacePositions(result(0, {{1, QRect(QPoint(1500, 1000), QPoint(2500, 2000))}}), FaceView::Level0,
                             FaceView::ModeScan);
    QCOMPARE(view.items().size(), 1);
    QTRY_VERIFY(!second);
    // A new level clears everything and draws nothing for that result.
    view.updateFacePositions(two, FaceView::Level2, FaceView::ModeScan);
    QVERIFY(view.items().isEmpty());
    // Quiet for three seconds: empty.
    view.updateFacePositions(two, FaceView::Level2, FaceView::ModeScan);
    QCOMPARE(view.items().size(), 2);
    QVERIFY(view.isClearTimerRunning());
    QTRY_VERIFY_WITH_TIMEOUT(view.items().isEmpty(), 6000);
    QVERIFY(!view.isClearTimerRunning());
}

void tst_FaceRecognition::titleSizes_data()
{
    QTest::addColumn<int>("faceWidth");
    QTest::addColumn<QSize>("box");
    QTest::newRow("120") << 120 << QSize(182, 90);
    QTest::newRow("121") << 121 << QSize(248, 120);
    QTest::newRow("300") << 300 << QSize(248, 120);
    QTest::newRow("301") << 301 << QSize(334, 156);
}

void tst_FaceRecognition::titleSizes()
{
    QFETCH(int, faceWidth);
    QFETCH(QSize, box);
    QWidget parent;
    TitleView title(&parent);
    title.updatePos(QRect(400, 300, faceWidth, faceWidth));
    QCOMPARE(title.size(), box);
    QCOMPARE(title.pos(), QPoint(400 + (faceWidth - box.width()) / 2, 300 - box.height() - 10));
}

void tst_FaceRecognition::nameplateRows_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("level");
    QTest::addColumn<QSize>("plate");
    QTest::newRow("following, level 0") << false << 0 << QSize(120, 46);
    QTest::newRow("following, level 1") << false << 1 << QSize(160, 60);
    QTest::newRow("fixed, level 0") << true << 0 << QSize(120, 46);
    QTest::newRow("fixed, level 1") << true << 1 << QSize(196, 76);
    QTest::newRow("fixed, level 2") << true << 2 << QSize(320, 96);
}

void tst_FaceRecognition::nameplateRows()
{
    QFETCH(bool, fixed);
    QFETCH(int, level);
    QFETCH(QSize, plate);
    QWidget parent;
    parent.resize(1000, 500);
    NameplateItem item(fixed, &parent);
    item.updateFace({3, 1000, 1000, 2000, 2000}, level);
    QCOMPARE(item.size(), plate);
    if (fixed)
        QCOMPARE(item.pos(), QPoint(200, int(500 * 0.88 - plate.height())));
    else
        QCOMPARE(item.pos(), QPoint(100, 99 + 20));
}

void tst_FaceRecognition::namesAndEmptyNames()
{
    QWidget window;
    window.resize(960, 540);
    window.setStyleSheet(QStringLiteral("background-color: rgb(50, 60, 70);"));
    auto *view = new FaceView(&window);
    view->resize(960, 540);
    view->setVideoWidth(1920);
    view->setVideoHeight(1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto faces = result(0, {{4, QRect(QPoint(2000, 2000), QPoint(4000, 6000))}, {5, QRect(QPoint(6000, 2500), QPoint(7500, 5500))}});
    prime(*view, faces, FaceView::Level1, FaceView::ModeScan);
    FaceInfo named;
    named.faceId = 4;
    named.name = QStringLiteral("王五");
    named.enterprise = QStringLiteral("维摩拉科技");
    FaceInfo unnamed;
    unnamed.faceId = 5;
    FaceInfo stranger;
    stranger.faceId = 99;
    stranger.name = QStringLiteral("nobody");
    view->updateFaceInfos({named, unnamed, stranger});
    TitleView *title = nullptr;
    TitleView *emptyTitle = nullptr;
    for (FaceItem *item : view->items()) {
        auto *scan = qobject_cast<FaceScanItem *>(item);
        QVERIFY(scan);
        (scan->faceId() == 4 ? title : emptyTitle) = scan->titleView();
    }
    QVERIFY(title && emptyTitle);
    QVERIFY(title->isVisible());
    QCOMPARE(title->line(0)->text(), QStringLiteral("王五"));
    QVERIFY(!emptyTitle->isVisible());
    ZeWidgetShot::save(&window, QStringLiteral("FaceView-scan-frames"));

    // Nameplate mode keeps only the fixed plate through the change.
    view->updateFacePositions(faces, FaceView::Level1, FaceView::ModeNameplate);
    QTRY_VERIFY(view->items().isEmpty());
}

void tst_FaceRecognition::managerGatesResults()
{
    AIFaceManager *manager = AIFaceManager::instance();
    QSignalSpy faces(manager, &AIFaceManager::sigFaceChanged);
    QSignalSpy infos(manager, &AIFaceManager::sigFaceInfoChanged);
    // Outside a call nothing comes through.
    manager->onRecvFaceInfo(result(2, {{7, QRect(0, 0, 10, 10)}}, {QStringLiteral("early")}));
    QCOMPARE(faces.count() + infos.count(), 0);

    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(0, "P2P"));
    QTRY_VERIFY(manager->isInCall());
    // Detection results while far-end detection is off: texts but no rectangles.
    manager->onRecvFaceInfo(result(0, {{7, QRect(0, 0, 10, 10)}}, {QStringLiteral("first")}));
    QCOMPARE(faces.count(), 0);
    QCOMPARE(infos.count(), 1);
    // Nameplate results always; the later record of id 7 replaces the earlier; sorted by id.
    manager->onRecvFaceInfo(result(2, {{9, QRect(0, 0, 10, 10)}, {7, QRect(0, 0, 10, 10)}},
                                   {QStringLiteral("nine"), QStringLiteral("seven")}));
    QCOMPARE(faces.count(), 1);
    const QList<FaceInfo> list = infos.last().at(0).value<QList<FaceInfo>>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).faceId, 7);
    QCOMPARE(list.at(0).name, QStringLiteral("seven"));
    QCOMPARE(list.at(1).enterprise, QStringLiteral("Vemora"));
    // A result without details: the rectangles only.
    manager->onRecvFaceInfo(result(2, {}));
    QCOMPARE(faces.count(), 2);
    QCOMPARE(infos.count(), 2);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(1));
    QTRY_VERIFY(!manager->isInCall());
    manager->onRecvFaceInfo(result(2, {{7, QRect(0, 0, 10, 10)}}));
    QCOMPARE(faces.count(), 2);
}

void tst_FaceRecognition::managerNeedsPermission()
{
    AIFaceManager *manager = AIFaceManager::instance();
    ZeCache::instance()->set(true, ZeCacheKey::faceDetectEnable());
    QSignalSpy eb(manager, &AIFaceManager::sigFaceEBChanged);
    QVERIFY(!manager->getEnableFace());
    QVERIFY(!manager->getEnableEB());
    manager->switchEB(false);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::faceDetectEnable(), false));
    QCOMPARE(eb.count(), 0);
    manager->onCanUseFaceRecognition(true, QStringLiteral("enterprise"));
    QVERIFY(manager->getEnableEB());
    QCOMPARE(eb.count(), 1);
    manager->lfdChecked(true);
    QVERIFY(manager->isDetectingFace());
    // A disconnect marks detection stopped, though the switch keeps its value.
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(0));
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(1));
    QTRY_VERIFY(!manager->isDetectingFace());
    QVERIFY(manager->isFdChecked());
    QSignalSpy mode(manager, &AIFaceManager::sigFDMode);
    manager->notiFDMode(-1);
    QCOMPARE(mode.count(), 1);
    QCOMPARE(manager->getFdMode(), -1);
}

ZE_TEST_MAIN(tst_FaceRecognition)
#include "tst_FaceRecognition.moc"
