#include "IOrvaSDKCallbacks.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "ShareConfidentialityTipsWidget.h"
#include "ShareItemFocusWidget.h"
#include "TestLayoutWindow.h"
#include "ZeApplicationObserver.h"
#include "ZeMeetingDataProvider.h"
#include "ZePictureCheck.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"
#include "annotationdelegate.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace MeetingShareSlots;

QString toastTextMeetingWindowShare()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

void dismissToast()
{
    if (ZeToast::instance()->currentToast())
        ZeToast::instance()->onATimerOut();
}

// The engine's sensitive words, as the service hands them out.
void reportSensitiveWords(StandinTestClient &standin, const QStringList &words)
{
    standin.inject([words](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        OrvaSDK::ZeSensitiveWordsInfo info;
        info.words.data = new OrvaSDK::ZeString[words.size()];
        info.words.count = words.size();
        for (int i = 0; i < words.size(); ++i)
            info.words.data[i] = OrvaSDK::ZeString(words.at(i).toUtf8().constData());
        callbacks->onGetSensitiveWordsResult(info);
    });
}

int layoutMode(const MeetingWindow *window)
{
    const auto *container = window->findChild<ZeVideoContainerWidget *>();
    return container ? container->layoutMode() : -1;
}

constexpr int kFirstView = 0;
constexpr int kGallery = 1;
constexpr int kChairman = 2;
// The first of the stand-in's default windows.
constexpr double kNotesHandle = 0x3a00011;

} // namespace

// The share road of the main meeting window in real meetings against the stand-in engine, with
// openbox and xcompmgr: the picker's openers, the share of a screen and of a window, the engine's
// content states and capture reports, the ends of a share, the safety warning in a meeting whose
// information holds a sensitive word, and the meeting ending with the share's windows open. The
// region share and its frame are in tst_MeetingWindowShareRegion.
class tst_MeetingWindowShare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void offlineShowsAToast();
    void pickerFromTheToolbar();
    void pickerFromTheStripInAShareJoinMeeting();
    void pickerWindowTilesShowPictures_data();
    void pickerWindowTilesShowPictures();
    void shareStartsAndEnds_data();
    void shareStartsAndEnds();
    void galleryBeforeTheShare_data();
    void galleryBeforeTheShare();
    void newShareWhileSharing();
    void contentStates_data();
    void contentStates();
    void captureReports_data();
    void captureReports();
    void closeShare_data();
    void closeShare();
    void warningOncePerConnection();
    void whiteboardNeverWarns();
    void sensitiveWords_data();
    void sensitiveWords();
    void meetingEndsWithTheShareWindowsOpen();

private:
    /// Joins the meeting in which Alice shares four seconds after the connection, and waits for her
    /// share.
    bool _joinWhileAliceShares();

    MeetingShareFixture _fixture;
};

bool tst_MeetingWindowShare::_joinWhileAliceShares()
{
    // The scenario's timers run eight times as fast until her share has come, half a second in;
    // the meeting has no other timed event.
    _fixture.session.standin.setTimeFactor(8);
    const bool shared = _fixture.join(QStringLiteral("8000031")) && QTest::qWaitFor([this] {
        return _fixture.session.data()->meetingInfo().memberInfo.hasContent;
    }, 20000);
    _fixture.session.standin.setTimeFactor(1);
    return shared;
}

void tst_MeetingWindowShare::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void tst_MeetingWindowShare::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowShare::cleanup()
{
    _fixture.close();
    dismissToast();
}

void tst_MeetingWindowShare::offlineShowsAToast()
{
    QVERIFY(_fixture.join());
    _fixture.setOffline(true);
    _fixture.window()->shareButtonClicked();
    _fixture.setOffline(false);
    QVERIFY(!_fixture.window()->sharePicker());
    QVERIFY(_fixture.toasts().contains(QStringLiteral("当前网络已断开，请稍后重试")));
    ZeWidgetShot::save(ZeToast::instance()->currentToast(), QStringLiteral("meeting_share_offline_toast"));
}

