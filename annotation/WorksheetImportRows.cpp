// The object rows of an imported database against the drawing's objects: comparing them, and writing an
// accepted database into the objects' records.

#include "annotation/WorksheetImport.h"

#include "annotation/VWClassLegendObj.h"
#include "components/ComponentParameterEdits.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordObj.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

namespace Zeruzid::WorksheetImport {

namespace {

using VWFC::VWObjects::VWObject;
using VWFC::VWObjects::VWRecordObj;

// Whether the import writes cells of the column: it names a record field worksheets may change.
bool Writable(const Column& column) {
    return !column.readOnly && !column.recordName.IsEmpty() && !column.fieldName.IsEmpty();
}

// The record of the column's format for a cell to be written into: the object's own record, attached first
// when the object lacks one and the format exists and is no plug-in type's, or null for a cell that is not
// written. `stopRow` is set
// when the column names an object that is no record format. The object is recorded before anything of it
// changes.
MCObjectHandle RecordToWrite(MCObjectHandle object, const Column& column, const Cell& cell, bool& recorded,
                             bool& stopRow) {
    auto recordObject = [&] {
        if (!recorded)
            CUndoSupport().AddBothSwapObject(object);
        recorded = true;
    };
    if (!Writable(column))
        return nullptr;
    if (MCObjectHandle record = VWObject(object).FindRecordObject(column.recordName)) {
        if (!cell.changed)
            return nullptr;
        recordObject();
        return record;
    }
    MCObjectHandle format = gSDK->GetNamedObject(column.recordName);
    if (!format)
        return nullptr;
    if (gSDK->GetObjectType(format) != ObjectKinds::RecordFormat) {
        stopRow = true;
        return nullptr;
    }
    // A plug-in type's parameters belong to its own objects, which carry them from the start: attached to
    // any other object they would make it one of that type's, with every parameter at its default.
    if (gSDK->IsParametricFormat(format))
        return nullptr;
    recordObject();
    MCObjectHandle attached = VWRecordObj(object, column.recordName, true).GetThisObject();
    CUndoSupport().AddAfterSwapObject(attached);
    return attached;
}

// What writing a row did to its object.
struct RowWritten {
    bool anything = false;   // a record was attached or a cell written
    bool parameters = false; // a cell was written into the object's parameters
};

RowWritten WriteRow(const Database& database, const ObjectRow& row, MCObjectHandle object) {
    MCObjectHandle parameters = gSDK->GetParametricRecord(object);
    RowWritten written;
    for (const auto& [index, cell] : row) {
        const auto column = database.columns.find(index);
        if (index == database.keyColumn || column == database.columns.end() || cell.Refused() || cell.blank)
            continue;
        bool stopRow = false;
        MCObjectHandle record = RecordToWrite(object, column->second, cell, written.anything, stopRow);
        if (stopRow)
            break;
        if (!record)
            continue;
        const bool ofParameters = parameters && record == parameters;
        const TXString former =
            ofParameters ? VWFC::Tools::CGenericParamProvider(object).GetParamString(column->second.fieldName)
                         : TXString();
        WriteCell(record, column->second, cell);
        if (!ofParameters)
            continue;
        written.parameters = true;
        // A legend's size is kept by its control points, as one typed in its pane; a fitting's radius is its
        // path, which moves the segment groups it meets (the review refused a radius they leave no room for).
        if (VWFC::VWObjects::VWClassLegendObj::IsClassLegendObj(object))
            VWFC::VWObjects::VWClassLegendObj::MoveControlPointsForSize(object, column->second.fieldName);
        VWFC::VWObjects::FollowRadiusParameter(object, column->second.fieldName, former);
    }
    return written;
}

// A plug-in object that a plug-in object of its own type draws inside itself from its own parameters (a
// run's segment) is remade from them at the run's next regeneration: a change written into the member
// would be lost. What its row changes is written into the outermost such owner.
MCObjectHandle OwnerOfMember(MCObjectHandle object) {
    if (!object)
        return nullptr;
    const TXString type = gSDK->GetParametricName(object);
    if (type.IsEmpty())
        return object;
    for (MCObjectHandle parent = gSDK->ParentObject(object);
         parent && gSDK->GetObjectType(parent) == ObjectKinds::Parametric &&
         gSDK->GetParametricName(parent) == type;
         parent = gSDK->ParentObject(parent))
        object = parent;
    return object;
}

// Whether the row was refused as a whole: its index names no object, or one its report does not list.
bool RowRefused(const Database& database, const ObjectRow& row) {
    const auto key = row.find(database.keyColumn);
    return key != row.end() && key->second.Refused();
}

// The columns of the database row of the worksheet, from column 1, are the database's, as exported.
bool SameColumns(MCObjectHandle worksheet, int16_t databaseRow, int16_t columnCount,
                 const Database& database) {
    return std::ranges::all_of(database.columns, [&](const auto& indexAndColumn) {
        const int16_t worksheetColumn = int16_t(indexAndColumn.first + 1);
        TXString formula;
        return worksheetColumn > columnCount ||
               (gSDK->GetWorksheetCellFormula(worksheet, {databaseRow, worksheetColumn}, formula) &&
                formula == indexAndColumn.second.formula);
    });
}

// The criterion of the database row the database was exported from: the first database row of its
// worksheet whose columns are the database's; empty when the drawing has no such row any longer.
TXString CriterionOf(const Database& database) {
    MCObjectHandle worksheet =
        database.worksheetName.IsEmpty() ? nullptr : gSDK->GetNamedObject(database.worksheetName);
    int16_t rows = 0;
    int16_t columns = 0;
    if (!worksheet || gSDK->GetObjectType(worksheet) != ObjectKinds::Worksheet ||
        !gSDK->GetWorksheetRowColumnCount(worksheet, rows, columns))
        return {};
    for (int16_t row = 1; row <= rows; ++row) {
        TXString criterion;
        if (gSDK->IsWorksheetDatabaseRow(worksheet, row) && SameColumns(worksheet, row, columns, database) &&
            gSDK->GetWorksheetCellFormula(worksheet, {row, 0}, criterion))
            return criterion;
    }
    return {};
}

// The objects a database's rows may name: those its database row lists, while the drawing has that row
// with a criterion the host reads, and only objects that carry the parameters of every plug-in type its
// columns name. Any other object's row came from elsewhere (a row copied from another report, an index typed
// by hand).
class ReportMembers {
public:
    explicit ReportMembers(const Database& database) {
        std::vector<MCObjectHandle> listed;
        if (const TXString criterion = CriterionOf(database);
            !criterion.IsEmpty() && gSDK->GetWorksheetCriterionObjects(criterion, listed))
            fListed.emplace(listed.begin(), listed.end());
        for (const auto& [index, column] : database.columns) {
            MCObjectHandle format =
                column.recordName.IsEmpty() ? nullptr : gSDK->GetNamedObject(column.recordName);
            if (format && gSDK->GetObjectType(format) == ObjectKinds::RecordFormat &&
                gSDK->IsParametricFormat(format) &&
                std::ranges::find(fParameters, column.recordName) == fParameters.end())
                fParameters.push_back(column.recordName);
        }
    }

