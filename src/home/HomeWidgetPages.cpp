// The home window's page loader, the module bar and list wiring, and the settings navigation.

#include "HomeWidget.h"

#include "AboutSettingsPage.h"
#include "AddressBookPage.h"
#include "AudioSettingsPage.h"
#include "CommonSettingsPage.h"
#include "ConferenceSettingsPage.h"
#include "DialogContext.h"
#include "FeedbackSettingsPage.h"
#include "FolderPage.h"
#include "HomeAccount.h"
#include "HomeLeftMenuItemButton.h"
#include "HostMeetingPage.h"
#include "JoinMeetingPage.h"
#include "ManagerSettingPage.h"
#include "MediaManualSettingPage.h"
#include "MyLivePage.h"
#include "MyMeetingsPage.h"
#include "OrvaSdkAdaptor.h"
#include "RecordManager.h"
#include "RecordSettingsPage.h"
#include "ShareScreenPage.h"
#include "StartMeetingPage.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "VideoSettingsPage.h"
#include "ZeAIVideoSetting.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeSharedGLContext.h"
#include "ZeStatisticsManager.h"
#include "ZeSystemInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

namespace {

const QString kBorderLine = QStringLiteral("QWidget{border-right : 1px solid #EBEBEB;}");
const QString kBorderNone = QStringLiteral("QWidget{border-right : none;}");

// Which texts of the server configuration address the home window's web pages. The record's
// other texts serve the chat, schedule, member-list and call-centre pages.
struct WebPageAddresses
{
    QString addressBook;
    QString folder;
    QString live;
};

WebPageAddresses webPageAddresses()
{
    const OrvaSDK::ZeServerConfig config = OrvaSdkAdaptor::getInstance()->serverConfig();
    return {QString::fromUtf8(config.text4.c_str()), QString::fromUtf8(config.text5.c_str()),
            QString::fromUtf8(config.text6.c_str())};
}

} // namespace