void tst_MeetingWindowShare::pickerFromTheToolbar()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    ZeToolBarButton *shareButton = nullptr;
    for (ZeToolBarButton *button : window->findChildren<ZeToolBarButton *>()) {
        if (button->type() == ZeToolBarButton::TypeShare && button->isVisibleTo(window))
            shareButton = button;
    }
    QVERIFY(shareButton);
    shareButton->click();
    QPointer<ZeShareSelectionWidget> picker = window->sharePicker();
    QVERIFY(picker);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QTRY_VERIFY(!picker->isFetchingApps());
    QCOMPARE(picker->size(), QSize(916, 656));

    // The screen, the region (a compositing manager runs), the whiteboard, the media files, another
    // video source, the stand-in's windows.
    QVector<ShareSourceType> types;
    QStringList names;
    for (const ShareSource &source : picker->sources()) {
        types << source.type;
        names << source.name;
    }
    QCOMPARE(types, (QVector<ShareSourceType>{ShareSourceType_Screen, ShareSourceType_Region,
                                              ShareSourceType_Whiteboard, ShareSourceType_MediaFile,
                                              ShareSourceType_OtherVideo,
                                              ShareSourceType_AppWindow, ShareSourceType_AppWindow,
                                              ShareSourceType_AppWindow}));
    QCOMPARE(picker->sources().first().title, QStringLiteral("当前屏幕"));
    QCOMPARE(names.first(), QGuiApplication::primaryScreen()->name());
    QCOMPARE(names.at(3), QStringLiteral("音视频文件"));
    QCOMPARE(names.mid(5), (QStringList{QStringLiteral("Notes - 周计划"), QStringLiteral("Terminal"),
                                        QStringLiteral("Browser - Docs - Release notes")}));
    ZeWidgetShot::save(picker, QStringLiteral("meeting_share_picker"));

    // Its close button closes it; a new press makes a new one.
    QVERIFY(QMetaObject::invokeMethod(picker, "onCloseClicked", Qt::DirectConnection));
    QVERIFY(!window->sharePicker());
    QTRY_VERIFY(!picker);
    shareButton->click();
    QVERIFY(window->sharePicker());
}

void tst_MeetingWindowShare::pickerWindowTilesShowPictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "zh_CN";
    QTest::newRow("English") << "en_US";
}

// The picker's tiles of application windows: a window on the screen shows its picture; a window
// whose picture cannot be read (the stand-in's own windows are on no screen) shows the tile's
// placeholder. Never an empty white card.
void tst_MeetingWindowShare::pickerWindowTilesShowPictures()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    // A window on the screen, offered among the stand-in's own.
    QWidget viewer;
    viewer.setWindowTitle(QStringLiteral("Viewer - 图片"));
    viewer.setStyleSheet(QStringLiteral("background: #ff00ff;"));
    viewer.setGeometry(60, 60, 640, 400);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const auto windowList = [](quint64 viewerHandle) {
        QJsonArray list;
        const std::pair<const char *, quint64> windows[] = {
            {"Notes - 周计划", 0x3a00011}, {"Terminal", 0x3a00022}, {"Browser - Docs - Release notes", 0x3a00033}};
        for (const auto &window : windows)
            list.append(QJsonObject{{"id", double(1001 + list.size())},
                                    {"title", QString::fromUtf8(window.first)},
                                    {"handle", double(window.second)}});
        if (viewerHandle)
            list.append(QJsonObject{{"id", 1004}, {"title", "Viewer - 图片"}, {"handle", double(viewerHandle)}});
        return QJsonDocument(list).toJson(QJsonDocument::Compact);
    };
    QVERIFY(_fixture.session.standin.setAppWindows(windowList(viewer.winId()).constData()));
    const auto defaults = qScopeGuard([&] { _fixture.session.standin.setAppWindows(windowList(0).constData()); });
    QVERIFY(_fixture.join());
    ZeShareSelectionWidget *picker = _fixture.openPicker();
    QVERIFY(picker);
    QTRY_COMPARE(picker->sources().last().name, QStringLiteral("Viewer - 图片"));
    picker->reloadItems();
    ZeWidgetShot::saveFromScreen(picker, QStringLiteral("meeting_share_picker_windows_%1").arg(language));
    const QRgb white = qRgb(0xff, 0xff, 0xff);
    const QRgb magenta = qRgb(0xff, 0x00, 0xff);
    int windowTiles = 0;
    for (int position = 0; position < picker->sources().size(); ++position) {
        ZeShareSelectionCell *tile = picker->tile(position);
        QVERIFY(tile);
        if (tile->source().type != ShareSourceType_AppWindow)
            continue;
        ++windowTiles;
        auto *label = tile->findChild<QLabel *>(QStringLiteral("imageLabel"));
        const QByteArray name = tile->source().name.toUtf8();
        QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), name.constData());
        // As the screen shows it.
        const QImage shown = ZePictureCheck::screenPicture(label);
        QVERIFY2(!shown.isNull(), name.constData());
        const QRect area = ZePictureCheck::areaIn(label);
        QVERIFY2(ZePictureCheck::colourShare(shown, area, white, 8) < 0.5, name.constData());
        if (tile->source().name == QLatin1String("Viewer - 图片"))
            QVERIFY2(ZePictureCheck::colourShare(shown, area, magenta, 24) > 0.3, name.constData());
    }
    QCOMPARE(windowTiles, 4);
}

