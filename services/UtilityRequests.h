#pragma once
// Numbered host requests: associations between objects, dashed 3D segments and notifications.

#include "host/HostRequests.h"

namespace Utility {

// The host resets the second object whenever the first is reset.
void AddResetAssocation(MCObjectHandle first, MCObjectHandle second);
void RemoveResetAssocation(MCObjectHandle first, MCObjectHandle second);
// The host deletes the second object together with the first.
void AddDeleteAssociation(MCObjectHandle first, MCObjectHandle second);
void RemoveDeleteAssociation(MCObjectHandle first, MCObjectHandle second);

// Hands the segment to the host, which draws it dashed.
void DrawDashed3DLine(const SDashedSegment3D& segment);

// Sends the host notification with the four-character code and its data value.
void Notify(OSType code, int64_t data = 0);

} // namespace Utility
