// The equipment library scenario builds the symbols of "Zeruzid Equipment.vwx": each symbol holds a plan
// outline, an extruded body and its connectors, described and turned so that their axes point out of the
// equipment. The shipped library is the drawing the scenario saves, so the two cannot drift apart.

#include "ListedSymbols.h"
#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <array>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both paths are kept because the symbol listing is given the folder, while the comparison with
// the scenario's drawing is given the file in it.
const fs::path kLibraryFolder = fs::path(ZERUZID_SOURCE_DIR) / "content" / "Zeruzid" / "Duct - Air Terminals";
const fs::path kLibrary = kLibraryFolder / "Zeruzid Equipment.vwx";

using Vector = std::array<double, 3>;

// What a connector of a symbol holds, sizes in mm and flows in the host's mm³/s.
struct ConnectorCase {
    // Links a row to its symbol by exact text. A row whose text is not also in kSymbols is never
    // picked up by the loop that compares parameters.
    const char* symbol;
    const char* universalName;
    int family;
    int shape; // 0 round, 1 rectangular
    // Compared only when shape is 0; width and height only when it is not. The sizes that do not
    // apply are left at 0 in the table and go unchecked.
    double radius;
    double width;
    double height;
    int flowDirection; // 0 in, 1 out
    // Compared exactly with the third row of the connector's matrix, so it has to be a
    // whole-number unit vector such as {-1, 0, 0}.
    Vector axis;
    bool primary;
    double minFlow;
    double maxFlow;
};

constexpr const char* kDuct = "QV_DuctConnector";
constexpr const char* kPipe = "QV_PipeConnector";
// One litre is 1,000,000 mm³, so 45 * kLitre stands for 45,000,000 mm³/s.
constexpr double kLitre = 1e6; // mm³/s per l/s

// Families: ducts 0 supply air, 2 exhaust air; pipes 0 hydronic supply, 2 sanitary, 4 domestic hot water,
// 5 domestic cold water. In member order within each symbol.
const ConnectorCase kConnectors[] = {
    {"Square Ceiling Diffuser 300", kDuct, 0, 0, 80, 0, 0, 0, {1, 0, 0}, true, 10 * kLitre, 45 * kLitre},
    {"Square Ceiling Diffuser 600", kDuct, 0, 0, 125, 0, 0, 0, {1, 0, 0}, true, 30 * kLitre, 140 * kLitre},
    {"Linear Slot Diffuser 1200", kDuct, 0, 0, 80, 0, 0, 0, {0, 0, 1}, true, 15 * kLitre, 60 * kLitre},
    {"Extract Grille 400x200", kDuct, 2, 1, 0, 400, 200, 1, {0, 0, 1}, true, 20 * kLitre, 100 * kLitre},
    {"Circulator Pump DN25", kPipe, 0, 0, 12.5, 0, 0, 0, {-1, 0, 0}, true, 0.05 * kLitre, 0.9 * kLitre},
    {"Circulator Pump DN25", kPipe, 0, 0, 12.5, 0, 0, 1, {1, 0, 0}, false, 0.05 * kLitre, 0.9 * kLitre},
    {"Circulator Pump DN32", kPipe, 0, 0, 16, 0, 0, 0, {-1, 0, 0}, true, 0.1 * kLitre, 1.8 * kLitre},
    {"Circulator Pump DN32", kPipe, 0, 0, 16, 0, 0, 1, {1, 0, 0}, false, 0.1 * kLitre, 1.8 * kLitre},
    {"In-line Duct Fan 250", kDuct, 0, 0, 125, 0, 0, 0, {-1, 0, 0}, true, 30 * kLitre, 300 * kLitre},
    {"In-line Duct Fan 250", kDuct, 0, 0, 125, 0, 0, 1, {1, 0, 0}, false, 30 * kLitre, 300 * kLitre},
    {"Wash-hand Basin", kPipe, 5, 0, 7.5, 0, 0, 0, {0, 1, 0}, true, 0, 0.1 * kLitre},
    {"Wash-hand Basin", kPipe, 4, 0, 7.5, 0, 0, 0, {0, 1, 0}, false, 0, 0.1 * kLitre},
    {"Wash-hand Basin", kPipe, 2, 0, 16, 0, 0, 1, {0, 1, 0}, false, 0, 0.5 * kLitre},
};

// The order counts: the shipped library has to list its symbols in just this sequence, and
// kConnectors groups its rows in the same one.
const char* const kSymbols[] = {"Square Ceiling Diffuser 300", "Square Ceiling Diffuser 600",
                                "Linear Slot Diffuser 1200",   "Extract Grille 400x200",
                                "Circulator Pump DN25",        "Circulator Pump DN32",
                                "In-line Duct Fan 250",        "Wash-hand Basin"};

