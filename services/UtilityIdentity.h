#pragma once
// The names by which objects are identified.

#include "host/HostTypes.h"

namespace Utility {

// The object's name, which serves as its identifier for links between objects. An object without a name
// is given a new braced upper-case UUID text as its name first; `created` is then set to true (it is never
// set to false). Empty for a null object, and for an unnamed one when the document refuses the new texts
// as names (another object bears them): the object stays unnamed and no other object's name is answered.
TXString GetUID(MCObjectHandle object);
TXString GetUID(MCObjectHandle object, bool& created);

// True, leaving the name, when no object bears it; otherwise stores the first free "name-1", "name-2", ...
// in it and answers false.
bool MakeUniqueObjectName(TXString& name);

} // namespace Utility
