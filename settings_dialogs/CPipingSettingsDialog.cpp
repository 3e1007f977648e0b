/*
 * Extends the common settings dialog for piping with fluids and their temperature rows,
 * floor-heating correction factors, a units page and the prefix and suffix of pipe sizes. The
 * event map routes the added controls to the handlers, the layout methods build the pages, and
 * OnSetUpEvent loads the data and fills the lists. Button and menu events then edit or redraw that
 * data, and the OK handler stores the units and the factors before the base handler runs. One
 * settings object, fPipingSettings, is shared by the size labels, the units page and, through
 * fCurrentSettings, the base class. Most overrides also call their base version, and whether that
 * call comes first or last matters.
 */
#include "settings_dialogs/CPipingSettingsDialog.h"

#include "definitions/ContentFolder.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "settings_dialogs/FileNotWrittenAlert.h"
#include "settings_dialogs/SettingsPageSteps.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

// Both lists, temperatures and correction factors, are created with this one size.
constexpr int16_t kPipingListWidth = 80;
constexpr int16_t kPipingListHeight = 15;
constexpr int16_t kColumnWidth = 150;

TXString GlobalText(const char* key) {
    return TXResStr("Global", key);
}

} // namespace

// The base loads its controls through fCurrentSettings and loads nothing while it is null, so the
// pointer is set here, before any dialog event can run. It points at a member of this object and
// so stays valid as long as the dialog does.
CPipingSettingsDialog::CPipingSettingsDialog() : CMepSettingsDialog(MEP::kPiping) {
    fCurrentSettings = &fPipingSettings;
}

CPipingSettingsDialog::~CPipingSettingsDialog() = default;

// The map is built on the first call and shared by all later dialogs, so it may depend on control
// ids but not on the state of one instance. It starts from the base's piping map; an id set again
// here replaces the handler the base gave it.
const CMepSettingsDialog::TEventMap& CPipingSettingsDialog::GetEventMap() const {
    static const TEventMap map = [] {
        TEventMap events = BaseEventMap(MEP::kPiping);
        for (const TControlID id :
             {kAddFluid, kEditFluid, kRemoveFluid, kAddTemperature, kEditTemperature, kRemoveTemperature,
              kAddCorrectionFactor, kEditCorrectionFactor, kRemoveCorrectionFactor})
            events[id].dialogEvent = &CMepSettingsDialog::PB_Events;
        events[kFluidMenu].dialogEvent = &CMepSettingsDialog::PD_Events;
        // The menu ids come from a temporary page built just for this, because the static map
        // cannot use an instance's fUnits.
        for (const TControlID id : SettingsUnitsPage(SettingsUnitIds::kFlowGroup, true).SampleMenus())
            events[id].dialogEvent = &CMepSettingsDialog::PD_Events;
        for (const TControlID id : SizeLabelGroup(kSizeLabelGroup, kRoundPrefixLabel, 2, true).FieldIDs())
            events[id].dialogEvent = &CMepSettingsDialog::ET_Events;
        return events;
    }();
    return map;
}

// Pairs the text key of each label with the setting it edits. Layout and binding both call this,
// so the fields are created and bound in the same order.
std::vector<SizeLabelGroup::SText> CPipingSettingsDialog::SizeTexts() {
    return {{"dialog_ST_RoundPipeSizePrefix", &fPipingSettings.RoundPipeSizePrefix},
            {"dialog_ST_RoundPipeSizeSuffix", &fPipingSettings.RoundPipeSizeSuffix}};
}

// The steps run left to right and stop at the first that fails. The base layout has to come first:
// later steps place controls in or beside the tabs, the general page and the fitting-line group,
// none of which is created here.
bool CPipingSettingsDialog::CreateDialogLayout() {
    return CMepSettingsDialog::CreateDialogLayout() && fSizeLabels.Create(*this, fGeneralPage, SizeTexts()) &&
           AddRightControl(&fSizeLabels.Group(), &fFittingLineGroup) && fUnits.Create(*this, fUnitsPage) &&
           CreateFluidsPage() && CreateFloorHeatingPage();
}

