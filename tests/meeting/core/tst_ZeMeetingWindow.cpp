#include "TestLayoutWindow.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingWindow.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeTestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The facade without an engine: the windows it makes per mode, each setter's one notification and
// the field it changes, the window requests that reach only the main window, and the callbacks
// turned into signals.
class tst_ZeMeetingWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void windowsPerMode_data();
    void windowsPerMode();
    void setters_data();
    void setters();
    void whiteboardFolderMustExist();
    void emptySchemeTopicIsIgnored();
    void windowRequestsReachTheMainWindow_data();
    void windowRequestsReachTheMainWindow();
    void callbacksBecomeSignals();

private:
    ZeMeetingDataProvider *_provider() const;
    std::unique_ptr<TestWindowMakers> _makers;
    QPointer<ZeMeetingWindow> _facade;
};

using Setter = std::function<bool(ZeMeetingWindow *)>;
using Check = std::function<bool(ZeMeetingDataProvider *)>;
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Check)

void tst_ZeMeetingWindow::init()
{
    TestLayoutWindow::journal.clear();
    _makers = std::make_unique<TestWindowMakers>();
}

void tst_ZeMeetingWindow::cleanup()
{
    if (_facade)
        _facade->closeWindow(ZeMeetingWindow::FromHome);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!_facade);
    _makers.reset();
}

ZeMeetingDataProvider *tst_ZeMeetingWindow::_provider() const
{
    return static_cast<ZeMeetingWindowImpl *>(_facade.data())->controller()->dataProvider();
}

void tst_ZeMeetingWindow::windowsPerMode_data()
{
    QTest::addColumn<bool>("shareJoin");
    QTest::addColumn<QStringList>("windows");
    QTest::newRow("normal") << false << QStringList{"float", "dual", "main"};
    QTest::newRow("share join") << true << QStringList{"main"};
}

void tst_ZeMeetingWindow::windowsPerMode()
{
    QFETCH(bool, shareJoin);
    QFETCH(QStringList, windows);
    _facade = ZeMeetingWindow::create(shareJoin);
    QStringList made;
    for (TestLayoutWindow *window : _makers->made)
        made << window->windowId();
    QCOMPARE(made, windows);
    QCOMPARE(_provider()->meetingMode(),
             shareJoin ? ZEMK::ZeMeetingMode_ShareJoinMeeting : ZEMK::ZeMeetingMode_Normal);
    // Switching later notifies the same windows and makes none.
    _facade->enableShareJoinMeeting(!shareJoin);
    QCOMPARE(_makers->made.size(), windows.size());
    for (TestLayoutWindow *window : _makers->made)
        QCOMPARE(TestLayoutWindow::journal.count(window->windowId() + QStringLiteral(":mode:0")), 2);
    _facade->enableShareJoinMeeting(!shareJoin); // the same mode again: nothing
    for (TestLayoutWindow *window : _makers->made)
        QCOMPARE(TestLayoutWindow::journal.count(window->windowId() + QStringLiteral(":mode:0")), 2);
}

