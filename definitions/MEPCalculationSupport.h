#pragma once
// The calculation service: keeps, while the module is loaded, the sizing settings last confirmed in the
// method-choice dialog and the sizing methods chosen per discipline. Nothing is stored in the drawing or
// in files.

#include "definitions/MEPTypes.h"
#include "host/TXString.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace VWFC::Definitions {

struct sSizingMethod_Settings {
    bool lockWidth = false;
    bool lockHeight = false;
    TXString widthSizeName; // nominal of the fixed width
    TXString heightSizeName;
    double maxVelocity = 0;     // internal velocity units
    double maxPressureDrop = 0; // pressure loss per length, internal units
    bool allMustPass = true;    // true: every chosen method must accept a size; false: one is enough
    bool constraintsOn = false; // the locks apply
};

} // namespace VWFC::Definitions

namespace VazavaZerev::Objects {

class IMEPCalculationSupport : public VCOMImmediateImpl<IVWSingletonUnknown> {
public:
    explicit IMEPCalculationSupport(CallBackBlock* callbackBlock);

    // The identifiers of the sizing methods chosen for the discipline; null for a discipline other than
    // electrical, ducting or piping.
    std::vector<VWIID>* ChosenMethods(MEP::eDiscipline discipline);

    VWFC::Definitions::sSizingMethod_Settings settings;
    std::vector<VWIID> electricalMethods;
    std::vector<VWIID> ductingMethods;
    std::vector<VWIID> pipingMethods;
};

} // namespace VazavaZerev::Objects