// Each control is created before it is placed, and placed before another is set beside or below
// it, so the order of the conditions is the order of construction. A failure skips the rest,
// including the help texts and edge binding.
bool CPipingSettingsDialog::CreateFluidsPage() {
    if (!fFluidsPage.CreateControl(this, SettingsText("dialog_ST_Fluids")) ||
        !AddTabPaneControl(&fMainTabs, &fFluidsPage) ||
        !fFluidGroup.CreateControl(this, SettingsText("dialog_ST_Fluids"), true) ||
        !AddFirstGroupControl(&fFluidsPage, &fFluidGroup) || !fFluidMenu.CreateControl(this, 25) ||
        !AddFirstGroupControl(&fFluidGroup, &fFluidMenu) ||
        !fAddFluid.CreateControl(this, DialogImage("Add")) || !AddRightControl(&fFluidMenu, &fAddFluid) ||
        !fEditFluid.CreateControl(this, DialogImage("Edit")) || !AddRightControl(&fAddFluid, &fEditFluid) ||
        !fRemoveFluid.CreateControl(this, DialogImage("Remove")) ||
        !AddRightControl(&fEditFluid, &fRemoveFluid) || !fTemperatureRowGroup.CreateControl(this, "", true) ||
        !AddBelowControl(&fFluidGroup, &fTemperatureRowGroup) ||
        !fTemperatureList.CreateControl(this, kPipingListWidth, kPipingListHeight) ||
        !AddFirstGroupControl(&fTemperatureRowGroup, &fTemperatureList) ||
        !CreateListButtons(*this, fTemperatureList, fAddTemperature, fEditTemperature, fRemoveTemperature))
        return false;
    SetDefinitionButtonHelp(fAddFluid, fEditFluid, fRemoveFluid);
    SetDefinitionButtonHelp(fAddTemperature, fEditTemperature, fRemoveTemperature);
    // The controls are named from the page inward to the list; the fluid group above them is left
    // out.
    BindEdges({&fFluidsPage, &fTemperatureRowGroup, &fTemperatureList}, true, true, true, true);
    return true;
}

bool CPipingSettingsDialog::CreateFloorHeatingPage() {
    if (!fFloorHeatingPage.CreateControl(this, SettingsText("FloorHeating")) ||
        !AddTabPaneControl(&fMainTabs, &fFloorHeatingPage) || !fFloorHeatingTabs.CreateControl(this) ||
        !AddFirstGroupControl(&fFloorHeatingPage, &fFloorHeatingTabs) ||
        !fCorrectionFactorsPage.CreateControl(this, SettingsText("CorrectionFactors")) ||
        !AddTabPaneControl(&fFloorHeatingTabs, &fCorrectionFactorsPage) ||
        !fCorrectionFactorList.CreateControl(this, kPipingListWidth, kPipingListHeight) ||
        !AddFirstGroupControl(&fCorrectionFactorsPage, &fCorrectionFactorList) ||
        !CreateListButtons(*this, fCorrectionFactorList, fAddCorrectionFactor, fEditCorrectionFactor,
                           fRemoveCorrectionFactor))
        return false;
    SetDefinitionButtonHelp(fAddCorrectionFactor, fEditCorrectionFactor, fRemoveCorrectionFactor);
    BindEdges({&fFloorHeatingPage, &fFloorHeatingTabs, &fCorrectionFactorsPage, &fCorrectionFactorList}, true,
              true, true, true);
    return true;
}

// The base goes first, then the size texts and the diameter-symbol choice are tied directly to
// fields of fPipingSettings.
void CPipingSettingsDialog::OnDDXInitialize() {
    CMepSettingsDialog::OnDDXInitialize();
    fSizeLabels.Bind(*this, SizeTexts(), &fPipingSettings.ShowDiameterSymbol);
}

void CPipingSettingsDialog::OnSetUpEvent() {
    // The base fills the family-type list, whose cells look the fluids up.
    fFluids = Fluids::Get();
    // Kept in the dialog as a whole list, which OK hands back to Set whether or not it was
    // changed.
    fCorrectionFactors = sFHCorrectionFactor::Get();
    CMepSettingsDialog::OnSetUpEvent();
    fUnits.Fill(fPipingSettings);
    fVerifyLayout.Show(false);
    SetTitle(TXResStr("PipingSettings", "menu_title"));
    // Columns must exist before the two reloads below put text in their cells.
    SetUpListColumns();
    ReloadFluids(-1);
    ReloadCorrectionFactors();
    // Each sample shows its units' mark and the Temperature cells take the chosen unit; the units count as
    // changed from here on.
    for (const TControlID id : fUnits.SampleMenus())
        ReactToUnit(id);
}

// Titles are looked up in the string table while the keys are fixed, so a column keeps its key in
// every language. Each list gets three columns of 150, 450 in all.
void CPipingSettingsDialog::SetUpListColumns() {
    struct SColumn {
        const char* titleKey;
        const char* key;
        int32_t justification;
    };
    static constexpr SColumn kTemperatureColumns[] = {
        {"param_Temperature", "Temperature", kListBrowserJustifyRight},
        {"param_DynamicViscosity", "DynamicViscosity", kListBrowserJustifyRight},
        {"param_Density", "Density", kListBrowserJustifyRight}};
    static constexpr SColumn kFactorColumns[] = {
        {"param_Name", "Name", kListBrowserJustifyLeft},
        {"param_Description", "Description", kListBrowserJustifyLeft},
        {"param_Factor", "Factor", kListBrowserJustifyRight}};
    const auto addColumns = [](VWListBrowserCtrl& list, const auto& columns) {
        for (const SColumn& column : columns)
            AddKeyedColumn(list, GlobalText(column.titleKey), column.key, kColumnWidth, column.justification);
        list.ShowColumnLines(true);
    };
    addColumns(fTemperatureList, kTemperatureColumns);
    addColumns(fCorrectionFactorList, kFactorColumns);
}

