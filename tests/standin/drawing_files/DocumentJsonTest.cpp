// Saving a document as JSON and loading it back: the whole document survives, and a malformed document
// is refused with a message naming the place, leaving the open document as it was.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// The tag is saved as its four characters, and the spoiled drawings below write "QVCO" by hand to
// address the same data.
constexpr OSType kSavedTag = MakeOSType("QVCO");

// A class with every attribute away from a new class's.
const SClassAttributes kSavedClassAttributes{"Supply air",
                                             2,
                                             {0, 0xa0a0, 0},
                                             {0x1010, 0x2020, 0x3030},
                                             -3,
                                             {0, 0x6060, 0},
                                             {0xeeee, 0xeeee, 0},
                                             14,
                                             60,
                                             true,
                                             true};

// One of everything the document holds.
class DocumentJson : public DocumentFixture {
protected:
    // The order of creation matters, because other tests address the saved drawing by position. On
    // layers[0] the line "A" is objects[0], the group objects[1] and the viewport objects[2]; on
    // layers[1] the parametric is objects[0] and the symbol instance objects[1]. Classes 1 and 2
    // are "Pipes" and "M-Supply air", after "None" at 0. An object put in between shifts the
    // places that the expected messages name.
    void SetUp() override {
        // The type has to exist before an object of it is created further down. Field 0, "Flow",
        // takes a number and defaults to 0.5; field 1, "Kind", is a choice between A and B and
        // defaults to A.
        doc.DefineParametricType(
            {"QV_Pump",
             "Pump",
             {{"Flow", 3, "0.5", {}, {}, "Flow"}, {"Kind", 8, "A", {"A", "B"}, {"a", "b"}, "Kind"}}});
        const InternalIndex pipes = *doc.Classes().Add("Pipes");
        // This class gets a marker and a pen colour only, the next one every attribute, and "None"
        // stays as it is, so that both partly and fully set classes are saved.
        doc.Classes().SetMarker(pipes, {2, 4.5, 15});
        doc.Classes().SetPenFore(pipes, {0xc000, 0x1000, 0});
        const InternalIndex supply = *doc.Classes().Add("M-Supply air");
        doc.Classes().SetAttributes(supply, kSavedClassAttributes);

        HostObject* format = doc.CreateRecordFormat("Asset");
        // "Tag" becomes field 0 and "Kind" field 1 of the format; records address their values by
        // these positions.
        doc.AddField(format, {"Tag", 4, "none", {}, {}, {}});
        doc.AddField(format, {"Kind", 8, "A", {"A", "B"}, {}, {}});
        doc.SetObjectVariable(format, 900, TVariableBlock(false));
        // Tagged data and object variables are put on a format as well as on the line below, since
        // both definitions and drawn objects have to keep them.
        format->tagged[kSavedTag][{0, 0}] = TVariableBlock(TRGBColor{1, 2, 3});
        HostObject* symbol = doc.CreateSymbolDefinition("Valve");
        // A symbol type is accepted on a symbol definition alone; the spoiled drawings put one on
        // a line and expect it to be refused.
        symbol->symbolType = 1;
        Named(ObjectKinds::Line, "Stem", symbol)->points = {{0, 0, 0}, {0, 10, 0}};

        HostObject* line = Named(ObjectKinds::Line, "A");
        // A fraction and a negative coordinate show that points are not rounded or cut on their
        // way through JSON.
        line->points = {{0, 0, 0}, {10.25, -3, 1}};
        line->classIndex = pipes;
        line->selected = true;
        line->beginMarker = {{1, 2, 3}, true};
        line->byClass = kClassAttribute_FillColor | kClassAttribute_ArrowHeads;
        // Only field 1 gets a value, and one other than its default A. Field 0 stays unset, so the
        // record saves no value for "Tag".
        Standin::Document::SetFieldValue(doc.AttachRecord(line, format), 1, "B");
        // This is tagged[0] in the saved line. Its type is int16, so the spoiled drawing that
        // raises the value to 40000 goes past the upper limit of 32767.
        line->tagged[kSavedTag][{1, 2}] = TVariableBlock(int16_t{-4});
        // 200 does not fit a signed byte, so it comes back right only if the value is kept as
        // unsigned.
        line->tagged[kSavedTag][{1, 3}] = TVariableBlock(uint8_t{200});
        line->variables[42] = TVariableBlock(TransformMatrix{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {5, 6, 7}});
        HostObject* group = Named(ObjectKinds::Group, "Group");
        group->locked = true;
        HostObject* text = Named(ObjectKinds::Text, "Label", group);
        text->textJustification = 3;
        // Variable 17 takes a number here; the spoiled drawings replace it with a text to see the
        // type checked against the object.
        doc.SetObjectVariable(text, 17, TVariableBlock(8.5));
        HostObject* view = Named(ObjectKinds::Viewport, "View");
        // Asking for a viewport's group of a kind makes it when it is not there yet, so this call
        // both creates group 1 and names it as the container of the note.
        Named(ObjectKinds::Text, "Note", doc.ViewportGroup(view, 1));
        // Group 4 stays empty and becomes objects[1] of the viewport. The spoiled drawings alter
        // this one: its kind to 5, which is out of range, or to 1, which the first group already
        // has.
        doc.ViewportGroup(view, 4);

        HostObject* level = doc.CreateLayer("Level 1");
        level->layer = {3000, 250, 2, 4, Standin::Document::PlacementMatrix({1, 2, 3}, 30), false};
        level->layer.scale = 50;
        HostObject* pump = doc.CreateParametric("QV_Pump", level);
        doc.SetName(pump, "Pump-1");
        pump->matrix = Standin::Document::PlacementMatrix({100, 50, 0}, 45);
        // Only "Flow" is set. "Kind" is left alone so that the reloaded record has to answer with
        // the default of its format.
        Standin::Document::SetFieldValue(Standin::Document::ParametricRecord(pump), 0, "2.75");
        doc.CreateObject(ObjectKinds::Locus, pump)->points = {{1, 1, 0}};
        doc.SetName(doc.CreateSymbolInstance(symbol, level), "Valve-1");
        // The second layer is made active, so objects created later without a container land on
        // layers[1], and a reload that just took the first layer as active would be noticed.
        doc.SetActiveLayer(level);

        doc.SetProgramVariable(1809, TVariableBlock(TRGBColor{65280, 0, 0}));
        doc.SetProgramVariable(500, TVariableBlock(int32_t{12}));
        doc.SetCurrentView(3);
        doc.SetDocumentFile("/drawings/plant.vwx");
        doc.SetDrawingHeaderPresent(false);
    }
};

