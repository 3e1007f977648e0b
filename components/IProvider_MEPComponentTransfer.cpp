// The values the component pane moves itself between the object and its rows: the active junction leg,
// the transition's end shift, the lining's roughness, the insulation and lining ids, and the outer and inner
// sizes and roughness of the chosen material size. Every other row is left to its widget. A typed value
// that does not suit its row leaves the object as it is.

#include "components/IProvider_MEPComponent.h"

#include "components/MEPComponentSettings.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPTransitionObj.h"
#include "definitions/Lining.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWStringConv.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace Zeruzid {

using namespace VazavaZerev::Extension;
using namespace VWFC::VWObjects;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::Tools::CGenericParamProvider;

namespace {

// The row's text.
TXString RowText(SShapePaneWidgetTransferValue& request) {
    // Dereferences the value unchecked: the callers have already returned when fValue is null.
    return request.fValue->GetText(request.fItem);
}

// The number as a whole number from `lowest` to `highest`; nothing otherwise.
std::optional<int32_t> WholeChoice(const std::optional<double>& number, int32_t lowest, int32_t highest) {
    // The range is tested before the cast below, because converting a double that does not fit
    // int32_t is undefined. Fractions are refused rather than rounded: with limits 0 and 2, 1.0
    // gives 1, while 1.5 and 3 give nothing.
    if (!number || *number != std::trunc(*number) || *number < lowest || *number > highest)
        return std::nullopt;
    return int32_t(*number);
}

// The part of the row the request names, among rows named with their parts; nothing for another row.
template <typename Part, std::size_t N>
std::optional<Part> RowPart(const VWFC::PluginSupport::CShapePaneWidgetContainer& widgets, int32_t widgetID,
                            const std::pair<const char*, Part> (&rows)[N]) {
    for (const auto& [name, part] : rows)
        if (widgets.IsWidget(widgetID, name))
            return part;
    return std::nullopt;
}

// The directions in which a transition's end is shifted from its path's end: across the width, sideways in
// plan to the left of the run (y for a run along x; y as well for a vertical run), and across the height,
// square to the run and the width (upwards on a level run).
std::array<VWPoint3D, 2> EndShiftDirections(const VWPoint3D& start, const VWPoint3D& end) {
    const VWPoint3D run = end - start;
    // The run's plan projection turned a quarter to the left. A run of (3, 4, 0) gives (-4, 3, 0),
    // normalized to (-0.8, 0.6, 0); a vertical run gives a zero vector, which cannot be
    // normalized, and takes y instead.
    const VWPoint3D sideways(-run.y, run.x, 0);
    const VWPoint3D width = sideways.MagnitudeSquared() > 0 ? sideways.GetNormalized() : VWPoint3D(0, 1, 0);
    // The width is level and square to the run, so the cross product vanishes only for a run of no
    // length, which takes z. The run (3, 4, 0) yields (0, 0, 5), hence straight up; a run upwards
    // along z yields -x.
    const VWPoint3D height =
        run.MagnitudeSquared() > 0 ? run.CrossProduct(width).GetNormalized() : VWPoint3D(0, 0, 1);
    return {width, height};
}

} // namespace

// Offers the request to the special handlers in turn and stops at the first that answers true.
// True means that the row belongs to the handler, not that a value was moved, so a refused entry
// also ends here instead of falling through to the row's widget.
bool IProvider_MEPComponent::TransferValue(SShapePaneWidgetTransferValue& request) {
    if (TransferLeg(request) || TransferEndShift(request) || TransferLiningRoughness(request) ||
        TransferDefinitionID(request) || TransferSizeDimension(request))
        return true;
    return fWidgets.TransferValue(false, request);
}