void tst_MeetingWindowShare::pickerFromTheStripInAShareJoinMeeting()
{
    QVERIFY(_fixture.join(QStringLiteral("8000001"), true));
    MeetingWindow *window = _fixture.window();
    // A share-join meeting opens the picker by itself a second after it connects.
    QTRY_VERIFY(window->sharePicker() && window->sharePicker()->isVisible());
    window->onCloseShareSelectionWidget();
    QVERIFY(!window->sharePicker());

    auto *stripButton = window->findChild<QPushButton *>(QStringLiteral("share_button"));
    QVERIFY(stripButton);
    stripButton->click();
    QVERIFY(window->sharePicker());
    QVERIFY(QTest::qWaitForWindowExposed(window->sharePicker()));
    // The share hides the strip's toolbar holder while it runs and brings it back after.
    QVERIFY(_fixture.choose(ShareSourceType_Screen));
    QTRY_COMPARE(_fixture.kind(), 2);
    _fixture.reportContentState(0);
    QTRY_COMPARE(_fixture.kind(), 0);
}

void tst_MeetingWindowShare::shareStartsAndEnds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("captureType");
    QTest::addColumn<bool>("screenName");
    QTest::addColumn<double>("handle");
    QTest::addColumn<bool>("framed");
    QTest::newRow("screen") << int(ShareSourceType_Screen) << 0 << true << 0.0 << true;
    QTest::newRow("application window") << int(ShareSourceType_AppWindow) << 1 << false << kNotesHandle << false;
}