void HomeWidget::loadPage()
{
    const WebPageAddresses addresses = webPageAddresses();
    const auto borderAfterLoad = [this] {
        if (!HomeAccount::recordingAccount().isEmpty())
            _ui->paddingWindowGray->setStyleSheet(kBorderLine);
    };
    // Each page is made where it is shown, under the window's sheet: a page with a sheet of its own
    // that is moved in later is styled again, widget by widget, as it is moved. The share-screen
    // page is made on the window, which it follows, and moved into its stack.
    _addressBookPage = new AddressBookPage(addresses.addressBook, _ui->gridLayout_3->parentWidget());
    _ui->gridLayout_3->addWidget(_addressBookPage);
    connect(_addressBookPage, &AddressBookPage::sigLoadFinished, this, borderAfterLoad);
    connect(_addressBookPage, &AddressBookPage::sigMeetingStart, this, &HomeWidget::onAddressMeeting);
    connect(_addressBookPage, &AddressBookPage::sigCompereStart, this, &HomeWidget::onCompereStart);

    _folderPage = new FolderPage(addresses.folder, _ui->gridLayout_2->parentWidget());
    _ui->gridLayout_2->addWidget(_folderPage);
    connect(_folderPage, &FolderPage::sigLoadFinished, this, borderAfterLoad);

    _joinPage = new JoinMeetingPage(_ui->confStackedWidget);
    _hostPage = new HostMeetingPage(_ui->confStackedWidget);
    connect(_joinPage, &JoinMeetingPage::sigMeetingStart, this,
            [this](const QString &number, const QString &scheduleId, const QString &) {
                onStartScheduleMeeting(number, scheduleId);
            });

    _startPage = new StartMeetingPage(_ui->confStackedWidget);
    _startPage->setMainWidget(this);
    connect(_startPage, &StartMeetingPage::sigMeetingStart, this, &HomeWidget::onStartMeeting);
    connect(_startPage, &StartMeetingPage::sigJoinLink, this, &HomeWidget::showJoinLinkDialog);
    connect(_startPage, &StartMeetingPage::sigJoinText, this, &HomeWidget::showJoinTextDialog);

    _myMeetingsPage = new MyMeetingsPage(QString(), _ui->confStackedWidget);

    _livePage = new MyLivePage(addresses.live, _ui->confStackedWidget);
    connect(_livePage, &MyLivePage::sigLiveStart, this, &HomeWidget::onStartMeetingFromMyLive);
    connect(_livePage, &MyLivePage::sigSetLiveManagerUrl, this, &QWidget::hide);
    connect(_livePage, &MyLivePage::sigSSetLiveEnd, this, [this] {
        onMeetingEnd(QString());
        onCloseLive();
    });
    connect(_livePage, &MyLivePage::sigMyLiveOpenMeetingControl, this, &HomeWidget::onMyLiveOpenMeetingControl);

    _shareScreenPage = new ShareScreenPage(this);
    connect(_shareScreenPage, &ShareScreenPage::sigMeetingStart, this, &HomeWidget::onStartShareScreenMeeting);

    for (QWidget *page : std::initializer_list<QWidget *>{_joinPage, _shareScreenPage, _startPage, _hostPage,
                                                          _livePage, _myMeetingsPage})
        _ui->confStackedWidget->addWidget(page);
    connect(_myMeetingsPage, &MyMeetingsPage::sigMeetingStart, this, &HomeWidget::onStartMyMeeting);
    connect(_myMeetingsPage, &MyMeetingsPage::sigCompereStart, this, &HomeWidget::onCompereStart);

    _commonPage = new CommonSettingsPage(_ui->setStackedWidget);
    connect(_commonPage, &CommonSettingsPage::sigLogout, this, &HomeWidget::onLogout);
    connect(_commonPage, &CommonSettingsPage::sigLogout, DialogContext::getInstance(), &DialogContext::onLogout);
    _audioPage = new AudioSettingsPage(_ui->setStackedWidget);
    _mediaManualPage = new MediaManualSettingPage(_ui->setStackedWidget);
    _videoPage = new VideoSettingsPage(_ui->setStackedWidget);
    _feedbackPage = new FeedbackSettingsPage(_ui->setStackedWidget);
    _managerPage = new ManagerSettingPage(_ui->setStackedWidget);
    _conferencePage = new ConferenceSettingsPage(_ui->setStackedWidget);
    _recordPage = new RecordSettingsPage(_ui->setStackedWidget);
    connect(_feedbackPage, &FeedbackSettingsPage::sigMeetingStart, this, &HomeWidget::onStartMeeting);
    _aboutPage = new AboutSettingsPage(_ui->setStackedWidget);
    connect(_aboutPage, &AboutSettingsPage::sigUpButtonClicked, DialogContext::getInstance(),
            &DialogContext::onUpgradeCheckClicked);

    for (QWidget *page : std::initializer_list<QWidget *>{_commonPage, _conferencePage, _recordPage, _audioPage,
                                                          _videoPage, _feedbackPage, _aboutPage, _managerPage,
                                                          _mediaManualPage})
        _ui->setStackedWidget->addWidget(page);

    _ui->outStackedWidget->setCurrentIndex(0);
    _ui->confStackedWidget->setCurrentIndex(0);
    Q_EMIT sigStackCurrentIndexChanged(0, 0);
    _ui->setStackedWidget->setCurrentIndex(0);

    _ui->ckbt_set_manager->setVisible(HomeAccount::canManage());
    _ui->ckbt_set_record->setVisible(!HomeAccount::recordingAccount().isEmpty());
    _ui->ckbt_conf_edu->hide();

    initPageChange();

    RecordManager *recordings = RecordManager::instance();
    recordings->setRecordingsFilePath(recordings->getRecordingsFilePath());
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setResourceRootPath(ZeConfig::localRecordResourceDirectory());
    bridge->setDynUpsModuleFilePath(ZeConfig::dynUpsDirectory());
    bridge->requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType(2), QString());
}

