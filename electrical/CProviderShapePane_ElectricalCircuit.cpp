/*
 * Runs the pane of a circuit object. Activate loads the object's circuit and that circuit's
 * connectors into fields, and the refresh, the button reactions and the value transfers all work
 * from those fields until the next activation. The general tag alignment is stored on the circuit
 * object and can go to several selected objects at once, while the horizontal and vertical
 * alignments belong to one connector at a time, picked by a running index. The pane also serves a
 * record format, which holds the defaults; the rows for the circuit and its connectors are then
 * hidden.
 */
#include "electrical/CProviderShapePane_ElectricalCircuit.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "definitions/FamilyTypes.h"
#include "electrical/CircuitObjectConnectors.h"
#include "equipment/ConnectorPaneSupport.h"
#include "frame/CAlignmentDialog.h"
#include "frame/FixedPaneRows.h"
#include "frame/ShapePaneRowList.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "host/VWTransformMatrix.h"

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::Tools::CGenericParamProvider;

namespace {

using VWFC::PluginSupport::kObjectInfoStrings;
// These two names serve both as pane rows and as parameters of the connector, so Update and
// TransferValue pass the same string to either side. Renaming one means renaming the connector's
// parameter too.
constexpr const char* kHAlign = "__CircuitTag_HAlign";
constexpr const char* kVAlign = "__CircuitTag_VAlign";
// The host's preference mode that shows a plug-in object type's default settings.
constexpr int16_t kShowPreferences = 1;

// The choices of the connector alignment pop-ups: keys from "1", with the host's texts.
std::vector<sTXString2TXStringSTLUnsortedMap> AlignmentChoices(std::initializer_list<const char*> keys) {
    std::vector<sTXString2TXStringSTLUnsortedMap> choices;
    // The number is taken from the list's size before the entry is added, so position decides the
    // key: "292", "289", "293" become "1", "2", "3". Reordering a list would pair the same key
    // with a different text.
    for (const char* key : keys)
        choices.push_back(
            {TXString::ToStringInt(int32_t(choices.size() + 1)), HostText(kObjectInfoStrings, key)});
    return choices;
}

} // namespace

void CProviderShapePane_ElectricalCircuit::Init(CWidgetsEditProvider& rows) {
    VWFC::PluginSupport::ShapePaneRowList list(fWidgets, rows);
    list.Param(0, "UID");
    list.Param(0, "Class");
    fWidgets.AddWidget(rows, 0, "Type", new VWFC::PluginSupport::CShapePaneWidgetParam("Type"), 0)
        .SetEnabled(false);
    list.Param(0, "AutoAlignTag");
    list.Raw(1, "Btn_TagAlignment", kWidgetButton, GlobalText("param_Alignment"));
    list.Raw(0, "Btn_ManageTag", kWidgetButtonSelector, GlobalText("param_Alignment"));
    list.Raw(1, kHAlign, kWidgetPopUp, GlobalText("param_HAlign"));
    list.Raw(1, kVAlign, kWidgetPopUp, GlobalText("param_VAlign"));
    list.Raw(0, "Separator1", kWidgetDivider, {});
    list.Raw(0, "Btn_EditSystem", kWidgetButton, TXResStr("MEPSystem", "EditSystem"));
    list.Raw(0, "Separator2", kWidgetDivider, {});
    list.Raw(0, "Btn_SetupDefaults", kWidgetButton,
             HostText("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49"));
}

void CProviderShapePane_ElectricalCircuit::Activate(MCObjectHandle object,
                                                    const SShapePaneSelectionContext& context) {
    fObject = object;
    fConnectors.clear();
    // An object whose circuit is gone must not offer the circuit an earlier activation showed.
    fCircuit = {};
    if (!context.fHasObject) {
        fActive = false;
        return;
    }
    // Without a parametric object or a loaded circuit the connector list stays empty, yet the pane
    // still becomes active, so the rows that need no circuit keep working.
    if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object) && LoadObjectCircuit(object, fCircuit))
        fConnectors = CircuitConnectors(fCircuit);
    fActive = true;
}

bool CProviderShapePane_ElectricalCircuit::EditingDefaults() const {
    return VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(fObject);
}

// A family type whose tag alignment is anything but -1 dictates the alignment, and the pane then
// offers no choice of its own. Without a valid circuit there is no family type to ask, so nothing
// is fixed.
bool CProviderShapePane_ElectricalCircuit::AlignmentFixed() const {
    if (!fCircuit.IsValid())
        return false;
    VWFC::Definitions::sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(fCircuit.familyType, settings);
    return settings.tagAlignment != -1;
}