TEST_F(DocumentJson, AReloadedDocumentSavesTheSame) {
    const json saved = doc.Save();
    Standin::Application other;
    // Without an object already there, a load that added to the document instead of replacing it
    // would go unnoticed.
    other.Doc().CreateObject(ObjectKinds::Line); // replaced by the load
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().Save(), saved);

    // Equal JSON does not prove enough, because something that saving and loading both dropped
    // would be missing on both sides. The rest therefore reads the loaded document through the
    // SDK.
    ISDK& loaded = other.SDK();
    MCObjectHandle instance = loaded.GetNamedObject("Valve-1");
    // The instance is saved with the name of its definition, so the pointer between the two has to
    // be found again on loading.
    EXPECT_EQ(loaded.GetSymbolDefinition(instance), loaded.GetNamedObject("Valve"));
    EXPECT_EQ(loaded.GetSymbolDefinitionType(loaded.GetNamedObject("Valve")), 1);
    EXPECT_EQ(loaded.GetSymbolDefinitionType(instance), 0) << "only a symbol definition has a type";
    MCObjectHandle record = loaded.GetParametricRecord(loaded.GetNamedObject("Pump-1"));
    TXString value;
    ASSERT_TRUE(loaded.GetFieldValue(record, 0, value));
    EXPECT_EQ(value, "2.75");
    ASSERT_TRUE(loaded.GetFieldValue(record, 1, value));
    EXPECT_EQ(value, "A") << "a parameter never set reads its default";
    EXPECT_EQ(loaded.GetObjectName(loaded.GetActiveLayer()), "Level 1");
    EXPECT_EQ(loaded.GetDrawingHeader(), nullptr);
    TXString file;
    ASSERT_TRUE(loaded.GetDocumentFile(file));
    EXPECT_EQ(file, "/drawings/plant.vwx");
    // The class was added as "Pipes"; the lookup ignores letter case, here and for "m-supply AIR"
    // below.
    EXPECT_EQ(loaded.ClassNameToIndex("pipes"), 1);
    TRGBColor pen;
    ASSERT_TRUE(loaded.GetClassPenColorFore(1, pen));
    EXPECT_EQ(pen, (TRGBColor{0xc000, 0x1000, 0}));
    ASSERT_TRUE(loaded.GetClassPenColorFore(0, pen));
    EXPECT_EQ(pen, TRGBColor{}) << "a class never given a colour draws black and saves none";
    // A missing key and black both read as black, so the saved JSON itself is checked to see that
    // no colour was written for the class.
    EXPECT_FALSE(saved["classes"][0].contains("penFore"));
    SClassAttributes attributes;
    ASSERT_TRUE(loaded.GetClassAttributesByName("m-supply AIR", attributes));
    EXPECT_EQ(attributes, kSavedClassAttributes);
    EXPECT_EQ(saved["classes"][0].size(), 2u) << "a class that sets nothing saves its name and marker only";
    EXPECT_EQ(loaded.GetObjectAttributesByClass(loaded.GetNamedObject("A")),
              kClassAttribute_FillColor | kClassAttribute_ArrowHeads);
    // The active layer is "Level 1", which holds the pump and the valve instance. The pump's own
    // locus is a member of the pump and does not count here.
    EXPECT_EQ(other.Doc().Members(other.Doc().ActiveLayer()).size(), 2u);
    MCObjectHandle view = loaded.GetNamedObject("View");
    EXPECT_EQ(loaded.GetObjectType(view), ObjectKinds::Viewport);
    // The parent is compared with the group of kind 1, so a note that came back directly under the
    // viewport or in the other group would fail.
    EXPECT_EQ(loaded.ParentObject(loaded.GetNamedObject("Note")), loaded.GetViewportGroup(view, 1));
    // An empty group has to survive too, although it has no member to show for it.
    EXPECT_NE(loaded.GetViewportGroup(view, 4), nullptr);
}

