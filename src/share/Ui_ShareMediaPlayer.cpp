#include "Ui_ShareMediaPlayer.h"

#include "ZePlayerAudioBackground.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

template <typename T>
T *playerFormChild(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QWidget *styledPlayerPanel(QWidget *parent, const char *name, const QString &background)
{
    auto *widget = playerFormChild<QWidget>(parent, name);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("QWidget#%1{background-color: %2;}").arg(QLatin1String(name), background));
    return widget;
}

QPushButton *playerPictureButton(QWidget *parent, const char *name, const QString &picture, bool disable)
{
    auto *button = playerFormChild<QPushButton>(parent, name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(Ui_ShareMediaPlayer::pictureStyle(picture, disable));
    return button;
}

QHBoxLayout *playerRow(QWidget *parent, int left, int top, int right, int bottom, int spacing)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QString Ui_ShareMediaPlayer::pictureStyle(const QString &base, bool disable, const QString &hover)
{
    QString style = QStringLiteral("QPushButton{border:none;background:transparent;border-image:url(%1_normal.png);}"
                                   "QPushButton:hover{border-image:url(%1_%2.png);}"
                                   "QPushButton:pressed{border-image:url(%1_click.png);}")
                        .arg(base, hover);
    if (disable)
        style += QStringLiteral("QPushButton:disabled{border-image:url(%1_disable.png);}").arg(base);
    return style;
}

void Ui_ShareMediaPlayer::setupUi(QWidget *player)
{
    player->setObjectName(QStringLiteral("ShareMediaPlayer"));
    player->setStyleSheet(QStringLiteral("QMenu{\nbackground-color: #2a2e33;\nfont-size:  12px;\nborder-radius:3px;\n}"));
    player->setMouseTracking(false);
    auto *outer = new QVBoxLayout(player);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    titleBarContainer = styledPlayerPanel(player, "titleBarContainer", QStringLiteral("rgb(36, 41, 54)"));
    titleBarContainer->setFixedHeight(32);
    QHBoxLayout *titleRow = playerRow(titleBarContainer, 0, 0, 0, 0, 0);
    titlePlaceholder = playerFormChild<QWidget>(titleBarContainer, "titlePlaceholder");
    titlePlaceholder->setFixedWidth(108);
    titleRow->addWidget(titlePlaceholder);
    titlebar = playerFormChild<QWidget>(titleBarContainer, "titlebar");
    QHBoxLayout *titleTextRow = playerRow(titlebar, 0, 0, 0, 0, 0);
    titleLabel = playerFormChild<QLabel>(titlebar, "titleLabel");
    titleLabel->setStyleSheet(QStringLiteral("color: white; font-size: 12px;"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleTextRow->addWidget(titleLabel);
    titleRow->addWidget(titlebar, 1);
    titleActionContainer = playerFormChild<QWidget>(titleBarContainer, "titleActionContainer");
    titleActionContainer->setFixedSize(108, 32);
    QHBoxLayout *actionRow = playerRow(titleActionContainer, 0, 0, 0, 0, 0);
    minBtn = playerPictureButton(titleActionContainer, "minBtn", QStringLiteral(":/res/meeting/min"), false);
    maxBtn = playerPictureButton(titleActionContainer, "maxBtn", QStringLiteral(":/res/meeting/max"), false);
    closeBtn = playerPictureButton(titleActionContainer, "closeBtn", QStringLiteral(":/res/meeting/close"), false);
    for (QPushButton *button : {minBtn, maxBtn, closeBtn}) {
        button->setFixedSize(36, 32);
        button->setStyleSheet(Ui_ShareMediaPlayer::pictureStyle(
            QStringLiteral(":/res/meeting/") + button->objectName().chopped(3), false, QStringLiteral("over")));
        actionRow->addWidget(button);
    }
    titleRow->addWidget(titleActionContainer);
    outer->addWidget(titleBarContainer);

    videoContainer = styledPlayerPanel(player, "videoContainer", QStringLiteral("black"));
    videoContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QHBoxLayout *videoRow = playerRow(videoContainer, 0, 0, 0, 0, 0);
    playListContainer = styledPlayerPanel(videoContainer, "playListContainer", QStringLiteral("#171a1e"));
    playListContainer->setMaximumWidth(220);
    playListContainer->setFixedWidth(220);
    auto *listColumn = new QVBoxLayout(playListContainer);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    playListInfoContainer = playerFormChild<QWidget>(playListContainer, "playListInfoContainer");
    playListInfoContainer->setFixedHeight(32);
    QHBoxLayout *infoRow = playerRow(playListInfoContainer, 16, 0, 4, 0, 0);
    playListInfoLabel = playerFormChild<QLabel>(playListInfoContainer, "playListInfoLabel");
    playListInfoLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #99ffffff;"));
    infoRow->addWidget(playListInfoLabel, 1);
    playListActionContainer = playerFormChild<QWidget>(playListInfoContainer, "playListActionContainer");
    playListActionContainer->setFixedSize(96, 32);
    QHBoxLayout *listActions = playerRow(playListActionContainer, 8, 8, 8, 8, 16);
    addBtn = playerPictureButton(playListActionContainer, "addBtn", QStringLiteral(":/icons/addMedia"), false);
    playModeBtn =
        playerPictureButton(playListActionContainer, "playModeBtn", QStringLiteral(":/icons/playMode"), false);
    deleteBtn = playerPictureButton(playListActionContainer, "deleteBtn", QStringLiteral(":/icons/delete"), false);
    for (QPushButton *button : {addBtn, playModeBtn, deleteBtn}) {
        button->setFixedSize(16, 16);
        listActions->addWidget(button);
    }
    infoRow->addWidget(playListActionContainer);
    listColumn->addWidget(playListInfoContainer);
    line = playerFormChild<QFrame>(playListContainer, "line");
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: #33ffffff; border: none;"));
    listColumn->addWidget(line);
    playListWidget = playerFormChild<QTableWidget>(playListContainer, "playListWidget");
    playListWidget->setColumnCount(1);
    playListWidget->setFrameShape(QFrame::NoFrame);
    playListWidget->horizontalHeader()->hide();
    playListWidget->verticalHeader()->hide();
    playListWidget->setShowGrid(false);
    playListWidget->setCornerButtonEnabled(false);
    playListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    playListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    playListWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    playListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    playListWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
    playListWidget->setFocusPolicy(Qt::NoFocus);
    playListWidget->setStyleSheet(QStringLiteral("QTableWidget{background-color: #171a1e;}"));
    listColumn->addWidget(playListWidget, 1);
    videoRow->addWidget(playListContainer);
    videoWidget = styledPlayerPanel(videoContainer, "videoWidget", QStringLiteral("black"));
    videoHorizontalLayout = playerRow(videoWidget, 0, 0, 0, 0, 0);
    audioBGContainer = new ZePlayerAudioBackground(videoWidget);
    audioBGContainer->setObjectName(QStringLiteral("audioBGContainer"));
    audioBGContainer->setMinimumSize(0, 0);
    audioBGContainer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    videoHorizontalLayout->addWidget(audioBGContainer);
    videoRow->addWidget(videoWidget, 1);
    outer->addWidget(videoContainer, 1);

    toolBarWidget = styledPlayerPanel(player, "toolBarWidget", QStringLiteral("rgb(35, 36, 51)"));
    toolBarWidget->setFixedHeight(56);
    QHBoxLayout *toolRow = playerRow(toolBarWidget, 24, 0, 24, 0, 0);
    mediaControlContainer = playerFormChild<QWidget>(toolBarWidget, "mediaControlContainer");
    mediaControlContainer->setMouseTracking(true);
    auto *controlColumn = new QVBoxLayout(mediaControlContainer);
    controlColumn->setSpacing(5);
    controlColumn->setContentsMargins(0, 5, 0, 8);
    timeAxisContainer = playerFormChild<QWidget>(mediaControlContainer, "timeAxisContainer");
    timeAxisContainer->setFixedHeight(14);
    auto *axisRow = new QVBoxLayout(timeAxisContainer);
    axisRow->setContentsMargins(0, 5, 0, 5);
    timeAxis = playerFormChild<QWidget>(timeAxisContainer, "timeAxis");
    timeAxis->setAttribute(Qt::WA_StyledBackground);
    timeAxis->setFixedHeight(4);
    axisRow->addWidget(timeAxis);
    controlColumn->addWidget(timeAxisContainer);
    controlContainer = playerFormChild<QWidget>(mediaControlContainer, "controlContainer");
    controlContainer->setFixedHeight(24);
    QHBoxLayout *controls = playerRow(controlContainer, 0, 0, 0, 0, 0);
    playBtn = playerPictureButton(controlContainer, "playBtn", QStringLiteral(":/icons/play"), true);
    preBtn = playerPictureButton(controlContainer, "preBtn", QStringLiteral(":/icons/pre"), true);
    nextBtn = playerPictureButton(controlContainer, "nextBtn", QStringLiteral(":/icons/next"), true);
    for (QPushButton *button : {playBtn, preBtn, nextBtn})
        button->setFixedSize(24, 24);
    preBtn->setEnabled(false);
    controls->addWidget(playBtn);
    controls->addSpacing(24);
    controls->addWidget(preBtn);
    controls->addSpacing(16);
    controls->addWidget(nextBtn);
    controls->addStretch(1);
    micBtn = playerFormChild<QPushButton>(controlContainer, "micBtn");
    micBtn->setFixedSize(20, 20);
    micBtn->setFlat(true);
    micBtn->setFocusPolicy(Qt::NoFocus);
    micBtn->setCursor(Qt::PointingHandCursor);
    controls->addWidget(micBtn);
    controls->addSpacing(4);
    volumeAxisContainer = playerFormChild<QWidget>(controlContainer, "volumeAxisContainer");
    volumeAxisContainer->setFixedSize(72, 24);
    volumeAxis = playerFormChild<QWidget>(volumeAxisContainer, "volumeAxis");
    volumeAxis->setAttribute(Qt::WA_StyledBackground);
    volumeAxis->setGeometry(0, 11, 72, 2);
    volumeSlider = playerFormChild<QWidget>(volumeAxisContainer, "volumeSlider");
    volumeSlider->setAttribute(Qt::WA_StyledBackground);
    volumeSlider->setGeometry(30, 6, 12, 12);
    volumeSlider->setStyleSheet(QStringLiteral("background-color: white; border-radius: 6px;"));
    controls->addWidget(volumeAxisContainer);
    controlColumn->addWidget(controlContainer);
    toolRow->addWidget(mediaControlContainer);
    outer->addWidget(toolBarWidget);
}
