#include "Annotation_ToolBar.h"
#include "CloseMeetingAlert.h"
#include "MeetingCallFixture.h"
#include "NoticeTestSupport.h"
#include "BaseTitleBar.h"
#include "DualWindow.h"
#include "MeetingWindow.h"
#include "MeetingWindowTestSession.h"
#include "TestLayoutWindow.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDualWindowGroup.h"
#include "ZeFramelessEvent.h"
#include "AudioNameView.h"
#include "ZeMeetingDataProvider.h"
#include "ZePictureCheck.h"
#include "ZeWatermark.h"
#include "ZeRenderManager.h"
#include "ZeWidgetShot.h"
#include "ZeWindowController.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

constexpr int kDgMonitorSlot = 83;
constexpr int kDgPreviewSlot = 63;
constexpr int kDgClientConfigSlot = 36;
const char kDgDuplicate[] = "__ze_display_mode_duplicate";

OrvaSDK::ZeVideoStreamInfo dgStream(const DualWindowInfo *record, const char *callUri, const char *source,
                                    int cellIndex, bool content = true)
{
    OrvaSDK::ZeVideoStreamInfo s;
    s.callUri = callUri;
    s.dataSourceId = source;
    s.displayName = callUri;
    s.isContent = content;
    s.videoState = 5;
    const QVector<ZeVideoCell *> cells = ZeRenderManager::instance()->remoteCells();
    s.renderId = cellIndex >= 0 && cellIndex < cells.size() ? cells.at(cellIndex)->videoRenderId() : 0xdead;
    s.windowId = record ? record->windowIdText.constData() : "";
    return s;
}

ZEMK::ZeLayoutResponse dgResponse(const QVector<OrvaSDK::ZeVideoStreamInfo> &streams)
{
    ZEMK::ZeLayoutResponse r;
    r.renderOrigin = ZeRenderGetOrigin_DualWindowGroup;
    r.streamList = streams;
    return r;
}

} // namespace

// The second-display group in a meeting of the real controller, data provider and bridge against
// the stand-in engine, on a display of two X screens. Most cases give the meeting test windows for
// the main and floating windows, which record what the group sends them; the road cases at the end
// join real meetings with the real main window.
class tst_ZeDualWindowGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void computeMode_data();
    void computeMode();
    void windowCountFromTheService_data();
    void windowCountFromTheService();
    void displayModeEventNotifiesOnlyChanges();
    void shareJoinMeetingIsInert();
    void constructionTellsTheEngine();
    void secondDisplayWindow();
    void secondDisplayFollowsScreens();
    void secondDisplayMeetingStates();
    void secondDisplayWatermarkAndVolume();
    void contentWindowsCascadeOverTheMainWindow();
    void contentWindowsPlaceAndRecycleSenders();
    void echoOfOwnContent();
    void badStreamsAndFramesChangeNothing();
    void windowSignalsAndContentData();

    void roadSecondDisplay();
    void roadContentWindows();

private:
    void _registerMakers(bool realMain);
    ZeDualWindowGroup *_open(bool realMain = false, bool shareJoin = false);
    ZeDualWindowGroup *_group() const;
    void _settings(bool dual, bool multi);
    int _journalCount(const QString &entry) const;
    QStringList _engineJournal() const;

    MeetingWindowTestSession _session;
};

void tst_ZeDualWindowGroup::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_ZeDualWindowGroup::init()
{
    // The service's configuration stays as each case writes it: its refreshes are not answered.
    _session.standin.setAnswer(kDgClientConfigSlot, 0, {});
    _session.settle();
    _session.standin.setMonitors("[]");
    _session.standin.clearAnswer(kDgMonitorSlot);
    qApp->setProperty(kDgDuplicate, QVariant());
    _settings(false, false);
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.flag14 = true;
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.number15 = 2;
    MeetingWindowTestSession::clearLog();
}

void tst_ZeDualWindowGroup::cleanup()
{
    _session.close();
    ZeCache::instance()->set(false, ZeCacheKey::echoLocalShareWindow());
}

void tst_ZeDualWindowGroup::_registerMakers(bool realMain)
{
    if (realMain)
        ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, MeetingWindow::maker());
    else
        ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, [](IMeetingController *c) {
            return static_cast<ILayoutWindow *>(new TestLayoutWindow(c, ZeRenderGetOrigin_MeetingWindow,
                                                                     QStringLiteral("main")));
        });
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_SuspendedWindow, [](IMeetingController *c) {
        return static_cast<ILayoutWindow *>(new TestLayoutWindow(c, ZeRenderGetOrigin_SuspendedWindow,
                                                                 QStringLiteral("float")));
    });
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_DualWindowGroup, [](IMeetingController *c) {
        return static_cast<ILayoutWindow *>(new ZeDualWindowGroup(c, nullptr));
    });
}

