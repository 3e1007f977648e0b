#pragma once
// Regenerating every segment label after the settings that shape their texts changed. The settings dialogs
// call ResetSegmentLabels; the segment label module installs the routine that does it. Until one is
// installed there are no segment labels and the call does nothing.

#include <functional>

namespace VWFC::VWUI {

void SetSegmentLabelReset(std::function<void()> reset);
void ResetSegmentLabels();

} // namespace VWFC::VWUI
