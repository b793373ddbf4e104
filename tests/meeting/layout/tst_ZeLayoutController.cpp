#include "AIFaceManager.h"
#include "AudioNameView.h"
#include "IMeetingController.h"
#include "LayoutTestSupport.h"
#include "MeetingLayout.h"
#include "MeetingNotifyWidget.h"
#include "StandinTestClient.h"
#include "VideoLayoutRegion.h"
#include "VideoTestSupport.h"
#include "YUVDisplayLabel.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoContainerWidget.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <string>

using namespace LayoutTestSupport;

namespace {

const QString kAlice = QStringLiteral("alice@controller.example.test");
const QString kBob = QStringLiteral("bob@controller.example.test");
const QString kMe = QStringLiteral("me@controller.example.test");

// The meeting controller as the layout controller sees it: a real meeting model, the pending
// bits, and every layout it is asked for, gathered from the layout controller as the window
// controller gathers them.
class FakeMeetingController : public IMeetingController
{
public:
    ZeMeetingDataProvider data;
    ZeLayoutController *layout = nullptr;
    QVector<QVector<OrvaSDK::ZeUnityLayoutRequest>> requests;
    const std::string windowId = "main-window"; // the entries point at its text, so it lives as long as they do
    bool minimized = false;
    bool callCentreViewUp = false;
    bool finished = false;

    void requestLayout() override
    {
        QVector<OrvaSDK::ZeUnityLayoutRequest> entries;
        if (layout)
            layout->onLayoutRequest(entries, windowId);
        requests.append(entries);
    }
    bool testMeetingPendState(MeetingPendingState state) override
    {
        return (state == MPS_MainMinimized && minimized) || (state == MPS_CallCentreViewUp && callCentreViewUp);
    }
    bool isMeetingFinished() override { return finished; }
    ZeMeetingDataProvider *dataProvider() override { return &data; }

    void onVideoStreamChanged(const std::vector<OrvaSDK::ZeVideoStreamInfo> &) override {}
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    void logMeetingKitVersion() override {}
    void makeCall(ZEMK::ZeMakeCallInfo &) override {}
    void acceptCall(bool, bool) override {}
    void rejectCall() override {}
    void meetingFinished() override {}
    void closeWindow(ZEMK::ZeMeetingWindowCloseFrom) override {}
    void updateMeetingState(MeetingState, ZeMeetingNotifyScopes) override {}
    void updateMeetingData(MeetingDataType, ZeMeetingNotifyScopes) override {}
    void setCompereWindow(ICompereWindow *) override {}
    ICompereWindow *compereWindow() const override { return nullptr; }
    void destroyCompereWindow() override {}
    void loadCompere(bool) override {}
    void setCompereWindowTitle(QString) override {}
    bool isCompereWindowVisible() override { return false; }
    void hideCompereWindow() override {}
    void openCompereWindow() override {}
    void setUiViewConfig(ZEMK::ZeUiViewConfigData &) override {}
    void setMeetingConfig(ZEMK::ZeMeetingConfigData &) override {}
    void setConfProperty(const OrvaSDK::ZeConfProperty &) override {}
    void updateLocalVideoInfo(const ZEMK::ZeVideoInfo &, ZEMK::ZeVideoInfoUpdateType) override {}
    void audioOperation(bool) override {}
    void updateShareOptions(OrvaSDK::ZeShareOption, bool) override {}
    void setMeetingCallback(ZeMeetingCallback *) override {}
    void meetingFinished(QString) override {}
    void schemeMeetingAccept() override {}
    void endMeetingUploadLog() override {}
    void quitLive() override {}
    void closeLive() override {}
    void acceptedCall() override {}
    void setMeetingMode(ZEMK::ZeMeetingMode mode) override { data.setMeetingMode(mode); }
};

// What the meeting is like when an action arrives.
struct Facts
{
    int mode = 16;
    int page = 1;
    bool locked = false;
    int shareState = 0;
    int dual = 4;
    bool shareJoin = false;
    bool onHold = false;
    bool minimized = false;
    int endpoints = 3;
    bool chairmanIsOther = false;
    int lastShareKind = 0;
};

// A meeting window's video area with its notice strip over it and the controller between them.
struct Stage
{
    QWidget window;
    ZeVideoContainerWidget *area = nullptr;
    MeetingNotifyWidget *strip = nullptr;
    FakeMeetingController meeting;
    ZeLayoutController *controller = nullptr;

