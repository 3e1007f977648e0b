#include "definitions/DimensioningMethods.h"

#include "components/HydraulicInputs.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/DuctSettings.h"

namespace VazavaZerev::Extension {

using VazavaZerev::Math::IMEPSizingSupport_Abstract;
using VWFC::Definitions::sSizingRestriction;
using VWFC::VWObjects::VWMEPComponentObj;

namespace {

constexpr int32_t kAcceptable = 0;
constexpr int32_t kNotAcceptable = 1;

// A comparison with NaN is false, so an undefined value is never acceptable.
int32_t Verdict(double maximum, double value) {
    return maximum >= value ? kAcceptable : kNotAcceptable;
}

// Whether air or water can pass the candidate inside its lining. A lining as thick as half a side closes
// it (50 mm in a duct 100 mm high): its section comes out 0, negative, or positive from two negative sides,
// and the velocity and loss computed from it would pass any maximum.
bool IsOpen(const sMEPDimension& wetted) {
    if (!(wetted.width.inner > 0))
        return false;
    return wetted.shape == MEP::kRound || wetted.height.inner > 0;
}

// The medium of the component's family type; piping takes its fluid only from a family type that exists.
VWFC::VWObjects::sHydraulicMedium ComponentMedium(const VWMEPComponentObj& component) {
    const auto settings = component.GetComponentSettings();
    const MEP::eDiscipline discipline = component.GetDiscipline();
    const VWFC::Definitions::sFamilyType familyType =
        VWFC::Definitions::FamilyTypes::Get(discipline, settings.family.atoi(), settings.familyType.atoi());
    if (discipline == MEP::kDucting) {
        const VWFC::Definitions::DuctSettings air;
        return VWFC::VWObjects::ReadHydraulicMedium(discipline, familyType, &air);
    }
    if (familyType.id == -1 || familyType.name.IsEmpty())
        return {};
    return VWFC::VWObjects::ReadHydraulicMedium(discipline, familyType, nullptr);
}

} // namespace

TXString IHvan_Dimensioning_Velocity::GetName() {
    return "Velocity";
}

TXString IHvan_Dimensioning_Velocity::GetDescription() {
    return "This method calculates based on the velocity and flow.";
}

TXString IHvan_Dimensioning_Velocity::GetMaker() {
    return "Zeruzid";
}

std::vector<sSizingRestriction> IHvan_Dimensioning_Velocity::GetRestrictions() {
    return {{MEP::kDucting, {}}, {MEP::kPiping, {}}};
}

int32_t IHvan_Dimensioning_Velocity::Verify(IMEPSizingSupport_Abstract* method, VWMEPComponentObj* component,
                                            sMEPDimension dimension, const double& flow,
                                            const double& maxVelocity, const double&, const double& filling) {
    if (!method || !component)
        return kNotAcceptable;
    VWFC::VWObjects::ApplyLining(component->GetComponentSettings(), dimension);
    if (!IsOpen(dimension))
        return kNotAcceptable;
    const double section = method->Section(dimension);
    return Verdict(maxVelocity, method->Velocity(flow, section, filling));
}

TXString IHvan_Dimensioning_Friction::GetName() {
    return "Friction";
}

TXString IHvan_Dimensioning_Friction::GetDescription() {
    return "This method calculates based on the max allowed pressure drop.";
}

TXString IHvan_Dimensioning_Friction::GetMaker() {
    return "Zeruzid";
}

// Every ducting family but exhaust air (2).
std::vector<sSizingRestriction> IHvan_Dimensioning_Friction::GetRestrictions() {
    return {{MEP::kDucting, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {MEP::kPiping, {}}};
}

// The loss per length does not depend on the length: a component without length, whose drop over its
// length would give 0/0, is judged by the drop over one millimetre.
int32_t IHvan_Dimensioning_Friction::Verify(IMEPSizingSupport_Abstract* method, VWMEPComponentObj* component,
                                            sMEPDimension dimension, const double& flow, const double&,
                                            const double& maxPressureDrop, const double& filling) {
    if (!method || !component)
        return kNotAcceptable;
    const auto settings = component->GetComponentSettings();
    const VWFC::VWObjects::sHydraulicMedium medium = ComponentMedium(*component);
    const double roughness = VWFC::VWObjects::ApplyLining(settings, dimension);
    if (!IsOpen(dimension))
        return kNotAcceptable;
    const double length = settings.length > 0 ? settings.length : 1;
    double degreeOfFilling = filling;
    VWFC::VWObjects::MEPSizing sizing;
    sizing.Calculate(method, flow, dimension, medium.viscosity, medium.density, roughness, length,
                     degreeOfFilling);
    return Verdict(maxPressureDrop, sizing.pressureDrop / length);
}

} // namespace VazavaZerev::Extension
