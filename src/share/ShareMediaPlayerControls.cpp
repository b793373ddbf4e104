#include "ShareMediaPlayer.h"

#include "OrvaSdkAdaptor.h"
#include "ShareMediaPack.h"
#include "UILogImpl.h"
#include "Ui_ShareMediaPlayer.h"
#include "ZePlayerMediaItem.h"
#include "ZePlayerMenu.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableWidget>

// The player's controls: play, seek and volume by mouse, mute, the playlist's rows, deleting,
// play modes, the folding playlist column and the window's own title bar.

namespace {

constexpr int kFoldAnimationMs = 100;
constexpr int kRowHeight = 36;
constexpr int kPlayListColumnWidth = 220;

// Where a knob of width `knob` lands for a press or drag at `p` on a bar of width `bar`.
int playerKnobX(int p, int knob, int bar, bool centred)
{
    if (p + knob >= bar)
        return bar - knob;
    if (p < 1)
        return 0;
    return qMax(0, centred ? p - knob / 2 : p);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Volume levels

ShareMediaPlayer::MediaVolumeLevel ShareMediaPlayer::volumeLevel(float volume)
{
    if (volume >= 0.7f)
        return VolumeHigh;
    if (volume >= 0.3f)
        return VolumeMiddle;
    if (volume > 0)
        return VolumeLow;
    return VolumeMuted;
}

QString ShareMediaPlayer::micStyle(MediaVolumeLevel level)
{
    static const char *const pictures[] = {"mic_high", "mic_mid", "mic_low", "mic_mute"};
    return QStringLiteral("image: url(:/icons/%1.png);  border: 0px;").arg(QLatin1String(pictures[level]));
}

void ShareMediaPlayer::_setVolumeLevel(MediaVolumeLevel level)
{
    if (level >= VolumeHigh && level <= VolumeMuted)
        _ui->micBtn->setStyleSheet(micStyle(level));
}

// ---------------------------------------------------------------------------------------------
// Play, mute, rows

void ShareMediaPlayer::on_playBtn_clicked()
{
    switch (_playState) {
    case Playing:
        pause();
        Q_EMIT mediaAction(Paused);
        break;
    case Stopped: {
        const QString current = _playlist->current();
        if (_playlist->index(current) >= 0)
            _playlist->replaceMedia(current);
        else
            _playlist->next();
        break;
    }
    default:
        play();
        Q_EMIT mediaAction(Resumed);
        break;
    }
}

void ShareMediaPlayer::on_micBtn_clicked()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const int span = _ui->volumeAxis->width() - _ui->volumeSlider->width();
    if (_muted) {
        _muted = false;
        bridge->adjustContentVolume(_volume);
        _setVolumeLevel(_volumeLevel);
        _placeKnob(_ui->volumeSlider, _ui->volumeAxis, int(float(span) * _volume));
    } else {
        _muted = true;
        bridge->adjustContentVolume(0.0f);
        _setVolumeLevel(VolumeMuted);
        _placeKnob(_ui->volumeSlider, _ui->volumeAxis, 0);
    }
}

void ShareMediaPlayer::on_playListWidget_cellDoubleClicked(int row, int column)
{
    Q_UNUSED(column)
    if (row < 0 || row >= _playlist->mediaCount())
        return;
    const bool otherWhilePlaying = _playState == Playing && row != _playlist->index();
    if (!otherWhilePlaying && _playState != Stopped)
        return;
    _playlist->replaceMedia(_playlist->at(row));
    _updateSelected();
}

void ShareMediaPlayer::mediaListChange(bool next, bool previous)
{
    _ui->preBtn->setEnabled(previous);
    _ui->nextBtn->setEnabled(next);
    _setInfoCount();
    _ui->playBtn->setEnabled(_playlist->mediaCount() > 0);
}

void ShareMediaPlayer::mediaAdded(int index, const QString &string)
{
    QTableWidget *table = _ui->playListWidget;
    // The rows of a whole hand-over are made at once (_reserveRows): growing the table row by row
    // re-lays every row widget each time.
    if (table->rowCount() < _playlist->mediaCount())
        table->setRowCount(_playlist->mediaCount());
    auto *item = new ZePlayerMediaItem(string); // the table owns it once set into its cell
    connect(item, &ZePlayerMediaItem::deleteMedia, this, &ShareMediaPlayer::_onRowDeleted);
    _rows.append(item);
    table->setCellWidget(index, 0, item);
    table->setRowHeight(index, kRowHeight);
    if (table->columnWidth(0) != kPlayListColumnWidth)
        table->setColumnWidth(0, kPlayListColumnWidth);
}

void ShareMediaPlayer::_reserveRows(int added)
{
    QTableWidget *table = _ui->playListWidget;
    if (table->rowCount() < _playlist->mediaCount() + added)
        table->setRowCount(_playlist->mediaCount() + added);
}

void ShareMediaPlayer::_onRowDeleted(ZePlayerMediaItem *item)
{
    // Only the current file's row moves playback on; deleting another row keeps the file playing.
    if (_rows.indexOf(item) == _playlist->index())
        _playlist->next();
    const int i = _rows.indexOf(item);
    if (i < 0)
        return;
    _ui->playListWidget->removeRow(i);
    _playlist->deleteMedia(i);
    _rows.removeAt(i);
}

void ShareMediaPlayer::_updateSelected()
{
    const int c = _playlist->index();
    if (c < 0) {
        if (_playlist->mediaCount() > 0)
            UILogImpl("UI", 2, "%s, index error:%d", "_updateSelected", c);
        return;
    }
    // Logged once, not per row: a long list would write a line for every file on every change.
    UILogImpl("UI", 2, "%s, curFileType:%d,mediaIndex: %d, curMediastr: %s", "_updateSelected", _fileKind, c,
              _playlist->current().toUtf8().constData());
    for (int i = 0; i < _playlist->mediaCount(); ++i) {
        auto *row = qobject_cast<ZePlayerMediaItem *>(_ui->playListWidget->cellWidget(i, 0));
        const ZePlayerMediaItem::ItemState state = i == c ? ZePlayerMediaItem::Current : ZePlayerMediaItem::Normal;
        // Rows already in their state keep their looks: restyling every row is what costs.
        if (row && (row->itemState() != state || state == ZePlayerMediaItem::Current))
            row->updateItemState(state);
    }
}

void ShareMediaPlayer::on_deleteBtn_clicked()
{
    _deleteAll();
}

void ShareMediaPlayer::_deleteAll()
{
    stop();
    // The rows' widgets may be inside their own signal: they go once it has returned.
    for (ZePlayerMediaItem *row : qAsConst(_rows))
        row->deleteLater();
    _ui->playListWidget->setRowCount(0);
    _playlist->clear();
    _ui->playListInfoLabel->setText(tr("0个本地文件"));
    _resetTimeLabel();
    _fitTimeLabel();
    _rows.clear();
}

// ---------------------------------------------------------------------------------------------
// Play modes

void ShareMediaPlayer::on_playModeBtn_clicked()
{
    auto *menu = new ZePlayerMenu(_playMode, this);
    connect(menu, &ZePlayerMenu::playModeChanged, this, &ShareMediaPlayer::_setPlayModeFromMenu);
    const QPoint corner = _ui->playListActionContainer->mapToGlobal(_ui->playModeBtn->geometry().bottomLeft());
    menu->exec(corner + QPoint(0, 5));
}

void ShareMediaPlayer::_setPlayModeFromMenu(QMediaPlaylist::PlaybackMode mode)
{
    _playMode = mode;
    _playlist->setPlayMode(mode);
    QString picture;
    switch (mode) {
    case QMediaPlaylist::Loop:
        picture = QStringLiteral(":/icons/loop_play");
        break;
    case QMediaPlaylist::Random:
        picture = QStringLiteral(":/icons/random_play");
        break;
    case QMediaPlaylist::CurrentItemInLoop:
        picture = QStringLiteral(":/icons/signle_play");
        break;
    default:
        picture = QStringLiteral(":/icons/playMode");
        break;
    }
    _ui->playModeBtn->setStyleSheet(Ui_ShareMediaPlayer::pictureStyle(picture, false));
}

// ---------------------------------------------------------------------------------------------
// The playlist column

void ShareMediaPlayer::_setFoldLook()
{
    const QString base = _folded ? QStringLiteral(":/icons/expand") : QStringLiteral(":/icons/fold");
    _foldBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:url(%1_normal.png);border-top-right-radius:3px;"
                       "border-bottom-right-radius:3px;}"
                       "QPushButton:hover{border-image:url(%1_hover.png);}"
                       "QPushButton:pressed{border-image:url(%1_click.png);}")
            .arg(base));
}