void HomeWidget::initPageChange()
{
    _ui->paddingWindowGray->setStyleSheet(kBorderLine);
    connect(_ui->ckbt_conf, &QPushButton::clicked, this, &HomeWidget::onConfPageChange);
    connect(_ui->ckbt_adress, &QPushButton::clicked, this, &HomeWidget::onAdressChange);
    connect(_ui->ckbt_set, &QPushButton::clicked, this, &HomeWidget::onSetChange);
    connect(_ui->ckbt_folder, &QPushButton::clicked, this, &HomeWidget::onFolderChange);
    connect(_ui->ckbt_conf_join, &QPushButton::clicked, this, &HomeWidget::onConfJoinChange);
    connect(_ui->ckbt_conf_sharescreen, &QPushButton::clicked, this, [this] {
        _ui->confStackedWidget->setCurrentIndex(1);
        changeBtnSelectedState(1);
        Q_EMIT sigStackCurrentIndexChanged(-1, 1);
    });
    connect(_ui->ckbt_conf_sponsor, &QPushButton::clicked, this, &HomeWidget::onStartMeetingChange);
    connect(_ui->ckbt_conf_host, &QPushButton::clicked, this, &HomeWidget::onHostMeetingChange);
    connect(_ui->ckbt_conf_live, &QPushButton::clicked, this, &HomeWidget::onMyLiveChange);
    connect(_ui->ckbt_conf_me, &QPushButton::clicked, this, &HomeWidget::onMyConfChange);
    connect(_ui->ckbt_conf_edu, &QPushButton::clicked, this, &HomeWidget::_openTraining);
    connect(_ui->ckbt_set_general, &QPushButton::clicked, this, &HomeWidget::onSetCommonChange);
    connect(_ui->ckbt_set_meeting, &QPushButton::clicked, this, &HomeWidget::onSetMeetingChange);
    connect(_ui->ckbt_set_record, &QPushButton::clicked, this, &HomeWidget::onSetRecordChange);
    connect(_ui->ckbt_set_audio, &QPushButton::clicked, this, &HomeWidget::onSetAudioChange);
    connect(_ui->ckbt_set_vedio, &QPushButton::clicked, this, &HomeWidget::onSetVideoChange);
    connect(_ui->ckbt_set_ai, &QPushButton::clicked, this, &HomeWidget::onSetAiVideoChange);
    connect(_ui->ckbt_set_feedback, &QPushButton::clicked, this, &HomeWidget::onSetFeedBackChange);
    connect(_ui->ckbt_set_about, &QPushButton::clicked, this, &HomeWidget::onSetAboutChange);
    connect(_ui->ckbt_set_manager, &QPushButton::clicked, this, &HomeWidget::on_ckbt_set_manager_clicked);
    for (QPushButton *button : {_ui->bt_version_tip1, _ui->bt_version_tip2, _ui->bt_version_tip3,
                                _ui->bt_version_tip4, _ui->bt_p1_warning, _ui->bt_p2_warning, _ui->bt_p3_warning,
                                _ui->bt_p4_warning})
        connect(button, &QPushButton::clicked, this, &HomeWidget::showDetailUpgradeDialog);
    connect(_audioPage, &AudioSettingsPage::clickMediaManual, this, &HomeWidget::onSetMediaManualChange);
    connect(_videoPage, &VideoSettingsPage::clickMediaManual, this, &HomeWidget::onSetMediaManualChange);
    connect(_mediaManualPage, &MediaManualSettingPage::mediaManualBack, this, [this](ZeMediaManualType type) {
        if (type == ZeMediaManualType_Audio)
            onSetAudioChange();
        else if (type == ZeMediaManualType_Video)
            onSetVideoChange();
    });
    connect(_ui->outStackedWidget, &QStackedWidget::currentChanged, this, &HomeWidget::onOutStackedWidgetPageChange);
    // The title's strip over the list column takes the list's light grey; the contacts and folder
    // pages have no list, and there it is the white of the page below it.
    connect(_ui->outStackedWidget, &QStackedWidget::currentChanged, this, [this](int index) {
        QWidget *strip = _ui->paddingWindowGray;
        strip->setProperty("overList", index == 0 || index == 3);
        strip->style()->unpolish(strip);
        strip->style()->polish(strip);
    });
    connect(_ui->setStackedWidget, &QStackedWidget::currentChanged, this, &HomeWidget::onSetStackedWidgetChanged);
}

void HomeWidget::_setBorder(bool line)
{
    _ui->paddingWindowGray->setStyleSheet(line ? kBorderLine : kBorderNone);
}

void HomeWidget::_report(const char *text)
{
    ZeStatisticsManager::instance()->report(QLatin1String(text));
}

