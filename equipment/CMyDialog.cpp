/*
 * Lets the user pick a radiator by model and size, and stores the pick in a copy of the heating
 * device. SetDevice has to run before the dialog opens, because the set-up reads the required
 * power, the model and the size from that copy. Picking a row of the catalogue tree sets fChoice,
 * from which the grid of powers by length and height is rebuilt and then coloured against the
 * required power and margin. Picking a grid cell sets the chosen row and column, and these decide
 * whether OK is enabled and what it writes back.
 */
#include "equipment/CMyDialog.h"

#include "host/CRGBColor.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"

namespace Zeruzid {

using VWFC::VWUI::VWListBrowserColumn;
using VWFC::VWUI::VWListBrowserItem;

namespace {

constexpr const char* kTable = "Radiator";
constexpr int16_t kGridColumnWidth = 50;
constexpr int32_t kChosenStyle = kListBrowserTextBold | kListBrowserTextItalic;

TXString Text(const char* key) {
    return TXResStr(kTable, key);
}

TXString ProductTitle() {
    return TXResource("Vazavazerev/Strings/4353 AppTools.vwstrings", "240");
}

using Rgb = VWFC::Tools::CRGBColor;

// A power below the required one is red, above it orange, and green within the margin of it.
TRGBColor PowerColor(double power, double required, int32_t margin) {
    // With 1000 required and a margin of 10, a power of 950 or 1050 is green, 850 is red and 1150
    // is orange. The division is by 100.0 because the margin is an integer: 10 / 100 would give 0
    // and leave no margin at all.
    const TRGBColor green = Rgb(0, 204, 0);
    if (power < required)
        return power >= (1 - margin / 100.0) * required ? green : Rgb(255, 0, 0);
    if (power > required)
        return power <= (1 + margin / 100.0) * required ? green : Rgb(255, 153, 51);
    // Reached only when the power equals the required one, which is green even with a margin of 0.
    return green;
}

} // namespace

CMyDialog::CMyDialog() {
    SetSavedSettingsTag("Zeruzid", "/Radiator");
    // Handlers are tied to control IDs, which the members already have before CreateDialogLayout
    // creates the controls. The selected power and the balance get none, since the user cannot
    // edit them.
    AddEventHandler(fGrid.GetControlID(), [this](TControlID id, EventArgs& args) { LB_Events(id, args); });
    AddEventHandler(fRequiredField.GetControlID(),
                    [this](TControlID id, EventArgs& args) { EditRealChanged(id, args); });
    AddEventHandler(fMarginSlider.GetControlID(),
                    [this](TControlID id, EventArgs& args) { SliderChanged(id, args); });
    AddEventHandler(fTypeList.GetControlID(),
                    [this](TControlID id, EventArgs& args) { TypeLB_Events(id, args); });
}

void CMyDialog::SetDevice(const HeatingDevice& device) {
    fDevice = device;
    // Starting from the device's own model makes the first ReloadRadiators show its grid. With an
    // empty submodel the grid stays empty until a radiator is picked in the tree.
    fChoice = {device.type, device.brand, device.model, device.subModel};
}

bool CMyDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("dialog_Title"), TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"), true,
                      true, true))
        return false;
    // The chain stops at the first control that cannot be created, and the layout then fails as a
    // whole. The 10% in the margin label and the slider's starting value have to agree with the
    // fMargin set in OnSetUpEvent.
    if (!fProductGroup.CreateControl(this, ProductTitle(), true) || !fTypeList.CreateControl(this, 40, 30) ||
        !fGrid.CreateControl(this, 80, 30) ||
        !fFilterGroup.CreateControl(this, Text("dialog_FilterGroup"), true) ||
        !fRequiredLabel.CreateControl(this, Text("dialog_ThermalPower"), 25) ||
        !fRequiredField.CreateControl(this, 0, 25, kEditControlReal) ||
        !fMarginLabel.CreateControl(this, Text("dialog_TPMarging") + " (10%)", 25) ||
        !fMarginSlider.CreateControl(this, 0, 100, 10, 25) ||
        !fSelectedGroup.CreateControl(this, ProductTitle(), true) ||
        !fSelectedLabel.CreateControl(this, Text("dialog_TP_Selected"), 25) ||
        !fSelectedField.CreateControl(this, 0, 25, kEditControlReal) ||
        !fBalanceLabel.CreateControl(this, Text("dialog_TP_Balance"), 25) ||
        !fBalanceField.CreateControl(this, 0, 25, kEditControlReal))
        return false;
    // Each control is placed relative to one placed earlier, so the order of these calls matters.
    if (!AddFirstGroupControl(&fProductGroup) || !AddFirstGroupControl(&fProductGroup, &fTypeList) ||
        !AddRightControl(&fTypeList, &fGrid) || !AddBelowControl(&fProductGroup, &fFilterGroup) ||
        !AddFirstGroupControl(&fFilterGroup, &fRequiredLabel) ||
        !AddRightControl(&fRequiredLabel, &fRequiredField) ||
        !AddBelowControl(&fRequiredLabel, &fMarginLabel) || !AddRightControl(&fMarginLabel, &fMarginSlider) ||
        !AddBelowControl(&fFilterGroup, &fSelectedGroup) ||
        !AddFirstGroupControl(&fSelectedGroup, &fSelectedLabel) ||
        !AddRightControl(&fSelectedLabel, &fSelectedField) ||
        !AddBelowControl(&fSelectedLabel, &fBalanceLabel) || !AddRightControl(&fBalanceLabel, &fBalanceField))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    fRequiredField.SetHelpText(Text("dialog_ThermalPower_Help"));
    fMarginSlider.SetHelpText(Text("dialog_TPMarging_Help"));
    fSelectedField.SetHelpText(Text("dialog_TP_Selected_Help"));
    fBalanceField.SetHelpText(Text("dialog_TP_Balance_Help"));
    fGrid.SetHelpText(Text("dialog_LB_Help"));
    return true;
}

