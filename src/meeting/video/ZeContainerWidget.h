#pragma once

#include "ZECW.h"

#include <QList>
#include <QPointer>
#include <QWidget>

/// A translucent tool window glued over a covered widget, keeping overlays above native video.
/// It follows the covered widget and its window through moves, resizes, screen and window-state
/// changes and the frameless kit's transitions. It is a Qt child of the covered widget and
/// publishes itself on it ("ze.container.widget", and "ze.video.proxy.widget" as the host of the
/// video cells' overlay layers). GUI thread only.
class ZeContainerWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeContainerWidget)
public:
    /// The property, on a widget whose covers live in another window, naming that window.
    static constexpr char kProxyProperty[] = "ze.video.proxy.widget";
    static ZeContainerWidget *createContainer(QWidget *widget, QWidget *reference);
    static ZeContainerWidget *get(const QWidget *widget);
    static QWidget *createToolWindow(QWidget *parent, bool hover);

    ZeContainerWidget(QWidget *widget, QWidget *reference);
    ~ZeContainerWidget() override;

    void setContainerAttribute(ZECW::ContainerAttributeFlag attribute, bool on = true);
    void setContainerAttributes(ZECW::ContainerAttribute attributes);
    ZECW::ContainerAttribute containerAttributes() const { return _attributes; }

    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    bool contains(QWidget *widget) const;
    QWidget *widget(int index) const;
    int count() const { return _widgets.size(); }

    void updateContainerPos();
    void updateContainerGeometry();
    void updateWidgetGeometry();

    bool isCombinedMoving() const { return _combinedMoving; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum StateBit : int
    {
        ReshowPending = 4,
        HiddenForStateChange = 8,
    };

    QWidget *_window() const;
    QPoint _windowPosition() const;
    void _computeContainerMargins();
    void _computeWidgetMargins();
    void _updateWidgetPos(QWidget *hosted);
    void _updateAllWidgetPos();
    void _moveCheck(const QPoint &position, bool forced);
    void _handleShowEvent();
    void _activate();
    void _handleCoveredEvent(QEvent *event);
    void _handleWindowEvent(QEvent *event);
    void _cutToChildren();

    QPointer<QWidget> _widget;
    bool _combinedMoving = false;
    QList<QWidget *> _widgets;
    QPointer<QWidget> _reference;
    ZECW::ContainerAttribute _attributes;
    int _state = 0;
    QPointer<QWidget> _filteredWindow;
};
