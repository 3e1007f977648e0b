/*
 * Lays out the void's pane and answers its buttons and edits. Init registers the rows, Activate
 * stores the shown object, Update reads that object's parameters into a VoidPaneState and runs the
 * kRules table over the rows, and OnWidgetChange acts on the void. The row container gets each
 * update and change first; the code here then adjusts flags or does the void's own work. These
 * handlers rely on fObject, so Activate has to come before them.
 */
#include "voids/CProviderShapePane_VoidObject.h"

#include "frame/ShapePaneRowList.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/CMEPSettingsDialog_ManageVoidComments.h"
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"
#include "voids/VWVoidObj.h"

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::Definitions::CVoidSettings;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::PluginSupport::ShapePaneRowList;
using VWFC::VWObjects::VWVoidObj;
using VWFC::VWUI::CMEPSettingsDialog_ManageVoidComments;
using VWFC::VWUI::CMEPSettingsDialog_ManageVoidSettings;

namespace {

// What the rules of the pane read of the object shown.
struct VoidPaneState {
    bool showsObject = false; // false for a record format
    bool singleSelection = true;
    bool accepted = false;
    bool customSettings = false;
    bool customDimensions = false;
    bool round = false;
};

// Ties a row, by name, to two tests. The tests see nothing but the VoidPaneState, so a new
// condition needs a field there that Update fills.
struct VoidPaneRule {
    const char* row;
    bool (*visible)(const VoidPaneState&); // null: left as it is
    bool (*enabled)(const VoidPaneState&); // null: left as it is
};

bool Never(const VoidPaneState&) {
    return false;
}
bool ShowsObject(const VoidPaneState& state) {
    return state.showsObject;
}
// The history dialog is opened for one object, fObject, so a multiple selection gets no button for
// it.
bool ShowsHistory(const VoidPaneState& state) {
    return state.showsObject && state.singleSelection;
}
bool ShowsSettingsButton(const VoidPaneState& state) {
    return state.showsObject && state.customSettings;
}
// Repeats the visibility test, so a hidden button is disabled too. An accepted void with its own
// settings still shows the button, but greyed.
bool SettingsButtonEnabled(const VoidPaneState& state) {
    return ShowsSettingsButton(state) && !state.accepted;
}
bool NotAccepted(const VoidPaneState& state) {
    return !state.accepted;
}
// Both conditions count: a pending void without CustomDimensions has read-only sizes, and an
// accepted one stays locked even with CustomDimensions on.
bool SizeEditable(const VoidPaneState& state) {
    return !state.accepted && state.customDimensions;
}
bool HasHeight(const VoidPaneState& state) {
    return !state.round;
}

// The names must match those Init registers, since Update skips a name that has no widget. Rows
// not listed, such as Class and Status, keep the flags the container gives them; acceptance
// therefore does not lock Status here, and a void can be taken back to a status that allows
// editing.
constexpr VoidPaneRule kRules[] = {
    {"ID", ShowsObject, Never},
    {"Button_ViewHistory", ShowsHistory, nullptr},
    {"Button_CustomSettings", ShowsSettingsButton, SettingsButtonEnabled},
    {"Discipline", nullptr, NotAccepted},
    {"CustomSettings", nullptr, NotAccepted},
    {"CustomDimensions", nullptr, NotAccepted},
    {"Shape", nullptr, SizeEditable},
    {"NetWidth", nullptr, SizeEditable},
    {"NetHeight", HasHeight, SizeEditable},
    {"GrossWidth", nullptr, Never},
    {"GrossHeight", HasHeight, Never},
};

// A null object gives false here, which is why ShowsVoid tests the handle as well.
bool IsRecordFormat(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::RecordFormat;
}

} // namespace

void CProviderShapePane_VoidObject::Init(CWidgetsEditProvider& rows) {
    ShapePaneRowList list(fWidgets, rows);
    // Buttons and dividers are added raw with a label from the resources, and the label's key can
    // differ from the widget's name: Button_CustomSettings is labelled by param_Settings. The
    // rules and OnWidgetChange use the widget's name.
    auto button = [&](int indent, const char* name, const char* label) {
        list.Raw(indent, name, kWidgetButton, TXResStr("Global", label));
    };
    auto divider = [&](int indent, const char* name, const char* label) {
        list.Raw(indent, name, kWidgetDivider, TXResStr("Global", label));
    };
    list.Param(0, "ID");
    list.Param(0, "Class");
    list.Param(0, "Discipline");
    list.Param(0, "Status");
    button(0, "Button_ViewHistory", "param_History");
    button(0, "Button_SelectHost", "param_SelectHost");
    button(0, "Button_SelectSource", "param_SelectSource");
    divider(0, "Divider_Dimensions", "param_Dimensions");
    list.Param(1, "CustomSettings");
    button(2, "Button_CustomSettings", "param_Settings");
    list.Param(1, "CustomDimensions");
    list.Param(1, "Shape");
    divider(1, "Divider_Net", "param_Net");
    list.Param(2, "NetWidth");
    list.Param(2, "NetHeight");
    divider(1, "Divider_Gross", "param_Gross");
    list.Param(2, "GrossWidth");
    list.Param(2, "GrossHeight");
}