    Stage()
    {
        window.resize(960, 540);
        window.setObjectName(QStringLiteral("meetingWindow"));
        window.setStyleSheet(QStringLiteral("#meetingWindow { background-color: rgb(24, 26, 30); }"));
        area = new ZeVideoContainerWidget(&window);
        area->setGeometry(0, 0, 960, 540);
        strip = new MeetingNotifyWidget(&window, false);
        strip->setGeometry(0, 0, 960, 540);
        controller = new ZeLayoutController(area);
        controller->setMeetingController(&meeting);
        controller->setMeetingNotifyWidget(strip);
        meeting.layout = controller;
    }
    ~Stage()
    {
        area->clearVideos();
        delete controller;
    }
    void apply(const Facts &f)
    {
        ZEMK::ZeMeetingInfo info = meeting.data.meetingInfo();
        info.memberInfo.confInfo.totalEpCount = f.endpoints;
        info.memberInfo.confInfo.chairman = f.chairmanIsOther ? "chair@controller.example.test" : "";
        info.memberInfo.chairmanIsOther = f.chairmanIsOther;
        info.memberInfo.onHold = f.onHold;
        info.memberInfo.displayCount = f.endpoints;
        meeting.data.setMeetingInfo(info);
        meeting.data.setMeetingMode(f.shareJoin ? ZEMK::ZeMeetingMode_ShareJoinMeeting : ZEMK::ZeMeetingMode_Normal);
        meeting.data.shareInfo()->shareState = f.shareState;
        meeting.data.shareInfo()->lastShareKind = f.lastShareKind;
        meeting.data.dualWindowInfo()->displayMode = f.dual;
        meeting.minimized = f.minimized;
        area->setLayoutMode(f.mode, f.mode == 1);
        area->setLayoutPageNum(f.page);
        if (f.locked) {
            area->setLockedViewId(1);
            area->setLayoutMode(8, false);
            strip->addNotify(MeetingNotifyWidget::ScreenLockedNotify);
        }
        meeting.requests.clear();
    }
    void members(int shown, int perPage, int maxPage)
    {
        ZEMK::ZeMeetingInfo info = meeting.data.meetingInfo();
        info.memberInfo.displayCount = shown;
        info.memberInfo.perPage = perPage;
        info.memberInfo.confInfo.totalEpCount = shown;
        meeting.data.setMeetingInfo(info);
        area->setLayoutMaxPageNum(maxPage);
    }
    void showCells(bool content, bool video = false)
    {
        QVector<OrvaSDK::ZeVideoStreamInfo> streams{placed(remoteCell(1), kBob, 0, 0, 0, 0.5F, 1, Speaker),
                                                    placed(localCell(), kMe, 1, 0.5F, 0, 0.5F, 1, Local)};
        if (content) {
            streams = {placed(remoteCell(0), kAlice, 0, 0, 0, 1, 1, Content),
                       placed(remoteCell(1), kBob, 1, 0.8F, 0, 0.2F, 0.2F, Speaker),
                       placed(localCell(), kMe, 2, 0.6F, 0, 0.2F, 0.2F, Local)};
        }
        if (video) {
            // The sources the stand-in paints while the demo meeting runs.
            for (OrvaSDK::ZeVideoStreamInfo &st : streams) {
                if (!(st.streamFlags & Local))
                    st.dataSourceId = (st.streamFlags & Content) ? "standin-p0" : "standin-p1";
            }
        }
        area->setVideoStreamList(streams);
    }
    bool painted() const
    {
        for (VideoCell *cell : area->meetingLayout()->videoCells(true)) {
            auto *label = qobject_cast<YUVDisplayLabel *>(cell->renderWidget()->renderChild());
            if (!label || !label->holdsFrame())
                return false;
        }
        return true;
    }
    QWidget *button(const char *name) const { return strip->findChild<QWidget *>(QLatin1String(name)); }
    bool shows(const char *name) const { return !button(name)->isHidden(); }
};

} // namespace

Q_DECLARE_METATYPE(Facts)
Q_DECLARE_METATYPE(ZeLayoutAction)

// The main window's layout policy with a real video area and notice strip: the actions, this
// window's request entry, the double-click lock, the page buttons and the engine's modes.
class tst_ZeLayoutController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void actions_data();
    void actions();
    void acceptedCallWaitsBeforeTheFirstView();
    void requestEntry_data();
    void requestEntry();
    void doubleClick_data();
    void doubleClick();
    void pageButtons_data();
    void pageButtons();
    void pageButtonsStepThePages();
    void engineModes();
    void faceSwitchAsksForALayout();
    void pictures();

