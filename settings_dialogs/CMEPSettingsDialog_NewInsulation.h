#pragma once
// The editor of one insulation or lining definition with its thickness ranges. Its two range-list
// operations set up and fill any list of ranges, the insulation chooser's among them. The editor's own
// dialog is not there yet: it does not open, and RunDialogLayout answers 0, which callers take as Cancel.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/VWListBrowserCtrl.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewInsulation {
public:
    // A definition with an id and a name is edited; any other starts a new, empty one.
    CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline,
                                     const VWFC::Definitions::sInsulation& insulation);
    CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline, const VWFC::Definitions::sLining& lining);

    int16_t RunDialogLayout(const TXString& contextualHelp);
    // The definition edited, and its ranges into `ranges`.
    VWFC::Definitions::sInsulation Get(VWFC::Definitions::TInsulationRanges& ranges) const;
    VWFC::Definitions::sLining GetLining(VWFC::Definitions::TInsulationRanges& ranges) const;

    // Single-line selection, no sorting, column lines, and the two right-aligned columns "Starting from" and
    // "Thickness". Nothing without a list.
    static void Ranges_OnSetupEvent(VWListBrowserCtrl* list);
    // One row per range in list order: its start and its thickness as dimension texts, right-aligned.
    // Nothing without a list.
    static void Ranges_Reload(VWListBrowserCtrl* list, const VWFC::Definitions::TInsulationRanges& ranges);

private:
    VWFC::Definitions::sInsulation fInsulation;
    VWFC::Definitions::sLining fLining;
    VWFC::Definitions::TInsulationRanges fRanges;
};

} // namespace VWFC::VWUI
