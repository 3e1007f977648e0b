/*
 * Picks duct sizes for a flow at a wanted velocity. GetDimension converts both from display units
 * to SI, derives the area, and lets Rectangular or the round branch choose from filtered size
 * lists. The velocity answered is computed anew from the chosen inner sizes, since these seldom
 * match the area exactly. The lists and choices hold pointers into the caller's sizes, which must
 * not change until the result is copied out.
 */
#include "definitions/DuctDimension.h"

#include "definitions/DuctSettings.h"
#include "definitions/Units.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <cmath>
#include <numbers>

namespace {

using VWFC::Definitions::DuctSettings;
using VWFC::Definitions::eUnitPrecision_NoRounding;
using VWFC::Definitions::Units;

constexpr int32_t kRectangular = 1;
constexpr double kCubicMillimetresPerCubicMetre = 1e9;
constexpr double kDuctMillimetresPerMetre = 1000;

using SizeList = std::vector<const sMEPSize*>;

// Keeps the sizes that pass the filter, in list order. IsFirstOfNominal is asked about the whole
// list and not about the kept sizes, so the filter has no influence on which entry counts as the
// first of its nominal.
template <class Keep> SizeList Sizes(const std::vector<sMEPSize>& sizes, Keep keep) {
    SizeList kept;
    for (const sMEPSize& size : sizes)
        if (keep(size) && IsFirstOfNominal(sizes, size))
            kept.push_back(&size);
    return kept;
}

// The first size whose inner size reaches the minimum (mm), else the last; null for an empty list.
const sMEPSize* FirstReaching(const SizeList& sizes, double minimum) {
    // List order decides, not the closest fit. With a minimum of infinity or NaN every comparison
    // fails and the last size is taken.
    for (const sMEPSize* size : sizes)
        if (size->inner >= minimum)
            return size;
    return sizes.empty() ? nullptr : sizes.back();
}

// The size of that nominal (letter case ignored); null for an empty name or none of that nominal.
const sMEPSize* Named(const SizeList& sizes, const TXString& name) {
    if (name.IsEmpty())
        return nullptr;
    for (const sMEPSize* size : sizes)
        if (size->nominal.EqualNoCase(name))
            return size;
    return nullptr;
}

// The flow (m³/s) through the area (m²); 0 for no area.
double VelocityThrough(double flow, double area) {
    return area > 0 ? flow / area : 0;
}

struct sChoice {
    const sMEPSize* width = nullptr;
    const sMEPSize* height = nullptr;
};

// Width and height of a rectangular duct of the area (m²).
sChoice Rectangular(const std::vector<sMEPSize>& sizes, double area, const TXString& widthName,
                    const TXString& heightName, double maxRatio) {
    const SizeList widths = Sizes(sizes, [](const sMEPSize& size) { return size.useAsWidth; });
    const SizeList heights = Sizes(sizes, [](const sMEPSize& size) { return size.useAsHeight; });
    // A name that matches no size of its list counts as no name.
    sChoice choice{Named(widths, widthName), Named(heights, heightName)};
    if (!choice.width && !choice.height) {
        const sMEPSize* square = FirstReaching(Sizes(sizes, [](const sMEPSize&) { return true; }),
                                               std::sqrt(area) * kDuctMillimetresPerMetre);
        return {square, square};
    }
    // The side that is not named reaches the rest of the area and stays within the ratio to the named one.
    const auto other = [&](const sMEPSize& named, const SizeList& candidates) {
        // The area is in m² and sizes are in mm, hence the two factors. For 0.1 m² and a named
        // side of 500 mm the other side needs 200 mm; a maximum ratio of 2 raises that to 250 mm.
        // The ratio sets only a lower bound: a named side of 100 mm asks for 1000 mm, and
        // AlertRatio then reports the result.
        double minimum = area / (named.inner / kDuctMillimetresPerMetre) * kDuctMillimetresPerMetre;
        if (maxRatio > 0)
            minimum = std::max(minimum, named.inner / maxRatio);
        return FirstReaching(candidates, minimum);
    };
    // At least one side is set here, so the side dereferenced is not null. With both set, the area
    // plays no part.
    if (!choice.height)
        choice.height = other(*choice.width, heights);
    else if (!choice.width)
        choice.width = other(*choice.height, widths);
    return choice;
}

// Only informs; the sizes stay as chosen. A maximum of 0 or less turns the check off, and a side
// of 0 is left out before it could become a divisor.
void AlertRatio(const sMEPSize& width, const sMEPSize& height, double maxRatio) {
    if (maxRatio <= 0 || width.inner <= 0 || height.inner <= 0)
        return;
    // Both quotients are tested because either side may be the longer one: 600 by 200 and 200 by
    // 600 both give 3.
    if (width.inner / height.inner <= maxRatio && height.inner / width.inner <= maxRatio)
        return;
    const TXString ratio = TXString::ToStringReal(maxRatio, 2);
    gSDK->AlertInformDontShowAgain(FillResourceText(TXResStr("Duct", "AlertDimension_Text"), ratio),
                                   FillResourceText(TXResStr("Duct", "AlertDimension_Advice"), ratio), false,
                                   "Duct", "DimensionError", "");
}

} // namespace

