#pragma once
// Parameters of plug-in objects: unique numbers and pop-up choices.

#include "host/HostTypes.h"

namespace Utility {

// Gives the integer parameter the smallest positive number that no other object of the same universal name
// holds in it, and resets the object when asked. False, with no change, for an object that is not a plug-in
// object or has no such parameter.
bool GiveUniqueNumber(MCObjectHandle object, const TXString& parameterName, bool reset);

// Index from 0 of the first choice equal to the parameter's value; 0 when none is; -1 when the object is
// not a plug-in object, the parameter is missing or has no choices.
int16_t GetParamChoiceIndex(MCObjectHandle object, const TXString& parameterName);
// The index-th choice as stored, or as shown to the user; empty when there is none.
TXString GetParamChoiceString(MCObjectHandle object, const TXString& parameterName, int16_t index);
TXString GetParamUniversalChoiceString(MCObjectHandle object, const TXString& parameterName, int16_t index);

} // namespace Utility
