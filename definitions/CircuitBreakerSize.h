#pragma once
// The circuit-breaker sizes of the file "Circuit breakers.csv".

#include "definitions/TableFile.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

struct sCircuitBreakerSize {
    // In the electrical folder of the user's content.
    static constexpr const char* kFileName = "Circuit breakers.csv";
    // The greatest index a line of the file holds, read or not; 0 for none. A new row's index lies above it.
    static int32_t HighestIndexInFile();

    int32_t index = -1;
    double value = 0.0; // amperes

    // The lines with an index other than -1 and a value above 0, in file order.
    static std::vector<sCircuitBreakerSize> Get();
    // Replaces the file; every size keeps the index it carries, so callers number new rows themselves.
    // False, the file unchanged, when a size cannot be written (see TableFile::Write).
    static VWFC::Definitions::TableFile::Saved Set(const std::vector<sCircuitBreakerSize>& sizes);
};

} // namespace MEP::Electrical
