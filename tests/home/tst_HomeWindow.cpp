#include "ACEStatisticsDialog.h"
#include "AVDefaultGuideDialog.h"
#include "AddressBookPage.h"
#include "CommonSettingsPage.h"
#include "CompereWindow.h"
#include "ConfJoinLinkDialog.h"
#include "ConfJoinTextDialog.h"
#include "HomeAvaterWidget.h"
#include "HomeLeftMenuItemButton.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "HomeWindowWarmUp.h"
#include "ImageButton.h"
#include "ManagerSettingPage.h"
#include "OrvaSdkAdaptor.h"
#include "ProfileWidget.h"
#include "ScheduleMeetingDialog.h"
#include "StartMeetingPage.h"
#include "Ui_HomeWidget.h"
#include "ZeAIVideoSetting.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeHDPIScaling.h"
#include "ZeInstallSettings.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// An address on the stand-in's service host (its web server's port is chosen at start-up).
QString serviceAddress(const QString &pathAndQuery)
{
    return QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str()) + pathAndQuery;
}

} // namespace

// The home window's frame, module bar, page stacks, settings navigation, hidden gestures and the
// profile popup, with the demo account signed in to the stand-in engine.
// Receives the addresses the program hands to the desktop.
class HomeWindowUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

class tst_HomeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void meetingControlFromAPage();
    void defaultsGuideOncePerUser_data();
    void defaultsGuideOncePerUser();
    void cleanupTestCase();
    void init();
    void cleanup();
    void construction();
    void warmUpReadsPicturesAndMakesNothing();
    void pagesKeepTheirSheetsAndTheWindowsRules();
    void clicksSwitchPagesAndReportIndexes_data();
    void clicksSwitchPagesAndReportIndexes();
    void titleStripTakesThePagesColour_data();
    void titleStripTakesThePagesColour();
    void trainingIndexChecksOnlyItsButton();
    void redDotsFollowTheStoredMarkers();
    void settingsPagesAppearAndDisappearInOrder();
    void aiPageIsMadeOnce();
    void reminderWaitsForTheHiddenWindow();
    void closeButtonOnlyHides();
    void languageChangeRetranslatesTheForm();
    void moduleColumnIsPaintedWithoutCompositing();
    void webDebuggingGesture_data();
    void webDebuggingGesture();
    void titleDoubleClicks();
    void profilePopupOpensAndClosesOnOutsidePress();
    void profilePhoneText_data();
    void profilePhoneText();
    void profileGuideAddress_data();
    void profileGuideAddress();
    void pageShots();
    void startPageInvitesWithTheServicesRoomRecord();

private:
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    std::unique_ptr<QTemporaryFile> _installSettings;
};

void tst_HomeWindow::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_HomeWindow::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeWindow::init()
{
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    HomeTestSession::clearLog();
}

void tst_HomeWindow::cleanup()
{
    delete _home;
    qunsetenv("VEMORA_INSTALL_SETTINGS");
    _installSettings.reset();
}

void tst_HomeWindow::construction()
{
    const int rooms = _session.requests(HomeTestSlots::getMeetingRoomConfig);
    const int history = _session.requests(HomeTestSlots::callHistory);
    HomeWidget home(nullptr);
    // The form is 1006 x 572; the frameless frame may add its one-pixel border.
    QVERIFY2(home.width() >= 1006 && home.width() <= 1008, qPrintable(QString::number(home.width())));
    QVERIFY2(home.height() >= 572 && home.height() <= 574, qPrintable(QString::number(home.height())));
    QCOMPARE(home.minimumSize(), home.maximumSize());
    QCOMPARE(home.windowTitle(), _home->windowTitle());
    QVERIFY(!home.windowTitle().isEmpty());
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    _session.settle();
    Ui_HomeWidget *ui = home.form();
    for (QWidget *strip : {ui->warningWidgetP1, ui->warningWidgetP2, ui->warningWidgetP3, ui->warningWidgetP4})
        QVERIFY2(!strip->isVisibleTo(&home), qPrintable(strip->objectName()));
    QVERIFY(!ui->ckbt_conf_edu->isVisibleTo(&home));
    QVERIFY(!ui->live_L->isVisibleTo(&home));
    QCOMPARE(ui->outStackedWidget->currentIndex(), 0);
    QCOMPARE(ui->confStackedWidget->count(), 6);
    QCOMPARE(ui->setStackedWidget->count(), 9);
    QCOMPARE(ui->ckbt_set_ai->text(), QStringLiteral("虚拟背景"));
    // What the window asks of the engine while it builds itself.
    QCOMPARE(_session.requests(HomeTestSlots::getMeetingRoomConfig), rooms + 1);
    QVERIFY(_session.requests(HomeTestSlots::callHistory) > history);
    QCOMPARE(_session.lastArguments(HomeTestSlots::getClientConfig).value("text").toString(), QStringLiteral("all"));
    QVERIFY(_session.requests(HomeTestSlots::getLiveDomainUrl) > 0);
    // The own room reached the pages at once, from the bridge's cached result.
    QCOMPARE(home.ownRoomNumber(), QStringLiteral("6000001"));
}

