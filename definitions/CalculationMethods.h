#pragma once
// The friction-factor calculation methods registered with the host, this module's and those of other
// modules alike, found by enumerating the calculation-method group.

#include "definitions/MEPSizingSupport.h"
#include "definitions/MEPTypes.h"
#include "host/TXString.h"
#include "host/VCOMImpl.h"
#include "host/VWIID.h"

#include <cstdint>
#include <vector>

namespace VWFC::Definitions {

struct sCalculationMethod {
    TXString name;
    TXString description;
    TXString maker;
    VWIID iid;
    // The identifier without braces, as family types store their method.
    TXString iidText;
    std::vector<int64_t> disciplines;
};

class CalculationMethods {
public:
    // Appends, in the host's order, every method with a name and a non-zero identifier that serves one of
    // the wanted disciplines; a method without disciplines, or an empty wanted list, matches every
    // discipline. True when the list is not empty afterwards.
    static bool Get(std::vector<sCalculationMethod>& methods, std::vector<MEP::eDiscipline> wanted);
    // The method Get would list with the identifier text `iidText` (letter case ignored), the last listed
    // when several match; none when no method matches. Only a matching method is made, so that a component's
    // regeneration does not make every registered method to find its own.
    static VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> Find(const TXString& iidText);
};

} // namespace VWFC::Definitions