private:
    StandinTestClient _standin;
};

void tst_ZeLayoutController::initTestCase()
{
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    QVERIFY(remoteCell(1) && localCell());
}

void tst_ZeLayoutController::actions_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<ZeLayoutAction>("action");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("requests");
    Facts f;
    QTest::newRow("initial") << f << ZeLayoutAction_Initial << 0 << 1 << 1;
    f.shareJoin = true;
    QTest::newRow("initial, share-join") << f << ZeLayoutAction_Initial << 5 << 1 << 1;
    f = Facts();
    f.minimized = true;
    QTest::newRow("initial, minimised: asks, keeps no video") << f << ZeLayoutAction_Initial << 16 << 1 << 1;
    f = Facts();
    f.onHold = true;
    QTest::newRow("initial, on hold") << f << ZeLayoutAction_Initial << 16 << 1 << 0;
    f = Facts();
    f.mode = 1;
    QTest::newRow("initial, video shown already") << f << ZeLayoutAction_Initial << 1 << 1 << 0;

    f = Facts();
    f.mode = 0;
    QTest::newRow("layout button") << f << ZeLayoutAction_Auto << 1 << 2 << 1;
    f.endpoints = 1;
    QTest::newRow("layout button, alone") << f << ZeLayoutAction_Auto << 0 << 1 << 0;
    f.endpoints = 3;
    f.shareState = 2;
    QTest::newRow("layout button, sharing the screen") << f << ZeLayoutAction_Auto << 0 << 1 << 0;
    f.dual = 3;
    QTest::newRow("layout button, sharing on the second display") << f << ZeLayoutAction_Auto << 1 << 2 << 1;
    f = Facts();
    f.mode = 0;
    f.locked = true;
    QTest::newRow("layout button, locked: unlocks stepping") << f << ZeLayoutAction_Auto << 1 << 2 << 1;

    f = Facts();
    f.mode = 0;
    f.shareState = 2;
    QTest::newRow("recovery, sharing") << f << ZeLayoutAction_Recovery << 1 << 1 << 1;
    f.dual = 3;
    QTest::newRow("recovery, sharing on the second display") << f << ZeLayoutAction_Recovery << 0 << 1 << 1;
    f = Facts();
    f.mode = 1;
    f.page = 3;
    QTest::newRow("recovery") << f << ZeLayoutAction_Recovery << 1 << 3 << 1;
    f.onHold = true;
    QTest::newRow("recovery, on hold") << f << ZeLayoutAction_Recovery << 1 << 3 << 0;

    f = Facts();
    f.mode = 0;
    f.shareState = 2;
    QTest::newRow("dual display, first view, sharing") << f << ZeLayoutAction_DualDisplayChanged << 1 << 1 << 1;
    f = Facts();
    f.mode = 1;
    f.page = 2;
    QTest::newRow("dual display gone, gallery") << f << ZeLayoutAction_DualDisplayChanged << 1 << 2 << 1;
    f.locked = true;
    QTest::newRow("dual display gone, locked") << f << ZeLayoutAction_DualDisplayChanged << 1 << 2 << 1;
    f = Facts();
    f.mode = 1;
    f.page = 3;
    f.dual = 1;
    QTest::newRow("dual display, to the first page") << f << ZeLayoutAction_DualDisplayChanged << 0 << 1 << 1;
    f.chairmanIsOther = true;
    QTest::newRow("dual display, another chairman") << f << ZeLayoutAction_DualDisplayChanged << 1 << 3 << 1;

    f = Facts();
    f.mode = 0;
    f.shareState = 2;
    QTest::newRow("sharing starts") << f << ZeLayoutAction_StartShare << 1 << 1 << 1;
    f.shareState = 1;
    QTest::newRow("whiteboard starts") << f << ZeLayoutAction_StartShare << 0 << 1 << 1;
    f = Facts();
    f.mode = 1;
    f.chairmanIsOther = true;
    QTest::newRow("sharing stops, another chairman") << f << ZeLayoutAction_StopShare << 2 << 1 << 1;
    f = Facts();
    f.mode = 1;
    f.shareJoin = true;
    QTest::newRow("sharing stops, share-join") << f << ZeLayoutAction_StopShare << 5 << 1 << 1;
    f = Facts();
    f.mode = 1;
    f.page = 2;
    f.locked = true;
    f.lastShareKind = 2;
    QTest::newRow("screen sharing stops") << f << ZeLayoutAction_StopShare << 0 << 1 << 1;
    f = Facts();
    f.mode = 1;
    f.page = 2;
    QTest::newRow("whiteboard stops") << f << ZeLayoutAction_StopShare << 1 << 2 << 1;
    f.locked = true;
    QTest::newRow("restore") << f << ZeLayoutAction_Restore << 16 << 1 << 0;
}

