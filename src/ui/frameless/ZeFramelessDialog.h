#pragma once

#include "ZeFramelessHosterWrapper.h"

#include <QDialog>

/// The frameless dialog host: movable with an effect, not resizable and without double-click
/// maximise unless a subclass sets those attributes again. Dragging and the effect start with
/// setTitleBar. GUI thread only.
class ZeFramelessDialog : public QDialog, public ZeFramelessHosterWrapper
{
public:
    explicit ZeFramelessDialog(QWidget *parent = nullptr);
    ~ZeFramelessDialog() override;

    void setTitleBar(QWidget *titleBar) override;
    void setFramelessStyleSheet(const QString &path) override;
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void showFullScreen() override;

    // Centres the dialog over the widget, else over its parent, else on its screen.
    void moveToCenter(const QWidget *over);
    int exec() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
};
