#include "AIFaceManager.h"
#include "AudioNameView.h"
#include "FaceView.h"
#include "LayoutTestSupport.h"
#include "MeetingLayout.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoContainerWidget.h"

#include <QSignalSpy>
#include <QTest>

using namespace LayoutTestSupport;

namespace {

const QString kAliceMeetingLayout = QStringLiteral("alice@layout.example.test");
const QString kBobMeetingLayout = QStringLiteral("bob@layout.example.test");
const QString kChen = QStringLiteral("chen@layout.example.test");

// A shown video area of 960 x 540 whose layout places pooled cells.
struct Area
{
    ZeVideoContainerWidget container;
    MeetingLayout *layout = nullptr;

    Area()
    {
        container.resize(960, 540);
        layout = container.meetingLayout();
    }
    bool show()
    {
        container.show();
        return QTest::qWaitForWindowExposed(&container);
    }
    QVector<VideoCell *> order() const { return layout->videoCells(true); }
};

QVector<OrvaSDK::ZeVideoStreamInfo> grid(const QVector<VideoCell *> &cells, const QStringList &uris)
{
    QVector<OrvaSDK::ZeVideoStreamInfo> streams;
    for (int i = 0; i < cells.size(); ++i)
        streams.append(placed(cells[i], uris[i], i, float(i % 2) * 0.5F, float(i / 2) * 0.5F, 0.5F, 0.5F));
    return streams;
}

} // namespace

// The layout of one video area: passes over pooled cells, the 16:9 canvas, and the queries the
// window and local recording ask.
class tst_MeetingLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    // Layout pass
    void emptyListHandsEveryCellBack();
    void keptCellsStayAndOthersSwapIntoPlace();
    void roleCells_data();
    void roleCells();
    void floatingContentModeRaisesAndHidesNames();
    void nameStrips_data();
    void nameStrips();
    void prepareIsSignalledBeforeTheFinish();
    void geometryUpdateInsideAPassIsSkipped();
    void delayedGeometryWaitsForTheEventLoop();
    void replacedPoolCellsLeaveNoDanglingRole();

    // Canvas and queries
    void canvas_data();
    void canvas();
    void hitTest_data();
    void hitTest();
    void fullScreenWithTwoCellsFollowsTheHit();
    void proportions();
    void maxPageClampsThePage();
    void faceResults_data();
    void faceResults();

private:
    StandinTestClient _standin;
};

void tst_MeetingLayout::initTestCase()
{
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    QVERIFY(ZeRenderManager::instance()->remoteCells().size() >= 4);
    QVERIFY(localCell());
}

void tst_MeetingLayout::init()
{
    // Every test starts with every cell back in the pool.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!remoteCell(i)->parent());
}

void tst_MeetingLayout::emptyListHandsEveryCellBack()
{
    Area area;
    QVERIFY(area.show());
    area.container.setLayoutMode(1, false);
    area.container.setVideoStreamList(grid({remoteCell(0), remoteCell(1)}, {kAliceMeetingLayout, kBobMeetingLayout}));
    QCOMPARE(area.layout->count(), 2);
    QCOMPARE(remoteCell(0)->parentWidget(), &area.container);
    QVERIFY(remoteCell(0)->isVisible());

    QSignalSpy finished(&area.container, &ZeVideoContainerWidget::sigVideoLayoutFinished);
    area.container.setVideoStreamList({});
    QCOMPARE(area.layout->count(), 0);
    QCOMPARE(finished.count(), 0);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(remoteCell(i)->isRecycled());
        QVERIFY(!remoteCell(i)->parent());
    }
    QVERIFY(!area.layout->asVideoCell() && !area.layout->localVideoCell() && !area.layout->contentVideoCell());
}