void CProviderShapePane_VoidObject::Activate(MCObjectHandle object,
                                             const SShapePaneSelectionContext& context) {
    fObject = object;
    fSingleSelection = !context.fMultipleSelection;
}

bool CProviderShapePane_VoidObject::ShowsVoid() const {
    return fObject && !IsRecordFormat(fObject);
}

void CProviderShapePane_VoidObject::Update(IWidgetsProvider* widgets) {
    // The container has to update first: the rules below override its flags, and a null rule means
    // that its flag stands.
    fWidgets.Update(fObject, widgets);
    const VWFC::Tools::CGenericParamProvider values(fObject);
    VoidPaneState state;
    state.showsObject = !IsRecordFormat(fObject);
    state.singleSelection = fSingleSelection;
    // Status and Shape are stored as the text of a number, so they are converted before being
    // compared with the enumerators.
    state.accepted = values.GetParamString("Status").atoi() == MEP::kAccepted;
    state.customSettings = values.GetParamBool("CustomSettings");
    state.customDimensions = values.GetParamBool("CustomDimensions");
    state.round = values.GetParamString("Shape").atoi() == MEP::kRound;
    for (const VoidPaneRule& rule : kRules) {
        SShapePaneWidget* row = fWidgets.GetWidget(widgets, rule.row);
        if (!row)
            continue;
        if (rule.visible)
            row->fVisible = rule.visible(state);
        if (rule.enabled)
            row->fEnabled = rule.enabled(state);
    }
}

bool CProviderShapePane_VoidObject::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                   bool& changeAccepted) {
    changeAccepted = true;
    // The container handles the change even for a record format; what follows needs a void to act
    // on.
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    if (!ShowsVoid())
        return true;
    const int32_t id = change.fWidgetID;
    // The void is read afresh at each click, so the reference is the one its parameters hold now.
    if (fWidgets.IsWidget(id, "Button_SelectHost"))
        SelectReferenced(VWVoidObj(fObject).GetInfo().host);
    else if (fWidgets.IsWidget(id, "Button_SelectSource"))
        SelectReferenced(VWVoidObj(fObject).GetInfo().collider);
    else if (fWidgets.IsWidget(id, "Button_CustomSettings") && RunSettings()) {
        // Reached only after a confirmed dialog. A cancelled one makes the condition false, the
        // remaining tests do not match this button, and the function ends with true.
        needsReset = false;
        return false;
    } else if (fWidgets.IsWidget(id, "Status") && change.fValue) {
        // The chosen item's text is the status number, converted in the same way as the stored
        // parameter in Update.
        VWVoidObj(fObject).SetStatus(MEP::eStatus(change.fValue->GetText(change.fItem).atoi()), true);
        needsReset = true;
    } else if (fWidgets.IsWidget(id, "CustomSettings") && change.fValue &&
               change.fValue->GetBool(change.fItem))
        CVoidSettings::Set(CVoidSettings::Get(nullptr), fObject);
    else if (fWidgets.IsWidget(id, "Button_ViewHistory"))
        CMEPSettingsDialog_ManageVoidComments(fObject).RunDialogLayout("");
    return true;
}

// The selection stays as it is when the object is gone.
void CProviderShapePane_VoidObject::SelectReferenced(int32_t reference) const {
    const MCObjectHandle object = Utility::GetObjectByRefNumber(reference);
    if (!object)
        return;
    // Clearing the selection first leaves the host or collider as the only selected object.
    gSDK->DeselectAll();
    gSDK->SetSelected(object, true);
}

// True when the dialog was confirmed; the void is regenerated then.
bool CProviderShapePane_VoidObject::RunSettings() const {
    CMEPSettingsDialog_ManageVoidSettings dialog(fObject);
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return false;
    // The gross sizes are derived from the settings, so they would stay at their old values
    // without this regeneration.
    gSDK->ResetObject(fObject);
    return true;
}

} // namespace Zeruzid
