// The equipment scenario prints what the README shows: four pieces of equipment placed with their tools and
// given their symbols, their connectors and handles, and two runs drawn from their connectors. Reopened,
// the saved drawing still joins the pump to its discharge pipe and the duct run to the diffuser.

#include "VzhostRun.h"
#include "components/VWMEPComponentObj.h"
#include "equipment/EquipmentStyleMap.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/ModuleExports.h"

#include <gmock/gmock.h>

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
    const std::vector<std::string> block = ReadmeBlock("`scenarios/equipment.json` places");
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
