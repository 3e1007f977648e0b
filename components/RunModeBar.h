#pragma once
// The mode bar of the tools that draw a run along clicked points (the component tools and the polygon
// routing tool): horizontal alignment, horizontal offset, vertical alignment, vertical offset, slope and the
// Options button, in that order.

#include "host/TXString.h"

#include <cstddef>
#include <vector>

namespace VWFC::PluginSupport::RunModeBar {

// Host numbers of the groups.
enum Group : size_t {
    kHAlignGroup = 1,
    kHOffsetGroup = 2,
    kVAlignGroup = 3,
    kVOffsetGroup = 4,
    kSlopeGroup = 5,
    kOptionsGroup = 6,
};

// Adds the six groups: the alignments as radio groups of the images "Zeruzid/Images/ModeViewBar/" +
// `imageSet` + "_Left.png" and so on (alignments 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 invert,
// 3 bottom), the offsets (millimetres) as edit texts showing lengths in the document's unit, the slope as
// an edit text showing its number, then the Options button; the offset fields enabled as
// EnableOffsetGroups does.
void Add(const char* imageSet, size_t horizontal, double horizontalOffset, size_t vertical,
         double verticalOffset, double slope);

// Each offset field is enabled only while its alignment is not centre.
void EnableOffsetGroups(size_t horizontal, size_t vertical);

// The help texts of the alignment items and the horizontal offset, in the bar's order (string table
// "Global"): left, centre, right, horizontal offset, top, centre, invert, bottom.
std::vector<TXString> AlignmentHelpTexts();

// The group's text read as a number; a text that is not a number leaves the value as it was.
void ReadNumber(size_t group, double& value);
// The group's text read as a length the user types in the document's unit (or with a unit mark), in
// millimetres; a text that is not a length leaves the value as it was.
void ReadLength(size_t group, double& length);

} // namespace VWFC::PluginSupport::RunModeBar