// Works on the copy in fLegs rather than on the object's parameters. An edit changes the active
// leg there, then saves the whole list and regenerates the junction; a refused entry returns
// before both steps.
bool IProvider_MEPComponent::TransferLeg(SShapePaneWidgetTransferValue& request) {
    enum class Part { DimensionType, Length, Shape, Width, Height };
    const std::pair<const char*, Part> parts[] = {{"Leg_DimensionType", Part::DimensionType},
                                                  {"Leg_Length", Part::Length},
                                                  {"Leg_Shape", Part::Shape},
                                                  {"Leg_Width", Part::Width},
                                                  {"Leg_Height", Part::Height}};
    const std::optional<Part> part = RowPart(fWidgets, request.fWidgetID, parts);
    if (!part)
        return false;
    // Still claimed without legs or a value: answering false would pass a leg row on to its
    // widget.
    if (fLegs.empty() || !request.fValue)
        return true;
    sUserData_JunctionLeg& leg = ActiveLeg();
    IWidgetValue& value = *request.fValue;
    if (request.fObjectToWidget) {
        switch (*part) {
        case Part::DimensionType:
            value.SetText(request.fItem, TXString::ToStringInt(leg.dimensionType));
            break;
        case Part::Length:
            value.SetLength(request.fItem, leg.length);
            break;
        case Part::Shape:
            value.SetText(request.fItem, TXString::ToStringInt(leg.shape));
            break;
        case Part::Width:
            value.SetText(request.fItem, leg.widthText);
            break;
        case Part::Height:
            value.SetText(request.fItem, leg.heightText);
            break;
        }
        return true;
    }
    switch (*part) {
    case Part::DimensionType: {
        const std::optional<int32_t> type = WholeChoice(TypedNumber(RowText(request)), 0, 2);
        if (!type)
            return true;
        leg.dimensionType = *type;
        break;
    }
    case Part::Length:
        if (!TypedNumber(RowText(request)))
            return true;
        leg.length = value.GetLength(request.fItem);
        break;
    case Part::Shape: {
        const std::optional<int32_t> shape = WholeChoice(TypedNumber(RowText(request)), -1, MEP::kOval);
        if (!shape)
            return true;
        leg.shape = *shape;
        break;
    }
    case Part::Width:
        leg.widthText = value.GetText(request.fItem);
        break;
    case Part::Height:
        leg.heightText = value.GetText(request.fItem);
        break;
    }
    // The reference leg points into fLegs, so the list already holds the edit. It is saved before
    // the reset so that the regeneration finds the new legs.
    VWMEPJunctionObj(fObject).SaveLegs(fLegs);
    gSDK->ResetObject(fObject);
    return true;
}

// Shows and edits one component of the vector from the path's last vertex to the transition's end.
// What GetEndShift returns is a position, not an offset, which is why the path's end is subtracted
// from it.
bool IProvider_MEPComponent::TransferEndShift(SShapePaneWidgetTransferValue& request) {
    const bool width = fWidgets.IsWidget(request.fWidgetID, "ControlPoint01Y");
    if (!width && !fWidgets.IsWidget(request.fWidgetID, "ControlPoint01Z"))
        return false;
    if (!VWParametricObj::IsParametricObject(request.fObject) || !request.fValue)
        return true;
    VWMEPTransitionObj transition(request.fObject);
    VWPolygon3D path;
    transition.GetPolygon(path, false);
    if (path.GetVertexCount() < 2)
        return true;
    const VWPoint3D pathEnd = path.GetVertexAt(path.GetVertexCount() - 1);
    const VWPoint3D direction = EndShiftDirections(path.GetVertexAt(0), pathEnd)[width ? 0 : 1];
    const VWPoint3D end = transition.GetEndShift();
    // The dot product with a unit vector is the signed shift along that direction alone: on a
    // level run, an end 30 to the left and 10 up shows 30 in the width row and 10 in the height
    // row.
    const double shown = (end - pathEnd).DotProduct(direction);
    if (request.fObjectToWidget) {
        request.fValue->SetReal(request.fItem, shown);
        return true;
    }
    if (!TypedNumber(RowText(request)))
        return true;
    // Moves the end by the difference only, which keeps the shift in the other direction. With 30
    // shown and 50 typed, the end goes 20 further across the width and its height shift of 10
    // stays.
    transition.SetEndShift(end + direction * (request.fValue->GetReal(request.fItem) - shown));
    gSDK->ResetObject(request.fObject);
    return true;
}

bool IProvider_MEPComponent::TransferLiningRoughness(SShapePaneWidgetTransferValue& request) {
    if (!fWidgets.IsWidget(request.fWidgetID, "LiningRoughness"))
        return false;
    // The roughness is read from the lining's definition, so an edit of this row is claimed and
    // dropped.
    if (!request.fObjectToWidget || !request.fValue)
        return true;
    const int32_t id = VWParametricObj::IsParametricObject(request.fObject)
                           ? CGenericParamProvider(request.fObject).GetParamLong("LiningID")
                           : -1;
    const VWFC::Definitions::sLining lining =
        VWFC::Definitions::Lining::GetLining(fDiscipline, (unsigned long)id);
    // A lookup that brings no lining, or one without a name, shows 0.
    request.fValue->SetReal(request.fItem, lining.id != -1 && !lining.name.IsEmpty() ? lining.roughness : 0);
    return true;
}

