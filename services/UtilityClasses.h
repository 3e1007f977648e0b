#pragma once
// Classes of objects.

#include "host/HostTypes.h"

namespace VWFC::VWObjects {
class VWObject;
}

namespace Utility {

// Puts the object into the named class, adding the class when the document lacks it, and resets the object
// when asked. Nothing happens for an empty name or an object already in that class.
void ForceClass(MCObjectHandle object, const TXString& className, bool reset);

// Applies the line-end markers of the wrapped object's class to the target: the start marker shown or not
// by the start flag, the end marker by the end flag. The number is not read.
void UseClassArrow(const VWFC::VWObjects::VWObject& object, MCObjectHandle target, bool start, bool end,
                   double number);

} // namespace Utility
