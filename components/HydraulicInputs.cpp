/*
 * Gathers the values a flow calculation needs: the medium's properties, and the roughness and
 * inner size once a lining is counted in. Ducts take their medium from the settings, pipes from
 * the fluid of their family type.
 */
#include "components/HydraulicInputs.h"

#include "definitions/Fluids.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

void ReadPipingMedium(const VWFC::Definitions::sFamilyType& familyType, sHydraulicMedium& medium) {
    VWFC::Definitions::sFTSettings_Piping piping;
    // The id doubles as a found mark: if it is still -1 after the call, there are no piping
    // settings and the medium keeps its defaults.
    piping.id = -1;
    VWFC::Definitions::FamilyTypes::GetSettings(familyType.id, piping);
    if (piping.id == -1)
        return;
    // Set before the fluid is looked up, so the filling is kept even when no fluid is found.
    medium.filling = piping.degreeOfFilling;
    const VWFC::Definitions::sFluid fluid = VWFC::Definitions::Fluids::Get(piping.fluidIndex);
    if (fluid.id == -1)
        return;
    const VWFC::Definitions::sFluidData row = VWFC::Definitions::Fluids::GetTemperature(
        fluid.rows, static_cast<unsigned long>(piping.fluidDataIndex));
    medium.viscosity = row.viscosity;
    medium.density = row.density;
}

} // namespace

sHydraulicMedium ReadHydraulicMedium(MEP::eDiscipline discipline,
                                     const VWFC::Definitions::sFamilyType& familyType,
                                     const VWFC::Definitions::MEPSettings* ductSettings) {
    sHydraulicMedium medium;
    if (discipline == MEP::kDucting && ductSettings) {
        medium.density = ductSettings->AirDensity;
        medium.viscosity = ductSettings->AirViscosity;
    } else if (discipline == MEP::kPiping) {
        ReadPipingMedium(familyType, medium);
    }
    return medium;
}

double ApplyLining(const sMEPComponentSettings& settings, sMEPDimension& dimension) {
    if (settings.lining.materialId == -1)
        return settings.materialRoughness;
    // A lining covers both opposite walls: 200 with a thickness of 10 becomes 180. The dimension
    // is changed in place, so a second call would subtract again.
    dimension.width.inner -= 2 * settings.lining.thickness;
    dimension.height.inner -= 2 * settings.lining.thickness;
    return settings.lining.roughness;
}

double LiningFillingBore(const sMEPDimension& dimension) {
    const double width = std::max(dimension.width.inner, 0.0);
    if (dimension.shape == MEP::kRound)
        return width / 2;
    // The smaller side closes first: 300 by 200 gives 100.
    return std::min(width, std::max(dimension.height.inner, 0.0)) / 2;
}

} // namespace VWFC::VWObjects