void tst_MeetingLayout::keptCellsStayAndOthersSwapIntoPlace()
{
    Area area;
    QVERIFY(area.show());
    area.container.setLayoutMode(1, false);
    VideoCell *a = remoteCell(0);
    VideoCell *b = remoteCell(1);
    VideoCell *c = remoteCell(2);
    area.container.setVideoStreamList(grid({a, b, c}, {kAliceMeetingLayout, kBobMeetingLayout, kChen}));
    QCOMPARE(area.order(), QVector<VideoCell *>({a, b, c}));
    QLayoutItem *itemOfC = area.layout->itemAt(2);

    // The engine moves Chen to the front and drops Bob: Chen's item moves, Bob goes back.
    area.container.setVideoStreamList(grid({c, a}, {kChen, kAliceMeetingLayout}));
    QCOMPARE(area.order(), QVector<VideoCell *>({c, a}));
    QCOMPARE(area.layout->itemAt(0), itemOfC);
    QVERIFY(b->isRecycled());
    QVERIFY(!b->parent());
    QVERIFY(!a->isRecycled() && a->isVisible() && c->isVisible());
    // Each cell was placed on the canvas of its new record.
    const QRect canvas = area.layout->availableRect();
    QCOMPARE(c->geometry(), QRect(canvas.x(), canvas.y(), canvas.width() / 2, canvas.height() / 2));
    QCOMPARE(a->geometry().x(), canvas.x() + canvas.width() / 2);

    // A newcomer at a position inside the list is inserted there.
    area.container.setVideoStreamList(grid({c, b, a}, {kChen, kBobMeetingLayout, kAliceMeetingLayout}));
    QCOMPARE(area.order(), QVector<VideoCell *>({c, b, a}));
    QVERIFY(!b->isRecycled());
}

void tst_MeetingLayout::roleCells_data()
{
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<int>("role"); // 0 local, 1 speaker, 2 content
    QTest::newRow("local preview") << quint64(Local) << 0;
    QTest::newRow("local wins over speaker") << quint64(Local | Speaker) << 0;
    QTest::newRow("speaker") << quint64(Speaker) << 1;
    QTest::newRow("speaker wins over content") << quint64(Speaker | Content) << 1;
    QTest::newRow("content") << quint64(Content) << 2;
}

void tst_MeetingLayout::roleCells()
{
    QFETCH(quint64, flags);
    QFETCH(int, role);
    Area area;
    QVERIFY(area.show());
    VideoCell *cell = (flags & Local) ? localCell() : remoteCell(0);
    area.container.setVideoStreamList(
        {placed(remoteCell(1), kBobMeetingLayout, 0, 0, 0, 0.5F, 1), placed(cell, kAliceMeetingLayout, 1, 0.5F, 0, 0.5F, 1, flags)});
    QCOMPARE(area.layout->localVideoCell(), role == 0 ? cell : nullptr);
    QCOMPARE(area.layout->asVideoCell(), role == 1 ? cell : nullptr);
    QCOMPARE(area.layout->contentVideoCell(), role == 2 ? cell : nullptr);
    // The roles are those of the last list only.
    area.container.setVideoStreamList({placed(remoteCell(1), kBobMeetingLayout, 0, 0, 0, 1, 1)});
    QVERIFY(!area.layout->localVideoCell() && !area.layout->asVideoCell() && !area.layout->contentVideoCell());
    area.container.clearVideos();
}

void tst_MeetingLayout::floatingContentModeRaisesAndHidesNames()
{
    Area area;
    QVERIFY(area.show());
    area.container.setLayoutMode(4, false);
    VideoCell *content = remoteCell(0);
    VideoCell *camera = remoteCell(1);
    area.container.setVideoStreamList(
        {placed(camera, kBobMeetingLayout, 0, 0.8F, 0, 0.2F, 0.2F), placed(content, kAliceMeetingLayout, 1, 0, 0, 1, 1, Content)});
    // The camera floats over the content: later in stacking order among the area's children.
    const QObjectList children = area.container.children();
    QVERIFY(children.indexOf(camera) > children.indexOf(content));
    QVERIFY(content->audioNameView()->isHidden());
    QVERIFY(!camera->audioNameView()->isHidden());
    area.container.clearVideos();
}

void tst_MeetingLayout::nameStrips_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("streamMode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::newRow("gallery") << 1 << 1 << QStringLiteral("Alice") << true;
    QTest::newRow("no video") << 16 << 1 << QStringLiteral("Alice") << false;
    QTest::newRow("full-screen cell with a name") << 14 << 14 << QStringLiteral("Alice") << true;
    QTest::newRow("full-screen cell without a name") << 14 << 14 << QString() << false;
}

void tst_MeetingLayout::nameStrips()
{
    QFETCH(int, mode);
    QFETCH(int, streamMode);
    QFETCH(QString, name);
    QFETCH(bool, shown);
    Area area;
    QVERIFY(area.show());
    area.layout->setLayoutMode(mode);
    OrvaSDK::ZeVideoStreamInfo s = placed(remoteCell(0), kAliceMeetingLayout, 0, 0, 0, 1, 1, 0, streamMode);
    s.displayName = name.toUtf8().constData();
    area.container.setVideoStreamList({s});
    QCOMPARE(!remoteCell(0)->audioNameView()->isHidden(), shown);
    area.container.clearVideos();
}

