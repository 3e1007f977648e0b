// ifc-mapping lists the IFC data mappings a drawing stores: for each its object types, a row per entity a
// type can become with the attributes and property sets the entity is given and their formulas; a drawing
// without mappings says so.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// Two mappings; the second is current. The pipe's first entity has an attribute, a property set without
// fields and one with two; the space has an entity text but no entities.
const json kIFCStepMappings = json::parse(R"~({"current": "Second", "mappings": [
  {"name": "First", "schema": 1, "text": "", "flag": true, "types": [
    {"universalName": "QV_PipeComponent", "entityFlag": true, "entity": "IF([Object.ComponentType] = 'Elbow','IfcFlowFitting', 'IfcFlowSegment')",
     "entities": [
       {"name": "IfcFlowSegment", "flag": true, "value": 0,
        "fields": [{"name": "ObjectType", "type": -1, "flags": [true, true, false], "text": "",
                    "formulas": [["", "QV_PipeComponent"]]},
                   {"name": "SystemName1", "type": -1, "flags": [true, true, false], "text": "",
                    "formulas": [["System", "[Object.strFamily]"]]},
                   {"name": "SystemName2", "type": -1, "flags": [true, true, false], "text": "",
                    "formulas": [["System", "[Object.strFamilyType]"]]}],
        "psets": [{"name": "BaseQuantities", "flag": true, "text": ""}, {"name": "System", "flag": true, "text": ""}]},
       {"name": "IfcGroup", "flag": true, "value": 0, "fields": [], "psets": []}]
},
    {"universalName": "Space", "entityFlag": true, "entity": "IfcSpace", "entities": []}]
},
  {"name": "Second", "schema": 1, "text": "", "flag": true, "types": []}]
})~");

// Both tests start from the same played run and only read from it. What they change goes to files
// under out, so neither test depends on the other's order.
class IFCMappingStep : public VzhostRun {
protected:
    // The run of tests/data/scenarios/ifc-mapping.json on a new drawing, played once for both tests.
    std::filesystem::path NewDrawingRun() { return Played(kTestScenarios + "ifc-mapping.json"); }
};

TEST_F(IFCMappingStep, ADrawingWithoutMappingsSaysSo) {
    const std::filesystem::path run = NewDrawingRun();
    // An empty path means there is no run to read, so the test ends here and does not look for a
    // report.
    ASSERT_FALSE(run.empty());
    const std::vector<json> steps = StepsNamed(Read(run / "report.json"), "ifc-mapping");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["mappings"], json::array());
    EXPECT_THAT(console, HasSubstr("no IFC data mappings\n"));
}

// The mappings are put into the saved JSON of a new drawing, which a second run then opens. That
// way the test needs no step that creates mappings.
TEST_F(IFCMappingStep, ListsEachMappingsTypesWithTheirEntitiesAttributesAndPropertySets) {
    const std::filesystem::path run = NewDrawingRun();
    ASSERT_FALSE(run.empty());
    json drawing = Read(run / "drawing.json");
    // Only the copy in memory gets the mappings. It is saved as mapped.json, and the shared run's
    // drawing.json stays as it was.
    drawing["ifcMappings"] = kIFCStepMappings;
    WriteText(out / "mapped.json", drawing.dump());
    WriteText(out / "table.json", R"({ "steps": [ {"step": "ifc-mapping"} ] })");
    // The scenario holds just the one step, so the mappings it lists can come only from the
    // drawing given with --open.
    ASSERT_EQ(Vzhost("run " + (out / "table.json").string() + " --open " + (out / "mapped.json").string() +
                     " --out " + (out / "table").string()),
              0)
        << console;

    const json report = Read(out / "table" / "report.json");
    const std::vector<json> steps = StepsNamed(report, "ifc-mapping");
    ASSERT_EQ(steps.size(), 1u);
    const json& mappings = steps[0]["mappings"];
    ASSERT_EQ(mappings.size(), 2u);
    EXPECT_EQ(mappings[0]["name"], "First");
    EXPECT_EQ(mappings[0]["current"], false);
    EXPECT_EQ(mappings[1]["current"], true);
    // A mapping without types still has the key, with an empty array.
    EXPECT_EQ(mappings[1]["types"], json::array());
    // One row per entity, or a single "(none)" row for a type without entities. The pipe type has
    // two entities and Space has none, which makes 3 rows. The second pipe row leaves type and
    // entity blank, since it continues the row above.
    const struct {
        const char* type;
        // An entity text that is a formula appears as a numbered reference, here "formula 1",
        // while plain text such as IfcSpace appears as it is.
        const char* entity;
        const char* entities;
        // The first part of a field's formula pair decides its column: an empty one makes it an
        // attribute, as with ObjectType, while "System" puts the field under that property set.
        const char* attributes;
        // Sets are separated by semicolons and fields by commas. BaseQuantities has no fields, so
        // its name stands alone.
        const char* psets;
    } expected[] = {
        {"QV_PipeComponent", "formula 1", "IfcFlowSegment", "ObjectType=QV_PipeComponent",
         "BaseQuantities; System: SystemName1=[Object.strFamily], SystemName2=[Object.strFamilyType]"},
        {"", "", "IfcGroup", "", ""},
        {"Space", "IfcSpace", "(none)", "", ""},
    };
    const json& rows = mappings[0]["types"];
    // The loop indexes expected by row, so a differing count must stop the test first. The message
    // then shows the rows that came.
    ASSERT_EQ(rows.size(), std::size(expected)) << rows.dump(1);
    for (size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows[row]["type"], expected[row].type);
        EXPECT_EQ(rows[row]["entity"], expected[row].entity);
        EXPECT_EQ(rows[row]["entities"], expected[row].entities);
        EXPECT_EQ(rows[row]["attributes"], expected[row].attributes);
        EXPECT_EQ(rows[row]["property sets"], expected[row].psets);
    }
    // The full formula text is kept once per mapping, in the place its number refers to. The plain
    // IfcSpace is not among the formulas.
    EXPECT_EQ(mappings[0]["formulas"], json::array({kIFCStepMappings["mappings"][0]["types"][0]["entity"]}));
    EXPECT_THAT(console, HasSubstr("  formula 1: IF([Object.ComponentType] = 'Elbow',"));
    EXPECT_THAT(console, HasSubstr("IFC data mapping \"Second\" (schema 1, current)\n"));
    // Compares the whole structure, so opening, listing and saving must not drop or alter even the
    // parts the table leaves out, such as the flags.
    EXPECT_EQ(Read(out / "table" / "drawing.json")["ifcMappings"], kIFCStepMappings)
        << "the drawing keeps its mappings";
}

} // namespace
