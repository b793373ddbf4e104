#pragma once

// The meeting facade type the home window drives. The meeting library's facade replaces the seam
// here once it is merged; the home window names only these two.
#include "ZeMeetingWindowSeam.h"

using HomeMeetingFacade = ZeMeetingWindowSeam;
constexpr ZeMeetingWindowSeamCloseFrom kHomeMeetingCloseFromHome = ZeMeetingWindowSeamCloseFrom::Home;
