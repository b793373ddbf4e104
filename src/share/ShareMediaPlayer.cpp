#include "ShareMediaPlayer.h"

#include "OrvaSdkAdaptor.h"
#include "SDKVideoFrameWrapper.h"
#include "ShareMediaPack.h"
#include "UILogImpl.h"
#include "Ui_ShareMediaPlayer.h"
#include "VideoCell.h"
#include "ZeContainerWidget.h"
#include "ZePlayerAudioBackground.h"
#include "ZePlayerMediaItem.h"
#include "ZeRenderManager.h"
#include "ZeResourceManager.h"

#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>

#include <string>

// The player's files and the engine: building the window, a change of the current file, the
// engine's reports, the display area and the time display. Mouse handling, the playlist column
// and the buttons are in ShareMediaPlayerControls.cpp.

namespace {

const QString kPlayerBundle = QStringLiteral("ZePlayer.rcc");
const QString kTimeLabelMarkup =
    QStringLiteral("<font color = #e5ffffff >%1/</font><font color = #99ffffff >%2</font>");

} // namespace

ShareMediaPlayer::ShareMediaPlayer(bool sharingAtCreation)
    : QWidget(nullptr)
    , _ui(std::make_unique<Ui_ShareMediaPlayer>())
    , _sharingAtCreation(sharingAtCreation)
    , _playlist(std::make_unique<ShareMediaPack>())
{
    _ui->setupUi(this);
    ZeResourceManager::registerResource(kPlayerBundle);
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(kPlayerWidth, kPlayerHeight);
    setWindowTitle(tr("媒体播放器"));
    _ui->timeAxis->setStyleSheet(barFillStyle(0, _ui->timeAxis->height() / 2));
    _ui->volumeAxis->setStyleSheet(barFillStyle(
        float(_ui->volumeSlider->x()) / float(_ui->volumeAxis->width()), _ui->volumeAxis->height() / 2));
    _timeLabel = new QLabel(_ui->controlContainer);
    _timeLabel->setObjectName(QStringLiteral("timeLabel"));
    _timeLabel->setStyleSheet(QStringLiteral("font: 12px;"));
    _timeLabel->setTextFormat(Qt::RichText);
    _timeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    _resetTimeLabel();

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigMediaFileEvent, this, &ShareMediaPlayer::onMediaFileEvent);
    connect(bridge, &OrvaSdkAdaptor::sigMediaFileStart, this, &ShareMediaPlayer::onMediaFileStart);
    connect(bridge, &OrvaSdkAdaptor::sigMediaFileStop, this, &ShareMediaPlayer::onMediaFileStop);
    connect(_playlist.get(), &ShareMediaPack::mediaListChange, this, &ShareMediaPlayer::mediaListChange);
    connect(_playlist.get(), &ShareMediaPack::mediaAdded, this, &ShareMediaPlayer::mediaAdded);
    connect(_playlist.get(), &ShareMediaPack::mediaChange, this, &ShareMediaPlayer::mediaChange);
    connect(_ui->preBtn, &QPushButton::pressed, _playlist.get(), &ShareMediaPack::previous);
    connect(_ui->nextBtn, &QPushButton::pressed, _playlist.get(), &ShareMediaPack::next);
    connect(_ui->minBtn, &QPushButton::pressed, this, &QWidget::showMinimized);
    qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");
    qRegisterMetaType<ShareMediaPlayer::Action>("ShareMediaPlayer::Action");

    _shareTimerA = new QTimer(this);
    _shareTimerB = new QTimer(this);
    _nextTimer = new QTimer(this);
    for (QTimer *timer : {_shareTimerA, _shareTimerB, _nextTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(kStartSharingDelayMs);
    }
    connect(_shareTimerA, &QTimer::timeout, this, &ShareMediaPlayer::_startSharing);
    connect(_shareTimerB, &QTimer::timeout, this, &ShareMediaPlayer::_startSharing);
    connect(_nextTimer, &QTimer::timeout, _playlist.get(), &ShareMediaPack::next);

    _seekKnob = new QWidget(_ui->timeAxisContainer);
    _seekKnob->setObjectName(QStringLiteral("seekKnob"));
    _seekKnob->setAttribute(Qt::WA_StyledBackground);
    _seekKnob->setGeometry(0, 0, 14, 14);
    _seekKnob->setStyleSheet(
        QStringLiteral("background-color: white; border: 3px solid #53bbff; border-radius: 7px;"));
    _ui->playListWidget->setStyleSheet(_ui->playListWidget->styleSheet()
                                       + QStringLiteral("QTableWidget::item:selected{background-color:rgb(23, 26, 30);}"));
    _foldBtn = new QPushButton(_ui->videoContainer);
    _foldBtn->setObjectName(QStringLiteral("foldBtn"));
    _foldBtn->setContentsMargins(0, 0, 0, 0);
    _foldBtn->setFixedSize(20, 96);
    _foldBtn->setFocusPolicy(Qt::NoFocus);
    _foldBtn->setCursor(Qt::PointingHandCursor);
    _setFoldLook();
    connect(_foldBtn, &QPushButton::pressed, this, &ShareMediaPlayer::_toggleFold);
    _ui->micBtn->setStyleSheet(QStringLiteral("image: url(:/icons/mic_mid.png); border: 0px;"));
    _ui->playBtn->setEnabled(false);
    _setInfoCount();
    QMetaObject::connectSlotsByName(this);
}

