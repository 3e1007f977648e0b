/*
 * Runs a dialog on a host layout and keeps the program's variables in step with its controls.
 * RunDialogLayout has the layout built, then gives this object to the host, whose events come in
 * through HandleDialogEvent. Set-up collects the bindings and shows the variables in the controls;
 * control, list browser and default button events read them back before a hook or handler runs.
 * Handlers are found by control id in two tables, one for ordinary and one for list browser
 * events. fDialogID is the address for the host calls and returns to 0 after a run.
 */
#include "host/VWDialog.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWGroupCtrls.h"

namespace VWFC::VWUI {

// Only a layout that was created but not run is still held here; RunDialogLayout zeroes the id
// after a run, so the host is not asked to dispose it twice.
VWDialog::~VWDialog() {
    if (fDialogID != 0)
        gSDK->DisposeDialog(fDialogID);
}

bool VWDialog::CreateDialog(const TXString& title, const TXString& okText, const TXString& cancelText,
                            bool helpButton, bool resizeWidth, bool resizeHeight) {
    fDialogID = gSDK->CreateLayout(title, okText, cancelText, helpButton, resizeWidth, resizeHeight);
    return fDialogID != 0;
}

bool VWDialog::CreateDialogLayoutFromVWR(const TXString& layoutPath) {
    fDialogID = gSDK->CreateLayoutFromFile(layoutPath);
    return fDialogID != 0;
}

// Only stored here and passed on when the dialog is run, so the call has to come before the host's
// run begins.
void VWDialog::SetSavedSettingsTag(const TXString& category, const TXString& tag) {
    fSavedCategory = category;
    fSavedTag = tag;
}

int16_t VWDialog::RunDialogLayout(const TXString& contextualHelp) {
    // The layout is built anew for each run. The test for 0 catches a CreateDialogLayout that
    // reports success without having created a dialog.
    if (!CreateDialogLayout() || fDialogID == 0)
        return kDialogResult_Failed;
    const int16_t result = gSDK->RunLayoutDialog(fDialogID, this, fSavedCategory, fSavedTag, contextualHelp);
    fDialogID = 0; // the host disposed the dialog after the run
    return result;
}

void VWDialog::SetTitle(const TXString& title) {
    gSDK->SetDialogTitle(fDialogID, title);
}

bool VWDialog::HandleDialogEvent(int32_t, SDialogEvent& event) {
    switch (event.kind) {
    case SDialogEvent::Kind::SetUp:
        fBindings.clear(); // a dialog run again binds anew
        // The bindings must exist before the values are shown. Showing comes last, so that menu
        // items added and variables changed in OnSetUpEvent count; a bound control set directly
        // there is overwritten by its variable.
        OnDDXInitialize();
        OnSetUpEvent();
        ShowBoundValues();
        break;
    case SDialogEvent::Kind::InitializeContent:
        OnInitializeContent();
        break;
    case SDialogEvent::Kind::UpdateUI:
        OnUpdateUI();
        break;
    case SDialogEvent::Kind::Control: {
        // Handlers thus find the variables up to date. Nothing is shown again afterwards: a
        // handler that changes a bound variable needs ShowBoundValues, or the next read puts the
        // control's old value back.
        ReadBoundValues();
        VWDialogEventArgs args(event);
        // For a list browser OnControlEvent is skipped, but a handler added with AddEventHandler
        // is still called.
        if (!gSDK->GetListBrowser(fDialogID, event.control))
            OnControlEvent(event.control, args);
        DispatchEvent(event.control, args);
        break;
    }
    case SDialogEvent::Kind::ListBrowser: {
        ReadBoundValues();
        VWListBrowserEventArgs args(event);
        DispatchEvent(event.control, args);
        break;
    }
    case SDialogEvent::Kind::DefaultButton:
        // Set anew at each press, so that a false left by an earlier one does not carry over. The
        // flag is returned after the hook has run, which leaves the hook's side the chance to
        // change it.
        fCloseOnDefault = true;
        ReadBoundValues();
        OnDefaultButtonEvent();
        return fCloseOnDefault;
    case SDialogEvent::Kind::CancelButton:
        OnCancelButtonEvent();
        break;
    case SDialogEvent::Kind::SetDown:
        OnSetDownEvent();
        break;
    }
    return true;
}

// HandleDialogEvent has read the values before this hook, so an override that does not call the
// base still finds them current.
void VWDialog::OnDefaultButtonEvent() {
    ReadBoundValues();
}

// The type of the arguments picks the overload and with it the table, so list browser events do
// not reach handlers from AddEventHandler. Without a handler the event is passed over.
void VWDialog::DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) {
    const auto found = fEventHandlers.find(controlId);
    if (found != fEventHandlers.end())
        found->second(controlId, eventArgs);
}

