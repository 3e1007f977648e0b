#pragma once
// The static tables of the two diagram object types (circuit diagram and panel diagram) and of their tools.
// Both types carry the same five parameters: the class the object goes into, the family shown (list 128:
// power or data), the two spacings and the version. Built once, when the module is loaded.

#include "components/ComponentParameterTable.h"
#include "frame/ParameterLimits.h"
#include "host/VWExtensionTool.h"

#include <array>

namespace Zeruzid {

// The two diagrams by the names the host knows them and their tools by, their string table and tool image.
struct sDiagramTypeRecord {
    const char* universalName = "";
    const char* toolName = "";
    const char* stringTable = "";
    const char* toolImage = "";
};

inline constexpr sDiagramTypeRecord kCircuitDiagramType{
    "QV_CircuitDiagram", "qf_CircuitDiagram Tool", "ElectricalDevices/CircuitDiagram",
    "Zeruzid/Images/Tools/ElectricalDevices/Tool_CircuitDiagram.png"};
inline constexpr sDiagramTypeRecord kPanelDiagramType{
    "QV_PanelDiagram", "qf_PanelDiagram Tool", "ElectricalDevices/PanelDiagram",
    "Zeruzid/Images/Tools/ElectricalDevices/Tool_PanelDiagram.png"};

// The spacings, "Width" and "Height", in drawing units: from 0 (everything on one line) to 100 m, so that a
// diagram of many panels and circuits stays within the drawing.
inline constexpr double kMostDiagramSpacing = 100000;
inline constexpr std::array<VWFC::PluginSupport::ParameterLimit, 2> kDiagramLimits = {{
    {"Width", 0, kMostDiagramSpacing, ""},
    {"Height", 0, kMostDiagramSpacing, ""},
}};

extern const ComponentObjectTables kCircuitDiagramTables;
extern const ComponentObjectTables kPanelDiagramTables;

// The tool records: point tools like the electrical device tools.
const VWFC::PluginSupport::SToolDef& CircuitDiagramToolRecord();
const VWFC::PluginSupport::SToolDef& PanelDiagramToolRecord();

} // namespace Zeruzid