void ShareMediaPlayer::_placeFoldButton()
{
    const QRect column = _ui->playListContainer->geometry();
    _foldBtn->move(column.width(), column.center().y() - 48);
    _foldBtn->raise();
}

void ShareMediaPlayer::_toggleFold()
{
    _folded = !_folded;
    _runFoldAnimation(_folded);
}

void ShareMediaPlayer::_runFoldAnimation(bool fold)
{
    if (_foldAnimation) {
        _foldAnimation->stop();
        _foldAnimation->deleteLater();
    }
    const int width = _playListWidth > 0 ? _playListWidth : kPlayListColumnWidth;
    const int height = _ui->playListWidget->height();
    const QSize area = _ui->videoContainer->size();
    _foldAnimation = new QParallelAnimationGroup(this);
    const auto animate = [this](QWidget *widget, const QRect &from, const QRect &to) {
        auto *animation = new QPropertyAnimation(widget, "geometry", _foldAnimation);
        animation->setDuration(kFoldAnimationMs);
        animation->setEasingCurve(QEasingCurve::Linear);
        animation->setStartValue(from);
        animation->setEndValue(to);
        _foldAnimation->addAnimation(animation);
        return animation;
    };
    // The column leaves its layout's fixed width while it moves, and takes the end width after.
    _ui->playListContainer->setMinimumWidth(0);
    _ui->playListContainer->setMaximumWidth(kPlayListColumnWidth);
    const QRect button = _foldBtn->geometry();
    QPropertyAnimation *column = nullptr;
    if (fold) {
        column = animate(_ui->playListContainer, QRect(0, 0, width, height), QRect(0, 0, 0, height));
        animate(_foldBtn, button.translated(width - button.x(), 0), button.translated(-button.x(), 0));
        animate(_ui->videoWidget, _ui->videoWidget->geometry(), QRect(QPoint(0, 0), area));
    } else {
        column = animate(_ui->playListContainer, QRect(0, 0, 0, height), QRect(0, 0, width, height));
        animate(_foldBtn, button.translated(-button.x(), 0), button.translated(width - button.x(), 0));
        animate(_ui->videoWidget, QRect(QPoint(0, 0), area), QRect(width, 0, area.width() - width, area.height()));
    }
    connect(column, &QPropertyAnimation::finished, this, [this, fold] {
        _setFoldLook();
        _ui->playListContainer->setFixedWidth(fold ? 0 : kPlayListColumnWidth);
        _placeFoldButton();
    });
    _foldAnimation->start();
}

void ShareMediaPlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _placeFoldButton();
}

// ---------------------------------------------------------------------------------------------
// Mouse: seek, volume, moving the window

void ShareMediaPlayer::_placeKnob(QWidget *knob, QWidget *bar, int x)
{
    knob->move(x, knob == _seekKnob ? 0 : knob->y());
    bar->setStyleSheet(barFillStyle(float(x) / float(bar->width()), bar->height() / 2));
}

void ShareMediaPlayer::_applyVolumeFrom(int x)
{
    const int span = _ui->volumeAxis->width() - _ui->volumeSlider->width();
    const float volume = span > 0 ? float(x) / float(span) : 0.0f;
    _volume = volume;
    _volumeLevel = volumeLevel(volume);
    _setVolumeLevel(_volumeLevel);
    OrvaSdkAdaptor::getInstance()->adjustContentVolume(volume);
}

void ShareMediaPlayer::mousePressEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPos();
    const QPoint onTime = _ui->timeAxisContainer->mapFromGlobal(global);
    const QPoint onVolume = _ui->volumeAxisContainer->mapFromGlobal(global);
    if (_ui->timeAxis->geometry().contains(onTime)) {
        _dragMode = 2;
        _placeKnob(_seekKnob, _ui->timeAxis,
                   playerKnobX(onTime.x(), _seekKnob->width(), _ui->timeAxis->width(), true));
    } else if (_ui->volumeAxis->geometry().contains(onVolume)) {
        _dragMode = 3;
        const int x = playerKnobX(onVolume.x(), _ui->volumeSlider->width(), _ui->volumeAxis->width(), true);
        _placeKnob(_ui->volumeSlider, _ui->volumeAxis, x);
        _applyVolumeFrom(x);
    } else if (_seekKnob->geometry().contains(onTime)) {
        _dragMode = 2;
    } else if (_ui->volumeSlider->geometry().contains(onVolume)) {
        _dragMode = 3;
    } else if (_ui->titleBarContainer->rect().contains(_ui->titleBarContainer->mapFromGlobal(global))) {
        _dragMode = 1;
        _lastCursor = global;
    }
    QWidget::mousePressEvent(event);
}

