// The annotation scenario, played on the drawing the demo saves, prints what its page shows: the label tool
// labels the demo's runs by the names the demo gave them, a second label of a run replaces the first, a
// moved label draws its leader, the pane gives a label another symbol, labels follow their runs when the runs
// move or are deleted (and come back with them), and the ducting settings' OK updates the duct labels.

#include "VzhostRun.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;

class AnnotationScenario : public ScenarioRun {
protected:
    AnnotationScenario() : ScenarioRun("annotation.json", "", "demo.json") {}

    // The rows of the nth label table; none when the run printed fewer.
    json LabelTable(size_t nth) const {
        const std::vector<json> tables = StepsNamed(report, "label-table");
        return nth < tables.size() ? tables[nth]["labels"] : json::array();
    }
    static std::vector<std::string> Column(const json& rows, const std::string& column) {
        std::vector<std::string> values;
        for (const json& row : rows)
            values.push_back(row[column]);
        return values;
    }
};

TEST_F(AnnotationScenario, PrintsWhatThePageShowsAndLabelsFollowTheirRuns) {
    for (const char* introduction :
         {"all fifteen fields under `fields`",
          "back to the middle of the transition:", "which then shows the size, the velocity and the",
          "the same undo event:", "and `undo` brings both back:", "and the duct labels show their flows",
          "two network classes:", "turns blue:"}) {
        SCOPED_TRACE(introduction);
        std::string text;
        for (const std::string& line : DocBlock("docs/scenarios/annotation.md", introduction))
            text += line + "\n";
        ASSERT_FALSE(text.empty());
        EXPECT_THAT(console, ::testing::HasSubstr(text));
    }
    using ::testing::ElementsAre;
    EXPECT_THAT(Column(LabelTable(0), "target"),
                ElementsAre("Main-1", "Transition-1", "Branch-1", "Flexible-1", "Heating-1"));
    EXPECT_THAT(Column(LabelTable(1), "target"),
                ElementsAre("Transition-1", "Branch-1", "Flexible-1", "Main-1", "Heating-1"))
        << "labelling Main-1 again leaves one label on it";
    EXPECT_EQ(LabelTable(0)[4]["at"], "4925 mm, -2000 mm");
    EXPECT_EQ(LabelTable(2)[4]["at"], "4925 mm, -1000 mm") << "the label went north with its run";
    EXPECT_EQ(LabelTable(3).size(), 4u) << "the deleted branch took its label";
    EXPECT_EQ(LabelTable(4), LabelTable(2)) << "undo brought both back as they were";

    const json first = LabelTable(0)[0]["fields"];
    EXPECT_EQ(first["Material"], "Galvanised rectangular duct");
    EXPECT_EQ(first["Length"], "3600 mm");
    EXPECT_EQ(first["FamilyTypeName"], "Supply Air");
    EXPECT_EQ(LabelTable(5)[3]["Flow"], "666.6 l/s") << "2400 m³/h in the new flow unit, cut to one decimal";
    EXPECT_EQ(LabelTable(5)[4]["Flow"], LabelTable(4)[4]["Flow"]) << "the piping label keeps its units";

    // The plan shows each label's symbol with its values, in its layer.
    pugi::xml_document plan;
    ASSERT_TRUE(plan.load_file((out / "run" / "plan.svg").c_str()));
    std::map<std::string, std::vector<std::string>> textsByLayer;
    for (const pugi::xpath_node& label : plan.select_nodes("//g[@data-type='QV_MEPLabel']")) {
        const std::string layer =
            label.node().select_node("ancestor::g[@data-layer]").node().attribute("data-layer").value();
        for (const pugi::xpath_node& text : label.node().select_nodes(".//text"))
            textsByLayer[layer].push_back(text.node().child_value());
    }
    EXPECT_THAT(textsByLayer["Ventilation"], ::testing::IsSupersetOf({"500x300", "3.74 m/s", "111.1 l/s"}));
    EXPECT_THAT(textsByLayer["Heating"], ElementsAre("ØDN50", "1.11 l/s"));
    EXPECT_EQ(plan.select_nodes("//g[@data-type='QV_MEPLabel']/polyline[@data-kind='line']").size(), 5u)
        << "each label draws its leader, four of them without length";

    // The legend lists the two marked classes, a blue bar for the ducts' class (recoloured after it was
    // drawn) and a red dashed line for the pipes', and moved its control points with the margin.
    const pugi::xml_node legend = plan.select_node("//g[@data-type='QV_ClassLegend']").node();
    ASSERT_TRUE(legend);
    std::vector<std::string> names;
    for (const pugi::xpath_node& text : legend.select_nodes(".//text"))
        names.push_back(text.node().child_value());
    EXPECT_THAT(names, ElementsAre("M-Supply air", "H-Heating flow"));
    const pugi::xml_node bar = legend.select_node(".//polygon[@data-class='M-Supply air']").node();
    EXPECT_STREQ(bar.attribute("fill").value(), "#0060c0");
    const pugi::xml_node line = legend.select_node(".//polyline[@data-class='H-Heating flow']").node();
    EXPECT_STREQ(line.attribute("stroke").value(), "#c00000");
    EXPECT_TRUE(line.attribute("stroke-dasharray")) << "the class's dash style";

    const json& ventilation = Named(drawing["layers"], "Ventilation")["objects"];
    const auto found = std::find_if(ventilation.begin(), ventilation.end(), [](const json& node) {
        return node.value("universalName", "") == "QV_ClassLegend";
    });
    ASSERT_NE(found, ventilation.end());
    const json& values = (*found)["records"][0]["values"];
    EXPECT_EQ(values["CONTROLPOINT01X"], "-80") << "the margin of 80 took the first point from -50";
    EXPECT_EQ(values["CONTROLPOINT02X"], "-280") << "and the second along, the bar length kept";
    EXPECT_EQ(values["CONTROLPOINT01Y"], "-300") << "the row height a script set moved both points down";
    EXPECT_EQ(values["CONTROLPOINT02Y"], "-300");
    EXPECT_EQ(values["RowHeight"], "300") << "and the regeneration kept it";
}

