/*
 * Fills the electrical settings dialog from the settings record and the definition tables, and
 * keeps its buttons and family-type columns in step with what is shown. Set-up runs the base
 * first, then prepares the controls and lists, loads the tables into working copies and only then
 * fills the lists from them. Which table the buttons act on follows from the pane chosen in the
 * inner tab control, translated into a sub-page number and from there into a list. Edits stay in
 * the working copies and controls, with flags recording what changed, until OK.
 */
#include "settings_dialogs/CElectricalSettingsDialog.h"

#include "definitions/ElectricalNames.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

using VWFC::Definitions::sFTSettings_Electrical;

// The family-type list's columns of the circuit settings, after the base's three.
enum ECircuitColumn : int32_t {
    // These positions must match the order in which AddFamilyTypeColumns appends its columns,
    // since SetFTSettings addresses the cells by them.
    kPrefixColumn = 3,
    kCircuitTypeColumn = 4,
    kMaxComponentsColumn = 5,
    kCreateCircuitsColumn = 6,
};

// The panes of the tab control 145 in the order of the sub-pages.
constexpr TControlID kLoadPanes[] = {
    CElectricalSettingsDialog::kCircuitsPage,           CElectricalSettingsDialog::kLoadClassificationsPage,
    CElectricalSettingsDialog::kDemandFactorsPage,      CElectricalSettingsDialog::kDistributionSystemsPage,
    CElectricalSettingsDialog::kVoltageDefinitionsPage, CElectricalSettingsDialog::kCircuitBreakerSizesPage,
};

// The event map and OnUpdateUI both walk this list, so a button added here is both routed and
// shown or hidden with the others.
constexpr TControlID kTableButtons[] = {
    CElectricalSettingsDialog::kAddRow,
    CElectricalSettingsDialog::kDuplicateRow,
    CElectricalSettingsDialog::kEditRow,
    CElectricalSettingsDialog::kRemoveRow,
};

void SetCell(VWListBrowserItem cell, const TXString& text, int32_t justification) {
    cell.SetItemText(text);
    cell.SetItemJustification(justification);
}

} // namespace

CElectricalSettingsDialog::CElectricalSettingsDialog() : CMepSettingsDialog(MEP::kElectrical) {
    // Both the base, through this pointer, and the code here work on the one record, so neither
    // holds a separate copy that could go stale.
    fCurrentSettings = &fElectricalSettings;
}

const CMepSettingsDialog::TEventMap& CElectricalSettingsDialog::GetEventMap() const {
    // Built at the first call and shared by all later dialogs, so it may hold only member pointers
    // and nothing tied to one instance. The handlers are virtual, so a pointer to the base's
    // PB_Events or ET_Events still reaches the override of this class.
    static const TEventMap map = [] {
        TEventMap events = BaseEventMap(MEP::kElectrical);
        for (const TControlID id : kTableButtons)
            events[id].dialogEvent = &CMepSettingsDialog::PB_Events;
        for (const TControlID id : {kRectPrefix, kRectSeparator, kRectSuffix, kRoundPrefix, kRoundSuffix})
            events[id].dialogEvent = &CMepSettingsDialog::ET_Events;
        return events;
    }();
    return map;
}

void CElectricalSettingsDialog::OnDDXInitialize() {
    CMepSettingsDialog::OnDDXInitialize();
    // The size label fields are tied to the texts of the record itself, so the record must outlive
    // the binding.
    fSizeLabels.Bind(*this, SizeLabelGroup::DuctSizeTexts(fElectricalSettings), nullptr);
}

void CElectricalSettingsDialog::OnSetUpEvent() {
    CMepSettingsDialog::OnSetUpEvent();
    for (VWRightStaticTextCtrl& wire : fWireLabels)
        wire.Enable(false);
    SetTitle(TXResStr("ElectricalSettings", "menu_title"));
    // The electrical discipline has no calculation methods to choose; the page keeps its place among the
    // panes.
    fCalculationPage.Show(false);
    fCalculationPage.Enable(false);
    // The position of an entry is the value stored as CircuitRange: 0 for ByFamily, 1 for
    // ByFamilyType. Reordering these lines would change the meaning of settings already saved.
    fCircuitRange.AddItem(TXResStr("MEPSettings", "ByFamily"));
    fCircuitRange.AddItem(TXResStr("MEPSettings", "ByFamilyType"));
    // The lists get their set-up before the Reload calls below put rows into them.
    SetUpTableLists();
    EnableControl(kVerifyLayout, false);
    // The flags start cleared because OK writes a table only when its flag is set.
    fDemandFactorsChanged = false;
    fLoadClassificationsChanged = false;
    fVoltageDefinitionsChanged = false;
    fDistributionSystemsChanged = false;
    // Each table names the rows it leaves out, so that the user knows why the list lacks them; they stay in
    // the file as they are.
    fDemandFactors = MEP::Electrical::sDemandFactor::GetFactors();
    // All the tables are loaded before the first list is filled, because refilling the demand
    // factors also refills the load classifications, which therefore need their rows by then.
    fLoadClassifications = MEP::Electrical::sLoadClassification::GetLoadClassifications();
    fVoltageDefinitions = MEP::Electrical::sVoltageDefinition::Get();
    fDistributionSystems = MEP::Electrical::sDistributionSystem::Get();
    fCircuitBreakerSizes = MEP::Electrical::sCircuitBreakerSize::Get();
    ShowCircuitSettings();
    Reload_DemandFactors();
    Reload_VoltageDefinitions();
    Reload_DistributionSystems();
    Reload_CircuitBreakerSizes();
}

