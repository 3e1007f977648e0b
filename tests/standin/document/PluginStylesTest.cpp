// Plug-in styles as the stand-in keeps them: a symbol definition holding the style's own instance, objects
// following it by reference number, a setting per parameter read and written through the host interface,
// undone with the event that changed it, and kept when the drawing is saved and opened again.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace {

using nlohmann::json;
using Standin::Document;

// A plug-in object type with two parameters.
Standin::ParametricTypeDefinition StyledType() {
    // The order matters: the tests reach Width by its field index 0. Its default of 100 differs
    // from the value the fixture sets.
    return {
        "QV_Styled", "Styled", {{"Width", 3, "100", {}, {}, "Width"}, {"Note", 4, "plain", {}, {}, "Note"}}};
}

// Every test starts with one named plug-in object that follows no style yet. The two helpers turn
// the host's answer and its output argument into one optional value, checking on the way that both
// agree.
class PluginStylesTest : public DocumentFixture {
protected:
    void SetUp() override {
        doc.DefineParametricType(StyledType());
        object = doc.CreateParametric("QV_Styled");
        // The name serves twice: as a name already taken, and as the way to find the object again
        // in a reopened drawing, where the handles of this one mean nothing.
        doc.SetName(object, "Fan-1");
        // A value other than the default lets a test tell a style that copied the object's values
        // from one that was merely created with the type's defaults.
        Document::SetFieldValue(Document::ParametricRecord(object), 0, "250");
    }

    // The style reference the host answers for the object, or none when it answers false.
    std::optional<int32_t> StyleReference(MCObjectHandle of) {
        // Starting from -1 exposes a host that answers false without writing: the reference would
        // still be nonzero and the check below would fail.
        int32_t reference = -1;
        const bool styled = sdk.GetPluginStyleForObject(of, reference);
        EXPECT_EQ(styled, reference != 0) << "the reference is 0 exactly when the host answers false";
        return styled ? std::optional<int32_t>(reference) : std::nullopt;
    }
    std::optional<int16_t> Setting(MCObjectHandle of, const char* parameter) {
        // The start value of -1 is again one that must be overwritten, since a setting that is not
        // kept has to read 0. As 0 is also a setting that can be kept, only the returned flag
        // tells the two apart.
        int16_t setting = -1;
        const bool kept = sdk.GetPluginStyleSetting(of, parameter, setting);
        if (!kept) {
            EXPECT_EQ(setting, 0) << "a setting not kept reads 0";
        }
        return kept ? std::optional<int16_t>(setting) : std::nullopt;
    }

    HostObject* object = nullptr;
};

TEST_F(PluginStylesTest, AStyleMadeFromAnObjectHoldsItsOwnInstanceAndBothFollowIt) {
    EXPECT_EQ(StyleReference(object), std::nullopt);
    // Making the style also makes the source object follow it; no separate call to SetPluginStyle
    // is needed, as the reference check further down shows.
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->kind, ObjectKinds::SymbolDefinition);
    EXPECT_EQ(style->container, doc.Header()) << "in the definition list";
    const std::vector<HostObject*> members = Document::Members(style);
    ASSERT_EQ(members.size(), 1u);
    // The member is a second instance, so the object keeps its place in the drawing and the style
    // can carry values of its own.
    HostObject* own = members[0];
    EXPECT_NE(own, object);
    EXPECT_EQ(own->universalName, "QV_Styled");
    EXPECT_EQ(Document::FieldValue(Document::ParametricRecord(own), 0), TXString("250"))
        << "the style holds the object's values";

    // A reference of 0 means no style, so the definition needs a nonzero number before anything
    // can follow it.
    ASSERT_NE(style->referenceNumber, 0);
    EXPECT_EQ(StyleReference(object), style->referenceNumber);
    // The instance inside the definition follows the style that contains it, just as objects in
    // the drawing do.
    EXPECT_EQ(StyleReference(own), style->referenceNumber);
    EXPECT_EQ(StyleReference(doc.Duplicate(object)), style->referenceNumber) << "a copy follows it too";
    EXPECT_EQ(sdk.ParentObject(own), style);
}

