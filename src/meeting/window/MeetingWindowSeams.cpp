#include "MeetingWindow.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

// Calls the call-state handlers make into views that come with later work (whiteboard). Each does nothing until its view exists; none of them reports a result.

void MeetingWindow::stopWhiteboard() {}


