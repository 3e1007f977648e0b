#include "electrical/ElectricalDiagramTables.h"

#include "components/ParameterTableRows.h"
#include "electrical/ElectricalDeviceTypeRecords.h"
#include "equipment/EquipmentToolDefs.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SParametricDef;
using VWFC::PluginSupport::SParametricParamDef;
using VWFC::PluginSupport::SToolDef;
using namespace ParameterRows;

// The metric defaults of "Width" and "Height" are 0, as drawings made in metric documents carry them: such a
// diagram stacks its panels' circuits on one line until the user sets the spacings.
const std::vector<SParametricParamDef> kParameters{
    Row("Class", "param_Class", kFieldClassesPopup),
    Row("Type", "param_Type", kFieldPopUp, "0", 128),
    {"Width", {"Global", "param_Width"}, "1000", "0", kFieldCoordDisp, 0},
    {"Height", {"Global", "param_Height"}, "100", "0", kFieldCoordDisp, 0},
    Row("__Version", "param_DoNotChange", kFieldStaticText, "2023.04.01"),
    {},
};

// List 128: the family of the panels shown.
const Choices kFamilies{
    {128, "0", {"Global", "ElectricalFamily_Power"}},
    {128, "1", {"Global", "ElectricalFamily_Data"}},
};

// A point object reset when moved but not when turned.
SParametricDef DiagramDefinition(const char* stringTable) {
    SParametricDef definition = PointObject(stringTable);
    definition.behaviour.resetOnRotate = false;
    return definition;
}

ComponentObjectTables DiagramTables(const sDiagramTypeRecord& type) {
    return {type.universalName, DiagramDefinition(type.stringTable), kParameters, Concat({&kFamilies})};
}

SToolDef DiagramToolRecord(const sDiagramTypeRecord& type) {
    return PointToolRecord(type.universalName, type.stringTable, type.toolImage, kElectricalToolsVersion);
}

} // namespace

const ComponentObjectTables kCircuitDiagramTables = DiagramTables(kCircuitDiagramType);
const ComponentObjectTables kPanelDiagramTables = DiagramTables(kPanelDiagramType);

const SToolDef& CircuitDiagramToolRecord() {
    static const SToolDef record = DiagramToolRecord(kCircuitDiagramType);
    return record;
}

const SToolDef& PanelDiagramToolRecord() {
    static const SToolDef record = DiagramToolRecord(kPanelDiagramType);
    return record;
}

} // namespace Zeruzid
