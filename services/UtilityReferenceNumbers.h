#pragma once
// Reference numbers of objects from the host's data-reference support.

#include "host/HostTypes.h"

namespace Utility {

// The object's reference number, assigned by the host when it has none; -1 without the host's service.
int32_t AssignOrGetRefNumber(MCObjectHandle object);
// The object that carries the reference number; null when none does or without the host's service.
MCObjectHandle GetObjectByRefNumber(int32_t number);

} // namespace Utility
