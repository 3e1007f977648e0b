#pragma once
// The system chooser: picks one of a discipline's stored systems, the given one preselected.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_SelectSystem {
public:
    CMEPSettingsDialog_SelectSystem(MEP::eDiscipline discipline, const VWFC::Definitions::sSystem& system);

    // 1 for OK; anything else leaves the choice alone.
    int16_t RunDialogLayout(const TXString& contextualHelp = "");
    // The chosen system; the preselected one until a choice is confirmed.
    const VWFC::Definitions::sSystem& Get() const { return fSystem; }

private:
    VWFC::Definitions::sSystem fSystem;
};

} // namespace VWFC::VWUI
