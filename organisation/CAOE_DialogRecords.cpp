// The organisation objects dialog's records list: the records and fields found on a sample of the chosen
// set, which of them are listed under the switches and the filter, and which fields are columns of the
// objects list, kept in the user's saved settings.

#include "organisation/AOE_ColumnSettings.h"
#include "organisation/CAOE_Dialog.h"

#include "frame/DialogSavedValues.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "services/SearchObjects.h"
#include "services/UtilityRecords.h"

#include <algorithm>

namespace VWFC::VWUI {

using Zeruzid::fField;
using Zeruzid::fFieldList;
using Zeruzid::fRecord;

namespace {

// The host's object variable of a record format that tells whether the format is shown to the user.
constexpr int16_t kFormatVisibilityVariable = 900;
// ColorRecordRow looks for an empty list of choices only in fields of this style.
constexpr int32_t kPopUpStyle = 8;
constexpr int32_t kNoChoicesTextStyle = kListBrowserTextItalic;

// Eight-bit colours spread over sixteen bits (255 becomes 65535).
constexpr TRGBColor AoeColor(uint16_t red, uint16_t green, uint16_t blue) {
    // The factor 257 puts the same byte into both halves of the sixteen bits: 51 (0x33) becomes
    // 13107 (0x3333).
    return {uint16_t(red * 257), uint16_t(green * 257), uint16_t(blue * 257)};
}
constexpr TRGBColor kRed = AoeColor(255, 0, 0);
constexpr TRGBColor kOrange = AoeColor(255, 153, 51);
constexpr TRGBColor kDarkRed = AoeColor(102, 0, 0);
constexpr TRGBColor kGrey = AoeColor(192, 192, 192);

// A record of a format the user sees only when the host answers its visibility as a boolean true.
bool IsShownFormat(MCObjectHandle format) {
    // A null format, a variable the host does not answer and a value that is no boolean all count
    // as not shown.
    TVariableBlock value;
    bool visible = false;
    return format && gSDK->GetObjectVariable(format, kFormatVisibilityVariable, value) &&
           value.GetBoolean(visible) && visible;
}

fRecord RecordOf(MCObjectHandle record) {
    const MCObjectHandle format = gSDK->GetRecordFormat(record);
    fRecord entry;
    entry.name = gSDK->GetObjectName(format);
    entry.localizedName = gSDK->GetFormatLocalizedName(format);
    // A negative count is raised to 0 before the conversion to unsigned, where -1 would become a
    // huge number of fields.
    entry.fieldCount = uint64_t(std::max<int16_t>(gSDK->GetNumFields(record), 0));
    // The text must follow at least one other character: "A_Ifc" is found at 1 and counts, while a
    // name beginning with "_Ifc" is found at 0 and does not.
    const size_t ifc = entry.name.Find("_Ifc");
    entry.ifc = ifc != TXString::npos && ifc > 0;
    // The format of a parametric object is not hidden, whatever its visibility variable says.
    entry.hidden = !gSDK->IsParametricFormat(format) && !IsShownFormat(format);
    return entry;
}

fField FieldOf(MCObjectHandle record, const TXString& recordName, int16_t index) {
    fField field;
    field.name = gSDK->GetFieldName(record, index);
    field.localizedName = gSDK->GetFieldLocalizedName(record, index);
    field.displayedName = Zeruzid::DisplayedFieldName(field.name, field.localizedName);
    field.style = int32_t(gSDK->GetFieldStyle(record, index));
    // A double underscore anywhere in either name hides the field, not just one at the start.
    field.hidden =
        field.name.Find("__") != TXString::npos || field.localizedName.Find("__") != TXString::npos;
    // A hidden field is not marked as not editable as well, so a field carries at most one of the
    // two flags. ShowRecordField and the row colours rely on this.
    field.notEditable = !field.hidden && (field.style == 10 || field.style == 11 || field.style == 14);
    // The flag comes from the saved settings, so a choice made in the dialog must be written there
    // before the fields are read again.
    field.visible = Zeruzid::GetSavedDataColumnVisible(recordName, field.name);
    return field;
}

// Whether the text, in upper case, occurs in the upper-case name or localized name of the field.
bool PassesFilter(const fField& field, const TXString& filter) {
    if (filter.IsEmpty())
        return true;
    // MakeUpper changes the string it is called on, so the filter and both names are copied first.
    TXString upper = filter;
    upper.MakeUpper();
    TXString name = field.name;
    TXString localized = field.localizedName;
    return name.MakeUpper().Find(upper) != TXString::npos ||
           localized.MakeUpper().Find(upper) != TXString::npos;
}

void ColorAoeRow(VWListBrowserCtrl& list, int32_t row, const TRGBColor& color) {
    for (int32_t column = 0; column < list.GetNumColumns(); ++column)
        list.GetItem(row, column).SetItemTextColor(color);
}

} // namespace

// Rebuilds everything for a newly chosen set. The order matters: the settings are saved from the
// old records, then the records are read from a sample, then the lists are filled from them.
void CAOE_Dialog::ReloadData(int16_t kind, const TXString& name) {
    // This walks fRecords and fFields, so it must come before they are cleared. Otherwise the
    // visibility choices and column widths of the previous set would be lost.
    UpdateVariableColumnSavedSettings();
    fFound.clear();
    fRecords.clear();
    fFields.clear();
    fHasSample = false;
    // With an empty name nothing is searched and fFound stays empty, which leaves the sample to
    // CreateTempObject.
    if (!name.IsEmpty())
        fFound = SearchObjects().Search(Traversal(), kind, name);
    LoadObjectRecordInfo();
    LoadLB_Records();
    LoadLB_Objects();
}

// Answers an object whose records stand for the whole set: the first one found, or else one
// created for the purpose. When `temporary` comes back true the caller has to delete it. Null is
// answered when nothing was found and the symbol name and object type name are both set or both
// empty, or when creation fails.
MCObjectHandle CAOE_Dialog::CreateTempObject(bool& temporary) const {
    temporary = false;
    if (!fFound.empty())
        return fFound.front();
    MCObjectHandle sample = nullptr;
    if (fObjectTypeName.IsEmpty() && !fSymbolName.IsEmpty()) {
        const MCObjectHandle definition = gSDK->GetNamedObject(fSymbolName);
        // The name may belong to an object of another kind, which cannot be placed as a symbol.
        if (definition && gSDK->GetObjectType(definition) == ObjectKinds::SymbolDefinition)
            sample = gSDK->PlaceSymbol(definition, WorldPt{0, 0}, 0);
    } else if (!fObjectTypeName.IsEmpty() && fSymbolName.IsEmpty()) {
        sample = gSDK->CreateCustomObject(fObjectTypeName, WorldPt3{0, 0, 0}, 0);
        // A type that cannot be created at a point is tried again as a path object, with no path
        // given.
        if (!sample)
            sample = gSDK->CreateCustomObjectPath(fObjectTypeName, nullptr);
    }
    temporary = sample != nullptr;
    return sample;
}

// Fills fRecords and fFields from the sample. The two run in parallel: fFields[i] holds the fields
// of fRecords[i]. Without a sample both stay empty and fHasSample stays false, as ReloadData left
// them.
void CAOE_Dialog::LoadObjectRecordInfo() {
    bool temporary = false;
    const MCObjectHandle sample = CreateTempObject(temporary);
    if (!sample)
        return;
    fHasSample = true;
    // For a symbol instance the records of its definition are read, not those attached to the
    // instance itself.
    const MCObjectHandle holder =
        gSDK->GetObjectType(sample) == kSymbolInstanceKind ? gSDK->GetSymbolDefinition(sample) : sample;
    const int16_t count = gSDK->GetNumRecords(holder);
    for (int16_t index = 0; index < count; ++index) {
        const MCObjectHandle record = gSDK->GetRecord(holder, index);
        if (!record)
            continue;
        // A null record is skipped before either list grows, so the two keep the same length.
        fRecords.push_back(RecordOf(record));
        fFieldList& fields = fFields.emplace_back();
        for (int16_t field = 0; field < int16_t(fRecords.back().fieldCount); ++field)
            fields.push_back(FieldOf(record, fRecords.back().name, field));
    }
    // The records are reached through the sample, so a temporary one is deleted after the loop. An
    // object from fFound belongs to the drawing and stays.
    if (temporary)
        gSDK->DeleteObjectNoUndo(sample);
}

bool CAOE_Dialog::ShowRecord(const fRecord& record) const {
    // The IFC switch matters only for hidden records: a hidden IFC record needs both switches,
    // while one that is not hidden is listed without either.
    return !record.hidden || (fShowHiddenRecords && (!record.ifc || fShowIfcRecords));
}

bool CAOE_Dialog::ShowRecordField(const fField& field) const {
    // The filter comes first, so a field that fails it stays out even when the switches would
    // admit it.
    if (!PassesFilter(field, fFilter))
        return false;
    if (!field.hidden && !field.notEditable)
        return true;
    return (field.hidden && fShowRedFields) || (field.notEditable && fShowOrangeFields);
}

void CAOE_Dialog::LoadLB_Records() {
    fRecordsList.EnableUpdates(false);
    fRecordsList.EmptyListBrowser(true, false);
    int32_t number = 0;
    for (size_t record = 0; record < fRecords.size(); ++record) {
        const bool shown = ShowRecord(fRecords[record]);
        for (size_t index = 0; index < fFields[record].size(); ++index) {
            const fField& field = fFields[record][index];
            // Fields that are not listed are counted too, so a number means the same field under
            // any filter or switch. If a first record of 3 fields is left out, the 2 fields of the
            // next one are numbered 4 and 5. FieldByNumber counts in the same way.
            ++number;
            if (!shown || !ShowRecordField(field))
                continue;
            const int32_t row = fRecordsList.AddRow(TXString::ToStringInt(number));
            fRecordsList.GetItem(row, kRecordColumn).SetItemText(fRecords[record].name);
            fRecordsList.GetItem(row, kFieldColumn).SetItemText(field.name);
            fRecordsList.GetItem(row, kLocalizedColumn).SetItemText(field.localizedName);
            fRecordsList.GetItem(row, kVisibleColumn)
                .SetItemChoice(field.visible ? fVisibleChoice : fNotVisibleChoice);
            fRecordsList.GetItem(row, kStyleColumn).SetItemText(Zeruzid::GetFieldStyleString(field.style));
            ColorRecordRow(row, fRecords[record], field, int16_t(index));
        }
    }
    fRecordsList.EnableUpdates(true);
}

// A pop-up's choices are those of the field in its record format, the same for every object of the set.
void CAOE_Dialog::ColorRecordRow(int32_t row, const fRecord& record, const fField& field, int16_t index) {
    if (field.hidden)
        ColorAoeRow(fRecordsList, row, kRed);
    else if (field.notEditable)
        ColorAoeRow(fRecordsList, row, kOrange);
    if (field.style == kPopUpStyle &&
        gSDK->GetFieldChoices(Utility::ExistingFormat(record.name), index, false).IsEmpty()) {
        VWListBrowserItem style = fRecordsList.GetItem(row, kStyleColumn);
        style.SetItemTextColor(kGrey);
        style.SetItemTextStyle(kNoChoicesTextStyle);
    }
    // This comes last so that dark red replaces the red, the orange and the grey of the style
    // cell.
    if (!Zeruzid::IsFieldStyleSupported(field.style))
        ColorAoeRow(fRecordsList, row, kDarkRed);
}

// Undoes the numbering of LoadLB_Records by taking off the size of each record passed. With
// records of 3 and 2 fields, number 4 exceeds 3, becomes 1 and gives the first field of the second
// record; 0 and 6 give null. The pointer holds until fFields changes.
fField* CAOE_Dialog::FieldByNumber(int32_t number) {
    for (fFieldList& fields : fFields) {
        if (number <= int32_t(fields.size()))
            return number >= 1 ? &fields[size_t(number - 1)] : nullptr;
        number -= int32_t(fields.size());
    }
    return nullptr;
}

fField* CAOE_Dialog::FieldOfRow(int32_t row) {
    // The number is read from the row's cell because the row index differs from it as soon as a
    // field is left out of the list.
    return FieldByNumber(fRecordsList.GetItem(row, kNumberColumn).GetItemText().atoi());
}

void CAOE_Dialog::VisibilityClicked() {
    // The widths must be saved while the flags still match the columns of the objects list. Once a
    // flag has changed, visible fields and columns would be paired wrongly.
    UpdateVariableColumnSavedSettings();
    constexpr int32_t kVisibleImage = 1;
    for (const int32_t row : fRecordsList.GetSelectedRows())
        if (fField* field = FieldOfRow(row))
            field->visible = fRecordsList.GetItem(row, kVisibleColumn).GetItemImage() == kVisibleImage;
    LoadLB_Objects();
}

// Changes just the fields that have a row now; those kept out by the filter or the switches keep
// their flag. The settings are saved first for the same reason as in VisibilityClicked.
void CAOE_Dialog::SetAllListedVisible(bool visible) {
    UpdateVariableColumnSavedSettings();
    for (int32_t row = 0; row < fRecordsList.GetNumRows(); ++row) {
        fRecordsList.GetItem(row, kVisibleColumn).SetItemChoice(visible ? fVisibleChoice : fNotVisibleChoice);
        if (fField* field = FieldOfRow(row))
            field->visible = visible;
    }
    LoadLB_Objects();
}

void CAOE_Dialog::LB_Events(TControlID item, VWDialogEventArgs& eventArgs) {
    const int32_t event = eventArgs.GetListBrowserEventType();
    if (item == kRecords && eventArgs.GetListBrowserColumn() == kVisibleColumn &&
        (event == kListBrowserEvent_DataChangeClick || event == kListBrowserEvent_DataChangeAllClick))
        VisibilityClicked();
    else if (item == kObjects && event == kListBrowserEvent_DoubleClick &&
             fObjectsList.GetNumColumns() >= kFixedObjectColumns)
        EditObjects();
}

// Saves the flag of every field, and the width of each visible one that has a column. The visible
// fields, taken in record order, are matched with the columns after the fixed ones: if A and C of
// A, B and C are visible, A takes the first such column and C the second. The objects list must
// therefore keep its field columns in this order.
void CAOE_Dialog::UpdateVariableColumnSavedSettings() {
    int32_t column = kFixedObjectColumns;
    for (size_t record = 0; record < fRecords.size(); ++record)
        for (const fField& field : fFields[record]) {
            Zeruzid::SetSavedDataColumnVisible(fRecords[record].name, field.name, field.visible);
            // While the objects list has fewer columns than there are visible fields, the flag is
            // still saved and just the width is passed over.
            if (!field.visible || column >= fObjectsList.GetNumColumns())
                continue;
            WriteDialogValue(*this, Zeruzid::ColumnWidthKey(field.name),
                             TXString::ToStringInt(fObjectsList.GetColumn(column++).GetColumnWidth()));
        }
}

} // namespace VWFC::VWUI