// The login window runs it while its automatic sign-in waits: a folder that moved would leave the
// hand-over decoding again, a window made there would be a second home window.
void tst_HomeWindow::warmUpReadsPicturesAndMakesNothing()
{
    int pictures = 0;
    for (const QString &folder : HomeWindowWarmUp::folders()) {
        QDirIterator files(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        int inFolder = 0;
        for (; files.hasNext(); files.next())
            ++inFolder;
        QVERIFY2(inFolder > 0, qPrintable(folder));
        pictures += inFolder;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const int rooms = _session.requests(HomeTestSlots::getMeetingRoomConfig);
    const int history = _session.requests(HomeTestSlots::callHistory);
    QCOMPARE(HomeWindowWarmUp::run(), pictures);
    QCOMPARE(HomeWindowWarmUp::run(), pictures);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows.size());
    QCOMPARE(_session.requests(HomeTestSlots::getMeetingRoomConfig), rooms);
    QCOMPARE(_session.requests(HomeTestSlots::callHistory), history);
}

// Each page sets its sheet before its form is made, and the window its own after its form: once
// shown, every page carries its sheet, and the rules of a page's sheet and of the window's both reach
// the widgets under them, on pages that are hidden in their stacks too.
void tst_HomeWindow::pagesKeepTheirSheetsAndTheWindowsRules()
{
    HomeWidget home(nullptr);
    Ui_HomeWidget *ui = home.form();
    QVERIFY(!home.styleSheet().isEmpty());
    // The pages are made in their stacks in another order than they are added: the indexes, which
    // the page signals carry, follow the adding.
    const auto classes = [](const QStackedWidget *stack) {
        QStringList names;
        for (int i = 0; i < stack->count(); ++i)
            names << QLatin1String(stack->widget(i)->metaObject()->className());
        return names;
    };
    QCOMPARE(classes(ui->confStackedWidget),
             QStringList({"JoinMeetingPage", "ShareScreenPage", "StartMeetingPage", "HostMeetingPage", "MyLivePage",
                          "MyMeetingsPage"}));
    QCOMPARE(classes(ui->setStackedWidget),
             QStringList({"CommonSettingsPage", "ConferenceSettingsPage", "RecordSettingsPage", "AudioSettingsPage",
                          "VideoSettingsPage", "FeedbackSettingsPage", "AboutSettingsPage", "ManagerSettingPage",
                          "MediaManualSettingPage"}));
    for (QStackedWidget *stack : {ui->confStackedWidget, ui->setStackedWidget}) {
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            // The two web pages of the meetings list are the only ones without a sheet.
            if (i == 4 && stack == ui->confStackedWidget)
                continue;
            if (i == 5 && stack == ui->confStackedWidget)
                continue;
            QVERIFY2(!page->styleSheet().isEmpty(), page->metaObject()->className());
        }
    }
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    // The general settings page's own rule for its error line, on a page hidden in its stack.
    const QLabel *error = home.commonSettingsPage()->findChild<QLabel *>(QStringLiteral("error_label"));
    QVERIFY(error);
    QCOMPARE(error->palette().color(QPalette::WindowText), QColor(QStringLiteral("#F5222D")));
    QCOMPARE(error->font().pixelSize(), 12);
    // The room page's note rule pads its notes: a frame's padding is read when it is told of its style.
    QWidget *room = ui->setStackedWidget->widget(1);
    const QLabel *note = room->findChild<QLabel *>(QStringLiteral("label_15"));
    QVERIFY(note);
    QCOMPARE(note->contentsRect().left(), 20);
    // The window's rule for its warning strips' texts, on a strip that is hidden.
    QCOMPARE(ui->bt_p1_warning->palette().color(QPalette::ButtonText), QColor(QStringLiteral("#2C73DC")));
    QCOMPARE(ui->bt_p1_warning->font().pixelSize(), 12);
}