TEST_F(DocumentJson, AFileRoundTripKeepsTheDocument) {
    // Going through a file adds the step of writing the JSON as text and parsing it again, which
    // the reload from memory leaves out.
    const std::string path = (std::filesystem::path(testing::TempDir()) / "standin-roundtrip.json").string();
    doc.SaveFile(path);
    Standin::Application other;
    other.Doc().LoadFile(path);
    EXPECT_EQ(other.Doc().Save(), doc.Save());
    std::filesystem::remove(path);
}

TEST_F(DocumentJson, AnInstanceWhoseDefinitionWasDeletedReloadsWithoutOne) {
    // Deleting a definition leaves its instances in place and clears their pointer, which the next
    // line makes sure of before the save is worth testing.
    doc.Delete(doc.Find("Valve"));
    ASSERT_EQ(doc.Find("Valve-1")->symbolDefinition, nullptr);
    const json saved = doc.Save();
    Standin::Application other;
    other.Doc().Load(saved);
    const HostObject* instance = other.Doc().Find("Valve-1");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->symbolDefinition, nullptr);
    // Saving once more shows that the missing definition is a stable state, neither filled in nor
    // reported as an unknown name on loading.
    EXPECT_EQ(other.Doc().Save(), saved);
}

TEST_F(DocumentJson, FieldsSharingANameKeepTheirOwnValues) {
    HostObject* format = doc.Find("Asset");
    // The format now has the fields Tag, Kind, Tag at positions 0, 1 and 2. Saved by name alone,
    // the values of 0 and 2 would fall under one key and one of them would be lost.
    doc.AddField(format, {"Tag", 4, "none", {}, {}, {}});
    HostObject* record = Standin::Document::RecordByName(doc.Find("A"), "Asset");
    Standin::Document::SetFieldValue(record, 0, "first");
    Standin::Document::SetFieldValue(record, 2, "second");

    Standin::Application other;
    other.Doc().Load(doc.Save());
    const HostObject* loaded = Standin::Document::RecordByName(other.Doc().Find("A"), "Asset");
    EXPECT_EQ(Standin::Document::FieldValue(loaded, 0), TXString("first"));
    // "B" was set in SetUp, and it shows that the repeated name next to it does not shift the
    // values of other fields.
    EXPECT_EQ(Standin::Document::FieldValue(loaded, 1), TXString("B"));
    EXPECT_EQ(Standin::Document::FieldValue(loaded, 2), TXString("second"));
}