void tst_ZeMeetingWindow::setters_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<int>("data");
    QTest::addColumn<Check>("check");
    const auto config = [](ZeMeetingDataProvider *p) { return p->meetingDataConfig(); };
    const auto view = [](ZeMeetingDataProvider *p) { return p->viewConfig(); };
    QTest::newRow("scheduled start") << Setter([](ZeMeetingWindow *w) { w->setScheduledStartTime("09:00"); return true; })
                                     << 2 << Check([=](ZeMeetingDataProvider *p) { return config(p).startScheduledStartTime == "09:00"; });
    QTest::newRow("live url") << Setter([](ZeMeetingWindow *w) { w->setLiveUrl("https://live"); return true; }) << 2
                              << Check([=](ZeMeetingDataProvider *p) { return config(p).liveUrl == "https://live"; });
    QTest::newRow("scheme topic") << Setter([](ZeMeetingWindow *w) { w->setSchemeTopic("topic"); return true; }) << 2
                                  << Check([=](ZeMeetingDataProvider *p) { return config(p).schemeTopic == "topic"; });
    QTest::newRow("quit after the call") << Setter([](ZeMeetingWindow *w) { w->setQuitWhenCallfinish(true); return true; })
                                         << 2 << Check([=](ZeMeetingDataProvider *p) { return config(p).quitWhenCallFinish; });
    QTest::newRow("invite link") << Setter([](ZeMeetingWindow *w) { w->setInviteLink("https://j"); return true; }) << 2
                                 << Check([=](ZeMeetingDataProvider *p) { return config(p).strInviteLink == "https://j"; });
    QTest::newRow("title") << Setter([](ZeMeetingWindow *w) { w->setMeetingTitle("周会"); return true; }) << 2
                           << Check([=](ZeMeetingDataProvider *p) { return config(p).meetingTitle == "周会"; });
    QTest::newRow("camera flip") << Setter([](ZeMeetingWindow *w) { w->setCameraIsFilp(true); return true; }) << 2
                                 << Check([=](ZeMeetingDataProvider *p) { return config(p).cameraFlip; });
    QTest::newRow("invite hidden") << Setter([](ZeMeetingWindow *w) { return w->setInviteVisible(false); }) << 1
                                   << Check([=](ZeMeetingDataProvider *p) { return !view(p).inviteVisible; });
    QTest::newRow("link hidden") << Setter([](ZeMeetingWindow *w) { return w->setLinkVisible(false); }) << 1
                                 << Check([=](ZeMeetingDataProvider *p) { return !view(p).showInviteLink; });
    QTest::newRow("record hidden") << Setter([](ZeMeetingWindow *w) { return w->setRecordVisilbe(false); }) << 1
                                   << Check([=](ZeMeetingDataProvider *p) { return !view(p).recordBtnVisible; });
    QTest::newRow("far-end camera hidden")
        << Setter([](ZeMeetingWindow *w) { return w->setRemoteContralCameraBtnVisible(false); }) << 1
        << Check([=](ZeMeetingDataProvider *p) { return !view(p).remoteControlCameraBtnVisible; });
    QTest::newRow("keyboard hidden") << Setter([](ZeMeetingWindow *w) { return w->setKeyBoardBtnVisible(false); }) << 1
                                     << Check([=](ZeMeetingDataProvider *p) { return !view(p).keyBoardBtnVisible; });
    QTest::newRow("own background hidden")
        << Setter([](ZeMeetingWindow *w) { return w->setAIVirtualBGSelfUpload(false); }) << 1
        << Check([=](ZeMeetingDataProvider *p) { return !view(p).aiVirtualBGSelfUploadVisible; });
    QTest::newRow("same value still notifies") << Setter([](ZeMeetingWindow *w) { return w->setInviteVisible(true); })
                                               << 1 << Check([=](ZeMeetingDataProvider *p) { return view(p).inviteVisible; });
}

void tst_ZeMeetingWindow::setters()
{
    QFETCH(Setter, setter);
    QFETCH(int, data);
    QFETCH(Check, check);
    _facade = ZeMeetingWindow::create(false);
    ZEMK::ZeMeetingConfigData before = _provider()->meetingDataConfig();
    TestLayoutWindow::journal.clear();
    QVERIFY(setter(_facade.data()));
    for (const char *id : {"float", "dual", "main"})
        QCOMPARE(TestLayoutWindow::journal.count(QStringLiteral("%1:data:%2").arg(id).arg(data)), 1);
    QCOMPARE(TestLayoutWindow::journal.size(), 3);
    QVERIFY(check(_provider()));
    // Only the one field changed; the previous record is kept as the last one.
    if (data == 2)
        QCOMPARE(_provider()->meetingDataConfigLast().description(), before.description());
}