void tst_HomeWindow::clicksSwitchPagesAndReportIndexes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("outIndex");
    QTest::addColumn<int>("confIndex");
    QTest::addColumn<int>("emittedOut");
    QTest::addColumn<int>("emittedConf");
    QTest::newRow("address book") << "ckbt_adress" << 1 << 0 << 1 << -1;
    QTest::newRow("folder") << "ckbt_folder" << 2 << 0 << 2 << -1;
    QTest::newRow("settings") << "ckbt_set" << 3 << 0 << 3 << -1;
    QTest::newRow("share screen") << "ckbt_conf_sharescreen" << 0 << 1 << -1 << 1;
    QTest::newRow("start") << "ckbt_conf_sponsor" << 0 << 2 << -1 << 2;
    QTest::newRow("host") << "ckbt_conf_host" << 0 << 3 << -1 << 3;
    QTest::newRow("live") << "ckbt_conf_live" << 0 << 4 << -1 << 4;
    QTest::newRow("my meetings") << "ckbt_conf_me" << 0 << 5 << -1 << 5;
}

void tst_HomeWindow::clicksSwitchPagesAndReportIndexes()
{
    QFETCH(QString, button);
    QFETCH(int, outIndex);
    QFETCH(int, confIndex);
    QFETCH(int, emittedOut);
    QFETCH(int, emittedConf);
    QSignalSpy spy(_home.data(), &HomeWidget::sigStackCurrentIndexChanged);
    auto *target = _home->findChild<QAbstractButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    Ui_HomeWidget *ui = _home->form();
    QCOMPARE(ui->outStackedWidget->currentIndex(), outIndex);
    QCOMPARE(ui->confStackedWidget->currentIndex(), confIndex);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), emittedOut);
    QCOMPARE(spy.at(0).at(1).toInt(), emittedConf);
    if (confIndex > 0) {
        for (auto *item : ui->confList->findChildren<HomeLeftMenuItemButton *>())
            QCOMPARE(item->isChecked(), item == target);
    }
    // Back to the meetings module: (0, -1), and the join page is the current inner page again.
    spy.clear();
    QTest::mouseClick(ui->ckbt_conf, Qt::LeftButton);
    QTest::mouseClick(ui->ckbt_conf_join, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), -1);
    QCOMPARE(spy.at(1).at(0).toInt(), -1);
    QCOMPARE(spy.at(1).at(1).toInt(), 0);
}

void tst_HomeWindow::titleStripTakesThePagesColour_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("colour");
    const QColor list(250, 251, 253);
    QTest::newRow("meetings") << "ckbt_conf" << list;
    QTest::newRow("address book") << "ckbt_adress" << QColor(Qt::white);
    QTest::newRow("folder") << "ckbt_folder" << QColor(Qt::white);
    QTest::newRow("settings") << "ckbt_set" << list;
}

// The title's strip over the list column is the colour of what lies under it: the list's grey, or
// the white of a page without a list, never a pale block over the page's corner.
void tst_HomeWindow::titleStripTakesThePagesColour()
{
    QFETCH(QString, button);
    QFETCH(QColor, colour);
    Ui_HomeWidget *ui = _home->form();
    // From another page, so that the click changes the page.
    QTest::mouseClick(button == QLatin1String("ckbt_adress") ? ui->ckbt_folder : ui->ckbt_adress, Qt::LeftButton);
    auto *target = _home->findChild<QAbstractButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QWidget *strip = ui->paddingWindowGray;
    QVERIFY(strip->isVisible());
    const QImage image = _home->grab().toImage();
    const QPoint middle = strip->mapTo(_home, strip->rect().center());
    QCOMPARE(image.pixelColor(middle), colour);
    // The pixel under the strip's bottom edge, on the list or the page, has the same colour.
    const QPoint below = strip->mapTo(_home, QPoint(strip->width() / 2, strip->height() + 4));
    QCOMPARE(image.pixelColor(below), colour);
}

