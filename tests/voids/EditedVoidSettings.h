#pragma once
// Void settings in which every value differs from its default, as the void tests write or type them.

#include "voids/VoidSettings.h"

// The given settings with the twelve clearances 112 to 125 (by row: around rectangular from 112, above
// rectangular from 117, around circular from 122, one a column), the limits 133, 135, 137 and 139, and the
// lock off.
inline VWFC::Definitions::sVoidSettings EditedVoidSettings(VWFC::Definitions::sVoidSettings settings) {
    settings.aroundRectangular = {112, 113, 114, 115};
    settings.aboveRectangular = {117, 118, 119, 120};
    settings.aroundCircular = {122, 123, 124, 125};
    settings.minDistanceBetween = 133;
    settings.circMinDiam = 135;
    settings.circMaxDiam = 137;
    settings.roundingStep = 139;
    settings.lockOnAccepting = false;
    return settings;
}
