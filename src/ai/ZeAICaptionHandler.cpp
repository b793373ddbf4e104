#include "ZeAICaptionHandler.h"

#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeAICaptionView.h"
#include "ZeApplication.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// The height of the caption band.
constexpr int kCaptionViewHeight = 77;
} // namespace

ZeAICaptionHandler::ZeAICaptionHandler(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OrvaSDK::ZeAICaptionInfo>("ZeAICaptionInfo");
    _enableTimer = new QTimer(this);
    _enableTimer->setSingleShot(true);
    connect(_enableTimer, &QTimer::timeout, this, [this] {
        updateAICaptionLanguage();
        if (_view)
            _view->raise();
    });
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigAICaptionInfoChanged, this,
            &ZeAICaptionHandler::onAICaptionInfoChanged);
}

ZeAICaptionHandler::~ZeAICaptionHandler()
{
    if (_hideTimer) {
        _hideTimer->stop();
        _hideTimer->deleteLater();
    }
}

ZeAICaptionView *ZeAICaptionHandler::captionView() const
{
    return _view;
}

// ---- The captions button and the overlay

void ZeAICaptionHandler::handleAICaptionView(QWidget *parent, QWidget *anchor, bool enable)
{
    if (!_view) {
        _view = new ZeAICaptionView(parent);
        if (!_hideTimer) {
            _hideTimer = new QTimer(this);
            _hideTimer->setInterval(kHideAfterMs);
            connect(_hideTimer, &QTimer::timeout, this, &ZeAICaptionHandler::onHideTimerTimeout);
        }
    }
    _view->lower();
    if (parent)
        _view->resize(parent->width(), kCaptionViewHeight);
    _view->setMargins(_margins);
    _view->setAnchorView(anchor);
    _view->setAICaptionLanguage(_menu ? _menu->captionLanguage() : defaultLanguageType());
    UILogImpl("[UAICap]", 2, "%s, enable:%d", __FUNCTION__, enable ? 1 : 0);
    // A click applies at once.
    _delayed = false;
    _enabled = enable;
    updateEnableAICaption();
}

void ZeAICaptionHandler::captionViewUnderStack(QWidget *widget)
{
    if (!_view || !widget)
        return;
    _view->stackUnder(widget);
    widget->installEventFilter(this);
}

void ZeAICaptionHandler::setAICaptionViewMargins(int left, int top, int right, int bottom)
{
    setAICaptionViewMargins(QMargins(left, top, right, bottom));
}

void ZeAICaptionHandler::setAICaptionViewMargins(const QMargins &margins)
{
    _margins = margins;
    if (_view)
        _view->setMargins(margins);
}

void ZeAICaptionHandler::setAICaptionViewAnchor(QWidget *anchor) const
{
    if (_view)
        _view->setAnchorView(anchor);
}

void ZeAICaptionHandler::updateAICaptionViewPos(bool hide) const
{
    if (!_view)
        return;
    if (hide) {
        _view->hide();
        return;
    }
    _view->setMargins(_margins);
    if (_enabled && !_hidden) {
        _view->show();
        _view->raise();
    }
}

// ---- Switching on and off

void ZeAICaptionHandler::setEnableAICaption(bool enable, bool reset)
{
    if (_released) {
        onHideTimerTimeout();
        return;
    }
    if (_view) {
        _enabled = enable;
        _delayed = true;
        updateEnableAICaption();
    }
    if (reset)
        resetAICaptionConfigs();
}

void ZeAICaptionHandler::updateEnableAICaption()
{
    if (_view && _enabled) {
        // A later switch-on replaces a pending one; a switch-off leaves it to find captions off.
        _enableTimer->start(_delayed ? kDelayedEnableMs : 0);
    } else if (_view) {
        OrvaSdkAdaptor::getInstance()->setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage_None);
        onHideTimerTimeout();
    }
    if (_menu && !_enabled && _menu->isVisible())
        _menu->hide();
}

