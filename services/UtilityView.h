#pragma once
// The view: redrawing, zooming to objects, the zoom factor, and activating tools.

#include "host/HostTypes.h"

#include <vector>

namespace Utility {

// Asks the host to redraw the whole drawing area.
void RefreshView();
// Selects the objects alone, makes their layers visible and fits the view to them; the selection is
// cleared again unless it is to be kept.
void FocusOnObjects(const std::vector<MCObjectHandle>& objects, bool keepSelection);
// Program variable 500 divided by 10; 0 when the host does not answer it.
double GetZoomFactor();
// The radius in drawing units of a drag indicator that stays 2 units large on screen: 2 / zoom factor,
// and 2 when the zoom factor is not above 0.
double GetIndicatorRadius();
// Activates the tool of that universal name through the host's script function "CallToolByName".
bool CallToolByName(const TXString& universalName);

} // namespace Utility
