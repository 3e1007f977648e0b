/*
 * Builds the pane's rows from a constant table and splits each served edit into two steps.
 * OnWidgetChange only sets a flag for the row that changed; Update then clears the flag and does
 * the work on the object that Activate stored. The four flags and the object handle are the state
 * these methods share, so an object must have been activated before Update can do anything. Update
 * ends by adjusting the classes button to the legend's style.
 */
#include "annotation/CProviderShapePane_ClassLegend.h"

#include "annotation/CClassLegendDialog.h"
#include "annotation/VWClassLegendObj.h"
#include "frame/FixedPaneRows.h"
#include "frame/UndoSupport.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ISDK.h"

#include <utility>

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::PluginSupport::FixedPaneRow;
using VWFC::PluginSupport::kObjectInfoStrings;
using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::VWObjects::VWClassLegendObj;

namespace {

using P = CProviderShapePane_ClassLegend;
// The button has no parameter behind it, hence its null name; the other rows name the parameter
// they show.
constexpr FixedPaneRow kRows[] = {
    {P::kClass, "Class", kWidgetEditText, "", "", false, 0},
    {P::kBarLength, "BarLength", kWidgetEditText, "", "", false, 0},
    {P::kBarHeight, "BarHeight", kWidgetEditText, "", "", false, 0},
    {P::kRowHeight, "RowHeight", kWidgetEditText, "", "", false, 0},
    {P::kMargin, "Margin", kWidgetEditText, "", "", false, 0},
    {P::kShowFrame, "ShowFrame", kWidgetEditText, "", "", false, 0},
    {P::kUseDescription, "UseDescription", kWidgetEditText, "", "", false, 0},
    {P::kFilter, "Filter", kWidgetEditText, "", "", false, 0},
    {P::kTextPosition, "TextPosition", kWidgetEditText, "", "", false, 0},
    {P::kClasses, nullptr, kWidgetButton, kObjectInfoStrings, "240", true, 0},
};

// The pane serves a legend and a legend style's parameter record.
bool IsShownKind(MCObjectHandle object) {
    // A null handle gets kind 0 here, so the host is not asked about it.
    const ObjectKind kind = object ? gSDK->GetObjectType(object) : 0;
    return kind == ObjectKinds::Parametric || kind == ObjectKinds::RecordFormat;
}

// Narrower than IsShownKind: a record format is refused, because only a placed legend holds
// classes to edit.
bool IsLegend(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

} // namespace

void CProviderShapePane_ClassLegend::Init(CWidgetsEditProvider& rows) {
    for (const FixedPaneRow& row : kRows)
        AddFixedPaneRow(rows, row);
    // Requests raised before the rows were built are dropped, so the first Update does not serve
    // them.
    fClassesRequested = fMarginChanged = fRowHeightChanged = fBarLengthChanged = false;
}

void CProviderShapePane_ClassLegend::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

bool CProviderShapePane_ClassLegend::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                    bool& changeAccepted) {
    changeAccepted = true;
    // The default case returns, so the pointer is set whenever it is written through below; rows
    // without a request also keep the needsReset value the host passed in.
    bool* request = nullptr;
    switch (change.fWidgetID) {
    case kBarLength:
        request = &fBarLengthChanged;
        break;
    case kRowHeight:
        request = &fRowHeightChanged;
        break;
    case kMargin:
        request = &fMarginChanged;
        break;
    case kClasses:
        request = &fClassesRequested;
        break;
    default:
        return true;
    }
    *request = true;
    needsReset = false;
    return true;
}

void CProviderShapePane_ClassLegend::Update(IWidgetsProvider* widgets) {
    if (!IsShownKind(fObject))
        return;
    // Each exchange reads and clears its flag before the work starts, so one edit is served once
    // even if the work leads to another Update. Several flags can be served in one call.
    if (std::exchange(fMarginChanged, false))
        VWClassLegendObj::MoveControlPointsForSize(fObject, "Margin");
    if (std::exchange(fBarLengthChanged, false))
        VWClassLegendObj::MoveControlPointsForSize(fObject, "BarLength");
    if (std::exchange(fRowHeightChanged, false))
        VWClassLegendObj::MoveControlPointsForSize(fObject, "RowHeight");
    if (std::exchange(fClassesRequested, false))
        ServeClasses();
    UpdateStyleWidgets(widgets);
}

void CProviderShapePane_ClassLegend::UpdateStyleWidgets(IWidgetsProvider* widgets) const {
    VWStyledParametricObj::UpdateWidgetVisibility(
        fObject, widgets, VWStyledParametricObj::ObjectIsStyled(fObject),
        VWStyledParametricObj::StyleIsEdited(fObject), "__ManageClasses", kClasses);
}

// A style's record keeps no class list: the request is dropped there. The event is kept whatever the user
// answers.
void CProviderShapePane_ClassLegend::ServeClasses() const {
    if (!IsLegend(fObject))
        return;
    CUndoSupport undo(kUndoMethod, "Classes");
    // The legend joins the undo event before SetClasses changes it, so that its former state can
    // be recorded.
    undo.AddBothSwapObject(fObject);
    CClassLegendDialog dialog;
    dialog.SetClassList(VWClassLegendObj(fObject).GetClasses());
    // The handle is tested a second time because the dialog has run since the first test.
    if (dialog.RunDialogLayout("") != kDialogResult_OK || !IsLegend(fObject))
        return;
    VWClassLegendObj(fObject).SetClasses(dialog.GetClassList());
    // OnWidgetChange turned off the host's own reset for the button, so the legend is regenerated
    // here to show the new classes.
    gSDK->ResetObject(fObject);
}

} // namespace Zeruzid
