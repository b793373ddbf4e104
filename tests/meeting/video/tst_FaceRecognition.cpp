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

#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QResource>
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
    for (int i = 0; i < 4; ++i)
        view.updateFacePositions(face, level, mode);
}

constexpr int kLogSlot = 140;
constexpr int kStartAIFaceSlot = 151;
constexpr int kEnableEBSlotFaceRecognition = 150;

QJsonObject lastRequest(const StandinTestClient &standin, int slot)
{
    return QJsonDocument::fromJson(standin.lastArguments(slot)).object();
}

// A dark video-like backdrop with an overlay over all of it, as a cell's cover layer holds it.
struct Backdrop
{
    QWidget window;
    FaceView *view = nullptr;
    explicit Backdrop(const QSize &size)
    {
        window.resize(size);
        // A palette, not a style sheet: a sheet would reach the marks' own labels.
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(50, 60, 70));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        view = new FaceView(&window);
        view->resize(size);
        view->setVideoWidth(1920);
        view->setVideoHeight(1080);
    }
};

FaceInfo record(int id, const QString &name, const QString &enterprise = QString(), const QString &text4 = QString())
{
    FaceInfo info;
    info.faceId = id;
    info.name = name;
    info.enterprise = enterprise;
    info.text4 = text4;
    return info;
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
    void firstResultsOnlyRecord_data();
    void firstResultsOnlyRecord();
    void itemOfAFaceWithoutIdIsReused();
    void titleBoxesAtEachLevel();
    void followingPlatesAndEmptyNames();
    void fixedPlate();
    void managerRefusesUntilAuthorised();
    void permissionReappliesTheSwitch();
    void connectStartsNameplatesOnlyInMeetings_data();
    void connectStartsNameplatesOnlyInMeetings();
    void managerGatesResults();
    void oddResultsFromTheEngine_data();
    void oddResultsFromTheEngine();
    void managerNeedsPermission();

private:
    StandinTestClient _standin;
};

void tst_FaceRecognition::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    // The nameplate switch is a per-user setting; the pictures come with the meeting-kit bundle.
    ZeCache::instance()->initWithUserId(10001);
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR")
                                        + QStringLiteral("/bin/ZeMeetingkit.rcc")));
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
    QCOMPARE(view->items().size(), 2);
    QVERIFY(view->isVisible());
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

void tst_FaceRecognition::firstResultsOnlyRecord_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("recording");
    // Mode and face type always; the level only when it is not the overlay's start level 0.
    QTest::newRow("level 0") << 0 << 2;
    QTest::newRow("level 1") << 1 << 3;
    QTest::newRow("level 2") << 2 << 3;
}

void tst_FaceRecognition::firstResultsOnlyRecord()
{
    QFETCH(int, level);
    QFETCH(int, recording);
    FaceView view;
    view.resize(800, 450);
    const auto face = result(0, {{1, QRect(QPoint(1000, 1000), QPoint(3000, 3000))}});
    for (int i = 0; i < recording; ++i) {
        view.updateFacePositions(face, FaceView::Level(level), FaceView::ModeScan);
        QVERIFY2(view.items().isEmpty(), qPrintable(QStringLiteral("drawn at result %1").arg(i + 1)));
        QVERIFY(!view.isClearTimerRunning());
    }
    view.updateFacePositions(face, FaceView::Level(level), FaceView::ModeScan);
    QCOMPARE(view.items().size(), 1);
    QVERIFY(view.isClearTimerRunning());
}