void ShareMediaPlayer::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPos();
    switch (_dragMode) {
    case 2: {
        const int p = _ui->timeAxisContainer->mapFromGlobal(global).x();
        _placeKnob(_seekKnob, _ui->timeAxis, playerKnobX(p, _seekKnob->width(), _ui->timeAxis->width(), false));
        break;
    }
    case 3: {
        const int p = _ui->volumeAxisContainer->mapFromGlobal(global).x();
        const int x = playerKnobX(p, _ui->volumeSlider->width(), _ui->volumeAxis->width(), false);
        _placeKnob(_ui->volumeSlider, _ui->volumeAxis, x);
        _applyVolumeFrom(x);
        break;
    }
    case 1:
        move(pos() + global - _lastCursor);
        _lastCursor = global;
        break;
    default:
        break;
    }
    QWidget::mouseMoveEvent(event);
}

void ShareMediaPlayer::mouseReleaseEvent(QMouseEvent *event)
{
    if (_dragMode == 2) {
        const int span = _ui->timeAxis->width() - _seekKnob->width();
        if (span > 0)
            OrvaSdkAdaptor::getInstance()->seekContentCapture(qint64(double(_seekKnob->x()) / span * double(_duration)));
    }
    _dragMode = 0;
    QWidget::mouseReleaseEvent(event);
}

void ShareMediaPlayer::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (_ui->videoWidget->rect().contains(_ui->videoWidget->mapFromGlobal(event->globalPos())))
        on_maxBtn_clicked();
    QWidget::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The window

void ShareMediaPlayer::on_maxBtn_clicked()
{
    // The window's fixed size is lifted while it fills the screen.
    if (isFullScreen()) {
        showNormal();
        setFixedSize(kPlayerWidth, kPlayerHeight);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    }
}

void ShareMediaPlayer::on_closeBtn_clicked()
{
    _playlist->clear();
    close();
}

void ShareMediaPlayer::on_addBtn_clicked()
{
    Q_EMIT mediaAction(AddFiles);
}

void ShareMediaPlayer::closeEvent(QCloseEvent *event)
{
    Q_EMIT mediaAction(Closing);
    stop();
    QWidget::closeEvent(event);
}
