#pragma once

/// The two kinds of second-display window: the one window on another display, and one of the
/// windows that each show one shared content over the main window.
enum class DualWindowType {
    Dual = 1,
    Multi = 2,
};