namespace {

// A box in the picture's coordinates, y growing downwards.
struct PictureBox {
    double left, top, right, bottom;
};

std::vector<std::pair<double, double>> PicturePoints(const char* text) {
    std::vector<std::pair<double, double>> points;
    double x = 0, y = 0;
    for (std::istringstream in(text); in >> x && in.ignore(1, ',') && in >> y;)
        points.emplace_back(x, y);
    return points;
}

PictureBox BoxOf(const std::vector<std::pair<double, double>>& points) {
    PictureBox box{points[0].first, points[0].second, points[0].first, points[0].second};
    for (const auto& [x, y] : points)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    return box;
}

// The box a text's characters fill as the plan lays them out: from its baseline up 0.8 of its size and down
// 0.2, each character 0.6 of its size wide.
PictureBox TextBox(const pugi::xml_node& text) {
    const double x = text.attribute("x").as_double(), y = text.attribute("y").as_double();
    const double size = text.attribute("font-size").as_double();
    const std::string shown = text.child_value();
    const double width =
        0.6 * size * double(std::ranges::count_if(shown, [](char c) { return (c & 0xC0) != 0x80; }));
    const std::string anchor = text.attribute("text-anchor").value();
    const double left = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
    return {left, y - 0.8 * size, left + width, y + 0.2 * size};
}

} // namespace

// Each text of a label's symbol stands inside the symbol's frame and within its own row: no parting line of
// the frame runs through it.
TEST_F(AnnotationScenario, EachLabelTextStandsInsideItsRowOfTheFrame) {
    pugi::xml_document plan;
    ASSERT_TRUE(plan.load_file((out / "run" / "plan.svg").c_str()));
    size_t checked = 0;
    for (const pugi::xpath_node& symbol :
         plan.select_nodes("//g[@data-type='QV_MEPLabel']/g[@data-symbol]")) {
        const std::string name = symbol.node().attribute("data-symbol").value();
        SCOPED_TRACE(name);
        const pugi::xml_node outline = symbol.node().select_node("polygon").node();
        ASSERT_TRUE(outline) << "the frame";
        const PictureBox frame = BoxOf(PicturePoints(outline.attribute("points").value()));
        std::vector<double> partings;
        for (const pugi::xpath_node& line : symbol.node().select_nodes("polyline"))
            partings.push_back(BoxOf(PicturePoints(line.node().attribute("points").value())).top);
        for (const pugi::xpath_node& drawn : symbol.node().select_nodes(".//text")) {
            SCOPED_TRACE(drawn.node().child_value());
            const PictureBox box = TextBox(drawn.node());
            ++checked;
            EXPECT_GE(box.left, frame.left);
            EXPECT_LE(box.right, frame.right);
            EXPECT_GE(box.top, frame.top);
            EXPECT_LE(box.bottom, frame.bottom);
            for (const double parting : partings)
                EXPECT_FALSE(box.top < parting && parting < box.bottom) << "the parting line runs through it";
        }
    }
    EXPECT_EQ(checked, 11u) << "two texts in four labels' symbols, three in the branch label's";
}

