// A text of a symbol definition linked to a record field shows, in each instance, that field of the
// instance's own record: the value it holds, else the field's default; the text's own characters where the
// instance carries no such record and where the text is seen outside an instance. The link is kept when the
// drawing is saved and read again, and when a symbol is imported from the plug-in's content.

#include "PictureReading.h"
#include "standin/DocumentFixture.h"
#include "standin/plan/PlanSvg.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <string>

namespace {

class LinkedTextPlanTest : public DocumentFixture {
protected:
    // The symbol "Pipe Label" carrying the record "Label Fields" ("Size" defaults to "DN?", "Flow" to
    // "Flow"), whose texts show "Size" and "Flow", and a plain text beside them.
    void SetUp() override {
        fields = doc.CreateRecordFormat("Label Fields");
        doc.AddField(fields, {"Size", 4, "DN?", {}, {}, {}});
        doc.AddField(fields, {"Flow", 4, "Flow", {}, {}, {}});
        definition = doc.CreateSymbolDefinition("Pipe Label");
        Linked("size text", "Size", {0, 200});
        Linked("flow text", "Flow", {0, 0});
        Named(ObjectKinds::Text, "title", definition)->text = "Pipe";
        doc.AttachRecord(definition, fields);
    }

    void Linked(const char* name, const char* field, WorldPt3 at) {
        HostObject* text = Named(ObjectKinds::Text, name, definition);
        text->text = field;
        text->points = {at};
        text->fieldLink = {"Label Fields", field};
    }

    HostObject* Instance(const char* name, WorldPt3 at) {
        HostObject* instance = doc.CreateSymbolInstance(definition);
        doc.SetName(instance, name);
        instance->matrix.offset = at;
        return instance;
    }

    void SetField(HostObject* instance, const char* field, const char* value) {
        HostObject* record = doc.RecordByName(instance, "Label Fields");
        ASSERT_TRUE(
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field), value));
    }

    // The texts drawn inside the named instance, by the text's name.
    std::string Shown(const char* instance, const char* text) {
        const std::string query = std::string("//*[@id='drawing']//*[@data-name='") + instance +
                                  "']//text[@data-name='" + text + "']";
        return Picture().select_node(query.c_str()).node().text().get();
    }

    pugi::xml_node Picture() { return ReadBack(Standin::BuildPlanSvg, doc, svg, svgText); }

    HostObject* fields = nullptr;
    HostObject* definition = nullptr;
    pugi::xml_document svg;
    std::string svgText;
};

TEST_F(LinkedTextPlanTest, EachInstanceShowsItsOwnRecord) {
    SetField(Instance("Label-1", {0, 0, 0}), "Size", "DN50");
    HostObject* second = Instance("Label-2", {2000, 0, 0});
    SetField(second, "Size", "DN80");
    SetField(second, "Flow", "1.2 l/s");

    EXPECT_EQ(Shown("Label-1", "size text"), "DN50");
    EXPECT_EQ(Shown("Label-1", "flow text"), "Flow") << "the field's default";
    EXPECT_EQ(Shown("Label-2", "size text"), "DN80");
    EXPECT_EQ(Shown("Label-2", "flow text"), "1.2 l/s");
    EXPECT_EQ(Shown("Label-2", "title"), "Pipe") << "a text without a link";
}

TEST_F(LinkedTextPlanTest, WithoutTheRecordOrItsFieldTheTextShowsItsCharacters) {
    HostObject* bare = Instance("Label-1", {0, 0, 0});
    doc.DetachRecord(bare, doc.RecordByName(bare, "Label Fields"));
    EXPECT_EQ(Shown("Label-1", "size text"), "Size");

    Instance("Label-2", {2000, 0, 0});
    doc.Find("flow text")->fieldLink.field = "Velocity"; // a field the format lacks
    EXPECT_EQ(Shown("Label-2", "flow text"), "Flow");
    EXPECT_EQ(Shown("Label-2", "size text"), "DN?");
}

