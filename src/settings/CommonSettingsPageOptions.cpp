// The general settings page: call, dual-display, sharing and energy-saving options and the tip
// bubbles of their icon buttons.
#include "CommonSettingsPage.h"

#include "ButtonHoverWatcher.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ui_CommonSettingsPage.h"

#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

namespace {

// The engine gets the stored energy-saving mode this long after the page is built or the bridge
// decided, so that the switch does not compete with the engine's own start-up work.
constexpr int kLowPerfPushMs = 2000;
constexpr int kShareCaptureAudioBit = 0x1;

const char kTipIcon[] = ":/res/SettingsPage/waitcomment.png";
const char kTipIconHovered[] = ":/res/SettingsPage/iwaitcomment.png";

bool isChecked(int state)
{
    return state == Qt::Checked;
}

} // namespace

// ---- Call options -------------------------------------------------------------------------------

void CommonSettingsPage::_initCallOptions()
{
    ZeCache *cache = ZeCache::instance();
    _ui->cb_enter_sound->setChecked(cache->getBool(ZeCacheKey::enterSound(), true));
    _alwaysShowToolbar = cache->getBool(ZeCacheKey::alwaysShowToolbar(), true);
    _ui->cb_alwaysShowToolbar->setChecked(_alwaysShowToolbar);
    const OrvaSDK::ZeDeviceConfigResult config = OrvaSdkAdaptor::getInstance()->getDeviceConfig();
    _ui->cb_no_disturb_in_call->setChecked(config.noDisturbInCall);
    _ui->cb_recall->setChecked(config.callRecovery);
    _ui->cb_hostMeeting_noDisturb->setChecked(config.noDisturbInHosting);
}

void CommonSettingsPage::on_cb_no_disturb_in_call_stateChanged(int state)
{
    OrvaSdkAdaptor::getInstance()->setNoDisturbInCall(isChecked(state));
}

void CommonSettingsPage::on_cb_recall_stateChanged(int state)
{
    OrvaSdkAdaptor::getInstance()->setEnableCallRecovery(isChecked(state));
}

void CommonSettingsPage::on_cb_hostMeeting_noDisturb_stateChanged(int state)
{
    OrvaSdkAdaptor::getInstance()->setNoDisturbInHosting(isChecked(state));
}

void CommonSettingsPage::on_cb_enter_sound_stateChanged(int state)
{
    ZeCache::instance()->set(isChecked(state), ZeCacheKey::enterSound());
}

void CommonSettingsPage::on_cb_alwaysShowToolbar_stateChanged(int state)
{
    _alwaysShowToolbar = isChecked(state);
    ZeCache::instance()->set(_alwaysShowToolbar, ZeCacheKey::alwaysShowToolbar());
}

// ---- Dual display and sharing -------------------------------------------------------------------

void CommonSettingsPage::_initDualWindowSettings()
{
    _ui->cb_dual_window->setChecked(ZeCache::instance()->getBool(ZeCacheKey::dualWindow(), false));
    connect(_ui->cb_dual_window, &QCheckBox::clicked, this,
            [](bool checked) { ZeCache::instance()->set(checked, ZeCacheKey::dualWindow()); });
}

void CommonSettingsPage::_initMultiShareContentSettings()
{
    const bool allowed = OrvaSdkAdaptor::getInstance()->multiContentAllowed();
    _ui->widget_share->setVisible(allowed);
    _ui->cb_share_echo_local_content->hide();
    if (!allowed)
        return;
    _ui->cb_share_multi_window->setChecked(ZeCache::instance()->getBool(ZeCacheKey::multiShareWindow(), false));
    if (_multiShareConnected)
        return;
    _multiShareConnected = true;
    connect(_ui->cb_share_multi_window, &QCheckBox::clicked, this, [this](bool checked) {
        ZeCache::instance()->set(checked, ZeCacheKey::multiShareWindow());
        if (checked)
            return;
        _ui->cb_share_echo_local_content->setChecked(false);
        ZeCache::instance()->set(false, ZeCacheKey::echoLocalShareWindow());
    });
}

