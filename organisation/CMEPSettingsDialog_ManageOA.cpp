/*
 * Shows the operating areas of an object in a list and lets the user change them in memory until
 * OK saves them. The vector fAreas is what counts and the list is just its picture: button and
 * list events change the vector, then ReloadOperatingAreas draws all rows again. Row i stands for
 * fAreas[i], and the methods pass from one to the other by index alone. The columns have to be set
 * up before the first fill, because that step also yields the images for the Active cells.
 */
#include "organisation/CMEPSettingsDialog_ManageOA.h"

#include "frame/DialogLayoutSteps.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/SDKNumbers.h"
#include "host/TXResStr.h"
#include "organisation/CMEPSettingsDialog_NewOperatingArea.h"

#include <algorithm>
#include <array>

namespace VWFC::VWUI {

using VWFC::Definitions::OperatingArea;

namespace {

constexpr int16_t kListWidth = 120;
constexpr int16_t kListHeight = 10;
constexpr int16_t kNarrowWidth = 50;
constexpr int16_t kTextWidth = 150;
constexpr int16_t kNumberWidth = 75;

// The list's events that may have changed a cell or the selection: both selection-change kinds of the
// host's other numbering (-7 and -8) arrive as one here, besides a changed cell (-2) and a change of every
// selected row (-4). Double clicks, sorting and drops are not listened to.
constexpr std::array kListEvents{kListBrowserEvent_SelectionChanged, kListBrowserEvent_DataChangeClick,
                                 kListBrowserEvent_DataChangeAllClick};

// The columns after Active: title key of table "Global" and width.
struct SAreaColumn {
    const char* key;
    int16_t width;
};
// The order has to follow EColumn from kNameColumn on, because cells are filled by those
// constants.
constexpr SAreaColumn kValueColumns[] = {{"param_Name", kTextWidth},    {"param_Type", kTextWidth},
                                         {"param_Class", kTextWidth},   {"param_Radius", kNumberWidth},
                                         {"param_Angle", kNumberWidth}, {"param_Direction", kNumberWidth}};

// The type's name in the list; empty for a type the editor does not know.
TXString TypeText(int32_t type) {
    static constexpr const char* kKeys[] = {"OperatingArea_Type_None", "OperatingArea_Type_Circle",
                                            "OperatingArea_Type_Sector", "OperatingArea_Type_Diamond"};
    // The type serves as index into the keys: 2 gives the sector's text, while -1 and 4 lie
    // outside and give an empty one.
    return type >= 0 && type < int32_t(std::size(kKeys)) ? TXResStr("MEPSettings", kKeys[type]) : TXString();
}

TXString AngleText(double degrees) {
    return gSDK->NumberToStyledText(degrees, kNumberStyleAngle, 0, 0);
}

void AddTitledColumn(VWListBrowserCtrl& list, const TXString& title, int16_t width) {
    list.GetColumn(list.AddColumn(title, width)).SetColumnKey(title);
}

} // namespace

CMEPSettingsDialog_ManageOA::CMEPSettingsDialog_ManageOA(MCObjectHandle object) : fObject(object) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "ManageOperatingAreas");
}

bool CMEPSettingsDialog_ManageOA::CreateDialogLayout() {
    // The null check stands first, so that no control is created for a missing object.
    if (!fObject || !CreateEditorDialog(*this, TXResStr("MEPSettings", "OperatingArea_Manage"), false) ||
        !fList.CreateControl(this, kListWidth, kListHeight) ||
        !CreateListButtons(*this, fAddButton, fEditButton, fDuplicateButton, fRemoveButton))
        return false;
    if (!AddFirstGroupControl(&fList) || !AddBelowControl(&fList, &fAddButton) ||
        !AddRightControl(&fAddButton, &fEditButton) || !AddRightControl(&fEditButton, &fDuplicateButton) ||
        !AddRightControl(&fDuplicateButton, &fRemoveButton))
        return false;
    fList.SetEdgeBinding(true, true, true, true);
    AddEventHandler(kList, [this](TControlID control, VWDialogEventArgs& args) { LB_Events(control, args); });
    for (VWImageButtonCtrl* button : {&fAddButton, &fEditButton, &fDuplicateButton, &fRemoveButton}) {
        button->SetEdgeBinding(true, false, false, true);
        // The four buttons share one handler, which tells them apart by control ID.
        AddEventHandler(button->GetControlID(),
                        [this](TControlID control, VWDialogEventArgs&) { PB_Events(control); });
    }
    return true;
}

void CMEPSettingsDialog_ManageOA::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    SetUpColumns();
    // The list is emptied first so that a repeated set-up does not start from earlier areas. If
    // Get answers false, the columns stand without rows.
    fAreas.clear();
    if (OperatingArea::Get(fObject, fAreas))
        ReloadOperatingAreas();
}

