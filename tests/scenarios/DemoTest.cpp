// The demo scenario draws its network with the tools as its page shows it: the duct main bends, narrows
// and takes a branch, the pipe run bends, and every component gets its hydraulic results; then the junction's
// pane steps to its next leg and the first duct run gets a tag label through its pane; then a flexible duct
// is drawn with its tool and a polyline is converted into a pipe run; last, a pump from the equipment
// library gets its outlet into a new system and a pipe run drawn from that outlet.

#include "VzhostRun.h"
#include "standin/plan/ModelFaces.h"
#include "standin/plan/PictureReading.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <map>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

class Demo : public ScenarioRun {
protected:
    Demo() : ScenarioRun("demo.json") {}

    // The table the README and the demo's page show is the one the demo prints, line by line (the console
    // pads the last column; the pages do not).
    void ExpectTheDocumentedTable() const {
        std::string printed;
        std::istringstream lines(console);
        for (std::string line; std::getline(lines, line);)
            printed += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
        for (const char* page : {"README.md", "docs/scenarios/demo.md"}) {
            size_t rows = 0;
            for (const std::string& line : DocBlock(page, "prints the table:"))
                if (line.find_first_not_of(' ') != std::string::npos) { // the fence's indentation is no row
                    EXPECT_THAT(printed, ::testing::HasSubstr(line + "\n")) << page;
                    ++rows;
                }
            EXPECT_EQ(rows, 12u) << page << ": the header and a row per component";
        }
    }

    // The README shows the demo's pictures from copies in docs/images; a change to the demo or to a painter
    // that changes a picture must refresh its copy, as the README says.
    void ExpectTheReadmesCopy(const std::string& picture) const {
        EXPECT_TRUE(DocText("docs/images/" + picture) == ReadText(out / "run" / picture))
            << "docs/images/" << picture << " differs from the demo's: ./run demo && cp out/demo/" << picture
            << " docs/images/";
    }
};

TEST_F(Demo, DrawsTheNetworkWithTheToolsAndTablesEveryComponent) {
    ExpectTheDocumentedTable();
    // The first thing every user runs shows no alert its page does not: a step that gives a material with its
    // sizes takes them together, and none of the sizes is first moved to the material's nearest.
    const json& steps = report["steps"];
    auto step = [&steps](const std::string& name, int nth = 0) -> const json& {
        for (const json& each : steps)
            if (each["step"] == name && nth-- == 0)
                return each;
        static const json none;
        return none;
    };
    const json& table = step("component-table")["components"];

    std::vector<std::string> kinds;
    for (const json& row : table)
        kinds.push_back(row["kind"].get<std::string>() + " " + row["size"].get<std::string>() + " " +
                        row["length"].get<std::string>());
    EXPECT_THAT(kinds, ::testing::ElementsAre(
                           "duct Segment group 500x300 3600 mm", "duct Elbow 500x300 1200 mm",
                           "duct Segment group 500x300 5400 mm", "duct Transition 500x300 87 mm",
                           "duct Segment group 400x300 3913 mm", "duct Junction 500x300 800 mm",
                           "duct Segment group 500x300 3000 mm", "duct Segment group 300x200 3600 mm",
                           "pipe Segment group ØDN50 9850 mm", "pipe Elbow ØDN50 300 mm",
                           "pipe Segment group ØDN50 4850 mm"));
    for (const json& row : table) {
        EXPECT_NE(row["velocity"].get<std::string>().rfind("0 ", 0), 0u) << row.dump();
        EXPECT_EQ(row["state"], "Turbulent") << row.dump();
    }
    // The branch leg points from the junction's centre at (4000, 0) down to the branch; without a length of
    // its own it is marked at half the junction's 800 mm.
    EXPECT_EQ(step("object-info")["markedPoints"], json::parse("[[4000.0, -400.0, 2800.0]]"));
    // The 500 x 300 main hangs at 2.8 m: its body spans 150 mm above and below.
    std::map<std::string, std::string> elevations;
    for (const json& row : step("object-info")["rows"])
        if (row.value("parameter", "").ends_with("Elevation"))
            elevations[row["parameter"]] = row["value"];
    EXPECT_THAT(elevations, ::testing::ElementsAre(::testing::Pair("BottomElevation", "2650 mm"),
                                                   ::testing::Pair("TopElevation", "2950 mm")));
    EXPECT_EQ(step("object-info")["shown"], "Junction-1")
        << "named by the scenario's names of the branch run";
    EXPECT_EQ(table[0]["name"], "Main-1");
    const std::string planText = ReadText(out / "run" / "plan.svg");
    ExpectTheReadmesCopy("plan.svg");
    EXPECT_THAT(planText, ::testing::HasSubstr(">500x300</text>")) << "the tag label shows the duct's size";
    EXPECT_THAT(planText, ::testing::HasSubstr("points=\"4150,400 3850,400\""))
        << "the branch leg's fitting line is as wide as the 300 mm branch";
    // The tag's text is 12 points on paper; on the layer's 1:50 it is 211.7 mm high, about 11 px in the plan.
    pugi::xml_document plan;
    ASSERT_TRUE(plan.load_string(planText.c_str()));
    const pugi::xml_node label = plan.select_node("//*[@id='drawing']//*[text()='500x300']").node();
    const pugi::xml_node view = plan.select_node("//*[@id='plan']").node();
    std::istringstream viewBox(view.attribute("viewBox").value());
    double left = 0, top = 0, width = 0, height = 0;
    viewBox >> left >> top >> width >> height;
    EXPECT_NEAR(label.attribute("font-size").as_double(), 12 * 25.4 / 72 * 50, 1e-3);
    EXPECT_NEAR(label.attribute("font-size").as_double() * view.attribute("height").as_double() / height, 11,
                1);
    // The flexible duct drawn last is a duct component of kind 3 on the tool's curve; the table printed again
    // holds the row its page shows.
    std::string flexible;
    for (const json& row : step("component-table", 1)["components"])
        if (row["name"] == "Flexible-1")
            flexible = row["kind"].get<std::string>() + " " + row["size"].get<std::string>() + " " +
                       row["length"].get<std::string>();
    EXPECT_EQ(flexible, "duct Flexible segment Ø250 3414 mm");
    const std::vector<std::string> again =
        DocBlock("docs/scenarios/demo.md", "The table printed again now holds its row:");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_THAT(console, ::testing::HasSubstr(again[0].substr(again[0].find_first_not_of(' '))));
    EXPECT_TRUE(report["leaks"].empty());

    // Last, the polyline becomes a pipe along it; the second table lists it after the others.
    for (const std::string& line :
         DocBlock("docs/scenarios/demo.md", "The end of the console shows the conversion"))
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    const json& converted = step("component-table", 2)["components"];
    ASSERT_EQ(converted.size(), table.size() + 2); // the flexible duct, then the converted pipe
    EXPECT_EQ(converted.back()["kind"], "pipe Segment group");
    EXPECT_EQ(converted.back()["length"], "6000 mm");
    EXPECT_EQ(drawing.dump().find("Return route"), std::string::npos) << "the polyline gave way to the pipe";

    // Then a pump from the equipment library, its outlet put into a new system, and a pipe run drawn from
    // the outlet.
    const std::vector<std::string> pump = DocBlock("docs/scenarios/demo.md", "The demo ends with the pump");
    ASSERT_EQ(pump.size(), 9u);
    for (const std::string& line : pump)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
}