// Moves the id of the chosen insulation or lining between its row and the object's parameter.
// Unlike the leg and end-shift transfers, it does not regenerate the object itself.
bool IProvider_MEPComponent::TransferDefinitionID(SShapePaneWidgetTransferValue& request) {
    const char* parameter = fWidgets.IsWidget(request.fWidgetID, "Insulation") ? "InsulationID"
                            : fWidgets.IsWidget(request.fWidgetID, "Lining")   ? "LiningID"
                                                                               : nullptr;
    if (!parameter)
        return false;
    if (!request.fValue)
        return true;
    CGenericParamProvider params(request.fObject);
    if (request.fObjectToWidget)
        request.fValue->SetText(request.fItem, TXString::ToStringInt(params.GetParamLong(parameter)));
    else if (const std::optional<int32_t> id = WholeChoice(TypedNumber(RowText(request)), -1, INT32_MAX))
        params.SetParamLong(parameter, *id);
    return true;
}

// These rows are derived from the material and the object's nominal texts, so they are filled but
// never written back.
bool IProvider_MEPComponent::TransferSizeDimension(SShapePaneWidgetTransferValue& request) {
    enum class Shown { OuterWidth, InnerWidth, Roughness, InnerHeight, OuterHeight };
    const std::pair<const char*, Shown> rows[] = {{"OuterWidth", Shown::OuterWidth},
                                                  {"InnerWidth", Shown::InnerWidth},
                                                  {"Roughness", Shown::Roughness},
                                                  {"InnerHeight", Shown::InnerHeight},
                                                  {"OuterHeight", Shown::OuterHeight}};
    const std::optional<Shown> row = RowPart(fWidgets, request.fWidgetID, rows);
    if (!row)
        return false;
    if (!request.fObjectToWidget || !request.fValue)
        return true;

    const CGenericParamProvider params(fObject);
    const TXString widthText = params.GetParamString("Width");
    // An object without a Height parameter gets an empty text, which drawn turns into no height.
    const TXString heightText =
        params.GetParamIndex("Height") >= 0 ? params.GetParamString("Height") : TXString();
    const sMEPMaterial* material = sMEPMaterial::GetMaterial(Materials(), params.GetParamString("Material"));
    // The size drawn: the first of the material's sizes of that nominal, else the size the text states. A row
    // whose text names neither shows nothing rather than another object's value.
    const auto drawn = [material](const TXString& text, bool asWidth) -> std::optional<sMEPSize> {
        if (!material || text.IsEmpty())
            return std::nullopt;
        // The answer is kept only when its nominal equals the text, case aside; a size of another
        // nominal would show measures the object does not have.
        const sMEPSize size = FindMaterialSize(material->sizes, text, asWidth);
        return size.nominal.EqualNoCase(text) ? std::optional(size) : std::nullopt;
    };
    const std::optional<sMEPSize> width = drawn(widthText, true);
    const std::optional<sMEPSize> height = drawn(heightText, false);
    std::optional<double> shown;
    switch (*row) {
    case Shown::OuterWidth:
        shown = width ? std::optional(width->outer) : std::nullopt;
        break;
    case Shown::InnerWidth:
        shown = width ? std::optional(width->inner) : std::nullopt;
        break;
    case Shown::Roughness:
        // The material needs no null test here: drawn yields nothing without one, so a width or
        // height implies it.
        shown = width || height ? std::optional(material->roughness) : std::nullopt;
        break;
    case Shown::InnerHeight:
        shown = height ? std::optional(height->inner) : std::nullopt;
        break;
    case Shown::OuterHeight:
        shown = height ? std::optional(height->outer) : std::nullopt;
        break;
    }
    request.fValue->SetText(request.fItem,
                            shown ? VWFC::Tools::VWStringConv::GetDimCoordString(*shown) : TXString());
    return true;
}

} // namespace Zeruzid
