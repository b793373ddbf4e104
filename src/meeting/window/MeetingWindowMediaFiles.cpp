#include "MeetingWindow.h"

#include "MeetingCommonTools.h"
#include "OrvaSdkAdaptor.h"
#include "ShareMediaPlayer.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "ZeShareSelectionWidget.h"
#include "ZeToast.h"
#include "ZeUiCompat.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

// Sharing media files: the file dialog and its checks, the media player the meeting window owns,
// the player's actions and the share bar's events while files are shared.

namespace {

// Content-stopped reports while the player switches the engine's share to another kind of file.
constexpr int kMediaReplacingMs = 1000;

QStringList openMediaFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

MeetingWindow::MediaFileChooser &mediaFileChooserHook()
{
    static MeetingWindow::MediaFileChooser chooser = openMediaFileDialog;
    return chooser;
}

} // namespace

void MeetingWindow::setMediaFileChooser(MediaFileChooser chooser)
{
    mediaFileChooserHook() = chooser ? std::move(chooser) : MediaFileChooser(openMediaFileDialog);
}

ShareMediaPlayer *MeetingWindow::mediaPlayer() const
{
    return _mediaPlayer;
}

void MeetingWindow::_pickMediaFiles()
{
    _mediaFileDialogOpen = true;
    if (!QDir(_mediaFolder.toLocalFile()).exists())
        _mediaFolder = _defaultMediaFolder();
    _ShareMediaAddFileCheck(false);
    _mediaFileDialogOpen = false;
}

void MeetingWindow::_ShareMediaAddFileCheck(bool addToPlayer)
{
    QWidget *parent = _sharePicker ? static_cast<QWidget *>(_sharePicker.data()) : this;
    const QStringList chosen =
        mediaFileChooserHook()(parent, tr("打开"), _mediaFolder.toLocalFile(),
                               tr("Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)"));
    if (chosen.isEmpty())
        return;
    QStringList files = chosen;
    int reason = 0;
    const QStringList accepted = MeetingCommonTools::filterIllegalFile(files, reason);
    if (accepted.size() != chosen.size()) {
        const QString text = reason == MeetingCommonTools::ResolutionTooHigh
                                 ? tr("视频分辨率过高，目前不支持超过1080p的视频共享")
                                 : tr("无法识别该文件");
        UILogImpl("UI", 2, "%s, refused files: %d, reason: %d", "_ShareMediaAddFileCheck",
                  int(chosen.size() - accepted.size()), reason);
        ZeToast::instance()->showCustomToast(text, this, ZeToast::Center, QStringLiteral("white"),
                                             QStringLiteral("#4A4A4A"), true, QString(), true);
    }
    if (accepted.isEmpty())
        return;
    if (addToPlayer) {
        if (_mediaPlayer)
            _mediaPlayer->updateMediaList(accepted);
        return;
    }
    // A running media share keeps its player, which switches to the new files: ending the share
    // first would dispose of the very player the files are handed to.
    if (!_mediaPlayer)
        startShare();
    _openMediaPlayer(accepted);
}

void MeetingWindow::_openMediaPlayer(const QStringList &files)
{
    _mediaFolder = QUrl::fromLocalFile(QFileInfo(files.first()).absolutePath());
    if (_mediaPlayer) {
        _mediaPlayer->replaceMediaList(files);
    } else {
        _mediaPlayer = new ShareMediaPlayer(_bridge->isContentSharing()); // no parent: owned, deleted later
        connect(_mediaPlayer, &ShareMediaPlayer::mediaAction, this,
                [this](ShareMediaPlayer::Action action) { _onMediaAction(action); }, Qt::DirectConnection);
        _mediaPlayer->updateMediaList(files);
        QScreen *screen = ZeUiCompat::screenAt(geometry().center());
        if (!screen)
            screen = ZeUiCompat::screenAt(_mediaPlayer->pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen && _mediaPlayer) {
            _mediaPlayer->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, _mediaPlayer->size(),
                                                          screen->availableGeometry()));
        }
    }
    // Handing files over can already end the share and dispose of the player.
    if (_mediaPlayer) {
        _mediaPlayer->show();
        _mediaPlayer->raise();
        _mediaPlayer->activateWindow();
    }
}

void MeetingWindow::_onMediaAction(int action)
{
    switch (action) {
    case ShareMediaPlayer::AddFiles:
        _ShareMediaAddFileCheck(true);
        break;
    case ShareMediaPlayer::Paused:
        if (_shareToolbar)
            _shareToolbar->pauseShare();
        break;
    case ShareMediaPlayer::Resumed:
        if (_shareToolbar)
            _shareToolbar->resumeShare();
        break;
    case ShareMediaPlayer::Closing:
        onCloseShare(0);
        break;
    case ShareMediaPlayer::ReplaceShare:
        _restartShare = true;
        onCloseShare(0);
        break;
    case ShareMediaPlayer::FileKindChanged:
        _mediaReplacing = true;
        _bridge->stopContentSharing();
        QTimer::singleShot(kMediaReplacingMs, this, [this] { _mediaReplacing = false; });
        break;
    default:
        break;
    }
}

void MeetingWindow::_closeMediaPlayer()
{
    ShareMediaPlayer *player = _mediaPlayer;
    if (!player)
        return;
    _mediaPlayer = nullptr;
    disconnect(player, &ShareMediaPlayer::mediaAction, this, nullptr);
    player->close();
    player->deleteLater();
}

bool MeetingWindow::handleMediaShareBarEvent(int event)
{
    if (_shareSource.type != ShareSourceType_MediaFile)
        return false;
    switch (event) {
    case 132:
        UILogImpl("UI", 2, "%s shareToolBar share", "handleMediaShareBarEvent");
        onCloseShare(0);
        _closeMediaPlayer();
        return true;
    case 133:
        if (_mediaPlayer)
            _mediaPlayer->pause();
        return true;
    case 134:
        if (_mediaPlayer)
            _mediaPlayer->play();
        return true;
    default:
        return false;
    }
}