// Parameter values are stored as text. A missing name or text without a leading number throws,
// which fails the test instead of passing as 0.
double Number(const json& values, const char* name) {
    return std::stod(values.at(name).get<std::string>());
}

// The leading integer of a parameter, as the module reads pop-up values.
int Integer(const json& values, const char* name) {
    return std::stoi(values.at(name).get<std::string>());
}

// Callers ask for row 2, the object's own z axis in the symbol's coordinates. A node without a
// matrix is unturned, so that axis is {0, 0, 1}.
Vector MatrixRow(const json& node, int row) {
    if (!node.contains("matrix"))
        return row == 2 ? Vector{0, 0, 1} : Vector{};
    const json& v = node["matrix"]["rows"][row];
    return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
}

// A node without a matrix has not been moved, so it yields the origin.
Vector Offset(const json& node) {
    if (!node.contains("matrix"))
        return {};
    const json& offset = node["matrix"]["offset"];
    return {offset[0].get<double>(), offset[1].get<double>(), offset[2].get<double>()};
}

// The drawing, report, console and out members read by the tests come from ScenarioRun.
class EquipmentLibrary : public ScenarioRun {
protected:
    EquipmentLibrary() : ScenarioRun("content/equipment-library.json") {}

    const json& Definition(const std::string& name) const { return Named(drawing["definitions"], name); }
};

TEST_F(EquipmentLibrary, EachSymbolHoldsAnOutlineABodyAndItsConnectors) {
    for (const char* symbol : kSymbols) {
        // Names the symbol in any failure below, since one assertion serves all symbols. A failing
        // ASSERT ends the whole test, so later symbols then go unchecked.
        SCOPED_TRACE(symbol);
        const json& definition = Definition(symbol);
        const std::vector<json> outlines = MembersOfKind(definition, ObjectKinds::Polygon);
        ASSERT_EQ(outlines.size(), 1u) << "a plan outline";
        EXPECT_GE(outlines[0]["points"].size(), 3u);
        const std::vector<json> bodies = MembersOfKind(definition, ObjectKinds::Extrude);
        ASSERT_EQ(bodies.size(), 1u) << "an extruded body";
        // The two extrusion values are the body's lower and upper limits; equal ones would mean a
        // body without height.
        EXPECT_GT(bodies[0]["extrusion"][1].get<double>(), bodies[0]["extrusion"][0].get<double>());
        ASSERT_EQ(MembersOfKind(bodies[0], ObjectKinds::Polygon).size(), 1u) << "the body's outline";

        // Keeps the table's order. "Wash-hand Basin", for example, collects three rows with the
        // families 5, 4 and 2.
        std::vector<const ConnectorCase*> expected;
        for (const ConnectorCase& c : kConnectors)
            if (std::string(c.symbol) == symbol)
                expected.push_back(&c);
        const std::vector<json> connectors = MembersOfKind(definition, ObjectKinds::Parametric);
        // Has to stop the test on a mismatch, because the loop indexes expected with the
        // connector's position.
        ASSERT_EQ(connectors.size(), expected.size());
        // Connectors are paired with rows by position, not by family: swapping the basin's cold
        // and hot water connectors in the scenario fails here.
        for (size_t k = 0; k < connectors.size(); ++k) {
            SCOPED_TRACE(connectors[k].value("name", ""));
            const ConnectorCase& c = *expected[k];
            const json& values = connectors[k]["records"][0]["values"];
            EXPECT_EQ(connectors[k]["universalName"], c.universalName);
            EXPECT_EQ(Integer(values, "__Family"), c.family);
            EXPECT_EQ(Integer(values, "Shape"), c.shape);
            if (c.shape == 0) {
                // Exact comparison works because sizes such as 12.5 and 7.5 have exact binary
                // values; the flows below are products like 0.05 * kLitre and get a tolerance.
                EXPECT_EQ(Number(values, "Radius"), c.radius);
            } else {
                EXPECT_EQ(Number(values, "Width"), c.width);
                EXPECT_EQ(Number(values, "Height"), c.height);
            }
            EXPECT_EQ(Integer(values, "FlowDirection"), c.flowDirection);
            EXPECT_EQ(values.at("Primary").get<std::string>() == "TRUE", c.primary);
            EXPECT_NEAR(Number(values, "MinFlow"), c.minFlow, 1e-6);
            EXPECT_NEAR(Number(values, "MaxFlow"), c.maxFlow, 1e-6);
            EXPECT_EQ(MatrixRow(connectors[k], 2), c.axis);
            EXPECT_FALSE(values.at("Family").get<std::string>().empty()) << "named at its regeneration";
            EXPECT_FALSE(values.at("Description").get<std::string>().empty());
        }
    }
}

