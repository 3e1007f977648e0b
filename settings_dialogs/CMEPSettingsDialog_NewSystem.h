#pragma once
// The system editor: edits a copy of a system of a discipline, or, made with a flag instead of a system,
// enters a new one; with the flag set, a check box ("OpenInSystemEditor" of "MEPSettings") asks whether
// the discipline's system tool should follow, and its state is kept when OK is pressed.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get and GetOpenInSystemEditor.

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewSystem {
public:
    CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, const VWFC::Definitions::sSystem& system);
    CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, bool offerSystemEditor);

    // 1 for OK; anything else leaves the system alone.
    int16_t RunDialogLayout(const TXString& contextualHelp = "");
    // The system as entered; the given one (or a default system) until OK.
    const VWFC::Definitions::sSystem& Get() const { return fSystem; }
    // The check box's state at OK; false without the check box.
    bool GetOpenInSystemEditor() const { return fOpenInSystemEditor; }

private:
    VWFC::Definitions::sSystem fSystem;
    bool fOpenInSystemEditor = false;
};

} // namespace VWFC::VWUI
