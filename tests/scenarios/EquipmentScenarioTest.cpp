// The equipment scenario prints what its page shows: four pieces of equipment placed with their tools and
// given their symbols, their connectors and handles, and two runs drawn from their connectors; last, a pump
// made by a script keeps the connector it was given before its first regeneration. Reopened, the saved
// drawing still joins the pump to its discharge pipe and the duct run to the diffuser.

#include "VzhostRun.h"
#include "components/VWMEPComponentObj.h"
#include "equipment/EquipmentStyleMap.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/ModuleExports.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class EquipmentScenario : public ScenarioRun {
protected:
    EquipmentScenario() : ScenarioRun("equipment.json") {}
};

// The plug-in object of the type whose "Symbol" is the symbol's name.
MCObjectHandle EquipmentOf(Standin::Document& document, const char* universalName, const char* symbol) {
    for (HostObject* layer : document.Layers())
        for (HostObject* object : Standin::Document::Members(layer))
            if (object->kind == ObjectKinds::Parametric && object->universalName == universalName &&
                VWFC::VWObjects::VWParametricObj(object).GetParamString("Symbol") == symbol)
                return object;
    return nullptr;
}

TEST_F(EquipmentScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/equipment.md", "`scenarios/equipment.json` places");
    ASSERT_GT(block.size(), 40u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_TRUE(report["leaks"].empty());
}

// The style made from the diffuser hears create then finalize-create and takes the equipment style map.
TEST_F(EquipmentScenario, TheDiffusersStyleTakesTheEquipmentStyleMap) {
    std::vector<std::string> events;
    for (const json& step : report["steps"])
        if (step["step"] == "plugin-style")
            for (const json& event : step["events"])
                events.push_back(event["event"].get<std::string>() + " " + event["answer"].dump());
    EXPECT_THAT(events, ElementsAre("OnCreatePluginStyle 0", "OnFinalizeCreatePluginStyle 8"));
    std::vector<std::pair<std::string, int16_t>> settings;
    for (const json& setting : Named(drawing["definitions"], "Supply diffuser 300")["styleSettings"])
        settings.emplace_back(setting["parameter"], setting["setting"]);
    EXPECT_EQ(settings, kExpectedEquipmentStyleMap);
}

// The 3D path of the run: the first 3D polygon among its members, at any depth.
json RunPath(const json& node) {
    for (const json& member : node.value("objects", json::array())) {
        if (member["kind"] == 25)
            return member["points"];
        if (json found = RunPath(member); !found.is_null())
            return found;
    }
    return nullptr;
}

// Each run starts on its connector's hot spot and lies at its height, though its second click was on the
// floor.
TEST_F(EquipmentScenario, EachRunStartsOnItsConnectorAtItsHeight) {
    const json& plant = Named(drawing["layers"], "Plant")["objects"];
    EXPECT_EQ(RunPath(Named(plant, DrawingName("Discharge-1"))),
              json::parse("[[90.0, 0.0, 400.0], [3000.0, 0.0, 400.0]]"));
    EXPECT_EQ(RunPath(Named(plant, DrawingName("Branch-1"))),
              json::parse("[[4140.0, 3000.0, 2840.0], [7000.0, 3000.0, 2840.0]]"));
}

// Dragged across the duct run, the accessory clears the highlighting at each drag message, highlights
// nothing and hands no drag point; the drop moves it without a turn.
TEST_F(EquipmentScenario, TheAccessoryDraggedAcrossARunIsMovedUnturned) {
    std::vector<json> drags;
    for (const json& step : report["steps"])
        if (step["step"] == "drag")
            drags.push_back({step["highlighting"], step["dragPoints"]});
    EXPECT_THAT(drags, ElementsAre(json::parse("[[null, null], []]")));
    std::vector<json> accessories;
    for (const json& object : Named(drawing["layers"], "Plant")["objects"])
        if (object.value("universalName", "") == "QV_DuctAccessory")
            accessories.push_back(object["matrix"]);
    EXPECT_THAT(accessories, ElementsAre(json::parse(R"({"offset": [5500.0, 2000.0, 2840.0],
        "rows": [[1.0, 0.0, 0.0], [-0.0, 1.0, 0.0], [0.0, 0.0, 1.0]]})")));
}

// The rows of the object-info steps of the object, step by step: (id, value shown, visible) by row id.
std::vector<std::map<int, std::pair<std::string, bool>>> PaneRows(const json& report, const char* object) {
    std::vector<std::map<int, std::pair<std::string, bool>>> steps;
    for (const json& step : report["steps"])
        if (step["step"] == "object-info" && step["shown"] == object) {
            auto& rows = steps.emplace_back();
            for (const json& row : step["rows"])
                rows[row["id"].get<int>()] = {row["value"].get<std::string>(), row["visible"].get<bool>()};
        }
    return steps;
}

// The pump's pane steps through its two pipe connectors and shows no duct or electrical section; its
// "Manage" button enters the connector group.
TEST_F(EquipmentScenario, ThePumpsPaneStepsItsPipeConnectors) {
    const auto steps = PaneRows(report, "Pump-1");
    ASSERT_EQ(steps.size(), 2u);
    constexpr int kDuctCounter = 17, kPipeDivider = 30, kPipeCounter = 31, kElectricalDivider = 44,
                  kElectricalCounter = 45;
    EXPECT_EQ(steps[0].at(kPipeCounter), std::make_pair(std::string("1/2"), true));
    EXPECT_EQ(steps[1].at(kPipeCounter), std::make_pair(std::string("2/2"), true));
    for (const auto& rows : steps)
        for (int hidden : {kDuctCounter, kPipeDivider, kElectricalDivider, kElectricalCounter})
            EXPECT_FALSE(rows.at(hidden).second) << hidden;
    // The pump has no name of its own: the host names it by its kind.
    EXPECT_THAT(report["hostRequests"]["enteredGroups"], ElementsAre("Connector Group of kind 86"));
}

// The symbol chosen in the middle terminal's pane goes to all three selected terminals; the first then
// shows its arrows' offset and length, the warning of a preset flow above the spigot's maximum, and its
// flow direction set to out.
TEST_F(EquipmentScenario, TheChosenSymbolGoesToTheThreeSelectedTerminals) {
    constexpr int kOffset = 15, kLength = 16, kSymbol = 20, kDuctCounter = 26, kFlowDirection = 35,
                  kWarning = 36, kFlow = 37;
    const auto chosen = PaneRows(report, "Diffuser-3");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].at(kSymbol).first, "Square Ceiling Diffuser 600");
    EXPECT_EQ(chosen[0].at(kDuctCounter).first, "1/1");
    // One undo step, which holds the three terminals (and the pane's own object once more, as the host
    // records it).
    std::vector<json> choices;
    for (const json& event : report["undoEvents"])
        if (event["name"] == "Choose Symbol...")
            choices.push_back(event);
    ASSERT_EQ(choices.size(), 1u);
    size_t terminalsBefore = 0;
    for (const json& record : choices[0]["records"])
        terminalsBefore += record["kind"] == 86 && record["record"] == "BeforeSwap" ? 1 : 0;
    EXPECT_EQ(terminalsBefore, 4u);
    const auto edited = PaneRows(report, "Diffuser-2");
    ASSERT_EQ(edited.size(), 1u);
    const auto& rows = edited[0];
    EXPECT_EQ(rows.at(kSymbol).first, "Square Ceiling Diffuser 600");
    EXPECT_TRUE(rows.at(kOffset).second);
    EXPECT_TRUE(rows.at(kLength).second);
    EXPECT_TRUE(rows.at(kWarning).second);
    EXPECT_EQ(rows.at(kFlow).first, "600 m³/h");
    EXPECT_EQ(rows.at(kFlowDirection).first, "Out");
}