void ZeAICaptionHandler::updateAICaptionLanguage()
{
    if (!_enabled)
        return;
    const ZeAICaptionMenu::LanguageType speaker = _menu ? _menu->speakerLanguage() : defaultLanguageType();
    UILogImpl("[UAICap]", 2, "%s, speaker:%d", __FUNCTION__, int(speaker));
    if (speaker == ZeAICaptionMenu::CN)
        OrvaSdkAdaptor::getInstance()->setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage_Chinese);
    else if (speaker == ZeAICaptionMenu::EN)
        OrvaSdkAdaptor::getInstance()->setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage_English);
}

ZeAICaptionMenu::LanguageType ZeAICaptionHandler::defaultLanguageType() const
{
    return isSupportEnglishLang() && ZeApplication::currentLanguage() == QLatin1String("en_US") ? ZeAICaptionMenu::EN
                                                                                              : ZeAICaptionMenu::CN;
}

void ZeAICaptionHandler::resetAICaptionConfigs()
{
    if (_menu) {
        const ZeAICaptionMenu::LanguageType language = defaultLanguageType();
        _menu->setDefaultLanguageType(language, language);
    }
}

bool ZeAICaptionHandler::isSupportEnglishLang() const
{
    return !OrvaSdkAdaptor::getInstance()->forbidEnglishCaptions;
}

void ZeAICaptionHandler::release()
{
    if (!_enabled)
        return;
    _released = true;
    setEnableAICaption(false, false);
}

// ---- Records

void ZeAICaptionHandler::onAICaptionInfoChanged(const OrvaSDK::ZeAICaptionInfo &info)
{
    if (!_view || !_enabled || _released)
        return;
    _hideTimer->stop();
    _hidden = false;
    _view->setAICaptionInfo(info);
    // While the window is hidden (minimised) the overlay is filled but neither shown nor timed.
    QWidget *parent = _view->parentWidget();
    if (parent && parent->isVisible()) {
        _view->show();
        _hideTimer->start();
    }
}

void ZeAICaptionHandler::onHideTimerTimeout()
{
    if (!_view)
        return;
    if (_hideTimer)
        _hideTimer->stop();
    _hidden = true;
    _view->hide();
    _view->clearAICaptions();
}

// ---- Stacking and the menu

bool ZeAICaptionHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ZOrderChange && _view) {
        _view->raise();
        QuickApplication::publishEvent(ZEQUICKEVENT::sigAICaptionViewRaised.toUtf8(), Qt::AutoConnection, true);
    }
    return QObject::eventFilter(watched, event);
}

void ZeAICaptionHandler::handleAICaptionMenu(QWidget *parent, QWidget *anchor)
{
    if (!_menu) {
        _menu = new ZeAICaptionMenu(parent);
        _menu->hide();
        const ZeAICaptionMenu::LanguageType language = defaultLanguageType();
        _menu->setDefaultLanguageType(language, language);
        connect(_menu, &ZeAICaptionMenu::speakerLanguageChanged, this, &ZeAICaptionHandler::updateAICaptionLanguage);
        connect(_menu, &ZeAICaptionMenu::captionLanguageChanged, this, [this] {
            if (_view && _menu)
                _view->setAICaptionLanguage(_menu->captionLanguage());
        });
        connect(_menu, &ZeAICaptionMenu::sigVisibleChanged, this, &ZeAICaptionHandler::onAICaptionMenuVisibleChanged);
    }
    if (!anchor)
        return;
    if (!_menu->isVisible()) {
        _menu->adjustSize();
        _menu->setAnchorView(anchor);
        _menu->show();
        _menu->raise();
    } else {
        _menu->hide();
    }
}

bool ZeAICaptionHandler::isAICaptionMenuVisible() const
{
    return _menu && _menu->isVisible();
}

void ZeAICaptionHandler::onAICaptionMenuVisibleChanged() const
{
    if (_menu)
        QuickApplication::publishEvent(ZEQUICKEVENT::sigAICaptionMenuVisible.toUtf8(), Qt::AutoConnection,
                                       _menu->isVisible());
}

#include "moc_ZeAICaptionHandler.cpp"
