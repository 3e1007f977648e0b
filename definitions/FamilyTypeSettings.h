#pragma once
// The settings of one family type, kept in a record format of their own named "FTSettings_Piping_",
// "FTSettings_Ducting_" or "FTSettings_Electrical_" followed by the type's id, and read and written by
// field position. A new format holds the defaults of a new record.

#include "definitions/ElectricalTypes.h"
#include "host/TXString.h"

#include <cstdint>

namespace VWFC::Definitions {

// Fields: "FluidIndex" (long), "FluidDataIndex" (long), "DegreeOfFilling" (real).
struct sFTSettings_Piping {
    int32_t id = -1;             // the family type's id; not a field
    int32_t fluidIndex = -1;     // the fluid's id
    int32_t fluidDataIndex = -1; // the id of the fluid's temperature row
    double degreeOfFilling = 1.0;
};

// The format of a ducting type has no fields.
struct sFTSettings_Ducting {
    int32_t id = -1;
};

// Fields: "CircuitType" (long), "CircuitPrefix" (text), "CircuitSeparator" (text), "MaxComponents" (long),
// "CreateCircuits" (boolean), "TagAlignment" (long), "MaxCircuitsPerCircuitBreaker" (long),
// "MinCircuitBreakerSize" (real), "CircuitBreakerSpareFactor" (real).
struct sFTSettings_Electrical {
    int32_t id = -1;
    TXString circuitPrefix;    // prefix of the names of this type's circuits
    TXString circuitSeparator; // separator of the names of this type's circuits
    MEP::Electrical::eCircuitType circuitType = MEP::Electrical::kCircuitCurved;
    int32_t maxComponents = -1;
    bool createCircuits = false;
    int32_t tagAlignment = -1;
    int32_t maxCircuitsPerCircuitBreaker = 1;
    double minCircuitBreakerSize = 0.0;
    double circuitBreakerSpareFactor = 0.0;
};

} // namespace VWFC::Definitions
