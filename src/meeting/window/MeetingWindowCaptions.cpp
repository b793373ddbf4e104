#include "MeetingWindow.h"

#include "AudioNameView.h"
#include "GroupHandler.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "MeetingCommonTools.h"
#include "MeetingLayout.h"
#include "OrvaSdkAdaptor.h"
#include "SubtitleBar.h"
#include "TransLateAdapator.h"
#include "TranslatePassView.h"
#include "TranslationDialog.h"
#include "TranslatorDialog.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "Ui_MeetingWindow.h"
#include "ZeAICaptionHandler.h"
#include "ZeAICaptionView.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeStatisticsManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"

#include <QColor>
#include <QMargins>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

// The window side of captions and interpretation: the host's conference caption in the subtitle
// bar, whether the AI caption button and overlay are usable and where the overlay sits, and the
// listener's and interpreter's windows with the administrator's notices.

namespace {

// The interpreter's switch floats this far above the bottom of the window.
constexpr int kPassViewBottomGap = 76;
// An open listener's dialog is refreshed this long after the state changed, when the engine knows
// the new channel.
constexpr int kTranslationRefreshDelayMs = 500;

// A conference caption's colour: "#" and six hex digits, else the subtitle bar's default.
QColor confCaptionColour(const QString &text, const QColor &fallback)
{
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return pattern.match(text).hasMatch() ? QColor(text) : fallback;
}

// A conference caption's transparency in percent, as a number from 0 to 100 (not a number: 0).
int confCaptionAlpha(const QString &text)
{
    bool ok = false;
    const double percent = text.trimmed().toDouble(&ok);
    if (!ok || !(percent == percent))
        return 0;
    return int(std::clamp(percent, 0.0, 100.0) / 100.0 * 255.0);
}

} // namespace

// ---- Construction and release

void MeetingWindow::_initCaptions()
{
    _aiCaptionHandler = new ZeAICaptionHandler(this);
    _refreshAICaptionViewMargins();
    const bool shareJoin =
        _meetingController && _meetingController->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;
    if (!shareJoin)
        connect(_bridge, &OrvaSdkAdaptor::sigAICaptionLanguageSupportResult, this,
                &MeetingWindow::_onRefreshAISubtitleView);
    connect(_bridge, &OrvaSdkAdaptor::sigConfCaptionChanged, this, &MeetingWindow::onConfCaptionChanged);
    _translationRefreshTimer = new QTimer(this);
    _translationRefreshTimer->setObjectName(QStringLiteral("translationRefreshTimer"));
    _translationRefreshTimer->setSingleShot(true);
    _translationRefreshTimer->setInterval(kTranslationRefreshDelayMs);
    connect(_translationRefreshTimer, &QTimer::timeout, this, &MeetingWindow::refreshTranslationDialog);
    connect(_translateAdapter, &Translate::TransLateAdapator::sigTranslationChanged, this,
            &MeetingWindow::onTranslateStateChanged);
    connect(_translateAdapter, &Translate::TransLateAdapator::sigTranslationConfig, this,
            &MeetingWindow::onTranslationConfigResult);
    if (_subtitleBar)
        connect(_subtitleBar, &SubtitleBar::visibleChanged, this, &MeetingWindow::_refreshAICaptionViewAnchor);
    // The cells move under a bar that stays: each new layout is checked against it.
    if (_videoContainer && _videoContainer->meetingLayout())
        connect(_videoContainer->meetingLayout(), &MeetingLayout::sigDoLayoutFinished, this,
                &MeetingWindow::_scheduleNamesAboveTheCaption);
}

void MeetingWindow::_scheduleNamesAboveTheCaption()
{
    if (_namesLiftPending)
        return;
    _namesLiftPending = true;
    QTimer::singleShot(0, this, &MeetingWindow::_keepNamesAboveTheCaption);
}

