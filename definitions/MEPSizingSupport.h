#pragma once
// The interface of every friction-factor calculation method, of this module or of another one, with the
// hydraulic formulas they all share. A method supplies its name, description, maker, the disciplines it
// serves and its friction factor; the component calculation calls the other operations in this order:
// Perimeter (outer), Section, HydraulicDiameter, EquivalentDiameter and, with a flow, Velocity,
// KinematicViscosity, Re, RelativeRoughness, FrictionFactor, PressureDrop, VelocityPressure.
//
// Units: lengths in millimetres, areas in mm², flow in mm³/s, velocity in mm/s, density in kg/m³, dynamic
// viscosity in Pa·s, kinematic viscosity in m²/s, pressures in Pa, roughness in millimetres, the degree of
// filling as liquid depth over inner diameter. No operation reports an error: an unknown shape gives -1
// (0 for the hydraulic diameter) and divisions by zero follow floating-point rules. Stateless.

#include "definitions/FlowState.h"
#include "definitions/MEPMaterial.h"
#include "host/TXString.h"
#include "host/VCOM.h"

#include <cstdint>
#include <vector>

namespace VazavaZerev::Math {

// Below this Reynolds number the flow is laminar.
inline constexpr double kLaminarLimit = 2300;

class IMEPSizingSupport_Abstract : public IVWUnknown {
public:
    virtual TXString GetName() = 0;
    virtual TXString GetDescription() = 0;
    virtual TXString GetMaker() = 0;
    // The MEP::eDiscipline numbers of the disciplines served; empty serves every discipline.
    virtual std::vector<int64_t> OnDisciplines() = 0;

    // Darcy-Weisbach over the length, in Pa.
    virtual double PressureDrop(double frictionFactor, double length, double hydraulicDiameter,
                                double density, double velocity);
    // Round: the inner diameter, whatever the filling. Rectangular and oval: 4·A/P of the inner
    // rectangle times the degree of filling.
    virtual double HydraulicDiameter(const sMEPDimension& dimension, const double& filling);
    virtual double CrossSection(double flow, double velocity);
    // The Reynolds number; with a velocity that is not positive -1, and the state is left as it was.
    virtual double Re(double hydraulicDiameter, double velocity, double kinematicViscosity,
                      MEP::eFlowState& state);
    // The Darcy friction factor, each method's own.
    virtual double FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) = 0;
    virtual double EquivalentDiameter(const sMEPDimension& dimension);
    // The inner cross-section.
    virtual double Section(const sMEPDimension& dimension);
    virtual double Perimeter(const sMEPDimension& dimension, bool outer);
    // Flow over the section; a filling strictly between 0 and 1 replaces the section by the wetted part
    // of a circle of that area.
    virtual double Velocity(double flow, double section, const double& filling);
    virtual double VelocityPressure(double density, double velocity);
    virtual double KinematicViscosity(double dynamicViscosity, double density);
    // Roughness over hydraulic diameter; 0 when either is 0.
    virtual double RelativeRoughness(double hydraulicDiameter, double roughness);
};

} // namespace VazavaZerev::Math