void CMyDialog::OnDDXInitialize() {
    // These bindings tie the controls to the members. EditRealChanged and SliderChanged read only
    // the members, never the controls, so they depend on them.
    AddDDX_EditReal(fRequiredField.GetControlID(), &fRequiredPower, kEditControlReal);
    AddDDX_EditReal(fSelectedField.GetControlID(), &fSelectedPower, kEditControlReal);
    AddDDX_EditReal(fBalanceField.GetControlID(), &fBalance, kEditControlReal);
    AddDDX_Slider(fMarginSlider.GetControlID(), &fMargin);
}

void CMyDialog::OnSetUpEvent() {
    fTypeList.EnableSingleLineSelection(true);
    fTypeList.ShowColumnLines(true);
    VWListBrowserColumn tree = fTypeList.GetColumn(fTypeList.AddColumn("test", 300));
    tree.SetColumnKey("test");
    fTypeList.SetHierarchicalColumn(tree.GetIndex());

    fGrid.EnableSorting(false);
    fGrid.EnableSingleLineSelection(true);
    fGrid.ShowColumnLines(true);
    fGrid.EnableClickAllDataChange(false);
    fGrid.EnableDragAndDrop(false);
    fGrid.EnableUpdates(true);

    fSelectedField.Enable(false);
    fBalanceField.Enable(false);
    // The member is set along with the slider because the colouring reads fMargin.
    fMargin = 10;
    fMarginSlider.SetValue(fMargin);

    fRequiredPower = fDevice.requestedThermalPower;
    fSelectedPower = fDevice.modelThermalPower;
    // Negative when the radiator falls short: 900 selected against 1000 required gives -100.
    fBalance = fSelectedPower - fRequiredPower;
    ShowPowers();

    // The order matters: LoadTypesLB lists the scanned entries, ReloadRadiators needs
    // fSelectedPower to find the device's cell again, and the colouring needs the filled grid.
    fEntries = RadiatorCatalogue::Scan();
    LoadTypesLB();
    ReloadRadiators();
    ReColorListbrowserItems();
}

void CMyDialog::LoadTypesLB() {
    // Joined in the form FullName is compared with, so that the row of the device's present
    // radiator gets selected; when no entry matches, no row is.
    const TXString current =
        fChoice.type + "-" + fChoice.brand + "-" + fChoice.model + "-" + fChoice.subModel;
    for (const RadiatorCatalogue::Entry& entry : fEntries) {
        const int32_t row = fTypeList.AddRow(entry.FullName());
        if (entry.FullName() == current)
            fTypeList.SelectRow(row);
    }
    fTypeList.EnableHierarchicalDisplay(true);
}

double CMyDialog::GridNumber(int32_t row, int32_t column) const {
    // Column 0 holds the lengths and the columns from 1 on the powers, so this reads either.
    return RadiatorCatalogue::CellNumber(fGrid.GetItem(row, column).GetItemText());
}

