/*
 * Builds the rows of an Object-Info pane and turns what the user does in them into work on the
 * object shown. Fixed rows come from two tables, with one row per record field between them.
 * OnWidgetChange does no work for a button beyond setting a flag; Update later reads and clears
 * the flags and calls the Serve methods, so dialogs and edits run from there. Those methods, the
 * row updates and the field transfer work on the handle that Activate stores and Deactivate
 * clears. The field list filled while the rows are built must match them, because later changes
 * are looked up in it by row id.
 */
#include "symbols/CProviderShapePane_SymbolObject.h"

#include "frame/FixedPaneRows.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"

#include <utility>

namespace Zeruzid {

using VazavaZerev::Extension::IID_ResourceManagerContent;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::PluginSupport::FixedPaneRow;
using VWFC::PluginSupport::kEditSymbolStrings;
using VWFC::PluginSupport::kObjectInfoStrings;
using VWFC::PluginSupport::SetPaneRowEnabled;
using VWFC::PluginSupport::SetPaneRowVisible;
using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::Tools::CGenericParamProvider;

namespace {

constexpr const char* kPaneObjectNames = "Vazavazerev/Strings/4501 Localized Object Names.vwstrings";

using SymbolPane = CProviderShapePane_SymbolObject;
// The rows before the field rows, then those after them.
constexpr FixedPaneRow kRowsBeforeFields[] = {
    {SymbolPane::kClass, "Class", kWidgetEditText, "", "", false, 0},
    {SymbolPane::kID, "ID", kWidgetEditText, "", "", false, 0},
    {SymbolPane::kReference, "Reference", kWidgetEditText, "", "", false, 0},
    {SymbolPane::kChooseLayers, nullptr, kWidgetButton, "Global", "widget_ReferenceOnLayers", false, 0},
    {SymbolPane::kReferencedObjects, "numReferencedObjects", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kFieldsHeading, nullptr, kWidgetDivider, "Global", "param_CustomFields", false, 0},
};
// The order here is the order in which the rows are added, and it is independent of the ids:
// kRefresh has id 6 yet follows the field rows, whose ids start at 33. A row can therefore be
// moved without renumbering it.
constexpr FixedPaneRow kRowsAfterFields[] = {
    {SymbolPane::kRefresh, nullptr, kWidgetButton, kObjectInfoStrings, "250", true, 1},
    {SymbolPane::kReferenceHeading, nullptr, kWidgetDivider, kPaneObjectNames, "16", true, 0},
    {SymbolPane::kReferenceSymbol, SymbolPane::kReferenceParameter, kWidgetEditText, "", "", false, 1},
    {SymbolPane::kReferenceScale, "ReferenceSymbolScale", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kReferenceScaleX, "RefSymbolScaleX", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kReferenceScaleY, "RefSymbolScaleY", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kReferenceScaleZ, "RefSymbolScaleZ", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kChooseReference, nullptr, kWidgetButton, kObjectInfoStrings, "328", true, 1},
    {SymbolPane::kEditReference, nullptr, kWidgetButton, kEditSymbolStrings, "15", true, 1},
    {SymbolPane::kLabelHeading, nullptr, kWidgetDivider, "Global", "param_Label", false, 0},
    {SymbolPane::kShowLabel, "ShowLabelSymbol", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kShowLeader, "ShowLabelSymbolLeader", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kShiftLabel, "ShiftLabelSymbol", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kLabelSymbol, SymbolPane::kLabelParameter, kWidgetEditText, "", "", false, 2},
    {SymbolPane::kLabelScale, "LabelSymbolScale", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kLabelScaleX, "LabelSymbolScaleX", kWidgetEditText, "", "", false, 3},
    {SymbolPane::kLabelScaleY, "LabelSymbolScaleY", kWidgetEditText, "", "", false, 3},
    {SymbolPane::kLabelScaleZ, "LabelSymbolScaleZ", kWidgetEditText, "", "", false, 3},
    {SymbolPane::kChooseLabel, nullptr, kWidgetButton, kObjectInfoStrings, "328", true, 2},
    {SymbolPane::kEditLabel, nullptr, kWidgetButton, kEditSymbolStrings, "15", true, 2},
    {SymbolPane::kSpaceHeading, nullptr, kWidgetDivider, "Global", "param_Space", false, 0},
    {SymbolPane::kSpaceBuilding, "Space_Building", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kSpaceRoomName, "Space_RoomName", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kSpaceRoomNumber, "Space_RoomNumber", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kPolygonHeading, nullptr, kWidgetDivider, kPaneObjectNames, "6", true, 0},
    {SymbolPane::kPolygonName, "Poly_Name", kWidgetEditText, "", "", false, 1},
};

// The rows shown only with the label, and those hidden while a style is edited.
constexpr int32_t kLabelRows[] = {SymbolPane::kChooseLabel, SymbolPane::kLabelScale, SymbolPane::kLabelSymbol,
                                  SymbolPane::kShowLeader, SymbolPane::kEditLabel};
// UpdateStyleWidgets uses this list only to hide. kEditLabel is also in kLabelRows, so Update may
// first show it with the label and then hide it here; the style step has to come later for that to
// hold.
constexpr int32_t kRowsHiddenInStyle[] = {SymbolPane::kID,
                                          SymbolPane::kPolygonHeading,
                                          SymbolPane::kSpaceHeading,
                                          SymbolPane::kPolygonName,
                                          SymbolPane::kSpaceBuilding,
                                          SymbolPane::kSpaceRoomName,
                                          SymbolPane::kSpaceRoomNumber,
                                          SymbolPane::kEditLabel,
                                          SymbolPane::kEditReference};

// The label position among the object's parameter control points (numbered from 0): the first.
constexpr int32_t kLabelControlPoint = 0;

} // namespace

// Tests the kind of object only, so a plug-in object of another type passes too. Null gives false.
bool CProviderShapePane_SymbolObject::IsSymbolObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

// The wider test, which also lets the default record through. Steps that need a placed object must
// ask IsSymbolObject as well.
bool CProviderShapePane_SymbolObject::IsShownKind(MCObjectHandle object) {
    return IsSymbolObject(object) || (object && gSDK->GetObjectType(object) == ObjectKinds::RecordFormat);
}

// Both symbol choosers share this one content object, which lives as long as the pane.
CProviderShapePane_SymbolObject::CProviderShapePane_SymbolObject() : fSymbols(IID_ResourceManagerContent) {}

void CProviderShapePane_SymbolObject::Init(CWidgetsEditProvider& rows) {
    CreateWidgets(rows);
    // Cleared here and not in CreateWidgets, because ServeRefresh also calls CreateWidgets in the
    // middle of Update; a layers request raised alongside the refresh must survive until its turn.
    fChooseReference = fChooseLabel = fRefresh = fChooseLayers = fEditLabel = fEditReference = false;
}

void CProviderShapePane_SymbolObject::CreateWidgets(CWidgetsEditProvider& rows) {
    // The ID and the count of referenced objects are shown but cannot be typed into.
    for (const FixedPaneRow& row : kRowsBeforeFields)
        AddFixedPaneRow(rows, row).SetEnabled(row.id != kID && row.id != kReferencedObjects);
    // Must run before the loop below, which adds rows from the list it fills. Ids follow the field
    // order: the field at index 2 gets 33 + 2 = 35.
    ReadFieldRows();
    for (const FieldRow& field : fFields)
        rows.AddWidget(field.widgetID, EWidgetType(field.widgetType), field.fieldName).SetIndent(1);
    for (const FixedPaneRow& row : kRowsAfterFields)
        AddFixedPaneRow(rows, row);
}

void CProviderShapePane_SymbolObject::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

// With a null handle Update returns at its first test, and FieldsRecord finds no record, so no
// field value is moved.
void CProviderShapePane_SymbolObject::Deactivate() {
    fObject = nullptr;
}

bool CProviderShapePane_SymbolObject::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                     bool& changeAccepted) {
    changeAccepted = true;
    switch (change.fWidgetID) {
    case kRefresh:
        fRefresh = true;
        break;
    case kChooseReference:
        fChooseReference = true;
        // ServeSymbolChoice regenerates the object itself once a symbol is chosen, so a cancelled
        // dialog costs no regeneration.
        needsReset = false;
        break;
    case kChooseLabel:
        fChooseLabel = true;
        needsReset = false;
        break;
    case kChooseLayers:
        fChooseLayers = true;
        // As with the choosers, ServeLayers regenerates the object itself, and only after the
        // dialog is confirmed.
        needsReset = false;
        break;
    case kEditLabel:
        fEditLabel = true;
        break;
    case kEditReference:
        fEditReference = true;
        break;
    default:
        // Fixed rows without a case above, such as kReferenceSymbol (8), are accepted with
        // needsReset left as the host passed it. Ids from 33 on are field rows.
        if (change.fWidgetID < kFirstField)
            break;
        needsReset = true;
        // The check rounds first, as storing does: 12.6 typed into a whole-number field is tested
        // as 13.
        changeAccepted = !RefusesTypedField(change);
        break;
    }
    return true;
}