void MeetingWindow::_keepNamesAboveTheCaption()
{
    _namesLiftPending = false;
    if (!_videoContainer)
        return;
    const bool bottomBar = _subtitleBar && _subtitleBar->isVisible() && _caption.location == 2;
    const QRect bar = bottomBar ? QRect(_subtitleBar->mapToGlobal(QPoint(0, 0)), _subtitleBar->size()) : QRect();
    const QList<VideoCell *> cells = _videoContainer->findChildren<VideoCell *>();
    for (VideoCell *cell : cells) {
        int lift = 0;
        AudioNameView *strip = cell->audioNameView();
        if (bottomBar && cell->isVisible() && strip) {
            // Where the strip lies at the cell's bottom edge: under the bar, it rises just above it.
            const QRect shown(cell->mapToGlobal(QPoint(0, 0)), cell->size());
            const QRect onBottom(shown.left(), shown.bottom() + 1 - strip->height(), strip->width(), strip->height());
            if (onBottom.intersects(bar))
                lift = shown.bottom() + 1 - bar.top();
        }
        cell->setNameStripLift(lift);
    }
}

void MeetingWindow::_releaseCaptions()
{
    hideTranslatorDialog();
    hideTranslationDialog();
    hideTranslatePassView();
}

TranslationDialog *MeetingWindow::translationDialog() const
{
    return _translationDialog;
}

TranslatorDialog *MeetingWindow::translatorDialog() const
{
    return _translatorDialog;
}

TranslatePassView *MeetingWindow::translatePassView() const
{
    return _translatePassView;
}

SubtitleBar *MeetingWindow::subtitleBar() const
{
    return _subtitleBar;
}

// ---- The host's conference caption

void MeetingWindow::onConfCaptionChanged(OrvaSDK::ZeConfCaption notify)
{
    ZeStatisticsManager::instance()->report(ZESTATSCAT_StaMsgCallback, QStringLiteral("subtitle"));
    const QString action = ZEMK::toQString(notify.actionstr);
    const QString content = ZEMK::toQString(notify.content);
    const QString fontColor = ZEMK::toQString(notify.fontColor);
    const QString location = ZEMK::toQString(notify.location);
    UILogImpl("UI", 2, "%s actionstr=%s scroll=%d content=%s %s %s", __FUNCTION__, action.toUtf8().constData(),
              int(notify.scroll), content.toUtf8().constData(), fontColor.toUtf8().constData(),
              location.toUtf8().constData());
    if (action == QLatin1String("cancel")) {
        _confCaptionShowing = false;
        if (_subtitleBar)
            _subtitleBar->hide();
        _caption.text.clear();
        return;
    }
    _confCaptionShowing = true;
    if (!_subtitleBar) {
        subinit();
        connect(_subtitleBar, &SubtitleBar::visibleChanged, this, &MeetingWindow::_refreshAICaptionViewAnchor);
    }
    const CaptionLook defaults;
    QColor background = confCaptionColour(ZEMK::toQString(notify.backgroundColor), defaults.backgroundColor);
    background.setAlpha(confCaptionAlpha(ZEMK::toQString(notify.transparency)));
    _caption.backgroundColor = background;
    _caption.textColor = confCaptionColour(fontColor, defaults.textColor);
    _caption.location = location == QLatin1String("top") ? 0 : (location == QLatin1String("middle") ? 1 : 2);
    _caption.scroll = notify.scroll != 0;
    const QString size = ZEMK::toQString(notify.fontSize);
    _caption.sizeCode = size == QLatin1String("small") ? 0 : (size == QLatin1String("middle") ? 1 : 2);
    _caption.text = content;
    _subtitleBar->startSubtitle(_caption.location, _caption.scroll, _caption.sizeCode, _ui->video_holder->width(),
                                _ui->video_holder->height(), _caption.textColor, _caption.backgroundColor,
                                _caption.text, QPoint(0, 0));
}

// ---- The AI caption button and overlay

void MeetingWindow::_onCaptionsButtonClicked()
{
    if (!_toolBarController)
        return;
    _toolBarController->updateAICaptionOpened();
    if (!_aiCaptionHandler)
        return;
    _aiCaptionHandler->handleAICaptionView(topLevelWidget(), _ui->bottom_bar_holder,
                                           _toolBarController->isAICaptionOpened());
    _aiCaptionHandler->captionViewUnderStack(_notifyWidget);
    // The band's shade leaves the cells' name strips under it as they are, not darkened.
    if (ZeAICaptionView *view = _aiCaptionHandler->captionView()) {
        view->setKeptClear([this] {
            QList<QWidget *> strips;
            if (_videoContainer) {
                for (VideoCell *cell : _videoContainer->findChildren<VideoCell *>())
                    strips << cell->audioNameView();
            }
            return strips;
        });
    }
    _refreshAICaptionViewMargins();
    _refreshAICaptionViewAnchor();
}

