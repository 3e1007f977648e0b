// The revision and issue lists of the drawing-border manager and the operations behind their buttons. Each
// operation is written once, for an entry type, and its revision and issue twins call it; SEntryKind names
// what tells the twins apart.

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWObject.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "host/VWRecordObj.h"
#include "organisation/CRV_Dialog.h"
#include "organisation/CRV_Dialog_AddEdit.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace Zeruzid {

using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWRecordFormatObj;
using VWFC::VWObjects::VWRecordObj;
using VWFC::VWUI::VWListBrowserCtrl;
namespace Names = DrawingBorderNames;

// Holds pointers to members, not addresses in one object, so a single static table per entry type
// serves any dialog instance. The operations apply it as this->*kind.mode or border.*kind.record,
// and so reach the revision or issue side without branching on the type.
struct CRV_Dialog::SEntryKind {
    VWFC::VWUI::VWListBrowserCtrlExt CRV_Dialog::*list;
    int32_t CRV_Dialog::*mode;
    int32_t CRV_Dialog::*numbering;
    bool CRV_Dialog::*usesDigits;
    int32_t CRV_Dialog::*count;
    const char* countParameter;
    MCObjectHandle DrawingBorderStruct::*record;
    MCObjectHandle DrawingBorderFormats::*globalList;
};

template <> const CRV_Dialog::SEntryKind& CRV_Dialog::KindOf<Revision>() const {
    // The initialisers follow the field order of SEntryKind. Mode, numbering and count are all
    // pointers to int32_t members, so swapping two of them would still compile and silently mix up
    // the settings.
    static const SEntryKind kRevisions{
        &CRV_Dialog::fRevisionsList,          &CRV_Dialog::fRevisionMode,
        &CRV_Dialog::fRevisionNumbering,      &CRV_Dialog::fRevisionsUseDigits,
        &CRV_Dialog::fRevisionsToShow,        Names::kNumRevsToShow,
        &DrawingBorderStruct::revisionRecord, &DrawingBorderFormats::globalRevisions};
    return kRevisions;
}

template <> const CRV_Dialog::SEntryKind& CRV_Dialog::KindOf<Issue>() const {
    static const SEntryKind kIssues{&CRV_Dialog::fIssuesList,          &CRV_Dialog::fIssueMode,
                                    &CRV_Dialog::fIssueNumbering,      &CRV_Dialog::fIssuesUseDigits,
                                    &CRV_Dialog::fIssuesToShow,        Names::kNumIssuesToShow,
                                    &DrawingBorderStruct::issueRecord, &DrawingBorderFormats::globalIssues};
    return kIssues;
}