void HomeWidget::_placeDot(QWidget *dot, QWidget *button)
{
    const int x = button->x() + button->width() - 36;
    const int y = static_cast<int>((button->height() - dot->height()) / 2.0);
    dot->move(x, y);
    dot->raise();
}

void HomeWidget::onConfPageChange()
{
    _setBorder(true);
    _ui->outStackedWidget->setCurrentIndex(0);
    _joinPage->loadAVDefaultSetting();
    Q_EMIT sigStackCurrentIndexChanged(0, -1);
    _livePage->reloadPage();
    if (_ui->confStackedWidget->currentIndex() == 0)
        OrvaSdkAdaptor::getInstance()->callHistory();
}

void HomeWidget::onAdressChange()
{
    _setBorder(false);
    _ui->outStackedWidget->setCurrentIndex(1);
    _ui->ckbt_adress->setChecked(true);
    _joinPage->loadAVDefaultSetting();
    UILogImpl("UI", 2, "[#2592332] %s", "onAdressChange");
    _addressBookPage->refreshWeb();
    Q_EMIT sigStackCurrentIndexChanged(1, -1);
}

void HomeWidget::onFolderChange()
{
    _setBorder(false);
    _ui->outStackedWidget->setCurrentIndex(2);
    _joinPage->loadAVDefaultSetting();
    _folderPage->updatePage(false);
    Q_EMIT sigStackCurrentIndexChanged(2, -1);
}

void HomeWidget::onSetChange()
{
    _setBorder(true);
    _ui->outStackedWidget->setCurrentIndex(3);
    _joinPage->loadAVDefaultSetting();
    Q_EMIT sigStackCurrentIndexChanged(3, -1);
}

void HomeWidget::onConfJoinChange()
{
    _ui->confStackedWidget->setCurrentIndex(0);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->requestingTheLatestMeetingInterFace();
    bridge->callHistory();
    _joinPage->loadAVDefaultSetting();
    changeBtnSelectedState(0);
    Q_EMIT sigStackCurrentIndexChanged(-1, 0);
    _report("joinMeeting");
}

