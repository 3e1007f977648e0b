/*
 * Edits a mapping from record formats to object types in two linked lists, working on a copy until
 * OK. Events flow from the buttons to PB_Events, which changes fMaps and then reloads the lists
 * from it; a new selection in the record list reloads only the object list. Row n of the record
 * list stands for fMaps[n], and row n of the object list for entry n of that record's objects, so
 * each change to the vectors must be followed by a reload. OK checks the mapping file before the
 * copy goes to the service.
 */
#include "organisation/COrganisationRecords_Dialog.h"

#include "frame/CstrDialog.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "organisation/CDialog_AddRecord.h"
#include "organisation/MappedRecordFormat.h"
#include "organisation/RecordMappingFile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace VWFC::VWUI {

using VazavaZerev::Objects::EMappedFormat;
using VazavaZerev::Objects::IRecordAttachSupport;
using VazavaZerev::Objects::MappedFormatOf;
using VazavaZerev::Objects::sObjectMap;
using VazavaZerev::Objects::SortByRecordName;
using VazavaZerev::Objects::sRecordMap;

namespace {

constexpr int16_t kColumnWidth = 300;
constexpr const char* kTable = "OrganisationRecords";
constexpr const char* kAddImage = "Zeruzid/Images/Dialog/Add.png";
constexpr const char* kRemoveImage = "Zeruzid/Images/Dialog/Remove.png";
// The record list's events of a new selection: a change of the selected rows (both selection-change kinds of
// the host's other numbering, -7 and -8, arrive as this one) and a click that changed the clicked column of
// every selected row (-4).
constexpr std::array kSelectionEvents{kListBrowserEvent_SelectionChanged,
                                      kListBrowserEvent_DataChangeAllClick};

// Serves both lists, as sRecordMap and sObjectMap each have a name member to project on.
template <class Named> bool HasName(const std::vector<Named>& list, const TXString& name) {
    return std::ranges::find(list, name, &Named::name) != list.end();
}

// The first selected row; -1 for none.
int32_t FirstSelected(const VWListBrowserCtrl& list) {
    const std::vector<int32_t> rows = list.GetSelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void SetUpNameColumn(VWListBrowserCtrl& list) {
    // Sorting by the control would break the match between row numbers and vector positions, which
    // the remove and reload methods rely on.
    list.EnableSorting(false);
    const TXString title = TXResStr("Global", "param_Name");
    list.GetColumn(list.AddColumn(title, kColumnWidth)).SetColumnKey(title);
}

// The full path of the mapping's file; empty when the host's filing cannot name it.
TXString MappingPath() {
    TXString path;
    if (const auto file = VazavaZerev::Objects::CRecordMappingFile::Location(false))
        file->GetFullPath(path);
    return path;
}

} // namespace

// fService must stay declared before fMaps in the class: members are initialised in declaration
// order, and fMaps is filled through fService.
COrganisationRecords_Dialog::COrganisationRecords_Dialog()
    : VWUndoDialog(kUndoMethod, "Organisation Records"), fService(IRecordAttachSupport::Service()),
      fMaps(fService ? fService->GetMaps() : VazavaZerev::Objects::RecordMaps{}) {
    SetSavedSettingsTag("Zeruzid", "OrganisationRecords_Dialog");
}

bool COrganisationRecords_Dialog::CreateDialogLayout() {
    if (!CreateDialogLayoutFromVWR("Zeruzid/DialogLayout/OrganisationRecords_Dialog.vs"))
        return false;
    // The controls exist only once the layout has been loaded, so attaching follows it; the first
    // failure stops the dialog from opening.
    for (VWControl* control : std::initializer_list<VWControl*>{&fObjects, &fRecords, &fAddRecord,
                                                                &fRemoveRecord, &fAddObject, &fRemoveObject})
        if (!control->AttachToLayout(this))
            return false;
    for (const TControlID button : {kAddRecord, kRemoveRecord, kAddObject, kRemoveObject})
        AddEventHandler(button,
                        [this](TControlID control, VWDialogEventArgs& args) { PB_Events(control, args); });
    AddEventHandler(kRecords,
                    [this](TControlID control, VWDialogEventArgs& args) { LB_Events(control, args); });
    return true;
}

// The columns have to exist before ReloadRecords adds rows. Passing -1 leaves no record selected,
// so the object list starts empty.
void COrganisationRecords_Dialog::OnSetUpEvent() {
    VWUndoDialog::OnSetUpEvent();
    fAddRecord.SetImage(kAddImage);
    fRemoveRecord.SetImage(kRemoveImage);
    fAddObject.SetImage(kAddImage);
    fRemoveObject.SetImage(kRemoveImage);
    SetUpNameColumn(fRecords);
    SetUpNameColumn(fObjects);
    ReloadRecords(-1);
}

void COrganisationRecords_Dialog::OnUpdateUI() {
    VWUndoDialog::OnUpdateUI();
    const bool record = FirstSelected(fRecords) != -1;
    const bool object = FirstSelected(fObjects) != -1;
    fAddRecord.Enable(true);
    fRemoveRecord.Enable(record);
    fAddObject.Enable(record);
    fObjects.Enable(record);
    fRemoveObject.Enable(record && object);
}

// The base handler runs in each case, whether the mapping was saved, refused or declined by the
// user.
void COrganisationRecords_Dialog::OnDefaultButtonEvent() {
    if (fService && PutAsideAgreed())
        Save();
    VWUndoDialog::OnDefaultButtonEvent();
}

// Asks only when the file has a fault and a name to put it aside under is available. In the other
// cases it answers true at once and leaves the outcome to Save.
bool COrganisationRecords_Dialog::PutAsideAgreed() {
    using VazavaZerev::Objects::CRecordMappingFile;
    const std::optional<VWFC::Definitions::TableFile::Fault> fault = CRecordMappingFile::Check();
    // Without a free put-aside name the save itself is refused, naming the file.
    const TXString aside = CRecordMappingFile::AsideName();
    if (!fault || aside.IsEmpty())
        return true;
    TXString question = TXResStr(kTable, "Alert_PutAsideQuestion");
    // ^0 and ^1 are the placeholders in the resource text: the current file's path and the name it
    // would be renamed to.
    question.Replace("^0", MappingPath());
    question.Replace("^1", aside);
    return gSDK->AlertQuestion(question, VWFC::Definitions::TableFile::LineText(*fault), 1,
                               TXResStr(kTable, "PutAsideAndSave"), "", "", "") == 1;
}

// Tells three outcomes apart: success, a failure without a reason, which shows just the path, and
// a refusal, whose reason is shown below the message. The caller must have checked fService, which
// is used here without a test.
void COrganisationRecords_Dialog::Save() {
    const VWFC::Definitions::TableFile::Saved saved = fService->SetMaps(fMaps);
    if (saved)
        gSDK->AlertInform(TXResStr(kTable, "Alert_ChangesRestart"), "", false);
    else if (saved.reason.IsEmpty())
        gSDK->AlertCritical(TXResStr(kTable, "Alert_MappingNotSaved"), MappingPath());
    else
        gSDK->AlertCritical(FillResourceText(TXResStr(kTable, "Alert_MappingRefused"), MappingPath()),
                            saved.reason);
}

// Deleting the rows also drops the selection. With 3 records, index 2 selects the last row, while
// 3 or -1 selects none; the object list is reloaded either way, so it cannot keep showing objects
// of a record no longer selected.
void COrganisationRecords_Dialog::ReloadRecords(int32_t index) {
    fRecords.DeleteAllRows();
    for (const sRecordMap& entry : fMaps)
        fRecords.AddRow(entry.name);
    if (index >= 0 && index < fRecords.GetNumRows())
        fRecords.SelectRow(index);
    ReloadObjects();
}

void COrganisationRecords_Dialog::ReloadObjects() {
    fObjects.DeleteAllRows();
    const int32_t record = FirstSelected(fRecords);
    if (record == -1)
        return;
    // The selected row is used directly as the index into fMaps.
    for (const sObjectMap& object : fMaps[size_t(record)].objects)
        fObjects.AddRow(object.name);
}

void COrganisationRecords_Dialog::PB_Events(TControlID control, VWDialogEventArgs&) {
    if (!fRecords.GetModel() || !fObjects.GetModel())
        return;
    // Both selections are read before the switch, since the handlers rebuild the lists. They may
    // be -1, which the handlers that take an index turn into a no-op.
    const int32_t record = FirstSelected(fRecords);
    const int32_t object = FirstSelected(fObjects);
    switch (control) {
    case kAddRecord:
        AddRecord();
        break;
    case kRemoveRecord:
        RemoveRecord(record);
        break;
    case kAddObject:
        AddObject(record);
        break;
    case kRemoveObject:
        RemoveObject(record, object);
        break;
    default:
        break;
    }
}

void COrganisationRecords_Dialog::LB_Events(TControlID control, VWDialogEventArgs& args) {
    if (control == kRecords &&
        std::ranges::find(kSelectionEvents, args.GetListBrowserEventType()) != kSelectionEvents.end())
        ReloadObjects();
}

void COrganisationRecords_Dialog::AddRecord() {
    CDialog_AddRecord dialog;
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    const TXString name = dialog.Get();
    // Empty and repeated names are dropped before the format is examined, so only a new name can
    // bring up the alert.
    if (name.IsEmpty() || HasName(fMaps, name))
        return;
    if (MappedFormatOf(name) == EMappedFormat::Refused) {
        gSDK->AlertInform(TXResStr(kTable, "Alert_InvalidRecord"), "", false);
        return;
    }
    fMaps.push_back({name, {}});
    // Sorting can move entries, so the old row number is not reused. With B and D listed and D
    // selected in row 1, adding C gives B, C, D, and row 1 would now be C; the reload therefore
    // selects nothing.
    SortByRecordName(fMaps);
    ReloadRecords(-1);
}

void COrganisationRecords_Dialog::RemoveRecord(int32_t record) {
    if (record == -1)
        return;
    // Erasing the entry takes its object list with it. Later entries move up by one, which the
    // reload brings to the rows.
    fMaps.erase(fMaps.begin() + record);
    ReloadRecords(-1);
}

void COrganisationRecords_Dialog::AddObject(int32_t record) {
    if (record == -1)
        return;
    CstrDialog dialog(TXResStr(kTable, "NewObject"), "");
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    // The reference is taken after the dialog has closed and points into fMaps, so nothing may add
    // or remove records while it is in use.
    std::vector<sObjectMap>& objects = fMaps[size_t(record)].objects;
    const TXString name = dialog.GetValue();
    if (HasName(objects, name))
        return;
    objects.push_back({-1, name});
    std::ranges::stable_sort(objects, {}, &sObjectMap::name);
    // The record list is untouched, so its selection survives and the new object appears under the
    // same record.
    ReloadObjects();
}

void COrganisationRecords_Dialog::RemoveObject(int32_t record, int32_t object) {
    if (record == -1 || object == -1)
        return;
    std::vector<sObjectMap>& objects = fMaps[size_t(record)].objects;
    // The row is a valid position only while the object list mirrors this vector, hence the reload
    // straight after the erase.
    objects.erase(objects.begin() + object);
    ReloadObjects();
}

} // namespace VWFC::VWUI
