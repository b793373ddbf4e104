// The AI video effects panel of the meeting: made on first use, shown, raised and activated each
// time the user asks for it, deleted with the window.
#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeAIVideoSetting.h"
#include "ZeMeetingDataProvider.h"

void MeetingWindow::onPopAiVideoWidget()
{
    if (!_aiVideoWidget) {
        const bool forbidden =
            _meetingController && _meetingController->dataProvider()->confProperty().MeetingDisableVB;
        _aiVideoWidget = ZeAIVideoSetting::create(false, OrvaSdkAdaptor::getInstance()->aiVideoCanUse(), forbidden,
                                                  nullptr);
        UILogImpl("UI", 2, "%s made the effects panel, forbidden:%d", __FUNCTION__, forbidden ? 1 : 0);
    }
    _aiVideoWidget->show();
    _aiVideoWidget->raise();
    _aiVideoWidget->activateWindow();
}

void MeetingWindow::_deleteAiVideoWidget()
{
    delete _aiVideoWidget.data();
}
