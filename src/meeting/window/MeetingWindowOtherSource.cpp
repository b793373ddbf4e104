#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "ShareOtherSourceSelect.h"
#include "ShareOtherSourceVideo.h"
#include "UILogImpl.h"
#include "ZeMeetingDataProvider.h"

// Sharing another video source: the picker of a second camera or a network stream, the engine's
// share and capture of the choice, the preview window that shows what is sent, and its end.

void MeetingWindow::startShareOtherSource()
{
    if (!_meetingController)
        return;
    if (_otherSourcePicker) {
        _otherSourcePicker->raise();
        _otherSourcePicker->activateWindow();
        return;
    }
    qRegisterMetaType<shareOtherSourceMsg>("shareOtherSourceMsg");
    const bool shareJoin = _meetingController->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;
    _otherSourcePicker = new ShareOtherSourceSelect(shareJoin, nullptr); // deletes itself when closed
    _otherSourcePicker->moveToScreenCenter(nullptr);
    _otherSourcePicker->show();
    connect(_otherSourcePicker, &ShareOtherSourceSelect::sendSiginal, this, &MeetingWindow::_onOtherSourceChosen);
}

void MeetingWindow::_onOtherSourceChosen(const shareOtherSourceMsg &msg)
{
    onCloseShareSelectionWidget();
    _otherSource = msg;
    // No camera listed, or no address typed: there is nothing to share.
    if (!msg.value.isEmpty())
        startShare();
}

void MeetingWindow::_startOtherSourceShare()
{
    // The address is the user's own and goes to the engine as typed; it is never logged, as it
    // may carry a password.
    const bool network = _otherSource.type == shareOtherSourceMsg::kNetworkStream;
    if (network && _otherSource.value.isEmpty())
        return;
    const QByteArray name = _otherSource.value.toUtf8();
    OrvaSDK::ZeContentInfo content;
    content.name = name.constData();
    if (network) {
        _bridge->startContentSharing(OrvaSDK::ZeDualStreamMode_Stream, true, false);
        _bridge->startContentCapture(OrvaSDK::ZeContentCaptureType_NetworkStream, content, true);
    } else {
        _bridge->startContentSharing(OrvaSDK::ZeDualStreamMode_Stream, false, false);
        _bridge->startContentCapture(OrvaSDK::ZeContentCaptureType_CaptureDevice, content, true);
    }
    UILogImpl("UI", 2, "%s, other video source, kind:%d", "startShare", _otherSource.type);
    if (_otherSourceVideo) {
        // A restarted share keeps no second preview.
        _otherSourceVideo->releaseSourceVideo();
        disconnect(_otherSourceVideo, nullptr, this, nullptr);
        _otherSourceVideo->close();
        _otherSourceVideo->deleteLater();
    }
    _otherSourceVideo = new ShareOtherSourceVideo(network ? videoType_NetworkStream : videoType_CaptureDevice,
                                                  nullptr, QString()); // deleted later when the share ends
    connect(_otherSourceVideo, &ShareOtherSourceVideo::closeSiginal, this, [this] { onCloseShare(0); });
}

void MeetingWindow::_closeOtherSourcePreview()
{
    if (!_otherSourceVideo)
        return;
    _otherSourceVideo->releaseSourceVideo();
    // The close emits closeSiginal, which re-enters onCloseShare: the nested call may already
    // have disposed of the preview, so the pointer is read again afterwards.
    _otherSourceVideo->close();
    if (ShareOtherSourceVideo *preview = _otherSourceVideo) {
        preview->deleteLater();
        _otherSourceVideo = nullptr;
    }
}

void MeetingWindow::pauseOtherSourceCapture(bool paused)
{
    if (_shareSource.type != ShareSourceType_OtherVideo)
        return;
    if (paused)
        _bridge->pauseContentCapture();
    else
        _bridge->resumeContentCapture();
}

ShareOtherSourceSelect *MeetingWindow::otherSourcePicker() const
{
    return _otherSourcePicker;
}

ShareOtherSourceVideo *MeetingWindow::otherSourceVideo() const
{
    return _otherSourceVideo;
}