void tst_MeetingLayout::prepareIsSignalledBeforeTheFinish()
{
    Area area;
    QVERIFY(area.show());
    QStringList order;
    connect(&area.container, &ZeVideoContainerWidget::sigPrepareLayoutFinish, this,
            [&] { order << QStringLiteral("prepared"); });
    connect(&area.container, &ZeVideoContainerWidget::sigVideoLayoutFinished, this,
            [&] { order << QStringLiteral("finished"); });
    area.container.setVideoStreamList(grid({remoteCell(0)}, {kAliceMeetingLayout}));
    QCOMPARE(order, QStringList({QStringLiteral("prepared"), QStringLiteral("finished")}));
    area.container.clearVideos();
}

void tst_MeetingLayout::geometryUpdateInsideAPassIsSkipped()
{
    Area area;
    QVERIFY(area.show());
    area.container.setLayoutMode(1, false);
    area.container.setVideoStreamList(grid({remoteCell(0), remoteCell(1)}, {kAliceMeetingLayout, kBobMeetingLayout}));
    QSignalSpy finished(&area.container, &ZeVideoContainerWidget::sigVideoLayoutFinished);
    // Something inside the pass asks for a geometry update, as a nested resize would.
    QRect placedMidPass;
    connect(area.layout, &MeetingLayout::sigPrepareLayoutFinish, this, [&] {
        area.layout->updateLayout(true);
        placedMidPass = remoteCell(1)->geometry();
    });
    area.container.setVideoStreamList(
        {placed(remoteCell(1), kBobMeetingLayout, 0, 0, 0, 1, 1), placed(remoteCell(0), kAliceMeetingLayout, 1, 0.75F, 0, 0.25F, 0.25F)});
    QCOMPARE(finished.count(), 1);
    // Bob's cell was not placed by the nested update, only by the pass itself.
    QVERIFY(placedMidPass != remoteCell(1)->geometry());
    QCOMPARE(remoteCell(1)->geometry(), area.layout->availableRect());
    area.container.clearVideos();
}

void tst_MeetingLayout::delayedGeometryWaitsForTheEventLoop()
{
    Area area;
    QVERIFY(area.show());
    area.container.setVideoStreamList({placed(remoteCell(0), kAliceMeetingLayout, 0, 0, 0, 1, 1)});
    QCOMPARE(remoteCell(0)->geometry(), QRect(0, 0, 960, 540));

    // While maximising, the size is applied on the next turn of the event loop.
    area.container.setDelayUpdateGeometry(true);
    area.container.resize(640, 360);
    QCOMPARE(remoteCell(0)->geometry(), QRect(0, 0, 960, 540));
    QTRY_COMPARE(remoteCell(0)->geometry(), QRect(0, 0, 640, 360));

    area.container.setDelayUpdateGeometry(false);
    area.container.resize(320, 180);
    QCOMPARE(remoteCell(0)->geometry(), QRect(0, 0, 320, 180));
    area.container.clearVideos();
}

void tst_MeetingLayout::replacedPoolCellsLeaveNoDanglingRole()
{
    Area area;
    QVERIFY(area.show());
    const int count = ZeRenderManager::instance()->remoteRenderCount();
    area.container.setVideoStreamList({placed(remoteCell(0), kAliceMeetingLayout, 0, 0, 0, 1, 1, Speaker)});
    QVERIFY(area.layout->asVideoCell());
    // The engine's page size changes: the pool replaces every remote cell while one is shown.
    ZeRenderManager::instance()->setRemoteRenderCount(count + 8);
    QCOMPARE(area.layout->count(), 0);
    QTRY_VERIFY(!area.layout->asVideoCell());
    QCOMPARE(area.container.mainVideoInfo().renderId, quint64(0));
}

void tst_MeetingLayout::canvas_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QRect>("canvas");
    QTest::newRow("16:9 area, origin") << QSize(1920, 1080) << QPointF(0, 0) << QRect(0, 0, 1920, 1080);
    QTest::newRow("square area, origin") << QSize(1000, 1000) << QPointF(0, 0) << QRect(0, 219, 1000, 562);
    QTest::newRow("wide area, origin") << QSize(2000, 500) << QPointF(0, 0) << QRect(556, 0, 888, 500);
    // The canvas never outgrows the area: its top (the engine's strip of small pictures) stays in
    // sight.
    QTest::newRow("wide area, y start, fitted") << QSize(2000, 500) << QPointF(0, 0.25) << QRect(556, 0, 888, 500);
    QTest::newRow("tall area, y start") << QSize(1000, 1000) << QPointF(0, 0.25) << QRect(0, 219, 1000, 562);
    QTest::newRow("wide area, x-only start") << QSize(2000, 500) << QPointF(0.25, 0) << QRect(556, 0, 888, 500);
    QTest::newRow("square area, x-only start") << QSize(1000, 1000) << QPointF(0.25, 0) << QRect(0, 219, 1000, 562);
    QTest::newRow("odd area, origin") << QSize(1001, 777) << QPointF(0, 0) << QRect(0, 107, 1001, 563);
}