void tst_FaceRecognition::itemOfAFaceWithoutIdIsReused()
{
    FaceView view;
    view.resize(1000, 1000);
    prime(view, result(0, {{-1, QRect(QPoint(1000, 1000), QPoint(2000, 2000))}}), FaceView::Level0, FaceView::ModeScan);
    QCOMPARE(view.items().size(), 1);
    FaceItem *anonymous = view.items().first();
    QCOMPARE(anonymous->faceId(), -1);
    // The engine named the face now: the same frame takes the id instead of a new one.
    view.updateFacePositions(result(0, {{8, QRect(QPoint(1200, 1000), QPoint(2200, 2000))}}), FaceView::Level0,
                             FaceView::ModeScan);
    QCOMPARE(view.items(), QList<FaceItem *>({anonymous}));
    QCOMPARE(anonymous->faceId(), 8);
    // More faces than items: the new id gets a frame of its own, the known one keeps its frame.
    view.updateFacePositions(result(0, {{8, QRect(QPoint(1200, 1000), QPoint(2200, 2000))},
                                        {9, QRect(QPoint(6000, 1000), QPoint(7000, 2000))}}),
                             FaceView::Level0, FaceView::ModeScan);
    QCOMPARE(view.items().size(), 2);
    QVERIFY(view.items().contains(anonymous));
}

void tst_FaceRecognition::titleBoxesAtEachLevel()
{
    Backdrop backdrop(QSize(1600, 900));
    FaceView *view = backdrop.view;
    backdrop.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.window));
    // Three faces 100, 200 and 400 px wide in a 1600 x 900 overlay over 1080p video.
    const auto faces = result(0, {{1, QRect(QPoint(800, 4000), QPoint(1425, 5500))},
                                  {2, QRect(QPoint(3000, 4000), QPoint(4250, 6500))},
                                  {3, QRect(QPoint(6000, 3000), QPoint(8500, 8000))}});
    prime(*view, faces, FaceView::Level2, FaceView::ModeScan);
    view->updateFaceInfos(
        {record(1, QStringLiteral("李雷"), QStringLiteral("维摩拉科技"), QStringLiteral("访客")),
         record(2, QStringLiteral("Hanmeimei Zhang-Abernathy-Montgomery with a long name"), QStringLiteral("Vemora")),
         record(3, QStringLiteral("王五"), QStringLiteral("维摩拉科技有限公司"), QStringLiteral("产品部"))});
    QMap<int, TitleView *> titles;
    for (FaceItem *item : view->items())
        titles.insert(item->faceId(), qobject_cast<FaceScanItem *>(item)->titleView());
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles[1]->level(), 1);
    QCOMPARE(titles[2]->level(), 2);
    QCOMPARE(titles[3]->level(), 3);
    // Enterprise and third line only where the record has them.
    QVERIFY(titles[1]->line(2)->isVisible());
    QVERIFY(titles[2]->line(1)->isVisible());
    QVERIFY(!titles[2]->line(2)->isVisible());
    // A long name is cut to the box, not spilled over it.
    QVERIFY(titles[2]->line(0)->text().endsWith(QChar(0x2026)));
    for (TitleView *title : qAsConst(titles)) {
        QVERIFY(title->isVisible());
        QVERIFY(view->rect().contains(title->geometry()));
    }
    ZeWidgetShot::save(&backdrop.window, QStringLiteral("FaceView-title-levels"));
}

void tst_FaceRecognition::followingPlatesAndEmptyNames()
{
    Backdrop backdrop(QSize(960, 540));
    FaceView *view = backdrop.view;
    backdrop.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.window));
    const auto faces = result(0, {{4, QRect(QPoint(2000, 2000), QPoint(3500, 5000))},
                                  {5, QRect(QPoint(6000, 2000), QPoint(7500, 5000))},
                                  {6, QRect(QPoint(4200, 6000), QPoint(5000, 7000))}});
    prime(*view, faces, FaceView::Level1, FaceView::ModeNameplate);
    QCOMPARE(view->items().size(), 3);
    // Plates wait hidden for their names.
    for (FaceItem *item : view->items())
        QVERIFY(!item->isVisible());
    view->updateFaceInfos({record(4, QStringLiteral("王五"), QStringLiteral("维摩拉科技")),
                           record(5, QStringLiteral("Alice Wang")), record(6, QString())});
    QMap<int, NameplateItem *> plates;
    for (FaceItem *item : view->items())
        plates.insert(item->faceId(), qobject_cast<NameplateItem *>(item));
    QCOMPARE(plates[4]->size(), QSize(160, 60));
    QCOMPARE(plates[4]->pos(), QPoint(960 * 2000 / 10000, 540 * 5000 / 10000 - 1 + 20));
    QCOMPARE(plates[4]->nameLabel()->text(), QStringLiteral("王五"));
    QVERIFY(plates[4]->enterpriseFrame()->isVisible());
    QVERIFY(!plates[5]->enterpriseFrame()->isVisible());
    // An empty name leaves the plate shown with its frames as they were: never named, so empty.
    QVERIFY(plates[6]->isVisible());
    QVERIFY(!plates[6]->nameFrame()->isVisible());
    ZeWidgetShot::save(&backdrop.window, QStringLiteral("FaceView-following-plates"));
    // A later empty name keeps what the plate showed.
    view->updateFaceInfos({record(4, QString())});
    QVERIFY(plates[4]->isVisible());
    QCOMPARE(plates[4]->nameLabel()->text(), QStringLiteral("王五"));
}