// A pump made by a script and given a pipe connector before its first regeneration keeps the connector:
// without a symbol it has nothing to put in its place, so nobody is asked. Nor is anybody asked for the
// placed terminals given the 600 symbol: they hold no connectors to replace.
TEST_F(EquipmentScenario, ThePumpMadeByAScriptKeepsItsInsertedConnectorUnasked) {
    const json& pump = Named(Named(drawing["layers"], "Plant")["objects"], "Pump-2");
    std::vector<std::string> connectors;
    for (const json& member : pump["objects"])
        if (member.value("role", "") == "profileGroup")
            for (const json& connector : member["objects"])
                connectors.push_back(connector["universalName"]);
    EXPECT_THAT(connectors, ElementsAre("QV_PipeConnector"));
    size_t asked = 0;
    for (const json& alert : report["alerts"])
        asked += alert["text"] == "Replace the object's connectors with those of its symbol?" ? 1 : 0;
    EXPECT_EQ(asked, 0u);
}

TEST_F(EquipmentScenario, TheReopenedDrawingJoinsThePumpAndTheDiffuserToTheirRuns) {
    Standin::Application app;
    Standin::LoadedModule& module =
        app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit);
    app.Register(module);
    app.Doc().LoadFile((out / "run" / "drawing.json").string());

    const MCObjectHandle pump = EquipmentOf(app.Doc(), "QV_MechanicalEquipment", "Circulator Pump DN25");
    ASSERT_NE(pump, nullptr);
    const MCObjectHandle discharge = app.SDK().GetNamedObject(TXString(DrawingName("Discharge-1")));
    ASSERT_NE(discharge, nullptr);
    std::vector<std::string> met;
    for (const sAdjacentComponent& adjacent :
         VWFC::VWObjects::VWMEPEquipmentObj(pump).GetAdjacentComponents({}))
        met.push_back(Standin::Document::Label(adjacent.object));
    EXPECT_THAT(met, ::testing::ElementsAre(DrawingName("Discharge-1")));

    const MCObjectHandle diffuser = EquipmentOf(app.Doc(), "QV_AirTerminal", "Square Ceiling Diffuser 300");
    ASSERT_NE(diffuser, nullptr);
    const MCObjectHandle branch = app.SDK().GetNamedObject(TXString(DrawingName("Branch-1")));
    ASSERT_NE(branch, nullptr);
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kComponentNone;
    const std::unique_ptr<VWFC::VWObjects::VWMEPComponentObj> run(
        VWFC::VWObjects::VWMEPComponentObj::NEW_GetMEPComponentPointer(branch, discipline, kind));
    ASSERT_NE(run, nullptr);
    const std::vector<sAdjacentEquipment> equipment = run->GetAdjacentEquipment(MEP::kDucting, {});
    ASSERT_EQ(equipment.size(), 1u);
    EXPECT_EQ(equipment[0].object, diffuser);
    EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty());
}

} // namespace