    bool Holds(MCObjectHandle object) const {
        if (fListed && !fListed->contains(object))
            return false;
        return std::ranges::all_of(fParameters, [object](const TXString& format) {
            return VWObject(object).FindRecordObject(format) != nullptr;
        });
    }

private:
    std::optional<std::unordered_set<MCObjectHandle>> fListed;
    std::vector<TXString> fParameters;
};

} // namespace

MCObjectHandle ObjectOfRow(const Database& database, const ObjectRow& row) {
    const auto key = row.find(database.keyColumn);
    int32_t index = -1;
    if (key == row.end() || !key->second.importedValue.GetInt32(index))
        return nullptr;
    return VWObject::InternalIndex2Handle(index);
}

void CompareDatabase(Database& database) {
    const ReportMembers members(database);
    for (ObjectRow& row : database.objectRows) {
        MCObjectHandle object = ObjectOfRow(database, row);
        if (!object || !members.Holds(object)) {
            const auto key = row.find(database.keyColumn);
            if (key != row.end() && !key->second.Refused())
                key->second.refusal = TXResStr("WorksheetManager", object              ? "Refused_NotInReport"
                                                                   : key->second.blank ? "Refused_NoIndex"
                                                                                       : "Refused_NotFound");
            if (key != row.end() && key->second.blank)
                key->second.importedValue = TXString(); // shown empty, not as the index 0
            continue;
        }
        for (auto& [index, cell] : row) {
            const auto column = database.columns.find(index);
            if (index != database.keyColumn && column != database.columns.end())
                CompareCell(object, column->second, cell);
        }
        RefuseWhatThePaneRefuses(object, database, row);
    }
}

void RefuseConflicts(std::vector<Database>& databases) {
    struct Write {
        Cell* cell;
        Column* column;
        TXString place; // the row's sheet and row: rows that disagree share their index
        TXString value;
    };
    // Every cell that names a field it could be written into, changed or not, by the object and the field:
    // rows that agree with the drawing take part, so that a copied row edited in its copy disagrees with
    // its original. Fields by number, one for each record and field name.
    std::map<std::pair<std::string, std::string>, size_t> fields;
    std::map<std::pair<MCObjectHandle, size_t>, std::vector<Write>> writes;
    for (Database& database : databases)
        for (size_t rowIndex = 0; rowIndex < database.objectRows.size(); ++rowIndex) {
            ObjectRow& row = database.objectRows[rowIndex];
            MCObjectHandle object =
                RowRefused(database, row) ? nullptr : OwnerOfMember(ObjectOfRow(database, row));
            if (!object)
                continue;
            const TXString place = rowIndex < database.objectSheetRows.size()
                                       ? SheetRowPlace(database.sheetName, database.objectSheetRows[rowIndex])
                                       : database.sheetName;
            for (auto& [columnIndex, cell] : row) {
                const auto column = database.columns.find(columnIndex);
                if (columnIndex == database.keyColumn || column == database.columns.end() || cell.Refused() ||
                    cell.blank || !Writable(column->second))
                    continue;
                Column& written = column->second;
                const size_t field =
                    fields
                        .try_emplace({written.recordName.GetStdString(), written.fieldName.GetStdString()},
                                     fields.size())
                        .first->second;
                writes[{object, field}].push_back({&cell, &written, place, ValueToWrite(written, cell)});
            }
        }
    for (auto& [field, cells] : writes) {
        // Cells that all agree with the drawing write nothing: members of one run may differ there.
        if (std::ranges::none_of(cells, [](const Write& w) { return w.cell->changed; }))
            continue;
        for (Write& write : cells) {
            const auto other =
                std::ranges::find_if(cells, [&](const Write& w) { return w.value != write.value; });
            if (other == cells.end())
                continue;
            write.cell->refusal = TXResStr("WorksheetManager", "Refused_Conflict") + " " + other->place;
            write.cell->changed = false;
            write.column->hasRefusals = true;
        }
    }
}

bool WriteDatabase(const Database& database) {
    std::vector<MCObjectHandle> regenerate;
    std::unordered_set<MCObjectHandle> listed;
    bool anything = false;
    for (const ObjectRow& row : database.objectRows) {
        MCObjectHandle object =
            RowRefused(database, row) ? nullptr : OwnerOfMember(ObjectOfRow(database, row));
        if (!object)
            continue;
        const RowWritten written = WriteRow(database, row, object);
        anything = anything || written.anything;
        if (written.parameters && listed.insert(object).second)
            regenerate.push_back(object);
    }
    for (MCObjectHandle object : regenerate)
        gSDK->ResetObject(object);
    return anything;
}

void RecalculateWorksheet(const Database& database) {
    MCObjectHandle worksheet =
        database.worksheetName.IsEmpty() ? nullptr : gSDK->GetNamedObject(database.worksheetName);
    if (!worksheet || gSDK->GetObjectType(worksheet) != ObjectKinds::Worksheet)
        return;
    CUndoSupport().AddBothSwapObject(worksheet);
    gSDK->RecalculateWorksheet(worksheet);
}

} // namespace Zeruzid::WorksheetImport
