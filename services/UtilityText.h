#pragma once
// Text objects: alignment taken from parameters and a minimum text size.

#include "host/HostTypes.h"

namespace Utility {

// Applies the integer values of the two parameters of the plug-in object to the text object, the first as
// its horizontal justification and the second as its vertical alignment; a missing parameter leaves that
// alignment as it is.
void AlignTextFromParameters(MCObjectHandle parametricObject, MCObjectHandle textObject,
                             const TXString& justificationParameter, const TXString& alignmentParameter);
// Sets the text's size to the new size when it is below the minimum or is not a number.
void SetMinimumFontSize(MCObjectHandle textObject, double minimum, double newSize);

} // namespace Utility
