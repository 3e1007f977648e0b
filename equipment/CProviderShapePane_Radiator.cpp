/*
 * Shows a radiator, or the record format of a radiator style, as a fixed table of rows, and runs
 * the dialogs behind its three buttons. Init builds the rows from the table, and Activate and
 * Deactivate set and clear the object that the other methods work on. A button press only raises a
 * flag in OnWidgetChange; the next Update lowers the flag and does the work, so Update can open a
 * dialog and change the object. Values are read and written through one accessor that hides which
 * of the two kinds is shown. The style rules run at the end of each completed refresh and can
 * override row visibility set before.
 */
#include "equipment/CProviderShapePane_Radiator.h"

#include "equipment/CMyDialog.h"
#include "frame/FixedPaneRows.h"
#include "frame/UndoSupport.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityContents.h"
#include "services/UtilityResources.h"

#include <optional>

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
using VWFC::VWObjects::VWParamAccess;
using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWRecordFormatObj;

namespace {

// String table with the captions of the pane's own dividers and of the device button.
constexpr const char* kRadiatorTable = "Radiator";

constexpr const char* kAppTools = "Vazavazerev/Strings/4353 AppTools.vwstrings";

using P = CProviderShapePane_Radiator;
// Init adds the rows in this order. A row with a parameter name leaves the string table and key
// empty; a row without one is a divider or a button and takes its caption from the table and key
// given. A new row also needs its ID in the class, and an entry in the lists below if it starts
// disabled or hidden.
constexpr FixedPaneRow kRows[] = {
    {P::kUID, "UID", kWidgetEditText, "", "", false, 0},
    {P::kClass, "Class", kWidgetEditText, "", "", false, 0},
    {P::kProductDivider, nullptr, kWidgetDivider, kAppTools, "240", true, 0},
    {P::kType, "Type", kWidgetEditText, "", "", false, 1},
    {P::kBrand, "Brand", kWidgetEditText, "", "", false, 1},
    {P::kModel, "Model", kWidgetEditText, "", "", false, 1},
    {P::kSubModel, "SubModel", kWidgetEditText, "", "", false, 1},
    {P::kSelectDevice, nullptr, kWidgetButton, kRadiatorTable, "param34", false, 2},
    {P::kModelDataDivider, nullptr, kWidgetDivider, kRadiatorTable, "param31", false, 1},
    {P::kNumber, "Number", kWidgetEditText, "", "", false, 2},
    {P::kModelShape, "ModelShape", kWidgetEditText, "", "", false, 2},
    {P::kRectangleRadius, "RectangleRadius", kWidgetEditText, "", "", false, 3},
    {P::kRequestedThermalPower, "ThermalPower_Request", kWidgetEditText, "", "", false, 2},
    {P::kModelThermalPower, "ModelThermalPower", kWidgetEditText, "", "", false, 2},
    {P::kBalance, "ThermalPower_Balance", kWidgetEditText, "", "", false, 2},
    {P::kModelLength, "ModelLength", kWidgetEditText, "", "", false, 2},
    {P::kModelWidth, "ModelWidth", kWidgetEditText, "", "", false, 2},
    {P::kModelHeight, "ModelHeight", kWidgetEditText, "", "", false, 2},
    {P::kThermostatPosition, "Thermostat_Position", kWidgetEditText, "", "", false, 2},
    {P::kPositionDivider, nullptr, kWidgetDivider, kRadiatorTable, "param32", false, 0},
    {P::kRelativePosition, "RelativePosition", kWidgetEditText, "", "", false, 1},
    {P::kControlPointX, "ControlPoint01X", kWidgetEditText, "", "", false, 1},
    {P::kControlPointY, "ControlPoint01Y", kWidgetEditText, "", "", false, 1},
    {P::kControlPointZ, "ControlPoint01Z", kWidgetEditText, "", "", false, 1},
    {P::kSpaceDivider, nullptr, kWidgetDivider, "Global", "param_Space", false, 1},
    {P::kSpaceBuilding, "InSpace_Building", kWidgetEditText, "", "", false, 2},
    {P::kSpaceRoomName, "InSpace_RoomName", kWidgetEditText, "", "", false, 2},
    {P::kSpaceRoomNumber, "InSpace_RoomNumber", kWidgetEditText, "", "", false, 2},
    {P::kLabelDivider, nullptr, kWidgetDivider, "Global", "param_Label", false, 0},
    {P::kLabelSymbolName, "Label_SymbolName", kWidgetEditText, "", "", false, 1},
    {P::kLabelApproachAngle, "Label_ApproachAngle", kWidgetEditText, "", "", false, 1},
    {P::kLabelShoulderAngle, "Label_ShoulderAngle", kWidgetEditText, "", "", false, 1},
    {P::kLabelOrientation, "Label_Orientation", kWidgetEditText, "", "", false, 1},
    {P::kChooseSymbol, nullptr, kWidgetButton, kObjectInfoStrings, "328", true, 1},
    {P::kEditSymbol, nullptr, kWidgetButton, kEditSymbolStrings, "15", true, 1},
    {P::kVersion, "__Version", kWidgetEditText, "", "", false, 1},
};

// The rows Init disables or hides.
constexpr int32_t kDisabledAtInit[] = {P::kUID, P::kSpaceBuilding, P::kSpaceRoomName, P::kSpaceRoomNumber,
                                       P::kLabelSymbolName};
// RectangleRadius is hidden only as a starting state: Update shows or hides it by the model's
// shape.
constexpr int32_t kHiddenAtInit[] = {P::kRectangleRadius, P::kVersion};
// The rows hidden while a style is edited, and shown otherwise.
constexpr int32_t kRadiatorHiddenInStyle[] = {P::kUID,           P::kSpaceDivider,    P::kSpaceBuilding,
                                              P::kSpaceRoomName, P::kSpaceRoomNumber, P::kEditSymbol};

// The values of the object shown: a radiator's parameters or a radiator style's record format fields.
class ShownValues {
public:
    // A null object gets kind 0, matches neither branch and leaves the accessor null, just as an
    // object of another kind does. emplace builds the accessor inside this object and returns a
    // reference to it, whose address is kept.
    explicit ShownValues(MCObjectHandle object) {
        const ObjectKind kind = object ? gSDK->GetObjectType(object) : 0;
        if (kind == ObjectKinds::Parametric)
            fValues = &fObject.emplace(object);
        else if (kind == ObjectKinds::RecordFormat)
            fValues = &fFormat.emplace(object);
    }
    // fValues points into this object's own optional members, so a copied pointer would still
    // refer to the source and dangle once that is gone.
    ShownValues(const ShownValues&) = delete;
    ShownValues& operator=(const ShownValues&) = delete;