void MeetingWindow::_onCaptionMenuButtonClicked()
{
    if (!_aiCaptionHandler || !_toolBarController)
        return;
    ZeToolBar *toolBar = _toolBarController->toolBar();
    _aiCaptionHandler->handleAICaptionMenu(topLevelWidget(),
                                           toolBar ? toolBar->button(ZeToolBarButton::TypeCaptionLanguage) : nullptr);
}

void MeetingWindow::_onRefreshAISubtitleView(bool visible)
{
    if (_toolBarController)
        _toolBarController->setAICaptionVisible(visible);
    _refreshAICaptionBtnState();
}

void MeetingWindow::_refreshAICaptionBtnState()
{
    if (!_toolBarController || !_aiCaptionHandler)
        return;
    const bool opened = _toolBarController->isAICaptionOpened();
    if (!_toolBarController->isAICaptionVisible()) {
        UILogImpl("[UAICap]", 2, "%s enable:%d, visible:%d, opend:%d", __FUNCTION__, 0, 0, opened ? 1 : 0);
        _aiCaptionHandler->setEnableAICaption(false, true);
        return;
    }
    const bool trans = !_translateAdapter->getTranslation().languages.isEmpty();
    const bool inGroup = _isInBreakoutGroup();
    const bool enable = !trans && !inGroup;
    const bool supportEn = _aiCaptionHandler->isSupportEnglishLang();
    _toolBarController->setAICaptionIndicatorVisible(supportEn);
    // A button that does nothing says why.
    const QString whyNot = trans     ? tr("同声传译期间不能使用AI字幕")
                           : inGroup ? tr("分组讨论期间不能使用AI字幕")
                                     : QString();
    _toolBarController->setEnableAICaption(enable, whyNot);
    UILogImpl("[UAICap]", 2, "%s trans:%d,inGroup:%d,enable:%d,supportEn:%d", __FUNCTION__, trans ? 1 : 0,
              inGroup ? 1 : 0, enable ? 1 : 0, supportEn ? 1 : 0);
    UILogImpl("[UAICap]", 2, "%s enable:%d, visible:%d, opend:%d", __FUNCTION__, enable ? 1 : 0, 1, opened ? 1 : 0);
    _aiCaptionHandler->setEnableAICaption(enable && opened, false);
}

void MeetingWindow::_refreshAICaptionViewVisible(bool visible)
{
    if (!_aiCaptionHandler || !_toolBarController)
        return;
    _aiCaptionHandler->setEnableAICaption(visible && _toolBarController->isAICaptionOpened(), false);
}

void MeetingWindow::_refreshAICaptionViewMargins()
{
    if (!_aiCaptionHandler)
        return;
    QMargins margins = contentsMargins();
    if (_liveMode)
        margins.setRight(margins.right() + _ui->wgt_sidebar->width());
    _aiCaptionHandler->setAICaptionViewMargins(margins);
}

void MeetingWindow::_refreshAICaptionViewAnchor()
{
    if (!_aiCaptionHandler || !_aiCaptionHandler->isEnableAICaption())
        return;
    const bool subtitleAtBottom = _subtitleBar && _subtitleBar->isVisible() && _caption.location == 2;
    const bool alwaysShow = ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true);
    QWidget *holder = _ui->bottom_bar_holder;
    QWidget *anchor = nullptr;
    if (_ui->bottom_bar->isVisible())
        anchor = subtitleAtBottom && alwaysShow ? static_cast<QWidget *>(_subtitleBar) : holder;
    else if (!holder->isVisible())
        anchor = subtitleAtBottom ? static_cast<QWidget *>(_subtitleBar) : topLevelWidget();
    else
        anchor = subtitleAtBottom && alwaysShow ? static_cast<QWidget *>(_subtitleBar) : holder;
    _aiCaptionHandler->setAICaptionViewAnchor(anchor);
}

void MeetingWindow::_updateCaptionsOnResize()
{
    if (_aiCaptionHandler)
        _aiCaptionHandler->updateAICaptionViewPos(false);
    if (_translatePassView)
        _placeTranslatePassView();
}

