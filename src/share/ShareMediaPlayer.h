#pragma once

#include "ZeMediaRecords.h"
#include "ZeEngineEnums.h"

#include <QList>
#include <QMediaPlaylist>
#include <QParallelAnimationGroup>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class ShareMediaPack;
class Ui_ShareMediaPlayer;
class ZePlayerMediaItem;
class ZeVideoCell;

/// The window through which a participant shares local audio and video files. The engine decodes
/// and sends the current file; the player holds the playlist, asks the engine bridge to start,
/// pause, resume, seek, change the volume of and stop the file's capture, shows the engine's
/// progress, and shows the pooled local content cell for a video file or the record player for an
/// audio file. What the user does is reported with `mediaAction`; the meeting window owns the
/// player and disposes of it by deferred deletion, because actions 4 and 5 are emitted from inside
/// the player's own code. A frameless top-level window without parent. GUI thread only.
class ShareMediaPlayer : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareMediaPlayer)
public:
    enum Action {
        AddFiles = 0,     ///< the add button: the meeting window opens the file dialog again
        Unused = 1,
        Paused = 2,       ///< the user paused from the play button
        Resumed = 3,      ///< the user started or resumed from the play button
        Closing = 4,      ///< the window closes: the share ends
        ReplaceShare = 5, ///< another share must end first
        FileKindChanged = 6, ///< the current file changed kind: the engine's share restarts
    };
    Q_ENUM(Action)
    enum MediaVolumeLevel {
        VolumeHigh = 0,
        VolumeMiddle = 1,
        VolumeLow = 2,
        VolumeMuted = 3,
    };
    enum PlayState {
        Ready = 0,
        Playing = 1,
        PausedState = 2,
        Stopped = 3,
        Opened = 4,
    };
    static constexpr int kPlayerWidth = 960;
    static constexpr int kPlayerHeight = 628;
    static constexpr int kStartSharingDelayMs = 500;
    static constexpr int kNextFileDelayMs = 500;

    /// `sharingAtCreation`: content was being shared when the player was made.
    explicit ShareMediaPlayer(bool sharingAtCreation);
    ~ShareMediaPlayer() override;

    void updateMediaList(const QStringList &medias);
    void replaceMediaList(const QStringList &medias);
    void play();
    void pause();
    void stop();

    /// The time format of the time label: mm:ss below an hour, else hh:mm:ss.
    static QString timeText(qint64 ms);
    /// A file's whole length, to the nearest second, in the same form.
    static QString lengthText(qint64 ms);
    /// The style of a bar filled to `fraction` with corners of `radius`.
    static QString barFillStyle(float fraction, int radius);
    static QString micStyle(MediaVolumeLevel level);
    static MediaVolumeLevel volumeLevel(float volume);

    // State and parts, for tests
    ShareMediaPack *playlist() const { return _playlist.get(); }
    Ui_ShareMediaPlayer *form() const { return _ui.get(); }
    const QList<ZePlayerMediaItem *> &rows() const { return _rows; }
    ZeVideoCell *videoCell() const { return _videoCell; }
    int playState() const { return _playState; }
    float volume() const { return _volume; }
    MediaVolumeLevel mediaVolumeLevel() const { return _volumeLevel; }
    bool isMuted() const { return _muted; }
    bool isFolded() const { return _folded; }
    int fileKind() const { return _fileKind; }
    /// Whether the player has asked the engine to share its content; the engine may not have
    /// confirmed the start yet, and a share asked for must still be stopped.
    bool hasRequestedSharing() const { return _sharingRequested; }
    qint64 duration() const { return _duration; }
    QWidget *seekKnob() const { return _seekKnob; }
    QLabel *timeLabel() const { return _timeLabel; }
    QPushButton *foldButton() const { return _foldBtn; }
    QMediaPlaylist::PlaybackMode playMode() const { return _playMode; }
    QTimer *shareTimerA() const { return _shareTimerA; }
    QTimer *shareTimerB() const { return _shareTimerB; }
    QTimer *nextFileTimer() const { return _nextTimer; }
    /// The running fold or unfold animation; null when none ran yet.
    QParallelAnimationGroup *foldAnimation() const { return _foldAnimation; }

public Q_SLOTS:
    void onMediaFileEvent(OrvaSDK::ZeMediaFileEventType mediaType, OrvaSDK::ZeMediaFileEventArg arg);
    void onMediaFileStart(bool hasAudio, bool hasVideo);
    void onMediaFileStop(bool hasAudio, bool hasVideo);

Q_SIGNALS:
    /// `mediaType` is 3 except for action 5, which passes 0; the meeting window ignores it.
    void mediaAction(ShareMediaPlayer::Action action, int mediaType = 3);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void mediaListChange(bool next, bool previous);
    void mediaAdded(int index, const QString &string);
    void mediaChange(const QString &media);
    void timeChanged(int time);
    void on_maxBtn_clicked();
    void on_closeBtn_clicked();
    void on_addBtn_clicked();
    void on_playModeBtn_clicked();
    void on_deleteBtn_clicked();
    void on_playBtn_clicked();
    void on_micBtn_clicked();
    void on_playListWidget_cellDoubleClicked(int row, int column);

private:
    void _setPlayModeFromMenu(QMediaPlaylist::PlaybackMode mode);
    void _onRowDeleted(ZePlayerMediaItem *item);
    void _reserveRows(int added);
    void _updateSelected();
    void _deleteAll();
    void _arrangeDisplay(int kind);
    void _startSharing();
    void _startCapture(const QString &media);
    void _setPlayPictures(bool playing);
    void _setInfoCount();
    void _resetTimeLabel();
    void _fitTimeLabel();
    void _placeFoldButton();
    void _setFoldLook();
    void _toggleFold();
    void _runFoldAnimation(bool fold);
    void _placeKnob(QWidget *knob, QWidget *bar, int x);
    void _applyVolumeFrom(int x);
    void _setVolumeLevel(MediaVolumeLevel level);

    std::unique_ptr<Ui_ShareMediaPlayer> const _ui;
    bool _sharingAtCreation = false;
    std::unique_ptr<ShareMediaPack> const _playlist;
    QList<ZePlayerMediaItem *> _rows;
    ZeVideoCell *_videoCell = nullptr; // the pool's; never owned
    int _playState = Stopped;
    float _volume = 0.5f;
    MediaVolumeLevel _volumeLevel = VolumeMiddle;
    bool _muted = false;
    QWidget *_seekKnob = nullptr;
    QString _totalText;
    QLabel *_timeLabel = nullptr;
    QMediaPlaylist::PlaybackMode _playMode = QMediaPlaylist::Sequential;
    bool _folded = false;
    QPushButton *_foldBtn = nullptr;
    int _playListWidth = -1;
    int _dragMode = 0; // 0 none, 1 the window, 2 the seek knob, 3 the volume knob
    QPoint _lastCursor;
    qint64 _duration = 0;
    int _fileKind = 0; // 0 unrecognised, 1 audio, 3 video
    bool _sharingRequested = false;
    QTimer *_shareTimerA = nullptr;
    QTimer *_shareTimerB = nullptr;
    QTimer *_nextTimer = nullptr;
    QPointer<QParallelAnimationGroup> _foldAnimation;
};
