#include "TestLayoutWindow.h"
#include "ZeMeetingController.h"
#include "ZeTestMain.h"

#include <memory>

// The window controller's routing against test windows: which windows a scope reaches, the order
// of every fan-out, window-id lookup, responses and release. No engine is loaded: the bridge's
// requests are harmless no-ops.
class tst_ZeWindowController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void scopeSelectsWindows_data();
    void scopeSelectsWindows();
    void modeOneHasTheMainWindowAlone();
    void layoutRequestsConcatenateInListOrder();
    void everyWindowGetsOneResponse();
    void firstClaimantOwnsAWindowId();
    void framesReachTheMainWindowFirst();
    void missingMakerIsSkipped();
    void releaseDestroysOnceAndEmpties();

private:
    std::unique_ptr<TestWindowMakers> _makers;
    std::unique_ptr<ZeMeetingController> _controller;
    QVector<TestLayoutWindow *> _windowsInMode(ZEMK::ZeMeetingMode mode);
};

void tst_ZeWindowController::init()
{
    TestLayoutWindow::destroyed.clear();
    _makers = std::make_unique<TestWindowMakers>();
}

void tst_ZeWindowController::cleanup()
{
    _controller.reset();
    _makers.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QVector<TestLayoutWindow *> tst_ZeWindowController::_windowsInMode(ZEMK::ZeMeetingMode mode)
{
    _controller = std::make_unique<ZeMeetingController>();
    _controller->setMeetingMode(mode);
    return _makers->made;
}

void tst_ZeWindowController::scopeSelectsWindows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("reached");
    const QStringList all{QStringLiteral("float"), QStringLiteral("dual"), QStringLiteral("main")};
    QTest::newRow("0 none") << 0 << 0 << QStringList();
    QTest::newRow("2 main") << 0 << 2 << QStringList{QStringLiteral("main")};
    QTest::newRow("4 dual") << 0 << 4 << QStringList{QStringLiteral("dual")};
    QTest::newRow("6 dual before main") << 0 << 6 << QStringList{QStringLiteral("dual"), QStringLiteral("main")};
    QTest::newRow("8 floating") << 0 << 8 << QStringList{QStringLiteral("float")};
    QTest::newRow("16 all") << 0 << 16 << all;
    QTest::newRow("18 is main only") << 0 << 18 << QStringList{QStringLiteral("main")};
    QTest::newRow("mode 1: 16") << 1 << 16 << QStringList{QStringLiteral("main")};
    QTest::newRow("mode 1: 8 nobody") << 1 << 8 << QStringList();
    QTest::newRow("mode 1: 4 nobody") << 1 << 4 << QStringList();
    QTest::newRow("mode 1: 6 main") << 1 << 6 << QStringList{QStringLiteral("main")};
}

void tst_ZeWindowController::scopeSelectsWindows()
{
    QFETCH(int, mode);
    QFETCH(int, scope);
    QFETCH(QStringList, reached);
    const auto windows = _windowsInMode(ZEMK::ZeMeetingMode(mode));
    QStringList order;
    for (TestLayoutWindow *window : windows)
        window->onState = [&order, window](MeetingState) {
            order << (window->renderOrigin() == ZeRenderGetOrigin_MeetingWindow  ? QStringLiteral("main")
                      : window->renderOrigin() == ZeRenderGetOrigin_DualWindowGroup ? QStringLiteral("dual")
                                                                                     : QStringLiteral("float"));
        };
    _controller->updateMeetingState(MS_ShareStateChanged, ZeMeetingNotifyScopes(QFlag(scope)));
    QCOMPARE(order, reached);

    _controller->updateMeetingData(MDT_DualArrangement, ZeMeetingNotifyScopes(QFlag(scope)));
    int dataReached = 0;
    for (TestLayoutWindow *window : windows)
        dataReached += window->data().count(int(MDT_DualArrangement));
    QCOMPARE(dataReached, reached.size());
}

void tst_ZeWindowController::modeOneHasTheMainWindowAlone()
{
    const auto windows = _windowsInMode(ZEMK::ZeMeetingMode_ShareJoinMeeting);
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->renderOrigin(), ZeRenderGetOrigin_MeetingWindow);
    // A later mode change notifies and makes nothing.
    _controller->setMeetingMode(ZEMK::ZeMeetingMode_Normal);
    QCOMPARE(_makers->made.size(), 1);
    QCOMPARE(windows.first()->calls.count(), 2); // the first mode, then the change
}

void tst_ZeWindowController::layoutRequestsConcatenateInListOrder()
{
    const auto windows = _windowsInMode(ZEMK::ZeMeetingMode_Normal);
    ZeWindowController controller;
    controller.initialize(_controller.get());
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    OrvaSDK::ZeUnityLayoutRequest earlier;
    earlier.viewId = "earlier";
    requests.append(earlier); // windows append, never clear
    controller.layoutRequest(requests);
    QCOMPARE(requests.size(), 4);
    QCOMPARE(QString::fromUtf8(requests[0].viewId), QStringLiteral("earlier"));
    QCOMPARE(QString::fromUtf8(requests[1].viewId), QStringLiteral("float"));
    QCOMPARE(QString::fromUtf8(requests[2].viewId), QStringLiteral("dual"));
    QCOMPARE(QString::fromUtf8(requests[3].viewId), QStringLiteral("main"));
}