void MeetingWindow::_captionsOnMaxOrNormal()
{
    // The overlay hides while the window changes state; the next resize places and shows it.
    if (_aiCaptionHandler)
        _aiCaptionHandler->updateAICaptionViewPos(true);
}

void MeetingWindow::_captionsOnWindowShown()
{
    if (_subtitleBar && !_caption.text.isEmpty())
        _restartSubtitle();
    QTimer::singleShot(100, this, [this] {
        if (!_translatePassView)
            return;
        _translatePassView->show();
        _placeTranslatePassView();
    });
}

void MeetingWindow::_captionsOnWindowHidden()
{
    if (_subtitleBar)
        _subtitleBar->hide();
    if (_translatePassView)
        _translatePassView->hide();
}

void MeetingWindow::_captionsOnCallEnded()
{
    // The meeting's captions end with the call; its interpretation windows go with it.
    if (_aiCaptionHandler)
        _aiCaptionHandler->release();
    _releaseCaptions();
}

// ---- Interpretation

void MeetingWindow::_showInterpretationToast(const QString &text)
{
    ZeToast::instance()->show(_notifyWidget, text, ZeToast::Info, QString());
}

void MeetingWindow::onTranslateStateChanged(Translate::TranlationSource translation, bool isTranslator)
{
    if (_meetingController
        && _meetingController->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        _bridge->log(QStringLiteral("onTranslateStateChanged: a share-join meeting, nothing changed"));
        return;
    }
    _bridge->log(QStringLiteral("onTranslateStateChanged, type:%1, isTranslator:%2")
                     .arg(translation.type)
                     .arg(isTranslator ? 1 : 0));
    _refreshAICaptionBtnState();

    if (translation.type == 2) {
        // The administrator set or cleared the listener's channel; the toasts follow the interface
        // language without a translation file.
        _bridge->log(QStringLiteral("onTranslateStateChanged: the administrator set the listening channel, language id:%1")
                         .arg(translation.languageId));
        hideTranslatePassView();
        hideTranslatorDialog();
        const bool chinese = ZeApplication::currentLanguage().toLower() == QLatin1String("zh_cn");
        QString text;
        // not translated: these two toasts come in Chinese and English only.
        if (translation.languageId < 1) {
            text = chinese ? QStringLiteral("管理员已为您关闭翻译通道")
                           : QStringLiteral("The administrator has turned off translation channel for you");
        } else if (chinese) {
            text = QStringLiteral("管理员已为您指定翻译通道为%1通道").arg(QString::fromUtf8(translation.chineseName));
        } else {
            text = QStringLiteral("The administrator has set %1 translation channel for you")
                       .arg(QString::fromUtf8(translation.englishName));
        }
        _showInterpretationToast(text);
        refreshTranslationDialog();
        return;
    }

    const bool hasPair = translation.originalLanguageId >= 1 && translation.translateLanguageId >= 1;
    if (!hasPair || translation.languages.isEmpty()) {
        // The local user listens.
        _bridge->log(QStringLiteral("onTranslateStateChanged: the user listens"));
        hideTranslatePassView();
        hideTranslatorDialog();
        if (!translation.languages.isEmpty()) {
            _bridge->log(QStringLiteral("onTranslateStateChanged: listening, languages offered:%1")
                             .arg(translation.languages.size()));
            _setTranslateMenuButton(true, true);
            if (translation.closeListenerChannel) {
                _translateAdapter->confirmTranslateSetting(-1, false, true);
                _translateAdapter->reset();
            } else {
                _translateAdapter->confirmTranslatorSetting(-1);
            }
            _translationRefreshTimer->start();
            return;
        }
        _bridge->log(QStringLiteral("onTranslateStateChanged: listening, no languages offered"));
        hideTranslationDialog();
        if (_setTranslateMenuButton(false, false)) {
            _translateAdapter->confirmTranslateSetting(-1, false, true);
            _translateAdapter->reset();
        }
        if (!(translation.originalLanguageId > 0 && translation.translateLanguageId > 0)) {
            UILogImpl("UI", 2, "%s: no interpretation pair, interpretation reset", "onTranslateStateChanged");
            _translateAdapter->confirmTranslatorSetting(-1);
            _translateAdapter->confirmTranslateSetting(-1, false, true);
            _translateAdapter->resetAdaptor();
        } else {
            UILogImpl("UI", 2, "%s: an interpretation pair stays set", "onTranslateStateChanged");
        }
        return;
    }

    // The local user has a pair: an interpreter, asked to confirm when the message names them.
    _bridge->log(QStringLiteral("onTranslateStateChanged: the user interprets, asked to confirm:%1").arg(isTranslator ? 1 : 0));
    hideTranslationDialog();
    _setTranslateMenuButton(true, false);
    if (!_translatorDialog) {
        _translatorDialog = new TranslatorDialog(_notifyWidget);
        _translatorDialog->center(_notifyWidget);
        connect(_translatorDialog, &TranslatorDialog::sigSureTranslate, this, &MeetingWindow::onTranslatorSureConfig);
    }
    if (isTranslator) {
        _translatorDialog->show();
        _translateAdapter->confirmTranslatorSetting(translation.translateLanguageId);
    }
    _translatorDialog->setData(translation);
}

