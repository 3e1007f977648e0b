// The texts a label writes into its symbol's record.

#include "annotation/VWMEPLabelObj.h"

#include "definitions/Units.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWStringConv.h"

namespace VWFC::VWObjects {

using namespace VWFC::Definitions;

namespace {

// The two values of fDimensionStringMode that yield a size. Any other value makes both dimension
// strings empty, yet SizeTextOf still writes the prefix, suffix and other pieces around them.
constexpr int32_t kDimensionsMode = 1;
constexpr int32_t kNominalMode = 0;

// The number as the host writes it in general style, without rounding.
TXString NumberText(double value) {
    return gSDK->NumberToStyledText(value, kNumberStyleGeneral, 0, 0);
}

// The number followed by a blank and the mark, when shown.
TXString WithMark(double value, const TXString& mark, bool showMark) {
    return showMark ? NumberText(value) + " " + mark : NumberText(value);
}

// An empty text counts as "not set", so a label cannot suppress a piece by leaving it empty: the
// settings' piece comes in instead.
TXString FirstNonEmpty(const TXString& text, const TXString& fallback) {
    return text.IsEmpty() ? fallback : text;
}

} // namespace

// In nominal mode the outer and the inner string are both size.nominal, so the two differ only in
// dimensions mode.
TXString VWMEPLabelObj::GetOuterDimensionString(const sMEPSize& size) const {
    if (fDimensionStringMode == kDimensionsMode)
        return VWFC::Tools::VWStringConv::GetDimCoordString(size.outer);
    return fDimensionStringMode == kNominalMode ? size.nominal : TXString();
}

TXString VWMEPLabelObj::GetInnerDimensionString(const sMEPSize& size) const {
    if (fDimensionStringMode == kDimensionsMode)
        return VWFC::Tools::VWStringConv::GetDimCoordString(size.inner);
    return fDimensionStringMode == kNominalMode ? size.nominal : TXString();
}

// The label's own prefix, separator and suffix win over those of the settings, piece by piece.
VWMEPLabelObj::SizePieces VWMEPLabelObj::Pieces(const MEPSettings& settings) const {
    // Shape is tested before discipline: whatever is not round takes the rectangular duct
    // settings, a piping label included, and gets no diameter sign.
    if (fShape != MEP::kRound)
        return {FirstNonEmpty(fPrefix, settings.RectDuctSizePrefix),
                FirstNonEmpty(fSeparator, settings.RectDuctSizeSeparator),
                FirstNonEmpty(fSuffix, settings.RectDuctSizeSuffix), TXString()};
    const bool piping = fDiscipline == MEP::kPiping;
    // The separator has no fallback here because the round branch of SizeTextOf never writes it.
    return {FirstNonEmpty(fPrefix, piping ? settings.RoundPipeSizePrefix : settings.RoundDuctSizePrefix),
            fSeparator,
            FirstNonEmpty(fSuffix, piping ? settings.RoundPipeSizeSuffix : settings.RoundDuctSizeSuffix),
            settings.ShowDiameterSymbol ? TXString("Ø") : TXString()};
}

// A round size reads as one diameter, a round transition's ends too; any other size as width and height.
TXString VWMEPLabelObj::SizeTextOf(const SizePieces& pieces, SizeText text, const sMEPSize& width,
                                   const sMEPSize& height) const {
    // The member pointer lets one assembly serve inner and outer sizes. The height is ignored
    // here: with the sign "Ø", a width text of "100" and a suffix " mm", the result is "Ø100 mm".
    if (fShape == MEP::kRound)
        return pieces.prefix + pieces.diameter + (this->*text)(width) + pieces.suffix;
    // With a separator "x" and empty prefix and suffix, texts "200" and "100" give "200x100".
    return pieces.prefix + (this->*text)(width) + pieces.separator + (this->*text)(height) + pieces.suffix;
}

std::vector<VWMEPLabelObj::FieldText> VWMEPLabelObj::GetFieldTexts(const MEPSettings& settings) const {
    // Without a discipline the list itself is empty, which differs from fields listed with empty
    // texts.
    if (fDiscipline == MEP::kDisciplineNone)
        return {};
    // The settings' precision goes into the conversions, since NumberText rounds nothing
    // afterwards. The marks further down are asked for with the same units as the numbers; change
    // both together or a number gets the wrong mark.
    const double pressureDrop =
        Units::WorldPressureToDouble(settings.Unit_Pressure, fPressureDrop, settings.UnitPrecision_Pressure);
    const double velocity =
        Units::WorldVelocityToDouble(fVelocity, settings.Unit_Velocity_Length, settings.Unit_Velocity_Time,
                                     settings.UnitPrecision_Velocity);
    const double flow = Units::WorldFlowToDouble(fFlow, settings.Unit_Flow_Volume, settings.Unit_Flow_Time,
                                                 settings.UnitPrecision_Flow);
    const SizePieces pieces = Pieces(settings);
    const SizeText inner = &VWMEPLabelObj::GetInnerDimensionString;
    const SizeText outer = &VWMEPLabelObj::GetOuterDimensionString;
    // Anything but a transition still lists its two end fields, with empty texts, so the set of
    // field names does not depend on the component type.
    const bool transition = fComponentType == MEP::kTransition;
    using VWFC::Tools::VWStringConv;
    // Pressure drop and slope carry their mark in every case, velocity and flow only when the
    // settings show it. The slope is held as a ratio: 0.02 is written as 2 followed by the percent
    // mark.
    return {
        {"PressureDrop", WithMark(pressureDrop, Units::GetUnitMark(settings.Unit_Pressure), true)},
        {"Velocity",
         WithMark(velocity,
                  Units::GetVelocityMark(settings.Unit_Velocity_Length, settings.Unit_Velocity_Time),
                  settings.ShowUnitMark_Velocity)},
        {"Slope", WithMark(fSlope * 100, Units::GetUnitMark(eUnit_Percentage_Percent), true)},
        {"TopElevation", VWStringConv::GetDimCoordString(fTopElevation)},
        {"BottomElevation", VWStringConv::GetDimCoordString(fBottomElevation)},
        {"Length", VWStringConv::GetDimCoordString(fLength)},
        {"Material", fMaterialName},
        {"FamilyName", fFamilyName},
        {"FamilyTypeName", fFamilyTypeName},
        {"Flow", WithMark(flow, Units::GetFlowMark(settings.Unit_Flow_Volume, settings.Unit_Flow_Time),
                          settings.ShowUnitMark_Flow)},
        {"Size_Inner_Start", SizeTextOf(pieces, inner, fWidthSize, fHeightSize)},
        {"Size_Outer_Start", SizeTextOf(pieces, outer, fWidthSize, fHeightSize)},
        {"Size_Inner_End",
         transition ? SizeTextOf(pieces, inner, fEndWidthSize, fEndHeightSize) : TXString()},
        {"Size_Outer_End",
         transition ? SizeTextOf(pieces, outer, fEndWidthSize, fEndHeightSize) : TXString()},
    };
}

} // namespace VWFC::VWObjects
