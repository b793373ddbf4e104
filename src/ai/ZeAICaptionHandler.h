#pragma once

#include "ZeAICaptionMenu.h"
#include "ZeEngineMetaTypes.h"

#include <QMargins>
#include <QObject>
#include <QPointer>

class QTimer;
class ZeAICaptionView;

/// Runs AI live captions for one main meeting window, which makes it (as its parent) and keeps it
/// for its life: switches captions on and off in the engine, choosing the engine's language from
/// what the user says they speak; makes the overlay on the first click of the captions button and
/// the language menu on the first click of the indicator; hands the engine's records to the
/// overlay and hides and empties it after five seconds without one; keeps the overlay's margins,
/// anchor and stacking, and announces a raised overlay and the menu's visibility as named events.
/// The overlay and the menu belong to the Qt parents they are given. GUI thread only.
class ZeAICaptionHandler : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAICaptionHandler)
public:
    /// How long the overlay stays without a new record.
    static constexpr int kHideAfterMs = 5000;
    /// How long a switch-on that did not come from the captions button waits.
    static constexpr int kDelayedEnableMs = 2000;

    explicit ZeAICaptionHandler(QObject *parent);
    ~ZeAICaptionHandler() override;

    /// The captions button was clicked; `enable` is its new opened state.
    void handleAICaptionView(QWidget *parent, QWidget *anchor, bool enable);
    /// Stacks the overlay directly under the widget and follows that widget's stacking changes.
    void captionViewUnderStack(QWidget *widget);
    void setAICaptionViewMargins(int left, int top, int right, int bottom);
    void setAICaptionViewMargins(const QMargins &margins);
    void setAICaptionViewAnchor(QWidget *anchor) const;
    /// The indicator was clicked: makes the menu once and shows it at the anchor, or hides it.
    void handleAICaptionMenu(QWidget *parent, QWidget *anchor);
    /// The window was resized, maximised or restored.
    void updateAICaptionViewPos(bool hide) const;
    void setEnableAICaption(bool enable, bool reset);
    /// The meeting ends: from now on records are ignored and the overlay stays hidden.
    void release();

    bool isEnableAICaption() const { return _enabled; }
    bool isAICaptionMenuVisible() const;
    /// False while the client configuration forbids English captions.
    bool isSupportEnglishLang() const;

    ZeAICaptionView *captionView() const;
    ZeAICaptionMenu *captionMenu() const { return _menu; }
    QTimer *hideTimer() const { return _hideTimer; }
    /// The single shot that applies a switch-on: 0 ms after a click, kDelayedEnableMs otherwise.
    QTimer *enableTimer() const { return _enableTimer; }

public Q_SLOTS:
    void onAICaptionInfoChanged(const OrvaSDK::ZeAICaptionInfo &info);
    void onAICaptionMenuVisibleChanged() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onHideTimerTimeout();
    void updateEnableAICaption();
    void updateAICaptionLanguage();
    ZeAICaptionMenu::LanguageType defaultLanguageType() const;
    void resetAICaptionConfigs();

    QPointer<ZeAICaptionMenu> _menu;
    QPointer<ZeAICaptionView> _view;
    QTimer *_hideTimer = nullptr;
    QTimer *_enableTimer = nullptr; // child of the handler
    bool _enabled = false;
    bool _hidden = true;  // hidden by the timer until the next record
    bool _delayed = true; // the next switch-on waits kDelayedEnableMs
    QMargins _margins;
    bool _released = false;
};