void tst_FaceRecognition::fixedPlate()
{
    Backdrop backdrop(QSize(1000, 500));
    FaceView *view = backdrop.view;
    backdrop.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.window));
    const auto plateResult =
        result(2, {{31, QRect(QPoint(1000, 1000), QPoint(2000, 2000))}}, {QStringLiteral("Alice Wang")});
    // Nameplate results come in scan-frame mode too; mode and type are recorded first.
    prime(*view, plateResult, FaceView::Level1, FaceView::ModeScan);
    NameplateItem *plate = view->findChild<NameplateItem *>(QStringLiteral("nameplate"));
    QVERIFY(plate);
    QVERIFY(plate->isFixed());
    QCOMPARE(plate->size(), QSize(196, 76));
    QCOMPARE(plate->pos(), QPoint(200, int(500 * 0.88) - 76));
    view->updateFaceInfos({record(31, QStringLiteral("Alice Wang"), QStringLiteral("维摩拉科技"))});
    QVERIFY(plate->isVisible());
    ZeWidgetShot::save(&backdrop.window, QStringLiteral("FaceView-fixed-nameplate"));

    // A result without a detail places nothing and keeps the plate.
    view->updateFacePositions(result(2, {}), FaceView::Level1, FaceView::ModeScan);
    QCOMPARE(view->items(), QList<FaceItem *>({plate}));
    QCOMPARE(plate->pos(), QPoint(200, int(500 * 0.88) - 76));

    // A resize hides the overlay until the next result and moves the plate with the video.
    backdrop.window.resize(800, 400);
    view->resize(800, 400);
    QVERIFY(!view->isVisible());
    QCOMPARE(plate->pos(), QPoint(160, int(400 * 0.88) - 76));

    // A new display mode clears the per-face marks but keeps the fixed plate.
    view->updateFacePositions(plateResult, FaceView::Level1, FaceView::ModeNameplate);
    QVERIFY(view->isVisible());
    QCOMPARE(view->items(), QList<FaceItem *>({plate}));
    // Quiet for three seconds after the next drawn result: the plate goes too.
    QPointer<NameplateItem> watched = plate;
    view->updateFacePositions(plateResult, FaceView::Level1, FaceView::ModeNameplate);
    QVERIFY(view->isClearTimerRunning());
    QVERIFY(watched);
    QTRY_VERIFY_WITH_TIMEOUT(!watched, 6000);
}

void tst_FaceRecognition::managerRefusesUntilAuthorised()
{
    AIFaceManager *manager = AIFaceManager::instance();
    QVERIFY(!manager->getEnableFace());
    ZeCache::instance()->set(true, ZeCacheKey::faceDetectEnable());
    // Not authorised: the stored switch reads as off and nothing reaches the store or the engine.
    QVERIFY(!manager->getEnableEB());
    QSignalSpy eb(manager, &AIFaceManager::sigFaceEBChanged);
    const int logs = _standin.requestCount(kLogSlot);
    const int starts = _standin.requestCount(kStartAIFaceSlot);
    const int switches = _standin.requestCount(kEnableEBSlotFaceRecognition);
    manager->switchEB(false);
    QCOMPARE(lastRequest(_standin, kLogSlot).value(QStringLiteral("line")).toString(),
             QStringLiteral("Face => not auth for switchEB"));
    manager->startAIFace(true, OrvaSDK::ZeFaceType_FarEndDetection);
    QCOMPARE(lastRequest(_standin, kLogSlot).value(QStringLiteral("line")).toString(),
             QStringLiteral("Face => not auth for startAIFace"));
    QCOMPARE(_standin.requestCount(kLogSlot), logs + 2);
    QCOMPARE(_standin.requestCount(kStartAIFaceSlot), starts);
    QCOMPARE(_standin.requestCount(kEnableEBSlotFaceRecognition), switches);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::faceDetectEnable(), false));
    QVERIFY(!manager->isDetectingFace());
    QCOMPARE(eb.count(), 0);
}