ZeDualWindowGroup *tst_ZeDualWindowGroup::_open(bool realMain, bool shareJoin)
{
    // Without the real main window the tests give the group its streams themselves; the engine's
    // own answers would mix in.
    if (realMain)
        _session.standin.clearAnswer(MeetingWindowSlots::changeLayout);
    else
        _session.standin.setAnswer(MeetingWindowSlots::changeLayout, 0, {});
    _registerMakers(realMain);
    _session.open(shareJoin);
    return _group();
}

ZeDualWindowGroup *tst_ZeDualWindowGroup::_group() const
{
    if (!_session.controller())
        return nullptr;
    for (ILayoutWindow *window : _session.controller()->windowController().windows()) {
        if (auto *group = dynamic_cast<ZeDualWindowGroup *>(window))
            return group;
    }
    return nullptr;
}

void tst_ZeDualWindowGroup::_settings(bool dual, bool multi)
{
    ZeCache::instance()->set(dual, ZeCacheKey::dualWindow());
    ZeCache::instance()->set(multi, ZeCacheKey::multiShareWindow());
}

int tst_ZeDualWindowGroup::_journalCount(const QString &entry) const
{
    return TestLayoutWindow::journal.count(entry);
}

QStringList tst_ZeDualWindowGroup::_engineJournal() const
{
    QFile file(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (!entry.isEmpty())
            names << entry.value(QStringLiteral("name")).toString();
    }
    return names;
}

// ---- Display mode

void tst_ZeDualWindowGroup::computeMode_data()
{
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("monitors");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<int>("mode");
    QTest::newRow("second display") << true << true << false << 2 << false << false << 1;
    QTest::newRow("second display while sharing") << true << true << false << 2 << false << true << 3;
    QTest::newRow("not permitted") << false << true << true << 2 << false << false << 4;
    QTest::newRow("setting off, multi allowed") << true << false << true << 2 << false << false << 2;
    QTest::newRow("setting off, multi not allowed") << true << false << false << 2 << false << false << 4;
    QTest::newRow("one monitor, multi allowed") << true << true << true << 1 << false << false << 4;
    QTest::newRow("no monitor list") << true << true << false << 0 << false << false << 4;
    QTest::newRow("mirrored displays") << true << true << false << 2 << true << false << 4;
}

void tst_ZeDualWindowGroup::computeMode()
{
    QFETCH(bool, permitted);
    QFETCH(bool, dual);
    QFETCH(bool, multi);
    QFETCH(int, monitors);
    QFETCH(bool, mirrored);
    QFETCH(bool, sharing);
    QFETCH(int, mode);
    _settings(dual, multi);
    if (monitors == 0)
        _session.standin.setAnswer(kDgMonitorSlot, 0, {});
    else if (monitors == 1)
        _session.standin.setMonitors("[\"screen\"]");
    if (mirrored)
        qApp->setProperty(kDgDuplicate, QStringLiteral("true"));

    ZeDualWindowGroup *group = _open();
    QVERIFY(group);
    ZeMeetingDataProvider *data = _session.data();
    if (!permitted) {
        data->dualWindowInfo()->inMeeting = false;
        _session.controller()->updateMeetingData(MDT_Connected, ZeMeetingNotifyScope_Dual);
    }
    if (sharing) {
        data->shareInfo()->shareState = 2;
        _session.controller()->updateMeetingState(MS_ShareStateChanged, ZeMeetingNotifyScope_Dual);
    }
    QCOMPARE(group->displayMode(), mode);
    QCOMPARE(data->dualWindowInfo()->displayMode, mode);
    // The main window is made after the group: it hears of the changes after that, and sharing
    // changes the mode quietly.
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), permitted ? 0 : 1);
    const int windows = mode == 1 ? 1 : (mode == 2 ? 2 : 0);
    QCOMPARE(group->records().size(), windows);
}

void tst_ZeDualWindowGroup::windowCountFromTheService_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("windows");
    QTest::newRow("none: multi-content off") << 0 << 4 << 0;
    QTest::newRow("one") << 1 << 2 << 1;
    QTest::newRow("damaged: 1000 taken as 8") << 1000 << 2 << 8;
}

