#pragma once
// The distribution systems of the file "Distribution systems.csv". Each one refers to a line-to-line and a
// line-to-ground voltage definition by index.

#include "definitions/ElectricalTypes.h"
#include "definitions/VoltageDefinition.h"
#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

struct sDistributionSystem {
    // In the electrical folder of the user's content.
    static constexpr const char* kFileName = "Distribution systems.csv";
    // The greatest index a line of the file holds, read or not; 0 for none. A new row's index lies above it.
    static int32_t HighestIndexInFile();

    int32_t index = -1;
    TXString name;
    ePhase phase = kPhaseSingle;
    ePhaseConfiguration phaseConfiguration = kPhaseConfigurationNone;
    int32_t lineToLine = -1;   // index of a voltage definition, -1 none
    int32_t lineToGround = -1; // index of a voltage definition, -1 none
    int32_t numWires = 2;

    // The lines with an index other than -1 and a name, in file order.
    static std::vector<sDistributionSystem> Get();
    // Numbers the systems with index -1 (in the caller's list too) and replaces the file; false, the file
    // unchanged, when a system cannot be written (see TableFile::Write).
    static VWFC::Definitions::TableFile::Saved Set(std::vector<sDistributionSystem>& systems);
    // Appends the voltage definitions that the distribution systems use line to ground and line to line,
    // in file order, then sorts each whole list by value. Without any distribution system both lists stay
    // as they were.
    static void GetVoltages(std::vector<sVoltageDefinition>& lineToGround,
                            std::vector<sVoltageDefinition>& lineToLine);
};

} // namespace MEP::Electrical