void VWDialog::DispatchEvent(TControlID controlId, VWListBrowserEventArgs& eventArgs) {
    const auto found = fListBrowserHandlers.find(controlId);
    if (found != fListBrowserHandlers.end())
        found->second(controlId, eventArgs);
}

void VWDialog::CloseDialog(bool confirm) {
    gSDK->CloseDialog(fDialogID, confirm);
}

bool VWDialog::AddFirstGroupControl(VWControl* control) {
    return control && gSDK->SetFirstGroupItem(fDialogID, 0, control->GetControlID());
}

bool VWDialog::AddFirstGroupControl(VWControl* group, VWControl* control) {
    return group && control &&
           gSDK->SetFirstGroupItem(fDialogID, group->GetControlID(), control->GetControlID());
}

// A null control gives false before the host is asked, here and in the other layout calls.
bool VWDialog::AddRightControl(VWControl* reference, VWControl* control, int16_t indent, int16_t space) {
    return reference && control &&
           gSDK->SetRightItem(fDialogID, reference->GetControlID(), control->GetControlID(), indent, space);
}

bool VWDialog::AddBelowControl(VWControl* reference, VWControl* control, int16_t indent, int16_t space) {
    return reference && control &&
           gSDK->SetBelowItem(fDialogID, reference->GetControlID(), control->GetControlID(), indent, space);
}

bool VWDialog::AddTabPaneControl(VWTabCtrl* tabControl, VWTabPaneCtrl* pane) {
    return tabControl && pane &&
           gSDK->AddTabPane(fDialogID, tabControl->GetControlID(), pane->GetControlID());
}

// This and the next three calls need only an id, so they also work for a control that has no
// VWControl object registered.
bool VWDialog::SetHelpText(TControlID controlId, const TXString& text) {
    return gSDK->SetHelpText(fDialogID, controlId, text);
}

bool VWDialog::EnableControl(TControlID controlId, bool enable) {
    return gSDK->EnableControl(fDialogID, controlId, enable);
}

bool VWDialog::IsControlEnabled(TControlID controlId) const {
    return gSDK->IsControlEnabled(fDialogID, controlId);
}

bool VWDialog::ShowControl(TControlID controlId, bool show) {
    return gSDK->ShowControl(fDialogID, controlId, show);
}

// The map keeps plain pointers and does not own the controls. A second control with the same id
// replaces the first in GetControl.
void VWDialog::RegisterControl(VWControl* control) {
    if (control)
        fControls[control->GetControlID()] = control;
}

VWControl* VWDialog::GetControl(TControlID controlId) const {
    const auto found = fControls.find(controlId);
    return found == fControls.end() ? nullptr : found->second;
}

// One handler per control: adding another for the same id replaces it.
void VWDialog::AddEventHandler(TControlID controlId, TDialogEventHandler handler) {
    fEventHandlers[controlId] = std::move(handler);
}

void VWDialog::AddListBrowserEventHandler(TControlID controlId, TListBrowserEventHandler handler) {
    fListBrowserHandlers[controlId] = std::move(handler);
}

