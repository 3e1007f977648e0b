// The hydraulic calculation of a component: the family type's abbreviation, the medium, the friction-factor
// method named by the family type, the results written as parameters, and the invert elevation and rise.

#include "components/ComponentParameterEdits.h"
#include "components/HydraulicInputs.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/CalculationMethods.h"
#include "host/VCOMImpl.h"
#include "services/UtilityLayers.h"

namespace VWFC::VWObjects {

namespace {

using VazavaZerev::Math::IMEPSizingSupport_Abstract;
using VWFC::Definitions::sFamilyType;

// The formulas divide by the section, the hydraulic diameter, the density and the kinematic viscosity,
// so a component without a real section (a size that states no measure in a material without sizes) or
// without medium data (piping without fluid) would get NaN or infinite results. Such results are written as 0
// instead:
// - section or hydraulic diameter not above 0: everything that depends on the flow is 0 and the flow
//   state is 0 (not determined);
// - density or viscosity not above 0: the velocity (flow over section) stays, while the Reynolds number,
//   friction factor, pressure drop and friction loss are 0 and the flow state is 0.
void ClearUndefinedResults(MEPSizing& results, double viscosity, double density) {
    const bool noSection = !(results.section > 0) || !(results.hydraulicDiameter > 0);
    if (noSection) {
        results.velocity = 0;
        results.relativeRoughness = 0;
        results.velocityPressure = 0;
    }
    if (noSection || !(density > 0) || !(viscosity > 0)) {
        results.reynoldsNumber = 0;
        results.frictionFactor = 0;
        results.pressureDrop = 0;
        results.frictionLoss = 0;
        results.flowState = MEP::kFlowStateUnknown;
    }
}

} // namespace

void VWMEPComponentObj::Calculate() {
    const sFamilyType familyType = VWFC::Definitions::FamilyTypes::Get(fDiscipline, fSettings.family.atoi(),
                                                                       fSettings.familyType.atoi());
    SetParamString("FamilyTypeAbbreviation", familyType.IsInUse() ? familyType.abbreviation : TXString());

    sHydraulicMedium medium = ReadHydraulicMedium(fDiscipline, familyType, fDisciplineSettings.get());
    sMEPDimension dimension = fSettings.startDimension;
    const double roughness = ApplyLining(fSettings, dimension);

    VCOMPtr<IMEPSizingSupport_Abstract> method =
        VWFC::Definitions::CalculationMethods::Find(familyType.calculationMethod);
    CalculateFlow();

    if (fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting) {
        const bool piping = fDiscipline == MEP::kPiping;
        const double flow = piping ? fPipeFlow.totalFlow : fDuctFlow.totalFlow;
        // A component of a material the list lacks is drawn at the sizes it states, but its bore and
        // roughness are not known: it has no result, rather than that of its nominal size taken as the bore.
        // A lining that closes the bore leaves no section to compute: no result, which is told.
        if (ListsMaterial(fMaterials, fSettings.material) &&
            !TellLiningClosingBore(GetThisObject(), fSettings))
            fResults.Calculate(method.Get(), flow, dimension, medium.viscosity, medium.density, roughness,
                               fSettings.length, medium.filling);
        else
            fResults = MEPSizing();
        ClearUndefinedResults(fResults, medium.viscosity, medium.density);

        SetParamReal("HydraulicDiameter", fResults.hydraulicDiameter);
        SetParamReal("EquivalentDiameter", fResults.equivalentDiameter);
        SetParamReal("Section", fResults.section);
        SetParamReal("FrictionFactor", fResults.frictionFactor);
        if (piping)
            SetParamReal("FrictionLoss", fResults.frictionLoss);
        SetParamReal("PressureDrop", fResults.pressureDrop);
        SetParamReal("ReynoldsNumber", fResults.reynoldsNumber);
        if (piping)
            SetParamReal("RelativeRoughness", fResults.relativeRoughness);
        SetParamReal("Velocity", fResults.velocity);
        SetParamReal("VelocityPressure", fResults.velocityPressure);
        SetParamString("FlowState", TXString::ToStringInt(fResults.flowState));
        SetParamReal("Area", fResults.area);
    }

    if (f3DPath.GetVertexCount() >= 2) {
        const VWFC::Math::VWPoint3D& first = f3DPath.GetVertexAt(0);
        TransformMatrix matrix;
        GetObjectMatrix(matrix);
        const sMEPDimension& start = fSettings.startDimension;
        const sMEPSize& heightSize = start.shape == MEP::kRound ? start.width : start.height;
        const double heightMeasure = start.width.thickness != 0 ? heightSize.inner : heightSize.outer;
        fSettings.invertElevation = VWFC::Math::VWTransformMatrix(matrix).PointTransform(first).z -
                                    heightMeasure / 2 + Utility::GetLayerElevation(GetThisObject());
        fSettings.rise = f3DPath.GetVertexAt(f3DPath.GetVertexCount() - 1).z - first.z;
    }
}

void VWMEPComponentObj::CalculateFlow() {
    if (fDiscipline == MEP::kPiping)
        fPipeFlow.Get(this);
    else if (fDiscipline == MEP::kDucting)
        fDuctFlow.Get(this);
}

double VWMEPComponentObj::GetTotalFlow() const {
    if (fDiscipline == MEP::kPiping)
        return fPipeFlow.totalFlow;
    if (fDiscipline == MEP::kDucting)
        return fDuctFlow.totalFlow;
    return 0;
}

} // namespace VWFC::VWObjects
