#pragma once
// The host's extended-properties interface as an object type opens it to declare its properties: program
// variable 590 is set to 3 first. Null when the host offers none.

#include "host/ExtendedProps.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

VCOMPtr<VazavaZerev::Extension::IExtendedProps> OpenExtendedPropsDeclaration();

} // namespace Zeruzid
