// Meetings asked for by a custom-scheme URL (a browser or a second start of the program).

#include "HomeWidget.h"

#include "DialogContext.h"
#include "HomeAccount.h"
#include "JoinMeetingPage.h"
#include "UILogImpl.h"
#include "ZeAwakeEvent.h"
#include "ZeEventBus.h"
#include "ZeStatisticsManager.h"

namespace {

constexpr int kSchemeAwakeEventType = 1002;

} // namespace

void HomeWidget::handleScheme()
{
    ZeAwakeEvent *request = _awakeEvent;
    if (!_meetingWindow && request
        && (request->awakeType() == ZeAwakeJoinMeeting || request->awakeType() == ZeAwakeWXLocal)
        && !request->number().isEmpty()) {
        _makeFacade(request->contentOnlyMode(), true);
        hide();
        deleteCompereWindow();
        const QString ownName = HomeAccount::displayName();
        const QString name = ownName.isEmpty() ? request->displayName() : ownName;
        _meetingWindow->setSchemeTopic(request->topic());
        _meetingWindow->setQuitWhenCallfinish(request->quitWhenCallFinish());
        // A link may only switch the camera or microphone off: a page that joins muted must never
        // be turned on by a URL someone else wrote.
        const bool cameraMuted = _joinPage->isMuteCamera() || (request->autoVideoValid() && request->autoVideoMute());
        const bool micMuted = _joinPage->isMuteAudio() || (request->autoAudioValid() && request->autoAudioMute());
        _meetingWindow->makeCall(request->number(), name, request->pwd(), cameraMuted, micMuted, QString(), QString(),
                                 request->contentOnlyMode() ? OrvaSDK::ZeCallMode_ContentOnly
                                                            : OrvaSDK::ZeCallMode_Normal,
                                 false);
        _connectFacade(false);
        ZeStatisticsManager::instance()->setJoinMeetingType(ZESTATS_AhrefJoin);
    } else if (request) {
        UILogImpl("UI", 2, "scheme: %s dropped kind:%d", __FUNCTION__, int(request->awakeType()));
    }
    UILogImpl("UI", 2, "scheme: %s clearPending", "handleScheme");
    ZeEventBus::instance()->clearPendingEvent(kSchemeAwakeEventType);
    // The request belongs to the event queue that delivered it.
    _awakeEvent = nullptr;
}
