// The symbol-objects scenario prints what its page shows: three sockets and a line converted (the count 3,
// the line kept), a fourth object placed with the tool, each numbered 1 to 4 in its room and zone; the
// reference the pane's layer choice makes on the ceiling plan; the label kept to the right of its symbol when
// the object turns; and the coordinates following the user origin.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

constexpr const char* kSymbolObjectsPage = "docs/scenarios/symbol-objects.md";

class SymbolObjectsScenario : public ScenarioRun {
protected:
    SymbolObjectsScenario() : ScenarioRun("symbol-objects.json") {}

    const json& Layer(const std::string& name) const { return Named(drawing["layers"], name); }

    // The layer's objects of the plug-in type, in drawing order.
    static std::vector<json> OfType(const json& layer, const std::string& universalName) {
        std::vector<json> objects;
        for (const json& object : layer.value("objects", json::array()))
            if (object.value("universalName", "") == universalName)
                objects.push_back(object);
        return objects;
    }

    // The symbol object the scenario named so, found by the reference number names.json gives it.
    json Outlet(const std::string& as) const {
        const json names = Read(out / "run" / "names.json");
        for (const json& object : OfType(Layer("Floor 1"), "QV_SymbolObject"))
            if (object["referenceNumber"] == names.at(as))
                return object;
        throw std::runtime_error("no symbol object " + as);
    }

    // The instance of the symbol definition the object draws.
    static json Instance(const json& object, const std::string& definition) {
        for (const json& member : MembersOfKind(object, ObjectKinds::SymbolInstance))
            if (member["definition"] == definition)
                return member;
        throw std::runtime_error("no instance of " + definition);
    }

    // A record's values by the format's name.
    static const json& Values(const json& object, const std::string& format) {
        for (const json& record : object["records"])
            if (record["format"] == format)
                return record["values"];
        throw std::runtime_error("no record " + format);
    }

    // A worksheet step's sub-rows, column by column as the run printed them.
    std::vector<json> WorksheetRows(size_t step) const {
        return StepsNamed(report, "worksheet").at(step)["rows"][1]["subrows"];
    }
};

