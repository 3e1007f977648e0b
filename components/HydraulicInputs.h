#pragma once
// What the hydraulic calculation of a component and the sizing methods take besides the flow: the medium
// conveyed (from the family type or the ducting settings) and the cross-section the medium flows through
// (the inner sizes inside the lining) with the roughness of its wetted surface.

#include "components/MEPComponentSettings.h"
#include "definitions/FamilyTypes.h"
#include "definitions/MEPSettings.h"

namespace VWFC::VWObjects {

struct sHydraulicMedium {
    double viscosity = 0; // dynamic, Pa·s
    double density = 0;   // kg/m³
    double filling = 1.0; // degree of filling of a pipe
};

// Ducting: the air of the ducting settings (zeros without settings). Piping: the fluid row named by the
// family type's piping settings and their degree of filling; zeros and a filling of 1 when the type has
// no settings, zeros with the settings' filling when the fluid does not exist. Other disciplines: zeros.
sHydraulicMedium ReadHydraulicMedium(MEP::eDiscipline discipline,
                                     const VWFC::Definitions::sFamilyType& familyType,
                                     const VWFC::Definitions::MEPSettings* ductSettings);

// Narrows the inner width and height of `dimension` by twice the lining thickness when the component has
// a lining, and returns the roughness of the surface the medium touches: the lining's, else the
// material's.
double ApplyLining(const sMEPComponentSettings& settings, sMEPDimension& dimension);

// The lining thickness from which a lining leaves the component of these sizes no bore: half its smaller
// inner size (half its inner diameter when round). 0 for a component without inner sizes.
double LiningFillingBore(const sMEPDimension& dimension);

} // namespace VWFC::VWObjects