// Unlike the lists above, the translated title also serves as the column's key.
void CPipingSettingsDialog::AddFamilyTypeColumns() {
    for (const auto& [key, width] :
         {std::pair{"Fluid", 150}, {"param_Temperature", 100}, {"param_DegreeOfFilling", 100}}) {
        const TXString title = GlobalText(key);
        AddKeyedColumn(fFamilyTypeList, title, title, int16_t(width), kListBrowserJustifyLeft);
    }
}

// Without a chosen fluid there is nothing to edit, remove or add a temperature to. Editing or
// removing a temperature needs exactly one row: with two selected, both buttons are disabled while
// adding stays enabled.
void CPipingSettingsDialog::OnUpdateUI() {
    const bool fluidChosen = SelectedFluid() != nullptr;
    for (const TControlID id : {kTemperatureList, kAddTemperature, kEditFluid, kRemoveFluid})
        EnableControl(id, fluidChosen);
    const bool oneRow = fluidChosen && fTemperatureList.GetSelectedRows().size() == 1;
    EnableControl(kEditTemperature, oneRow);
    EnableControl(kRemoveTemperature, oneRow);
    CMepSettingsDialog::OnUpdateUI();
}

// Adding and editing share one method: a default-constructed fluid or temperature row, or the
// index -1 for a correction factor, stands for a new entry. Every id, handled here or not, is then
// passed to the base, which serves its own buttons.
void CPipingSettingsDialog::PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    switch (controlId) {
    case kAddFluid:
        EditFluid(sFluid{});
        break;
    case kEditFluid:
        if (const sFluid* selected = SelectedFluid())
            EditFluid(*selected);
        break;
    case kRemoveFluid:
        RemoveFluid();
        break;
    case kAddTemperature:
        EditTemperature(sFluidData{});
        break;
    case kEditTemperature:
        if (const int32_t selected = SelectedTemperature(); selected != -1)
            EditTemperature(SelectedFluid()->rows[size_t(selected)]);
        break;
    case kRemoveTemperature:
        RemoveTemperature();
        break;
    case kAddCorrectionFactor:
        // All three factor buttons ask this first and do nothing when it says no.
        if (CorrectionFactorsUsable())
            EditCorrectionFactor(-1);
        break;
    case kEditCorrectionFactor:
        if (const int32_t selected = SelectedCorrectionFactor(); CorrectionFactorsUsable() && selected != -1)
            EditCorrectionFactor(selected);
        break;
    case kRemoveCorrectionFactor:
        if (CorrectionFactorsUsable())
            RemoveCorrectionFactor();
        break;
    default:
        break;
    }
    CMepSettingsDialog::PB_Events(controlId, eventArgs);
}

// Any menu but the fluid menu is offered to ReactToUnit, which ignores those that are not unit
// samples, so the base's own menus pass through unharmed.
void CPipingSettingsDialog::PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    if (controlId == kFluidMenu)
        ReloadTemperatures();
    else
        ReactToUnit(controlId);
    CMepSettingsDialog::PD_Events(controlId, eventArgs);
}

// Returns false, changing nothing else, when ShowSample does not accept the control. A new
// temperature unit also refills the temperature rows and the family types, since both lists have a
// Temperature column.
bool CPipingSettingsDialog::ReactToUnit(TControlID controlId) {
    if (!fUnits.ShowSample(controlId))
        return false;
    if (controlId == fUnits.TemperatureMenu()) {
        ReloadTemperatures();
        ReloadFamilyTypes();
    }
    fUnitsChanged = true;
    return true;
}

// Events arriving here end here; unlike the two handlers above, nothing is passed to the base.
void CPipingSettingsDialog::CB_Events(TControlID, VWDialogEventArgs&) {}

void CPipingSettingsDialog::OnDefaultButtonEvent() {
    // Checked before anything is stored, so a refusal keeps the dialog open with the settings and
    // the factor file untouched.
    if (RefuseAnglesOrLinesOutsideLimits()) {
        SetDialogClose(false);
        return;
    }
    // Must precede the base handler, which works on the same settings object through
    // fCurrentSettings.
    fUnits.Store(fPipingSettings);
    // A failed write is reported with its reason but does not stop OK: the base handler still
    // runs.
    if (const auto saved = sFHCorrectionFactor::Set(fCorrectionFactors); !saved)
        AlertFileNotWritten(ContentFolder::kFloorHeating, sFHCorrectionFactor::kFileName, saved.reason);
    CMepSettingsDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