void tst_HomeWindow::trainingIndexChecksOnlyItsButton()
{
    Ui_HomeWidget *ui = _home->form();
    QTest::mouseClick(ui->ckbt_conf_host, Qt::LeftButton);
    _home->changeBtnSelectedState(6);
    QCOMPARE(ui->confStackedWidget->currentIndex(), 3);
    for (auto *item : ui->confList->findChildren<HomeLeftMenuItemButton *>())
        QCOMPARE(item->isChecked(), item == ui->ckbt_conf_edu);
}

void tst_HomeWindow::redDotsFollowTheStoredMarkers()
{
    Ui_HomeWidget *ui = _home->form();
    ZeCache *cache = ZeCache::instance();
    const QString liveKey = ZeCacheKey::liveRedPoint() + QString::number(OrvaSdkAdaptor::getInstance()->userInfo.userId);
    cache->remove(liveKey);
    _home->loadAVDefaultSetting();
    QVERIFY2(!ui->live_L->isVisible(), "a missing marker shows no live dot");

    _home->onScheduleEvent(OrvaSDK::ZeScheduleEvent_None, true);
    QVERIFY(ui->live_L->isVisible());
    QCOMPARE(cache->getString(liveKey), QStringLiteral("0"));
    const QWidget *live = ui->ckbt_conf_live;
    QCOMPARE(ui->live_L->pos(), QPoint(live->x() + live->width() - 36, (live->height() - ui->live_L->height()) / 2));
    _home->loadAVDefaultSetting();
    QVERIFY(ui->live_L->isVisible());
    QTest::mouseClick(ui->ckbt_conf_live, Qt::LeftButton);
    QVERIFY(!ui->live_L->isVisible());
    QCOMPARE(cache->getString(liveKey), QStringLiteral("1"));

    _home->onScheduleEvent(OrvaSDK::ZeScheduleEvent_None, false);
    QVERIFY(ui->schedule_L->isVisible());
    QVERIFY(cache->getBool(ZeCacheKey::scheduleMeetingRedPoint(), false));
    QTest::mouseClick(ui->ckbt_conf_me, Qt::LeftButton);
    QVERIFY(!ui->schedule_L->isVisible());
    QVERIFY(!cache->getBool(ZeCacheKey::scheduleMeetingRedPoint(), true));
}

void tst_HomeWindow::settingsPagesAppearAndDisappearInOrder()
{
    Ui_HomeWidget *ui = _home->form();
    const auto calls = [] {
        QStringList seen;
        for (const QString &line : HomeTestSession::log()) {
            for (const char *name : {"pageWillAppear", "pageWillDisappear", "commonSettingViewAppear",
                                     "commonSettingViewDisappear"}) {
                const int at = line.indexOf(QLatin1String(name));
                if (at > 0 && line.at(at - 1) == QLatin1Char(':'))
                    seen << line.left(at + int(strlen(name)));
            }
        }
        return seen;
    };
    QTest::mouseClick(ui->ckbt_set, Qt::LeftButton);
    QCOMPARE(calls(), QStringList{"CommonSettingsPage::commonSettingViewAppear"});
    HomeTestSession::clearLog();
    QTest::mouseClick(ui->ckbt_set_meeting, Qt::LeftButton);
    QTest::mouseClick(ui->ckbt_set_record, Qt::LeftButton);
    QTest::mouseClick(ui->ckbt_set_general, Qt::LeftButton);
    QCOMPARE(calls(), (QStringList{"ConferenceSettingsPage::pageWillAppear", "ConferenceSettingsPage::pageWillDisappear",
                                   "RecordSettingsPage::pageWillAppear", "CommonSettingsPage::commonSettingViewAppear",
                                   "RecordSettingsPage::pageWillDisappear"}));
    HomeTestSession::clearLog();
    QTest::mouseClick(ui->ckbt_conf, Qt::LeftButton);
    QCOMPARE(calls(), QStringList{"CommonSettingsPage::commonSettingViewDisappear"});
    HomeTestSession::clearLog();
    QTest::mouseClick(ui->ckbt_set, Qt::LeftButton);
    QTest::mouseClick(ui->ckbt_set_audio, Qt::LeftButton);
    HomeTestSession::clearLog();
    QTest::mouseClick(ui->ckbt_conf, Qt::LeftButton);
    QVERIFY2(calls().isEmpty(), "leaving from another page than the general one calls nothing");
}

