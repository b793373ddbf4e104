#include "ZeMeetingDefines.h"

namespace ZEMK {

void registerMeetingKitMetaTypes()
{
    qRegisterMetaType<ZeMeetingMode>("ZEMK::ZeMeetingMode");
    qRegisterMetaType<ZeMeetingWindowCloseFrom>("ZEMK::ZeMeetingWindowCloseFrom");
    qRegisterMetaType<ZeConfMicMuteFlag>("ZEMK::ZeConfMicMuteFlag");
    qRegisterMetaType<CallReason>("ZEMK::CallReason");
    qRegisterMetaType<ZeMeetingBubbleTYPE>("ZEMK::ZeMeetingBubbleTYPE");
    qRegisterMetaType<MeetingState>("MeetingState");
    qRegisterMetaType<MeetingDataType>("MeetingDataType");
    qRegisterMetaType<ZeRenderGetOrigin>("ZeRenderGetOrigin");
}

} // namespace ZEMK
