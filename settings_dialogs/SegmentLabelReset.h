#pragma once
// Regenerating every segment label after the settings that shape their texts changed. The settings dialogs
// call ResetSegmentLabels; registering the module installs VWMEPLabelObj::ResetAllObjects (tests may install
// a routine of their own). Until one is installed the call does nothing.

#include <functional>

namespace VWFC::VWUI {

void SetSegmentLabelReset(std::function<void()> reset);
void ResetSegmentLabels();

} // namespace VWFC::VWUI