TEST_F(PluginStylesTest, OnlyAPluginObjectGetsAStyleAndOnlyANewName) {
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    // Counted before the refused calls, so that a definition left over from one of them shows up
    // below.
    const size_t definitions = Document::Members(doc.Header()).size();
    EXPECT_EQ(doc.CreatePluginStyle(line, "Line style"), nullptr);
    EXPECT_EQ(doc.CreatePluginStyle(nullptr, "None style"), nullptr);
    EXPECT_EQ(doc.CreatePluginStyle(object, ""), nullptr);
    // Names are unique across all kinds of objects, so even the object the style is made from
    // blocks its own name.
    EXPECT_EQ(doc.CreatePluginStyle(object, "Fan-1"), nullptr) << "the name is the object's";
    EXPECT_EQ(Document::Members(doc.Header()).size(), definitions) << "nothing made";
    // The two are the object and the line. A style needs a copy of the object, and one made before
    // the refusal and not removed would be a third.
    EXPECT_EQ(Document::Members(doc.ActiveLayer()).size(), 2u) << "no copy left behind";
    EXPECT_EQ(StyleReference(object), std::nullopt);
    EXPECT_EQ(StyleReference(line), std::nullopt);
    EXPECT_EQ(StyleReference(nullptr), std::nullopt);

    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    EXPECT_FALSE(doc.SetPluginStyle(line, style));
    EXPECT_FALSE(doc.SetPluginStyle(object, line)) << "a style is a symbol definition";
    // Passing null is a valid request that detaches the object, so it answers true, unlike the two
    // refusals before it.
    EXPECT_TRUE(doc.SetPluginStyle(object, nullptr));
    EXPECT_EQ(StyleReference(object), std::nullopt);
}

TEST_F(PluginStylesTest, SettingsAreKeptPerParameterOfTheStyleAsGiven) {
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    HostObject* other = doc.CreateParametric("QV_Styled");
    // With two followers of one style, a write through either must be seen through the other, as
    // settings belong to the style and not to the object.
    ASSERT_TRUE(doc.SetPluginStyle(other, style));

    struct Write {
        MCObjectHandle through;
        const char* parameter;
        int16_t setting;
        bool taken;
    };
    // The writes run in this order on one style: Width becomes 1, Note becomes 7 through the other
    // follower, then -3. The later rows are refused and must leave those two values alone.
    const Write writes[] = {
        {object, "Width", 1, true},
        {other, "note", 7, true}, // another follower writes the same style; letter case ignored
        {object, "NOTE", -3, true},
        {object, "Height", 1, false}, // the type has no such parameter
        {object, "", 1, false},
        {doc.CreateParametric("QV_Styled"), "Width", 0, false}, // follows no style
        {nullptr, "Width", 0, false},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.parameter);
        EXPECT_EQ(sdk.SetPluginStyleSetting(write.through, write.parameter, write.setting), write.taken);
    }
    // Width was written through object and is read here through other, in another letter case.
    EXPECT_EQ(Setting(other, "WIDTH"), 1);
    EXPECT_EQ(Setting(object, "Note"), -3) << "other values kept as given";
    EXPECT_EQ(Setting(object, "Height"), std::nullopt);
    // Three writes were taken but for two parameters, so the second write to Note replaced the
    // first instead of adding an entry.
    ASSERT_EQ(style->styleSettings.size(), 2u);
    // Note was written as "note" and "NOTE"; the spelling kept is the one from the type. Index 1
    // holds it because Width was written first.
    EXPECT_EQ(style->styleSettings[1].parameter, "Note") << "kept under the parameter's own name";
}

TEST_F(PluginStylesTest, AnObjectWhoseStyleWasDeletedFollowsNone) {
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    sdk.SetPluginStyleSetting(object, "Width", 1);
    doc.Delete(style);
    // The object outlives its style, and its former reference no longer counts: the host answers
    // as for an object that never had one, and reads and writes of settings fail.
    EXPECT_EQ(StyleReference(object), std::nullopt);
    EXPECT_EQ(Setting(object, "Width"), std::nullopt);
    EXPECT_FALSE(sdk.SetPluginStyleSetting(object, "Width", 1));
    EXPECT_FALSE(doc.SetPluginStyle(object, style));
}

