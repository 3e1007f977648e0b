// The step that lists the connectors of the drawing from their stored parameters, as a user reads them in
// the Object-Info pane: kind, family, system, shape, sizes, primary, flow (in the discipline's display unit)
// and the link, the object that "__OnID" names.

#include "ConsoleTable.h"
#include "DisplayUnits.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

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

// A length without the decimals it does not need.
std::string Length(const std::string& value) {
    std::string text = Fixed(value, 1);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

// "R 25" for a round connector, "400 × 200" else.
std::string SizeText(const HostObject* connector) {
    if (Parameter(connector, "Shape") == "0")
        return "R " + Length(Parameter(connector, "Radius"));
    return Length(Parameter(connector, "Width")) + " × " + Length(Parameter(connector, "Height"));
}

const std::vector<std::string> kColumns = {"name",  "kind",    "family", "system", "shape", "size",
                                           "depth", "primary", "flow",   "link",   "linked"};

} // namespace

Json ScenarioPlayer::ConnectorTable(const Json&) {
    const DisplayUnits units(fApp);
    ConsoleTable table(kColumns);
    for (const HostObject* object : DrawnObjects(fApp.Doc(), ConnectorKindOf)) {
        const ConnectorKind& kind = *ConnectorKindOf(object);
        const std::string link = Parameter(object, "__OnID");
        const HostObject* linked = link.empty() ? nullptr : fApp.Doc().Find(TXString(link));
        table.Add({
            ShownName(object),
            kind.key,
            Parameter(object, "Family"),
            Parameter(object, "System"),
            ShownParameter(object, "Shape"),
            SizeText(object),
            Length(Parameter(object, "ConnectorHeight")) + " mm",
            TXString(Parameter(object, "Primary")).EqualNoCase("TRUE") ? "yes" : "no",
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

} // namespace VzHost
