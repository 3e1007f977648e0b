#pragma once
// The editor of one insulation or lining definition with its thickness ranges: its name, its class and,
// for a lining, its roughness; the ranges are listed by start and added, edited and removed through the
// range editor. OK needs a name and refuses a roughness outside its limits with an alert naming them,
// staying open. The editor writes nothing: its
// opener stores what Get or GetLining answers, and the store gives a new definition (id -1) its id and
// its ranges that material.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get or GetLining.
//
// Its two range-list operations set up and fill any list of ranges, the insulation chooser's among them.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"

#include <optional>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewInsulation : public VWDialog {
public:
    // A definition with an id and a name is edited; any other starts a new, empty one.
    CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline,
                                     const VWFC::Definitions::sInsulation& insulation);
    CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline, const VWFC::Definitions::sLining& lining);

    // The definition as confirmed (the given one until OK), and its ranges into `ranges` in start order.
    VWFC::Definitions::sInsulation Get(VWFC::Definitions::TInsulationRanges& ranges) const;
    VWFC::Definitions::sLining GetLining(VWFC::Definitions::TInsulationRanges& ranges) const;

    // "New Insulation" or "New Lining", also when a stored definition is edited; the insulation chooser's
    // entry that opens the editor shows it too.
    static TXString Title(bool lining);

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

    // Single-line selection, no sorting, column lines, and the two right-aligned columns "Starting from" and
    // "Thickness". Nothing without a list.
    static void Ranges_OnSetupEvent(VWListBrowserCtrl* list);
    // One row per range in list order: its start and its thickness as dimension texts, right-aligned.
    // Nothing without a list.
    static void Ranges_Reload(VWListBrowserCtrl* list, const VWFC::Definitions::TInsulationRanges& ranges);

    enum EControl : TControlID {
        kNameLabel = 3,
        kNameField = 4,
        kRoughnessLabel = 5,
        kRoughnessField = 6,
        kClassLabel = 7,
        kClassMenu = 8,
        kRangeList = 9,
        kAddButton = 10,
        kEditButton = 11,
        kRemoveButton = 12,
        kGroup = 13,
    };

private:
    CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline, bool lining);

    int32_t DefinitionId() const { return fLiningMode ? fLining.id : fInsulation.id; }
    bool LayOutRoughness();
    bool IsStored() const;
    void LoadRanges();
    // The range of the row last selected; none without a selection.
    std::optional<size_t> SelectedRange() const;
    // Runs the range editor on the range; its result is put at `at` (appended without), then the list is
    // sorted by start.
    void RunRangeEditor(const VWFC::Definitions::sInsulationRange& range, std::optional<size_t> at);
    void OnRangeButton(TControlID button);

    MEP::eDiscipline fDiscipline;
    bool fLiningMode;
    VWFC::Definitions::sInsulation fInsulation;
    VWFC::Definitions::sLining fLining;
    VWFC::Definitions::TInsulationRanges fRanges; // the definition's, by start

    VWGroupBoxCtrl fGroup{kGroup};
    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fClassLabel{kClassLabel};
    VWClassPullDownMenuCtrl fClassMenu{kClassMenu};
    VWStaticTextCtrl fRoughnessLabel{kRoughnessLabel};
    VWEditRealCtrl fRoughnessField{kRoughnessField};
    VWListBrowserCtrl fRangeList{kRangeList};
    VWImageButtonCtrl fAddButton{kAddButton};
    VWImageButtonCtrl fEditButton{kEditButton};
    VWImageButtonCtrl fRemoveButton{kRemoveButton};
};

} // namespace VWFC::VWUI