// The plan draws the ducts and the heating pipes in their classes' pens, the ones the class legend object
// shows, and the picture's own legend shows the same pens: the colour the drawing's class holds, dashed for
// the dashed class.
TEST_F(AnnotationScenario, ThePlanDrawsEachObjectInItsClasssPenAsBothLegendsShowIt) {
    pugi::xml_document plan;
    ASSERT_TRUE(plan.load_file((out / "run" / "plan.svg").c_str()));
    size_t classesChecked = 0;
    for (const json& entry : drawing["classes"]) {
        if (!entry.contains("penFore"))
            continue;
        const std::string name = entry["name"];
        SCOPED_TRACE(name);
        ++classesChecked;
        char pen[8];
        std::snprintf(pen, sizeof pen, "#%02x%02x%02x", entry["penFore"][0].get<int>() / 257,
                      entry["penFore"][1].get<int>() / 257, entry["penFore"][2].get<int>() / 257);
        const bool dashed = entry.value("pen", 2) < 0;

        size_t drawn = 0;
        const std::string query = "//*[@id='drawing']//*[@data-class='" + name + "' and @stroke != 'none']";
        for (const pugi::xpath_node& element : plan.select_nodes(query.c_str())) {
            if (std::string(element.node().name()) == "g")
                continue;
            ++drawn;
            EXPECT_STREQ(element.node().attribute("stroke").value(), pen)
                << element.node().attribute("data-name").value();
            EXPECT_EQ(bool(element.node().attribute("stroke-dasharray")), dashed)
                << element.node().attribute("data-name").value();
        }
        EXPECT_GT(drawn, 3u) << "the network's objects and the legend's sample are in the class";

        const std::string legendQuery = "//g[@id='legend']/g[@data-class='" + name + "']";
        const pugi::xml_node row = plan.select_node(legendQuery.c_str()).node();
        ASSERT_TRUE(row);
        if (dashed) {
            EXPECT_STREQ(row.child("line").attribute("stroke").value(), pen);
            EXPECT_TRUE(row.child("line").attribute("stroke-dasharray"));
        } else {
            EXPECT_STREQ(row.child("rect").attribute("fill").value(), pen);
        }
    }
    EXPECT_EQ(classesChecked, 2u) << "M-Supply air and H-Heating flow";

    // The legend object's line is seen as the class's: a pixel wide at least, and as long as a dash and its
    // gap at the picture's scale, its width and dashes in the picture's units as every stroke's.
    const double unitsPerPixel =
        plan.select_node("//g[@id='drawing']").node().attribute("stroke-width").as_double();
    const pugi::xml_node line =
        plan.select_node("//g[@data-type='QV_ClassLegend']//polyline[@data-class='H-Heating flow']").node();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line.attribute("vector-effect"));
    EXPECT_GE(line.attribute("stroke-width").as_double() / unitsPerPixel, 1 - 1e-9);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(line.attribute("points").value(), "%lf,%lf %lf,%lf", &x1, &y1, &x2, &y2), 4);
    double dash = 0, gap = 0;
    ASSERT_EQ(std::sscanf(line.attribute("stroke-dasharray").value(), "%lf %lf", &dash, &gap), 2);
    EXPECT_GE(std::hypot(x2 - x1, y2 - y1), dash + gap);
}

// The model draws every body of a classed component in the component's class, as the plan draws its lines:
// the segments, elbows and junctions of the supply-air network and the heating pipes, not only the lofts.
TEST_F(AnnotationScenario, TheModelDrawsEveryBodyOfAClassedComponentInItsClass) {
    std::map<std::string, std::string> classOf; // of the drawing's named objects
    const std::function<void(const json&)> collect = [&](const json& nodes) {
        for (const json& node : nodes) {
            if (node.contains("name") && node.contains("class"))
                classOf[node["name"]] = node["class"];
            if (node.contains("objects"))
                collect(node["objects"]);
        }
    };
    for (const json& layer : drawing["layers"])
        collect(layer.value("objects", json::array()));
    pugi::xml_document model;
    ASSERT_TRUE(model.load_file((out / "run" / "model.svg").c_str()));
    std::set<std::string> classedOwners;
    for (const pugi::xpath_node& face : model.select_nodes("//*[@data-owner]")) {
        const std::string owner = face.node().attribute("data-owner").value();
        const auto found = classOf.find(owner);
        if (found == classOf.end() || found->second == "None")
            continue;
        classedOwners.insert(owner);
        EXPECT_EQ(face.node().attribute("data-class").value(), found->second) << owner;
    }
    // The demo's runs, elbows, transition, junction, flexible duct and heating pipes, by their identifiers.
    EXPECT_GE(classedOwners.size(), 12u);
}

} // namespace
