// The step that lists the connectors of the drawing from their stored parameters, as a user reads them in
// the Object-Info pane: kind, family, system, shape, sizes, primary, flow (in the discipline's display unit)
// and the link, the object that "__OnID" names; and the step that lists the connectors inside the drawing's
// symbol definitions, the ones an equipment object copies from its symbol.

#include "ConsoleTable.h"
#include "DisplayUnits.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <sstream>

namespace VzHost {

namespace {

using Json = nlohmann::json;

struct ConnectorKind {
    const char* universalName;
    const char* key;
    MEP::eDiscipline flowDiscipline; // none for the kinds without flow
};

const ConnectorKind kConnectorKinds[] = {
    {"QV_DuctConnector", "duct", MEP::kDucting},
    {"QV_PipeConnector", "pipe", MEP::kPiping},
    {"QV_ElectricalConnector", "electrical", MEP::kDisciplineNone},
    {"QV_CableCarrierConnector", "cable carrier", MEP::kDisciplineNone},
};

const ConnectorKind* ConnectorKindOf(const HostObject* object) {
    if (object->kind != ObjectKinds::Parametric)
        return nullptr;
    for (const ConnectorKind& kind : kConnectorKinds)
        if (object->universalName.EqualNoCase(kind.universalName))
            return &kind;
    return nullptr;
}

// "R 25" for a round connector, "400 × 200" else.
std::string SizeText(const HostObject* connector) {
    if (Parameter(connector, "Shape") == "0")
        return "R " + OneDecimal(Parameter(connector, "Radius"));
    return OneDecimal(Parameter(connector, "Width")) + " × " + OneDecimal(Parameter(connector, "Height"));
}

const std::vector<std::string> kColumns = {"name",  "kind",    "family", "system", "shape", "size",
                                           "depth", "primary", "flow",   "link",   "linked"};

const std::vector<std::string> kSymbolColumns = {"symbol",  "connector", "kind",    "family",
                                                 "shape",   "size",      "flow",    "axis",
                                                 "primary", "min flow",  "max flow"};

// The symbol definitions among the members of the container, through its symbol folders, in list order.
void CollectSymbolDefinitions(const HostObject* container, std::vector<const HostObject*>& definitions) {
    for (const HostObject* member : Standin::Document::Members(container))
        if (member->kind == ObjectKinds::SymbolDefinition)
            definitions.push_back(member);
        else if (member->kind == ObjectKinds::SymbolFolder)
            CollectSymbolDefinitions(member, definitions);
}

// The connector's axis, its z axis in the symbol: "0, 0, -1".
std::string AxisText(const HostObject* connector) {
    std::ostringstream text;
    const auto& axis = connector->matrix.v[2];
    text << axis[0] << ", " << axis[1] << ", " << axis[2];
    return text.str();
}

// A flow bound (stored in mm³/s) in l/s: a library holds no settings of display units.
std::string FlowBound(const ConnectorKind& kind, const HostObject* connector, const char* parameter) {
    if (kind.flowDiscipline == MEP::kDisciplineNone)
        return {};
    std::ostringstream text;
    text << TXString(Parameter(connector, parameter)).atof() / 1e6 << " l/s";
    return text.str();
}

} // namespace

Json ScenarioPlayer::ConnectorTable(const Json&) {
    const DisplayUnits units(fApp);
    ConsoleTable table(kColumns);
    for (const HostObject* object : DrawnObjects(fApp.Doc(), ConnectorKindOf)) {
        const ConnectorKind& kind = *ConnectorKindOf(object);
        const std::string link = Parameter(object, "__OnID");
        const HostObject* linked = link.empty() ? nullptr : fApp.Doc().Find(TXString(link));
        const HostObject* holder = HolderOf(object);
        table.Add({
            object->name.IsEmpty() && holder ? ShownName(holder) + " connector" : ShownName(object),
            kind.key,
            Parameter(object, "Family"),
            Parameter(object, "System"),
            ShownParameter(object, "Shape"),
            SizeText(object),
            OneDecimal(Parameter(object, "ConnectorHeight")) + " mm",
            IsPrimary(object) ? "yes" : "no",
            kind.flowDiscipline == MEP::kDisciplineNone
                ? std::string()
                : units.Text(kind.flowDiscipline, VWFC::Definitions::eCustomUnit_Flow,
                             Parameter(object, "Flow")),
            link,
            link.empty() ? std::string()
            : linked     ? ShownName(linked)
                         : "(missing)",
        });
    }
    table.Print(fConsole);
    return {{"connectors", table.Report()}};
}

Json ScenarioPlayer::SymbolConnectorTable(const Json&) {
    std::vector<const HostObject*> definitions;
    CollectSymbolDefinitions(fApp.Doc().Header(), definitions);
    ConsoleTable table(kSymbolColumns);
    for (const HostObject* definition : definitions)
        for (const HostObject* connector : Standin::Document::Members(definition))
            if (const ConnectorKind* kind = ConnectorKindOf(connector))
                table.Add({
                    definition->name.GetStdString(),
                    ShownName(connector),
                    kind->key,
                    Parameter(connector, "Family"),
                    ShownParameter(connector, "Shape"),
                    SizeText(connector),
                    ShownParameter(connector, "FlowDirection"),
                    AxisText(connector),
                    IsPrimary(connector) ? "yes" : "no",
                    FlowBound(*kind, connector, "MinFlow"),
                    FlowBound(*kind, connector, "MaxFlow"),
                });
    table.Print(fConsole);
    return {{"symbolConnectors", table.Report()}};
}

} // namespace VzHost