    // Null for an object of any other kind.
    VWParamAccess* operator->() const { return fValues; }
    // Has to be checked before the arrow operator is used on an object of unknown kind. The Serve
    // methods skip the check because Update calls them only after making it for the same fObject.
    bool IsValid() const { return fValues != nullptr; }

private:
    // At most one of the two optionals is filled, according to the kind of object.
    std::optional<VWParametricObj> fObject;
    std::optional<VWRecordFormatObj> fFormat;
    // Does not own anything; it points at whichever optional is filled, or is null.
    VWParamAccess* fValues = nullptr;
};

} // namespace

// Requests the resource list that ServeSymbolChoice offers; that method tests the pointer before
// using it.
CProviderShapePane_Radiator::CProviderShapePane_Radiator() : fSymbols(IID_ResourceManagerContent) {}

// Sets both states on every row from the two lists, so a row in neither list starts enabled and
// visible. UID, for example, starts visible but disabled, and RectangleRadius enabled but hidden.
void CProviderShapePane_Radiator::Init(CWidgetsEditProvider& rows) {
    for (const FixedPaneRow& row : kRows) {
        CWidgetsEditProvider::CWidget widget = VWFC::PluginSupport::AddFixedPaneRow(rows, row);
        widget.SetEnabled(std::find(std::begin(kDisabledAtInit), std::end(kDisabledAtInit), row.id) ==
                          std::end(kDisabledAtInit));
        widget.SetVisible(std::find(std::begin(kHiddenAtInit), std::end(kHiddenAtInit), row.id) ==
                          std::end(kHiddenAtInit));
    }
    // No request may be pending when the pane starts, or the first Update would open a dialog
    // nobody asked for.
    fDeviceRequested = fSymbolChoiceRequested = fSymbolEditRequested = false;
}

