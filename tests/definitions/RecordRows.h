/*
 * Turns records of the definition and electrical tables into short texts, so that a test can
 * compare a whole table with a list of string literals and a mismatch is readable. The type of the
 * record selects the Row overload, which prints its fields with a printf-style format. Rows
 * applies that overload to each element of a vector and keeps the order.
 */
#pragma once
// Definition and electrical table records shown as one text each, for comparing with expectations.

#include "definitions/CircuitBreakerSize.h"
#include "definitions/DemandFactor.h"
#include "definitions/DistributionSystem.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Fluids.h"
#include "definitions/LoadClassification.h"
#include "definitions/Systems.h"
#include "definitions/VoltageDefinition.h"

#include <string>
#include <vector>

// One record as "field|field|...", fields in the order of the record type.
inline std::string Row(const VWFC::Definitions::sFamilyType& type) {
    // The strings returned by GetStdString live until the end of the full expression, so the
    // pointers from c_str stay valid while Format runs. The same holds for the other overloads
    // with text fields.
    return TXString::Format("%d|%s|%d|%s|%d|%s", type.id, type.abbreviation.GetStdString().c_str(),
                            type.family, type.name.GetStdString().c_str(), type.classIndex,
                            type.calculationMethod.GetStdString().c_str())
        .GetStdString();
}
inline std::string Row(const VWFC::Definitions::sFTSettings_Piping& settings) {
    // %g prints at most six significant digits and drops trailing zeros: 0.5 gives "0.5" and 1.0
    // gives "1". Expected texts must be written that way.
    return TXString::Format("%d|%d|%d|%g", settings.id, settings.fluidIndex, settings.fluidDataIndex,
                            settings.degreeOfFilling)
        .GetStdString();
}
inline std::string Row(const VWFC::Definitions::sFTSettings_Electrical& settings) {
    // Ten conversions for ten fields. A field added in the middle must be added at the same place
    // in the format and in the arguments, or the values after it are printed with the wrong
    // conversion.
    return TXString::Format(
               "%d|%s|%s|%d|%d|%d|%d|%d|%g|%g", settings.id, settings.circuitPrefix.GetStdString().c_str(),
               settings.circuitSeparator.GetStdString().c_str(), settings.circuitType, settings.maxComponents,
               settings.createCircuits, settings.tagAlignment, settings.maxCircuitsPerCircuitBreaker,
               settings.minCircuitBreakerSize, settings.circuitBreakerSpareFactor)
        .GetStdString();
}
inline std::string Row(const VWFC::Definitions::sFluidData& row) {
    return TXString::Format("%d|%d|%g|%g|%g", row.id, row.fluid, row.temperature, row.viscosity, row.density)
        .GetStdString();
}
// Prints only the number of data rows, as in "2|Water|3 rows". To compare their contents, pass the
// rows member to Rows, which uses the sFluidData overload.
inline std::string Row(const VWFC::Definitions::sFluid& fluid) {
    return TXString::Format("%d|%s|%zu rows", fluid.id, fluid.name.GetStdString().c_str(), fluid.rows.size())
        .GetStdString();
}
inline std::string Row(const VWFC::Definitions::sSystem& system) {
    // The number of poles is cast to the exact type %llu expects, since variadic arguments are not
    // converted to fit the format.
    return TXString::Format("%d|%d|%d|%d|%s|%d|%d|%g|%llu|%d|%d|%d", system.id, system.family,
                            system.familyType, system.number, system.name.GetStdString().c_str(),
                            system.panelId, system.panelOrder, system.additionalLoad,
                            static_cast<unsigned long long>(system.numberOfPoles), system.voltage,
                            system.groundWire, system.neutralWire)
        .GetStdString();
}

inline std::string Row(const MEP::Electrical::sCircuitBreakerSize& size) {
    return TXString::Format("%d|%g", size.index, size.value).GetStdString();
}
inline std::string Row(const MEP::Electrical::sDemandFactor& factor) {
    return TXString::Format("%d|%s|%g|%g", factor.index, factor.name.GetStdString().c_str(), factor.factor,
                            factor.additionalLoad)
        .GetStdString();
}
inline std::string Row(const MEP::Electrical::sLoadClassification& classification) {
    return TXString::Format("%d|%d|%s|%d", classification.index, classification.type,
                            classification.name.GetStdString().c_str(), classification.demandFactor)
        .GetStdString();
}
inline std::string Row(const MEP::Electrical::sVoltageDefinition& definition) {
    return TXString::Format("%d|%s|%g|%g|%g", definition.index, definition.name.GetStdString().c_str(),
                            definition.value, definition.min, definition.max)
        .GetStdString();
}
inline std::string Row(const MEP::Electrical::sDistributionSystem& system) {
    return TXString::Format("%d|%s|%d|%d|%d|%d|%d", system.index, system.name.GetStdString().c_str(),
                            system.phase, system.phaseConfiguration, system.lineToLine, system.lineToGround,
                            system.numWires)
        .GetStdString();
}

// An empty vector gives an empty result. The Row overloads are in the global namespace while the
// record types are not, so argument-dependent lookup does not find them: an overload for a new
// record type has to be declared above this template.
template <class Record> std::vector<std::string> Rows(const std::vector<Record>& records) {
    std::vector<std::string> rows;
    for (const Record& record : records)
        rows.push_back(Row(record));
    return rows;
}
