#pragma once

#include "ZeFramelessHoster.h"

class ZeFramelessHelper;

/// The default implementation of ZeFramelessHoster: setters forward to the window's helper, hooks do
/// nothing. Built with the window, before any subclass constructor runs; the helper stays inert until
/// the host attaches it in setTitleBar. On destruction the helper lets go of the window at once and is
/// deleted later, so pending timers never touch a window being destroyed.
class ZeFramelessHosterWrapper : public ZeFramelessHoster
{
public:
    explicit ZeFramelessHosterWrapper(QWidget *window);
    ~ZeFramelessHosterWrapper() override;

    void setFramelessAttributes(QFlags<ZEFL::FramelessAttribute> attributes) override;
    void setFramelessAttribute(ZEFL::FramelessAttribute attribute, bool on) override;
    QFlags<ZEFL::FramelessAttribute> framelessAttributes() const override;
    bool testFramelessAttribute(ZEFL::FramelessAttribute attribute) override;
    void setContentContainer(QWidget *container) override;
    void setBackgroundColor(const QColor &color) override;
    void setTitleBarColor(const QColor &color) override;
    void enableShadowEffect(bool on) override;
    void roundCorner(QWidget *widget, QFlags<ZEFL::RoundCornerDirect> corners) const override;
    int shadowOffset() const override;
    void addExcludeItem(QWidget *item) override;
    void addExcludeItems(const QSet<QWidget *> &items) override;
    void removeExcludeItem(QWidget *item) override;
    void addIncludeItem(QWidget *item) override;
    void addIncludeItems(const QSet<QWidget *> &items) override;
    void removeIncludeItem(QWidget *item) override;
    void moveToScreenCenter(QScreen *screen) override;
    void onWindowStateChanged(QFlags<Qt::WindowState> states) override;
    bool onDormancyStateChanged(bool dormant) override;
    bool isSystemDormancy() const override;
    QSize dormancySize() const override;
    QString readStyleSheet(const QString &path) const override;
    void setFramelessStyleSheet(const QString &path) override;
    bool event(QEvent *event) override;
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void showFullScreen() override;
    void setMoveEnable(bool on) override;
    void setResizeEnable(bool on) override;
    void setDblClickToMax(bool on) override;
    void onLogicalDotsPerInchChanged() override;
    void onScreenChanged(const QScreen *screen) override;
    void onTitleDoubleClicked(bool leftButton) override;
    void onScreenAdded(const QScreen *screen) override;
    void onScreenRemoved(const QScreen *screen) override;
    bool onScreenDisplayChanged(bool changed, QRect &geometry) override;

    ZeFramelessHelper *framelessHelper() const { return _helper; }

private:
    ZeFramelessHelper *_helper; // made here, released with deleteLater() by the destructor
};