void MeetingWindow::onTranslatorSureConfig(Translate::TranlationSource translation)
{
    hideTranslatorDialog();
    if (!_translatePassView) {
        _translatePassView = new TranslatePassView(topLevelWidget());
        // One connection for the switch's life: each press sends one channel request.
        connect(_translatePassView, &TranslatePassView::sigToLanguageIdChanged, _translateAdapter,
                &Translate::TransLateAdapator::confirmTranslatorSetting);
    }
    _translatePassView->show();
    _placeTranslatePassView();
    _translatePassView->setData(translation);
}

void MeetingWindow::_placeTranslatePassView()
{
    if (!_translatePassView || !_notifyWidget)
        return;
    const QRect strip = _notifyWidget->rect();
    const QRect view = _translatePassView->rect();
    const QRect top = topLevelWidget()->rect();
    const int stripWidth = strip.right() - strip.left();
    const int viewWidth = view.right() - view.left();
    const int viewHeight = view.bottom() - view.top();
    const int topHeight = top.bottom() - top.top();
    _translatePassView->move((stripWidth - viewWidth) / 2, topHeight - viewHeight - kPassViewBottomGap);
    _translatePassView->raise();
}

void MeetingWindow::onTranslationConfigResult(bool success)
{
    if (!success)
        _showInterpretationToast(tr("该翻译通道已失效，请重新选择"));
}

void MeetingWindow::showTranlateDialog()
{
    hideTranslationDialog();
    _translationDialog = new TranslationDialog(topLevelWidget());
    connect(_translationDialog, &TranslationDialog::sigTranslateDialogClose, this,
            &MeetingWindow::onCloseTranslationDialog);
    _translationDialog->show();
}

void MeetingWindow::refreshTranslationDialog()
{
    if (_translationDialog && _translationDialog->isVisible())
        _translationDialog->refreshTranslationDialog();
}

void MeetingWindow::onCloseTranslationDialog()
{
    hideTranslationDialog();
}

void MeetingWindow::onConfigTranslationSuccess(int languageId, bool closeOriginal)
{
    hideTranslationDialog();
    _translateAdapter->confirmTranslateSetting(languageId, closeOriginal, true);
}

void MeetingWindow::hideTranslationDialog()
{
    if (!_translationDialog)
        return;
    _translationDialog->close();
    _translationDialog->deleteLater();
    _translationDialog = nullptr;
}

void MeetingWindow::hideTranslatorDialog()
{
    if (!_translatorDialog)
        return;
    _translatorDialog->close();
    _translatorDialog->deleteLater();
    _translatorDialog = nullptr;
}

void MeetingWindow::hideTranslatePassView()
{
    if (!_translatePassView)
        return;
    _translatePassView->close();
    _translatePassView->deleteLater();
    _translatePassView = nullptr;
}

// ---- The in-meeting menus and the breakout groups

bool MeetingWindow::_setTranslateMenuButton(bool visible, bool enabled)
{
    // Only the "more" menu carries the interpretation button; without it there is nothing to set.
    if (!_meetingSettings)
        return false;
    _meetingSettings->updateSettingButtonVisible(MeetingSettings::buttontype_translate, visible);
    _meetingSettings->updateSettingButtonEnable(MeetingSettings::buttontype_translate, enabled);
    return true;
}

bool MeetingWindow::_isInBreakoutGroup() const
{
    return _groupHandler && _groupHandler->inGroup();
}
