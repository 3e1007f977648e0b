#include "definitions/CircuitBreakerSize.h"

#include "definitions/ElectricalTableFile.h"

namespace MEP::Electrical {

namespace {
constexpr const char* kFileName = "Circuit breakers.csv";
}

std::vector<sCircuitBreakerSize> sCircuitBreakerSize::Get() {
    std::vector<sCircuitBreakerSize> sizes;
    for (const TXStringArray& line : TableFile::Read(kFileName, 2, TableFile::FieldCount::Exactly)) {
        TableFile::Fields fields(line);
        sCircuitBreakerSize size;
        size.index = fields.Integer(0);
        size.value = fields.Real(1);
        if (fields.AllNumbers() && size.index != -1 && size.value > 0.0)
            sizes.push_back(size);
    }
    return sizes;
}

void sCircuitBreakerSize::Set(const std::vector<sCircuitBreakerSize>& sizes) {
    std::vector<TXStringArray> records;
    for (const sCircuitBreakerSize& size : sizes)
        records.push_back({TableFile::IntegerText(size.index), TableFile::RealText(size.value)});
    TableFile::Write(kFileName, "Index;Value", records);
}

} // namespace MEP::Electrical