void tst_HomeWindow::aiPageIsMadeOnce()
{
    Ui_HomeWidget *ui = _home->form();
    QTest::mouseClick(ui->ckbt_set, Qt::LeftButton);
    QVERIFY(!_home->aiVideoPage());
    QVERIFY(!_home->_inAIVideoSettingPage());
    QTest::mouseClick(ui->ckbt_set_ai, Qt::LeftButton);
    ZeAIVideoSetting *page = _home->aiVideoPage();
    QVERIFY(page);
    QVERIFY(page->openedFromHomeSettings());
    QVERIFY(_home->_inAIVideoSettingPage());
    QVERIFY(!ui->warningWidgetP4->isVisible());
    QTest::mouseClick(ui->ckbt_set_general, Qt::LeftButton);
    QTest::mouseClick(ui->ckbt_set_ai, Qt::LeftButton);
    QCOMPARE(_home->aiVideoPage(), page);
    QCOMPARE(ui->setStackedWidget->count(), 10);
    QCOMPARE(ui->setStackedWidget->currentWidget(), page);
    _home->onCanUseVideoVirtualBackground(false);
    QVERIFY2(ui->ckbt_set_ai->isVisible(), "the capability flag is not consulted");
}

void tst_HomeWindow::reminderWaitsForTheHiddenWindow()
{
    OrvaSDK::ZeScheduleMeetingInfo info;
    info.title = "Weekly product review";
    info.number = "8000001";
    info.scheduleId = "sched-1";
    info.startTime = 1800000000000;
    _home->hide();
    _home->scheduleMeetingNotification(info);
    QPointer<ScheduleMeetingDialog> reminder = _home->scheduleDialog();
    QVERIFY(reminder);
    QVERIFY(!reminder->isVisible());
    // The window's show starts one timer; the window system's own show event after it restarts the
    // same timer, so the reminder comes up once.
    auto *timer = _home->findChild<QTimer *>(QStringLiteral("reminderShowTimer"));
    QVERIFY(timer);
    timer->stop(); // the window's first show, before the test, started it too
    _home->show();
    QShowEvent again;
    QCoreApplication::sendEvent(_home, &again);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    timer->stop();
    // The reminder runs modally: what follows happens inside its run.
    bool shown = false;
    auto *poll = new QTimer(_home);
    connect(poll, &QTimer::timeout, _home, [&, poll] {
        if (!reminder || !reminder->isVisible())
            return;
        poll->stop();
        shown = true;
        ZeWidgetShot::save(reminder, QStringLiteral("home_reminder"));
        // Another show while it runs does not run it again.
        QCoreApplication::sendEvent(_home, &again);
        timer->stop();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
        QVERIFY(reminder && reminder->isVisible());
        // A second notice while it shows (no details page) replaces it; the new one comes up a
        // moment later.
        _home->scheduleMeetingNotification(info);
    });
    poll->start(10);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QVERIFY(shown);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    timer->stop();
    QTRY_VERIFY(!reminder);
    QVERIFY(_home->scheduleDialog());
    // Schedule event 3 closes it and marks the list.
    _home->onScheduleEvent(OrvaSDK::ZeScheduleEvent_CloseReminder, false);
    QVERIFY(!_home->scheduleDialog());
    QVERIFY(_home->form()->schedule_L->isVisible());
}

void tst_HomeWindow::closeButtonOnlyHides()
{
    // On a desktop with a tray, which brings the window back (without one the button ends the
    // program: the roads take that way).
    ZeApplicationObserver::setSystemTraySource([] { return true; });
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
    const int logouts = _session.requests(HomeTestSlots::logout);
    QTest::mouseClick(_home->form()->bt_close, Qt::LeftButton);
    QVERIFY(!_home->isVisible());
    QVERIFY(_home);
    QCOMPARE(quit.count(), 0);
    QCOMPARE(_session.requests(HomeTestSlots::logout), logouts);
    ZeApplicationObserver::setSystemTraySource({});
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
}