TEST_F(LinkedTextPlanTest, ALinkedTextOnALayerShowsItsCharacters) {
    HostObject* text = Named(ObjectKinds::Text, "loose text");
    text->text = "Size";
    text->fieldLink = {"Label Fields", "Size"};
    const pugi::xml_node drawn =
        Picture().select_node("//*[@id='drawing']//text[@data-name='loose text']").node();
    EXPECT_STREQ(drawn.text().get(), "Size");
}

TEST_F(LinkedTextPlanTest, TheLinkIsSavedWithTheDrawing) {
    SetField(Instance("Label-1", {0, 0, 0}), "Size", "DN50");
    const nlohmann::json saved = doc.Save();
    doc.Load(saved);
    EXPECT_EQ(doc.Find("size text")->fieldLink, (Standin::TextFieldLink{"Label Fields", "Size"}));
    EXPECT_EQ(doc.Find("title")->fieldLink, Standin::TextFieldLink{});
    EXPECT_EQ(doc.Save(), saved);
    EXPECT_EQ(Shown("Label-1", "size text"), "DN50");
}

// The texts of a scaled instance stand where the scale puts them, and grow with it: the first baseline of a
// text aligned by its top 0.8 of its grown row below its origin.
TEST_F(LinkedTextPlanTest, AScaledInstancePlacesItsTextsScaled) {
    HostObject* label = Instance("Label-1", {1000, 0, 0});
    ASSERT_TRUE(sdk.SetObjectVariable(label, 101, TVariableBlock(int16_t{2})));
    ASSERT_TRUE(sdk.SetObjectVariable(label, 102, TVariableBlock(3.0)));
    const pugi::xml_node drawn =
        Picture()
            .select_node("//*[@id='drawing']//*[@data-name='Label-1']//text[@data-name='size text']")
            .node();
    EXPECT_STREQ(drawn.attribute("x").value(), "1000");
    EXPECT_NEAR(drawn.attribute("y").as_double(), -600 + 3 * 0.8 * 12 * 25.4 / 72, 1e-5);
    EXPECT_NEAR(drawn.attribute("font-size").as_double(), 3 * 12 * 25.4 / 72, 1e-6);
}

} // namespace

namespace {

using ShippedLabelSymbolTest = DocumentFixture;

// The label symbol a segment label takes from the plug-in's content (folder 13) comes with its record
// format, and its texts show what the label writes into the instance's record.
TEST_F(ShippedLabelSymbolTest, TheImportedLabelSymbolShowsTheValuesOfItsInstance) {
    int32_t count = 0;
    const int32_t list = sdk.BuildResourceList(16, 13, "Zeruzid/MEP - Symbols/", count);
    int32_t found = 0;
    for (int32_t index = 1; index <= count; ++index)
        if (sdk.GetNameFromResourceList(list, index) == "MEPLabel_Symbol_Outer")
            found = index;
    ASSERT_GT(found, 0);
    HostObject* definition = sdk.ImportResourceToCurrentFile(list, found);
    sdk.DeleteResourceList(list);
    ASSERT_NE(definition, nullptr);
    ASSERT_NE(doc.Find("MEPLabel_Fields"), nullptr) << "the format comes along";

    HostObject* instance = doc.CreateSymbolInstance(definition);
    doc.SetName(instance, "Label-1");
    HostObject* record = doc.RecordByName(instance, "MEPLabel_Fields");
    ASSERT_TRUE(
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Flow"), "0.52 l/s"));

    pugi::xml_document svg;
    std::string text;
    std::vector<std::string> shown;
    for (const pugi::xpath_node& drawn :
         ReadBack(Standin::BuildPlanSvg, doc, svg, text).select_nodes("//*[@data-name='Label-1']//text"))
        shown.push_back(drawn.node().text().get());
    EXPECT_THAT(shown, ::testing::ElementsAre("Size_Outer_Start", "0.52 l/s"));
}

} // namespace
