#pragma once
// Numbered host requests: associations between objects, dashed 3D segments and notifications.

#include "host/HostRequests.h"

#include <vector>

namespace Utility {

// The host resets the second object whenever the first is reset.
void AddResetAssocation(MCObjectHandle first, MCObjectHandle second);
void RemoveResetAssocation(MCObjectHandle first, MCObjectHandle second);
// The other objects of the object's associations of the kind, in the host's order; none for a null object.
std::vector<MCObjectHandle> AssociatedObjects(MCObjectHandle object, int16_t kind);
// The plug-in objects of the universal name that the object's reset associations reset.
std::vector<MCObjectHandle> ResetAssociatedObjects(MCObjectHandle object, const TXString& universalName);
// Deletes those objects, each recorded in the open undo event.
void DeleteResetAssociatedObjects(MCObjectHandle object, const TXString& universalName);
// The host deletes the second object together with the first.
void AddDeleteAssociation(MCObjectHandle first, MCObjectHandle second);
void RemoveDeleteAssociation(MCObjectHandle first, MCObjectHandle second);

// Hands the segment to the host, which draws it dashed.
void DrawDashed3DLine(const SDashedSegment3D& segment);

// Sends the host notification with the four-character code and its data value.
void Notify(OSType code, int64_t data = 0);

} // namespace Utility