void tst_HomeWindow::languageChangeRetranslatesTheForm()
{
    const QString title = _home->windowTitle();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(_home, &change);
    QCOMPARE(_home->form()->ckbt_set_ai->text(), QStringLiteral("虚拟背景与美颜"));
    QCOMPARE(_home->form()->ckbt_conf_join->text(), QStringLiteral("加入会议"));
    QCOMPARE(_home->windowTitle(), title);
}

void tst_HomeWindow::moduleColumnIsPaintedWithoutCompositing()
{
    if (ZeHDPIScaling::isCompositionEnabled())
        QSKIP("the display composites; the column is painted only without compositing");
    const QImage image = _home->grab().toImage();
    const int x = _home->form()->moduleBar->width() / 2;
    for (int y : {0, image.height() / 2, image.height() - 1})
        QCOMPARE(image.pixelColor(x, y), QColor(0x2C, 0x73, 0xDC));
}

void tst_HomeWindow::webDebuggingGesture_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed by the installation") << true;
    QTest::newRow("not allowed") << false;
}

void tst_HomeWindow::webDebuggingGesture()
{
    QFETCH(bool, allowed);
    _installSettings = std::make_unique<QTemporaryFile>();
    QVERIFY(_installSettings->open());
    _installSettings->write(allowed ? "[web]\ndebugging=true\n" : "[web]\ndebugging=false\n");
    _installSettings->flush();
    qputenv("VEMORA_INSTALL_SETTINGS", _installSettings->fileName().toLocal8Bit());
    QWidget *list = _home->form()->confList;
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(list, Qt::RightButton, {}, QPoint(10, 500));
    QVERIFY(!HomeTestSession::logged(QStringLiteral("enableWebViewDebugging"))
            && !HomeTestSession::logged(QStringLiteral("web debugging is not allowed")));
    QTest::mouseClick(list, Qt::RightButton, {}, QPoint(10, 500));
    QCOMPARE(HomeTestSession::logged(QStringLiteral("enableWebViewDebugging")), allowed);
    QCOMPARE(HomeTestSession::logged(QStringLiteral("web debugging is not allowed")), !allowed);
}

void tst_HomeWindow::titleDoubleClicks()
{
    // Left: the diagnostics panel, made once and shown again after it is closed.
    _home->onTitleDoubleClicked(true);
    QPointer<QWidget> panel = _home->debugWindow();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(panel->metaObject()->className(), "ZeDebugWidget");
    panel->close();
    QVERIFY(!panel->isVisible());
    _home->onTitleDoubleClicked(true);
    QCOMPARE(_home->debugWindow(), panel.data());
    QVERIFY(panel->isVisible());
    panel->hide();
    _home->onTitleDoubleClicked(false);
    QPointer<ACEStatisticsDialog> dialog = _home->aceDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ZeWidgetShot::save(dialog, QStringLiteral("home_ace_dialog"));
    dialog->hide();
    _home->onTitleDoubleClicked(false);
    QCOMPARE(_home->aceDialog(), dialog.data());
    QVERIFY(dialog->isVisible());
    const int dumps = _session.requests(HomeTestSlots::enableAudioDump);
    Q_EMIT dialog->sigEnableAudioDump();
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::enableAudioDump), dumps + 1);
}