bool DuctDimension::GetDimension(const std::vector<sMEPSize>& sizes, int32_t shape, double flow,
                                 const TXString& widthName, const TXString& heightName, double velocity,
                                 sMEPSize& width, sMEPSize& height, double& resultVelocity) {
    const DuctSettings settings;
    const double flowSI = Units::DoubleToWorldFlow(flow, settings.Unit_Flow_Volume, settings.Unit_Flow_Time) /
                          kCubicMillimetresPerCubicMetre;
    const double velocitySI =
        Units::DoubleToWorldVelocity(velocity, settings.Unit_Velocity_Length, settings.Unit_Velocity_Time) /
        kDuctMillimetresPerMetre;
    // 1800 m³/h at 5 m/s is 0.5 / 5 = 0.1 m², which asks for a square of 316 mm or a diameter of
    // 357 mm. A velocity of 0 gives infinity or NaN, and FirstReaching then falls back to the last
    // size.
    const double area = flowSI / velocitySI;

    sChoice choice;
    double velocityThrough = 0;
    if (shape == kRectangular) {
        choice = Rectangular(sizes, area, widthName, heightName, settings.MaxDimensionRatio);
        // One side can be missing alone, for instance when the width is named and no size may
        // serve as a height.
        if (choice.width && choice.height)
            velocityThrough =
                VelocityThrough(flowSI, choice.width->inner * choice.height->inner /
                                            (kDuctMillimetresPerMetre * kDuctMillimetresPerMetre));
    } else {
        const double diameter = std::sqrt(4 * area / std::numbers::pi) * kDuctMillimetresPerMetre;
        const sMEPSize* round =
            FirstReaching(Sizes(sizes, [](const sMEPSize& size) { return size.useAsWidth; }), diameter);
        choice = {round, round};
        if (round) {
            const double inner = round->inner / kDuctMillimetresPerMetre;
            velocityThrough = VelocityThrough(flowSI, std::numbers::pi / 4 * inner * inner);
        }
    }

    // Both sides are emptied even if one was found, so a caller never gets half a duct.
    if (!choice.width || !choice.height) {
        width = {};
        height = {};
        resultVelocity = 0;
        return false;
    }
    width = *choice.width;
    height = *choice.height;
    resultVelocity = Units::WorldVelocityToDouble(velocityThrough * kDuctMillimetresPerMetre,
                                                  settings.Unit_Velocity_Length, settings.Unit_Velocity_Time,
                                                  eUnitPrecision_NoRounding);
    if (shape == kRectangular)
        AlertRatio(width, height, settings.MaxDimensionRatio);
    return true;
}
