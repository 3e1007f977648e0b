/*
 * Builds two lookup tables for number parameters shown in special units, and the orderings their
 * keys need. The custom table maps an object name and a parameter name to a unit kind and a
 * discipline; the host table is a set and records only that a type number and parameter belong to
 * it. Compact local rows are expanded into single entries by the Build functions, and the two
 * getters at the end each keep one finished table.
 */
#include "annotation/TagLabelValueTypes.h"

#include <initializer_list>

namespace Zerazuzuro::Data {

using VWFC::Definitions::eCustomUnit;
using VWFC::Definitions::sSpecialUnit;
using namespace VWFC::Definitions;

// The object name decides, and the parameter name only breaks a tie. Keys that differ just in
// letter case are neither less nor greater, so the map treats them as one: "qv_airterminal" with
// "FLOW" finds the entry for "QV_AirTerminal" with "Flow".
bool NoCaseTextPairLess::operator()(const std::pair<TXString, TXString>& a,
                                    const std::pair<TXString, TXString>& b) const {
    if (const int first = CompareNoCase(a.first, b.first); first != 0)
        return first < 0;
    return CompareNoCase(a.second, b.second) < 0;
}

// Comparing the number first keeps equal parameter names of different types apart: (531, "Flow")
// sorts before (533, "Flow"), and both stay in the set.
bool NumberTextLess::operator()(const std::pair<int16_t, TXString>& a,
                                const std::pair<int16_t, TXString>& b) const {
    if (a.first != b.first)
        return a.first < b.first;
    return CompareNoCase(a.second, b.second) < 0;
}

namespace {

// Shorthand for several entries with one object, unit and discipline. The parameter list does not
// own its names, so rows are used only inside BuildCustom, while the array they belong to exists.
struct CustomRow {
    const char* universalName;
    std::initializer_list<const char*> parameters;
    eCustomUnit kind;
    MEP::eDiscipline discipline;
};

// The five quantities of a segment, in both duct disciplines and piping.
void AddSegmentQuantities(CustomValueTypes& table, const char* universalName, MEP::eDiscipline discipline) {
    // Kept in one place so that the three segment types agree on units. A quantity added here
    // appears for each of them.
    const std::pair<const char*, eCustomUnit> quantities[] = {
        {"Slope", eCustomUnit_Percentage},          {"Flow", eCustomUnit_Flow},
        {"FrictionLoss", eCustomUnit_PressureLoss}, {"PressureDrop", eCustomUnit_Pressure},
        {"Velocity", eCustomUnit_Velocity},
    };
    for (const auto& [parameter, kind] : quantities)
        table.emplace(std::pair<TXString, TXString>(universalName, parameter),
                      sSpecialUnit{kind, discipline});
}

// Expands the rows, then adds the segment quantities. The row with MinFlow, Flow and MaxFlow for
// QV_DuctConnector becomes three entries, all with eCustomUnit_Flow and kDucting. The rows give 17
// entries and the three segment types 15 more, 32 in all.
CustomValueTypes BuildCustom() {
    const CustomRow rows[] = {
        {"QV_AirTerminal", {"Flow"}, eCustomUnit_Flow, MEP::kDucting},
        {"QV_DuctConnector", {"PressureDrop"}, eCustomUnit_Pressure, MEP::kDucting},
        {"QV_DuctConnector", {"MinFlow", "Flow", "MaxFlow"}, eCustomUnit_Flow, MEP::kDucting},
        {"QV_PipeConnector", {"PressureDrop"}, eCustomUnit_Pressure, MEP::kPiping},
        {"QV_PipeConnector", {"MinFlow", "Flow", "MaxFlow"}, eCustomUnit_Flow, MEP::kPiping},
        {"QV_ElectricalConnector",
         {"ApparentLoad_Phase1", "ApparentLoad_Phase2", "ApparentLoad_Phase3"},
         eCustomUnit_ApparentPower,
         MEP::kElectrical},
        {"QV_ElectricalConnector",
         {"RealLoad_Phase1", "RealLoad_Phase2", "RealLoad_Phase3"},
         eCustomUnit_RealPower,
         MEP::kElectrical},
        {"QV_ElectricalConnector", {"Voltage"}, eCustomUnit_ElectricalTension, MEP::kElectrical},
        {"QV_CablecarrierComponent", {"Slope"}, eCustomUnit_Percentage, MEP::kElectrical},
    };
    CustomValueTypes table;
    // emplace keeps the entry already present when a key comes twice, so a repeated pair with
    // another unit would be ignored without notice. The keys are TXString objects built from the
    // literals, so the table does not depend on the rows afterwards.
    for (const CustomRow& row : rows)
        for (const char* parameter : row.parameters)
            table.emplace(std::pair<TXString, TXString>(row.universalName, parameter),
                          sSpecialUnit{row.kind, row.discipline});
    // Cable carriers are not passed here: they have only Slope, given in the rows above.
    AddSegmentQuantities(table, "QV_PipeComponent", MEP::kPiping);
    AddSegmentQuantities(table, "QV_DuctComponent", MEP::kDucting);
    // This name has no QV_ prefix; lookups must use it in this form, though letter case does not
    // matter.
    AddSegmentQuantities(table, "Duct Flexible Segment", MEP::kDucting);
    return table;
}

// Groups the parameter names of one type number. As with CustomRow, the list is only valid as long
// as the local array of rows.
struct HostRow {
    int16_t internalNumber;
    std::initializer_list<const char*> parameters;
};

// Turns each name into one (number, name) entry; the row for 536 gives four, from (536, "Total
// Flow") to (536, "POC Flow Utilization"). No unit is stored, so a lookup answers only whether the
// pair is listed. Names must match in spacing and spelling, since only letter case is ignored.
HostValueTypes BuildHost() {
    const HostRow rows[] = {
        {531,
         {"Required Pressure",
          "Pressure Diff",
          "Flow",
          "Flow Diff",
          "Calc Output Pressure",
          "Calc Flow",
          "Calc Flow Diff",
          "Pipe Size",
          "Pipe Inside Diameter",
          "Pipe Outside Diameter",
          "Service Line Max Velocity",
          "Source Pressure",
          "Water Meter Size",
          "Service Line Max Flow",
          "Water Meter Max Flow",
          "Service Line Velocity",
          "Line Pressure Loss",
          "Elevation Pressure Change",
          "Meter Pressure Loss",
          "Additional Pressure Loss",
          "Max Safe Flow",
          "Output Pressure"}},
        {533,
         {"Input Pressure",
          "Flow",
          "Radius",
          "Radius2",
          "Radius Reduct",
          "Calc Input Pressure",
          "Calc Flow",
          "Calc Radius",
          "Calc Radius2",
          "Calc Radius Reduct",
          "Nozzle Arc",
          "Nozzle Recom Pressure",
          "Nozzle Min Pressure",
          "Nozzle Max Pressure",
          "Nozzle Max R Reduct",
          "Nozzle Trajectory",
          "Nozzle Popup Height",
          "Nozzle Inlet Size",
          "Body Recom Pressure",
          "Body Min Pressure",
          "Body Max Pressure",
          "Body Popup Height",
          "Body Inlet Size"}},
        {534,
         {"Input Pressure", "Output Pressure", "Friction Pressure Loss", "Elev Pressure Change", "Flow",
          "Velocity", "Calc Input Pressure", "Calc Output Pressure", "Calc Friction Pressure Loss",
          "Calc Elev Pressure Change", "Calc Flow", "Calc Velocity", "Pipe Size", "Inside Diameter",
          "Outside Diameter"}},
        {535,
         {"Input Pressure", "Output Pressure", "Flow", "Pressure Loss", "Calc Input Pressure",
          "Calc Output Pressure", "Calc Flow", "Calc Pressure Loss", "Size", "Box Top Radius",
          "Box Top Width", "Box Top Height", "Box Depth", "Min Input Pressure", "Max Input Pressure",
          "Regulated Pressure", "Min Flow", "Max Flow"}},
        {536, {"Total Flow", "POC Max Flow", "POC Flow Diff", "POC Flow Utilization"}},
        {539,
         {"Input Pressure", "Flow", "Calc Input Pressure", "Calc Flow", "Emitter Flow Rate", "Recom Pressure",
          "Min Pressure", "Max Pressure"}},
        {540,
         {"Input Pressure", "Output Pressure", "Pressure Loss", "Flow", "Calc Input Pressure",
          "Calc Output Pressure", "Calc Pressure Loss", "Calc Flow", "Size", "Min Pressure", "Max Pressure",
          "Min Flow", "Max Flow", "Regulated Pressure"}},
    };
    HostValueTypes table;
    // Names shared by several types, such as "Flow", are entered once for each number; a name
    // repeated within one type would collapse into a single entry.
    for (const HostRow& row : rows)
        for (const char* parameter : row.parameters)
            table.emplace(row.internalNumber, parameter);
    return table;
}

} // namespace

// The static local is initialised once, even when two threads make the first call together.
// Callers get a const reference to the shared table, not a copy, and it stays valid between calls.
const CustomValueTypes& GetSpecialObjectParamRealValueTypesMap_Custom() {
    static const CustomValueTypes table = BuildCustom();
    return table;
}

// Built separately from the custom table, so asking for one does not build the other.
const HostValueTypes& GetSpecialObjectParamRealValueTypesMap() {
    static const HostValueTypes table = BuildHost();
    return table;
}

} // namespace Zerazuzuro::Data