void tst_ZeDualWindowGroup::windowCountFromTheService()
{
    QFETCH(int, count);
    QFETCH(int, mode);
    QFETCH(int, windows);
    _settings(false, true);
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.number15 = count;
    ZeDualWindowGroup *group = _open();
    QCOMPARE(group->displayMode(), mode);
    QCOMPARE(group->records().size(), windows);
    QCOMPARE(group->multiContentAllowed(), count > 0);
    if (count > ZeDualWindowGroup::kMaxWindowCount)
        QVERIFY(MeetingWindowTestSession::logged(QStringLiteral("multiShareWindowCount 1000 taken as 8")));
}

void tst_ZeDualWindowGroup::displayModeEventNotifiesOnlyChanges()
{
    _settings(true, false);
    ZeDualWindowGroup *group = _open();
    QCOMPARE(group->displayMode(), 1);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 0);
    const auto post = [] {
        QEvent event(ZeFramelessEvent::eventType(ZeFramelessEvent::FE_DisplayModeChanged));
        QCoreApplication::sendEvent(qApp, &event);
    };

    post(); // no property: not mirrored, nothing changes
    QCOMPARE(group->displayMode(), 1);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 0);
    QVERIFY(MeetingWindowTestSession::logged(QStringLiteral("display mode changed, mode:1, update:0")));

    qApp->setProperty(kDgDuplicate, QStringLiteral("true"));
    post();
    QCOMPARE(group->displayMode(), 4);
    QVERIFY(group->records().isEmpty());
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 1);
    post();
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 1);

    qApp->setProperty(kDgDuplicate, QStringLiteral("false"));
    post();
    QCOMPARE(group->displayMode(), 1);
    QCOMPARE(group->records().size(), 1);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 2);
}

void tst_ZeDualWindowGroup::shareJoinMeetingIsInert()
{
    // A share-join meeting gets no group from the controller; one made for it stays inert.
    _settings(true, true);
    QVERIFY(!_open(false, true));
    ZeDualWindowGroup inert(_session.controller(), nullptr);
    ZeDualWindowGroup *group = &inert;
    QCOMPARE(group->displayMode(), 4);
    QVERIFY(group->records().isEmpty());
    group->onMeetingDataChanged(MDT_DualRecheckDisplay);
    QVERIFY(MeetingWindowTestSession::logged(QStringLiteral("dualWindowDisplayChanged, isShareJoinMeeting, display:1")));
    QCOMPARE(group->displayMode(), 4);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 0);
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    group->layoutRequest(requests);
    QVERIFY(requests.isEmpty());
}

void tst_ZeDualWindowGroup::constructionTellsTheEngine()
{
    _settings(true, true);
    ZeCache::instance()->set(true, ZeCacheKey::echoLocalShareWindow());
    const int before = _engineJournal().size();
    QVERIFY(_open());
    _session.settle();
    QVERIFY(MeetingWindowTestSession::logged(
        QStringLiteral("ZeDualWindowGroup configMultiShare=1,multiShareWindowCount=2,echoLocalShare=1")));
    const QStringList names = _engineJournal().mid(before);
    const int multi = names.indexOf(QStringLiteral("setEnableMutilContent"));
    const int dual = names.indexOf(QStringLiteral("setEnableDualScreenMode"));
    QVERIFY2(multi >= 0 && dual > multi, qPrintable(names.join(QLatin1Char(','))));

    // The setting changes in the meeting's settings: the mode follows and the engine is told.
    _settings(false, true);
    _session.controller()->updateMeetingData(MDT_DualRecheckDisplay, ZeMeetingNotifyScope_Dual);
    QCOMPARE(_group()->displayMode(), 2);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 1);
    _session.settle();
    QVERIFY(_session.lastArguments(110).contains("false"));
}

// ---- Second display