ShareMediaPlayer::~ShareMediaPlayer()
{
    ZeResourceManager::unregisterResource(kPlayerBundle);
    disconnect(OrvaSdkAdaptor::getInstance(), nullptr, this, nullptr);
    disconnect(_playlist.get(), nullptr, this, nullptr);
    _timeLabel->deleteLater();
    _rows.clear(); // the table owns the row widgets
    if (_videoCell) {
        // The pool's content cell must outlive the player.
        _ui->videoHorizontalLayout->removeWidget(_videoCell);
        _videoCell->hide();
        _videoCell->setParent(nullptr);
        _videoCell = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Files

void ShareMediaPlayer::updateMediaList(const QStringList &medias)
{
    if (_sharingAtCreation && _playlist->mediaCount() > 0) {
        Q_EMIT mediaAction(ReplaceShare, 0);
        _sharingAtCreation = false;
    }
    _reserveRows(medias.size());
    _playlist->addMedias(medias);
}

void ShareMediaPlayer::replaceMediaList(const QStringList &medias)
{
    if (medias.isEmpty())
        return;
    const int earlier = _playlist->mediaCount();
    _reserveRows(medias.size());
    _playlist->addMedias(medias);
    _playlist->replaceMedia(_playlist->at(earlier));
    for (int i = 0; i < earlier; ++i) {
        _ui->playListWidget->removeRow(0);
        _playlist->deleteMedia(0);
        _rows.removeAt(0);
    }
    _updateSelected();
}

void ShareMediaPlayer::play()
{
    if (_playState == PausedState) {
        OrvaSdkAdaptor::getInstance()->resumeContentCapture();
        return;
    }
    if (_playlist->mediaCount() == 0)
        return;
    const int current = _playlist->index();
    _startCapture(_playlist->at(current < 0 ? 0 : current));
}

void ShareMediaPlayer::pause()
{
    OrvaSdkAdaptor::getInstance()->pauseContentCapture();
}

void ShareMediaPlayer::stop()
{
    OrvaSdkAdaptor::getInstance()->stopContentCapture();
}

void ShareMediaPlayer::_startCapture(const QString &media)
{
    const QByteArray path = media.toUtf8(); // lives until the call returns
    OrvaSDK::ZeContentInfo content;
    content.name = path.constData();
    OrvaSdkAdaptor::getInstance()->startContentCapture(OrvaSDK::ZeContentCaptureType_MediaFile, content, true);
}

void ShareMediaPlayer::_startSharing()
{
    _sharingRequested = true;
    OrvaSdkAdaptor::getInstance()->startContentSharing(OrvaSDK::ZeDualStreamMode(_fileKind), true, false);
}

void ShareMediaPlayer::mediaChange(const QString &media)
{
    _setInfoCount();
    _duration = 0;
    _ui->titleLabel->setText(ShareMediaPack::displayName(media));
    if (media.isEmpty()) {
        stop();
        return;
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const std::wstring nativePath = QDir::toNativeSeparators(media).toStdWString();
    const OrvaSDK::ZeMediaFileType type = bridge->getMediaFileType(nativePath.c_str());
    UILogImpl("UI", 2, "%s, media: %s, curFileType:%d, fileType:%d, w:%d, h:%d", "mediaChange",
              media.toUtf8().constData(), _fileKind, type.type, type.width, type.height);
    bool arrange = true;
    bool startTimerA = true;
    if (_fileKind != 0) {
        bridge->stopContentCapture();
        if (type.type == _fileKind) {
            startTimerA = false;
        } else if (type.type != 0) {
            Q_EMIT mediaAction(FileKindChanged);
        } else if (_fileKind == 3) {
            // Nothing the engine can show follows a video: the player empties.
            _deleteAll();
        } else {
            Q_EMIT mediaAction(ReplaceShare, 0);
        }
    } else if (type.type == 0) {
        arrange = false;
        startTimerA = false;
    }
    if (startTimerA) {
        _fileKind = type.type;
        _shareTimerA->start();
    }
    if (arrange)
        _arrangeDisplay(_fileKind);
    _shareTimerB->start();
    _startCapture(media);
    _updateSelected();
}

// ---------------------------------------------------------------------------------------------
// Display area

void ShareMediaPlayer::_arrangeDisplay(int kind)
{
    if (kind == 1) {
        if (!_videoCell)
            return;
        _videoCell->setParent(nullptr);
        _ui->videoHorizontalLayout->removeWidget(_videoCell);
        _ui->videoHorizontalLayout->addWidget(_ui->audioBGContainer);
        _videoCell = nullptr;
        _ui->audioBGContainer->show();
        return;
    }
    if (kind != 3)
        return;
    if (_videoCell) {
        _videoCell->show();
        _videoCell->raise();
    } else {
        _foldBtn->hide();
        _videoCell = ZeRenderManager::instance()->getZeVideoCell(0, ZeRenderGetOrigin_LocalContent);
        if (!_videoCell)
            return;
        _videoCell->hide();
        _videoCell->setLocalPreview(true);
        _ui->videoHorizontalLayout->removeWidget(_ui->audioBGContainer);
        _ui->videoHorizontalLayout->addWidget(_videoCell);
        ZeContainerWidget *container = ZeContainerWidget::get(_ui->videoContainer);
        if (!container) {
            container = ZeContainerWidget::createContainer(_ui->videoContainer, nullptr);
            container->setContainerAttribute(ZECW::SyncGeometry, true);
        }
        _videoCell->show();
        _videoCell->raise();
        _foldBtn->show();
        container->addWidget(_foldBtn);
        _placeFoldButton();
    }
    _ui->audioBGContainer->hide();
}

// ---------------------------------------------------------------------------------------------
// Engine reports

void ShareMediaPlayer::onMediaFileEvent(OrvaSDK::ZeMediaFileEventType mediaType, OrvaSDK::ZeMediaFileEventArg arg)
{
    switch (int(mediaType)) {
    case OrvaSDK::ZeMediaFileEventType_Duration:
        _duration = arg.durationMs;
        _playState = Ready;
        _totalText = lengthText(_duration);
        break;
    case OrvaSDK::ZeMediaFileEventType_Opened:
        _playState = Opened;
        break;
    case OrvaSDK::ZeMediaFileEventType_Playing:
        _playState = Playing;
        if (arg.applyVolume)
            OrvaSdkAdaptor::getInstance()->adjustContentVolume(_volume);
        _setPlayPictures(true);
        if (_fileKind == 1)
            _ui->audioBGContainer->play(true);
        break;
    case OrvaSDK::ZeMediaFileEventType_Paused:
        _playState = PausedState;
        _setPlayPictures(false);
        if (_fileKind == 1)
            _ui->audioBGContainer->play(false);
        break;
    case OrvaSDK::ZeMediaFileEventType_Stop:
        _playState = Stopped;
        _setPlayPictures(false);
        UILogImpl("UI", 2, "%s, ZeMediaFileEventType_STOP", "onMediaFileEvent");
        if (_fileKind == 1)
            _ui->audioBGContainer->play(false);
        _updateSelected();
        break;
    case OrvaSDK::ZeMediaFileEventType_Progress:
        timeChanged(arg.positionMs);
        if (_duration != 0 && _duration == arg.positionMs)
            _nextTimer->start();
        break;
    default:
        break;
    }
}

void ShareMediaPlayer::onMediaFileStart(bool hasAudio, bool hasVideo)
{
    Q_UNUSED(hasAudio)
    Q_UNUSED(hasVideo)
}

void ShareMediaPlayer::onMediaFileStop(bool hasAudio, bool hasVideo)
{
    Q_UNUSED(hasAudio)
    Q_UNUSED(hasVideo)
}

void ShareMediaPlayer::_setPlayPictures(bool playing)
{
    _ui->playBtn->setStyleSheet(Ui_ShareMediaPlayer::pictureStyle(
        playing ? QStringLiteral(":/icons/pause") : QStringLiteral(":/icons/play"), true));
}

// ---------------------------------------------------------------------------------------------
// Time display

QString ShareMediaPlayer::timeText(qint64 ms)
{
    const qint64 s = ms / 1000;
    const QLatin1Char zero('0');
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, zero)
        .arg((s % 3600) / 60, 2, 10, zero)
        .arg(s % 60, 2, 10, zero);
}

QString ShareMediaPlayer::lengthText(qint64 ms)
{
    // A file's length is told to the nearest second: a container's duration may end at its last
    // frame's start (11.96 s for 300 frames at 25 a second), which is a 12-second clip.
    return timeText(ms < 0 ? ms : (ms + 500) / 1000 * 1000);
}

QString ShareMediaPlayer::barFillStyle(float fraction, int radius)
{
    return QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #53bbff, stop:%1 #53bbff, "
                          "stop:%2 #71ffffff, stop:1.0 #71ffffff); border-radius: %3px;")
        .arg(QString::number(double(fraction)), QString::number(double(fraction) + 0.0001), QString::number(radius));
}

void ShareMediaPlayer::timeChanged(int time)
{
    _timeLabel->setText(kTimeLabelMarkup.arg(timeText(time), _totalText));
    _fitTimeLabel();
    const int span = _ui->timeAxis->width() - _seekKnob->width();
    // A position outside the file, or a file of unknown length, keeps the knob on its bar.
    int x = 0;
    if (_duration > 0)
        x = int(qBound<qint64>(0, qint64(span) * time / _duration, span));
    _seekKnob->move(x, 0);
    _ui->timeAxis->setStyleSheet(barFillStyle(float(x) / float(_ui->timeAxis->width()), _ui->timeAxis->height() / 2));
}

void ShareMediaPlayer::_fitTimeLabel()
{
    // Measured as shown: the markup's own characters would make the label reach over the volume
    // controls and take their clicks.
    _timeLabel->resize(_timeLabel->sizeHint().width(), _timeLabel->height());
}

void ShareMediaPlayer::_resetTimeLabel()
{
    _timeLabel->setText(kTimeLabelMarkup.arg(QStringLiteral("00:00"), QStringLiteral("00:00")));
}

void ShareMediaPlayer::_setInfoCount()
{
    _ui->playListInfoLabel->setText(QString::number(_playlist->mediaCount()) + tr("个本地文件"));
}

void ShareMediaPlayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_videoCell && _fileKind == 3) {
        _ui->audioBGContainer->hide();
        _videoCell->show();
        _videoCell->raise();
        _foldBtn->show();
    } else {
        _ui->audioBGContainer->show();
    }
    if (_timeLabel->text().isEmpty())
        _resetTimeLabel();
    // The form's sizes are known once its layout has run.
    if (layout())
        layout()->activate();
    _placeFoldButton();
    const QRect next = _ui->nextBtn->geometry();
    _timeLabel->setGeometry(next.right() + 30, 4, _timeLabel->width(), 16);
    _fitTimeLabel();
    if (_ui->playListContainer->width() != 0)
        _playListWidth = _ui->playListContainer->width();
}

#include "moc_ShareMediaPlayer.cpp"
