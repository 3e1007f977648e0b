// A scenario's void definitions and mappings: void-mappings stores them on the drawing's "VoidSettings"
// record in the rows the module reads (a reopened drawing gives the module the same definitions and
// mappings), void-table lists them by name, and a mapping naming no definition or two definitions of one name
// stop the run.

#include "VzhostRun.h"
#include "host/ModuleExports.h"
#include "standin/application/Application.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using json = nlohmann::json;
using VWFC::Definitions::sVoidDefinition;
using VWFC::Definitions::sVoidMap;

// The entries differ so that each path is exercised: "Walls" leaves out the object name, "Ducts"
// alone carries a field, a value and a record name, "Nothing" has neither hosts nor colliders, and
// "Risers" has colliders but no hosts. The void-table step comes second because it lists what the
// first step stored.
constexpr const char* kMappingsSteps = R"(
    {"step": "void-mappings",
     "definitions": [{"name": "Walls", "objectType": 68, "discipline": 4},
                     {"name": "Slabs", "objectType": 86, "objectName": "Slab", "discipline": 5},
                     {"name": "Ducts", "objectType": 86, "objectName": "QV_DuctComponent", "discipline": 2,
                      "fieldName": "System", "value": "Supply", "recordName": "Ducts"},
                     {"name": "Pipes", "objectType": 86, "objectName": "QV_PipeComponent", "discipline": 1}],
     "mappings": [{"name": "Building", "hosts": ["Walls", "Slabs"], "colliders": ["Ducts", "Pipes"]},
                  {"name": "Nothing"},
                  {"name": "Risers", "colliders": ["Pipes"]}]},
    {"step": "void-table"})";

class VoidMappingsStep : public VzhostRun {};

// Plays the steps once, then checks the result from two sides: the module's own readers on the
// saved drawing loaded into an application inside the test, and the report and console that the
// run left behind.
TEST_F(VoidMappingsStep, TheModuleReadsTheDefinitionsAndMappingsOfTheReopenedDrawing) {
    ASSERT_EQ(PlaySteps(kMappingsSteps), 0) << console;
    const json report = Read(out / "run" / "report.json");
    const json stored = StepsNamed(report, "void-mappings").at(0);
    // The steps give no identifiers, so the test takes them from the report, keyed by name, to
    // compare with what the module reads.
    std::map<std::string, TXString> identifiers;
    for (const json& definition : stored["definitions"])
        identifiers[definition["name"]] = TXString(definition["identifier"].get<std::string>());
    // Four entries mean four different names. The lookups below use operator[], which would
    // quietly add an empty identifier for a name that is absent.
    ASSERT_EQ(identifiers.size(), 4u);

    // Load and Get are handed only the vector to fill, so the application has to be running with
    // the drawing loaded before either is called.
    Standin::Application app;
    app.Register(app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    app.Doc().LoadFile((out / "run" / "drawing.json").string());

    std::vector<sVoidDefinition> definitions;
    ASSERT_TRUE(VWFC::Definitions::CVoidDefinitions::Load(definitions));
    // Must stop the test on a mismatch: the loop below runs to definitions.size() and indexes
    // expected with it, so a fifth definition would read past the array.
    ASSERT_EQ(definitions.size(), 4u);
    const struct {
        const char* name;
        int16_t objectType;
        const char* objectName;
        int32_t discipline;
    } expected[] = {{"Walls", 68, "", 4},
                    {"Slabs", 86, "Slab", 5},
                    {"Ducts", 86, "QV_DuctComponent", 2},
                    {"Pipes", 86, "QV_PipeComponent", 1}};
    // Compares by position, so the definitions must come back in the order the step gave them.
    for (size_t i = 0; i < definitions.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(definitions[i].name, expected[i].name);
        EXPECT_EQ(definitions[i].identifier, identifiers[expected[i].name]);
        EXPECT_EQ(definitions[i].objectType, expected[i].objectType);
        EXPECT_EQ(definitions[i].objectName, expected[i].objectName);
        EXPECT_EQ(definitions[i].discipline, expected[i].discipline);
        // Zero is expected for "Ducts" too, although it has a field name and a value.
        EXPECT_EQ(definitions[i].filterKind, 0);
    }
    EXPECT_EQ(definitions[2].fieldName, "System");
    EXPECT_EQ(definitions[2].value, "Supply");
    EXPECT_EQ(definitions[2].recordName, "Ducts");

    std::vector<sVoidMap> mappings;
    ASSERT_TRUE(VWFC::Definitions::CVoidMappings::Get(mappings));
    // Mappings hold identifiers where the step gave names, and the order within hosts and
    // colliders counts. Three mappings go in and two come out, so "Risers" moves from index 2 to
    // 1.
    EXPECT_THAT(mappings, ElementsAre(sVoidMap{"Building",
                                               {identifiers["Walls"], identifiers["Slabs"]},
                                               {identifiers["Ducts"], identifiers["Pipes"]}},
                                      sVoidMap{"Risers", {}, {identifiers["Pipes"]}}))
        << "a mapping without entries keeps no row";
    EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty());

    // The scenario places no objects, hence no voids, yet definitions and mappings are still
    // listed.
    const json table = StepsNamed(report, "void-table").at(0);
    EXPECT_THAT(table["voids"], ::testing::IsEmpty());
    ASSERT_EQ(table["definitions"].size(), 4u);
    // The table shows values as text: object type 86 becomes "86" and discipline 5 becomes "5
    // structural".
    EXPECT_EQ(table["definitions"][1], json::parse(R"({"definition": "Slabs", "kind": "86", "object": "Slab",
                                                       "discipline": "5 structural"})"));
    EXPECT_EQ(table["mappings"], json::parse(R"([{"mapping": "Building", "hosts": "Walls, Slabs",
                                                  "colliders": "Ducts, Pipes"},
                                                 {"mapping": "Risers", "hosts": "", "colliders": "Pipes"}])"));
    EXPECT_THAT(console,
                HasSubstr("void mapping \"Building\": hosts Walls, Slabs; colliders Ducts, Pipes\n"));
}

// Every case is a run of its own with a single step, so the messages say step 1, while the indexes
// into definitions and mappings count from 0. Discipline 6 lies just above the accepted range.
TEST_F(VoidMappingsStep, AMappingNamingNoDefinitionOrTwoDefinitionsOfOneNameStopTheRun) {
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {R"({"step": "void-mappings", "definitions": [{"name": "Walls", "objectType": 68}],
             "mappings": [{"name": "Building", "hosts": ["Walls"], "colliders": ["Ducts"]}]})",
         "step 1 (void-mappings): mappings[0]: colliders: no void definition named \"Ducts\""},
        {R"({"step": "void-mappings", "definitions": [{"name": "Walls", "objectType": 68},
                                                       {"name": "Walls", "objectType": 86}]})",
         "step 1 (void-mappings): definitions[1]: name: a second void definition named \"Walls\""},
        {R"({"step": "void-mappings", "definitions": [{"name": "Walls", "objectType": 68, "discipline": 6}]})",
         "step 1 (void-mappings): definitions[0]: discipline: 6 is none of 0 to 5"},
        {R"({"step": "void-mappings", "definitions": [{"name": "", "objectType": 68}]})",
         "step 1 (void-mappings): definitions[0]: name: a void definition needs a name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(PlaySteps(c.step), 1);
        EXPECT_THAT(console, HasSubstr(c.message));
    }
}

} // namespace
