#pragma once

#include "ZeIndexPath.h"
#include "ZeToolBarButton.h"
#include "ZeToolBarDelegate.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QTimer;

/// Whether the toolbar hides itself.
enum ZeToolBarHidenPolicy {
    ZeToolBarHidenPolicyAutoHide = 0,
    ZeToolBarHidenPolicyAlwaysShow = 1,
};

/// The meeting window's bottom toolbar: a row of buttons in two groups (the main group, a
/// stretch, then camera, microphone and hang-up), built entirely from its delegate's answers. With
/// the auto-hide policy it samples the cursor every 300 ms: at rest inside the watched window (off
/// the bar) for 3000 ms, or outside the window, it hides; movement inside shows it again. The
/// delegate hears each change of the shown state. Made by the toolbar controller; GUI thread only.
class ZeToolBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeToolBar)
public:
    /// `parent` is also the watched window; the delegate is not owned.
    ZeToolBar(QWidget *parent, ZeToolBarDelegate *delegate);
    ~ZeToolBar() override;

    /// Rebuilds every button from the delegate.
    void reload();
    /// Refreshes one existing button in place.
    void reload(int index, ZeToolBarPosition position);
    void reload(ZeToolBarButton::ZeToolBarButtonType type);

    /// The buttons of a group in index order.
    QList<ZeToolBarButton *> buttons(ZeToolBarPosition position) const
    {
        return position == ZeToolBarPositionLeft ? _leftButtons : _rightButtons;
    }
    /// The main-group button of the type, or null (right-group types give null).
    ZeToolBarButton *button(ZeToolBarButton::ZeToolBarButtonType type) const;
    /// The x in toolbar coordinates a popup's arrow aims at: 21 pixels left of the button's centre.
    float getXDependingOnArrow(ZeToolBarButton::ZeToolBarButtonType type) const;
    /// The button's horizontal centre on the screen.
    float getGlobleXDependingOnArrow(ZeToolBarButton::ZeToolBarButtonType type) const;
    void showCornerNumber(int number, ZeToolBarButton::ZeToolBarButtonType type);

    void setBackGroundColor(const QColor &color);
    void setButtonSpace(int space);

    void setHiddenPolicy(ZeToolBarHidenPolicy policy);
    ZeToolBarHidenPolicy hiddenPolicy() const { return _policy; }
    void reloadAutoHidden();
    /// While the meeting window's settings menu is open the rest timer does not hide the bar.
    void setMeetingSettingShow(bool shown);

private Q_SLOTS:
    void mouseMoveTimeOut();
    void autoHiddenTimerTimeOut();

private:
    ZeToolBarButton *_makeButton(int index, ZeToolBarPosition position);
    void _apply(ZeToolBarButton *button, int index, ZeToolBarPosition position);
    void _setHide(bool hide);
    void _stopAutoHiddenTimer();
    void _stopTimers();

    QList<ZeToolBarButton *> _leftButtons;
    QList<ZeToolBarButton *> _rightButtons;
    QTimer *_autoHiddenTimer = nullptr; // child, made while the cursor rests
    QTimer *_mouseMoveTimer = nullptr;  // child, made while the policy hides automatically
    ZeToolBarHidenPolicy _policy = ZeToolBarHidenPolicyAutoHide;
    int _lastX = 0;
    int _lastY = 0;
    QPointer<QWidget> _watched;
    QMap<int, ZeIndexPath> _indexes; // button type -> place
    bool _meetingSettingShown = false;
    bool _hidden = false; // the state last reported to the delegate
    ZeToolBarDelegate *_delegate = nullptr;
    QHBoxLayout *_layout = nullptr;
};