void CProviderShapePane_SymbolObject::Update(IWidgetsProvider* widgets) {
    if (!IsShownKind(fObject))
        return;
    CGenericParamProvider values(fObject);
    // Read once, before any request is served; the style step at the end uses this same value.
    const bool showLabel = values.GetParamBool("ShowLabelSymbol");
    for (const int32_t row : kLabelRows)
        SetPaneRowVisible(widgets, row, showLabel);
    // A default record has no control points to show or hide, hence the narrower test.
    if (IsSymbolObject(fObject))
        gSDK->SetParametricControlPointVisible(fObject, kLabelControlPoint, showLabel);
    SetPaneRowEnabled(widgets, kReferencedObjects, false);
    // Any object of that name enables the button; ServeSymbolEdit then looks for a symbol
    // definition and does nothing if there is none.
    SetPaneRowEnabled(widgets, kEditReference,
                      gSDK->GetNamedObject(values.GetParamString(kReferenceParameter)) != nullptr);
    SetPaneRowEnabled(widgets, kEditLabel,
                      gSDK->GetNamedObject(values.GetParamString(kLabelParameter)) != nullptr);
    UpdateScaleWidgets(widgets, "ReferenceSymbolScale", kReferenceScaleX);
    UpdateScaleWidgets(widgets, "LabelSymbolScale", kLabelScaleX);
    // The flag is cleared before the work starts, so a cancelled dialog leaves no request behind
    // and an Update arriving during the work does not serve it twice.
    if (std::exchange(fChooseReference, false))
        ServeSymbolChoice(kReferenceParameter, "Replace Symbol");
    if (std::exchange(fChooseLabel, false))
        ServeSymbolChoice(kLabelParameter, "Modify symbol");
    // Edits come after the choices and read the parameter afresh, so a symbol chosen in this same
    // pass is the one opened.
    if (std::exchange(fEditLabel, false))
        ServeSymbolEdit(kLabelParameter);
    if (std::exchange(fEditReference, false))
        ServeSymbolEdit(kReferenceParameter);
    if (std::exchange(fRefresh, false))
        ServeRefresh();
    if (std::exchange(fChooseLayers, false))
        ServeLayers();
    // Runs last so that hiding for an edited style wins over the label visibility set above.
    UpdateStyleWidgets(widgets, showLabel);
}

