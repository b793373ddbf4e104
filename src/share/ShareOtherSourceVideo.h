#pragma once

#include "BaseFramelessWidget.h"
#include "SDKVideoFrameWrapper.h"
#include "ZeVideoFrameWatch.h"

#include <QString>

class OpenGLDisplay;
class QLabel;
class QPushButton;
class QVBoxLayout;
class VideoCell;

/// What the other-source preview shows.
enum videoType : qint32 {
    videoType_CaptureDevice = 0,
    videoType_NetworkStream = 1,
};

/// The window that shows the user what the other-video-source share sends: the engine's local
/// preview frames of the shared source on an I420 surface, under a title bar with minimise,
/// maximise and close. Closing it (its button or any close) emits `closeSiginal()`; the meeting
/// window then ends the share, releases and closes the preview and deletes it later. The user's
/// own camera is not touched: ending the content capture releases the second device. GUI thread
/// only.
class ShareOtherSourceVideo : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareOtherSourceVideo)
public:
    /// The source id of the engine's preview frames of the shared source.
    static const char *const kPreviewSourceId;

    /// Shows itself centred on its screen. `title` is kept and not shown.
    ShareOtherSourceVideo(videoType type, QWidget *parent, const QString &title);
    ~ShareOtherSourceVideo() override;

    /// Draws a preview frame of the shared source; frames of every other source are ignored.
    void onVideoFrameReady(QString dataSourceId, SDKVideoFrameWrapper videoFrame);
    /// Stops the engine's extra local preview of the source cell, when one is attached.
    void clearPreview();
    /// Called just before the owner closes the window: clears the preview and hands the source
    /// cell back to the pool.
    void releaseSourceVideo();

    videoType type() const { return _type; }
    // The window's parts and what it drew, for tests.
    OpenGLDisplay *display() const { return _display; }
    QPushButton *minimiseButton() const { return _minButton; }
    QPushButton *maximiseButton() const { return _maxButton; }
    QPushButton *closeButton() const { return _closeButton; }
    QLabel *titleLabel() const { return _titleLabel; }
    int framesDrawn() const { return _framesDrawn; }
    int lastBufferSize() const { return _lastBufferSize; }

Q_SIGNALS:
    void closeSiginal();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _buildForm();
    void _onMaximiseClicked();

    videoType const _type;
    QString const _title;
    OpenGLDisplay *_display = nullptr; // child
    VideoCell *_sourceCell = nullptr;  // borrowed from the pool; no caller attaches one yet
    QWidget *_titleBar = nullptr;      // the form's children from here on
    QLabel *_titleLabel = nullptr;
    QPushButton *_minButton = nullptr;
    QPushButton *_maxButton = nullptr;
    QPushButton *_closeButton = nullptr;
    QVBoxLayout *_videoLayout = nullptr;
    int _framesDrawn = 0;
    ZeVideoFrameWatch _frameWatch; // the preview's pushed frames, for as long as this window shows them
    int _lastBufferSize = 0;
    bool _badFrameLogged = false;
};
