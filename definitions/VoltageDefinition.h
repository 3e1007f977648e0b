#pragma once
// The voltage definitions of the file "Voltage definitions.csv".

#include "definitions/TableFile.h"
#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

struct sVoltageDefinition {
    // In the electrical folder of the user's content.
    static constexpr const char* kFileName = "Voltage definitions.csv";
    // The greatest index a line of the file holds, read or not; 0 for none. A new row's index lies above it.
    static int32_t HighestIndexInFile();

    int32_t index = -1;
    TXString name;
    double value = 0.0; // volts
    double min = 0.0;
    double max = 0.0;

    // The lines with an index other than -1 and a name, in file order.
    static std::vector<sVoltageDefinition> Get();
    // Numbers the definitions with index -1 (in the caller's list too) and replaces the file; false, the
    // file unchanged, when a definition cannot be written (see TableFile::Write).
    static VWFC::Definitions::TableFile::Saved Set(std::vector<sVoltageDefinition>& definitions);
    // The definition of that index in the list, or a default definition.
    static sVoltageDefinition GetDefinition(unsigned long index,
                                            const std::vector<sVoltageDefinition>& definitions);

    static bool compareByValue(const sVoltageDefinition& a, const sVoltageDefinition& b) {
        return a.value < b.value;
    }
};

} // namespace MEP::Electrical
