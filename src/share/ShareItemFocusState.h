#pragma once

#include <cstdint>

/// The state the share's focus frame shows: blue while the share runs, orange while it is paused.
/// Any other value is kept and painted like a pause.
enum ShareItemFocusState : int32_t {
    ShareItemFocusState_Sharing = 0,
    ShareItemFocusState_Paused = 1,
};
