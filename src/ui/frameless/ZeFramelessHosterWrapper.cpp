#include "ZeFramelessHosterWrapper.h"

#include "ZeFramelessHelper.h"

#include <QWidget>

ZeFramelessHosterWrapper::ZeFramelessHosterWrapper(QWidget *window)
    : _helper(new ZeFramelessHelper(nullptr)) // released by the destructor
{
    Q_UNUSED(window)
}

ZeFramelessHosterWrapper::~ZeFramelessHosterWrapper()
{
    // The window part still exists here (this base is destroyed before QWidget): detach now so that
    // neither the filter nor a pending timer acts on a window being torn down.
    _helper->setHoster(nullptr);
    _helper->deleteLater();
}

void ZeFramelessHosterWrapper::setFramelessAttributes(QFlags<ZEFL::FramelessAttribute> attributes)
{
    _helper->setFramelessAttributes(attributes);
}

void ZeFramelessHosterWrapper::setFramelessAttribute(ZEFL::FramelessAttribute attribute, bool on)
{
    QFlags<ZEFL::FramelessAttribute> attributes = _helper->framelessAttributes();
    attributes.setFlag(attribute, on);
    _helper->setFramelessAttributes(attributes);
}

QFlags<ZEFL::FramelessAttribute> ZeFramelessHosterWrapper::framelessAttributes() const
{
    return _helper->framelessAttributes();
}

bool ZeFramelessHosterWrapper::testFramelessAttribute(ZEFL::FramelessAttribute attribute)
{
    return (_helper->framelessAttributes() & attribute) != 0;
}

void ZeFramelessHosterWrapper::setContentContainer(QWidget *container)
{
    _helper->setContentContainer(container);
}

void ZeFramelessHosterWrapper::setBackgroundColor(const QColor &color)
{
    _helper->setBackgroundColor(color);
}

void ZeFramelessHosterWrapper::setTitleBarColor(const QColor &color)
{
    _helper->setTitleBarColor(color);
}

void ZeFramelessHosterWrapper::enableShadowEffect(bool on)
{
    _helper->enableShadowEffect(on);
}

void ZeFramelessHosterWrapper::roundCorner(QWidget *widget, QFlags<ZEFL::RoundCornerDirect> corners) const
{
    _helper->roundCorner(widget, corners);
}

int ZeFramelessHosterWrapper::shadowOffset() const
{
    return _helper->shadowOffset();
}

void ZeFramelessHosterWrapper::addExcludeItem(QWidget *item)
{
    _helper->addExcludeItem(item);
}

void ZeFramelessHosterWrapper::addExcludeItems(const QSet<QWidget *> &items)
{
    _helper->addExcludeItems(items);
}

void ZeFramelessHosterWrapper::removeExcludeItem(QWidget *item)
{
    _helper->removeExcludeItem(item);
}

void ZeFramelessHosterWrapper::addIncludeItem(QWidget *item)
{
    _helper->addIncludeItem(item);
}

void ZeFramelessHosterWrapper::addIncludeItems(const QSet<QWidget *> &items)
{
    _helper->addIncludeItems(items);
}

void ZeFramelessHosterWrapper::removeIncludeItem(QWidget *item)
{
    _helper->removeIncludeItem(item);
}

void ZeFramelessHosterWrapper::moveToScreenCenter(QScreen *screen)
{
    _helper->moveToScreenCenter(screen);
}

void ZeFramelessHosterWrapper::onWindowStateChanged(QFlags<Qt::WindowState> states)
{
    Q_UNUSED(states)
}

bool ZeFramelessHosterWrapper::onDormancyStateChanged(bool dormant)
{
    Q_UNUSED(dormant)
    return false;
}

bool ZeFramelessHosterWrapper::isSystemDormancy() const
{
    return _helper->isSystemDormancy();
}

QSize ZeFramelessHosterWrapper::dormancySize() const
{
    return _helper->dormancySize();
}

QString ZeFramelessHosterWrapper::readStyleSheet(const QString &path) const
{
    return ZeFramelessHelper::readStyleSheet(path);
}

void ZeFramelessHosterWrapper::setFramelessStyleSheet(const QString &path)
{
    Q_UNUSED(path)
}

bool ZeFramelessHosterWrapper::event(QEvent *event)
{
    Q_UNUSED(event)
    return false;
}

void ZeFramelessHosterWrapper::showMinimized()
{
    _helper->updateWindowState(Qt::WindowMinimized);
}

void ZeFramelessHosterWrapper::showMaximized()
{
    _helper->updateWindowState(Qt::WindowMaximized);
}

void ZeFramelessHosterWrapper::showNormal()
{
    _helper->updateWindowState(Qt::WindowNoState);
}

void ZeFramelessHosterWrapper::showFullScreen()
{
    _helper->updateWindowState(Qt::WindowFullScreen);
}

void ZeFramelessHosterWrapper::setMoveEnable(bool on)
{
    _helper->setMoveEnable(on);
}

void ZeFramelessHosterWrapper::setResizeEnable(bool on)
{
    _helper->setResizeEnable(on);
}

void ZeFramelessHosterWrapper::setDblClickToMax(bool on)
{
    _helper->setDblClickToMax(on);
}

void ZeFramelessHosterWrapper::onLogicalDotsPerInchChanged() {}

void ZeFramelessHosterWrapper::onScreenChanged(const QScreen *screen)
{
    Q_UNUSED(screen)
}

void ZeFramelessHosterWrapper::onTitleDoubleClicked(bool leftButton)
{
    Q_UNUSED(leftButton)
}

void ZeFramelessHosterWrapper::onScreenAdded(const QScreen *screen)
{
    Q_UNUSED(screen)
}

void ZeFramelessHosterWrapper::onScreenRemoved(const QScreen *screen)
{
    Q_UNUSED(screen)
}

bool ZeFramelessHosterWrapper::onScreenDisplayChanged(bool changed, QRect &geometry)
{
    Q_UNUSED(changed)
    Q_UNUSED(geometry)
    return false;
}