TEST_F(SymbolObjectsScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks(kSymbolObjectsPage,
                     {"reports the three sockets it found", "number, room, zone and coordinates:",
                      "the pane shows afterwards:", "turned by 90°", "from the new user origin:"});
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

TEST_F(SymbolObjectsScenario, TheThreeSocketsBecomeSymbolObjectsAndTheLineStays) {
    ASSERT_EQ(report["alerts"].size(), 1u);
    EXPECT_THAT(report["alerts"][0]["text"].get<std::string>(), ::testing::HasSubstr("3"));

    const json& floor = Layer("Floor 1");
    EXPECT_TRUE(MembersOfKind(floor, ObjectKinds::SymbolInstance).empty()) << "no plain socket is left";
    EXPECT_EQ(Named(floor["objects"], "Cable")["kind"], ObjectKinds::Line);
    const std::vector<json> outlets = OfType(floor, "QV_SymbolObject");
    ASSERT_EQ(outlets.size(), 4u);
    for (const char* as : {"Outlet-1", "Outlet-2", "Outlet-3"}) {
        SCOPED_TRACE(as);
        const json outlet = Outlet(as);
        EXPECT_EQ(Values(outlet, "QV_SymbolObject")["ReferenceSymbol"], "Socket");
        EXPECT_FALSE(Values(outlet, "Socket data")["Circuit"].get<std::string>().empty())
            << "the socket's record came along";
    }
    EXPECT_EQ(Values(Outlet("Outlet-4"), "QV_SymbolObject")["ReferenceSymbol"], "SymbolObject_Symbol");
}

// The worksheet lists the objects by number: each in its room, the three converted ones in the zone.
TEST_F(SymbolObjectsScenario, EachObjectIsNumberedInItsRoomAndZone) {
    std::vector<std::string> numbers, rooms, zones;
    for (const json& row : WorksheetRows(0)) {
        numbers.push_back(row[0]);
        rooms.push_back(row[1].get<std::string>() + " " + row[2].get<std::string>());
        zones.push_back(row[3]);
    }
    EXPECT_THAT(numbers, ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(rooms, ElementsAre("Office 1.01", "Office 1.01", "Meeting 1.02", "Meeting 1.02"));
    EXPECT_THAT(zones, ElementsAre("Zone A", "Zone A", "Zone A", ""));

    const json label = Instance(Outlet("Outlet-1"), "SymbolObject_LabelSymbol");
    const json& shown = Values(label, "SymbolObject_Label");
    EXPECT_EQ(shown["ID"], "1");
    EXPECT_EQ(shown["SpaceRoomName"], "Office");
    EXPECT_EQ(shown["PolyName"], "Zone A");
}

// The pane's layer choice makes the host draw a reference of the object on the ceiling plan, showing what
// the object draws; the user field typed in the pane reaches the label.
TEST_F(SymbolObjectsScenario, TheCeilingPlanShowsAReferenceOfTheObject) {
    const json source = Outlet("Outlet-4");
    const std::vector<json> references = OfType(Layer("Ceiling plan"), "QV_SymbolObject");
    ASSERT_EQ(references.size(), 1u);
    const auto definitions = [](const json& object) {
        std::vector<std::string> names;
        for (const json& member : MembersOfKind(object, ObjectKinds::SymbolInstance))
            names.push_back(member["definition"]);
        return names;
    };
    EXPECT_EQ(definitions(references[0]), definitions(source));
    EXPECT_EQ(Values(source, "QV_SymbolObject")["numReferencedObjects"], "1");
    EXPECT_EQ(Values(Instance(source, "SymbolObject_LabelSymbol"), "SymbolObject_Fields")["Long"], "16");
}

// Turned by 90° about its insertion point, the object keeps its label where it stood: right of the symbol
// in the drawing, while in the object's own coordinates the label went from (100, 0) to (0, -100).
TEST_F(SymbolObjectsScenario, TheTurnedObjectKeepsItsLabelToTheRightOfItsSymbol) {
    const json outlet = Outlet("Outlet-4");
    const json& matrix = outlet["matrix"];
    const json label = Instance(outlet, "SymbolObject_LabelSymbol")["matrix"]["offset"];
    const double x = label[0], y = label[1];
    const double drawnX =
        double(matrix["offset"][0]) + x * double(matrix["rows"][0][0]) + y * double(matrix["rows"][1][0]);
    const double drawnY =
        double(matrix["offset"][1]) + x * double(matrix["rows"][0][1]) + y * double(matrix["rows"][1][1]);
    EXPECT_NEAR(drawnX, 8300 + 100, 1e-6);
    EXPECT_NEAR(drawnY, 2600, 1e-6);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, -100, 1e-6);
}

// Moving the user origin has every object count its coordinates from the new origin, in its label too.
TEST_F(SymbolObjectsScenario, TheCoordinatesFollowTheUserOrigin) {
    const std::vector<json> before = WorksheetRows(1);
    const std::vector<json> after = WorksheetRows(2);
    ASSERT_EQ(after.size(), before.size());
    for (size_t row = 0; row < after.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(std::stod(after[row][4].get<std::string>()),
                  std::stod(before[row][4].get<std::string>()) - 1000);
        EXPECT_EQ(std::stod(after[row][5].get<std::string>()),
                  std::stod(before[row][5].get<std::string>()) - 300);
    }
    const json label = Instance(Outlet("Outlet-2"), "SymbolObject_LabelSymbol");
    EXPECT_EQ(Values(label, "SymbolObject_Label")["CoordinateXY"], "3500 mm,3400 mm");
}

// The page shows the run's plan from a copy in docs/images.
TEST_F(SymbolObjectsScenario, ThePagesPictureIsTheScenariosPlan) {
    ExpectPagePicture();
}

} // namespace