void tst_ZeDualWindowGroup::secondDisplayWindow()
{
    _settings(true, false);
    const int previews = _session.requests(kDgPreviewSlot);
    ZeDualWindowGroup *group = _open();
    QCOMPARE(group->records().size(), 1);
    DualWindowInfo *record = group->records().first();
    QScreen *second = QGuiApplication::screens().at(1);
    QCOMPARE(record->screen.data(), second);
    QVERIFY(record->window->windowHandle());
    QCOMPARE(record->window->windowHandle()->screen(), second);
    _session.settle();
    QCOMPARE(_session.requests(kDgPreviewSlot), previews + 1);
    const quint64 own = ZeRenderManager::instance()->localRenderId(ZeRenderGetOrigin_DualWindowGroup);
    QVERIFY(_session.lastArguments(kDgPreviewSlot).contains(QByteArray::number(own)));

    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    group->layoutRequest(requests);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().layoutMode, 11);
    QCOMPARE(QString::fromUtf8(requests.first().viewId), record->windowId);
    QVERIFY(!requests.first().echoContent);
    QVERIFY(group->containsWindowId(record->windowId));

    // Only the first stream of an answer is shown.
    group->onLayoutResponse(dgResponse({dgStream(record, "alice@x", "p-alice", 0, false),
                                        dgStream(record, "bob@x", "p-bob", 1, false)}));
    QCOMPARE(record->callUri, QStringLiteral("alice@x"));
    auto *cell = qobject_cast<VideoCell *>(ZeRenderManager::instance()->remoteCells().at(0));
    QCOMPARE(record->window->videoCell(), cell);
    QTRY_VERIFY(record->window->isVisible());
    QCOMPARE(record->window->windowHandle()->screen(), second);

    _session.data()->dualWindowInfo()->text1 = QStringLiteral("周例会(8000001)");
    _session.controller()->updateMeetingData(MDT_MeetingTitle, ZeMeetingNotifyScope_Dual);
    QCOMPARE(record->window->shownTitle(), QStringLiteral("周例会(8000001)"));
}

void tst_ZeDualWindowGroup::secondDisplayFollowsScreens()
{
    _settings(true, false);
    ZeDualWindowGroup *group = _open();
    QScreen *second = QGuiApplication::screens().at(1);
    const QString first = group->records().first()->windowId;

    // Unplugged: the window bound to the screen goes and the main window hears of the new mode.
    _session.standin.setMonitors("[\"screen\"]");
    group->screenRemoved(second);
    QVERIFY(group->records().isEmpty());
    QCOMPARE(group->displayMode(), 4);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 1);

    _session.standin.setMonitors("[]");
    group->screenAdded(second);
    QCOMPARE(group->displayMode(), 1);
    QCOMPARE(group->records().size(), 1);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 2);

    // Plugged in while already in mode 1: rebuilt all the same, no notification.
    const QString rebuilt = group->records().first()->windowId;
    QVERIFY(rebuilt != first);
    group->screenAdded(second);
    QVERIFY(group->records().first()->windowId != rebuilt);
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 2);
}

void tst_ZeDualWindowGroup::secondDisplayMeetingStates()
{
    _settings(true, false);
    ZeDualWindowGroup *group = _open();
    ZeMeetingController *controller = _session.controller();
    ZeMeetingDataProvider *data = _session.data();
    DualWindowInfo *record = group->records().first();
    group->onLayoutResponse(dgResponse({dgStream(record, "alice@x", "p-alice", 0, false)}));
    QTRY_VERIFY(record->window->isVisible());

    // Shown again after the main window was minimised: a maximised window comes back maximised.
    record->window->showMaximized();
    QTRY_VERIFY(record->window->windowState().testFlag(Qt::WindowMaximized));
    data->dualWindowInfo()->allMinimized = true;
    controller->updateMeetingState(MS_MainRecovered, ZeMeetingNotifyScope_Dual);
    QVERIFY(!record->window->windowState().testFlag(Qt::WindowMaximized));
    QTRY_VERIFY(record->window->windowState().testFlag(Qt::WindowMaximized));

    // Accepting a call rebuilds the windows and forgets the capture.
    const QString before = record->windowId;
    data->shareInfo()->flag = true;
    controller->updateMeetingState(MS_Accepting, ZeMeetingNotifyScope_Dual);
    QVERIFY(!data->shareInfo()->flag);
    QCOMPARE(group->records().size(), 1);
    QVERIFY(group->records().first()->windowId != before);

    // Sharing turns mode 1 into 3, which has no window, without telling the main window.
    data->shareInfo()->shareState = 2;
    controller->updateMeetingState(MS_ShareStateChanged, ZeMeetingNotifyScope_Dual);
    QCOMPARE(group->displayMode(), 3);
    QVERIFY(group->records().isEmpty());
    QCOMPARE(_journalCount(QStringLiteral("main:data:15")), 0);
    data->shareInfo()->shareState = 0;
    controller->updateMeetingState(MS_ShareStateChanged, ZeMeetingNotifyScope_Dual);
    QCOMPARE(group->displayMode(), 1);
    QCOMPARE(group->records().size(), 1);

    controller->updateMeetingState(MS_Closing, ZeMeetingNotifyScope_Dual);
    QVERIFY(group->records().isEmpty());
}