void tst_MeetingLayout::canvas()
{
    QFETCH(QSize, area);
    QFETCH(QPointF, start);
    QFETCH(QRect, canvas);
    Area a;
    a.layout->setGeometry(QRect(QPoint(0, 0), area));
    a.container.setVideoStreamList({placed(remoteCell(0), kAliceMeetingLayout, 0, float(start.x()), float(start.y()), 0.5F, 0.5F)});
    QCOMPARE(a.layout->availableRect(), canvas);
    a.container.clearVideos();
}

void tst_MeetingLayout::hitTest_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::newRow("gallery: the first containing cell") << 1 << kBobMeetingLayout << 0;
    QTest::newRow("first view: the first containing cell") << 0 << kBobMeetingLayout << 0;
    QTest::newRow("content floating: the last") << 4 << QStringLiteral("LocalPreviewID") << 2;
    QTest::newRow("content floating wide: the last") << 6 << QStringLiteral("LocalPreviewID") << 2;
}

void tst_MeetingLayout::hitTest()
{
    QFETCH(int, mode);
    QFETCH(QString, id);
    QFETCH(int, index);
    Area area;
    QVERIFY(area.show());
    area.layout->setLayoutMode(mode);
    // Bob's content over the whole canvas, Alice and the local camera floating in its top right.
    area.container.setVideoStreamList(
        {placed(remoteCell(0), kBobMeetingLayout, 0, 0, 0, 1, 1, Content), placed(remoteCell(1), kAliceMeetingLayout, 1, 0.75F, 0, 0.25F, 0.25F),
         placed(localCell(), QStringLiteral("me@layout.example.test"), 2, 0.75F, 0, 0.25F, 0.25F, Local)});
    VideoLayoutRegion region;
    region.x = 900;
    region.y = 20;
    area.container.findVideoLayoutRegion(region);
    QCOMPARE(region.id, id);
    QCOMPARE(region.index, index);
    QCOMPARE(region.isContent, id == kBobMeetingLayout);

    // A point outside every cell leaves the caller's values.
    VideoLayoutRegion outside;
    outside.x = -5;
    outside.y = -5;
    outside.id = QStringLiteral("kept");
    area.container.findVideoLayoutRegion(outside);
    QCOMPARE(outside.id, QStringLiteral("kept"));
    QCOMPARE(outside.index, -1);
    area.container.clearVideos();
}

void tst_MeetingLayout::fullScreenWithTwoCellsFollowsTheHit()
{
    Area area;
    QVERIFY(area.show());
    area.layout->setLayoutMode(8);
    VideoCell *local = localCell();
    VideoCell *alice = remoteCell(0);
    area.container.setVideoStreamList({placed(local, QStringLiteral("me@layout.example.test"), 0, 0, 0, 0.5F, 1, Local),
                                       placed(alice, kAliceMeetingLayout, 1, 0.5F, 0, 0.5F, 1)});
    QCOMPARE(area.layout->fullScreen(), alice);
    VideoLayoutRegion region;
    region.x = 100;
    region.y = 270;
    area.container.findVideoLayoutRegion(region);
    QCOMPARE(region.id, QStringLiteral("LocalPreviewID"));
    QCOMPARE(area.layout->fullScreen(), local);
    region.x = 700;
    area.container.findVideoLayoutRegion(region);
    QCOMPARE(area.layout->fullScreen(), alice);
    // Outside mode 8 two cells have no full-screen cell; one cell always is.
    area.layout->setLayoutMode(1);
    QVERIFY(!area.layout->fullScreen());
    area.container.setVideoStreamList({placed(alice, kAliceMeetingLayout, 0, 0, 0, 1, 1)});
    QCOMPARE(area.layout->fullScreen(), alice);
    area.container.clearVideos();
}