// A stored numbering choice other than the two offered selects none.
void CElectricalSettingsDialog::ShowCircuitSettings() {
    for (size_t label = 0; label < fPhaseLabels.size(); ++label)
        fPhaseLabels[label].field.SetText(*StoredPhaseLabels()[label]);
    // The bounds come from the entries added at set-up: with two of them, a stored 2 or -1 skips
    // the selection. OK then finds no entry chosen and leaves the stored number alone.
    if (fElectricalSettings.CircuitRange >= 0 &&
        fElectricalSettings.CircuitRange < fCircuitRange.GetItemCount())
        fCircuitRange.SelectItem(fElectricalSettings.CircuitRange);
    fTickMarkOrder.SetText(fElectricalSettings.TickMarkOrder);
    fSlantedLine.SetState(fElectricalSettings.SlantedLineAcrossTickMarks);
    fShowTickMarks.SetState(fElectricalSettings.ShowTickmarks);
    fSpacing.SetValue(fElectricalSettings.TickMark_Spacing, kEditControlReal);
}

void CElectricalSettingsDialog::OnUpdateUI() {
    if (LoadCalculationsShown()) {
        // The circuits sub-page has no list, so the null result hides all four buttons there.
        const VWListBrowserCtrl* list = TableList(ActiveLoadPage());
        for (const TControlID id : kTableButtons)
            ShowControl(id, list != nullptr);
        if (list) {
            // Duplicate, Edit and Remove work on a single row, so they are disabled with none or
            // several selected; Add needs no selection and stays enabled even for an empty table.
            const bool oneRow = list->GetSelectedRows().size() == 1;
            EnableControl(kAddRow, true);
            for (const TControlID id : {kDuplicateRow, kEditRow, kRemoveRow})
                EnableControl(id, oneRow);
        }
    }
    CMepSettingsDialog::OnUpdateUI();
}

bool CElectricalSettingsDialog::LoadCalculationsShown() const {
    return fMainTabs.GetSelectedPane() == kLoadCalculationsPage;
}

int32_t CElectricalSettingsDialog::ActiveLoadPage() const {
    // The place of the pane in kLoadPanes is its ELoadPage number, so the two must keep the same
    // order. The demand factors pane is found at place 2, which is kDemandFactorsSubPage.
    const auto pane = std::ranges::find(kLoadPanes, fLoadTabs.GetSelectedPane());
    return pane == std::end(kLoadPanes) ? -1 : int32_t(pane - std::begin(kLoadPanes));
}

VWListBrowserCtrl* CElectricalSettingsDialog::TableList(int32_t loadPage) {
    // Rejects -1 and the circuits sub-page before the subtraction, which would otherwise give an
    // index outside the array. Sub-page 1 maps to entry 0 and sub-page 5 to entry 4.
    if (loadPage < kLoadClassificationsSubPage || loadPage > kCircuitBreakerSizesSubPage)
        return nullptr;
    return &fTablePages[size_t(loadPage - kLoadClassificationsSubPage)].list;
}

void CElectricalSettingsDialog::ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    CMepSettingsDialog::ET_Events(controlId, eventArgs);
    // The IDs are asked of the group rather than listed again, so only its own fields set the flag
    // and other text fields pass through to the base alone.
    if (const std::vector<TControlID> fields = fSizeLabels.FieldIDs();
        std::ranges::find(fields, controlId) != fields.end())
        fLabelsChanged = true;
}

void CElectricalSettingsDialog::AddFamilyTypeColumns() {
    // The order here decides the column numbers: after the base's columns 0 to 2, CircuitPrefix
    // becomes 3 and CircuitDisplay 6, as ECircuitColumn expects.
    const std::pair<const char*, int16_t> columns[] = {
        {"CircuitPrefix", 75}, {"CircuitType", 100}, {"CircuitMaxComponents", 100}, {"CircuitDisplay", 75}};
    for (const auto& [key, width] : columns) {
        const TXString title = TXResStr("MEPSettings", key);
        // The translated title doubles as the column's key, so the key differs from one interface
        // language to another.
        fFamilyTypeList.GetColumn(fFamilyTypeList.AddColumn(title, width)).SetColumnKey(title);
    }
}

// Reading the settings makes a missing settings record with its defaults, so a new type shows those.
void CElectricalSettingsDialog::SetFTSettings(int32_t row, int32_t familyTypeId) {
    sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(familyTypeId, settings);
    // An id still at -1 means that no settings were read, and the row's circuit cells are left
    // untouched.
    if (settings.id == -1)
        return;
    SetCell(fFamilyTypeList.GetItem(row, kPrefixColumn), settings.circuitPrefix, kListBrowserJustifyCenter);
    fFamilyTypeList.GetItem(row, kCircuitTypeColumn)
        .SetItemText(MEP::Electrical::GetCircuitTypeName(settings.circuitType));
    // A maximum of 0 or less shows as a blank cell, while 12 shows as "12".
    SetCell(fFamilyTypeList.GetItem(row, kMaxComponentsColumn),
            settings.maxComponents > 0 ? TXString::ToStringInt(settings.maxComponents) : TXString(),
            kListBrowserJustifyRight);
    // Only a yes is written out; a type that creates no circuits has an empty cell.
    SetCell(fFamilyTypeList.GetItem(row, kCreateCircuitsColumn),
            settings.createCircuits ? TXResStr("Dialog", "Yes") : TXString(), kListBrowserJustifyCenter);
}

} // namespace VWFC::VWUI