void tst_MeetingWindowShare::shareStartsAndEnds()
{
    QFETCH(int, type);
    QFETCH(int, captureType);
    QFETCH(bool, screenName);
    QFETCH(double, handle);
    QFETCH(bool, framed);
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    TestLayoutWindow::journal.clear();
    const int annotations = _fixture.session.requests(startAnnotation);
    QVERIFY(_fixture.share(ShareSourceType(type)));

    const QJsonObject capture = _fixture.lastRequest(startContentCapture);
    QCOMPARE(capture.value(QStringLiteral("type")).toInt(), captureType);
    const QJsonObject content = capture.value(QStringLiteral("content")).toObject();
    QCOMPARE(content.value(QStringLiteral("name")).toString(),
             screenName ? QGuiApplication::primaryScreen()->name() : QString());
    QCOMPARE(content.value(QStringLiteral("windowHandle")).toDouble(), handle);
    QVERIFY(!window->sharePicker());

    // The window gets out of the way, the floating window stands in, the frame marks the screen.
    QTRY_VERIFY(window->isMinimized());
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("float:state:11")));
    QCOMPARE(_fixture.session.requests(startAnnotation), annotations + 1);
    QCOMPARE(layoutMode(window), kGallery);
    ShareItemFocusWidget *frame = window->shareFocusWidget();
    QCOMPARE(frame != nullptr, framed);
    if (framed) {
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QVERIFY(!frame->isAdjustable());
        QCOMPARE(frame->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(frame->frameColor(), QColor(QStringLiteral("#2394DC")));
        QCOMPARE(frame->annotationDelegate()->monitorName(), QGuiApplication::primaryScreen()->name());
        QVERIFY(frame->annotationDelegate()->screenFound());
        ZeWidgetShot::saveFromScreen(frame, QStringLiteral("meeting_share_screen_framed"));
    }

    // The engine's stop report ends the share and brings the window back.
    QPointer<ShareItemFocusWidget> closing = frame;
    _fixture.reportContentState(0);
    QTRY_COMPARE(_fixture.kind(), 0);
    QVERIFY(!window->shareFocusWidget());
    QTRY_VERIFY(!closing);
    QTRY_VERIFY(!window->isMinimized());
    // The meeting's host is another participant: the layout goes back to the host's view.
    QCOMPARE(layoutMode(window), kChairman);
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("float:state:19")));
}

void tst_MeetingWindowShare::galleryBeforeTheShare_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("screen") << int(ShareSourceType_Screen);
    QTest::newRow("application window") << int(ShareSourceType_AppWindow);
}

// The user's own meeting (no other host) in the gallery chosen with the layout button: the share
// keeps the gallery, and when the user's share of the screen or of a window ends, the window goes
// back to its first view, as it does after every share of the user's own screen.
void tst_MeetingWindowShare::galleryBeforeTheShare()
{
    QFETCH(int, type);
    QVERIFY(_fixture.join(QStringLiteral("8000006")));
    MeetingWindow *window = _fixture.window();
    QTRY_VERIFY(_fixture.session.data()->memberInfo().confInfo.totalEpCount >= 2);
    QVERIFY(!_fixture.session.data()->memberInfo().chairmanIsOther);
    QTRY_COMPARE(layoutMode(window), kFirstView);
    window->toolBarClickEvent(ZeToolBarButton::TypeLayout);
    QTRY_COMPARE(layoutMode(window), kGallery);
    QVERIFY(_fixture.share(ShareSourceType(type)));
    QTRY_COMPARE(layoutMode(window), kGallery);
    _fixture.reportContentState(0);
    QTRY_COMPARE(_fixture.kind(), 0);
    QTRY_VERIFY(!window->isMinimized());
    QTRY_COMPARE(layoutMode(window), kFirstView);
}

void tst_MeetingWindowShare::newShareWhileSharing()
{
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    const int starts = _fixture.session.requests(startContentSharing);
    const int stops = _fixture.session.requests(stopContentSharing);
    // The running share stops first; the new one starts when the engine reports the stop.
    QVERIFY(_fixture.openPicker());
    QVERIFY(_fixture.choose(ShareSourceType_AppWindow));
    QVERIFY(!_fixture.window()->sharePicker());
    QVERIFY(_fixture.session.requests(stopContentSharing) > stops);
    QTRY_COMPARE(_fixture.session.requests(startContentSharing), starts + 1);
    QTRY_COMPARE(_fixture.kind(), 2);
    const QJsonObject capture = _fixture.lastRequest(startContentCapture);
    QCOMPARE(capture.value(QStringLiteral("type")).toInt(), 1);
    QCOMPARE(capture.value(QStringLiteral("content")).toObject().value(QStringLiteral("windowHandle")).toDouble(),
             kNotesHandle);
    // A window share has no frame.
    QVERIFY(!_fixture.window()->shareFocusWidget());
}

