/*
 * Supplies the hydraulic formulas shared by the friction-factor methods, from geometry through
 * velocity and Reynolds number to pressure loss. Geometry stays in millimetres, while the formulas
 * that yield pascals or a Reynolds number first convert to metres and metres per second through
 * the helpers at the top. Results are handed from one operation to the next by the caller, since
 * nothing is stored between calls. Each geometry function switches on the shape, so a new shape
 * needs a case in every one of them.
 */
#include "definitions/MEPSizingSupport.h"

#include "definitions/Units.h"

#include <algorithm>
#include <cmath>

namespace VazavaZerev::Math {

namespace {

using VWFC::Definitions::Units;

constexpr double kPi = 3.141592653589793;
constexpr double kWorldCoordsPerMM = 1.0;
constexpr double kTurbulentLimit = 4000;

double Metres(double worldLength) {
    return worldLength / kWorldCoordsPerMM / 1000;
}

double MetresPerSecond(double velocity) {
    return Units::WorldVelocityToDouble(velocity, VWFC::Definitions::eUnit_Length_Meters,
                                        VWFC::Definitions::eUnit_Time_Second,
                                        VWFC::Definitions::eUnitPrecision_NoRounding);
}

double CubicMillimetresPerSecond(double flow) {
    return Units::WorldFlowToDouble(flow, VWFC::Definitions::eUnit_Volume_CubicMillimeters,
                                    VWFC::Definitions::eUnit_Time_Second,
                                    VWFC::Definitions::eUnitPrecision_NoRounding);
}

// The wetted part of a circle of the given area filled to the given fraction of its diameter, through the
// circular segment of central angle θ: r²·(θ − sin θ)/2.
double WettedArea(double area, double filling) {
    // The area is first turned back into a circle's radius, so any section passed in is treated as
    // round. A filling of 0.25 gives θ = 2·acos(0.5) = 2.094 and a wetted area of 0.614·r², about
    // 20 % of the circle rather than 25 %.
    const double r = std::sqrt(area / kPi);
    const double depth = 2 * r * filling;
    // From half full upwards the dry segment above the liquid is computed and subtracted. At
    // exactly 0.5 its angle is π and half the circle remains.
    if (filling >= 0.5) {
        const double dry = 2 * std::acos((depth - r) / r);
        return kPi * r * r - r * r * (dry - std::sin(dry)) / 2;
    }
    const double wet = 2 * std::acos((r - depth) / r);
    return r * r * (wet - std::sin(wet)) / 2;
}

} // namespace

double IMEPSizingSupport_Abstract::PressureDrop(double frictionFactor, double length,
                                                double hydraulicDiameter, double density, double velocity) {
    const double v = MetresPerSecond(velocity);
    // Example: factor 0.02, length 1000 mm, diameter 100 mm, density 1.2 and velocity 5000 mm/s
    // give 0.02 · 10 · 1.2 · 25 · 0.5 = 3 Pa.
    return frictionFactor * (Metres(length) / Metres(hydraulicDiameter)) * density * v * v * 0.5;
}

double IMEPSizingSupport_Abstract::HydraulicDiameter(const sMEPDimension& dimension, const double& filling) {
    const double w = dimension.width.inner;
    const double h = dimension.height.inner;
    switch (dimension.shape) {
    case MEP::kRound:
        return w;
    case MEP::kRectangular:
    case MEP::kOval:
        // An inner size of 400 by 200 at filling 1 gives 160000 / 600 = 266.7 mm.
        return 2 * w * h / (w + h) * filling;
    }
    return 0;
}

double IMEPSizingSupport_Abstract::CrossSection(double flow, double velocity) {
    // Dividing mm³/s by mm/s leaves the required section in mm².
    return CubicMillimetresPerSecond(flow) /
           Units::WorldVelocityToDouble(velocity, VWFC::Definitions::eUnit_Length_Millimeters,
                                        VWFC::Definitions::eUnit_Time_Second,
                                        VWFC::Definitions::eUnitPrecision_NoRounding);
}

double IMEPSizingSupport_Abstract::Re(double hydraulicDiameter, double velocity, double kinematicViscosity,
                                      MEP::eFlowState& state) {
    // The negated test also sends a NaN velocity here, before the state is touched.
    if (!(velocity > 0))
        return -1;
    // For 100 mm, 5000 mm/s and 1.5e-5 m²/s this is 0.1 · 5 / 1.5e-5 = 33333, which is turbulent.
    // The limits 2300 and 4000 themselves count as transition.
    const double reynolds = Metres(hydraulicDiameter) * MetresPerSecond(velocity) / kinematicViscosity;
    if (reynolds < kLaminarLimit)
        state = MEP::kFlowStateLaminar;
    else if (reynolds > kTurbulentLimit)
        state = MEP::kFlowStateTurbulent;
    else
        state = MEP::kFlowStateTransition;
    return reynolds;
}

double IMEPSizingSupport_Abstract::EquivalentDiameter(const sMEPDimension& dimension) {
    const double w = dimension.width.inner;
    const double h = dimension.height.inner;
    switch (dimension.shape) {
    case MEP::kRound:
        return w;
    case MEP::kRectangular:
        // A square of 300 by 300 gives about 328 mm, more than its side.
        return 1.3 * std::pow(w * h, 0.625) / std::pow(w + h, 0.25);
    case MEP::kOval: {
        // h is taken as the minor axis.
        const double area = w * h + kPi * h * h / 4 - h * h;
        const double perimeter = kPi * h + 2 * w - 2 * h;
        return 1.55 * std::pow(area, 0.625) / std::pow(perimeter, 0.25);
    }
    }
    return -1;
}

double IMEPSizingSupport_Abstract::Section(const sMEPDimension& dimension) {
    const double w = dimension.width.inner;
    const double h = dimension.height.inner;
    switch (dimension.shape) {
    case MEP::kRound:
        return kPi * w * w / 4;
    case MEP::kRectangular:
        return w * h;
    case MEP::kOval: {
        // Two half-circles on the smaller side joined by straight sides.
        const double m = std::min(w, h);
        // The square on the smaller side is exchanged for a circle of that diameter: 400 by 200
        // gives 80000 - 40000 + 31416 = 71416 mm². With equal sides only the circle is left.
        return w * h - m * m + kPi * m * m / 4;
    }
    }
    return -1;
}

double IMEPSizingSupport_Abstract::Perimeter(const sMEPDimension& dimension, bool outer) {
    const double w = outer ? dimension.width.outer : dimension.width.inner;
    const double h = outer ? dimension.height.outer : dimension.height.inner;
    switch (dimension.shape) {
    case MEP::kRound:
        return kPi * w;
    case MEP::kRectangular:
        return 2 * (w + h);
    case MEP::kOval: {
        // minmax returns references, so w and h have to be named variables that live as long as m
        // and M.
        const auto [m, M] = std::minmax(w, h);
        return 2 * (M - m) + kPi * m;
    }
    }
    return -1;
}

double IMEPSizingSupport_Abstract::Velocity(double flow, double section, const double& filling) {
    // The strict bounds keep the acos arguments in WettedArea inside -1 to 1; a filling of 0, 1 or
    // beyond uses the whole section.
    const double area = filling > 0 && filling < 1 ? WettedArea(section, filling) : section;
    // A flow that is not positive gives velocity 0, which Re then answers with -1.
    return (flow > 0 ? CubicMillimetresPerSecond(flow) : 0) / area;
}

double IMEPSizingSupport_Abstract::VelocityPressure(double density, double velocity) {
    const double v = MetresPerSecond(velocity);
    return 0.5 * density * v * v;
}

double IMEPSizingSupport_Abstract::KinematicViscosity(double dynamicViscosity, double density) {
    // Pa·s over kg/m³ is m²/s, the unit Re expects: 1.8e-5 / 1.2 = 1.5e-5.
    return dynamicViscosity / density;
}

double IMEPSizingSupport_Abstract::RelativeRoughness(double hydraulicDiameter, double roughness) {
    // The test on the diameter avoids a division by zero; both values must be in the same length
    // unit.
    if (roughness == 0 || hydraulicDiameter == 0)
        return 0;
    return roughness / hydraulicDiameter;
}

} // namespace VazavaZerev::Math