void tst_ZeLayoutController::actions()
{
    QFETCH(Facts, facts);
    QFETCH(ZeLayoutAction, action);
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, requests);
    Stage stage;
    stage.apply(facts);
    stage.controller->changeLayout(action);
    QCOMPARE(stage.area->layoutMode(), mode);
    QCOMPARE(stage.area->layoutPageNum(), page);
    QCOMPARE(stage.meeting.requests.size(), requests);
    // Leaving a lock always takes the strip's lock item away.
    if (facts.locked && mode != 8)
        QVERIFY(!stage.strip->notifyItem(MeetingNotifyWidget::ScreenLockedNotify));
}

void tst_ZeLayoutController::acceptedCallWaitsBeforeTheFirstView()
{
    Stage stage;
    Facts f;
    f.mode = 1;
    f.page = 3;
    stage.apply(f);
    stage.controller->changeLayout(ZeLayoutAction_AcceptCall);
    QCOMPARE(stage.area->layoutMode(), 1);
    QVERIFY(stage.meeting.requests.isEmpty());
    QTRY_COMPARE(stage.area->layoutMode(), 0);
    QCOMPARE(stage.meeting.requests.size(), 1);
}

void tst_ZeLayoutController::requestEntry_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("videoCount");
    QTest::addColumn<int>("lockedViewId");
    QTest::addColumn<bool>("shareJoin");
    Facts f;
    f.mode = 0;
    QTest::newRow("first view") << f << 1 << 0 << -1 << 8 << -1 << false;
    f.mode = 1;
    f.page = 3;
    QTest::newRow("paged gallery") << f << 1 << 12 << 2 << 16 << -1 << false;
    f.chairmanIsOther = true;
    QTest::newRow("paged gallery, another chairman") << f << 1 << 1 << -1 << 16 << -1 << false;
    f = Facts();
    f.mode = 1;
    f.page = 2;
    f.locked = true;
    QTest::newRow("locked") << f << 1 << 8 << -1 << 16 << 1 << false;
    f = Facts();
    QTest::newRow("no video asks for the first view") << f << 1 << 0 << -1 << 8 << -1 << false;
    f.minimized = true;
    QTest::newRow("minimised: no entry") << f << 0 << 0 << 0 << 0 << 0 << false;
    f = Facts();
    f.mode = 5;
    f.shareJoin = true;
    QTest::newRow("share-join") << f << 1 << 5 << -1 << 8 << -1 << true;
}

void tst_ZeLayoutController::requestEntry()
{
    QFETCH(Facts, facts);
    QFETCH(int, entries);
    QFETCH(int, mode);
    QFETCH(int, pageIndex);
    QFETCH(int, videoCount);
    QFETCH(int, lockedViewId);
    QFETCH(bool, shareJoin);
    Stage stage;
    stage.apply(facts);
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests(1); // another window's entry comes first
    const std::string viewId = "4711";                  // the entry points at its text
    stage.controller->onLayoutRequest(requests, viewId);
    QCOMPARE(requests.size(), 1 + entries);
    if (!entries)
        return;
    const OrvaSDK::ZeUnityLayoutRequest &e = requests.last();
    QCOMPARE(QByteArray(e.viewId), QByteArray("4711"));
    QCOMPARE(e.layoutMode, mode);
    QCOMPARE(e.pageIndex, pageIndex);
    QCOMPARE(e.videoCount, videoCount);
    QCOMPARE(e.lockedViewId, lockedViewId);
    QCOMPARE(e.shareJoin, shareJoin);
}

