#pragma once
// The electrical settings dialog: the discipline settings dialog for circuits and cable carriers, editing
// the drawing's "ElectricalSettings", with the reference levels page and the tick-mark symbols. On top of
// the base it shows the segment-label size texts on the General page, four circuit columns in the
// family-type list, and a last page "LoadCalculations" with the circuit settings and the five electrical
// definition tables (demand factors, load classifications, voltage definitions, distribution systems,
// circuit-breaker sizes), each on a sub-page of its own.
//
// The tables are loaded into working copies at set-up and edited there through the four buttons under the
// sub-pages; a table is written back to its file only at OK and only when it changed. The circuit settings
// are read at OK, which also renumbers the circuits when the numbering choice changed and regenerates the
// circuit objects when their family types may have changed.
//
// Calling order: construct, RunDialogLayout with an empty layout name, destroy. The dialog stores its
// settings at OK and takes its changes back at Cancel itself.

#include "definitions/CircuitBreakerSize.h"
#include "definitions/DistributionSystem.h"
#include "definitions/LoadClassification.h"
#include "frame/VWRightStaticTextCtrl.h"
#include "settings_dialogs/CMepSettingsDialog.h"
#include "settings_dialogs/SizeLabelGroup.h"

#include <array>
#include <optional>

namespace VWFC::VWUI {

class CElectricalSettingsDialog : public CMepSettingsDialog {
public:
    enum EElectricalControl : TControlID {
        kRectPrefixLabel = 125,
        kRectPrefix = 126,
        kRectSeparatorLabel = 127,
        kRectSeparator = 128,
        kRectSuffixLabel = 129,
        kRectSuffix = 130,
        kRoundPrefixLabel = 131,
        kRoundPrefix = 132,
        kRoundSuffixLabel = 133,
        kRoundSuffix = 134,
        kSizeLabelGroup = 135,
        kDemandFactorsPage = 136,
        kDemandFactorList = 137,
        kLoadClassificationsPage = 138,
        kLoadClassificationList = 139,
        kAddRow = 140,
        kDuplicateRow = 141,
        kEditRow = 142,
        kRemoveRow = 143,
        kLoadCalculationsPage = 144,
        kLoadTabs = 145,
        kVoltageDefinitionsPage = 146,
        kVoltageDefinitionList = 147,
        kDistributionSystemsPage = 148,
        kDistributionSystemList = 149,
        kPhaseLabelGroup = 150,
        kPhase1Label = 151,
        kPhase1 = 152,
        kPhase2Label = 153,
        kPhase2 = 154,
        kPhase3Label = 155,
        kPhase3 = 156,
        kCircuitGroup = 157,
        kCircuitRangeLabel = 158,
        kCircuitRange = 159,
        kTickMarkOrderLabel = 160,
        kTickMarkOrder = 161,
        kSlantedLine = 162,
        kHotWireLabel = 163,
        kNeutralWireLabel = 164,
        kGroundWireLabel = 165,
        kCircuitBreakerSizesPage = 166,
        kCircuitBreakerSizeList = 167,
        kShowTickMarks = 168,
        kSpacingLabel = 170,
        kSpacing = 171,
        kCircuitsPage = 172,
    };

    // The sub-pages of the tab control 145, in their order.
    enum ELoadPage : int32_t {
        kCircuitsSubPage = 0,
        kLoadClassificationsSubPage = 1,
        kDemandFactorsSubPage = 2,
        kDistributionSystemsSubPage = 3,
        kVoltageDefinitionsSubPage = 4,
        kCircuitBreakerSizesSubPage = 5,
    };

    CElectricalSettingsDialog();

    bool CreateDialogLayout() override;
    // The base's set-up; then the circuit settings, the list columns and the tables' working copies.
    void OnSetUpEvent() override;
    void OnDDXInitialize() override;
    // Shows the table buttons for the table sub-page shown, then the base's enabling.
    void OnUpdateUI() override;
    // The circuit settings into the record, the changed tables into their files, the base's OK, then the
    // renumbering or the regeneration of the circuit objects.
    void OnDefaultButtonEvent() override;
    // The angles and fitting lines, and the tick marks' spacing, within their rows of the record's limits.
    bool RefuseOutsideLimits() const;

    // The table buttons while "LoadCalculations" is shown; the base's buttons otherwise.
    void PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    // A typed segment-label text marks the labels changed, even when it ends as it was.
    void ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void SetFTSettings(int32_t row, int32_t familyTypeId) override;
    void AddFamilyTypeColumns() override;

    // Refill one list from its working copy; the demand factors also refill the load classifications,
    // which show their factors' names.
    void Reload_DemandFactors();
    void Reload_LoadClassifications();
    void Reload_VoltageDefinitions();
    void Reload_DistributionSystems();
    void Reload_CircuitBreakerSizes();

protected:
    const TEventMap& GetEventMap() const override;

private:
    // One sub-page of the tables, with its list.
    struct STablePage {
        VWTabPaneCtrl page;
        VWListBrowserCtrl list;
    };

    bool CreateLoadCalculationsPage();
    bool CreateTableButtons();
    bool CreatePhaseLabelGroup();
    bool CreateCircuitGroup();
    void SetUpTableLists();
    // The circuit settings' controls from the record.
    void ShowCircuitSettings();
    // The record's phase labels L1 to L3, shown in the fields 152, 154 and 156.
    std::array<TXString*, 3> StoredPhaseLabels() {
        return {&fElectricalSettings.PhaseLabel_L1, &fElectricalSettings.PhaseLabel_L2,
                &fElectricalSettings.PhaseLabel_L3};
    }