namespace {

// How an entry type is stored and shown: its slot access and the columns of its list row (after the row
// text, which is the number).
template <class Entry> struct ManagerEntryAccess;

// Supplies at compile time what SEntryKind cannot express as a member pointer. A further entry
// type needs its own specialisation with this same set of functions as well as one of KindOf.
template <> struct ManagerEntryAccess<Revision> {
    static Revision Read(MCObjectHandle recordOrFormat, int32_t slot) {
        return ReadRevision(recordOrFormat, slot);
    }
    static bool Write(const Revision& entry, MCObjectHandle recordOrFormat) {
        return WriteRevision(entry, recordOrFormat);
    }
    static std::optional<int32_t> FirstFree(MCObjectHandle record) { return FirstFreeRevisionSlot(record); }
    static void CloseGaps(MCObjectHandle recordOrFormat, const std::vector<int32_t>& removed) {
        CloseRevisionGaps(recordOrFormat, removed);
    }
    // Nothing of a revision lives outside the list.
    static void KeepStored(Revision&, MCObjectHandle) {}
    // Column 0 already holds the number from AddRow, so the fields start at column 1. ReadRow
    // takes them back by the same indexes; changing a column here without changing it there would
    // store a text in the wrong field on the next edit.
    static void FillRow(VWListBrowserCtrl& list, int32_t row, const Revision& entry) {
        list.GetItem(row, 1).SetItemText(entry.date);
        list.GetItem(row, 2).SetItemText(entry.description);
        list.GetItem(row, 3).SetItemText(entry.zone);
        list.GetItem(row, 4).SetItemText(entry.approved);
    }
    static void ReadRow(VWListBrowserCtrl& list, int32_t row, Revision& entry) {
        entry.description = list.GetItem(row, 2).GetItemText();
        entry.date = list.GetItem(row, 1).GetItemText();
        entry.approved = list.GetItem(row, 4).GetItemText();
        entry.zone = list.GetItem(row, 3).GetItemText();
    }
};

template <> struct ManagerEntryAccess<Issue> {
    static Issue Read(MCObjectHandle recordOrFormat, int32_t slot) { return ReadIssue(recordOrFormat, slot); }
    static bool Write(const Issue& entry, MCObjectHandle recordOrFormat) {
        return WriteIssue(entry, recordOrFormat);
    }
    static std::optional<int32_t> FirstFree(MCObjectHandle record) { return FirstFreeIssueSlot(record); }
    static void CloseGaps(MCObjectHandle recordOrFormat, const std::vector<int32_t>& removed) {
        CloseIssueGaps(recordOrFormat, removed);
    }
    // The list shows no "Number-" field: an edited issue keeps the text its slot holds in each record.
    static void KeepStored(Issue& entry, MCObjectHandle recordOrFormat) {
        // Has to run before the slot is written, while the old text can still be read, and with
        // the number in digits, since atoi selects the slot.
        entry.numberField = ReadIssue(recordOrFormat, entry.number.atoi()).numberField;
    }
    // Issues have no zone column, so the approval sits in column 3, not in column 4 as for
    // revisions. ReadRow below relies on the same order.
    static void FillRow(VWListBrowserCtrl& list, int32_t row, const Issue& entry) {
        list.GetItem(row, 1).SetItemText(entry.date);
        list.GetItem(row, 2).SetItemText(entry.note);
        list.GetItem(row, 3).SetItemText(entry.approved);
    }
    static void ReadRow(VWListBrowserCtrl& list, int32_t row, Issue& entry) {
        entry.note = list.GetItem(row, 2).GetItemText();
        entry.date = list.GetItem(row, 1).GetItemText();
        entry.approved = list.GetItem(row, 3).GetItemText();
    }
};

bool IsManagerRecord(MCObjectHandle handle) {
    return VWRecordObj::IsRecordObject(handle);
}
bool IsManagerFormat(MCObjectHandle handle) {
    return VWRecordFormatObj::IsRecordFormatObject(handle);
}

// An entry of the number with empty texts: written, it clears the slot.
template <class Entry> Entry EmptyManagerEntry(int32_t slot) {
    Entry entry;
    entry.number = TXString::ToStringInt(slot);
    return entry;
}

// The title block's count of shown entries, raised by one.
void RaiseShownCount(MCObjectHandle titleBlock, const char* parameter) {
    // Counts up from the title block's own value, not from the dialog's, because the borders may
    // show different counts: 3 and 5 become 4 and 6. The block is not regenerated here; the caller
    // does that afterwards.
    VWParametricObj object(titleBlock);
    object.SetParamLong(parameter, object.GetParamLong(parameter) + 1);
}

} // namespace

template <class Entry> MCObjectHandle CRV_Dialog::ActiveRecord() const {
    const SEntryKind& kind = KindOf<Entry>();
    if (this->*kind.mode == kGlobal)
        return fFormats.*kind.globalList;
    const std::vector<DrawingBorderStruct> selected = SelectedBorders();
    // The first selected border is the reference: LoadEntries reads its record and compares the
    // other selected borders with it.
    return selected.empty() ? nullptr : selected.front().*kind.record;
}

template <class Entry> TXString CRV_Dialog::ShownNumber(const TXString& number) const {
    return this->*KindOf<Entry>().numbering == kLetters ? NumberToLetter(number) : number;
}

template <class Entry> Entry CRV_Dialog::RowEntry(VWListBrowserCtrl& list, int32_t row) const {
    Entry entry;
    const TXString shown = list.GetItemOriginalName(row);
    // Undoes ShownNumber, so that callers can use atoi on the number to get the slot. It goes by
    // the present numbering setting, so rows filled under one numbering must be reloaded after a
    // change before they are read again.
    entry.number = this->*KindOf<Entry>().numbering == kLetters ? LetterToNumber(shown) : shown;
    ManagerEntryAccess<Entry>::ReadRow(list, row, entry);
    return entry;
}

