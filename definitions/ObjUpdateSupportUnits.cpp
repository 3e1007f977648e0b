#include "definitions/ObjUpdateSupportUnits.h"

#include "definitions/CustomUnit.h"
#include "definitions/DisciplineSettings.h"
#include "host/VWRecordFormatObj.h"

#include <optional>
#include <utility>

using VWFC::VWObjects::VWRecordFormatObj;
using namespace VWFC::Definitions;

namespace VazavaZerev::Extension {

namespace {

bool Lists(const std::vector<TXString>& universalNames, MCObjectHandle format) {
    for (const TXString& name : universalNames)
        if (VWRecordFormatObj::IsRecordFormatObject(format, name))
            return true;
    return false;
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
    for (const auto& [name, kind] : kFields)
        if (fieldName == name)
            return kind;
    return std::nullopt;
}

} // namespace

void IObjUpdateSupport_Units::Init(IObjUpdateSupportContext*) {
    fDucting = {"QV_DuctComponent", "QV_DuctPlaceholder", "Duct Flexible Segment", "QV_AirTerminal"};
    fPiping = {"QV_PipeComponent", "QV_PipePlaceholder", "Pipe Flexible Segment", "QV_Radiator"};
    fElectrical = {"QV_CablecarrierComponent", "QV_CablecarrierPlaceholder",
                   "QV_ElectricalFixture",     "QV_LightingFixture",
                   "QV_ElectricalSwitch",      "QV_CircuitBreaker",
                   "QV_CommunicationDevice",   "QV_DataDevice",
                   "QV_FireAlarmDevice",       "QV_NurseCallDevice",
                   "QV_SecurityDevice",        "QV_TelephoneDevice",
                   "QV_OtherElectricalDevice", "QV_BranchPanel",
                   "QV_SwitchBoard",           "QV_DataPanel",
                   "QV_Junctionbox",           "QV_DataSwitch",
                   "QV_ElectricalDevice",      "QV_ElectricalCircuit"};
}

MEP::eDiscipline IObjUpdateSupport_Units::DisciplineOf(MCObjectHandle format) const {
    if (Lists(fDucting, format))
        return MEP::kDucting;
    if (Lists(fPiping, format))
        return MEP::kPiping;
    if (Lists(fElectrical, format))
        return MEP::kElectrical;
    return MEP::kDisciplineNone;
}

bool IObjUpdateSupport_Units::WSCustomUnitsTranslate(double& value, MCObjectHandle format,
                                                     const TXString& fieldName) {
    const MEP::eDiscipline discipline = DisciplineOf(format);
    if (discipline == MEP::kDisciplineNone)
        return false;
    const std::optional<eCustomUnit> kind = KindOfField(fieldName);
    if (!kind)
        return false;
    const DisciplineSettings disciplines;
    value = ToDisplayUnit(*disciplines.For(discipline), *kind, value);
    return true;
}

} // namespace VazavaZerev::Extension