void tst_ZeLayoutController::doubleClick_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("lockItem");
    Facts f;
    f.mode = 1;
    f.page = 2;
    QTest::newRow("a participant is locked") << f << QPoint(100, 270) << 8 << true;
    QTest::newRow("the local camera on page 2") << f << QPoint(700, 270) << 8 << true;
    f.page = 3;
    QTest::newRow("the local camera on page 3: nothing") << f << QPoint(700, 270) << 1 << false;
    QTest::newRow("a participant on page 3") << f << QPoint(100, 270) << 8 << true;
    f.endpoints = 1;
    QTest::newRow("alone: nothing") << f << QPoint(100, 270) << 1 << false;
    f = Facts();
    f.mode = 14;
    QTest::newRow("full-screen cell: nothing") << f << QPoint(100, 270) << 14 << false;
    f = Facts();
    f.mode = 1;
    f.page = 2;
    f.locked = true;
    QTest::newRow("locked: unlocks") << f << QPoint(100, 270) << 1 << false;
    f = Facts();
    f.mode = 1;
    QTest::newRow("between the cells: nothing") << f << QPoint(-10, -10) << 1 << false;
}

void tst_ZeLayoutController::doubleClick()
{
    QFETCH(Facts, facts);
    QFETCH(QPoint, point);
    QFETCH(int, mode);
    QFETCH(bool, lockItem);
    Stage stage;
    stage.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    stage.apply(facts);
    stage.showCells(false);
    QMouseEvent click(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    VideoLayoutRegion region;
    stage.controller->lockLayoutByDblClick(&click, region);
    QCOMPARE(stage.area->layoutMode(), mode);
    QCOMPARE(stage.strip->notifyItem(MeetingNotifyWidget::ScreenLockedNotify) != nullptr, lockItem);
    if (mode == 8) {
        QCOMPARE(stage.area->lockedViewId(), region.index);
        QCOMPARE(stage.meeting.requests.size(), 1);
        QCOMPARE(stage.meeting.requests.last().last().lockedViewId, region.index);
    }
}

void tst_ZeLayoutController::pageButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("text");
    QTest::newRow("first view of three pages") << 0 << 1 << 3 << 30 << true << false << false << QString();
    QTest::newRow("gallery page 2 of 5") << 1 << 2 << 5 << 30 << true << true << false << QStringLiteral("1/4");
    QTest::newRow("gallery page 3 of 5") << 1 << 3 << 5 << 30 << true << true << true << QStringLiteral("2/4");
    QTest::newRow("last page") << 1 << 5 << 5 << 30 << false << true << true << QStringLiteral("4/4");
    QTest::newRow("two pages: no page text") << 1 << 2 << 2 << 30 << false << true << false << QString();
    QTest::newRow("one participant") << 1 << 2 << 5 << 1 << false << false << false << QString();
    QTest::newRow("full-screen cell") << 14 << 2 << 5 << 30 << false << false << false << QString();
    QTest::newRow("no page buttons") << 9 << 2 << 5 << 30 << false << false << false << QString();
}

