#pragma once
// The settings of all three disciplines, read together for one operation (ducting, electrical, piping, in
// this order; a missing record is created as each settings object does), and picked by discipline.

#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/MEPTypes.h"
#include "definitions/PipingSettings.h"

namespace VWFC::Definitions {

class DisciplineSettings {
public:
    // Null for a discipline other than piping, ducting or electrical.
    const MEPSettings* For(MEP::eDiscipline discipline) const;

private:
    DuctSettings fDucting;
    ElectricalSettings fElectrical;
    PipingSettings fPiping;
};

} // namespace VWFC::Definitions