void tst_FaceRecognition::permissionReappliesTheSwitch()
{
    AIFaceManager *manager = AIFaceManager::instance();
    ZeCache::instance()->set(true, ZeCacheKey::faceDetectEnable());
    QStringList order;
    QObject context;
    connect(manager, &AIFaceManager::sigFaceEBChanged, &context,
            [&order](bool on) { order << QStringLiteral("eb %1").arg(on); });
    connect(manager, &AIFaceManager::sigFaceAuthChanged, &context,
            [&order](bool on) { order << QStringLiteral("auth %1").arg(on); });
    const int switches = _standin.requestCount(kEnableEBSlotFaceRecognition);
    manager->onCanUseFaceRecognition(true, QStringLiteral("Vemora Demo"));
    // The stored switch goes to the engine again before the permission is announced.
    QCOMPARE(order, QStringList({QStringLiteral("eb 1"), QStringLiteral("auth 1")}));
    QCOMPARE(_standin.requestCount(kEnableEBSlotFaceRecognition), switches + 1);
    QCOMPARE(lastRequest(_standin, kEnableEBSlotFaceRecognition).value(QStringLiteral("enable")).toBool(), true);
    QVERIFY(manager->getEnableEB());
    // Withdrawn: the switch is not touched, only the permission announced.
    order.clear();
    manager->onCanUseFaceRecognition(false, QString());
    QCOMPARE(order, QStringList({QStringLiteral("auth 0")}));
    QCOMPARE(_standin.requestCount(kEnableEBSlotFaceRecognition), switches + 1);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::faceDetectEnable(), false));
}

void tst_FaceRecognition::connectStartsNameplatesOnlyInMeetings_data()
{
    QTest::addColumn<QByteArray>("numberType");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("starts");
    QTest::newRow("meeting, switch on") << QByteArray("CONFERENCE") << true << true;
    QTest::newRow("meeting, switch off") << QByteArray("CONFERENCE") << false << false;
    QTest::newRow("point-to-point call, switch on") << QByteArray("P2P") << true << false;
    QTest::newRow("empty type, switch on") << QByteArray() << true << false;
}

void tst_FaceRecognition::connectStartsNameplatesOnlyInMeetings()
{
    QFETCH(QByteArray, numberType);
    QFETCH(bool, stored);
    QFETCH(bool, starts);
    AIFaceManager *manager = AIFaceManager::instance();
    ZeCache::instance()->set(stored, ZeCacheKey::faceDetectEnable());
    manager->onCanUseFaceRecognition(true, QString());
    QSignalSpy eb(manager, &AIFaceManager::sigEBChanged);
    const int before = _standin.requestCount(kStartAIFaceSlot);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(0, numberType.constData()));
    QTRY_VERIFY(manager->isInCall());
    QCOMPARE(_standin.requestCount(kStartAIFaceSlot), before + (starts ? 1 : 0));
    QCOMPARE(eb.count(), starts ? 1 : 0);
    if (starts) {
        const QJsonObject args = lastRequest(_standin, kStartAIFaceSlot);
        QCOMPARE(args.value(QStringLiteral("enable")).toBool(), true);
        QCOMPARE(args.value(QStringLiteral("type")).toInt(), int(OrvaSDK::ZeFaceType_ElectronicNameplate));
    }
    // A disconnect sends nothing to the engine.
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(1));
    QTRY_VERIFY(!manager->isInCall());
    QCOMPARE(_standin.requestCount(kStartAIFaceSlot), before + (starts ? 1 : 0));
    manager->onCanUseFaceRecognition(false, QString());
    ZeCache::instance()->set(false, ZeCacheKey::faceDetectEnable());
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