// A record's values are saved under their fields' names, a field sharing its name with an earlier one (letter
// case ignored) under "#" and its position, and a field without a value of the record's own not at all.
TEST_F(DocumentJson, RecordValuesAreSavedUnderTheirKeys) {
    struct Case {
        const char* name;
        std::vector<const char*> fields;
        // Pairs of a field's position and the value set for it. A position not listed stays unset
        // and must not appear in the saved values.
        std::vector<std::pair<int16_t, const char*>> values;
        json saved;
    };
    // In the third case the fields are tag, TAG and Tag. Position 0 is unset and saves nothing,
    // yet its name still counts as the earlier one, so positions 1 and 2 are saved as "#1" and
    // "#2" and not under their names.
    const Case cases[] = {
        {"names out of order",
         {"Zone", "Area", "Mark"},
         {{0, "z"}, {1, "a"}, {2, "m"}},
         {{"Area", "a"}, {"Mark", "m"}, {"Zone", "z"}}},
        {"a name met again",
         {"Tag", "Kind", "Tag"},
         {{0, "first"}, {1, "k"}, {2, "second"}},
         {{"Tag", "first"}, {"Kind", "k"}, {"#2", "second"}}},
        {"a name met again in another case",
         {"tag", "TAG", "Tag"},
         {{1, "b"}, {2, "c"}},
         {{"#1", "b"}, {"#2", "c"}}},
        {"a value left at its default", {"B", "A"}, {{0, "b"}}, {{"B", "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The format and the line are named after the case, because all cases share one document,
        // where names must differ.
        HostObject* format = doc.CreateRecordFormat(c.name);
        for (const char* field : c.fields)
            ASSERT_GE(doc.AddField(format, {field, 4, "none", {}, {}, {}}), 0);
        const std::string lineName = std::string(c.name) + " line";
        HostObject* record = doc.AttachRecord(Named(ObjectKinds::Line, lineName.c_str()), format);
        for (const auto& [index, value] : c.values)
            Standin::Document::SetFieldValue(record, index, value);

        const json saved = doc.Save();
        // Level 1 is layers[1] and the active layer, so the line just made is the last of its
        // objects.
        const json& line = saved.at("layers").at(1).at("objects").back();
        // A wrong object here would make the checks below misleading, so its name is confirmed
        // first.
        ASSERT_EQ(line.value("name", ""), lineName) << "the line goes last on the active layer";
        EXPECT_EQ(line.at("records").at(0).at("format"), c.name);
        // The whole object is compared, which also catches a key that should not have been saved.
        EXPECT_EQ(line.at("records").at(0).at("values"), c.saved);
    }
}

TEST_F(DocumentJson, AMalformedDocumentIsRefusedAndNamesThePlace) {
    const json good = doc.Save();
    // Each entry holds a label, a change to the good drawing and the message expected for it. The
    // places follow the order in which SetUp creates things, and the message has to name the exact
    // place, down to the index inside an array where the fault lies in one element. For limits,
    // the cases use the nearest value outside: opacity 101 for 0 to 100, byClass 128 for 0 to 127,
    // reference number 2147483647 for 1 to 2147483646.
    const SpoiledDrawing cases[] = {
        {"not an object", [](json& d) { d = json::array(); }, "document: expected an object"},
        {"no layers", [](json& d) { d.erase("layers"); }, "layers: missing"},
        {"empty layers", [](json& d) { d["layers"] = json::array(); },
         "layers: a document needs at least one layer"},
        {"version", [](json& d) { d["version"] = 2; }, "version: unsupported version 2"},
        {"unknown format", [](json& d) { d["layers"][0]["objects"][0]["records"][0]["format"] = "X"; },
         "layers[0].objects[0].records[0].format: unknown format \"X\""},
        {"unknown field",
         [](json& d) { d["layers"][0]["objects"][0]["records"][0]["values"]["Colour"] = "red"; },
         "layers[0].objects[0].records[0].values.Colour: the format \"Asset\" has no field \"Colour\""},
        {"unknown class", [](json& d) { d["layers"][0]["objects"][0]["class"] = "Ducts"; },
         "layers[0].objects[0].class: unknown class \"Ducts\""},
        {"name taken", [](json& d) { d["layers"][0]["objects"][1]["name"] = "A"; },
         "layers[0].objects[1].name: the name \"A\" is empty or taken"},
        {"short tag", [](json& d) { d["layers"][0]["objects"][0]["tagged"][0]["tag"] = "QV"; },
         "layers[0].objects[0].tagged[0].tag: expected four characters, got \"QV\""},
        {"value type",
         [](json& d) { d["layers"][0]["objects"][0]["variables"][0]["value"]["type"] = "complex"; },
         "layers[0].objects[0].variables[0].value.type: unknown value type \"complex\""},
        {"int16 range", [](json& d) { d["layers"][0]["objects"][0]["tagged"][0]["value"]["value"] = 40000; },
         "layers[0].objects[0].tagged[0].value.value: expected a whole number from -32768 to 32767"},
        {"text size",
         [](json& d) {
             // This is the text "Label" inside the group. SetUp gave its variable 17 the number
             // 8.5, and a text in that place has a known value type but the wrong one for this
             // variable.
             d["layers"][0]["objects"][1]["objects"][0]["variables"][0]["value"] = {{"type", "text"},
                                                                                    {"value", "big"}};
         },
         "layers[0].objects[1].objects[0].variables[0].value: not a value of object variable 17 here"},
        {"symbol type of a line", [](json& d) { d["layers"][0]["objects"][0]["symbolType"] = 1; },
         "layers[0].objects[0].symbolType: only a symbol definition has a symbol type"},
        {"member kind", [](json& d) { d["layers"][0]["objects"][0]["kind"] = 31; },
         "layers[0].objects[0].kind: a kind 31 object cannot be a member"},
        {"contents of a line", [](json& d) { d["layers"][0]["objects"][0]["objects"] = json::array(); },
         "layers[0].objects[0].objects: a kind 2 object holds no objects"},
        {"symbol definition", [](json& d) { d["layers"][1]["objects"][1]["definition"] = "Gate"; },
         "layers[1].objects[1].definition: no symbol definition \"Gate\""},
        {"parametric format", [](json& d) { d["layers"][1]["objects"][0]["universalName"] = "QV_Fan"; },
         "layers[1].objects[0].universalName: no parametric format \"QV_Fan\""},
        {"active layer", [](json& d) { d["activeLayer"] = "Roof"; }, "activeLayer: no layer \"Roof\""},
        {"layer scale", [](json& d) { d["layers"][1]["layer"]["scale"] = 0; },
         "layers[1].layer.scale: expected a scale above 0"},
        {"first class", [](json& d) { d["classes"].erase(0); }, "classes: expected the class \"None\" first"},
        {"pen colour",
         [](json& d) {
             // A colour is saved as three channels. With two, the place named is the colour as a
             // whole, as no single channel is wrong.
             d["classes"][1]["penFore"] = json::array({1, 2});
         },
         "classes[1].penFore: expected three channels"},
        {"opacity", [](json& d) { d["classes"][2]["opacity"] = 101; },
         "classes[2].opacity: expected a whole number from 0 to 100"},
        {"line weight", [](json& d) { d["classes"][2]["lineWeight"] = -1; },
         "classes[2].lineWeight: expected a whole number from 0 to 32767"},
        {"description", [](json& d) { d["classes"][2]["description"] = 5; },
         "classes[2].description: expected a text"},
        {"attributes by class", [](json& d) { d["layers"][0]["objects"][0]["byClass"] = 128; },
         "layers[0].objects[0].byClass: expected a whole number from 0 to 127"},
        {"point",
         [](json& d) {
             d["layers"][0]["objects"][0]["points"][0] = json::array({1, 2});
         },
         "layers[0].objects[0].points[0]: expected three numbers"},
        {"definition kind", [](json& d) { d["definitions"][0]["kind"] = 2; },
         "definitions[0].kind: expected a record format (47), a symbol definition (16) or a symbol folder "
         "(92)"},
        {"program variable",
         [](json& d) {
             // The value is well formed in itself; what is refused is its type, checked against
             // the type the program variable of that number has.
             d["programVariables"][0]["value"] = {{"type", "int16"}, {"value", 1}};
         },
         "programVariables[0].value: a value of the wrong type for program variable 163"},
        {"number beyond the range of numbers",
         [](json& d) {
             // JSON text has no way to write infinity, so the value is put straight into the
             // parsed drawing. The message goes down to the coordinate, points[1][0].
             d["layers"][0]["objects"][0]["points"][1][0] = std::numeric_limits<double>::infinity();
         },
         "layers[0].objects[0].points[1][0]: the number is beyond the range of numbers"},
        {"reference number beyond the counter",
         [](json& d) { d["layers"][0]["objects"][0]["referenceNumber"] = 2147483647; },
         "layers[0].objects[0].referenceNumber: expected a whole number from 1 to 2147483646"},
        {"reference number 0", [](json& d) { d["layers"][0]["objects"][0]["referenceNumber"] = 0; },
         "layers[0].objects[0].referenceNumber: expected a whole number from 1 to 2147483646"},
        {"next reference number beyond int32", [](json& d) { d["nextReferenceNumber"] = 2147483648; },
         "nextReferenceNumber: expected a whole number from 1 to 2147483647"},
        {"length unit", [](json& d) { d["lengthUnit"] = "yd"; },
         "lengthUnit: expected one of mm, cm, m, in, ft"},
        {"length precision", [](json& d) { d["lengthPrecision"] = -1; },
         "lengthPrecision: expected a whole number from 0 to 20"},
        {"user origin of three numbers",
         [](json& d) {
             // The user origin is a point in the plane, so three numbers are one too many, while
             // an ordinary point needs exactly three.
             d["userOrigin"] = json::array({1, 2, 3});
         },
         "userOrigin: expected two numbers"},
        {"user origin of a text",
         [](json& d) {
             // The length of the array is right here, so the message points to the element that is
             // no number, userOrigin[1].
             d["userOrigin"] = json::array({1, "2"});
         },
         "userOrigin[1]: expected a number"},
        {"layer type", [](json& d) { d["layers"][1]["layer"]["type"] = 3; },
         "layers[1].layer.type: expected 1 (a design layer) or 2 (a sheet layer)"},
        {"tagged entry count beyond the limit",
         [](json& d) {
             // The limit is 1048576, so this count is one above it. A count is read from the
             // drawing without values to back it, which is why it has a limit of its own.
             d["layers"][0]["objects"][0]["taggedEntries"] =
                 json::array({{{"tag", "QVCO"}, {"id", 0}, {"valueType", 15}, {"count", 1048577}}});
         },
         "layers[0].objects[0].taggedEntries[0].count: expected a whole number from 0 to 1048576"},
        {"tagged entry values beyond the count",
         [](json& d) {
             // The count itself is valid, but one value is listed where it promises none. Here
             // even an empty value counts as one too many.
             d["layers"][0]["objects"][0]["taggedEntries"] = json::array(
                 {{{"tag", "QVCO"}, {"id", 0}, {"valueType", 15}, {"count", 0}, {"values", {nullptr}}}});
         },
         "layers[0].objects[0].taggedEntries[0].values: more values than the count"},
        {"a viewport's member that is no group",
         [](json& d) { d["layers"][0]["objects"][2]["objects"][1]["kind"] = 2; },
         "layers[0].objects[2].objects[1].variables[0].value: not a value of object variable 30001 here"},
        {"a viewport's group without a kind",
         [](json& d) { d["layers"][0]["objects"][2]["objects"][1].erase("variables"); },
         "layers[0].objects[2].objects[1]: a viewport holds only groups marked with a viewport group kind "
         "(object variable 30001, 1 to 4)"},
        {"a viewport's group of a kind out of range",
         [](json& d) { d["layers"][0]["objects"][2]["objects"][1]["variables"][0]["value"]["value"] = 5; },
         "layers[0].objects[2].objects[1]: a viewport holds only groups marked with a viewport group kind "
         "(object variable 30001, 1 to 4)"},
        {"two groups of one kind in a viewport",
         [](json& d) { d["layers"][0]["objects"][2]["objects"][1]["variables"][0]["value"]["value"] = 1; },
         "layers[0].objects[2].objects[1]: a second group of kind 1 in one viewport"},
    };
    // All cases start from the same good drawing, so each message comes from its one change.
    ExpectRefused(good, cases);
}

TEST_F(DocumentJson, AValueThatDoesNotFitItsFieldIsRefused) {
    HostObject* format = doc.Find("Asset");
    // The two fields become positions 2 and 3 of "Asset", with style 1 for whole numbers and style
    // 2 for TRUE, FALSE or a number. The record on line "A" has no values for them yet; the cases
    // write them.
    doc.AddField(format, {"Count", 1, "0", {}, {}, {}});
    doc.AddField(format, {"Spare", 2, "", {}, {}, {}});
    const json good = doc.Save();
    // The pump's "Flow" stands for the number parameters. Besides plain text it is given inputs
    // that the usual C and C++ conversions treat specially: 1e400 is beyond the largest double,
    // about 1.8e308, and "inf" and "nan" are read as numbers by strtod although no finite number
    // stands behind them.
    const SpoiledDrawing cases[] = {
        {"text in a number parameter",
         [](json& d) { d["layers"][1]["objects"][0]["records"][0]["values"]["Flow"] = "abc"; },
         "layers[1].objects[0].records[0].values.Flow: expected a number for the field \"Flow\", not "
         "\"abc\""},
        {"long text in a number parameter",
         [](json& d) {
             // The message quotes only the start of such a value and ends it with an ellipsis, so
             // a long value in a file does not make an equally long message.
             d["layers"][1]["objects"][0]["records"][0]["values"]["Flow"] = std::string(500, 'x');
         },
         "layers[1].objects[0].records[0].values.Flow: expected a number for the field \"Flow\", not "
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\""},
        {"a number beyond the doubles in a number parameter",
         [](json& d) { d["layers"][1]["objects"][0]["records"][0]["values"]["Flow"] = "1e400"; },
         "layers[1].objects[0].records[0].values.Flow: expected a number for the field \"Flow\", not "
         "\"1e400\""},
        {"infinity in a number parameter",
         [](json& d) { d["layers"][1]["objects"][0]["records"][0]["values"]["Flow"] = "inf"; },
         "layers[1].objects[0].records[0].values.Flow: expected a number for the field \"Flow\", not "
         "\"inf\""},
        {"not a number in a number parameter",
         [](json& d) { d["layers"][1]["objects"][0]["records"][0]["values"]["Flow"] = "nan"; },
         "layers[1].objects[0].records[0].values.Flow: expected a number for the field \"Flow\", not "
         "\"nan\""},
        {"fraction in an integer field",
         [](json& d) { d["layers"][0]["objects"][0]["records"][0]["values"]["Count"] = "2.5"; },
         "layers[0].objects[0].records[0].values.Count: expected a whole number for the field \"Count\", not "
         "\"2.5\""},
        {"text in a boolean field",
         [](json& d) { d["layers"][0]["objects"][0]["records"][0]["values"]["Spare"] = "maybe"; },
         "layers[0].objects[0].records[0].values.Spare: expected TRUE, FALSE or a number for the field "
         "\"Spare\", not \"maybe\""},
    };
    ExpectRefused(good, cases);
}

// A format's default is a value its records take: one its field cannot hold is refused as a record's value
// is, with its place, and the host makes no field with one, so that a saved drawing always reads back.
TEST_F(DocumentJson, AFormatDefaultThatDoesNotFitItsFieldIsRefused) {
    HostObject* format = doc.Find("Asset");
    doc.AddField(format, {"Count", 1, "0", {}, {}, {}});
    doc.AddField(format, {"Spare", 2, "TRUE", {}, {}, {}});
    // Taken after both fields were added, this is the starting point of the spoiled drawings and
    // also the state compared at the end, when no field may have been added.
    const json good = doc.Save();
    // The fields of "Asset": Tag, Kind, Count, Spare; of "QV_Pump": Flow, Kind.
    const auto definitionOf = [&](const char* name) {
        // The definitions are searched by name, so that the cases do not depend on the order in
        // which formats and symbols are saved.
        for (size_t i = 0; i < good["definitions"].size(); ++i)
            if (good["definitions"][i]["name"] == name)
                return i;
        ADD_FAILURE() << name;
        // The type is spelled out because both returns of the lambda must have the same one, and
        // the loop's counter is a size_t.
        return size_t(0);
    };
    const size_t asset = definitionOf("Asset");
    const size_t pump = definitionOf("QV_Pump");
    const auto place = [](size_t definition, int field) {
        return "definitions[" + std::to_string(definition) + "].format.fields[" + std::to_string(field) +
               "].default: ";
    };
    // The cases below keep only pointers into these strings, so the strings need names of their
    // own and must outlive the cases. Built inside the table, they would be gone before the check
    // reads them.
    const std::string messages[] = {
        place(asset, 3) + "expected TRUE, FALSE or a number for the field \"Spare\", not \"t rue\"",
        place(asset, 2) + "expected a whole number for the field \"Count\", not \"2.5\"",
        place(pump, 0) + "expected a number for the field \"Flow\", not \"fast\"",
    };
    const SpoiledDrawing cases[] = {
        {"a boolean default with a space",
         [&](json& d) { d["definitions"][asset]["format"]["fields"][3]["default"] = "t rue"; },
         messages[0].c_str()},
        {"a fraction as an integer default",
         [&](json& d) { d["definitions"][asset]["format"]["fields"][2]["default"] = "2.5"; },
         messages[1].c_str()},
        {"text as a parameter's default",
         [&](json& d) { d["definitions"][pump]["format"]["fields"][0]["default"] = "fast"; },
         messages[2].c_str()},
    };
    ExpectRefused(good, cases);

    // The same rule holds when a field is made directly: a default that does not fit gives -1
    // instead of a position, through the SDK as well as on the document.
    EXPECT_EQ(sdk.AddField(format, "Broken", 2, "t rue", false), -1);
    EXPECT_EQ(doc.AddField(format, {"Broken", 1, "many", {}, {}, {}}), -1);
    EXPECT_EQ(doc.Save(), good) << "no field is made";
}

// Values that fit their fields' styles read back as the host's SetFieldValue kept them: a whole number in
// plain digits, so that a reader stopping at the first character that is no digit reads what was checked
// ("1e3" read so is 1), anything else as it was; a drawing the host saves always reads back.
TEST_F(DocumentJson, ValuesThatFitTheirStylesReadBack) {
    HostObject* format = doc.Find("Asset");
    doc.AddField(format, {"Count", 1, "0", {}, {}, {}});
    doc.AddField(format, {"Spare", 2, "", {}, {}, {}});
    HostObject* record = Standin::Document::RecordByName(doc.Find("A"), "Asset");
    // Index 2 is "Count", a whole number, and index 3 is "Spare", a boolean. For "Count" the
    // spaces around 12 go, "4.0" becomes "4" and "1e3" becomes "1000". Boolean values keep their
    // spelling, so "false" is not turned into capitals, and an empty value is accepted by both and
    // stays empty.
    const struct {
        int16_t index;
        const char* value;
        const char* kept;
    } fitting[] = {{2, "-3", "-3"},       {2, " 12 ", "12"}, {2, "4.0", "4"},
                   {2, "1e3", "1000"},    {2, "", ""},       {3, "TRUE", "TRUE"},
                   {3, "false", "false"}, {3, "0", "0"},     {3, "", ""}};
    for (const auto& [index, value, kept] : fitting) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(sdk.SetFieldValue(record, index, value));
        // Each value is loaded into a new application, so nothing read for the value before can be
        // mistaken for this one.
        Standin::Application other;
        other.Doc().Load(doc.Save());
        EXPECT_EQ(Standin::Document::FieldValue(
                      Standin::Document::RecordByName(other.Doc().Find("A"), "Asset"), index),
                  TXString(kept));
    }
    // Refused values must leave the record as it was: "Spare" still has the empty value from the
    // last row of the table.
    EXPECT_FALSE(sdk.SetFieldValue(record, 2, "2.5"));
    EXPECT_FALSE(sdk.SetFieldValue(record, 3, "maybe"));
    // Given a format in place of a record, SetFieldValue sets the field's default, and the same
    // check applies.
    EXPECT_FALSE(sdk.SetFieldValue(format, 2, "many")) << "a default as well";
    EXPECT_EQ(Standin::Document::FieldValue(record, 3), TXString(""));
}

// The length unit and its precision are kept with the drawing, left out at their defaults; a drawing saved
// before documents had a unit reads as millimetres with six decimals.
TEST_F(DocumentJson, TheLengthUnitAndPrecisionReadBack) {
    // A new document is at the defaults, so neither key is written.
    EXPECT_FALSE(doc.Save().contains("lengthUnit"));
    EXPECT_FALSE(doc.Save().contains("lengthPrecision"));
    doc.SetLengthUnit(Standin::LengthUnit::Foot);
    // 4 differs from the default precision of both units tested, 9 for feet and 6 for millimetres,
    // so it can only have come from the drawing.
    doc.SetLengthPrecision(4);
    json saved = doc.Save();
    EXPECT_EQ(saved["lengthUnit"], "ft");
    Standin::Application other;
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().GetLengthUnit(), Standin::LengthUnit::Foot);
    EXPECT_EQ(other.Doc().LengthPrecision(), 4);

    // The same document is loaded again on purpose: it still holds a precision of 4, and a load
    // that merely skipped the missing key would leave that in place.
    saved.erase("lengthPrecision");
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().LengthPrecision(), 9) << "the unit's own";

    // With the unit gone as well, the foot from the load before has to give way to millimetres and
    // their six decimals.
    saved.erase("lengthUnit");
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().GetLengthUnit(), Standin::LengthUnit::Millimetre);
    EXPECT_EQ(other.Doc().LengthPrecision(), 6);
}