void tst_HomeWindow::profilePopupOpensAndClosesOnOutsidePress()
{
    Ui_HomeWidget *ui = _home->form();
    ProfileWidget *popup = ui->widget_head->profilePopup();
    QVERIFY(popup);
    QCOMPARE(popup->parentWidget(), ui->trueWidget);
    QVERIFY(popup->isHidden());
    auto *avatarButton = ui->widget_head->findChild<QPushButton *>(QStringLiteral("avatarButton"));
    QTest::mouseClick(avatarButton, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QPoint(ui->moduleBar->width() + 2, 24));
    QCOMPARE(popup->form().lb_name->text(), OrvaSdkAdaptor::getInstance()->userInfo.displayName);
    ZeWidgetShot::saveFromScreen(_home, QStringLiteral("home_profile_popup"));
    // A press inside the popup leaves it open.
    QTest::mousePress(popup->form().lb_name, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    // A press outside closes it and never reaches its receiver.
    QSignalSpy join(ui->ckbt_conf_me, &QAbstractButton::clicked);
    QTest::mouseClick(ui->ckbt_conf_me, Qt::LeftButton);
    QVERIFY(popup->isHidden());
    QCOMPARE(join.count(), 0);
    QCOMPARE(ui->confStackedWidget->currentIndex(), 0);
    // The create-enterprise entry opens the service's management console, where enterprises are
    // made; the address book has no way to make one.
    QTest::mouseClick(avatarButton, Qt::LeftButton);
    QSignalSpy pages(_home.data(), &HomeWidget::sigStackCurrentIndexChanged);
    HomeWindowUrlSink browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QTest::mouseClick(popup->form().btn_profile_create, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY(popup->isHidden());
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(ManagerSettingPage::consoleAddress())});
    QCOMPARE(browser.opened.value(0).host(), ZeInstallSettings::consoleHost());
    QCOMPARE(ui->outStackedWidget->currentIndex(), 0);
    QCOMPARE(pages.count(), 0);
}

void tst_HomeWindow::profilePhoneText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("country code and number") << "+86-13800000000" << "13800000000";
    QTest::newRow("number only") << "13800000000" << "13800000000";
    QTest::newRow("none") << "" << "";
    QTest::newRow("only the first dash splits") << "+1-555-0100" << "555-0100";
}

void tst_HomeWindow::profilePhoneText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(ProfileWidget::phoneText(stored), shown);
}

void tst_HomeWindow::profileGuideAddress_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("used");
    QTest::newRow("https guide") << "https://help.vemora.test/guide" << true;
    QTest::newRow("plain http") << "http://help.vemora.test/guide" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("none") << "" << false;
}

void tst_HomeWindow::profileGuideAddress()
{
    QFETCH(QString, configured);
    QFETCH(bool, used);
    const QString address = ProfileWidget::guideUrl(configured);
    if (used) {
        QCOMPARE(address, configured);
    } else {
        QVERIFY(address.startsWith(QLatin1String("https://")));
        // The tutorial's section for this client, not another platform's.
        QVERIFY(address.endsWith(QLatin1String("/support/tutorial#Linux-client")));
    }
}

void tst_HomeWindow::pageShots()
{
    Ui_HomeWidget *ui = _home->form();
    const struct {
        QAbstractButton *button;
        int outerPage;
        const char *name;
    } pages[] = {{ui->ckbt_conf, 0, "home_meetings"},
                 {ui->ckbt_adress, 1, "home_address_book"},
                 {ui->ckbt_folder, 2, "home_folder"},
                 {ui->ckbt_set, 3, "home_settings"}};
    for (const auto &page : pages) {
        QTest::mouseClick(page.button, Qt::LeftButton);
        // The screen is read once the page is up and painted, not while the last one still shows.
        QTRY_COMPARE(ui->outStackedWidget->currentIndex(), page.outerPage);
        _home->repaint();
        QVERIFY(!ZeWidgetShot::saveFromScreen(_home, QLatin1String(page.name)).isEmpty());
    }
}

