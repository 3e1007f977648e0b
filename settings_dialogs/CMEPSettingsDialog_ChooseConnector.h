#pragma once
// The connector chooser: which of an equipment object's connectors of a discipline join a system.
//
// Calling order: construct, RunDialogLayout; after OK (1) GetConnectors.

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "host/HostTypes.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ChooseConnector {
public:
    CMEPSettingsDialog_ChooseConnector(const std::vector<MCObjectHandle>& connectors,
                                       MEP::eDiscipline discipline, const VWFC::Definitions::sSystem& system);

    // 1 for OK, 2 for Cancel.
    int32_t RunDialogLayout(const TXString& layoutName);
    // The chosen connectors, in the order offered.
    std::vector<MCObjectHandle> GetConnectors() const { return fChosen; }

private:
    std::vector<MCObjectHandle> fChosen;
};

} // namespace VWFC::VWUI