// A cell of the grid whose power is a usable number and whose width, length and height are usable sizes.
bool CMyDialog::HasChosenCell() const {
    // Column 0 is refused because it holds lengths, not powers. These bounds are tested first
    // since the cells and fColumnKeys are indexed with them below.
    if (fChosenRow < 0 || fChosenRow >= fGrid.GetNumRows() || fChosenColumn < 1 ||
        fChosenColumn >= fGrid.GetNumColumns())
        return false;
    return RadiatorCatalogue::IsUsableCell(fGrid.GetItem(fChosenRow, fChosenColumn).GetItemText()) &&
           RadiatorCatalogue::IsUsableSize(fGrid.GetItem(fChosenRow, 0).GetItemText()) &&
           RadiatorCatalogue::IsUsableSize(fColumnKeys[size_t(fChosenColumn)]) &&
           RadiatorCatalogue::IsUsableSize(fWidthCell);
}

void CMyDialog::ReloadRadiators() {
    fGrid.DeleteAllRows();
    // The remaining columns move down after each deletion, so column 0 is deleted until none is
    // left.
    while (fGrid.GetNumColumns() > 0)
        fGrid.DeleteColumn(0);
    fColumnKeys.clear();
    fWidthCell = TXString();
    // The old indexes would point at unrelated cells of the new grid, so the choice is dropped
    // before anything can return early. HasChosenCell is then false until a cell is selected
    // again.
    fChosenRow = -1;
    fChosenColumn = 0;
    // An empty submodel means that no radiator is chosen, as after a click on a container of the
    // tree.
    if (fChoice.subModel.IsEmpty())
        return;

    const std::optional<RadiatorCatalogue::Grid> grid =
        RadiatorCatalogue::ReadGridTold(fChoice.type, fChoice.brand, fChoice.model, fChoice.subModel);
    if (!grid)
        return;
    fGrid.AddColumn("L/H", kGridColumnWidth);
    fWidthCell = grid->width;
    // The width is the same for the whole grid, so it goes into the device here and not when OK is
    // pressed.
    fDevice.width = RadiatorCatalogue::CellNumber(grid->width);
    // Fills place 0 for the length column, so that fColumnKeys has the grid's own column indexes:
    // the height of column 3 is fColumnKeys[3].
    fColumnKeys.push_back(Text("dialog_LB_Header"));
    for (const TXString& height : grid->heights) {
        fGrid.GetColumn(fGrid.AddColumn(height, kGridColumnWidth)).SetColumnType(kListBrowserControlStatic);
        fColumnKeys.push_back(height);
    }
    for (const RadiatorCatalogue::Grid::Row& line : grid->rows) {
        const int32_t row = fGrid.AddRow(line.length);
        VWListBrowserItem key = fGrid.GetItem(row, 0);
        key.SetItemTextStyle(kListBrowserTextBold);
        key.SetItemFillColor(Rgb(150, 0, 59));
        const double length = RadiatorCatalogue::CellNumber(line.length);
        for (size_t j = 0; j < line.powers.size(); ++j) {
            // Powers count from 0 but their columns from 1, after the length column.
            const int32_t column = int32_t(j + 1);
            fGrid.GetItem(row, column).SetItemText(line.powers[j]);
            // Finds the device's cell again. The power alone is not enough, as several sizes may
            // share it: for a device of power 1200, length 800 and height 600, only a 1200 in row
            // 800 under height 600 matches. The test for above 0 keeps a device without a power
            // from matching cells that read as 0.
            if (fSelectedPower > 0 && RadiatorCatalogue::CellNumber(line.powers[j]) == fSelectedPower &&
                fDevice.length == length &&
                fDevice.height == RadiatorCatalogue::CellNumber(grid->heights[j])) {
                fGrid.SelectRow(row);
                ReSelectItem(row, column);
            }
        }
    }
}

void CMyDialog::ReColorListbrowserItems() {
    for (int32_t row = 0; row < fGrid.GetNumRows(); ++row)
        for (int32_t column = 1; column < fGrid.GetNumColumns(); ++column)
            fGrid.GetItem(row, column)
                .SetItemTextColor(PowerColor(GridNumber(row, column), fRequiredPower, fMargin));
}

void CMyDialog::ReSelectItem(int32_t row, int32_t column) {
    // A click on the length column ends here and leaves the previous choice as it was.
    if (row < 0 || row >= fGrid.GetNumRows() || column < 1 || column >= fGrid.GetNumColumns())
        return;
    // All power cells are restyled, which returns the formerly chosen one to plain text without
    // having to remember it.
    for (int32_t r = 0; r < fGrid.GetNumRows(); ++r)
        for (int32_t c = 1; c < fGrid.GetNumColumns(); ++c)
            fGrid.GetItem(r, c).SetItemTextStyle(r == row && c == column ? kChosenStyle
                                                                         : kListBrowserTextPlain);
    fChosenRow = row;
    fChosenColumn = column;
    fSelectedPower = GridNumber(row, column);
    fBalance = fSelectedPower - fRequiredPower;
    ShowPowers();
}

