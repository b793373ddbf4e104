#pragma once

/// Registers, at start-up, the makers of the meeting's layout windows (by render origin) and of
/// the meeting-control window. The windows live in libraries above the meeting controller, so
/// the program is the one place that knows them all. Call once, before the first meeting.
void registerMeetingWindowMakers();
