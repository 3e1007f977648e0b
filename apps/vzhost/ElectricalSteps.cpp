// The step that lists the panels of the drawing with the loads on their circuits, from what the drawing
// stores: each panel's parameters, the circuits whose panel ID is its number, the member connectors their
// settings records list, and the sums the panel wrote into its primary power connector. It reads and
// computes nothing through the module, so that it shows what the module left in the drawing.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VzHost {

namespace {

using Json = nlohmann::json;

struct PanelKind {
    const char* universalName;
    const char* text;
};

const PanelKind kPanelKinds[] = {
    {"QV_BranchPanel", "branch panel"},
    {"QV_SwitchBoard", "switchboard"},
    {"QV_DataPanel", "data panel"},
};

const PanelKind* PanelKindOf(const HostObject* object) {
    if (object->kind != ObjectKinds::Parametric)
        return nullptr;
    for (const PanelKind& kind : kPanelKinds)
        if (object->universalName.EqualNoCase(kind.universalName))
            return &kind;
    return nullptr;
}

bool IsElectricalConnector(const HostObject* object) {
    return object->kind == ObjectKinds::Parametric &&
           object->universalName.EqualNoCase("QV_ElectricalConnector");
}

int32_t PanelId(const HostObject* panel) {
    return TXString(Parameter(panel, "PanelID")).atoi();
}

constexpr std::array<const char*, 3> kPhases = {"ApparentLoad_Phase1", "ApparentLoad_Phase2",
                                                "ApparentLoad_Phase3"};

// The connector's apparent loads, phase 1 to 3, as stored.
Json Loads(const HostObject* connector) {
    Json loads = Json::array();
    for (const char* phase : kPhases)
        loads.push_back(TXString(Parameter(connector, phase)).atof());
    return loads;
}

// A load as the table shows it: "240 VA".
std::string LoadText(const HostObject* connector, size_t phase) {
    return OneDecimal(Parameter(connector, kPhases[phase])) + " VA";
}

// The panel's first electrical connector, in connector order, of the power family (0) marked primary: the
// one the panel writes its sums into.
const HostObject* PrimaryPowerConnector(const HostObject* panel) {
    const HostObject* profile = Standin::Document::RoleMember(panel, Standin::MemberRole::ProfileGroup);
    if (!profile)
        return nullptr;
    for (const HostObject* member : Standin::Document::Members(profile))
        if (IsElectricalConnector(member) && IsPrimary(member) &&
            TXString(Parameter(member, "__Family")).atoi() == 0)
            return member;
    return nullptr;
}

// The circuits of the panel of that number, by place in the panel and then by number. A panel not numbered
// yet (-1) holds none: the circuits of panel ID -1 are those no panel holds.
std::vector<Json> CircuitsOf(const Json& circuits, int32_t panelId) {
    std::vector<Json> held;
    if (panelId == -1)
        return held;
    for (const Json& circuit : circuits)
        if (circuit.value("panelId", -1) == panelId)
            held.push_back(circuit);
    std::ranges::stable_sort(held, [](const Json& a, const Json& b) {
        const auto key = [](const Json& circuit) {
            return std::pair(circuit.value("panelOrder", -1), circuit.value("number", -1));
        };
        return key(a) < key(b);
    });
    return held;
}

} // namespace

Json ScenarioPlayer::PanelLoads(const Json&) {
    const Standin::Document& document = fApp.Doc();
    std::vector<HostObject*> panels = DrawnObjects(document, PanelKindOf);
    std::ranges::stable_sort(panels, {}, PanelId);
    const Json circuits = StoredSystems(document, "Electrical");

    // An equipment object by its name, else its type's universal name; a connector outside equipment by
    // its own name.
    const auto deviceName = [this](const HostObject* connector) {
        const HostObject* device = HolderOf(connector);
        if (!device)
            return ShownName(connector);
        const std::string shown = ShownName(device);
        return device->name.IsEmpty() && shown == Standin::Document::Label(device)
                   ? device->universalName.GetStdString()
                   : shown;
    };

    ConsoleTable table({"panel", "ID", "kind", "circuit", "device", "phase 1", "phase 2", "phase 3"});
    Json reported = Json::array();
    for (const HostObject* panel : panels) {
        const std::string name = Parameter(panel, "PanelName");
        const std::string id = std::to_string(PanelId(panel));
        const std::string kind = PanelKindOf(panel)->text;
        const auto row = [&](const std::string& circuit, const std::string& device,
                             const HostObject* connector) {
            table.Add({name, id, kind, circuit, device, connector ? LoadText(connector, 0) : "",
                       connector ? LoadText(connector, 1) : "", connector ? LoadText(connector, 2) : ""});
        };
        Json listed = Json::array();
        for (const Json& circuit : CircuitsOf(circuits, PanelId(panel))) {
            const std::string circuitName = circuit.value("name", "");
            Json members = Json::array();
            for (const int32_t number : SystemMemberNumbers(document, "Electrical", circuit["id"])) {
                const HostObject* connector = document.FindByReferenceNumber(number);
                if (!connector) {
                    row(circuitName, "(deleted)", nullptr);
                    members.push_back({{"device", "(deleted)"}, {"loads", nullptr}});
                    continue;
                }
                row(circuitName, deviceName(connector), connector);
                members.push_back({{"device", deviceName(connector)},
                                   {"connector", ShownName(connector)},
                                   {"loads", Loads(connector)}});
            }
            if (members.empty())
                row(circuitName, "", nullptr);
            listed.push_back({{"name", circuitName}, {"members", std::move(members)}});
        }
        const HostObject* primary = PrimaryPowerConnector(panel);
        row("sums", primary ? "" : "no primary power connector", primary);
        reported.push_back({{"name", name},
                            {"panelId", PanelId(panel)},
                            {"kind", kind},
                            {"object", ShownName(panel)},
                            {"circuits", std::move(listed)},
                            {"sums", primary ? Loads(primary) : Json()}});
    }
    table.Print(fConsole);
    return {{"panels", std::move(reported)}};
}

} // namespace VzHost
