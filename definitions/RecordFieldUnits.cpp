/*
 * Finds the unit of a record field by two independent lookups: the object type's name gives the
 * discipline, the field's name the kind of quantity. RecordFieldUnit joins the two and gives
 * nothing when either finds nothing. The tables are constant and no state is kept, so the calls
 * can come in any order.
 */
#include "definitions/RecordFieldUnits.h"

#include <algorithm>
#include <utility>

namespace VWFC::Definitions {

namespace {

// Names are compared whole, so a type must be listed in full; "Duct Flexible Segment" shows that
// the "QV_" prefix cannot stand in for the list.
constexpr const char* kDucting[] = {"QV_DuctComponent", "QV_DuctPlaceholder", "Duct Flexible Segment",
                                    "QV_AirTerminal"};
constexpr const char* kPiping[] = {"QV_PipeComponent", "QV_PipePlaceholder", "Pipe Flexible Segment",
                                   "QV_Radiator"};
constexpr const char* kElectrical[] = {"QV_CablecarrierComponent", "QV_CablecarrierPlaceholder",
                                       "QV_ElectricalFixture",     "QV_LightingFixture",
                                       "QV_ElectricalSwitch",      "QV_CircuitBreaker",
                                       "QV_CommunicationDevice",   "QV_DataDevice",
                                       "QV_FireAlarmDevice",       "QV_NurseCallDevice",
                                       "QV_SecurityDevice",        "QV_TelephoneDevice",
                                       "QV_OtherElectricalDevice", "QV_BranchPanel",
                                       "QV_SwitchBoard",           "QV_DataPanel",
                                       "QV_Junctionbox",           "QV_DataSwitch",
                                       "QV_ElectricalDevice",      "QV_ElectricalCircuit"};

// The array's length is deduced from the argument, so a name added to a list is searched without
// further change.
template <size_t count> bool Lists(const char* const (&names)[count], const TXString& universalName) {
    return std::ranges::any_of(names, [&](const char* name) { return universalName == name; });
}

std::optional<eCustomUnit> KindOfField(const TXString& fieldName) {
    static const std::pair<const char*, eCustomUnit> kFields[] = {
        {"Flow", eCustomUnit_Flow},
        {"TotalFlow", eCustomUnit_Flow},
        {"__Flow", eCustomUnit_Flow},
        {"AdditionalFlow", eCustomUnit_Flow},
        {"Pressure", eCustomUnit_Pressure},
        {"PressureDrop", eCustomUnit_Pressure},
        {"Slope", eCustomUnit_Percentage},
        {"PressureLoss", eCustomUnit_PressureLoss},
        {"Temperature", eCustomUnit_Temperature},
        {"Velocity", eCustomUnit_Velocity},
    };
    // The first match wins, but no name stands twice, so the order of the entries does not affect
    // the result.
    for (const auto& [name, kind] : kFields)
        if (fieldName == name)
            return kind;
    return std::nullopt;
}

} // namespace

MEP::eDiscipline RecordUnitDiscipline(const TXString& universalName) {
    if (Lists(kDucting, universalName))
        return MEP::kDucting;
    if (Lists(kPiping, universalName))
        return MEP::kPiping;
    if (Lists(kElectrical, universalName))
        return MEP::kElectrical;
    return MEP::kDisciplineNone;
}

// "QV_PipeComponent" with "PressureDrop" gives piping and eCustomUnit_Pressure; "Material" of the
// same type gives none, and so does "Flow" of a type in no list.
std::optional<sSpecialUnit> RecordFieldUnit(const TXString& universalName, const TXString& fieldName) {
    const MEP::eDiscipline discipline = RecordUnitDiscipline(universalName);
    const std::optional<eCustomUnit> kind = KindOfField(fieldName);
    if (discipline == MEP::kDisciplineNone || !kind)
        return std::nullopt;
    return sSpecialUnit{*kind, discipline};
}

} // namespace VWFC::Definitions