// The user origin and a sheet layer's kind are kept with the drawing; the origin is left out at (0, 0), as a
// drawing saved before documents had one reads.
TEST_F(DocumentJson, TheUserOriginAndASheetLayerReadBack) {
    EXPECT_FALSE(doc.Save().contains("userOrigin"));
    doc.SetUserOrigin({1500, -250.5});
    HostObject* sheet = doc.CreateLayer("Sheet-1");
    // The type is set directly on the layer and read back through the SDK, so the value in the
    // file and the one a caller sees are checked together.
    sheet->layer.type = eLayerType_Sheet;
    json saved = doc.Save();
    // The origin is saved as an array of two numbers, x first, with its fraction and sign kept.
    EXPECT_EQ(saved["userOrigin"], json::array({1500.0, -250.5}));
    Standin::Application other;
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().UserOrigin(), (WorldPt{1500, -250.5}));
    EXPECT_EQ(other.SDK().GetLayerType(other.Doc().Find("Sheet-1")), eLayerType_Sheet);
    EXPECT_EQ(other.Doc().Save(), saved);

    // The document still has the origin from the first load, so this checks that a missing key
    // sets it back to (0, 0).
    saved.erase("userOrigin");
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().UserOrigin(), WorldPt{});
}

// The counter of reference numbers stops where the numbers are used up rather than overflow: the drawing
// still saves and reads back, and no object gets a number beyond (those read without one keep none).
TEST_F(DocumentJson, UsedUpReferenceNumbersNeverOverflow) {
    json saved = doc.Save();
    // A lambda cannot call itself by name, so it receives itself as an argument. The return type
    // has to be written out, as it could not be deduced while the body already calls it.
    const auto unnumber = [](auto& self, json& node) -> void {
        // Erasing by key is valid on an object only; on an array it would throw.
        if (node.is_object())
            node.erase("referenceNumber");
        // Objects and arrays both have members to go through, while numbers, texts and the like
        // end the descent.
        if (node.is_structured())
            for (json& member : node)
                self(self, member);
    };
    unnumber(unnumber, saved);
    // The line now carries the highest number there is, and every other object has none.
    saved["layers"][0]["objects"][0]["referenceNumber"] = Standin::Document::kMaxReferenceNumber;
    // Without the saved counter, loading has to work it out from the numbers it finds.
    saved.erase("nextReferenceNumber");
    Standin::Application other;
    Standin::Document& loaded = other.Doc();
    loaded.Load(saved);
    // The highest number in use is 2147483646, so the counter stands one above it at 2147483647,
    // the largest int32. That value means used up and is given to no object; one more step would
    // overflow.
    EXPECT_EQ(loaded.NextReferenceNumber(), std::numeric_limits<int32_t>::max());
    HostObject* line = loaded.Find("A");
    HostObject* pump = loaded.Find("Pump-1");
    EXPECT_EQ(loaded.ReferenceNumber(line), Standin::Document::kMaxReferenceNumber);
    // Asking for the pump's number would normally be the moment to give it one. The answer 0
    // stands for no number, and the counter does not move, as the next line checks.
    EXPECT_EQ(loaded.ReferenceNumber(pump), 0) << "no number is left";
    EXPECT_EQ(loaded.NextReferenceNumber(), std::numeric_limits<int32_t>::max());
    // An association is refused when the object it points to has no number to be referred to by.
    // The other way round works, because the line has one.
    EXPECT_FALSE(loaded.AddAssociation(line, kAssociationKind_Delete, pump)) << "the pump has no number";
    EXPECT_TRUE(loaded.AddAssociation(pump, kAssociationKind_Delete, line));
    // Plug-in styles are refused in the same state, for an existing definition as well as for a
    // new one.
    EXPECT_FALSE(loaded.SetPluginStyle(pump, loaded.Find("Valve")));
    EXPECT_EQ(loaded.CreatePluginStyle(pump, "Pump style"), nullptr);

    const json again = loaded.Save();
    // The counter's highest value is itself valid in a file, so a drawing in this state can be
    // saved and loaded again, and comes out the same.
    EXPECT_EQ(again["nextReferenceNumber"], 2147483647);
    Standin::Application third;
    third.Doc().Load(again);
    EXPECT_EQ(third.Doc().Save(), again);

    // A value below the range is raised to 1, the first number an object can have, as 0 stands for
    // none.
    loaded.SetNextReferenceNumber(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(loaded.NextReferenceNumber(), 1) << "kept within the counter's range";
}

TEST_F(DocumentJson, AFileThatIsNotJsonIsNamedInTheError) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "standin-broken.json").string();
    // The text stops inside the array, so parsing fails before any rule about drawings is looked
    // at.
    std::ofstream(path) << "{ \"layers\": [";
    try {
        doc.LoadFile(path);
        ADD_FAILURE() << "loaded";
    } catch (const Standin::DocumentFormatError& error) {
        // The expected text starts with the path, so the user learns which file is meant; what
        // follows "not JSON" is left open.
        EXPECT_THAT(error.what(), HasSubstr(path + ": not JSON"));
    }
    std::filesystem::remove(path);
}

} // namespace