// ---- Content windows

// The window of one's own stream on the second display carries the meeting's watermark and shows
// one's microphone level, as the windows paint them.
void tst_ZeDualWindowGroup::secondDisplayWatermarkAndVolume()
{
    _settings(true, false);
    ZeDualWindowGroup *group = _open();
    DualWindowInfo *record = group->records().first();
    const QByteArray own(_session.data()->localVideoInfo().callUri.c_str());
    QVERIFY(!own.isEmpty());
    OrvaSDK::ZeWatermarkInfo watermark;
    watermark.text = "Demo User 8000006";
    watermark.kind = 1;
    _session.data()->setWatermarkInfo(watermark);
    OrvaSDK::ZeVideoStreamInfo stream = dgStream(record, own.constData(), "p-own", 0, false);
    stream.widthRatio = 1;
    stream.heightRatio = 1;
    group->onLayoutResponse(dgResponse({stream}));
    QTRY_VERIFY(record->window->isVisible());
    auto *cell = qobject_cast<VideoCell *>(record->window->videoCell());
    QVERIFY(cell);

    // The pattern over the whole cell; without text it is gone.
    ZeWatermark *mark = cell->waterMark();
    QTRY_VERIFY(mark->isVisible() && cell->width() > 100);
    QTRY_COMPARE(mark->size(), cell->size());
    const auto drawn = [mark] {
        const QImage pattern = mark->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        qint64 inked = 0;
        for (int y = 0; y < pattern.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(pattern.constScanLine(y));
            for (int x = 0; x < pattern.width(); ++x)
                inked += qAlpha(line[x]) > 0 ? 1 : 0;
        }
        return double(inked) / double(qint64(pattern.width()) * pattern.height());
    };
    QVERIFY2(drawn() > 0.01, qPrintable(QString::number(drawn())));
    ZeWidgetShot::save(mark, QStringLiteral("dual_window_watermark"));
    watermark.kind = 0;
    _session.data()->setWatermarkInfo(watermark);
    _session.controller()->updateMeetingData(MDT_Watermark, ZeMeetingNotifyScope_Dual);
    QVERIFY(!mark->isVisible());

    // The level fills the microphone of the name strip from the bottom, in its blue.
    AudioNameView *strip = cell->audioNameView();
    QTRY_VERIFY(strip->isVisible());
    const auto meter = [strip] {
        return ZePictureCheck::colourShare(strip->grab().toImage(), QRect(), qRgb(20, 131, 235), 24);
    };
    _session.controller()->onMicEnergyReported(0);
    QCOMPARE(meter(), 0.0);
    _session.controller()->onMicEnergyReported(50);
    const double half = meter();
    QVERIFY(half > 0);
    _session.controller()->onMicEnergyReported(100);
    QVERIFY2(meter() > half * 1.5, qPrintable(QStringLiteral("%1 %2").arg(half).arg(meter())));
    ZeWidgetShot::saveFromScreen(record->window, QStringLiteral("dual_window_own_stream"));
}

void tst_ZeDualWindowGroup::contentWindowsCascadeOverTheMainWindow()
{
    _settings(false, true);
    ZeDualWindowGroup *group = _open();
    QWidget main;
    main.setGeometry(200, 150, 800, 500);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(main.mapToGlobal(QPoint(0, 0)), QPoint(200, 150));
    _session.data()->dualWindowInfo()->windows = {&main};
    _session.controller()->updateMeetingData(MDT_MainWindowHandle, ZeMeetingNotifyScope_Dual);
    QCOMPARE(group->records().size(), 2);
    const QList<DualWindowInfo *> records = group->records();
    group->onLayoutResponse(dgResponse({dgStream(records[0], "alice@x", "c-alice", 0),
                                        dgStream(records[1], "bob@x", "c-bob", 1)}));
    QTRY_VERIFY(records[0]->window->isVisible() && records[1]->window->isVisible());
    QTRY_COMPARE(records[0]->window->pos(), QPoint(200 + 32, 150 + 50));
    QTRY_COMPARE(records[1]->window->pos(), QPoint(200 + 96, 150 + 98));

    // The same main window again only brings the windows up: nothing is rebuilt.
    _session.controller()->updateMeetingData(MDT_MainWindowHandle, ZeMeetingNotifyScope_Dual);
    QCOMPARE(group->records(), records);
    _session.data()->dualWindowInfo()->windows.clear();
}