template <class Entry> void CRV_Dialog::LoadEntries() {
    const SEntryKind& kind = KindOf<Entry>();
    VWListBrowserCtrl& list = this->*kind.list;
    // Emptied before the source is checked: without a usable record or format the list ends up
    // blank and does not keep rows of an earlier selection.
    list.DeleteAllRows();
    const MCObjectHandle active = ActiveRecord<Entry>();
    const bool global = this->*kind.mode == kGlobal;
    if (global ? !IsManagerFormat(active) : !IsManagerRecord(active))
        return;
    const std::vector<DrawingBorderStruct> selected = SelectedBorders();
    for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot) {
        Entry entry = ManagerEntryAccess<Entry>::Read(active, slot);
        if (!entry.IsFilled())
            continue;
        // Several borders show together only the slots they share.
        const bool shared = global || std::ranges::all_of(selected, [&](const DrawingBorderStruct& border) {
                                // The reference record needs no comparison with itself, and a
                                // border without a valid record does not keep a slot from being
                                // shown. One border with a differing entry is enough to hide the
                                // slot.
                                const MCObjectHandle record = border.*kind.record;
                                return record == active || !IsManagerRecord(record) ||
                                       ManagerEntryAccess<Entry>::Read(record, slot).Equals(entry);
                            });
        if (!shared)
            continue;
        // Replaced only after the comparison, which works on the entry as it was read. Skipped
        // slots leave no row: if just slots 1 and 3 are shown, they are rows 0 and 1. A slot must
        // therefore be taken from the row's number, never from its index.
        entry.number = ShownNumber<Entry>(TXString::ToStringInt(slot));
        const int32_t row = list.AddRow(entry.number);
        ManagerEntryAccess<Entry>::FillRow(list, row, entry);
    }
}

template <class Entry> void CRV_Dialog::AddEditEntry(bool add) {
    const SEntryKind& kind = KindOf<Entry>();
    VWListBrowserCtrl& list = this->*kind.list;
    const bool global = this->*kind.mode == kGlobal;
    const std::vector<DrawingBorderStruct> selected = SelectedBorders();
    const std::vector<int32_t> rows = list.GetSelectedRows();
    // Per drawing border, both adding and editing need a selected border. Editing also needs a
    // selected row in either mode, while adding in global mode works without any selection.
    if ((!global && selected.empty()) || (!add && rows.empty()))
        return;

    Entry entry;
    entry.dateNotation = fDateNotation;
    if (!add) {
        entry = RowEntry<Entry>(list, rows.front());
    } else if (global || selected.size() == 1) {
        // Proposes the number after the last row's: rows 1, 2 and 4 give 5, an empty list gives 1.
        // In global mode the number that comes back from the editor is the slot used; for a single
        // border it is replaced below by the slot FirstFree returns.
        const int32_t rowCount = list.GetNumRows();
        entry.number =
            TXString::ToStringInt(rowCount == 0 ? 1 : RowEntry<Entry>(list, rowCount - 1).number.atoi() + 1);
    } else {
        entry.number = "/"; // each border takes its own first free slot
    }
    // Set after the branches because the edit branch replaces the whole entry.
    entry.usesNumbers = this->*kind.usesDigits;

    CRV_Dialog_AddEdit editor;
    if constexpr (std::is_same_v<Entry, Revision>)
        editor.SetRevision(entry);
    else
        editor.SetIssue(entry);
    // Nothing has been written up to here, so leaving the editor without OK changes neither the
    // records nor the list.
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    if constexpr (std::is_same_v<Entry, Revision>)
        entry = editor.GetRevision();
    else
        entry = editor.GetIssue();

    // Stores the entry in one record; an edited entry keeps what the list does not show of its slot.
    const auto store = [add](Entry stored, MCObjectHandle record) {
        if (!add)
            ManagerEntryAccess<Entry>::KeepStored(stored, record);
        return ManagerEntryAccess<Entry>::Write(stored, record);
    };
    bool raised = false;
    if (global) {
        // The drawing-wide list has 50 slots: a 51st entry is stored nowhere and counted nowhere.
        const int32_t slot = entry.number.atoi();
        if (slot < 1 || slot > kDrawingBorderSlots) {
            LoadEntries<Entry>();
            return;
        }
        store(entry, fFormats.*kind.globalList);
        // Goes through every listed border, selected or not, and writes the same slot in each,
        // which keeps their numbering in step with the drawing-wide list.
        for (const DrawingBorderStruct& border : fDrawingBorders) {
            // The store call has to stand first: with add in front, short-circuiting would skip
            // the write for every edit. The count rises only where the write succeeded, and
            // fIncrementOnAdd is not consulted in this mode.
            if (store(entry, border.*kind.record) && add) {
                RaiseShownCount(border.titleBlock, kind.countParameter);
                raised = true;
            }
            VWFC::VWObjects::VWObject(border.titleBlock).ResetObject();
        }
    } else {
        for (const DrawingBorderStruct& border : selected) {
            const MCObjectHandle record = border.*kind.record;
            bool stored = false;
            if (!add) {
                // An edit goes to the same slot in each selected border. The list offers only
                // slots whose entries agree across the selected borders' valid records, so no
                // differing entry is overwritten there.
                stored = store(entry, record);
            } else if (const std::optional<int32_t> slot = ManagerEntryAccess<Entry>::FirstFree(record)) {
                // Each border may get another number for the same entry, for example 3 in one and
                // 5 in the next. A border with no free slot stores nothing and keeps its count,
                // but is still regenerated below.
                entry.number = TXString::ToStringInt(*slot);
                stored = store(entry, record);
            }
            if (stored && add && fIncrementOnAdd) {
                RaiseShownCount(border.titleBlock, kind.countParameter);
                raised = true;
            }
            VWFC::VWObjects::VWObject(border.titleBlock).ResetObject();
        }
    }
    if (raised) {
        // Raised once however many borders were changed: with three borders the field goes from 4
        // to 5, not to 7. Otherwise a later change of a display setting would write the old count
        // back into the selected borders.
        ++(this->*kind.count);
        ShowMembersKeepingMixedBoxes();
    }
    LoadEntries<Entry>();
}