// Adds the columns in the order of EColumn: the number is 0, Active is 1 and the value columns
// take 2 to 7. A column added elsewhere would shift the cells that ReloadOperatingAreas fills.
void CMEPSettingsDialog_ManageOA::SetUpColumns() {
    fList.EnableUpdates(true);
    AddTitledColumn(fList, "#", kNarrowWidth);
    const TXString activeTitle = TXResStr("Global", "param_Active");
    const SUseColumn active = SetUpUseColumn(fList, activeTitle, kNarrowWidth);
    // The image numbers are known only once the column exists; ReloadOperatingAreas uses them to
    // draw the check marks.
    fNoImage = active.noImage;
    fYesImage = active.yesImage;
    VWListBrowserColumn activeColumn = fList.GetColumn(active.column);
    activeColumn.SetColumnKey(activeTitle);
    activeColumn.SetRadioColumnLines(true);
    activeColumn.SetHeaderJustification(kListBrowserJustifyCenter);
    for (const SAreaColumn& column : kValueColumns)
        AddTitledColumn(fList, TXResStr("Global", column.key), column.width);
}

void CMEPSettingsDialog_ManageOA::ReloadOperatingAreas() {
    fList.DeleteAllRows();
    for (size_t i = 0; i < fAreas.size(); ++i) {
        const sOperatingArea& area = fAreas[i];
        // The number shown starts at 1 while the index starts at 0: fAreas[0] is listed as 1.
        // After a removal the rows are numbered afresh.
        const int32_t row = fList.AddRow(TXString::ToStringInt(int64_t(i + 1)));
        fList.GetItem(row, kActiveColumn).SetItemImage(area.active ? fYesImage : fNoImage);
        fList.GetItem(row, kNameColumn).SetItemText(area.name);
        fList.GetItem(row, kTypeColumn).SetItemText(TypeText(area.type));
        fList.GetItem(row, kClassColumn).SetItemText(area.className);
        fList.GetItem(row, kRadiusColumn)
            .SetItemText(gSDK->MeasureToText(area.radius, EMeasureKind::Dimension));
        fList.GetItem(row, kAngleColumn).SetItemText(AngleText(area.angle));
        fList.GetItem(row, kDirectionColumn).SetItemText(AngleText(area.direction));
    }
}

void CMEPSettingsDialog_ManageOA::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const bool one = fList.GetSelectedRows().size() == 1 && !fAreas.empty();
    fAddButton.Enable(true);
    for (VWImageButtonCtrl* button : {&fEditButton, &fDuplicateButton, &fRemoveButton})
        button->Enable(one);
}

void CMEPSettingsDialog_ManageOA::OnDefaultButtonEvent() {
    // The whole list is handed over, so areas removed in the dialog are simply absent from it.
    OperatingArea::Save(fObject, fAreas);
    VWDialog::OnDefaultButtonEvent();
}

// Add works without a selection; the other buttons need one and do nothing when SelectedArea
// answers null.
void CMEPSettingsDialog_ManageOA::PB_Events(TControlID control) {
    if (control == kAdd) {
        sOperatingArea area;
        if (EditArea(area))
            fAreas.push_back(area);
    } else if (sOperatingArea* selected = SelectedArea()) {
        // The editor works on a copy, so cancelling leaves the listed area as it was. Duplicate
        // also needs it because push_back may move the vector's storage, after which `selected`
        // would no longer be valid.
        sOperatingArea copy = *selected;
        // The distance of the pointer from the start of the vector is the index: for the third
        // area it is 2.
        if (control == kRemove)
            fAreas.erase(fAreas.begin() + (selected - fAreas.data()));
        else if (control == kDuplicate && EditArea(copy))
            fAreas.push_back(copy);
        else if (control == kEdit && EditArea(copy))
            *selected = copy;
    }
    // The list is filled again even after a cancelled editor, so the selection is gone after every
    // button and has to be made anew.
    ReloadOperatingAreas();
}

void CMEPSettingsDialog_ManageOA::LB_Events(TControlID control, VWDialogEventArgs& args) {
    const int32_t kind = args.GetListBrowserEventType();
    if (control != kList || std::ranges::find(kListEvents, kind) == kListEvents.end())
        return;
    const int32_t row = args.GetListBrowserRow();
    // The flag is switched in fAreas, not in the cell; the refill below then draws the matching
    // image. The bounds check keeps out events that belong to no area's row.
    if (args.GetListBrowserColumn() == kActiveColumn && row >= 0 && size_t(row) < fAreas.size())
        fAreas[size_t(row)].active = !fAreas[size_t(row)].active;
    ReloadOperatingAreas();
    // The refill drops the selection, so the row of the event is selected again. Without this, the
    // edit, duplicate and remove buttons would be disabled after each click.
    fList.SelectRow(row);
}

// Takes the row index as index into fAreas, which holds because rows are added in the vector's
// order. The pointer is good only until fAreas grows or shrinks.
CMEPSettingsDialog_ManageOA::sOperatingArea* CMEPSettingsDialog_ManageOA::SelectedArea() {
    const std::vector<int32_t> selected = fList.GetSelectedRows();
    if (fList.GetNumRows() == 0 || selected.empty() || size_t(selected.back()) >= fAreas.size())
        return nullptr;
    return &fAreas[size_t(selected.back())];
}

// The area is overwritten only on OK, so callers can pass the object they mean to change and test
// the result before using it.
bool CMEPSettingsDialog_ManageOA::EditArea(sOperatingArea& area) {
    CMEPSettingsDialog_NewOperatingArea editor(area);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return false;
    area = editor.Get();
    return true;
}

} // namespace VWFC::VWUI