void tst_FaceRecognition::oddResultsFromTheEngine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<QVector<int>>("records");
    // Detection is off here: detection results bring records, never rectangles.
    QTest::newRow("no details") << 0 << QVector<int>() << 0 << QVector<int>();
    QTest::newRow("nameplate without a detail") << 2 << QVector<int>() << 1 << QVector<int>();
    QTest::newRow("id 7 twice") << 0 << QVector<int>({7, 7}) << 0 << QVector<int>({7});
    QTest::newRow("unsorted ids") << 2 << QVector<int>({9, 3, 5}) << 1 << QVector<int>({3, 5, 9});
    QTest::newRow("another type is always passed on") << 5 << QVector<int>({4}) << 1 << QVector<int>({4});
}

void tst_FaceRecognition::oddResultsFromTheEngine()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, ids);
    QFETCH(int, rectangles);
    QFETCH(QVector<int>, records);
    AIFaceManager *manager = AIFaceManager::instance();
    QVERIFY(!manager->isFdChecked());
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(0, "P2P"));
    QTRY_VERIFY(manager->isInCall());
    QSignalSpy faces(manager, &AIFaceManager::sigFaceChanged);
    QSignalSpy infos(manager, &AIFaceManager::sigFaceInfoChanged);
    // From the engine's own thread, through the bridge's queued signal, as the engine sends it;
    // a nameplate result of face 1000 follows as a marker, so that waiting for it is enough.
    const auto send = [this](int faceType, const QVector<int> &faceIds) {
        _standin.inject([faceType, faceIds](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
            OrvaSDK::ZeFace face;
            face.faceType = faceType;
            face.sourceId = "10002@vemora.test";
            face.details.resize(int(faceIds.size()));
            for (int i = 0; i < faceIds.size(); ++i) {
                face.details.data[i].faceId = faceIds.at(i);
                face.details.data[i].text1 = QByteArray("name ").append(QByteArray::number(i)).constData();
            }
            callbacks->onAIFaceInfoResult(face);
        });
    };
    send(type, ids);
    send(2, {1000});
    QTRY_VERIFY(!faces.isEmpty() && faces.last().at(0).value<OrvaSDK::ZeFace>().details.count == 1
                && faces.last().at(0).value<OrvaSDK::ZeFace>().details.data[0].faceId == 1000);
    faces.removeLast();
    infos.removeLast();
    QCOMPARE(faces.count(), rectangles);
    QCOMPARE(infos.count(), records.isEmpty() ? 0 : 1);
    if (rectangles)
        QCOMPARE(QByteArray(faces.at(0).at(0).value<OrvaSDK::ZeFace>().sourceId.c_str()),
                 QByteArray("10002@vemora.test"));
    if (!records.isEmpty()) {
        QVector<int> got;
        const QList<FaceInfo> list = infos.at(0).at(0).value<QList<FaceInfo>>();
        for (const FaceInfo &info : list)
            got << info.faceId;
        QCOMPARE(got, records);
        // The later of two details with one id wins.
        if (ids.count(7) == 2)
            QCOMPARE(list.at(0).name, QStringLiteral("name 1"));
    }
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(callState(1));
}

void tst_FaceRecognition::managerNeedsPermission()
{
    // Before the permission the stored switch reads as off; what counts is the gate.
    AIFaceManager *manager = AIFaceManager::instance();
    QSignalSpy eb(manager, &AIFaceManager::sigFaceEBChanged);
    QVERIFY(!manager->getEnableFace());
    QVERIFY(!manager->getEnableEB());
    manager->switchEB(true);
    QCOMPARE(eb.count(), 0);
    manager->onCanUseFaceRecognition(true, QStringLiteral("enterprise"));
    QVERIFY(manager->getEnableFace());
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