template <class Entry> void CRV_Dialog::ClearSelectedEntries() {
    const SEntryKind& kind = KindOf<Entry>();
    VWListBrowserCtrl& list = this->*kind.list;
    // Collected before anything is written. With no row selected it stays empty and nothing is
    // cleared, though the borders are still regenerated.
    std::vector<int32_t> slots;
    for (const int32_t row : list.GetSelectedRows())
        slots.push_back(RowEntry<Entry>(list, row).number.atoi());
    const auto clear = [&slots](MCObjectHandle recordOrFormat) {
        for (const int32_t slot : slots)
            ManagerEntryAccess<Entry>::Write(EmptyManagerEntry<Entry>(slot), recordOrFormat);
    };
    // Rows come in the order of the selection, which need not be that of the slots: 4, 2 is handed
    // to the gap closing as 2, 4.
    std::vector<int32_t> ascending = slots;
    std::ranges::sort(ascending);
    const MCObjectHandle active = ActiveRecord<Entry>();
    if (this->*kind.mode == kGlobal) {
        if (!IsManagerFormat(active))
            return;
        // Clearing comes before closing the gaps. Closing moves later entries into the freed
        // slots, so clearing afterwards would wipe the entries just moved there.
        clear(active);
        ManagerEntryAccess<Entry>::CloseGaps(active, ascending);
        // Every border numbers its entries as the drawing-wide list does: the same gaps close in each.
        for (const DrawingBorderStruct& border : fDrawingBorders) {
            VWParametricObj titleBlock(border.titleBlock);
            const int32_t count = titleBlock.GetParamLong(kind.countParameter);
            // The cast keeps the subtraction signed: with a count of 2 and three removed entries
            // it gives -1, which max turns into 0. The count can be smaller than the number of
            // entries, as it only says how many are shown.
            titleBlock.SetParamLong(kind.countParameter, std::max(0, count - int32_t(slots.size())));
            clear(border.*kind.record);
            ManagerEntryAccess<Entry>::CloseGaps(border.*kind.record, ascending);
            titleBlock.ResetObject();
        }
    } else {
        for (const DrawingBorderStruct& border : SelectedBorders()) {
            const MCObjectHandle record = border.*kind.record;
            // A border without a valid record is passed over completely, so its count is not
            // lowered for entries it never held.
            if (!IsManagerRecord(record))
                continue;
            VWParametricObj titleBlock(border.titleBlock);
            const int32_t count = titleBlock.GetParamLong(kind.countParameter);
            clear(record);
            titleBlock.SetParamLong(kind.countParameter, std::max(0, count - int32_t(slots.size())));
            ManagerEntryAccess<Entry>::CloseGaps(record, ascending);
            titleBlock.ResetObject();
        }
    }
    LoadEntries<Entry>();
}