// Mode 0 shows no factor, 1 the X factor, 2 all three; any other mode leaves the rows as they are.
void CProviderShapePane_SymbolObject::UpdateScaleWidgets(IWidgetsProvider* widgets, const char* modeParameter,
                                                         int32_t firstFactor) const {
    const int32_t mode = CGenericParamProvider(fObject).GetParamString(modeParameter).atoi();
    if (mode < 0 || mode > 2)
        return;
    // The three factor rows are reached by adding to the first id, so X, Y and Z must keep
    // consecutive ids in EWidget. For the reference symbol these are 10, 11 and 12: mode 1 shows
    // 10 alone, mode 2 shows all three.
    SetPaneRowVisible(widgets, firstFactor, mode >= 1);
    SetPaneRowVisible(widgets, firstFactor + 1, mode == 2);
    SetPaneRowVisible(widgets, firstFactor + 2, mode == 2);
}

// The label button hidden with the label stays hidden whatever the style.
void CProviderShapePane_SymbolObject::UpdateStyleWidgets(IWidgetsProvider* widgets, bool showLabel) const {
    const bool styled = VWStyledParametricObj::ObjectIsStyled(fObject);
    const bool edited = VWStyledParametricObj::StyleIsEdited(fObject);
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, kReferenceParameter,
                                                  kChooseReference);
    if (showLabel)
        VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, kLabelParameter,
                                                      kChooseLabel);
    // The layers button has no parameter in the row table, so the count of referenced objects
    // stands in as the parameter its visibility is decided by.
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "numReferencedObjects",
                                                  kChooseLayers);
    // Comes after the calls above, so these rows end up hidden whatever was set for them before.
    if (edited)
        for (const int32_t row : kRowsHiddenInStyle)
            SetPaneRowVisible(widgets, row, false);
}

} // namespace Zeruzid
