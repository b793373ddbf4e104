#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class ZePlayerAudioBackground;

/// The media player's form, built in code: title bar, playlist column beside the video area, and
/// the control bar with the progress and volume bars. Widgets carry the object names the player's
/// handlers are connected by.
class Ui_ShareMediaPlayer
{
public:
    void setupUi(QWidget *player);
    /// The style of a picture button: `base` + "_normal.png", with "_hover" (the title bar's
    /// "_over"), "_click" and, when `disable`, "_disable" for those states.
    static QString pictureStyle(const QString &base, bool disable, const QString &hover = QStringLiteral("hover"));

    QWidget *titleBarContainer = nullptr;
    QWidget *titlePlaceholder = nullptr;
    QWidget *titlebar = nullptr;
    QLabel *titleLabel = nullptr;
    QWidget *titleActionContainer = nullptr;
    QPushButton *minBtn = nullptr;
    QPushButton *maxBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *videoContainer = nullptr;
    QWidget *playListContainer = nullptr;
    QWidget *playListInfoContainer = nullptr;
    QLabel *playListInfoLabel = nullptr;
    QWidget *playListActionContainer = nullptr;
    QPushButton *addBtn = nullptr;
    QPushButton *playModeBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QFrame *line = nullptr;
    QTableWidget *playListWidget = nullptr;
    QWidget *videoWidget = nullptr;
    QHBoxLayout *videoHorizontalLayout = nullptr;
    ZePlayerAudioBackground *audioBGContainer = nullptr;
    QWidget *toolBarWidget = nullptr;
    QWidget *mediaControlContainer = nullptr;
    QWidget *timeAxisContainer = nullptr;
    QWidget *timeAxis = nullptr;
    QWidget *controlContainer = nullptr;
    QPushButton *playBtn = nullptr;
    QPushButton *preBtn = nullptr;
    QPushButton *nextBtn = nullptr;
    QPushButton *micBtn = nullptr;
    QWidget *volumeAxisContainer = nullptr;
    QWidget *volumeAxis = nullptr;
    QWidget *volumeSlider = nullptr;
};
