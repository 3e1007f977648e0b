/*
 * Turns a discipline's definitions into the values a path object uses for its size.
 * MakeDisciplineSettings creates the settings object whose decoration fields DecoratedSize wraps
 * around the size texts, while ApplyThicknessRange looks up the insulation ranges separately and
 * updates both the object's parameter and the data in memory.
 */
#include "components/PathObjectSizing.h"

#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/InsulationRange.h"
#include "definitions/PipingSettings.h"

namespace VWFC::VWObjects {

using namespace VWFC::Definitions;

std::unique_ptr<MEPSettings> MakeDisciplineSettings(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return std::make_unique<PipingSettings>();
    case MEP::kDucting:
        return std::make_unique<DuctSettings>();
    case MEP::kElectrical:
        return std::make_unique<ElectricalSettings>();
    default:
        return nullptr;
    }
}

TXString DecoratedSize(const MEPSettings& decoration, MEP::eDiscipline discipline, MEP::eShape shape,
                       const TXString& width, const TXString& height) {
    // With prefix "[", separator "x" and suffix "]", 300 and 200 give "[300x200]". The height is
    // left out of a round size.
    if (shape != MEP::kRound)
        return decoration.RectDuctSizePrefix + width + decoration.RectDuctSizeSeparator + height +
               decoration.RectDuctSizeSuffix;
    const TXString mark = decoration.ShowDiameterSymbol ? TXString("Ø") : TXString();
    if (discipline == MEP::kPiping)
        return decoration.RoundPipeSizePrefix + mark + width + decoration.RoundPipeSizeSuffix;
    return decoration.RoundDuctSizePrefix + mark + width + decoration.RoundDuctSizeSuffix;
}

void ApplyThicknessRange(VWParametricObj& object, MEP::eDiscipline discipline, sInsulationData& data,
                         double size, const TXString& parameter) {
    if (!data.thicknessByRange || data.materialId == -1)
        return;
    TInsulationRanges ranges;
    InsulationRange::Get(discipline, ranges, data.isLining);
    double thickness = 0;
    // FindMatch has to run first because it fills the thickness compared after it. No match, or a
    // match equal to the present value, leaves both parameter and data untouched.
    if (!InsulationRange::FindMatch(InsulationRange::GetFiltered(ranges, data.materialId, false), size,
                                    thickness) ||
        thickness == data.thickness)
        return;
    // Parameter and data change together, so code that goes on using the data sees the thickness
    // the object now holds.
    object.SetParamReal(parameter, thickness);
    data.thickness = thickness;
}

} // namespace VWFC::VWObjects
