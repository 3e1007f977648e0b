#pragma once
// Unique numbers from named counters kept in the drawing. Each counter is a hidden record format named like
// the counter with one long field "UIDCounter" holding the last number handed out; numbers start at 1 and
// end at 2147483646, the largest the counter may hold, so that no two objects share a number.

#include "host/HostTypes.h"

namespace VWFC::VWObjects {
class VWParametricObj;
}

namespace VWFC::Definitions {

class UID {
public:
    // The counter format of that name, created (hidden, counter 0) when no object bears the name. Null for
    // an empty name or a name borne by an object that is not a record format.
    static MCObjectHandle GetCreateRF_UID(TXString name);
    // The next number of the counter, -1 when there is no counter format. Every call uses up a number. A
    // counter that has handed out its last number gives none: -1, the counter kept, and an alert naming it.
    static int32_t Get(TXString name);
    // The object's number in the long parameter: a parameter holding -1 first takes the counter's next
    // number. -1, with no change, for a null object or a missing parameter.
    static int32_t Provide(VWFC::VWObjects::VWParametricObj* object, TXString counter, TXString parameter);
};

} // namespace VWFC::Definitions
