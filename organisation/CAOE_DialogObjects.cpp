// The organisation objects dialog's objects list: one row per found object with its number, layer, class
// and the values of the visible fields, one column per visible field.

#include "organisation/AOE_ColumnSettings.h"
#include "organisation/AOE_FieldValue.h"
#include "organisation/CAOE_Dialog.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/DialogSavedValues.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/UtilityLayers.h"
#include "services/UtilityRecords.h"

namespace VWFC::VWUI {

using Zeruzid::fField;

namespace {

constexpr int16_t kObjectColumnWidth = 50;

} // namespace

// Columns come before rows because FillObjectRow writes its cells by column index. Without a
// sample object the list stays empty, even if objects were found.
void CAOE_Dialog::LoadLB_Objects() {
    fObjectsList.EnableUpdates(false);
    fObjectsList.EmptyListBrowser(true, true);
    if (fHasSample) {
        LoadLB_Objects_Columns();
        // VisibleFields walks records and fields in the same order and with the same visible test
        // as LoadLB_Objects_Columns, so entry n belongs to column kFixedObjectColumns + n.
        // Changing the order or the test in one of them alone would put values under the wrong
        // headings.
        std::vector<VisibleField> columns = VisibleFields();
        for (size_t index = 0; index < fFound.size(); ++index)
            FillObjectRow(index, columns);
    }
    fObjectsList.EnableUpdates(true);
}

void CAOE_Dialog::LoadLB_Objects_Columns() {
    int32_t number = 1;
    // These three columns must stay as many as kFixedObjectColumns, where FillObjectRow starts the
    // field values. Their keys end in 1, 2 and 3.
    for (const char* key : {"param_Nr", "param_Layer", "param_Class"})
        fObjectsList.GetColumn(fObjectsList.AddColumn(TXResStr("Global", key), kObjectColumnWidth))
            .SetColumnKey("LB_Objects/Col." + TXString::ToStringInt(number++));
    for (size_t record = 0; record < fFields.size(); ++record)
        for (const fField& field : fFields[record]) {
            if (!field.visible)
                continue;
            const TXString mark = fUnits.Mark(fUnits.UnitOf(fRecords[record].name, field.name));
            VWListBrowserColumn column = fObjectsList.GetColumn(fObjectsList.AddColumn(
                mark.IsEmpty() ? field.displayedName : MarkedLabel(field.displayedName, mark),
                kObjectColumnWidth));
            // The key is built from the field name without its record, so fields of the same name
            // in two records share one saved width.
            const TXString key = Zeruzid::ColumnWidthKey(field.name);
            column.SetColumnKey(key);
            const TXString width = ReadDialogValue(*this, key, "");
            // A saved value that is not an integer leaves the column at kObjectColumnWidth.
            if (width.IsInteger())
                column.SetColumnWidth(int16_t(width.atoi()));
        }
}

// The choices of each pop-up or radio field are read once, from its record format.
std::vector<CAOE_Dialog::VisibleField> CAOE_Dialog::VisibleFields() const {
    std::vector<VisibleField> columns;
    for (size_t record = 0; record < fRecords.size(); ++record) {
        const MCObjectHandle format = Utility::ExistingFormat(fRecords[record].name);
        for (size_t index = 0; index < fFields[record].size(); ++index) {
            const fField& field = fFields[record][index];
            // The index kept is the field's position among all fields of its record, hidden ones
            // included, because GetFieldValue and FieldChoices address the field by it.
            if (field.visible)
                columns.push_back({record, int16_t(index), field.style,
                                   field.style == 8 || field.style == 9
                                       ? Zeruzid::FieldChoices(format, int16_t(index))
                                       : Zeruzid::FieldChoices(),
                                   fUnits.UnitOf(fRecords[record].name, field.name)});
        }
    }
    return columns;
}

// A field of a record the object does not carry leaves its cell empty.
void CAOE_Dialog::FillObjectRow(size_t index, const std::vector<VisibleField>& columns) {
    const MCObjectHandle object = fFound[index];
    // The number is the index plus one, which SelectedObjects reverses: the object at index 0
    // shows 1 and is found again as fFound[0].
    const int32_t row = fObjectsList.AddRow(TXString::ToStringInt(int64_t(index) + 1));
    fObjectsList.GetItem(row, 1).SetItemText(gSDK->GetObjectName(Utility::GetHoldingLayer(object)));
    fObjectsList.GetItem(row, 2).SetItemText(gSDK->ClassIndexToName(gSDK->GetObjectClass(object)));
    std::vector<MCObjectHandle> records(fRecords.size(), nullptr);
    // Tells a record not yet looked up from one the object lacks, as both are null in the other
    // vector; each record is thus fetched at most once per row.
    std::vector<bool> looked(fRecords.size(), false);
    int32_t column = kFixedObjectColumns;
    for (const VisibleField& field : columns) {
        if (!looked[field.record]) {
            records[field.record] = gSDK->GetRecordByName(object, fRecords[field.record].name);
            looked[field.record] = true;
        }
        const auto shown = [this, &field](double stored) { return fUnits.Shown(field.unit, stored); };
        if (const MCObjectHandle record = records[field.record])
            fObjectsList.GetItem(row, column)
                .SetItemText(Zeruzid::GetFieldValue(record, field.index, field.style, field.choices, shown));
        // Advances even when the record is missing, so later values keep their columns: if the
        // first of two fields has no record, column 3 stays empty and the second still goes to
        // column 4.
        ++column;
    }
}

} // namespace VWFC::VWUI