void tst_ZeLayoutController::pageButtons()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, maxPage);
    QFETCH(int, shown);
    QFETCH(bool, next);
    QFETCH(bool, previous);
    QFETCH(bool, home);
    QFETCH(QString, text);
    Stage stage;
    Facts f;
    f.mode = mode;
    f.page = page;
    stage.apply(f);
    stage.members(shown, 9, maxPage);
    stage.controller->updatePageButtons();
    QCOMPARE(stage.shows("bt_next_page"), next);
    QCOMPARE(stage.shows("bt_pre_page"), previous);
    QCOMPARE(stage.shows("bt_pre_home"), home);
    auto *nextButton = qobject_cast<QToolButton *>(stage.button("bt_next_page"));
    QVERIFY(nextButton);
    if (next || !text.isEmpty())
        QCOMPARE(nextButton->text(), text);
    QCOMPARE(nextButton->toolButtonStyle(), text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void tst_ZeLayoutController::pageButtonsStepThePages()
{
    Stage stage;
    Facts f;
    f.mode = 0;
    stage.apply(f);
    stage.members(30, 9, 5);
    Q_EMIT stage.strip->sigNextPageClicked();
    QCOMPARE(stage.area->layoutMode(), 1);
    QCOMPARE(stage.area->layoutPageNum(), 2);
    Q_EMIT stage.strip->sigNextPageClicked();
    QCOMPARE(stage.area->layoutPageNum(), 3);
    QCOMPARE(stage.meeting.requests.size(), 2);
    QCOMPARE(stage.meeting.requests.last().last().pageIndex, 2);
    Q_EMIT stage.strip->sigPrePageClicked();
    QCOMPARE(stage.area->layoutPageNum(), 2);
    Q_EMIT stage.strip->sigPreHomeClicked();
    QCOMPARE(stage.area->layoutMode(), 0);
    QCOMPARE(stage.area->layoutPageNum(), 1);
    QCOMPARE(stage.meeting.requests.size(), 4);
    // On the first view the previous page does nothing and asks for nothing.
    Q_EMIT stage.strip->sigPrePageClicked();
    QCOMPARE(stage.meeting.requests.size(), 4);
}

void tst_ZeLayoutController::engineModes()
{
    Stage stage;
    stage.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    Facts f;
    f.mode = 1;
    f.page = 2;
    f.locked = true;
    stage.apply(f);
    ZEMK::ZeLayoutResponse response;
    response.layoutMode = 1;
    response.streamList = {placed(remoteCell(1), kBob, 0, 0, 0, 1, 1)};
    // Another mode than the lock: the lock ends without a request of its own.
    stage.controller->updateLayoutResponse(response);
    QCOMPARE(stage.area->layoutMode(), 1);
    QVERIFY(stage.area->isPageLayoutMode());
    QVERIFY(!stage.strip->notifyItem(MeetingNotifyWidget::ScreenLockedNotify));
    QCOMPARE(stage.area->videoCount(), 1);
    QVERIFY(stage.meeting.requests.isEmpty());

    // Locked, an answer in mode 8 keeps the lock.
    stage.area->setLayoutMode(8, false);
    response.layoutMode = 8;
    stage.controller->updateLayoutResponse(response);
    QCOMPARE(stage.area->layoutMode(), 8);

    // On hold the area shows no video, whatever the engine says; an empty answer empties it.
    f.onHold = true;
    f.locked = false;
    stage.apply(f);
    response.layoutMode = 0;
    stage.controller->updateLayoutResponse(response);
    QCOMPARE(stage.area->layoutMode(), 16);
    stage.controller->updateLayoutResponse(ZEMK::ZeLayoutResponse());
    QCOMPARE(stage.area->videoCount(), 0);
}

void tst_ZeLayoutController::faceSwitchAsksForALayout()
{
    Stage stage;
    Facts f;
    f.mode = 0;
    stage.apply(f);
    stage.controller->setMeetingController(&stage.meeting); // set again: still one request a switch
    Q_EMIT AIFaceManager::instance()->sigFDChanged(true);
    Q_EMIT AIFaceManager::instance()->sigFDChanged(false);
    QCOMPARE(stage.meeting.requests.size(), 2);
}

void tst_ZeLayoutController::pictures()
{
    QString error;
    QVERIFY2(VideoTestSupport::joinDemoMeeting(_standin, QStringLiteral("standin-p1"), &error), qPrintable(error));
    Stage stage;
    stage.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    Facts f;
    f.mode = 1;
    f.page = 2;
    stage.apply(f);
    stage.members(30, 9, 5);
    stage.showCells(false, true);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPoint(100, 270), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    VideoLayoutRegion region;
    stage.controller->lockLayoutByDblClick(&click, region);
    QCOMPARE(stage.area->layoutMode(), 8);
    OrvaSDK::ZeVideoStreamInfo locked = placed(remoteCell(1), kBob, 0, 0, 0, 1, 1);
    locked.dataSourceId = "standin-p1";
    stage.area->setVideoStreamList({locked});
    QTRY_VERIFY(stage.painted());
    stage.controller->updatePageButtons();
    auto *lockItem = stage.strip->notifyItem(MeetingNotifyWidget::ScreenLockedNotify);
    QVERIFY(lockItem);
    bool lockText = false;
    for (QLabel *label : lockItem->findChildren<QLabel *>())
        lockText = lockText || label->text() == QStringLiteral("主屏已锁定");
    QVERIFY(lockText);
    ZeWidgetShot::save(&stage.window, QStringLiteral("LayoutController-mode8-lock-item"));

    stage.controller->unLockLayout(16, false);
    stage.area->setLayoutMode(4, false);
    stage.area->setLayoutPageNum(2);
    stage.showCells(true, true);
    QTRY_VERIFY(stage.painted());
    stage.controller->updatePageButtons();
    QVERIFY(stage.shows("bt_next_page") && stage.shows("bt_pre_page"));
    ZeWidgetShot::save(&stage.window, QStringLiteral("LayoutController-mode4-content-page-buttons"));
}

ZE_TEST_MAIN(tst_ZeLayoutController)
#include "tst_ZeLayoutController.moc"
