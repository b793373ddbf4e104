#pragma once

#include "ZeVideoRender.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <memory>

/// A push renderer: draws the I420 frames handed to it with three single-channel textures and a
/// YUV shader, turned, mirrored and letterboxed on the GPU. Shares each frame's bytes with the
/// pushing side instead of copying them.
class OpenGLDisplay : public QOpenGLWidget, public QOpenGLFunctions, public ZeVideoRender
{
    Q_OBJECT
    Q_DISABLE_COPY(OpenGLDisplay)
public:
    explicit OpenGLDisplay(QWidget *parent = nullptr);
    ~OpenGLDisplay() override;

    void setVideoInfo(const QString &, bool, int, int) override {}
    void initBuffer(int) override {}
    void requestRender(const QSharedPointer<uint8_t> &data, int byteSize, int width, int height,
                       int aspectNumerator, int aspectDenominator, int rotation, bool mirror) override;
    void clearDraw() override;
    bool takesPushedFrames() const override { return true; }

    bool holdsFrame() const;
    /// How often the plane textures were (re)specified: only when the frame size changes.
    int textureSpecifications() const;

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void showEvent(QShowEvent *event) override;

private:
    class OpenGLDisplayImpl;
    std::unique_ptr<OpenGLDisplayImpl> const _impl;
    float _vertices[8];
    float _textureCoordinates[8];
    int _viewportWidth = 1;
    int _viewportHeight = 1;
};
