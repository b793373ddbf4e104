#pragma once

#include "ZeVideoRender.h"

#include <QOpenGLWidget>
#include <QTimer>

/// Lets the engine draw the source's latest frame into this widget's GL context with a renderer
/// of its own, every 40 ms while the widget is visible.
class NativeGLRenderWidget : public QOpenGLWidget, public ZeVideoRender
{
    Q_OBJECT
    Q_DISABLE_COPY(NativeGLRenderWidget)
public:
    explicit NativeGLRenderWidget(QWidget *parent = nullptr);
    ~NativeGLRenderWidget() override;

    void setVideoInfo(const QString &sourceId, bool isContent, int width, int height) override;

    QString sourceId() const { return _sourceId; }
    bool isRefreshing() const { return _repaintTimer.isActive(); }
    quint64 glRender() const { return _glRender; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString _sourceId;
    bool _contentFlag = false;
    int _hintWidth = 0;
    int _hintHeight = 0;
    quint64 _glRender = 0;
    QTimer _repaintTimer;
};