void tst_ZeDualWindowGroup::contentWindowsPlaceAndRecycleSenders()
{
    _settings(false, true);
    ZeDualWindowGroup *group = _open();
    const QList<DualWindowInfo *> r = group->records();
    QCOMPARE(r.size(), 2);
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    group->layoutRequest(requests);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].layoutMode, 7);
    QCOMPARE(requests[1].layoutMode, 7);

    group->onLayoutResponse(dgResponse({dgStream(r[0], "alice@x", "c-alice", 0), dgStream(r[1], "bob@x", "c-bob", 1)}));
    QCOMPARE(r[0]->callUri, QStringLiteral("alice@x"));
    QCOMPARE(r[1]->callUri, QStringLiteral("bob@x"));
    QTRY_VERIFY(r[0]->window->isVisible() && r[1]->window->isVisible());
    QTRY_COMPARE(r[0]->window->shownTitle(), QStringLiteral("alice@x的共享"));

    // Alice stops: her window is recycled, its cell goes back to the pool.
    auto *aliceCell = r[0]->window->videoCell();
    group->onLayoutResponse(dgResponse({dgStream(r[1], "bob@x", "c-bob", 1)}));
    QVERIFY(r[0]->callUri.isEmpty());
    QVERIFY(!r[0]->window->isVisible());
    QVERIFY(!r[0]->window->videoCell());
    QVERIFY(aliceCell->isRecycled());
    QCOMPARE(r[0]->lastCallUri, QStringLiteral("alice@x"));

    // She comes back in a stream meant for no window of ours: she gets her old window.
    group->onLayoutResponse(dgResponse({dgStream(r[1], "bob@x", "c-bob", 1), dgStream(nullptr, "alice@x", "c-alice", 2)}));
    QCOMPARE(r[0]->callUri, QStringLiteral("alice@x"));
    QTRY_VERIFY(r[0]->window->isVisible());

    // Both windows busy and the count reached: a new sender takes over the first record.
    group->onLayoutResponse(dgResponse({dgStream(r[0], "alice@x", "c-alice", 2), dgStream(r[1], "bob@x", "c-bob", 1),
                                        dgStream(nullptr, "carol@x", "c-carol", 3)}));
    QCOMPARE(group->records(), r);
    QCOMPARE(r[0]->callUri, QStringLiteral("carol@x"));
    QCOMPARE(r[1]->callUri, QStringLiteral("bob@x"));
}

void tst_ZeDualWindowGroup::echoOfOwnContent()
{
    _settings(false, true);
    ZeCache::instance()->set(true, ZeCacheKey::echoLocalShareWindow());
    ZeDualWindowGroup *group = _open();
    ZeMeetingDataProvider *data = _session.data();
    QVERIFY(data->dualWindowInfo()->echoLocalShareWindow);
    const QList<DualWindowInfo *> r = group->records();
    group->onLayoutResponse(dgResponse({dgStream(r[0], "alice@x", "c-alice", 0)}));

    // Not sharing: no echo flag.
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    group->layoutRequest(requests);
    QVERIFY(!requests[0].echoContent && !requests[1].echoContent);

    // Sharing a screen: the first free window echoes, and keeps doing so.
    data->shareInfo()->shareState = 2;
    data->shareInfo()->flag = true;
    requests.clear();
    group->layoutRequest(requests);
    QVERIFY(!requests[0].echoContent);
    QVERIFY(requests[1].echoContent);
    QCOMPARE(group->echoWindowId(), r[1]->windowId);
    group->onLayoutResponse(dgResponse({dgStream(r[0], "alice@x", "c-alice", 0), dgStream(r[1], "bob@x", "c-bob", 1)}));
    requests.clear();
    group->layoutRequest(requests);
    QVERIFY(requests[1].echoContent);

    // Every window busy before a choice: the first request echoes.
    _session.controller()->updateMeetingState(MS_ShareStateChanged, ZeMeetingNotifyScope_Dual);
    QVERIFY(group->echoWindowId().isEmpty());
    requests.clear();
    group->layoutRequest(requests);
    QVERIFY(requests[0].echoContent);
    QVERIFY(!requests[1].echoContent);
    QCOMPARE(group->echoWindowId(), r[0]->windowId);

    // The user's own content claims a window from its first frame.
    group->onLayoutResponse(dgResponse({dgStream(r[0], "alice@x", "c-alice", 0)}));
    SDKVideoFrameWrapper frame;
    frame.width = 1280;
    frame.height = 720;
    group->onVideoFrameReady(QStringLiteral("LocalContentID"), frame);
    QCOMPARE(r[1]->callUri, QStringLiteral("LocalContentID"));
    QVERIFY(r[1]->isContent);
    QCOMPARE(r[1]->window->videoCell(), qobject_cast<VideoCell *>(ZeRenderManager::instance()->localContentCell()));

    // Its title follows the local display name.
    ZEMK::ZeVideoInfo local = data->localVideoInfo();
    local.callUri = "10001@vemora.test";
    local.displayName = "Demo User";
    group->setVideoInfo(local);
    QCOMPARE(r[1]->window->title(), QStringLiteral("Demo User"));
    QTRY_VERIFY(r[1]->window->isVisible());
    QTRY_COMPARE(r[1]->window->shownTitle(), QStringLiteral("Demo User的共享"));
}