void HomeWidget::onStartMeetingChange()
{
    if (!isActiveWindow() && !_meetingWindow) {
        showNormal();
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    _ui->confStackedWidget->setCurrentIndex(2);
    changeBtnSelectedState(2);
    Q_EMIT sigStackCurrentIndexChanged(-1, 2);
    _report("startMeeting");
}

void HomeWidget::onHostMeetingChange()
{
    _ui->confStackedWidget->setCurrentIndex(3);
    changeBtnSelectedState(3);
    Q_EMIT sigStackCurrentIndexChanged(-1, 3);
    _report("hostMeeting");
}

void HomeWidget::onMyLiveChange()
{
    _ui->confStackedWidget->setCurrentIndex(4);
    _liveDotHidden = true;
    ZeCache::instance()->set(QStringLiteral("1"), ZeCacheKey::liveRedPoint() + QString::number(HomeAccount::userId()));
    _ui->live_L->hide();
    changeBtnSelectedState(4);
    Q_EMIT sigStackCurrentIndexChanged(-1, 4);
    _livePage->reloadPage();
    _report("newLive");
}

void HomeWidget::onMyConfChange()
{
    _ui->confStackedWidget->setCurrentIndex(5);
    _ui->schedule_L->hide();
    ZeCache::instance()->set(false, ZeCacheKey::scheduleMeetingRedPoint());
    changeBtnSelectedState(5);
    Q_EMIT sigStackCurrentIndexChanged(-1, 5);
    _myMeetingsPage->reloadPage();
    _report("schedule");
}

void HomeWidget::on_ckbt_set_manager_clicked()
{
    _ui->setStackedWidget->setCurrentWidget(_managerPage);
}

void HomeWidget::onGoSetting(bool goSetting)
{
    if (goSetting) {
        onSetChange();
        onSetVideoChange();
        _ui->ckbt_set->setChecked(true);
        _ui->ckbt_set_vedio->setChecked(true);
    }
    if (_avDefaultGuide) {
        _avDefaultGuide->close();
        _avDefaultGuide->deleteLater();
        _avDefaultGuide = nullptr;
    }
}

void HomeWidget::onFileDownloadUrl(const QString &url)
{
    _folderPage->onDownloadUrlEmit(url);
}

void HomeWidget::changeBtnSelectedState(int index)
{
    HomeLeftMenuItemButton *buttons[] = {_ui->ckbt_conf_join, _ui->ckbt_conf_sharescreen, _ui->ckbt_conf_sponsor,
                                         _ui->ckbt_conf_host,  _ui->ckbt_conf_live,        _ui->ckbt_conf_me,
                                         _ui->ckbt_conf_edu};
    // The buttons sit in different containers, so auto-exclusion cannot keep one checked.
    for (int i = 0; i < 7; ++i) {
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(i == index);
        buttons[i]->setAutoExclusive(true);
    }
}

void HomeWidget::loadAVDefaultSetting()
{
    _joinPage->loadAVDefaultSetting();
    const QString marker =
        ZeCache::instance()->getString(ZeCacheKey::liveRedPoint() + QString::number(HomeAccount::userId()));
    _liveDotHidden = marker != QLatin1String("0");
    _placeDot(_ui->live_L, _ui->ckbt_conf_live);
    _ui->live_L->setVisible(!_liveDotHidden);
}

// Settings stack

void HomeWidget::onSetCommonChange()
{
    _ui->setStackedWidget->setCurrentWidget(_commonPage);
}

void HomeWidget::onSetMeetingChange()
{
    _ui->setStackedWidget->setCurrentWidget(_conferencePage);
}

void HomeWidget::onSetRecordChange()
{
    _ui->setStackedWidget->setCurrentWidget(_recordPage);
}

void HomeWidget::onSetAudioChange()
{
    _ui->setStackedWidget->setCurrentWidget(_audioPage);
}

void HomeWidget::onSetVideoChange()
{
    _ui->setStackedWidget->setCurrentWidget(_videoPage);
}

void HomeWidget::onSetFeedBackChange()
{
    _ui->setStackedWidget->setCurrentWidget(_feedbackPage);
}

void HomeWidget::onSetAboutChange()
{
    _ui->setStackedWidget->setCurrentWidget(_aboutPage);
}

void HomeWidget::onSetMediaManualChange(ZeMediaManualType type)
{
    _ui->setStackedWidget->setCurrentWidget(_mediaManualPage);
    _mediaManualPage->setCurrentStackWidget(type);
}

void HomeWidget::onSetAiVideoChange()
{
    if (!_aiVideoPage) {
        // Its preview is a GL cell where video draws with GL: the window may have been made before
        // anything drew GL.
        if (ZeSystemInfo::isSupportDirectRendering())
            ZeSharedGLContext::readyForGLChildren(this);
        _aiVideoPage = ZeAIVideoSetting::create(true, false, false, nullptr);
        _ui->setStackedWidget->addWidget(_aiVideoPage);
    }
    _ui->setStackedWidget->setCurrentWidget(_aiVideoPage);
    _ui->warningWidgetP4->hide();
}

void HomeWidget::onSetStackedWidgetChanged(int index)
{
    QWidget *page = _ui->setStackedWidget->widget(index);
    if (page != _aiVideoPage && _warningShown)
        _ui->warningWidgetP4->show();
    if (page == _commonPage)
        _commonPage->commonSettingViewAppear();
    else if (page == _audioPage)
        _audioPage->reloadAudioDefault();
    else if (page == _videoPage)
        _videoPage->reloadVideoDefault();
    const int last = _lastSettingsIndex;
    if (last == 1 && index != 1)
        _conferencePage->pageWillDisappear();
    else if (last != 1 && index == 1)
        _conferencePage->pageWillAppear();
    if (last == 2 && index != 2)
        _recordPage->pageWillDisappear();
    else if (last != 2 && index == 2)
        _recordPage->pageWillAppear();
    _lastSettingsIndex = index;
}

void HomeWidget::onOutStackedWidgetPageChange(int index)
{
    if (_ui->setStackedWidget->currentIndex() != 0)
        return;
    if (index == 3)
        _commonPage->commonSettingViewAppear();
    else
        _commonPage->commonSettingViewDisappear();
}