void tst_MeetingWindowShare::contentStates_data()
{
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<int>("startAnswer"); // the state the engine answers a share start with; -1: its own
    QTest::addColumn<int>("report");      // a state the engine reports afterwards; -1: none
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("kind");
    // The bridge ends a running share on any state but 1 and 2; the engine then reports it stopped.
    QTest::newRow("poor network") << true << -1 << 3 << QStringLiteral("当前网络状况差，共享屏幕质量不佳") << 0;
    // The share limit: nothing is shared, so the meeting holds no share either.
    QTest::newRow("share limit") << false << 5 << -1
                                 << QStringLiteral("共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试")
                                 << 0;
    QTest::newRow("unknown state 2") << false << -1 << 2 << QString() << 0;
    QTest::newRow("unknown state 7") << false << -1 << 7 << QString() << 0;
}

void tst_MeetingWindowShare::contentStates()
{
    QFETCH(bool, sharing);
    QFETCH(int, startAnswer);
    QFETCH(int, report);
    QFETCH(QString, toast);
    QFETCH(int, kind);
    QVERIFY(_fixture.join());
    if (startAnswer >= 0) {
        _fixture.answer(startContentSharing, [startAnswer](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
            callbacks->onContentStateChanged(static_cast<OrvaSDK::ZeContentState>(startAnswer));
        });
        QVERIFY(_fixture.openPicker());
        QVERIFY(_fixture.choose(ShareSourceType_Screen));
    }
    if (sharing)
        QVERIFY(_fixture.share(ShareSourceType_Screen));
    if (report >= 0)
        _fixture.reportContentState(report);
    _fixture.session.settle();
    if (toast.isEmpty()) {
        for (const QString &shown : _fixture.toasts())
            QVERIFY2(!shown.contains(QStringLiteral("共享")), qPrintable(shown));
    } else {
        QTRY_VERIFY(_fixture.toasts().contains(toast));
        if (toastTextMeetingWindowShare().remove(QRegularExpression(QStringLiteral("\\s"))) == toast)
            ZeWidgetShot::save(ZeToast::instance()->currentToast(),
                               QStringLiteral("meeting_share_toast_%1").arg(int(report >= 0 ? report : startAnswer)));
    }
    QTRY_COMPARE(_fixture.kind(), kind);
    QVERIFY(!_fixture.window()->shareFocusWidget());
    QVERIFY(!OrvaSdkAdaptor::getInstance()->isContentSharing());
}

void tst_MeetingWindowShare::captureReports_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("noExternalScreen");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("occluded");
    QTest::addColumn<bool>("ends");
    const int window = int(ShareSourceType_AppWindow);
    QTest::newRow("shared window closed") << window << false << true << false << true;
    QTest::newRow("shared window hidden") << window << false << false << true << false;
    QTest::newRow("closed, without an external screen") << window << true << true << false << false;
    QTest::newRow("no window shared") << int(ShareSourceType_Screen) << false << true << false << false;
}

void tst_MeetingWindowShare::captureReports()
{
    QFETCH(int, type);
    QFETCH(bool, noExternalScreen);
    QFETCH(bool, closed);
    QFETCH(bool, occluded);
    QFETCH(bool, ends);
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType(type)));
    const int stops = _fixture.session.requests(stopContentCapture);
    _fixture.reportCapture(noExternalScreen, closed, occluded, false);
    if (ends) {
        QTRY_COMPARE(_fixture.kind(), 0);
        QVERIFY(_fixture.session.requests(stopContentCapture) > stops);
        QTRY_VERIFY(!_fixture.window()->isMinimized());
    } else {
        _fixture.session.settle();
        QCOMPARE(_fixture.kind(), 2);
        QCOMPARE(_fixture.session.requests(stopContentCapture), stops);
        QCOMPARE(_fixture.window()->shareFocusWidget() != nullptr, type == int(ShareSourceType_Screen));
    }
}

void tst_MeetingWindowShare::closeShare_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("windowStopsTheEngine");
    QTest::addColumn<int>("meetingRequest"); // what ends the meeting; -1: it goes on
    QTest::addColumn<QString>("endReason");
    QTest::newRow("0: the user or the engine stopped") << 0 << true << -1 << QString();
    // The meeting's end ends the share in the engine.
    QTest::newRow("1: the meeting ends") << 1 << false << int(dropCall) << QStringLiteral("STATE:200");
    QTest::newRow("2: kicked out") << 2 << false << int(logout) << QStringLiteral("hangup");
    QTest::newRow("5: only the windows") << 5 << false << -1 << QString();
}

