#pragma once

#include "ZeFramelessWidget.h"

/// The base of every frameless top-level window (login, home, meeting, chat, whiteboard, sharing,
/// web, diagnostics and floating tool windows). It adds the wiring of a BaseTitleBar's minimise,
/// maximise and close requests to the window and logs the sleep hook. GUI thread only; the window
/// is owned by whoever made it.
class BaseFramelessWidget : public ZeFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseFramelessWidget)
public:
    explicit BaseFramelessWidget(QWidget *parent = nullptr);
    ~BaseFramelessWidget() override;

    using ZeFramelessWidget::setTitleBar;
    /// Makes `bar` the draggable title area. A BaseTitleBar also gets its buttons excluded from
    /// dragging and its three requests connected to the window; for any other widget,
    /// `excludeButtons` excludes every button inside it from dragging.
    void setTitleBar(QWidget *bar, bool excludeButtons);

    /// Logs the sleep or wake-up and lets the kit handle it (returns false). Windows that override
    /// it call this version first.
    bool onDormancyStateChanged(bool dormant) override;

public Q_SLOTS:
    /// Closes the window; windows with their own close handling override it.
    virtual void onCloseAction();

private Q_SLOTS:
    void onMaximized(bool maximized);
};
