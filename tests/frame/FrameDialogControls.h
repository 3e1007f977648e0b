#pragma once
// The controls of the frame's choosers as a user reaches them.

#include "host/SDKDialogs.h"

// The resource chooser's thumbnails of the resources to choose from.
inline constexpr TControlID kThumbnails = 10;
// The layer chooser's list of layers, its tick column and the choice a ticked row shows there.
inline constexpr TControlID kLayerList = 3;
inline constexpr int32_t kTick = 0;
inline constexpr int32_t kTicked = 0;