void tst_ZeMeetingWindow::whiteboardFolderMustExist()
{
    _facade = ZeMeetingWindow::create(false);
    QTemporaryDir folder;
    TestLayoutWindow::journal.clear();
    QVERIFY(!_facade->setWhiteBoardSavePath(folder.path() + QStringLiteral("/missing")));
    QVERIFY(!_facade->setWhiteBoardSavePath(QString()));
    QVERIFY(TestLayoutWindow::journal.isEmpty());
    QVERIFY(_facade->setWhiteBoardSavePath(folder.path()));
    QCOMPARE(TestLayoutWindow::journal.count(QStringLiteral("main:data:2")), 1);
    QVERIFY(!_facade->setWhiteBoardSavePath(folder.path() + QStringLiteral("/missing")));
    QCOMPARE(_provider()->meetingDataConfig().whiteboardSavePath, folder.path());
}

void tst_ZeMeetingWindow::emptySchemeTopicIsIgnored()
{
    _facade = ZeMeetingWindow::create(false);
    _facade->setSchemeTopic(QStringLiteral("kept"));
    TestLayoutWindow::journal.clear();
    _facade->setSchemeTopic(QString());
    QVERIFY(TestLayoutWindow::journal.isEmpty());
    QCOMPARE(_provider()->meetingDataConfig().schemeTopic, QStringLiteral("kept"));
}

void tst_ZeMeetingWindow::windowRequestsReachTheMainWindow_data()
{
    QTest::addColumn<Setter>("request");
    QTest::addColumn<int>("state");
    QTest::newRow("show") << Setter([](ZeMeetingWindow *w) { w->show(); return true; }) << int(MS_ShowMain);
    QTest::newRow("hide") << Setter([](ZeMeetingWindow *w) { w->hide(); return true; }) << int(MS_HideMain);
    QTest::newRow("activate") << Setter([](ZeMeetingWindow *w) { w->activateWindow(); return true; })
                              << int(MS_ActivateMain);
}

void tst_ZeMeetingWindow::windowRequestsReachTheMainWindow()
{
    QFETCH(Setter, request);
    QFETCH(int, state);
    _facade = ZeMeetingWindow::create(false);
    TestLayoutWindow::journal.clear();
    request(_facade.data());
    QCOMPARE(TestLayoutWindow::journal, QStringList{QStringLiteral("main:state:%1").arg(state)});
}

void tst_ZeMeetingWindow::callbacksBecomeSignals()
{
    _facade = ZeMeetingWindow::create(false);
    IMeetingController *controller = _makers->made.first()->controller();
    QSignalSpy finished(_facade.data(), &ZeMeetingWindow::sigMeetingFinished);
    QSignalSpy scheme(_facade.data(), &ZeMeetingWindow::sigSchemeMeetingAccept);
    QSignalSpy upload(_facade.data(), &ZeMeetingWindow::sigEndMeetingUploadLog);
    QSignalSpy quitLive(_facade.data(), &ZeMeetingWindow::sigQuitLive);
    QSignalSpy closeLive(_facade.data(), &ZeMeetingWindow::sigCloseLive);
    QVERIFY(!_facade->isMeetingFinish());
    controller->schemeMeetingAccept();
    controller->endMeetingUploadLog();
    controller->quitLive();
    controller->closeLive();
    controller->meetingFinished(QStringLiteral("SIG:496"));
    QCOMPARE(scheme.count(), 1);
    QCOMPARE(upload.count(), 1);
    QCOMPARE(quitLive.count(), 1);
    QCOMPARE(closeLive.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), QStringLiteral("SIG:496"));
    QVERIFY(_facade->isMeetingFinish());
    // Without a meeting-control window every compere request takes the "no window" path.
    QVERIFY(!_facade->isCompereWindowVisible());
    controller->openCompereWindow();
    controller->loadCompere(true);
    QVERIFY(!controller->compereWindow());
}

ZE_TEST_MAIN(tst_ZeMeetingWindow)
#include "tst_ZeMeetingWindow.moc"
