#include "definitions/CircuitBreakerSize.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

std::optional<sCircuitBreakerSize> ReadSize(const TXStringArray& line) {
    TableFile::Fields fields(line);
    sCircuitBreakerSize size;
    size.index = fields.Integer(0);
    size.value = fields.Real(1);
    if (fields.AllNumbers() && size.index != -1 && size.value > 0.0)
        return size;
    return std::nullopt;
}

TableFile::Record WriteSize(const sCircuitBreakerSize& size) {
    return TableFile::Record().Integer(size.index).Real(size.value);
}

const TableFile::Table<sCircuitBreakerSize> kTable{kElectricalTables,
                                                   sCircuitBreakerSize::kFileName,
                                                   "Index;Value",
                                                   2,
                                                   TableFile::FieldCount::Exactly,
                                                   ReadSize,
                                                   WriteSize};

} // namespace

std::vector<sCircuitBreakerSize> sCircuitBreakerSize::Get() {
    return TableFile::Read(kTable);
}

bool sCircuitBreakerSize::Set(const std::vector<sCircuitBreakerSize>& sizes) {
    return TableFile::Write(kTable, sizes);
}

} // namespace MEP::Electrical
