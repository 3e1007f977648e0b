#pragma once
// The panel management dialog: a power tab and a data tab, each listing its panels, the circuits of the
// chosen panel (or of no panel) with, on the power tab, their apparent load per phase and the panel's
// totals. Dragging circuit rows gives the panel's circuits new orders; "Re-assign circuits" moves the
// selected circuits to a panel picked in COEP_Assign, stopping at the first the electrical systems service
// refuses. Every change is stored at once inside the dialog's one undo event: OK keeps them all, Cancel
// takes them all back. "Rebalance circuits" has no action yet.
//
// Calling order: construct, RunDialogLayout.

#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"

#include <array>
#include <vector>

namespace VWFC::VWUI {

class COEPDialog : public VWUndoDialog {
public:
    COEPDialog();

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDDXInitialize() override {}
    void OnUpdateUI() override;

    enum EControl : TControlID {
        kTabs = 3,
        kPowerPane = 4,
        kDataPane = 5,
        kPowerPanels = 6,
        kDataPanels = 7,
        kPowerCircuits = 8,
        kDataCircuits = 9,
        kPowerTotals = 10,
        kDataTotals = 11,
        kPowerReassign = 14,
        kDataReassign = 15,
        kRebalance = 16,
    };

private:
    // One tab's controls and what it lists.
    struct Tab {
        Tab(int32_t tabFamily, TControlID pane, TControlID panels, TControlID circuits, TControlID totals,
            TControlID reassign)
            : family(tabFamily), paneCtrl(pane), panelsBox(panels), circuitList(circuits), totalsList(totals),
              reassignButton(reassign) {}

        bool IsPower() const { return family == 0; }
        // The chosen panel: none without a selection or on "<<UNASSIGNED>", else the panel's record.
        const MEP::Electrical::sPanel* ChosenPanel() const;

        int32_t family;
        VWTabPaneCtrl paneCtrl;
        VWListBoxCtrl panelsBox;
        VWListBrowserCtrl circuitList;
        VWListBrowserCtrl totalsList;
        VWPushButtonCtrl reassignButton;
        std::vector<MEP::Electrical::sPanel> panels;
        VWFC::Definitions::TSystems listed; // the circuit of each row
    };
    // The drop a circuit list announced, kept until its end-of-drop event.
    struct Drag {
        bool announced = false;
        std::vector<int32_t> rows; // in dragged order
        int32_t startRow = -1;
        int32_t dropRow = -1;
    };

    bool CreatePane(Tab& tab, const TXString& title);
    // The tab's panel list, circuit list, totals list and re-assign button, placed and bound in its pane.
    bool CreateTabControls(Tab& tab);
    // The columns of the tab's lists; the phase columns take the titles.
    void SetUpColumns(Tab& tab, const std::array<TXString, 3>& phaseTitles);
    // Records the panels, the circuits' format and every circuit's settings, before and after.
    void RecordForUndo();
    // All circuits afresh, by panel order and number.
    void LoadCircuits();
    // The circuits of the tab's chosen panel (of none for "<<UNASSIGNED>", nothing without a choice), with
    // the totals row for a panel.
    void FillCircuits(Tab& tab);
    // Adds the circuit's row; answers its three phase loads.
    std::array<double, 3> AddCircuitRow(Tab& tab, const VWFC::Definitions::sSystem& circuit);
    void AddTotalsRow(Tab& tab, const MEP::Electrical::sPanel& panel, const std::array<double, 3>& loads);
    // The tab of a panel list, circuit list or re-assign button.
    Tab& TabOf(TControlID control);

    void LB_Events(TControlID control, VWDialogEventArgs& args);
    void PB_Events(TControlID control, VWDialogEventArgs& args);
    // Stores the panel orders the announced drop gives the tab's listed circuits.
    void Renumber(Tab& tab);
    // Moves the selected circuits to the panel the chooser gives, up to the first the service refuses.
    void Reassign(Tab& tab);

    VWTabCtrl fTabs{kTabs};
    Tab fPower{0, kPowerPane, kPowerPanels, kPowerCircuits, kPowerTotals, kPowerReassign};
    Tab fData{1, kDataPane, kDataPanels, kDataCircuits, kDataTotals, kDataReassign};
    VWPushButtonCtrl fRebalanceButton{kRebalance};
    VWFC::Definitions::TSystems fCircuits; // all circuits, by panel order and number
    Drag fDrag;
};

} // namespace VWFC::VWUI