void tst_MeetingWindowShare::closeShare()
{
    QFETCH(int, reason);
    QFETCH(bool, windowStopsTheEngine);
    QFETCH(int, meetingRequest);
    QFETCH(QString, endReason);
    QVERIFY(_fixture.join());
    // The account stays signed in for the next tests; the request is only recorded.
    _fixture.answer(logout);
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    MeetingWindow *window = _fixture.window();
    QPointer<ShareItemFocusWidget> frame = window->shareFocusWidget();
    QVERIFY(frame);
    QPointer<annotationdelegate> overlay = frame->annotationDelegate();
    TestLayoutWindow::journal.clear();
    // The share's own start is through before the counts are taken: on a loaded machine its last
    // requests otherwise reach the engine after them and count as the close's.
    _fixture.session.settle();
    const int sharingStops = _fixture.session.requests(stopContentSharing);
    const int requests = meetingRequest >= 0 ? _fixture.session.requests(meetingRequest) : 0;
    const int cameraStops = _fixture.session.requests(stopCamera);

    // When the call ends the engine reports the share's end, and the engine adaptor then stops the
    // share on the engine's thread: the engine waits until the window's own requests are counted,
    // so that only those are.
    const auto counted = std::make_shared<std::atomic<bool>>(false);
    const auto holding = std::make_shared<std::atomic<bool>>(false);
    _fixture.session.standin.inject([counted, holding](OrvaSDK::IOrvaSDKCallbacks *) {
        *holding = true;
        const QDeadlineTimer ceiling(kZeTestWaitMs);
        while (!*counted && !ceiling.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // Let go however the test ends.
    struct Release {
        std::shared_ptr<std::atomic<bool>> flag;
        ~Release() { *flag = true; }
    } release{counted};
    QVERIFY(QTest::qWaitFor([holding] { return holding->load(); }));
    window->onCloseShare(reason);
    // The frame and its overlay go in every case, the frame's close reaching the overlay first.
    QVERIFY(!window->shareFocusWidget());
    QVERIFY(!overlay || overlay->isClosed());
    QCOMPARE(_fixture.session.requests(stopContentSharing) > sharingStops, windowStopsTheEngine);
    *counted = true;
    QTRY_VERIFY(!frame);
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("float:state:19")));
    if (windowStopsTheEngine) {
        QTRY_COMPARE(_fixture.kind(), 0);
        QTRY_VERIFY(!_fixture.window()->isMinimized());
    }
    if (meetingRequest >= 0) {
        QTRY_COMPARE(_fixture.session.requests(meetingRequest), requests + 1);
        QVERIFY(_fixture.session.requests(stopCamera) > cameraStops);
        QVERIFY(_fixture.logged(QStringLiteral("finishedMeeting, reason:") + endReason));
    } else {
        QVERIFY(!_fixture.logged(QStringLiteral("finishedMeeting")));
    }
    if (reason == 5) {
        _fixture.session.settle();
        QCOMPARE(_fixture.kind(), 2);
        QVERIFY(window->isMinimized());
    }
}

void tst_MeetingWindowShare::warningOncePerConnection()
{
    for (int connection = 1; connection <= 2; ++connection) {
        // Alice shares four seconds into the meeting: the picker asks before replacing her share.
        QVERIFY(_joinWhileAliceShares());
        MeetingWindow *window = _fixture.window();
        QVERIFY(_fixture.session.data()->meetingInfo().participantsText.contains(QStringLiteral("转账")));
        const int starts = _fixture.session.requests(startContentSharing);
        _fixture.answerConflictQuestion(1);
        QVERIFY(_fixture.openPicker());
        QVERIFY(_fixture.choose(ShareSourceType_Screen));

        // The warning counts down before its button starts the share.
        QPointer<ShareConfidentialityTipsWidget> warning = window->shareWarning();
        QVERIFY(warning);
        QVERIFY(QTest::qWaitForWindowExposed(warning));
        QCOMPARE(_fixture.session.requests(startContentSharing), starts);
        auto *confirm = warning->findChild<QPushButton *>(QStringLiteral("confirmBtn"));
        QVERIFY(confirm);
        confirm->click(); // too early: nothing happens
        QCOMPARE(_fixture.session.requests(startContentSharing), starts);
        if (connection == 1)
            ZeWidgetShot::save(warning, QStringLiteral("meeting_share_warning_counting"));
        while (warning->countdownTimer())
            QMetaObject::invokeMethod(warning->countdownTimer(), "timeout", Qt::DirectConnection);
        confirm->click();
        QTRY_COMPARE(_fixture.session.requests(startContentSharing), starts + 1);
        QTRY_VERIFY(!warning);
        QVERIFY(!window->sharePicker());
        QTRY_COMPARE(_fixture.kind(), 2);

        // Within the same connection the next share starts without it.
        _fixture.reportContentState(0);
        QTRY_COMPARE(_fixture.kind(), 0);
        QVERIFY(_fixture.share(ShareSourceType_Screen));
        QVERIFY(!window->shareWarning());
        _fixture.close();
    }
}

void tst_MeetingWindowShare::whiteboardNeverWarns()
{
    QVERIFY(_joinWhileAliceShares());
    const int starts = _fixture.session.requests(startContentSharing);
    _fixture.answerConflictQuestion(1);
    QVERIFY(_fixture.openPicker());
    QVERIFY(_fixture.choose(ShareSourceType_Whiteboard));
    // The whiteboard's tile closes the picker and opens the board without the warning.
    QVERIFY(!_fixture.window()->shareWarning());
    QVERIFY(!_fixture.window()->sharePicker());
    QVERIFY(_fixture.window()->whiteboardWindow());
    _fixture.session.settle();
    QCOMPARE(_fixture.session.requests(startContentSharing), starts);
    QCOMPARE(_fixture.kind(), 1);
}

void tst_MeetingWindowShare::sensitiveWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("warns");
    QTest::newRow("a word of the meeting's title") << QStringList{QStringLiteral("product")} << true;
    // The engine hands out an empty word for a null entry; it would match every text.
    QTest::newRow("an empty word") << QStringList{QString()} << false;
    QTest::newRow("words not in the meeting") << QStringList{QStringLiteral("转账"), QStringLiteral("汇款")} << false;
}

