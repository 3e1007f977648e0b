/*
 * Stores void definitions and mappings as tagged data on a record and reads them back. Two tables
 * pair each value number with a member of the row struct, and the same templates walk a table to
 * write or to read, so both directions agree on numbers and types. Writing clears a list before
 * filling it, because reading has no stored count and goes on until a row is incomplete.
 */
#include "VoidSettingsRows.h"

#include "StepValues.h"

namespace VzHost {

namespace {

// The two lists lie under separate tags of the same record, so clearing or reading one leaves the
// other alone.
constexpr OSType kDefinitionsTag = MakeOSType("QVVD");
constexpr OSType kMappingsTag = MakeOSType("QVVM");

// A row's values, each a text, a 16-bit number or a flag of the row, by value number.
template <class Row> struct RowValue {
    // The number selects the tagged group, and exactly one of the three member pointers must be
    // set: WriteRows and ReadRow test text, then narrow, and otherwise use flag without a test.
    int number;
    std::string Row::*text = nullptr;
    int16_t Row::*narrow = nullptr;
    bool Row::*flag = nullptr;
};

// The initializers are positional, so a leading nullptr skips the text member and sets the 16-bit
// one. A new stored value needs an entry here to be written or read, and from then on stored rows
// without it count as incomplete.
const RowValue<VoidDefinitionRow> kDefinitionValues[] = {
    {1, &VoidDefinitionRow::identifier},          {2, &VoidDefinitionRow::name},
    {3, nullptr, &VoidDefinitionRow::objectType}, {4, &VoidDefinitionRow::objectName},
    {5, nullptr, &VoidDefinitionRow::discipline}, {6, &VoidDefinitionRow::value},
    {7, &VoidDefinitionRow::fieldName},           {8, &VoidDefinitionRow::recordName},
    {9, nullptr, &VoidDefinitionRow::filterKind}, {10, &VoidDefinitionRow::scriptName},
};
const RowValue<VoidMappingRow> kMappingValues[] = {
    {1, &VoidMappingRow::mapping},
    {3, nullptr, nullptr, &VoidMappingRow::host},
    {2, &VoidMappingRow::definition},
};

template <class Row, size_t N>
void WriteRows(Standin::HostSDK& sdk, HostObject* record, OSType tag, const RowValue<Row> (&values)[N],
               const std::vector<Row>& rows) {
    // Without this, a shorter list would leave old rows behind it: after five rows are replaced by
    // three, rows 3 and 4 would still be complete and would be read as current. An empty list
    // leaves just the removal.
    sdk.RemoveTaggedData(record, tag);
    for (size_t index = 0; index < rows.size(); ++index)
        for (const RowValue<Row>& value : values) {
            const Row& row = rows[index];
            const TVariableBlock block = value.text     ? TVariableBlock(TXString(row.*value.text))
                                         : value.narrow ? TVariableBlock(row.*value.narrow)
                                                        : TVariableBlock(row.*value.flag);
            sdk.SetTaggedValue(record, tag, TaggedListGroup(value.number), int32_t(index), block);
        }
}

template <class Row, size_t N>
bool ReadRow(Standin::HostSDK& sdk, HostObject* record, OSType tag, const RowValue<Row> (&values)[N],
             int32_t index, Row& row) {
    // May return with the row partly filled, so the caller must drop the row on false. A missing
    // value and one of the wrong type both make the row incomplete.
    for (const RowValue<Row>& value : values) {
        TVariableBlock block;
        if (!sdk.GetTaggedValue(record, tag, TaggedListGroup(value.number), index, block))
            return false;
        if (value.text) {
            if (block.GetType() != TVariableBlock::kText)
                return false;
            row.*value.text = block.GetTXString().GetStdString();
        } else if (value.narrow ? !block.GetInt16(row.*value.narrow) : !block.GetBoolean(row.*value.flag)) {
            return false;
        }
    }
    return true;
}

template <class Row, size_t N>
std::vector<Row> ReadRows(Standin::HostSDK& sdk, HostObject* record, OSType tag,
                          const RowValue<Row> (&values)[N]) {
    std::vector<Row> rows;
    // The count of rows read so far is also the next index. If row 2 lacks one listed value, rows
    // 0 and 1 are returned and row 3 is not looked at, even if complete. Resetting the row keeps
    // values of one round out of the next.
    for (Row row; ReadRow(sdk, record, tag, values, int32_t(rows.size()), row); row = Row())
        rows.push_back(row);
    return rows;
}

} // namespace

void WriteVoidSettingsRows(Standin::HostSDK& sdk, HostObject* record,
                           const std::vector<VoidDefinitionRow>& definitions,
                           const std::vector<VoidMappingRow>& mappings) {
    // Both lists are replaced together, since mapping rows refer to definitions by identifier and
    // would point at nothing if the definitions alone changed.
    WriteRows(sdk, record, kDefinitionsTag, kDefinitionValues, definitions);
    WriteRows(sdk, record, kMappingsTag, kMappingValues, mappings);
}

std::vector<VoidDefinitionRow> ReadVoidDefinitionRows(Standin::HostSDK& sdk, HostObject* record) {
    return ReadRows(sdk, record, kDefinitionsTag, kDefinitionValues);
}

std::vector<VoidMappingRow> ReadVoidMappingRows(Standin::HostSDK& sdk, HostObject* record) {
    return ReadRows(sdk, record, kMappingsTag, kMappingValues);
}

} // namespace VzHost