void tst_MeetingLayout::proportions()
{
    Area area;
    QVERIFY(area.show());
    area.layout->setLayoutMode(3);
    // Alice shows her camera and her content at once.
    area.container.setVideoStreamList({placed(remoteCell(0), kAliceMeetingLayout, 0, 0, 0, 0.75F, 0.75F, Content),
                                       placed(remoteCell(1), kAliceMeetingLayout, 1, 0.75F, 0, 0.25F, 0.25F)});
    const RectProportion content = area.container.recordVideoCellRectProportion(kAliceMeetingLayout, true);
    QCOMPARE(content.left, 0.0F);
    QCOMPARE(content.top, 0.0F);
    QCOMPARE(content.width, 720.0F / 960.0F);
    QCOMPARE(content.height, 405.0F / 540.0F);
    const RectProportion camera = area.container.recordVideoCellRectProportion(kAliceMeetingLayout, false);
    QCOMPARE(camera.left, 720.0F / 960.0F);
    QCOMPARE(camera.width, 240.0F / 960.0F);

    const auto zero = [](const RectProportion &p) {
        return p.left == 0.0F && p.top == 0.0F && p.width == 0.0F && p.height == 0.0F;
    };
    QVERIFY(zero(area.container.recordVideoCellRectProportion(QString(), false)));
    QVERIFY(zero(area.container.recordVideoCellRectProportion(kBobMeetingLayout, false)));
    area.container.clearVideos();

    // An area without size gives zeros, never a division by zero.
    Area empty;
    empty.container.setVideoStreamList({placed(remoteCell(1), kAliceMeetingLayout, 0, 0, 0, 1, 1)});
    empty.container.resize(0, 0);
    QVERIFY(zero(empty.container.recordVideoCellRectProportion(kAliceMeetingLayout, false)));
    empty.container.clearVideos();
}

void tst_MeetingLayout::maxPageClampsThePage()
{
    Area area;
    area.container.setLayoutPageNum(3);
    area.container.setLayoutMaxPageNum(4);
    QCOMPARE(area.container.layoutPageNum(), 3);
    area.container.setLayoutMaxPageNum(2);
    QCOMPARE(area.container.layoutPageNum(), 2);
    QCOMPARE(area.container.layoutMaxPageNum(), 2);
}

void tst_MeetingLayout::faceResults_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("drawnOnSecond");
    QTest::addColumn<bool>("drawnOnFirst");
    QTest::newRow("gallery page 1: every cell") << 1 << 1 << 5 << false << true << true;
    QTest::newRow("gallery page 2, few cells: every cell") << 1 << 2 << 4 << false << true << true;
    QTest::newRow("gallery page 2, five cells: none") << 1 << 2 << 5 << false << false << false;
    QTest::newRow("first view: the first cell only") << 0 << 1 << 3 << false << false << true;
    QTest::newRow("one cell: full screen") << 0 << 1 << 1 << false << false << true;
    QTest::newRow("minimised: none") << 1 << 1 << 3 << true << false << false;
}

void tst_MeetingLayout::faceResults()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, cells);
    QFETCH(bool, minimized);
    QFETCH(bool, drawnOnSecond);
    QFETCH(bool, drawnOnFirst);
    Area area;
    QVERIFY(area.show());
    area.container.setLayoutMode(mode, mode == 1);
    area.container.setLayoutPageNum(page);
    QVector<OrvaSDK::ZeVideoStreamInfo> streams;
    const QStringList uris{kAliceMeetingLayout, kBobMeetingLayout, kChen, QStringLiteral("dana@layout.example.test"),
                           QStringLiteral("evan@layout.example.test")};
    for (int i = 0; i < cells; ++i)
        streams.append(placed(i < 4 ? remoteCell(i) : localCell(), uris[i], i, float(i) * 0.2F, 0, 0.2F, 0.2F,
                              i < 4 ? quint64(0) : quint64(Local)));
    area.container.setVideoStreamList(streams);
    area.container.clearFaceUI();
    area.container.setTopLevelWindowMinimized(minimized);

    const auto drawn = [&](int i, const QString &uri) {
        OrvaSDK::ZeFace face;
        face.faceType = OrvaSDK::ZeFaceType_ElectronicNameplate;
        face.sourceId = uri.toUtf8().constData();
        face.details.resize(1);
        // An overlay takes a result's mode, kind and size class first and draws from the next one.
        for (int n = 0; n < 4; ++n)
            Q_EMIT AIFaceManager::instance()->sigFaceChanged(face);
        FaceView *view = area.layout->valueAt(i)->existingFaceView();
        return view && view->isClearTimerRunning();
    };
    if (cells > 1)
        QCOMPARE(drawn(1, kBobMeetingLayout), drawnOnSecond);
    QCOMPARE(drawn(0, kAliceMeetingLayout), drawnOnFirst);
    area.container.clearFaceUI();
    area.container.clearVideos();
}

ZE_TEST_MAIN(tst_MeetingLayout)
#include "tst_MeetingLayout.moc"
