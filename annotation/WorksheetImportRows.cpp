// The object rows of an imported database against the drawing's objects: comparing them, and writing an
// accepted database into the objects' records.

#include "annotation/WorksheetImport.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordObj.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <unordered_set>

namespace Zeruzid::WorksheetImport {

namespace {

using VWFC::VWObjects::VWObject;
using VWFC::VWObjects::VWRecordObj;

// The record of the column's format for a cell to be written into: the object's own record, attached first
// when the object lacks one and the format exists, or null for a cell that is not written. `stopRow` is set
// when the column names an object that is no record format. The object is recorded before anything of it
// changes.
MCObjectHandle RecordToWrite(MCObjectHandle object, const Column& column, const Cell& cell, bool& recorded,
                             bool& stopRow) {
    auto recordObject = [&] {
        if (!recorded)
            CUndoSupport().AddBothSwapObject(object);
        recorded = true;
    };
    if (column.readOnly || column.recordName.IsEmpty())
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
        WriteCell(record, column->second, cell);
        written.parameters = written.parameters || (parameters && record == parameters);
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

} // namespace

MCObjectHandle ObjectOfRow(const Database& database, const ObjectRow& row) {
    const auto key = row.find(database.keyColumn);
    int32_t index = -1;
    if (key == row.end() || !key->second.importedValue.GetInt32(index))
        return nullptr;
    return VWObject::InternalIndex2Handle(index);
}

void CompareDatabase(Database& database) {
    for (ObjectRow& row : database.objectRows) {
        MCObjectHandle object = ObjectOfRow(database, row);
        if (!object) {
            if (const auto key = row.find(database.keyColumn); key != row.end())
                key->second.refusal = TXResStr("WorksheetManager", "Refused_NotFound");
            continue;
        }
        for (auto& [index, cell] : row) {
            const auto column = database.columns.find(index);
            if (index != database.keyColumn && column != database.columns.end())
                CompareCell(object, column->second, cell);
        }
    }
}

void RefuseConflicts(std::vector<Database>& databases) {
    struct Write {
        Cell* cell;
        Column* column;
        int32_t index;
        TXString value;
    };
    // The changed cells of every row by the object, record and field they would be written into.
    std::map<std::tuple<MCObjectHandle, std::string, std::string>, std::vector<Write>> writes;
    for (Database& database : databases)
        for (ObjectRow& row : database.objectRows) {
            MCObjectHandle object = OwnerOfMember(ObjectOfRow(database, row));
            if (!object)
                continue;
            int32_t index = -1;
            row.at(database.keyColumn).importedValue.GetInt32(index);
            for (auto& [columnIndex, cell] : row) {
                const auto column = database.columns.find(columnIndex);
                if (!cell.changed || cell.Refused() || column == database.columns.end())
                    continue;
                Column& written = column->second;
                writes[{object, written.recordName.GetStdString(), written.fieldName.GetStdString()}]
                    .push_back({&cell, &written, index, ValueToWrite(written, cell)});
            }
        }
    for (auto& [field, cells] : writes)
        for (Write& write : cells) {
            const auto other =
                std::ranges::find_if(cells, [&](const Write& w) { return w.value != write.value; });
            if (other == cells.end())
                continue;
            write.cell->refusal =
                TXResStr("WorksheetManager", "Refused_Conflict") + " " + TXString::ToStringInt(other->index);
            write.cell->changed = false;
            write.column->hasRefusals = true;
        }
}

bool WriteDatabase(const Database& database) {
    std::vector<MCObjectHandle> regenerate;
    std::unordered_set<MCObjectHandle> listed;
    bool anything = false;
    for (const ObjectRow& row : database.objectRows) {
        MCObjectHandle object = OwnerOfMember(ObjectOfRow(database, row));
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