// Only the handle is kept; the values are read afresh at each refresh, so nothing here goes stale
// when the object changes.
void CProviderShapePane_Radiator::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

// With a null handle Update finds no valid values and returns before it touches a row or serves a
// request.
void CProviderShapePane_Radiator::Deactivate() {
    fObject = nullptr;
}

// Turns the changed widget's ID into a pointer to the matching flag, or null when the widget is
// not one of the three buttons.
bool CProviderShapePane_Radiator::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                 bool& changeAccepted) {
    changeAccepted = true;
    bool* request = change.fWidgetID == kSelectDevice   ? &fDeviceRequested
                    : change.fWidgetID == kChooseSymbol ? &fSymbolChoiceRequested
                    : change.fWidgetID == kEditSymbol   ? &fSymbolEditRequested
                                                        : nullptr;
    if (request) {
        *request = true;
        // A press has changed no value yet, so no regeneration is asked for; ResetShown does that
        // once a choice is made. For the other widgets the caller's needsReset stays as it came.
        needsReset = false;
    }
    return true;
}

// Refreshes the rows and serves the waiting requests in a fixed order: symbol choice, symbol edit,
// device choice. The validity check at the top also covers the Serve methods and
// UpdateStyleWidgets, which use fObject without testing it.
void CProviderShapePane_Radiator::Update(IWidgetsProvider* widgets) {
    ShownValues values(fObject);
    if (!values.IsValid())
        return;
    SetPaneRowEnabled(widgets, kUID, false);
    SetPaneRowEnabled(widgets, kBalance, false);
    // The button works only while the label's symbol name finds a definition.
    SetPaneRowEnabled(widgets, kEditSymbol,
                      Utility::SymbolDefinitionNamed(values->GetParamString("Label_SymbolName")));
    // The flag is lowered before the dialog opens, so a refresh that happens while the dialog is
    // up does not open it a second time.
    if (std::exchange(fSymbolChoiceRequested, false))
        ServeSymbolChoice();
    if (std::exchange(fSymbolEditRequested, false))
        ServeSymbolEdit();
    // ModelShape holds a number as text: 0 hides the radius, and any other number, such as 1,
    // shows it.
    SetPaneRowVisible(widgets, kRectangleRadius, values->GetParamString("ModelShape").atoi() != 0);
    if (std::exchange(fDeviceRequested, false))
        ServeDeviceChoice();
    // Comes after the requests so that the style rules have the final say on visibility.
    UpdateStyleWidgets(widgets);
}

// Applies the shared style rule twice, once for the device button and once for the label's symbol
// together with its button, and then the pane's own list.
void CProviderShapePane_Radiator::UpdateStyleWidgets(IWidgetsProvider* widgets) {
    const bool styled = VWStyledParametricObj::ObjectIsStyled(fObject);
    const bool edited = VWStyledParametricObj::StyleIsEdited(fObject);
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "", kSelectDevice);
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "Label_SymbolName",
                                                  kChooseSymbol);
    // Sets the rows in both directions, so they return by themselves at the next refresh after the
    // style is no longer edited.
    for (int32_t id : kRadiatorHiddenInStyle)
        SetPaneRowVisible(widgets, id, !edited);
}

// A style's record format is no drawn object, so there is nothing to regenerate and the written
// fields are enough. Needs a non-null fObject.
void CProviderShapePane_Radiator::ResetShown() {
    if (gSDK->GetObjectType(fObject) == ObjectKinds::Parametric)
        gSDK->ResetObject(fObject);
}