void VWDialog::ShowBoundValues() {
    for (const Binding& binding : fBindings)
        binding.show();
}

void VWDialog::ReadBoundValues() {
    for (const Binding& binding : fBindings)
        binding.read();
}

// The binding keeps the pointer and uses it at each show and read, so the variable must outlive
// the dialog's run. Only state 1 reads as true; another state gives false.
void VWDialog::AddDDX_CheckButton(TControlID id, bool* value, const TXString&) {
    AddBinding({[this, id, value] { gSDK->SetControlState(fDialogID, id, *value ? 1 : 0); },
                [this, id, value] { *value = gSDK->GetControlState(fDialogID, id) == 1; }});
}

void VWDialog::AddDDX_RadioButton(TControlID id, bool* value, const TXString& savedName) {
    AddDDX_CheckButton(id, value, savedName);
}

void VWDialog::AddDDX_EditText(TControlID id, TXString* value, const TXString&) {
    AddBinding({[this, id, value] { gSDK->SetControlText(fDialogID, id, *value); },
                [this, id, value] { gSDK->GetControlText(fDialogID, id, *value); }});
}

// The type is captured for both directions, so the number is read back as the same kind it was
// shown as.
void VWDialog::AddDDX_EditReal(TControlID id, double* value, EEditControlType type, const TXString&) {
    AddBinding({[this, id, value, type] { gSDK->SetEditReal(fDialogID, id, type, *value); },
                [this, id, value, type] { gSDK->GetEditReal(fDialogID, id, type, *value); }});
}

void VWDialog::AddDDX_EditInteger(TControlID id, int32_t* value, const TXString&) {
    AddBinding({[this, id, value] { gSDK->SetEditInteger(fDialogID, id, *value); },
                [this, id, value] { gSDK->GetEditInteger(fDialogID, id, *value); }});
}

// The variable holds an item's position, so the items must be in the menu before ShowBoundValues
// selects one.
void VWDialog::AddDDX_PulldownMenu(TControlID id, int32_t* selectedIndex, const TXString&) {
    AddBinding(
        {[this, id, selectedIndex] { gSDK->SelectChoice(fDialogID, id, *selectedIndex, true); },
         [this, id, selectedIndex] { *selectedIndex = gSDK->GetSelectedChoiceIndex(fDialogID, id, 0); }});
}

void VWDialog::AddDDX_ClassPulldownMenu(TControlID id, TXString* className, int16_t* classIndex,
                                        const TXString&) {
    const auto show = [this, id, className, classIndex] {
        // The name takes precedence and the index serves only when the name is empty. Name "Walls"
        // found at item 3 selects 3, whatever the index holds; an unknown name gives a negative
        // item and leaves the selection alone.
        const int32_t item = className->IsEmpty() ? *classIndex : gSDK->FindChoice(fDialogID, id, *className);
        if (item >= 0)
            gSDK->SelectChoice(fDialogID, id, item, true);
    };
    const auto read = [this, id, className, classIndex] {
        // The index stored is the item's position in the menu, not the class's internal index. As
        // reading also fills in the name, code that later changes only the index must clear the
        // name for it to take effect.
        const int32_t item = gSDK->GetSelectedChoiceIndex(fDialogID, id, 0);
        *classIndex = int16_t(item);
        // Cleared first, so that no old name remains when nothing is selected.
        className->Clear();
        if (item >= 0)
            gSDK->GetChoiceText(fDialogID, id, item, *className);
    };
    AddBinding({show, read});
}

void VWDialog::AddDDX_Slider(TControlID id, int32_t* value, const TXString&) {
    AddBinding({[this, id, value] { gSDK->SetSliderValue(fDialogID, id, *value); },
                [this, id, value] { gSDK->GetSliderValue(fDialogID, id, *value); }});
}

} // namespace VWFC::VWUI