MCObjectHandle CRV_Dialog::GetActiveRevisionRecord() const {
    return ActiveRecord<Revision>();
}
MCObjectHandle CRV_Dialog::GetActiveIssueRecord() const {
    return ActiveRecord<Issue>();
}
TXString CRV_Dialog::GetRevString(const TXString& number) const {
    return ShownNumber<Revision>(number);
}
TXString CRV_Dialog::GetIssString(const TXString& number) const {
    return ShownNumber<Issue>(number);
}
// The number is written as it is passed, without the conversion LoadEntries makes; a caller
// wanting letters runs it through GetRevString first. A null list is ignored.
void CRV_Dialog::AddRevisionRow(VWListBrowserCtrl* list, const Revision& revision) {
    if (list)
        ManagerEntryAccess<Revision>::FillRow(*list, list->AddRow(revision.number), revision);
}
void CRV_Dialog::AddIssueRow(VWListBrowserCtrl* list, const Issue& issue) {
    if (list)
        ManagerEntryAccess<Issue>::FillRow(*list, list->AddRow(issue.number), issue);
}
Revision CRV_Dialog::GetRevision(VWListBrowserCtrl& list, int32_t row) const {
    return RowEntry<Revision>(list, row);
}
Issue CRV_Dialog::GetIssue(VWListBrowserCtrl& list, int32_t row) const {
    return RowEntry<Issue>(list, row);
}
void CRV_Dialog::LoadLB_Revisions() {
    LoadEntries<Revision>();
}
void CRV_Dialog::LoadLB_Issues() {
    LoadEntries<Issue>();
}
void CRV_Dialog::AddEditRevision(TControlID button) {
    // Any control other than kAddRevision counts as the edit button.
    AddEditEntry<Revision>(button == kAddRevision);
}
void CRV_Dialog::AddEditIssue(TControlID button) {
    AddEditEntry<Issue>(button == kAddIssue);
}
void CRV_Dialog::ClearSelectedRevisions() {
    ClearSelectedEntries<Revision>();
}
void CRV_Dialog::ClearSelectedIssues() {
    ClearSelectedEntries<Issue>();
}

void CRV_Dialog::ClearAllDBRevisions() {
    // Returns before the message too, so the user is not told of a clearing that did not happen.
    if (fDrawingBorders.empty())
        return;
    // Covers every listed border whatever the selection or mode. The dialog's own revision list
    // and its count field are not refreshed here.
    for (const DrawingBorderStruct& border : fDrawingBorders) {
        if (IsManagerRecord(border.revisionRecord))
            for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot)
                WriteRevision(EmptyManagerEntry<Revision>(slot), border.revisionRecord);
        VWParametricObj titleBlock(border.titleBlock);
        // Set to 0 even where the border has no valid revision record, so no title block keeps a
        // count from before.
        titleBlock.SetParamLong(Names::kNumRevsToShow, 0);
        titleBlock.ResetObject();
    }
    gSDK->AlertInform(TXResStr("OrganisationDrawingborders", "Dialog_PB_ResetRevisions_Popup"), "", false);
}

void CRV_Dialog::UpdateTitleblockFields() {
    if (fTitleBlockRecordName.IsEmpty())
        return;
    // Works on the selected borders in global mode as well, each with the last revision of its own
    // record.
    ForEachSelectedDrawingborder(&CRV_Dialog::_UpdateTitleblockFields);
}

void CRV_Dialog::_UpdateTitleblockFields(const DrawingBorderStruct& border) {
    VWParametricObj titleBlock(border.titleBlock);
    // A title block that does not carry the named record is left as it is and not regenerated.
    const MCObjectHandle found = titleBlock.FindRecordObject(fTitleBlockRecordName);
    if (!found)
        return;
    // A letter is written only if the title block's parameter is off and the dialog's numbering is
    // set to letters, since GetRevString follows that setting. For a last revision 3, either the
    // parameter being on or digit numbering leaves "3".
    Revision last = GetLastRevision(border.revisionRecord);
    // Without revisions the fields are emptied: no letter stands for the missing number.
    if (!titleBlock.GetParamBool(Names::kUseNumForRev) && !last.number.IsEmpty())
        last.number = GetRevString(TXString::ToStringInt(last.number.atoi()));
    VWRecordObj record(found);
    // The two fields are checked separately, since their names are free text in the settings: if
    // only one exists in the record, that one is still filled.
    if (record.GetParamIndex(fLastRevisionFieldName) >= 0)
        record.SetParamString(fLastRevisionFieldName, last.number);
    if (record.GetParamIndex(fDateFieldName) >= 0)
        record.SetParamString(fDateFieldName, last.date);
    titleBlock.ResetObject();
}

} // namespace Zeruzid
