#pragma once

#include "ZeFramelessHosterWrapper.h"

#include <QWidget>

/// The frameless top-level window host. Configure it in the subclass constructor; frameless behaviour,
/// dragging, resizing and the effect start with setTitleBar. The show slots go through the window
/// manager (they replace QWidget's functions of the same names for callers that use this type or
/// ZeFramelessHoster). GUI thread only.
class ZeFramelessWidget : public QWidget, public ZeFramelessHosterWrapper
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeFramelessWidget)
public:
    explicit ZeFramelessWidget(QWidget *parent = nullptr);
    ~ZeFramelessWidget() override;

    void setTitleBar(QWidget *titleBar) override;
    void setFramelessStyleSheet(const QString &path) override;

    int contentWidth() const;
    int contentHeight() const;
    void activateWindow();
    bool isTestResizing() const;
    bool isMoving() const;

public Q_SLOTS:
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void showFullScreen() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
};
