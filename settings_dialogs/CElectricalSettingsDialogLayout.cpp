// The controls the electrical settings dialog adds to the base's pages: the segment-label texts on the
// General page, and the page "LoadCalculations" with the circuit settings and the five table sub-pages
// sharing one row of buttons.

#include "host/TXResStr.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include <initializer_list>

namespace VWFC::VWUI {

namespace {

// The widths and heights used by the controls below. kElectricalLabelWidth is shared by the labels
// of the circuit group, including the three wire labels, and by those of the phase label group, so
// changing it moves the fields beside them in both groups.
constexpr int16_t kElectricalLabelWidth = 30;
constexpr int16_t kRangeWidth = 25;
constexpr int16_t kTickMarkOrderWidth = 6;
constexpr int16_t kSpacingWidth = 30;
constexpr int16_t kPhaseLabelWidth = 10;
constexpr int16_t kElectricalListWidth = 130;
constexpr int16_t kElectricalListHeight = 15;

// Builds the resource path of a button image, so Image("Add") gives
// "Zeruzid/Images/Dialog/Add.png".
TXString Image(const char* name) {
    return TXString("Zeruzid/Images/Dialog/") + name + ".png";
}

} // namespace

// The steps run in this order and stop at the first that fails. The base goes first because
// fGeneralPage, fMainTabs and fFittingLineGroup are used here but created by none of these steps.
// The table buttons hang below fLoadTabs and the circuit group goes on fCircuitsPage, so both need
// CreateLoadCalculationsPage done. The phase label group stands right of the circuit group and
// therefore comes last.
bool CElectricalSettingsDialog::CreateDialogLayout() {
    return CMepSettingsDialog::CreateDialogLayout() &&
           fSizeLabels.Create(*this, fGeneralPage, SizeLabelGroup::DuctSizeTexts(fElectricalSettings)) &&
           AddRightControl(&fSizeLabels.Group(), &fFittingLineGroup) && CreateLoadCalculationsPage() &&
           CreateTableButtons() && CreateCircuitGroup() && CreatePhaseLabelGroup();
}

// Nests the tabs: the page becomes a pane of fMainTabs and holds fLoadTabs, whose first pane is
// the circuits page, followed by one pane for each definition table.
bool CElectricalSettingsDialog::CreateLoadCalculationsPage() {
    if (!fLoadCalculationsPage.CreateControl(this, SettingsText("LoadCalculations")) ||
        !AddTabPaneControl(&fMainTabs, &fLoadCalculationsPage) || !fLoadTabs.CreateControl(this) ||
        !AddFirstGroupControl(&fLoadCalculationsPage, &fLoadTabs) ||
        !fCircuitsPage.CreateControl(this, SettingsText("Circuits")) ||
        !AddTabPaneControl(&fLoadTabs, &fCircuitsPage))
        return false;
    // The titles pair with fTablePages by position. SetUpTableLists gives the lists their columns
    // in the same order, and TableUsable names the files in it too, so a table moved or added here
    // must be changed there as well.
    const char* const titles[] = {"LoadClassifications", "DemandFactors", "DistributionSystems",
                                  "VoltageDefinitions", "CircuitBreakerSizes"};
    for (size_t table = 0; table < fTablePages.size(); ++table) {
        STablePage& page = fTablePages[table];
        // Each step needs the one before it: a page is created before it becomes a pane, and a
        // list before it is put on its page.
        if (!page.page.CreateControl(this, SettingsText(titles[table])) ||
            !AddTabPaneControl(&fLoadTabs, &page.page) ||
            !page.list.CreateControl(this, kElectricalListWidth, kElectricalListHeight) ||
            !AddFirstGroupControl(&page.page, &page.list))
            return false;
        page.page.SetEdgeBinding(true, true, true, true);
        page.list.SetEdgeBinding(true, true, true, true);
    }
    for (VWControl* control :
         std::initializer_list<VWControl*>{&fLoadCalculationsPage, &fLoadTabs, &fCircuitsPage})
        control->SetEdgeBinding(true, true, true, true);
    return true;
}

// The row hangs below the tab control instead of lying on one pane, so the same four buttons serve
// the five tables. PB_Events finds out from the active pane which table is meant.
bool CElectricalSettingsDialog::CreateTableButtons() {
    if (!fAddRow.CreateControl(this, Image("Add")) ||
        !fDuplicateRow.CreateControl(this, Image("Duplicate")) ||
        !fEditRow.CreateControl(this, Image("Edit")) || !fRemoveRow.CreateControl(this, Image("Remove")) ||
        !AddBelowControl(&fLoadTabs, &fAddRow) || !AddRightControl(&fAddRow, &fDuplicateRow) ||
        !AddRightControl(&fDuplicateRow, &fEditRow) || !AddRightControl(&fEditRow, &fRemoveRow))
        return false;
    // Unlike the pages and lists, which bind their four edges, the buttons bind two.
    for (VWControl* button :
         std::initializer_list<VWControl*>{&fAddRow, &fDuplicateRow, &fEditRow, &fRemoveRow})
        button->SetEdgeBinding(true, false, false, true);
    return true;
}

// The wire labels name what each digit of the tick-mark order stands for.
bool CElectricalSettingsDialog::CreateCircuitGroup() {
    // fShowTickMarks is itself a group: the tick-mark order goes inside it as its first control,
    // and the wire labels, the spacing and the slanted line follow below that.
    if (!fCircuitGroup.CreateControl(this, TXResStr("Global", "param_Circuit"), true) ||
        !AddFirstGroupControl(&fCircuitsPage, &fCircuitGroup) ||
        !fCircuitRangeLabel.CreateControl(this, SettingsText("CircuitRange"), kElectricalLabelWidth) ||
        !AddFirstGroupControl(&fCircuitGroup, &fCircuitRangeLabel) ||
        !fCircuitRange.CreateControl(this, kRangeWidth) ||
        !AddRightControl(&fCircuitRangeLabel, &fCircuitRange) ||
        !fShowTickMarks.CreateControl(this, SettingsText("ShowTickmarks"), true) ||
        !AddBelowControl(&fCircuitRangeLabel, &fShowTickMarks) ||
        !fTickMarkOrderLabel.CreateControl(this, SettingsText("TickMarkOrder"), kElectricalLabelWidth) ||
        !AddFirstGroupControl(&fShowTickMarks, &fTickMarkOrderLabel) ||
        !fTickMarkOrder.CreateControl(this, "", kTickMarkOrderWidth) ||
        !AddRightControl(&fTickMarkOrderLabel, &fTickMarkOrder))
        return false;
    const char* const wires[] = {"TickMark_HotWire", "TickMark_NeutralWire", "TickMark_GroundWire"};
    VWControl* above = &fTickMarkOrderLabel;
    for (size_t wire = 0; wire < fWireLabels.size(); ++wire) {
        // The digit is the wire's position plus one, so the labels end in " (1)" for hot, " (2)"
        // for neutral and " (3)" for ground.
        const TXString digit = " (" + TXString::ToStringInt(int32_t(wire + 1)) + ")";
        if (!fWireLabels[wire].CreateControl(this, SettingsText(wires[wire]) + digit,
                                             kElectricalLabelWidth) ||
            !AddBelowControl(above, &fWireLabels[wire]))
            return false;
        above = &fWireLabels[wire];
    }
    // After the loop `above` is the ground wire's label, so the spacing row continues the same
    // column.
    return fSpacingLabel.CreateControl(this, TXResStr("Global", "param_Spacing"), kElectricalLabelWidth) &&
           AddBelowControl(above, &fSpacingLabel) &&
           fSpacing.CreateControl(this, 0, kSpacingWidth, kEditControlReal) &&
           AddRightControl(&fSpacingLabel, &fSpacing) &&
           fSlantedLine.CreateControl(this, SettingsText("SlantedLineAcrossTickMarks")) &&
           AddBelowControl(&fSpacingLabel, &fSlantedLine);
}

// One text row per label, so the order of the labels decides which element of fPhaseLabels belongs
// to which phase.
bool CElectricalSettingsDialog::CreatePhaseLabelGroup() {
    const std::vector<TXString> labels = {TXResStr("Global", "param_Phase1Label"),
                                          TXResStr("Global", "param_Phase2Label"),
                                          TXResStr("Global", "param_Phase3Label")};
    return fPhaseLabelGroup.CreateControl(this, SettingsText("PhaseLabels"), true) &&
           AddRightControl(&fCircuitGroup, &fPhaseLabelGroup) &&
           CreateTextRows(*this, fPhaseLabelGroup, fPhaseLabels, labels, kElectricalLabelWidth,
                          kPhaseLabelWidth);
}

} // namespace VWFC::VWUI