void tst_ZeDualWindowGroup::badStreamsAndFramesChangeNothing()
{
    _settings(false, true);
    ZeCache::instance()->set(false, ZeCacheKey::echoLocalShareWindow());
    ZeDualWindowGroup *group = _open();
    const QList<DualWindowInfo *> r = group->records();

    // A stream whose render id no cell has is logged; its window stays hidden and empty.
    group->onLayoutResponse(dgResponse({dgStream(r[0], "alice@x", "c-alice", -1)}));
    QVERIFY(MeetingWindowTestSession::logged(QStringLiteral("updateVideoStream, not find videoCell")));
    QVERIFY(!r[0]->window->videoCell());
    QTest::qWait(0);
    QVERIFY(!r[0]->window->isVisible());

    // Frames of sources nobody shows, and one's own content without the echo setting, are dropped.
    SDKVideoFrameWrapper frame;
    group->onVideoFrameReady(QStringLiteral("nobody"), frame);
    group->onVideoFrameReady(QStringLiteral("LocalContentID"), frame);
    QVERIFY(r[1]->callUri.isEmpty());
    QCOMPARE(group->records(), r);
}

void tst_ZeDualWindowGroup::windowSignalsAndContentData()
{
    _settings(true, false);
    ZeDualWindowGroup *group = _open();
    DualWindowInfo *record = group->records().first();
    group->onLayoutResponse(dgResponse({dgStream(record, "alice@x", "c-alice", 0, true)}));
    QTRY_VERIFY(record->window->isVisible());
    ZeDualWindowState *dual = _session.data()->dualWindowInfo();

    // The title bar's close button is the user's close; the window manager's is not.
    QTest::mouseClick(record->window->titleBar()->findChild<QAbstractButton *>(QStringLiteral("bt_close")),
                      Qt::LeftButton);
    QVERIFY(dual->closedByUser);
    QCOMPARE(_journalCount(QStringLiteral("float:state:17")), 1);
    record->window->close();
    QVERIFY(!dual->closedByUser);
    QCOMPARE(_journalCount(QStringLiteral("float:state:17")), 2);
    QVERIFY(record->window->isVisible());

    // The content under the mouse.
    _session.controller()->updateMeetingData(MDT_ContentPointerRetest, ZeMeetingNotifyScope_Dual);
    if (QWidget *container = record->window->videoTopLevelWidget()) {
        QCursor::setPos(container->mapToGlobal(container->rect().center()));
        _session.controller()->updateMeetingData(MDT_ContentPointerRetest, ZeMeetingNotifyScope_Dual);
        QCOMPARE(dual->underMouseCallUri, QStringLiteral("alice@x"));
        QCOMPARE(dual->underMouseWidget, container);
    } else {
        QVERIFY(dual->underMouseCallUri.isEmpty());
        QVERIFY(!dual->underMouseWidget);
    }

    // Annotation on the content cell: its actions reach every window as data 21.
    Annotation_ToolBar toolBar;
    group->setContentAnnotationState(&toolBar, true, false, nullptr);
    auto *cell = record->window->videoCell();
    const int before = _journalCount(QStringLiteral("float:data:21"));
    Q_EMIT cell->sigAnnotationCellAction(AnnotationActionSavePicture, true);
    QCOMPARE(_session.data()->annotationCellAction()->action, int(AnnotationActionSavePicture));
    QVERIFY(_session.data()->annotationCellAction()->flag);
    QCOMPARE(_journalCount(QStringLiteral("float:data:21")), before + 1);
    group->setContentAnnotationState(&toolBar, false, false, nullptr);
    const int off = _journalCount(QStringLiteral("float:data:21"));
    Q_EMIT cell->sigAnnotationCellAction(AnnotationActionMouse, false);
    QCOMPARE(_journalCount(QStringLiteral("float:data:21")), off);
}