void tst_ZeWindowController::everyWindowGetsOneResponse()
{
    const auto windows = _windowsInMode(ZEMK::ZeMeetingMode_Normal);
    ZEMK::ZeLayoutResponse mainResponse;
    mainResponse.renderOrigin = ZeRenderGetOrigin_MeetingWindow;
    mainResponse.layoutMode = 1;
    mainResponse.streamList.resize(2);
    ZEMK::ZeLayoutResponse unclaimed;
    unclaimed.renderOrigin = ZeRenderGetOrigin_None;
    unclaimed.streamList.resize(1);
    QMap<ZeRenderGetOrigin, ZEMK::ZeLayoutResponse> map;
    map.insert(ZeRenderGetOrigin_MeetingWindow, mainResponse);
    map.insert(ZeRenderGetOrigin_None, unclaimed);

    ZeWindowController controller;
    controller.initialize(_controller.get());
    const auto made = _makers->made.mid(windows.size());
    controller.onLayoutResponse(map);
    QCOMPARE(made.size(), 3);
    for (TestLayoutWindow *window : made) {
        QCOMPARE(window->responses.size(), 1);
        const ZEMK::ZeLayoutResponse &got = window->responses.first();
        if (window->renderOrigin() == ZeRenderGetOrigin_MeetingWindow) {
            QCOMPARE(got.streamList.size(), 2);
            QCOMPARE(got.layoutMode, 1);
        } else {
            QCOMPARE(got.renderOrigin, -1);
            QVERIFY(got.streamList.isEmpty());
        }
    }
}

void tst_ZeWindowController::firstClaimantOwnsAWindowId()
{
    _windowsInMode(ZEMK::ZeMeetingMode_Normal);
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, [this](IMeetingController *c) {
        auto *window = new TestLayoutWindow(c, ZeRenderGetOrigin_MeetingWindow, QStringLiteral("float"));
        _makers->made.append(window);
        return window;
    });
    ZeWindowController controller;
    controller.initialize(_controller.get());
    QCOMPARE(controller.findRenderOrigin(QStringLiteral("float")), ZeRenderGetOrigin_SuspendedWindow);
    QCOMPARE(controller.findRenderOrigin(QStringLiteral("dual")), ZeRenderGetOrigin_DualWindowGroup);
    QCOMPARE(controller.findRenderOrigin(QStringLiteral("nobody")), ZeRenderGetOrigin_None);
    controller.release();
    QCOMPARE(controller.findRenderOrigin(QStringLiteral("float")), ZeRenderGetOrigin_None);
}

namespace {

struct FrameProbe : TestLayoutWindow
{
    using TestLayoutWindow::TestLayoutWindow;
    QVector<int> *log = nullptr;
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override
    {
        log->append(int(renderOrigin()));
    }
};

} // namespace

void tst_ZeWindowController::framesReachTheMainWindowFirst()
{
    QVector<int> arrival;
    for (ZeRenderGetOrigin origin :
         {ZeRenderGetOrigin_SuspendedWindow, ZeRenderGetOrigin_DualWindowGroup, ZeRenderGetOrigin_MeetingWindow})
        ZeWindowController::setWindowMaker(origin, [&arrival, origin](IMeetingController *c) {
            auto *probe = new FrameProbe(c, origin, QString::number(int(origin)));
            probe->log = &arrival;
            return probe;
        });
    _windowsInMode(ZEMK::ZeMeetingMode_Normal);
    _controller->onVideoFrameReady(QStringLiteral("src"), SDKVideoFrameWrapper());
    QCOMPARE(arrival, (QVector<int>{0, 3, 1}));
}

void tst_ZeWindowController::missingMakerIsSkipped()
{
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_DualWindowGroup, nullptr);
    const auto windows = _windowsInMode(ZEMK::ZeMeetingMode_Normal);
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->renderOrigin(), ZeRenderGetOrigin_SuspendedWindow);
    QCOMPARE(windows[1]->renderOrigin(), ZeRenderGetOrigin_MeetingWindow);
}

void tst_ZeWindowController::releaseDestroysOnceAndEmpties()
{
    const auto windows = _windowsInMode(ZEMK::ZeMeetingMode_Normal);
    _controller->closeWindow(ZEMK::ZeMeetingWindowCloseForm_FromHome);
    for (TestLayoutWindow *window : windows) {
        QVERIFY(window->destroyRequested);
        QCOMPARE(window->states(), QVector<int>{int(MS_Closing)});
    }
    QVERIFY(TestLayoutWindow::destroyed.isEmpty()); // deletion waits for the event loop
    _controller->closeWindow(ZEMK::ZeMeetingWindowCloseForm_FromHome);
    QCOMPARE(_controller->dataProvider()->meetingWindowCloseFrom(), ZEMK::ZeMeetingWindowCloseForm_FromHome);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(TestLayoutWindow::destroyed,
             (QVector<QString>{QStringLiteral("float"), QStringLiteral("dual"), QStringLiteral("main")}));
}

ZE_TEST_MAIN(tst_ZeWindowController)
#include "tst_ZeWindowController.moc"