void tst_MeetingWindowShare::sensitiveWords()
{
    QFETCH(QStringList, words);
    QFETCH(bool, warns);
    QVERIFY(_fixture.join());
    reportSensitiveWords(_fixture.session.standin, words);
    _fixture.session.settle();
    QVERIFY(_fixture.openPicker());
    QVERIFY(_fixture.choose(ShareSourceType_AppWindow));
    QCOMPARE(_fixture.window()->shareWarning() != nullptr, warns);
    QCOMPARE(_fixture.window()->sensitiveWordState(), warns ? 2 : 0);
    if (!warns)
        QTRY_COMPARE(_fixture.kind(), 2);
}

void tst_MeetingWindowShare::meetingEndsWithTheShareWindowsOpen()
{
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    reportSensitiveWords(_fixture.session.standin, {QStringLiteral("product")});
    _fixture.session.settle();
    QVERIFY(_fixture.openPicker());
    QVERIFY(_fixture.choose(ShareSourceType_Screen));
    MeetingWindow *window = _fixture.window();
    QPointer<ShareItemFocusWidget> frame = window->shareFocusWidget();
    QPointer<ShareConfidentialityTipsWidget> warning = window->shareWarning();
    QPointer<ZeShareSelectionWidget> picker = window->sharePicker();
    QVERIFY(frame && warning && picker);

    _fixture.close();
    QTRY_VERIFY(!frame);
    QTRY_VERIFY(!warning);
    QTRY_VERIFY(!picker);
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowShare)
#include "tst_MeetingWindowShare.moc"
