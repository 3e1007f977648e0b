/*
 * Keeps the breaker sizes as two-column table rows through the shared TableFile code. ReadSize and
 * WriteSize translate one row each way, and kTable ties them to the folder, file name and heading
 * that reading, writing and the index search share.
 */
#include "definitions/CircuitBreakerSize.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "frame/ParameterLimits.h"

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

// Returns a size whatever the checks find; their outcome is not looked at here, so a refused row
// can be known only through fields. Columns count from 0, in the order WriteSize appends them.
std::optional<sCircuitBreakerSize> ReadSize(TableFile::Fields& fields) {
    using VWFC::PluginSupport::FieldLimits::kBreakerCurrent;
    sCircuitBreakerSize size;
    size.index = TableFile::ReadIndex(fields);
    size.value = fields.Real(1);
    fields.Within(1, size.value, kBreakerCurrent.least, kBreakerCurrent.greatest, true);
    return size;
}

TableFile::Record WriteSize(const sCircuitBreakerSize& size) {
    return TableFile::Record().Integer(size.index).Real(size.value);
}

const TableFile::Table<sCircuitBreakerSize> kTable{
    {kElectricalTables, sCircuitBreakerSize::kFileName, "Index;Value", 2, TableFile::FieldCount::Exactly},
    ReadSize,
    WriteSize};

} // namespace

std::vector<sCircuitBreakerSize> sCircuitBreakerSize::Get() {
    return TableFile::Read(kTable);
}

VWFC::Definitions::TableFile::Saved sCircuitBreakerSize::Set(const std::vector<sCircuitBreakerSize>& sizes) {
    return TableFile::Write(kTable, sizes);
}

int32_t sCircuitBreakerSize::HighestIndexInFile() {
    return TableFile::HighestIndex(kTable.layout);
}

} // namespace MEP::Electrical
