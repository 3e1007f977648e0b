/*
 * Computes sizing results as a chain in which later values use earlier ones, and sums a
 * component's flows. Section gives velocity, velocity and hydraulic diameter give the Reynolds
 * number, and that leads through the friction factor to the pressure drop, so the order of the
 * calls matters.
 */
#include "components/MEPSizing.h"

namespace VWFC::VWObjects {

void MEPSizing::Calculate(VazavaZerev::Math::IMEPSizingSupport_Abstract* method, double flow,
                          sMEPDimension dimension, double viscosity, double density, double roughness,
                          double length, double& filling) {
    if (!method)
        return;
    perimeter = method->Perimeter(dimension, true);
    area = perimeter * length;
    section = method->Section(dimension);
    hydraulicDiameter = method->HydraulicDiameter(dimension, filling);
    equivalentDiameter = method->EquivalentDiameter(dimension);
    // Written as a negation so that a NaN flow also stops here, before the values that depend on
    // flow.
    if (!(flow > 0))
        return;
    velocity = method->Velocity(flow, section, filling);
    const double kinematicViscosity = method->KinematicViscosity(viscosity, density);
    reynoldsNumber = method->Re(hydraulicDiameter, velocity, kinematicViscosity, flowState);
    relativeRoughness = method->RelativeRoughness(hydraulicDiameter, roughness);
    frictionFactor = method->FrictionFactor(roughness, hydraulicDiameter, reynoldsNumber);
    pressureDrop = method->PressureDrop(frictionFactor, length, hydraulicDiameter, density, velocity);
    if (pressureDrop > 0)
        frictionLoss = pressureDrop / length;
    velocityPressure = method->VelocityPressure(density, velocity);
}

void sFlowComponentSettings::Get(VWParametricObj* from) {
    if (from)
        object = from;
    if (!object)
        return;
    // An object without this parameter keeps the additionalFlow already held, initially 0. With
    // 300 calculated and 50 additional, "Flow" receives 350.
    if (object->GetParamIndex("AdditionalFlow") != -1)
        additionalFlow = object->GetParamReal("AdditionalFlow");
    calculatedFlow = object->GetParamReal("__Flow");
    totalFlow = calculatedFlow + additionalFlow;
    object->SetParamReal("Flow", totalFlow);
}

} // namespace VWFC::VWObjects
