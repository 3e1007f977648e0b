// A legend's margin, bar length and row height are kept by its control points: a size given through any
// door (the pane, a script, a workbook's import) moves them, or the next regeneration would write the
// size back from where they stand.

#include "annotation/VWClassLegendObj.h"

#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <cmath>

namespace VWFC::VWObjects {

namespace {

// An edit of a size moves control point 2, and point 1 with it when the size is measured from the origin,
// by the difference between the size entered and the size the points make now, along the size's axis.
struct SizeEdit {
    const char* size;
    double WorldPt::*axis;
    const char* firstParameter; // null when point 1 stays
    const char* secondParameter;
};
constexpr SizeEdit kSizeEdits[] = {
    {"Margin", &WorldPt::x, "CONTROLPOINT01X", "CONTROLPOINT02X"},
    {"BarLength", &WorldPt::x, nullptr, "CONTROLPOINT02X"},
    {"RowHeight", &WorldPt::y, "CONTROLPOINT01Y", "CONTROLPOINT02Y"},
};

const SizeEdit* SizeEditOf(const TXString& parameter) {
    for (const SizeEdit& edit : kSizeEdits)
        if (parameter == edit.size)
            return &edit;
    return nullptr;
}

} // namespace

bool VWClassLegendObj::MoveControlPointsForSize(MCObjectHandle object, const TXString& size) {
    if (!SizeEditOf(size))
        return false;
    // Every size the points do not make yet is moved to, not the one named alone: a script or a workbook's
    // row may give several at once, and the regeneration that follows the first would write the others back
    // from the points. A size outside its limits is left to its own refusal.
    Tools::CGenericParamProvider values(object);
    bool moved = false;
    bool refusalPending = false;
    for (const SizeEdit& edit : kSizeEdits) {
        const double wanted = values.GetParamReal(edit.size);
        const PluginSupport::ParameterLimit* limit =
            PluginSupport::LimitOf(TXString("QV_ClassLegend"), TXString(edit.size));
        if (limit && !(wanted >= limit->least && wanted <= limit->greatest)) {
            refusalPending = true;
            continue;
        }
        const ClassLegendPoints points = ControlPointsOf(values);
        const double first = points.first.*edit.axis;
        const double second = points.second.*edit.axis;
        const double now = edit.firstParameter ? std::abs(first) : std::abs(first - second);
        const double change = wanted - now;
        if (change == 0)
            continue;
        if (edit.firstParameter)
            values.SetParamReal(edit.firstParameter, first - change);
        values.SetParamReal(edit.secondParameter, second - change);
        moved = true;
    }
    // A regeneration now would read the size still to be refused as one found in the drawing: the legend is
    // regenerated after that refusal, by the reset of whoever changed it.
    if (moved && !refusalPending && IsClassLegendObj(object))
        gSDK->ResetObject(object);
    return true;
}

} // namespace VWFC::VWObjects