    // The sub-page of tab control 145 shown; -1 for none.
    int32_t ActiveLoadPage() const;
    bool LoadCalculationsShown() const;
    // The list of a table sub-page; null for the circuits sub-page and any other.
    VWListBrowserCtrl* TableList(int32_t loadPage);
    // One of the buttons 140 to 143 pressed on a table sub-page.
    void TableButton(int32_t loadPage, TControlID button);
    // False, with the alert shown, when the table's file will not be written (refused whole as read: not
    // UTF-8, a header's quote left open, a folder in its place), and, with the sub-page of the table it
    // lacks chosen, when the table of the sub-page needs rows of another table that has none.
    bool TableUsable(int32_t loadPage);
    // What a table button does to the rows of the table of the sub-page: the row edited through the table's
    // editor, or removed; a change sets the table's flag and refills its list through `reload`.
    template <class Row>
    void ChangeRows(TControlID button, int32_t loadPage, std::vector<Row>& rows, bool& changed,
                    void (CElectricalSettingsDialog::*reload)());
    // Whether another table of the working copies refers to the row, told by an alert; only demand factors
    // and voltage definitions are referred to.
    template <class Row> bool InUse(const Row&) const { return false; }
    bool InUse(const MEP::Electrical::sDemandFactor& factor) const;
    bool InUse(const MEP::Electrical::sVoltageDefinition& definition) const;
    // Run the table's editor from the start row; the edited row, none when the user cancelled.
    std::optional<MEP::Electrical::sLoadClassification>
    RunEditor(const MEP::Electrical::sLoadClassification& start) const;
    std::optional<MEP::Electrical::sDemandFactor>
    RunEditor(const MEP::Electrical::sDemandFactor& start) const;
    std::optional<MEP::Electrical::sDistributionSystem>
    RunEditor(const MEP::Electrical::sDistributionSystem& start) const;
    std::optional<MEP::Electrical::sVoltageDefinition>
    RunEditor(const MEP::Electrical::sVoltageDefinition& start) const;
    std::optional<MEP::Electrical::sCircuitBreakerSize>
    RunEditor(const MEP::Electrical::sCircuitBreakerSize& start) const;

    // Confirming: the circuit settings into the record, answering whether the numbering choice changed;
    // the changed tables into their files.
    bool StoreCircuitSettings();
    void WriteChangedTables();

    SizeLabelGroup fSizeLabels{kSizeLabelGroup, kRectPrefixLabel, 5, false};

    VWTabPaneCtrl fLoadCalculationsPage{kLoadCalculationsPage};
    VWTabCtrl fLoadTabs{kLoadTabs};
    VWTabPaneCtrl fCircuitsPage{kCircuitsPage};
    // In the order of the sub-pages 1 to 5.
    std::array<STablePage, 5> fTablePages{{
        {VWTabPaneCtrl{kLoadClassificationsPage}, VWListBrowserCtrl{kLoadClassificationList}},
        {VWTabPaneCtrl{kDemandFactorsPage}, VWListBrowserCtrl{kDemandFactorList}},
        {VWTabPaneCtrl{kDistributionSystemsPage}, VWListBrowserCtrl{kDistributionSystemList}},
        {VWTabPaneCtrl{kVoltageDefinitionsPage}, VWListBrowserCtrl{kVoltageDefinitionList}},
        {VWTabPaneCtrl{kCircuitBreakerSizesPage}, VWListBrowserCtrl{kCircuitBreakerSizeList}},
    }};
    VWImageButtonCtrl fAddRow{kAddRow};
    VWImageButtonCtrl fDuplicateRow{kDuplicateRow};
    VWImageButtonCtrl fEditRow{kEditRow};
    VWImageButtonCtrl fRemoveRow{kRemoveRow};

    VWGroupBoxCtrl fCircuitGroup{kCircuitGroup};
    VWStaticTextCtrl fCircuitRangeLabel{kCircuitRangeLabel};
    VWPullDownMenuCtrl fCircuitRange{kCircuitRange};
    VWCheckGroupBoxCtrl fShowTickMarks{kShowTickMarks};
    VWStaticTextCtrl fTickMarkOrderLabel{kTickMarkOrderLabel};
    VWEditTextCtrl fTickMarkOrder{kTickMarkOrder};
    std::array<VWRightStaticTextCtrl, 3> fWireLabels{{VWRightStaticTextCtrl{kHotWireLabel},
                                                      VWRightStaticTextCtrl{kNeutralWireLabel},
                                                      VWRightStaticTextCtrl{kGroundWireLabel}}};
    VWStaticTextCtrl fSpacingLabel{kSpacingLabel};
    VWEditRealCtrl fSpacing{kSpacing};
    VWCheckButtonCtrl fSlantedLine{kSlantedLine};
    VWGroupBoxCtrl fPhaseLabelGroup{kPhaseLabelGroup};
    std::array<STextRow, 3> fPhaseLabels{{
        {kPhase1Label, kPhase1},
        {kPhase2Label, kPhase2},
        {kPhase3Label, kPhase3},
    }};

    // The working copies of the tables and their change flags.
    std::vector<MEP::Electrical::sDemandFactor> fDemandFactors;
    std::vector<MEP::Electrical::sLoadClassification> fLoadClassifications;
    std::vector<MEP::Electrical::sVoltageDefinition> fVoltageDefinitions;
    std::vector<MEP::Electrical::sDistributionSystem> fDistributionSystems;
    std::vector<MEP::Electrical::sCircuitBreakerSize> fCircuitBreakerSizes;
    bool fDemandFactorsChanged = false;
    bool fLoadClassificationsChanged = false;
    bool fVoltageDefinitionsChanged = false;
    bool fDistributionSystemsChanged = false;
    bool fCircuitBreakerSizesChanged = false;
    // Set by the family-type Edit and Remove buttons, whatever they then did.
    bool fFamilyTypesEdited = false;
};

} // namespace VWFC::VWUI
