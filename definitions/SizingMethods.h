#pragma once
// The sizing methods registered with the host, this module's and those of other modules alike, found by
// enumerating the sizing-method group.

#include "definitions/MEPDimensioning.h"
#include "host/VWIID.h"

namespace VWFC::Definitions {

struct sSizingMethod {
    TXString name;
    TXString description;
    TXString maker;
    VWIID iid;
    std::vector<sSizingRestriction> restrictions;
};

class SizingMethods {
public:
    // Appends, in the host's order, every method with a name and a non-zero identifier that is offered
    // for the discipline and one of the wanted values: a method without restrictions is offered
    // everywhere; otherwise one of its restrictions names the discipline and either that restriction has
    // no values, or the wanted list is empty, or they share a value. True when the list is not empty
    // afterwards.
    static bool Get(std::vector<sSizingMethod>& methods, const MEP::eDiscipline& discipline,
                    std::vector<uint64_t> wanted);
};

} // namespace VWFC::Definitions
