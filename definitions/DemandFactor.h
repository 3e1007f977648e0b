#pragma once
// The demand factors of the file "Demand factors.csv".

#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

struct sDemandFactor {
    // In the electrical folder of the user's content.
    static constexpr const char* kFileName = "Demand factors.csv";

    int32_t index = -1;
    TXString name;
    double factor = 100.0; // percent
    double additionalLoad = 0.0;

    // The lines with an index other than -1 and a name, in file order.
    static std::vector<sDemandFactor> GetFactors();
    // Replaces the file; every factor keeps the index it carries, so callers number new rows themselves.
    // False, the file unchanged, when a factor cannot be written (see TableFile::Write).
    static bool SetFactors(const std::vector<sDemandFactor>& factors);
    // The factor of that index in the list, or in the file when the list is empty; a default factor when
    // none has the index.
    static sDemandFactor GetFactor(const unsigned long& index, const std::vector<sDemandFactor>& factors);
};

} // namespace MEP::Electrical
