// The whiteboard share from the main meeting window: started by the user from the share picker
// or announced by the engine for another participant, ended by the user's confirmed close, the
// share bar's stop or the engine's report.
#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "MeetingNotifyWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "ZeMeetingDataProvider.h"
#include "ZeStatisticsManager.h"
#include "whiteboard.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr int kWhiteboardShareState = 1;
constexpr ZeMeetingNotifyScopes kWhiteboardStateScope = ZeMeetingNotifyScope_Main | ZeMeetingNotifyScope_Dual;

QString whiteboardText(const OrvaSDK::ZeString &text)
{
    return text.data ? QString::fromUtf8(text.data, int(text.length)) : QString();
}

// Where the whiteboard's save dialog opens when the meeting names no folder: the user's pictures
// folder, else the home folder.
QString whiteboardDefaultSaveFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void MeetingWindow::_initWhiteboard()
{
    connect(_bridge, &OrvaSdkAdaptor::sigWhiteboardStart, this, &MeetingWindow::onWhiteboardStart);
    connect(_bridge, &OrvaSdkAdaptor::sigWhiteboardStop, this, &MeetingWindow::onWhiteboardStop);
}

whiteboard *MeetingWindow::whiteboardWindow() const
{
    return _whiteboard;
}

void MeetingWindow::onWhiteboardStart(OrvaSDK::ZeWhiteBoardInfo info)
{
    _startWhiteBoard(true, info);
}

void MeetingWindow::_startWhiteBoard(bool remote, const OrvaSDK::ZeWhiteBoardInfo &info)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    ZeShareInfo *share = provider->shareInfo();
    UILogImpl("UI", 2, "%s, remote:%d, share state:%d", "_startWhiteBoard", remote ? 1 : 0, share->shareState);
    if (share->shareState != kWhiteboardShareState) {
        // The board replaces the user's content share.
        if (_bridge->isContentSharing())
            onCloseShare(0);
        share->shareState = kWhiteboardShareState;
        share->lastShareKind = kWhiteboardShareState;
    }
    if (!_whiteboard) {
        _whiteboard = new whiteboard(nullptr);
        _whiteboard->setWhiteboardEnabled(!share->disableWhiteboard);
        _setWhiteBoardSavePath(provider->meetingDataConfig().whiteboardSavePath);
        connect(_whiteboard, &whiteboard::closewhiteboard, this, &MeetingWindow::onRecvCloseWhiteboardflag);
        _whiteboard->showAndActive(true);
        _showShareToolbar(3);
        if (!remote) {
            _bridge->startWhiteboard();
            ZeStatisticsManager::instance()->report(
                ZESTATSCAT_OperConfOperation, QStringLiteral("content"),
                QVariantMap{{QStringLiteral("contentType"), QStringLiteral("whiteboard")}});
        }
        updateMeetingState(MS_ShareStateChanged, kWhiteboardStateScope);
    }
    _whiteboard->changeTitleName(whiteboardText(info.sharerName));
    const ZEMK::ZeVideoInfo local = provider->localVideoInfo();
    share->shareFlag = !whiteboardText(info.sharerId).isEmpty()
                       && whiteboardText(info.sharerId) == whiteboardText(local.callUri);
    if (provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting && _notifyWidget)
        _notifyWidget->setShareStatus(true);
}

void MeetingWindow::stopWhiteboard()
{
    if (!_whiteboard)
        return;
    // The whiteboard asks first; its confirmed close stops the board for everybody.
    connect(this, &MeetingWindow::closeWhiteboard, _whiteboard.data(), &whiteboard::onCloseWhiteboard,
            Qt::UniqueConnection);
    Q_EMIT closeWhiteboard();
}

void MeetingWindow::onWhiteboardStop()
{
    UILogImpl("UI", 2, "%s", "onWhiteboardStop");
    _closeWhiteboardWindow();
    if (_meetingController && _meetingController->dataProvider()->shareInfo()->shareState == kWhiteboardShareState)
        onRecvCloseWhiteboardflag();
}

void MeetingWindow::_closeWhiteboardWindow()
{
    if (!_whiteboard)
        return;
    _whiteboard->close(); // the window ignores it, but a save dialog goes
    _whiteboard->deleteLater();
    _whiteboard = nullptr;
}

void MeetingWindow::onRecvCloseWhiteboardflag()
{
    if (!_meetingController)
        return;
    setStartShareUI();
    _closeShareToolbar("sharetool hide 7");
    ZeShareInfo *share = _meetingController->dataProvider()->shareInfo();
    share->shareState = 0;
    share->lastShareKind = 0;
    updateMeetingState(MS_ShareStateChanged, kWhiteboardStateScope);
    activateWindow();
}

void MeetingWindow::_setWhiteBoardSavePath(const QString &path)
{
    // The meeting's folder when it names one; a folder taken away brings back the default.
    if (_whiteboard)
        _whiteboard->setSavePicturePath(path.isEmpty() ? whiteboardDefaultSaveFolder() : path);
}