// Beside the plan, model.svg shows the components' bodies seen from the south-west: the first duct run's
// segment is a hollow box (its profile holds the duct's wall as a hole) of four sides outside, four inside
// and its two ends, of which the view shows the five turned towards it: two sides outside, an end and through
// it two sides inside; the flexible duct's loft, an open surface, has a band of faces between each two of its
// 36 sections, all drawn.
TEST_F(Demo, ModelShowsTheBodiesOfTheComponents) {
    EXPECT_EQ(report["model"], "model.svg");
    // The names the drawing gives the objects the scenario calls Main-1 and Flexible-1.
    std::map<std::string, std::string> names;
    for (const json& step : report["steps"])
        for (const json& run : step.value("runs", json::array()))
            for (const json& created : run.value("created", json::array()))
                names[created.value("as", "")] = created.value("name", "");
    ASSERT_TRUE(names.contains("Main-1") && names.contains("Flexible-1"));
    size_t sections = 0;
    for (const json& layer : drawing["layers"])
        for (const json& object : layer.value("objects", json::array()))
            if (object.value("name", "") == names["Flexible-1"])
                for (const json& member : object.value("objects", json::array()))
                    if (member.contains("loft"))
                        sections = member["loft"]["sections"].size();
    EXPECT_EQ(sections, 36u);

    pugi::xml_document model;
    ASSERT_TRUE(model.load_file((out / "run" / "model.svg").c_str()));
    // A face is its element, or the first of its pieces where it passes through another face.
    const auto faces = [&model](const std::string& owner, const char* kind) {
        const std::string query = "//*[@id='drawing']/*[@data-owner='" + owner + "' and @data-kind='" + kind +
                                  "' and (not(@data-piece) or @data-piece='1')]";
        return model.select_nodes(query.c_str()).size();
    };
    EXPECT_EQ(faces(names["Main-1"], "extrusion"), 2u + 2u + 1u);
    // A round section is four quarter spans, each taken in kModelSamplesPerSpan steps.
    EXPECT_EQ(faces(names["Flexible-1"], "loft-surface"), (sections - 1) * 4 * Standin::kModelSamplesPerSpan);
    EXPECT_FALSE(model.select_node("//*[@id='note']")) << "the drawing has bodies";
    ExpectDrawableNumbers(model.child("svg"), "//*[@id='model']");
    ExpectTheReadmesCopy("model.svg");
}

} // namespace