void CMyDialog::ShowPowers() {
    fRequiredField.SetValue(fRequiredPower);
    fSelectedField.SetValue(fSelectedPower);
    fBalanceField.SetValue(fBalance);
}

void CMyDialog::LB_Events(TControlID, EventArgs& eventArgs) {
    // Row -1 means that no row is selected; the column is checked by ReSelectItem.
    if (eventArgs.GetListBrowserEventType() == kListBrowserEvent_SelectionChanged &&
        eventArgs.GetListBrowserRow() != -1 && fGrid.GetNumColumns() > 0 && fGrid.GetNumRows() > 0)
        ReSelectItem(eventArgs.GetListBrowserRow(), eventArgs.GetListBrowserColumn());
}

void CMyDialog::EditRealChanged(TControlID, EventArgs&) {
    // The balance depends on the required power and the cell colours do too, so both are renewed
    // after an edit.
    fBalance = fSelectedPower - fRequiredPower;
    ShowPowers();
    ReloadRadiators();
    ReColorListbrowserItems();
}

void CMyDialog::SliderChanged(TControlID, EventArgs&) {
    // A margin of 15 adds " (+/-15%):" to the label.
    fMarginLabel.SetText(Text("dialog_TPMarging") + " (+/-" + TXString::ToStringInt(fMargin) + "%):");
    ReloadRadiators();
    ReColorListbrowserItems();
}

void CMyDialog::TypeLB_Events(TControlID, EventArgs& eventArgs) {
    // Cleared first, so that an event that does not end on a radiator leaves no choice and the
    // reload below empties the grid.
    fChoice = {};
    const int32_t row = eventArgs.GetListBrowserRow();
    // A click on a container of the tree comes as a changed cell, on a radiator as a selection change.
    const int32_t kind = eventArgs.GetListBrowserEventType();
    if ((kind == kListBrowserEvent_SelectionChanged || kind == kListBrowserEvent_DataChangeClick) &&
        row >= 0) {
        const TXString name = fTypeList.GetItemOriginalName(row);
        // A container shows its whole name as its text, while a radiator's row shows something
        // other than its full name.
        if (fTypeList.GetItem(row, 0).GetItemText() == name) {
            // A container of the tree: the host keeps every row's name, so opening it is all there is to do.
            if (!fTypeList.IsRowExpanded(row))
                fTypeList.ExpandRow(row, true);
        } else {
            for (const RadiatorCatalogue::Entry& entry : fEntries) {
                // The parts are split into a local choice, so a name that cannot be split leaves
                // fChoice empty instead of half filled.
                Choice choice;
                choice.subModel = entry.subModel;
                if (entry.FullName() == name &&
                    RadiatorCatalogue::SplitTypeBrandModel(entry.typeBrandModel, choice.type, choice.brand,
                                                           choice.model))
                    fChoice = choice;
            }
        }
    }
    ReloadRadiators();
    ReColorListbrowserItems();
}

void CMyDialog::OnUpdateUI() {
    // OK can be pressed only while a cell with a usable power and usable sizes is chosen.
    EnableControl(kDefaultButtonID, HasChosenCell());
}

void CMyDialog::OnDefaultButtonEvent() {
    // The base handler runs first, so that SetDialogClose(false) below has the last word on
    // closing.
    VWDialog::OnDefaultButtonEvent();
    // Tested again before the first write, so a refused OK leaves the device's model, powers,
    // length and height unchanged.
    if (!HasChosenCell()) {
        SetDialogClose(false);
        return;
    }
    fDevice.type = fChoice.type;
    fDevice.brand = fChoice.brand;
    fDevice.model = fChoice.model;
    fDevice.subModel = fChoice.subModel;
    fDevice.modelThermalPower = GridNumber(fChosenRow, fChosenColumn);
    fDevice.requestedThermalPower = fRequiredPower;
    // The height comes from the heading of the chosen column, the length from column 0 of the
    // chosen row; ReloadRadiators has already set the width.
    fDevice.height = RadiatorCatalogue::CellNumber(fColumnKeys[size_t(fChosenColumn)]);
    fDevice.length = GridNumber(fChosenRow, 0);
}

} // namespace Zeruzid