// A connector lies on or beyond its body's box and its axis leads away from the body's middle, so that a
// duct or pipe drawn from it runs out of the equipment.
TEST_F(EquipmentLibrary, EveryConnectorPointsOutOfItsBody) {
    for (const char* symbol : kSymbols) {
        SCOPED_TRACE(symbol);
        const json& definition = Definition(symbol);
        const std::vector<json> bodies = MembersOfKind(definition, ObjectKinds::Extrude);
        ASSERT_EQ(bodies.size(), 1u);
        const json& body = bodies[0];
        // The z limits come straight from the extrusion, raised by the body's offset. The x and y
        // limits start inverted so that the first outline point replaces them.
        Vector low{1e300, 1e300, Offset(body)[2] + body["extrusion"][0].get<double>()};
        Vector high{-1e300, -1e300, Offset(body)[2] + body["extrusion"][1].get<double>()};
        // Copied, so that it does not depend on the lifetime of the list it is taken from.
        const json outline = MembersOfKind(body, ObjectKinds::Polygon).at(0);
        for (const json& point : outline["points"])
            for (int k = 0; k < 2; ++k) {
                // Only the offset is applied to the points, so the box is right for a body that is
                // not turned.
                low[k] = std::min(low[k], point[k].get<double>() + Offset(body)[k]);
                high[k] = std::max(high[k], point[k].get<double>() + Offset(body)[k]);
            }
        for (const json& connector : MembersOfKind(definition, ObjectKinds::Parametric)) {
            SCOPED_TRACE(connector.value("name", ""));
            const Vector at = Offset(connector);
            const Vector axis = MatrixRow(connector, 2);
            bool outside = false;
            double away = 0;
            for (int k = 0; k < 3; ++k) {
                // One axis on or past a limit is enough, and a connector lying exactly on a face
                // counts as outside.
                outside = outside || at[k] <= low[k] || at[k] >= high[k];
                // Sums the dot product of the axis with the way from the box's middle to the
                // connector. With x limits -100 and 100, a connector at x = 100 with axis {1, 0,
                // 0} gives 100; turned to {-1, 0, 0} it gives -100 and fails.
                away += (at[k] - (low[k] + high[k]) / 2) * axis[k];
            }
            EXPECT_TRUE(outside) << "not inside the body";
            EXPECT_GT(away, 0) << "the axis points out of the body";
        }
    }
}

TEST_F(EquipmentLibrary, TheShippedLibraryIsWhatTheScenarioBuilds) {
    ExpectShippedDrawing(kLibrary, "docs/scenarios/equipment-library.md");

    // Demands the same names in the same order and no others, so a symbol added to the library
    // also needs its entry in kSymbols.
    EXPECT_THAT(ListedSymbols(kLibraryFolder), ::testing::ElementsAreArray(kSymbols));
}

TEST_F(EquipmentLibrary, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/equipment-library.md", "`scenarios/content/equipment-library.json` builds");
    // The 13 connector rows and the header make 14 lines; a new connector needs a new line on the
    // page too.
    ASSERT_EQ(block.size(), std::size(kConnectors) + 1) << "the header and a row per connector";
    // The added line break makes the match reach the end of the printed line, so a page line cut
    // short does not pass. The order of the lines is not checked.
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

// The connectors of a symbol kept in a symbol folder are listed as well, in definition-list order.
TEST_F(EquipmentLibrary, SymbolConnectorsLooksIntoSymbolFolders) {
    // A copy, so the fixture's drawing stays as the scenario saved it.
    json folded = drawing;
    json& definitions = folded["definitions"];
    // Nodes without a name compare as null instead of throwing.
    const auto first = std::ranges::find(definitions, json("Square Ceiling Diffuser 300"),
                                         [](const json& node) { return node.value("name", json()); });
    // Guards the dereference below, where the symbol is copied into a folder that then takes its
    // place in the list.
    ASSERT_NE(first, definitions.end());
    *first =
        json{{"kind", ObjectKinds::SymbolFolder}, {"name", "Diffusers"}, {"objects", json::array({*first})}};
    WriteText(out / "folded.json", folded.dump());
    WriteText(out / "list.json", R"({"steps": [{"step": "symbol-connectors"}]})");
    // Opens the folded drawing and writes to a subfolder of its own, so the report read below is
    // this run's and its only step is at index 0.
    ASSERT_EQ(Vzhost("run " + (out / "list.json").string() + " --open " + (out / "folded.json").string() +
                     " --out " + (out / "list").string()),
              0)
        << console;
    const json listed = Read(out / "list" / "report.json")["steps"][0]["symbolConnectors"];
    std::vector<std::string> symbols;
    for (const json& row : listed)
        symbols.push_back(row["symbol"]);
    ASSERT_EQ(symbols.size(), std::size(kConnectors));
    // The folder stands where its symbol stood, so the rows still follow kConnectors from the
    // first on.
    for (size_t k = 0; k < symbols.size(); ++k)
        EXPECT_EQ(symbols[k], kConnectors[k].symbol);
}

} // namespace
