#pragma once

#include "ZEFL.h"

#include <QFlags>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <Qt>

class QColor;
class QEvent;
class QScreen;
class QWidget;

/// The window's side of the frameless kit. Its setters configure the window's ZeFramelessHelper; its
/// hooks are what the helper calls back. ZeFramelessHosterWrapper gives every operation its default;
/// windows override the hooks they need. The helper finds the interface by casting the window and skips
/// the hooks of windows that do not implement it. GUI thread only.
class ZeFramelessHoster
{
public:
    virtual void setFramelessAttributes(QFlags<ZEFL::FramelessAttribute> attributes) = 0;
    virtual void setFramelessAttribute(ZEFL::FramelessAttribute attribute, bool on) = 0;
    virtual QFlags<ZEFL::FramelessAttribute> framelessAttributes() const = 0;
    virtual bool testFramelessAttribute(ZEFL::FramelessAttribute attribute) = 0;
    virtual void setTitleBar(QWidget *titleBar) = 0;
    virtual void setContentContainer(QWidget *container) = 0;
    virtual void setBackgroundColor(const QColor &color) = 0;
    virtual void setTitleBarColor(const QColor &color) = 0;
    virtual void enableShadowEffect(bool on) = 0;
    virtual void roundCorner(QWidget *widget, QFlags<ZEFL::RoundCornerDirect> corners) const = 0;
    virtual int shadowOffset() const = 0;
    virtual void addExcludeItem(QWidget *item) = 0;
    virtual void addExcludeItems(const QSet<QWidget *> &items) = 0;
    virtual void removeExcludeItem(QWidget *item) = 0;
    virtual void addIncludeItem(QWidget *item) = 0;
    virtual void addIncludeItems(const QSet<QWidget *> &items) = 0;
    virtual void removeIncludeItem(QWidget *item) = 0;
    virtual void moveToScreenCenter(QScreen *screen) = 0;
    // Hook: the window's Qt state changed.
    virtual void onWindowStateChanged(QFlags<Qt::WindowState> states) = 0;
    // Hook: the system goes to sleep (true) or wakes. Return true when the window handled it itself.
    virtual bool onDormancyStateChanged(bool dormant) = 0;
    virtual bool isSystemDormancy() const = 0;
    virtual QSize dormancySize() const = 0;
    virtual QString readStyleSheet(const QString &path) const = 0;
    virtual void setFramelessStyleSheet(const QString &path) = 0;
    virtual bool event(QEvent *event) = 0;
    virtual void showMinimized() = 0;
    virtual void showMaximized() = 0;
    virtual void showNormal() = 0;
    virtual void showFullScreen() = 0;
    virtual void setMoveEnable(bool on) = 0;
    virtual void setResizeEnable(bool on) = 0;
    virtual void setDblClickToMax(bool on) = 0;
    // Hooks for screens and DPI.
    virtual void onLogicalDotsPerInchChanged() = 0;
    virtual void onScreenChanged(const QScreen *screen) = 0;
    // Hook: a double-click on the title bar, with whether it was the left button.
    virtual void onTitleDoubleClicked(bool leftButton) = 0;
    virtual void onScreenAdded(const QScreen *screen) = 0;
    virtual void onScreenRemoved(const QScreen *screen) = 0;
    // Hook: the screen geometry was re-read. Return true when the window handled the change itself;
    // the kit then stops following logical DPI changes for it.
    virtual bool onScreenDisplayChanged(bool changed, QRect &geometry) = 0;
    virtual ~ZeFramelessHoster() = default;
};
