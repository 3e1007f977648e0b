// The symbols page: one row per symbol slot (the six fitting symbols, then the electrical tick marks) with
// the symbol's name and, for the fitting symbols, whether it scales and rotates; the display shows the
// selected slot's symbol. Slots change only in the dialog; OK writes them back.

#include "settings_dialogs/CMepSettingsDialog.h"

#include "frame/CChooseResourceDialog.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "services/UtilityContents.h"
#include "services/UtilityResources.h"

#include <iterator>

namespace VWFC::VWUI {

using VazavaZerev::Filing::eFolderSpecifier_PluginContent;

namespace {

enum ESymbolColumn : int32_t { kTypeColumn = 0, kSymbolColumn = 1, kScaleColumn = 2, kRotateColumn = 3 };

// The row titles of the slots: the fitting symbols, then the electrical tick marks.
struct SlotTitle {
    const char* table;
    const char* key;
};
constexpr SlotTitle kSlotTitles[] = {{"Global", "param_Rise"},
                                     {"Global", "param_Drop"},
                                     {"Global", "param_Elbow_up"},
                                     {"Global", "param_Elbow_down"},
                                     {"Global", "param_Tee_up"},
                                     {"Global", "param_Tee_down"},
                                     {"MEPSettings", "TickMark_HotWire"},
                                     {"MEPSettings", "TickMark_NeutralWire"},
                                     {"MEPSettings", "TickMark_GroundWire"}};
constexpr int32_t kFittingSlots = 6;

// The display is laid out 150 pixels square; its margin stays the control's own.
constexpr SSymbolDisplayValues kSymbolDisplayValues{150, 150, -1, 0, true, 7, false};

// Every discipline offers the symbols of this folder, then those of its own.
constexpr const char* kSharedSymbolFolder = "Zeruzid/MEP - Symbols";

// Only fitting symbols scale and rotate; tick marks are drawn as they are.
bool HasFlags(int32_t slot) {
    return slot < kFittingSlots;
}

// A rise or a drop is seen end on, so turning it changes nothing.
bool CanRotate(int32_t slot, const sMEPSymbol& symbol) {
    return HasFlags(slot) && symbol.Kind > VWFC::Definitions::eRiseDropSymbol_Drop;
}

// The library folders offered for the discipline's symbols.
std::vector<CChooseResourceDialog::TLocation> SymbolLocations(MEP::eDiscipline discipline) {
    std::vector<CChooseResourceDialog::TLocation> locations{
        {eFolderSpecifier_PluginContent, kSharedSymbolFolder}};
    switch (discipline) {
    case MEP::kPiping:
        locations.emplace_back(eFolderSpecifier_PluginContent, "Zeruzid/Piping - Symbols");
        break;
    case MEP::kDucting:
        locations.emplace_back(eFolderSpecifier_PluginContent, "Zeruzid/Ducting - Symbols");
        break;
    case MEP::kElectrical:
        locations.emplace_back(eFolderSpecifier_PluginContent, "Zeruzid/Electrical - Symbols");
        locations.emplace_back(eFolderSpecifier_PluginContent, "Zeruzid/Electrical - Symbols/Tickmarks");
        break;
    case MEP::kDisciplineNone:
        break;
    }
    return locations;
}

} // namespace

void CMepSettingsDialog::SetUpSymbolList() {
    fSymbolDisableImage = fSymbolList.AddImageStandard(kListBrowserImageInvisible);
    fSymbolEnableImage = fSymbolList.AddImageStandard(kListBrowserImageCheckmark);
    fSymbolNotApplicableImage = fSymbolList.AddImageStandard(kListBrowserImageGrayed);
    fSymbolList.EnableClickAllDataChange(false);
    fSymbolList.EnableDragAndDrop(false);
    fSymbolList.EnableHierarchicalDisplay(false);
    fSymbolList.EnableSingleLineSelection(true);
    fSymbolList.EnableSorting(false);
    fSymbolList.GetColumn(fSymbolList.AddColumn(TXResStr("Global", "param_Type"), 150)).SetColumnKey("Type");
    fSymbolList
        .GetColumn(fSymbolList.AddColumn(
            TXResource("Vazavazerev/Strings/4501 Localized Object Names.vwstrings", "16"), 300))
        .SetColumnKey("Symbol");
    AddFlagColumn(fSymbolList, TXResStr("Global", "param_Scales"), "Scale", 50, fSymbolDisableImage,
                  fSymbolEnableImage)
        .SetRadioColumnLines(true);
    AddFlagColumn(fSymbolList, TXResStr("Global", "param_Rotates"), "Rotate", 50, fSymbolDisableImage,
                  fSymbolEnableImage);
}

void CMepSettingsDialog::ReloadSymbols() {
    fSymbolList.DeleteAllRows();
    for (size_t slot = 0; slot < fSymbols.size() && slot < std::size(kSlotTitles); ++slot) {
        const int32_t row = fSymbolList.AddRow(TXResStr(kSlotTitles[slot].table, kSlotTitles[slot].key));
        SetMEPSymbol(row, fSymbols[slot]);
    }
}

void CMepSettingsDialog::SetMEPSymbol(int32_t row, const sMEPSymbol& symbol) {
    fSymbolList.GetItem(row, kSymbolColumn).SetItemText(symbol.Name);
    const auto flagImage = [this](bool flag) { return flag ? fSymbolEnableImage : fSymbolDisableImage; };
    const int32_t scaleImage = HasFlags(row) ? flagImage(symbol.Scales) : fSymbolNotApplicableImage;
    const int32_t rotateImage =
        CanRotate(row, symbol) ? flagImage(symbol.Rotates) : fSymbolNotApplicableImage;
    for (const auto [column, image] : {std::pair{kScaleColumn, scaleImage}, {kRotateColumn, rotateImage}}) {
        VWListBrowserItem cell = fSymbolList.GetItem(row, column);
        cell.SetItemImage(image);
        cell.SetItemJustification(kListBrowserJustifyCenter);
    }
}

sMEPSymbol CMepSettingsDialog::GetMEPSymbol(int32_t row) const {
    sMEPSymbol symbol;
    if (row >= 0 && size_t(row) < fSymbols.size())
        symbol.Kind = fSymbols[size_t(row)].Kind;
    symbol.Name = fSymbolList.GetItem(row, kSymbolColumn).GetItemText();
    symbol.Scales = fSymbolList.GetItem(row, kScaleColumn).GetItemImage() == fSymbolEnableImage;
    symbol.Rotates = fSymbolList.GetItem(row, kRotateColumn).GetItemImage() == fSymbolEnableImage;
    return symbol;
}

void CMepSettingsDialog::UpdateSymbolDisplay(const TXString& name) {
    fSymbolDisplay.UpdateSymbolDisplay(name, kSymbolDisplayValues);
}

void CMepSettingsDialog::ShowSymbolSlot(int32_t slot) {
    UpdateSymbolDisplay(fSymbols[size_t(slot)].Name);
    ReloadSymbols();
    fSymbolList.SelectRow(slot);
}

void CMepSettingsDialog::SymbolRowClicked(VWDialogEventArgs& eventArgs) {
    const int32_t slot = SelectedSymbolSlot();
    if (slot < 0)
        return;
    // The host has already moved the clicked flag cell to its next image; the refill shows the slot's flags
    // again, so that a cell without a flag stays as it was.
    sMEPSymbol& symbol = fSymbols[size_t(slot)];
    const int32_t column = eventArgs.GetListBrowserColumn();
    if (column == kRotateColumn && CanRotate(slot, symbol))
        symbol.Rotates = !symbol.Rotates;
    if (column == kScaleColumn && HasFlags(slot))
        symbol.Scales = !symbol.Scales;
    ShowSymbolSlot(slot);
}

void CMepSettingsDialog::ChooseSymbol() {
    const int32_t slot = SelectedSymbolSlot();
    if (slot < 0)
        return;
    const CChooseResourceDialog::TContent content(VazavaZerev::Extension::IID_ResourceManagerContent);
    if (!content)
        return;
    content->InitByType(kResourceType_SymbolDefinition);
    for (const auto& [folder, subfolder] : SymbolLocations(fDiscipline))
        content->AddLocation(folder, subfolder);
    content->SetSelectedItem(fSymbols[size_t(slot)].Name);
    CChooseResourceDialog chooser(content, {});
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    fSymbols[size_t(slot)].Name = chooser.GetSelectedSymbol();
    ShowSymbolSlot(slot);
}

void CMepSettingsDialog::EditSymbol() {
    const int32_t slot = SelectedSymbolSlot();
    if (slot < 0 || fSymbols[size_t(slot)].Name.IsEmpty())
        return;
    const MCObjectHandle symbol = Utility::SymbolDefinitionNamed(fSymbols[size_t(slot)].Name);
    if (!symbol)
        return;
    Utility::EnterObjectGroup(symbol);
    // The host confirms the dialog after this event as if the user pressed OK, so everything is stored
    // before the user is inside the symbol.
    CloseDialog(true);
}

void CMepSettingsDialog::ClearSymbol() {
    const int32_t slot = SelectedSymbolSlot();
    if (slot < 0)
        return;
    fSymbols[size_t(slot)].Name.Clear();
    ShowSymbolSlot(slot);
}

int32_t CMepSettingsDialog::SelectedSymbolSlot() const {
    const std::vector<int32_t> rows = fSymbolList.GetSelectedRows();
    return !rows.empty() && size_t(rows[0]) < fSymbols.size() ? rows[0] : -1;
}

} // namespace VWFC::VWUI