void CommonSettingsPage::refreshShareCaptureAudio()
{
    const int options = ZeCache::instance()->getInt32(ZeCacheKey::shareContentOptions(), 0);
    _ui->cb_share_capture_audio->setChecked(options & kShareCaptureAudioBit);
    if (_shareAudioConnected)
        return;
    _shareAudioConnected = true;
    connect(_ui->cb_share_capture_audio, &QCheckBox::clicked, this, [](bool checked) {
        ZeCache *cache = ZeCache::instance();
        int stored = cache->getInt32(ZeCacheKey::shareContentOptions(), 0);
        // The other bits belong to other sharing options.
        stored = checked ? (stored | kShareCaptureAudioBit) : (stored & ~kShareCaptureAudioBit);
        cache->set(stored, ZeCacheKey::shareContentOptions());
    });
}

void CommonSettingsPage::onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &)
{
    _lastName = OrvaSdkAdaptor::getInstance()->userInfo.displayName;
    _initMultiShareContentSettings();
    refreshShareCaptureAudio();
}

// ---- Energy-saving mode -------------------------------------------------------------------------

void CommonSettingsPage::_initPerModeSettings()
{
    ZeCache *cache = ZeCache::instance();
    _ui->cb_lowPerMode->setChecked(cache->getBool(ZeCacheKey::perModeState(), false));
    _lowPerfTimer->setSingleShot(true);
    _lowPerfTimer->setInterval(kLowPerfPushMs);
    connect(_lowPerfTimer, &QTimer::timeout, this, [] {
        OrvaSdkAdaptor::getInstance()->setLowPerfMode(ZeCache::instance()->getBool(ZeCacheKey::perModeState(), false));
    });
    _lowPerfTimer->start();
    connect(_ui->cb_lowPerMode, &QCheckBox::clicked, this, [](bool checked) {
        ZeCache *store = ZeCache::instance();
        store->set(checked, ZeCacheKey::perModeState());
        store->set(true, ZeCacheKey::perModeUserHaveBeenChecked());
        OrvaSdkAdaptor::getInstance()->setLowPerfMode(checked);
    });
}

void CommonSettingsPage::on_sigLowPerfMode(bool isLowPerfMode)
{
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "on_sigLowPerfMode");
    _ui->cb_lowPerMode->setChecked(isLowPerfMode);
    ZeCache::instance()->set(isLowPerfMode, ZeCacheKey::perModeState());
    _lowPerfTimer->start();
}

void CommonSettingsPage::_reloadStoredOptions()
{
    // The in-meeting settings dialog may have changed these since the page was last shown.
    ZeCache *cache = ZeCache::instance();
    _ui->cb_dual_window->setChecked(cache->getBool(ZeCacheKey::dualWindow(), false));
    _ui->cb_lowPerMode->setChecked(cache->getBool(ZeCacheKey::perModeState(), false));
    _alwaysShowToolbar = cache->getBool(ZeCacheKey::alwaysShowToolbar(), true);
    _ui->cb_alwaysShowToolbar->setChecked(_alwaysShowToolbar);
}

// ---- Tip bubbles --------------------------------------------------------------------------------

void CommonSettingsPage::_initTipBubbles()
{
    QPushButton *buttons[3] = {_ui->bt_dual_tips, _ui->bt_share_multi_window_tips, _ui->bt_lowPerModeInfo};
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = buttons[i];
        button->setIcon(QIcon(QLatin1String(kTipIcon)));
        button->setIconSize(QSize(12, 12));
        auto *watcher = new ButtonHoverWatcher(
            button, [this, i, button] { _showTipBubble(i, button); }, [this, i, button] { _hideTipBubble(i, button); });
        button->installEventFilter(watcher);
    }
}

void CommonSettingsPage::_showTipBubble(int index, QPushButton *button)
{
    const QString texts[3] = {tr("在两个显示器上分别显示参会者的视频和屏幕共享内容"),
                              tr("会议中共享内容以独立窗口弹出"),
                              tr("当前设备性能不足时，优先保障音视频不卡顿")};
    button->setIcon(QIcon(QLatin1String(kTipIconHovered)));
    ZeBubbleWidget *&bubble = _tipBubbles[index];
    if (!bubble)
        bubble = new ZeBubbleWidget(QString(), this, ZeBubbleWidget::BottomCentred);
    bubble->setText(texts[index]);
    bubble->show();
    // The bubble is a child of the page: place it in page coordinates over the button.
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    const QPoint target(global.x() + button->width() / 2 - bubble->width() / 2, global.y() - bubble->height());
    bubble->move(bubble->isWindow() ? target : mapFromGlobal(target));
}

void CommonSettingsPage::_hideTipBubble(int index, QPushButton *button)
{
    if (_tipBubbles[index])
        _tipBubbles[index]->hide();
    button->setIcon(QIcon(QLatin1String(kTipIcon)));
}