// The index is not reset on activation and StepConnectors lets it grow past the list, so it is
// reduced here: index 5 with 3 connectors gives connector 2. The empty check must come first, as
// the remainder by zero is undefined.
MCObjectHandle CProviderShapePane_ElectricalCircuit::ActiveConnector() const {
    return fConnectors.empty() ? nullptr : fConnectors[size_t(fActiveConnector % fConnectors.size())];
}

void CProviderShapePane_ElectricalCircuit::Update(IWidgetsProvider* widgets) {
    if (!fObject)
        return;
    KeepWidgetsProvider(widgets);
    // The general refresh goes first, so that the rules below have the last word on the rows they
    // name.
    fWidgets.Update(fObject, widgets);
    const bool defaults = EditingDefaults();
    const bool fixed = AlignmentFixed();
    const bool autoAlign = CGenericParamProvider(fObject).GetParamBool("AutoAlignTag");
    // Per-connector rows and the general alignment button exclude each other. With automatic
    // alignment on, only the button can show; with it off, only the connector rows can, given at
    // least one connector. A family type that fixes the alignment hides both.
    const bool manageTags = !defaults && fActive && !fixed && !autoAlign && !fConnectors.empty();
    SetWidget(WidgetID("UID"), true, false);
    SetWidget(WidgetID("Type"), true, false);
    SetWidgetEnabled(WidgetID("AutoAlignTag"), !fixed);
    SetWidgetVisible(WidgetID("Btn_TagAlignment"), fActive && autoAlign && !fixed);
    for (const char* name : {"Btn_ManageTag", kHAlign, kVAlign})
        SetWidgetVisible(WidgetID(name), manageTags);
    SetWidgetVisible(WidgetID("Separator1"), !defaults && fActive);
    SetWidgetVisible(WidgetID("Btn_EditSystem"), !defaults && fCircuit.IsValid());
    SetWidgetVisible(WidgetID("Btn_SetupDefaults"), !defaults);
    const CGenericParamProvider connector(ActiveConnector());
    // Both values come from the connector the index points at, not from the pane's object, so the
    // pop-ups match what TransferValue reads and writes.
    TXString horizontal = connector.GetParamString(kHAlign);
    TXString vertical = connector.GetParamString(kVAlign);
    ReloadPopupWidget(widgets, WidgetID(kHAlign), AlignmentChoices({"292", "289", "293"}), horizontal);
    ReloadPopupWidget(widgets, WidgetID(kVAlign), AlignmentChoices({"287", "288", "289", "290", "291"}),
                      vertical);
}

bool CProviderShapePane_ElectricalCircuit::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change,
                                                          bool& needsReset, bool& changeAccepted) {
    changeAccepted = true;
    // This call may set needsReset, so it has to run before the button branches, which clear it
    // again because they change nothing that the caller must regenerate.
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    const auto is = [this, id = change.fWidgetID](const char* name) { return fWidgets.IsWidget(id, name); };
    if (is("Btn_TagAlignment")) {
        needsReset = false;
        ChooseTagAlignment(change);
    }
    if (is("Btn_EditSystem") && fCircuit.IsValid()) {
        needsReset = false;
        EditSystem();
    }
    if (is("Btn_SetupDefaults")) {
        needsReset = false;
        gSDK->DefineCustomObject("QV_ElectricalCircuit", kShowPreferences);
    }
    // The check for connectors is a precondition of StepConnectors, which divides by their number.
    if (is("Btn_ManageTag") && !fConnectors.empty()) {
        needsReset = false;
        StepConnectors(change);
    }
    return true;
}

void CProviderShapePane_ElectricalCircuit::ChooseTagAlignment(const SShapePaneWidgetOnWidgetChange& change) {
    VWFC::VWUI::CAlignmentDialog dialog(CGenericParamProvider(fObject).GetParamLong("TagAlignment"));
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    const int32_t code = dialog.GetValue();
    // A record format is written directly, with no undo entry, no reset and no walk through the
    // selection.
    if (EditingDefaults()) {
        CGenericParamProvider(fObject).SetParamLong("TagAlignment", code);
        return;
    }
    CUndoSupport undo;
    // A change that names neither direction goes to the pane's object alone.
    for (MCObjectHandle object = fObject; object; object = change.fForward || change.fBackward
                                                               ? NextSelectedObject(object, change.fForward)
                                                               : nullptr) {
        // Skipping still runs the loop's step, so an object of another type is passed over without
        // ending the walk.
        if (!VWFC::VWObjects::VWParametricObj::IsParametricObject(object))
            continue;
        // Registered before the write, so that the undo entry can hold the old alignment. The
        // reset follows per object because the caller has cleared needsReset, which could not
        // cover the whole selection anyway.
        undo.AddBothSwapObject(object);
        CGenericParamProvider(object).SetParamLong("TagAlignment", code);
        gSDK->ResetObject(object);
    }
}

