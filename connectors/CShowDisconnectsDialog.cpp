/*
 * Stacks four check boxes in one column and copies their states into plain members when the
 * default button is pressed. GetSettings reads those members and not the controls, so a dialog
 * closed any other way hands out the values it held before. In a new dialog those are four times
 * false.
 */
#include "connectors/CShowDisconnectsDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

namespace {

TXString Text(const char* key) {
    return TXResStr("ShowDisconnects", key);
}

} // namespace

CShowDisconnectsDialog::CShowDisconnectsDialog() {
    SetSavedSettingsTag("ShowDisconnects", "ShowDisconnects");
}

bool CShowDisconnectsDialog::CreateDialogLayout() {
    // The && chain stops at the first step that fails and returns false. Each box is created
    // before it is placed, below one that already has its place.
    return CreateOkCancelDialog(*this, Text("dialog_title"), false) &&
           fDuctsBox.CreateControl(this, Text("option_Duct")) && AddFirstGroupControl(&fDuctsBox) &&
           fPipesBox.CreateControl(this, Text("option_Pipe")) && AddBelowControl(&fDuctsBox, &fPipesBox) &&
           fCableTraysAndConduitsBox.CreateControl(this, Text("option_CableTrayAndConduit")) &&
           AddBelowControl(&fPipesBox, &fCableTraysAndConduitsBox) &&
           fElectricalBox.CreateControl(this, Text("option_Electrical")) &&
           AddBelowControl(&fCableTraysAndConduitsBox, &fElectricalBox);
}

void CShowDisconnectsDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    fDucts = fDuctsBox.GetState();
    fPipes = fPipesBox.GetState();
    fCableTraysAndConduits = fCableTraysAndConduitsBox.GetState();
    fElectrical = fElectricalBox.GetState();
}

void CShowDisconnectsDialog::GetSettings(bool& ducts, bool& pipes, bool& cableTraysAndConduits,
                                         bool& electrical) const {
    ducts = fDucts;
    pipes = fPipes;
    cableTraysAndConduits = fCableTraysAndConduits;
    electrical = fElectrical;
}

} // namespace VWFC::VWUI