// ---- The program's road

void tst_ZeDualWindowGroup::roadSecondDisplay()
{
    _settings(true, false);
    ZeDualWindowGroup *group = _open(true);
    QVERIFY(_session.window());
    QVERIFY(_session.join(QStringLiteral("8000001")));
    QScreen *second = QGuiApplication::screens().at(1);
    QTRY_VERIFY_WITH_TIMEOUT(!group->records().isEmpty() && group->records().first()->window
                                 && group->records().first()->window->isVisible()
                                 && group->records().first()->window->videoCell(),
                             10000);
    DualWindow *window = group->records().first()->window;
    QCOMPARE(window->windowHandle()->screen(), second);
    QCOMPARE(window->size(), window->minimumSize());
    QVERIFY(window->minimumWidth() >= 960 && window->minimumHeight() >= 570);
    QCOMPARE(window->windowTitle(), UIConfig::getInstance()->getAppName());
    QTRY_COMPARE(window->shownTitle(), _session.data()->dualWindowInfo()->text1);
    QVERIFY(!window->shownTitle().isEmpty());
    // Alice speaks first in the meeting.
    QTRY_COMPARE(QString::fromUtf8(window->videoCell()->getVideoInfo().displayName.c_str()), QStringLiteral("Alice Wang"));
    // Her camera's frames, as the window paints them: the stand-in colours each camera strongly.
    QTRY_VERIFY(ZePictureCheck::videoShare(ZePictureCheck::grabbedPicture(window),
                                           ZePictureCheck::areaIn(window->videoCell(), 0.2))
                > 0.9);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("dual_window_second_display"));

    // Its own close button leaves as the main window's does: the leave chooser comes up (and is
    // cancelled here).
    {
        bool asked = false;
        ModalAnswer answer([&asked](QWidget *modal) {
            if (auto *chooser = qobject_cast<CloseMeetingAlert *>(modal)) {
                asked = true;
                NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(chooser, 0));
            }
        });
        QTest::mouseClick(window->titleBar()->findChild<QAbstractButton *>(QStringLiteral("bt_close")),
                          Qt::LeftButton);
        QTRY_VERIFY(asked);
    }
    QVERIFY(window->isVisible());
    // A close from the window manager is the passive close.
    MeetingWindowTestSession::clearLog();
    window->close();
    QTRY_VERIFY(MeetingWindowTestSession::logged(QStringLiteral("Meeting: close from")));
}

void tst_ZeDualWindowGroup::roadContentWindows()
{
    _settings(false, true);
    ZeDualWindowGroup *group = _open(true);
    QVERIFY(_session.window());
    QVERIFY(_session.join(QStringLiteral("8000035")));
    const QSet<QString> expected = {QStringLiteral("Alice Wang的共享"), QStringLiteral("Bob Li的共享")};
    const auto shown = [group] {
        QSet<QString> titles;
        for (DualWindowInfo *record : group->records()) {
            if (record->window && record->window->isVisible())
                titles << record->window->shownTitle();
        }
        return titles;
    };
    QTRY_COMPARE_WITH_TIMEOUT(shown(), expected, 20000);
    // Over the main window's video area, one step apart.
    const QPoint origin = _session.data()->dualWindowInfo()->windows.first()->mapToGlobal(QPoint(0, 0));
    const QList<DualWindowInfo *> records = group->records();
    QTRY_COMPARE(records[0]->window->pos(), origin + QPoint(32, 50));
    QTRY_COMPARE(records[1]->window->pos(), origin + QPoint(96, 98));
    for (DualWindowInfo *record : records)
        ZeWidgetShot::saveFromScreen(record->window, QStringLiteral("dual_window_content_%1").arg(records.indexOf(record)));
}

MEETING_WINDOW_TEST_MAIN(tst_ZeDualWindowGroup)

#include "tst_ZeDualWindowGroup.moc"
