/*
 * Sizes a gravity drain by computing what each candidate diameter carries when part filled and
 * taking the first that suffices. PartFilled works in metres and turns its result into litres per
 * second; GetDimension calls it for each candidate it tests and once more for the chosen size.
 * Only the velocity is then converted to display units.
 */
#include "definitions/DrainageDimension.h"

#include "definitions/PipingSettings.h"
#include "definitions/Units.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr double kLitresPerCubicMetre = 1000;
constexpr double kPercent = 100;
// 8 g (m/s²): the friction slope term of the Colebrook-White velocity.
constexpr double kEightG = 78.48;
// 2.51 times the kinematic viscosity of water at about 10 °C (m²/s).
constexpr double kViscosityTerm = 3.4136e-06;
constexpr double kRoughnessTerm = 14.84;

} // namespace

DrainageDimension::sCapacity DrainageDimension::PartFilled(double innerDiameter, double filling, double slope,
                                                           double roughness) {
    // Half the diameter, in metres. The angle is the one the water surface spans at the centre: a
    // filling of 0.5 gives pi, so a 100 mm pipe has an area of 0.00393 m² and a hydraulic radius
    // of 0.025 m. At a slope of 1 % and a roughness of 1 mm that yields about 0.71 m/s and 2.8
    // l/s.
    const double radius = innerDiameter / kMillimetresPerMetre / 2;
    const double angle = 2 * std::acos(1 - 2 * filling);
    const double area = radius * radius * (angle - std::sin(angle)) / 2;
    const double hydraulicRadius = area / (radius * angle);
    const double friction = std::sqrt(kEightG * hydraulicRadius * slope / kPercent);
    const double velocity = -2 * friction *
                            std::log10(kViscosityTerm / (4 * hydraulicRadius * friction) +
                                       roughness / kMillimetresPerMetre / (kRoughnessTerm * hydraulicRadius));
    // Input that allows no flow arrives here as NaN: acos of a value beyond -1 for a filling above
    // 1, 0/0 for no filling or no diameter, 0 times infinity for no slope.
    if (!std::isfinite(velocity) || velocity <= 0 || !(area > 0))
        return {};
    return {velocity, velocity * area * kLitresPerCubicMetre};
}

bool DrainageDimension::GetDimension(const sMEPMaterial& material, double flow, double filling, double slope,
                                     double roughness, double& velocity, double& capacity,
                                     const sMEPSize& minimum, sMEPSize& size) {
    const sMEPSize* chosen = nullptr;
    for (const sMEPSize& each : material.sizes) {
        if (IsSizeFor(material.sizes, each, true) &&
            flow <= PartFilled(each.inner, filling, slope, roughness).capacity &&
            each.outer >= minimum.outer) {
            chosen = &each;
            break;
        }
    }
    // The largest diameter may carry less than the flow, and the answer is still true; a caller
    // sees this by comparing the capacity with the flow.
    if (!chosen)
        chosen = LargestSizeFor(material.sizes, true);
    if (!chosen) {
        size = {};
        velocity = 0;
        capacity = 0;
        return false;
    }
    const sCapacity carried = PartFilled(chosen->inner, filling, slope, roughness);
    const VWFC::Definitions::PipingSettings settings;
    // The unit conversion takes millimetres per second, hence the factor on the velocity.
    size = *chosen;
    velocity = VWFC::Definitions::Units::WorldVelocityToDouble(
        carried.velocity * kMillimetresPerMetre, settings.Unit_Velocity_Length, settings.Unit_Velocity_Time,
        VWFC::Definitions::eUnitPrecision_NoRounding);
    capacity = carried.capacity;
    return true;
}