TEST_F(PluginStylesTest, AStyleFiledInASymbolFolderIsStillFollowedAndSaved) {
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    sdk.SetPluginStyleSetting(object, "Width", 1);
    HostObject* outer = doc.CreateSymbolFolder("Styles");
    HostObject* inner = doc.CreateSymbolFolder("Fans");
    // The style ends up two folders deep, Styles then Fans, so finding it by reference number has
    // to search inside nested folders and not just the direct members of the definition list.
    ASSERT_TRUE(doc.MoveToContainer(inner, outer));
    ASSERT_TRUE(doc.MoveToContainer(style, inner));
    EXPECT_EQ(StyleReference(object), style->referenceNumber);
    EXPECT_EQ(Setting(object, "Width"), 1);
    EXPECT_TRUE(sdk.SetPluginStyleSetting(object, "Note", 0));
    // A setting of 0 is a kept setting and differs from having none.
    EXPECT_EQ(Setting(object, "Note"), 0);

    const json saved = doc.Save();
    Standin::Application other;
    other.Doc().DefineParametricType(StyledType());
    other.Doc().Load(saved);
    // PluginStyleOf works within the reopened document, so a result here shows that loading found
    // the style inside its folders as well.
    const HostObject* reopenedStyle = other.Doc().PluginStyleOf(other.Doc().Find("Fan-1"));
    ASSERT_NE(reopenedStyle, nullptr) << "the drawing opens again with the object following its style";
    EXPECT_EQ(reopenedStyle->name, "Fan style");
}

TEST_F(PluginStylesTest, UndoingTheEventRestoresTheSettings) {
    doc.CreatePluginStyle(object, "Fan style");
    // Set before the event opens, so this value is what undo must return to; the style itself is
    // also older than the event and stays.
    sdk.SetPluginStyleSetting(object, "Width", 1);
    sdk.SupportUndoAndRemove();
    sdk.SetPluginStyleSetting(object, "Width", 0);
    sdk.SetPluginStyleSetting(object, "Note", 1);
    // Exactly one open event must exist before its records are read by index.
    ASSERT_EQ(doc.Journal().OpenEvents().size(), 1u);
    const std::vector<Standin::UndoRecord>& records = doc.Journal().OpenEvents()[0].records;
    ASSERT_FALSE(records.empty());
    // The write goes through the object, but what changes is the style, so the state recorded
    // before the change is that of the definition. Recording the object instead would leave undo
    // nothing to restore.
    EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::BeforeSwap);
    EXPECT_EQ(records[0].objectName, "Fan style");
    sdk.UndoAndRemove();
    EXPECT_EQ(Setting(object, "Width"), 1);
    // Note had no setting before the event, so undo must remove the entry, not set it to 0.
    EXPECT_EQ(Setting(object, "Note"), std::nullopt);
    EXPECT_TRUE(doc.Journal().LooseRecords().empty()) << "nothing recorded outside the event";
}

// Making a style and having an object follow one inside an event: undo takes the style away and gives the
// objects back the style they followed, as the drawing was before the event.
TEST_F(PluginStylesTest, UndoingTheEventTakesBackTheStyleMadeAndTheStyleFollowed) {
    // The copy is made and named before the snapshot, so only the style and the two references to
    // it belong to the event. It needs a name of its own since a copy carries none.
    HostObject* second = doc.Duplicate(object);
    doc.SetName(second, "Fan-2");
    const json before = doc.Save();
    sdk.SupportUndoAndRemove();
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    ASSERT_NE(style, nullptr);
    // The two objects come to follow the style in different ways, object through the creation and
    // second through this call, and undo has to reverse both.
    ASSERT_TRUE(doc.SetPluginStyle(second, style));
    sdk.EndUndoEvent();
    ASSERT_TRUE(doc.UndoLastEvent());
    // Comparing the whole saved drawing catches any remainder, such as a definition still listed
    // or a pluginStyle entry still on an object.
    EXPECT_EQ(doc.Save(), before);
}

TEST_F(PluginStylesTest, ASavedDrawingKeepsItsStyles) {
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    sdk.SetPluginStyleSetting(object, "Width", 1);
    sdk.SetPluginStyleSetting(object, "Note", 2);
    const json saved = doc.Save();
    EXPECT_EQ(saved["layers"][0]["objects"][0]["pluginStyle"], style->referenceNumber);

    Standin::Application other;
    other.Doc().DefineParametricType(StyledType());
    other.Doc().Load(saved);
    // Saving what was loaded must give the same data, reference numbers included, since objects
    // find their style by number.
    EXPECT_EQ(other.Doc().Save(), saved);
    const HostObject* reopened = other.Doc().Find("Fan-1");
    const HostObject* reopenedStyle = other.Doc().PluginStyleOf(reopened);
    ASSERT_NE(reopenedStyle, nullptr);
    EXPECT_EQ(reopenedStyle->name, "Fan style");
    // The link from the style's own instance to its style must survive loading too, not just that
    // of the object in the layer.
    EXPECT_EQ(other.Doc().PluginStyleOf(Document::Members(reopenedStyle).at(0)), reopenedStyle);
    EXPECT_EQ(reopenedStyle->styleSettings, style->styleSettings);
}

