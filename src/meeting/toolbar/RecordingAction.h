#pragma once

/// A recording choice carried by the named event "sigRecordingAction" to the main meeting
/// window's recording view.
enum RecordingAction {
    StartLocalRecording = 0,
    StopLocalRecording = 1,
    StartCloudRecording = 2,
    StopCloudRecording = 3,
};