// Offers the symbol definitions with the label's present symbol selected, and writes the new name
// only on OK. Without the resource list no dialog opens.
void CProviderShapePane_Radiator::ServeSymbolChoice() {
    CUndoSupport undo(kUndoMethod, "Select symbol");
    undo.AddBeforeSwapObject(fObject);
    ShownValues values(fObject);
    if (fSymbols) {
        fSymbols->InitByType(kResourceType_SymbolDefinition);
        // The selection is set after InitByType, since it refers to an entry of the list filled
        // there.
        fSymbols->SetSelectedItem(values->GetParamString("Label_SymbolName"));
        VWFC::VWUI::CChooseResourceDialog chooser(fSymbols, {});
        if (chooser.RunDialogLayout("") == kDialogResult_OK) {
            values->SetParamString("Label_SymbolName", chooser.GetSelectedSymbol());
            ResetShown();
        }
    }
    // Taken after the write and the reset, so the state recorded for redo holds the new symbol and
    // the regenerated object.
    undo.AddAfterSwapObject(fObject);
}

// Opens the label's symbol definition itself for editing, so the result reaches whatever else uses
// that symbol. The undo step accordingly names the symbol, not the radiator, and a name without a
// definition ends the method before a step is begun.
void CProviderShapePane_Radiator::ServeSymbolEdit() {
    ShownValues values(fObject);
    MCObjectHandle symbol = Utility::SymbolDefinitionNamed(values->GetParamString("Label_SymbolName"));
    if (!symbol)
        return;
    CUndoSupport undo(kUndoMethod, "Modify symbol");
    undo.AddBeforeSwapObject(symbol);
    undo.AddAfterSwapObject(symbol);
    Utility::EnterObjectGroup(symbol);
}

// Copies ten values into a HeatingDevice, lets the dialog work on that copy, and writes the same
// ten back on OK. A field added to one half needs its line in the other, or the dialog would start
// without it or its result would be lost.
void CProviderShapePane_Radiator::ServeDeviceChoice() {
    ShownValues values(fObject);
    HeatingDevice device;
    device.type = values->GetParamString("Type");
    device.brand = values->GetParamString("Brand");
    device.model = values->GetParamString("Model");
    device.subModel = values->GetParamString("SubModel");
    device.modelThermalPower = values->GetParamReal("ModelThermalPower");
    device.requestedThermalPower = values->GetParamReal("ThermalPower_Request");
    device.balance = values->GetParamReal("ThermalPower_Balance");
    device.length = values->GetParamReal("ModelLength");
    device.width = values->GetParamReal("ModelWidth");
    device.height = values->GetParamReal("ModelHeight");

    CMyDialog chooser;
    chooser.SetDevice(device);
    // Leaving here on cancel comes before the undo step is created, so a cancelled dialog changes
    // nothing and leaves no step behind.
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    device = chooser.GetDevice();
    CUndoSupport undo(kUndoMethod, "Select device");
    // Has to precede the first write, since it records the values that undo brings back.
    undo.AddBeforeSwapObject(fObject);
    values->SetParamString("Type", device.type);
    values->SetParamString("Brand", device.brand);
    values->SetParamString("Model", device.model);
    values->SetParamString("SubModel", device.subModel);
    values->SetParamReal("ModelThermalPower", device.modelThermalPower);
    values->SetParamReal("ThermalPower_Request", device.requestedThermalPower);
    values->SetParamReal("ThermalPower_Balance", device.balance);
    values->SetParamReal("ModelLength", device.length);
    values->SetParamReal("ModelWidth", device.width);
    values->SetParamReal("ModelHeight", device.height);
    // One regeneration after all ten writes, so the radiator is never rebuilt from a mix of old
    // and new device values.
    ResetShown();
    undo.AddAfterSwapObject(fObject);
}

} // namespace Zeruzid