TEST_F(PluginStylesTest, AStyleDeletedBeforeSavingIsNotSaved) {
    doc.Delete(doc.CreatePluginStyle(object, "Fan style"));
    const json saved = doc.Save();
    // The entry is left out altogether. Writing the number of the deleted definition would produce
    // a drawing that loading refuses, as the test of malformed styles shows.
    EXPECT_FALSE(saved["layers"][0]["objects"][0].contains("pluginStyle"));
    Standin::Application other;
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().PluginStyleOf(other.Doc().Find("Fan-1")), nullptr);
}

TEST_F(PluginStylesTest, MalformedStylesAreRefusedWithTheirPlace) {
    // The line comes second in the layer, so in the cases below objects[0] is the plug-in object
    // and objects[1] the line.
    doc.CreateObject(ObjectKinds::Line);
    HostObject* style = doc.CreatePluginStyle(object, "Fan style");
    sdk.SetPluginStyleSetting(object, "Width", 1);
    const json good = doc.Save();
    const std::string number = std::to_string(style->referenceNumber);
    // Each case gives a name, a change that spoils the good drawing and the message expected,
    // which starts with the path of the faulty entry.
    const SpoiledDrawing cases[] = {
        {"style of a line",
         [&](json& d) { d["layers"][0]["objects"][1]["pluginStyle"] = style->referenceNumber; },
         "layers[0].objects[1].pluginStyle: only a plug-in object follows a plug-in style"},
        {"unknown number", [](json& d) { d["layers"][0]["objects"][0]["pluginStyle"] = 999; },
         "layers[0].objects[0].pluginStyle: no symbol definition has the reference number 999"},
        {"number of no definition",
         [](json& d) {
             // Here the number does exist in the drawing but belongs to a line, so looking up the
             // number alone is not enough: its holder must be a symbol definition.
             d["layers"][0]["objects"][1]["referenceNumber"] = 500;
             d["layers"][0]["objects"][0]["pluginStyle"] = 500;
         },
         "layers[0].objects[0].pluginStyle: no symbol definition has the reference number 500"},
        {"settings of a line",
         [](json& d) {
             d["layers"][0]["objects"][1]["styleSettings"] =
                 json::array({{{"parameter", "Width"}, {"setting", 1}}});
         },
         "layers[0].objects[1].styleSettings: only a symbol definition is a plug-in style"},
        {"parameter twice",
         [](json& d) {
             // The style already has Width as its first setting, so the added WIDTH sits at index
             // 1 and counts as a repeat because letter case is ignored.
             d["definitions"][1]["styleSettings"].push_back({{"parameter", "WIDTH"}, {"setting", 0}});
         },
         "definitions[1].styleSettings[1].parameter: the parameter \"WIDTH\" is empty or listed twice"},
    };
    ExpectRefused(good, cases);
}

TEST_F(PluginStylesTest, AStyleImportedFromALibraryFollowsNoStyleOfThisDrawing) {
    Standin::Application library;
    library.Doc().DefineParametricType(StyledType());
    HostObject* libraryStyle =
        library.Doc().CreatePluginStyle(library.Doc().CreateParametric("QV_Styled"), "Library style");
    HostObject* here = doc.CreateSymbolDefinition("Here");
    // Reference numbers are unique only within one drawing. This makes the next number handed out
    // here equal the library style's, and asking for the number of Here then takes it, which sets
    // up the collision on purpose.
    doc.SetNextReferenceNumber(libraryStyle->referenceNumber);
    ASSERT_EQ(doc.ReferenceNumber(here), libraryStyle->referenceNumber)
        << "the same number, another definition";

    HostObject* imported = doc.ImportDefinition(library.Doc(), libraryStyle);
    ASSERT_NE(imported, nullptr);
    // Had the imported instance kept the library's number as it was, it would now appear to follow
    // Here, an unrelated definition.
    EXPECT_EQ(doc.PluginStyleOf(Document::Members(imported).at(0)), nullptr);
}

} // namespace