void tst_HomeWindow::startPageInvitesWithTheServicesRoomRecord()
{
    // The window asked for the own room's instant-room record; the service's answer fills the
    // start page's invitations: the join link without its "?mt=" tail and the dial-in lines.
    QCOMPARE(_session.lastArguments(HomeTestSlots::getMeetingRoomInfoForInstant).value("number").toString(),
             QStringLiteral("6000001"));
    StartMeetingPage *page = _home->startPage();
    QTRY_VERIFY(page->findChild<QPushButton *>(QStringLiteral("bt_copy_join"))->isEnabled());
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("bt_copy_join")), Qt::LeftButton);
    auto *link = _home->findChild<ConfJoinLinkDialog *>();
    QVERIFY(link);
    // The link is shown whole, broken into lines where it is long (at zero-width spaces).
    const QLabel *shownLink = link->findChild<QLabel *>(QStringLiteral("lb_link"));
    QCOMPARE(shownLink->text().remove(QChar(0x200B)), serviceAddress(QStringLiteral("/j/6000001")));
    QVERIFY(shownLink->toolTip().isEmpty());
    link->close();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("bt_copy_text")), Qt::LeftButton);
    auto *text = _home->findChild<ConfJoinTextDialog *>();
    QVERIFY(text);
    const struct
    {
        const char *label;
        const char *text;
    } lines[] = {{"lb_21", "拨打云会议室号：6000001"},
                 {"lb_link_number", "点击拨打号码：+86-10-5555-0100,,6000001#"},
                 {"lb_voice", "按语音提示输入：6000001#"},
                 {"lb_pstn", "或拨打：+86-10-5555-0101,,6000001#"}};
    for (const auto &line : lines)
        QCOMPARE(text->findChild<QLabel *>(QLatin1String(line.label))->text(), QString::fromUtf8(line.text));
    ZeWidgetShot::saveFromScreen(text, QStringLiteral("home_start_invitation_text"));
    text->close();
}

void tst_HomeWindow::meetingControlFromAPage()
{
    // A web page's meeting-control link: the console opens on the engine's address with the
    // scheduled meeting named after its first query item.
    _home->onCompereStart(QStringLiteral("sch 7"), QStringLiteral("8000001"), QStringLiteral("Weekly product review"));
    CompereWindow *console = nullptr;
    QTRY_VERIFY((console = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<CompereWindow *>(widget))
                return window;
        }
        return static_cast<CompereWindow *>(nullptr);
    }()));
    QCOMPARE(console->address(),
             serviceAddress(QStringLiteral("/host?number=8000001&scheduledMeetingId=sch%207&conferenceNo=8000001")));
    // The console of a page's request carries no title of its own: the page names the meeting.
    QVERIFY(console->title().isEmpty());
    QVERIFY(console->isVisible());
    _home->deleteCompereWindow();
    QTRY_VERIFY(QApplication::topLevelWidgets().indexOf(console) < 0);
}

void tst_HomeWindow::defaultsGuideOncePerUser_data()
{
    QTest::addColumn<bool>("cameraDefault");
    QTest::addColumn<bool>("micDefault");
    QTest::addColumn<bool>("offered");
    QTest::newRow("no defaults: offered") << false << false << true;
    QTest::newRow("camera default set") << true << false << false;
    QTest::newRow("mic default set") << false << true << false;
}

void tst_HomeWindow::defaultsGuideOncePerUser()
{
    QFETCH(bool, cameraDefault);
    QFETCH(bool, micDefault);
    QFETCH(bool, offered);
    ZeCache *cache = ZeCache::instance();
    cache->set(cameraDefault, ZeCacheKey::cameraMuteDefault());
    cache->set(micDefault, ZeCacheKey::micMuteDefault());
    cache->set(false, ZeCacheKey::cameraMicGuideDisplayed());
    _home->presentAVDefaultGuideDialog();
    QPointer<AVDefaultGuideDialog> guide = _home->findChild<AVDefaultGuideDialog *>();
    QCOMPARE(bool(guide && guide->isVisible()), offered);
    QCOMPARE(cache->getBool(ZeCacheKey::cameraMicGuideDisplayed(), false), offered);
    cache->set(false, ZeCacheKey::cameraMuteDefault());
    cache->set(false, ZeCacheKey::micMuteDefault());
    if (!offered)
        return;
    // Going to the settings opens the video page and forgets the guide.
    QTest::mouseClick(guide->findChild<QPushButton *>(QStringLiteral("bt_gosetting")), Qt::LeftButton);
    QCOMPARE(_home->form()->outStackedWidget->currentIndex(), 3);
    QVERIFY(_home->form()->ckbt_set_vedio->isChecked());
    QTRY_VERIFY(!guide);
    // Once per user: the next meeting's end offers nothing.
    _home->presentAVDefaultGuideDialog();
    QVERIFY(!_home->findChild<AVDefaultGuideDialog *>());
}

ZE_TEST_MAIN(tst_HomeWindow)
#include "tst_HomeWindow.moc"