void CProviderShapePane_ElectricalCircuit::EditSystem() {
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> systems(IID_IMEPSystemSupport);
    if (!systems)
        return;
    // The circuit is made the active one before the tool starts, so the tool finds it in place.
    systems->SetActiveSystem(MEP::kElectrical, fCircuit);
    systems->ActivateTool(MEP::kElectrical);
}

void CProviderShapePane_ElectricalCircuit::StepConnectors(SShapePaneWidgetOnWidgetChange& change) {
    const uint64_t count = fConnectors.size();
    switch (change.fPartCode) {
    case kSelectorPartPrevious:
        // Reduced before subtracting, since 0 - 1 would wrap to a huge unsigned number. With 3
        // connectors, index 0 goes to 2, and index 5, which stands for connector 2, goes to 1.
        fActiveConnector = fActiveConnector % count == 0 ? count - 1 : fActiveConnector % count - 1;
        break;
    case kSelectorPartNext:
        ++fActiveConnector; // from the largest value it wraps to connector 0
        break;
    case kSelectorPartMarkAgain:
        break;
    default:
        return;
    }
    HighlightActiveConnector(change);
}

// Marks the active connector's circuit tag in the drawing. It quietly does nothing when the
// connector, its device, the pane's object or the marker is missing; the stepped index is kept all
// the same.
void CProviderShapePane_ElectricalCircuit::HighlightActiveConnector(SShapePaneWidgetOnWidgetChange& change) {
    const MCObjectHandle connector = ActiveConnector();
    const MCObjectHandle device =
        connector ? VazavaZerev::Objects::IMEPSystemSupport::GetEquipmentFromConnector(connector) : nullptr;
    if (!device || !fObject || !change.fMarker)
        return;
    int32_t horizontal = 0;
    int32_t vertical = 0;
    VWFC::Math::VWPoint2D tag;
    VWFC::VWObjects::VWElectricalConnectorObj(connector).GetCircuitTagInfo(horizontal, vertical, tag);
    TransformMatrix connectorMatrix;
    TransformMatrix deviceMatrix;
    gSDK->GetEntityMatrix(connector, connectorMatrix);
    gSDK->GetEntityMatrix(device, deviceMatrix);
    // The tag's point is relative to the connector, which in turn sits in the device, so both
    // matrices are combined to carry it out to the drawing. Only x and y are kept, because the
    // mark is made in plan at height 0.
    const VWFC::Math::VWPoint3D plan =
        (VWFC::Math::VWTransformMatrix(connectorMatrix) * VWFC::Math::VWTransformMatrix(deviceMatrix))
            .PointTransform({tag.x, tag.y, 0});
    change.fMarker->MarkPoint({plan.x, plan.y, 0});
}

bool CProviderShapePane_ElectricalCircuit::TransferValue(SShapePaneWidgetTransferValue& request) {
    const bool alignment =
        fWidgets.IsWidget(request.fWidgetID, kHAlign) || fWidgets.IsWidget(request.fWidgetID, kVAlign);
    const MCObjectHandle connector = ActiveConnector();
    // Only the two alignment rows are redirected to the connector. With no connector to aim at,
    // they fall back to the ordinary transfer like every other row.
    if (!alignment || !connector)
        return fWidgets.TransferValue(request.fObjectToWidget, request);
    const char* name = fWidgets.IsWidget(request.fWidgetID, kHAlign) ? kHAlign : kVAlign;
    CGenericParamProvider values(connector);
    if (request.fObjectToWidget) {
        request.fValue->SetText(request.fItem, values.GetParamString(name));
        return true;
    }
    // Reading has returned above, so an undo entry arises only for a real write, and it is
    // registered before the connector's value changes.
    CUndoSupport undo;
    undo.AddBothSwapObject(connector);
    values.SetParamString(name, request.fValue->GetText(request.fItem));
    return true;
}

} // namespace Zeruzid
