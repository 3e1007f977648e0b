// The "Attach Tag" check box in a pane, used as a user uses it: ticking places one of the host's tag labels
// at the object, clearing it deletes the object's tags.

#include "ShapePaneTestType.h"
#include "annotation/CDataParamAssociation.h"
#include "annotation/CDocumentTagLabelFormat.h"
#include "frame/CShapePaneWidgetAttachTag.h"
#include "frame/UndoSupport.h"
#include "host/HostRequests.h"
#include "host/VWParametricObj.h"
#include "services/UtilityRequests.h"
#include "support/DrawingChanges.h"

#include <algorithm>

namespace {

using namespace ShapePaneTesting;

// Tick and the checks of the shown value both address the check box by this index, so it must
// follow any change to the pane built in SetUp.
constexpr int32_t kAttachTagRow = 1;

class AttachTagWidgetTest : public ShapePaneFixture {
protected:
    void SetUp() override {
        ShapePaneFixture::SetUp();
        // Set before a test first shows the object, since the tests reach the check box only
        // through the pane. The lambda captures nothing and so holds no reference to the fixture.
        gBuildPane = [](CShapePaneWidgetContainer& widgets, CWidgetsEditProvider& rows) {
            widgets.AddWidget(rows, 0, "Attach Tag", new CShapePaneWidgetAttachTag("Attach tag"), 0);
        };
        // A distinctive value, which the tests look for again in the text drawn in the tag.
        SetParam("Flow", "1234567");
    }

    // The tag labels that the object's reset associations point at.
    std::vector<MCObjectHandle> TagsOf(MCObjectHandle tagged) {
        // Both filters are needed: an object may have associations of other kinds, and a reset
        // association may lead to something other than a tag, as the line in the clearing test
        // does.
        std::vector<MCObjectHandle> tags;
        for (int32_t index = 0; index < sdk().GetNumAssociations(tagged); ++index) {
            int16_t kind = 0;
            MCObjectHandle other = nullptr;
            if (sdk().GetAssociation(tagged, index, kind, other) && kind == kAssociationKind_Reset &&
                sdk().GetParametricName(other) == "Tag Label")
                tags.push_back(other);
        }
        return tags;
    }
    // Counts the tags of the whole drawing, attached or not. Together with TagsOf it reveals a tag
    // that lost its association but was left behind.
    size_t TagLabelsInDrawing() {
        size_t count = 0;
        for (const HostObject* node : app.Doc().Traverse(TraversalOptions::Everything))
            count += node->kind == ObjectKinds::Parametric && node->universalName == "Tag Label";
        return count;
    }
    // The object must be shown before its row can be ticked. The result is false if either step
    // fails, and a failed Show skips the tick.
    bool Tick(bool checked) {
        return app.ObjectInfo().Show(object) && app.ObjectInfo().Tick(kAttachTagRow, checked);
    }
    // The symbol definition shown by the tag: the one its profile group's instance places.
    MCObjectHandle TagSymbol(MCObjectHandle tag) {
        // Null at any step ends in null: a tag without a symbol has no profile group, and an empty
        // group has no instance to ask.
        const MCObjectHandle profile = sdk().GetCustomObjectProfileGroup(tag);
        const MCObjectHandle instance = profile ? sdk().FirstMemberObj(profile) : nullptr;
        return instance ? sdk().GetSymbolDefinition(instance) : nullptr;
    }
    // The texts the host drew in the tag.
    std::vector<std::string> TagTexts(MCObjectHandle tag) {
        std::vector<std::string> texts;
        for (const HostObject* member : Standin::Document::Members(tag))
            if (member->kind == ObjectKinds::Text)
                texts.push_back(member->text.GetStdString());
        return texts;
    }
    Standin::HostSDK& sdk() { return app.SDK(); }
};

TEST_F(AttachTagWidgetTest, TickingAttachesOneTagShowingTheFirstSymbolOfTheLibrary) {
    ASSERT_TRUE(Tick(true));
    const std::vector<MCObjectHandle> tags = TagsOf(object);
    ASSERT_EQ(tags.size(), 1u);
    const MCObjectHandle tag = tags[0];
    // Attaching must not leave the new tag selected.
    EXPECT_FALSE(sdk().IsSelected(tag));
    // The row gives its state as text, so it is compared without regard to case.
    EXPECT_TRUE(TXString(app.ObjectInfo().Row(kAttachTagRow)->Shown()).EqualNoCase("true"));

    const MCObjectHandle symbol = TagSymbol(tag);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(sdk().GetObjectName(symbol), "Tag - Circle") << "the first symbol of the generic library";
    const MCObjectHandle folder = sdk().ParentObject(symbol);
    EXPECT_EQ(sdk().GetObjectType(folder), ObjectKinds::SymbolFolder);
    EXPECT_EQ(sdk().GetObjectName(folder), "Tag Symbols");

    EXPECT_EQ(TagTexts(tag), std::vector<std::string>{"1234567"})
        << "the host's tag shows the first listed parameter through the object's provider";
}

TEST_F(AttachTagWidgetTest, TheTagFollowsItsObjectWhenTheObjectIsReset) {
    ASSERT_TRUE(Tick(true));
    SetParam("Flow", "42");
    // The tag itself is never reset here; it has to be reached through its association with the
    // object. The check for exactly one text also shows that the old 1234567 is replaced, not
    // joined by a second text.
    app.SDK().ResetObject(object);
    EXPECT_EQ(TagTexts(TagsOf(object).at(0)), std::vector<std::string>{"42"});
}

TEST_F(AttachTagWidgetTest, TickingAgainMakesNoSecondTag) {
    ASSERT_TRUE(Tick(true));
    // The second tick must succeed as well, although it has nothing to add. Counting both the
    // associated tags and those in the drawing rules out a stray one.
    ASSERT_TRUE(Tick(true));
    EXPECT_EQ(TagsOf(object).size(), 1u);
    EXPECT_EQ(TagLabelsInDrawing(), 1u);
}

TEST_F(AttachTagWidgetTest, ASymbolOfThatNameInTheDrawingIsUsedInsteadOfAnImport) {
    // Has the name of the symbol that would otherwise come from the library, and must exist before
    // the tick for the lookup to find it.
    HostObject* own = app.Doc().CreateSymbolDefinition("Tag - Circle");
    ASSERT_TRUE(Tick(true));
    ASSERT_EQ(TagsOf(object).size(), 1u);
    // Compares the handles, because an imported symbol would carry the same name.
    EXPECT_EQ(TagSymbol(TagsOf(object)[0]), own);
    EXPECT_EQ(sdk().GetNamedObject("Tag Symbols"), nullptr) << "nothing was imported to file away";
}

// The defaults name the symbol: one of the drawing is taken, else the library's item of that name is
// imported once and filed; a name found nowhere leaves the tag without symbol, still attached.
TEST_F(AttachTagWidgetTest, ANamedSymbolComesFromTheDrawingElseFromTheLibrary) {
    // Holds the defaults for the type of the same name. AttachTag is not given this object, so a
    // name set here reaches it through the drawing.
    Zerazuzuro::Data::CDocumentTagLabelFormat format("QV_PaneTest");
    CShapePaneWidgetAttachTag widget("Attach tag");

    format.SetSymbolName("Tag - Missing");
    widget.AttachTag(object);
    // The missing symbol must not stop the attaching: the tag is there, only its profile group is
    // absent.
    ASSERT_EQ(TagsOf(object).size(), 1u);
    EXPECT_EQ(sdk().GetCustomObjectProfileGroup(TagsOf(object)[0]), nullptr);

    format.SetSymbolName("Tag - Box");
    // A fresh object for each step, because AttachTag adds a tag on every call and the first
    // object already has one.
    const MCObjectHandle first = sdk().CreateCustomObject("QV_PaneTest", {100, 0, 0}, 0);
    widget.AttachTag(first);
    const MCObjectHandle imported = TagSymbol(TagsOf(first).at(0));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(sdk().GetObjectName(imported), "Tag - Box") << "not the library's first symbol";
    EXPECT_EQ(sdk().GetObjectName(sdk().ParentObject(imported)), "Tag Symbols");

    // The defaults still name "Tag - Box", which now lies in the drawing after the import for the
    // first object. An equal handle proves that it was found there.
    const MCObjectHandle second = sdk().CreateCustomObject("QV_PaneTest", {200, 0, 0}, 0);
    widget.AttachTag(second);
    EXPECT_EQ(TagSymbol(TagsOf(second).at(0)), imported) << "the drawing's symbol, not a second import";
}

TEST_F(AttachTagWidgetTest, SymbolsAreFiledIntoTheTagSymbolFolderOnlyWhenThatNameIsAFolder) {
    CShapePaneWidgetAttachTag widget("Attach tag");
    // A null symbol must return before the folder is looked up or made, or an empty folder would
    // stay behind.
    widget.AddSymbolToSpecialFolder(nullptr);
    EXPECT_EQ(sdk().GetNamedObject("Tag Symbols"), nullptr) << "no folder for no symbol";

    const MCObjectHandle folder = sdk().CreateSymbolFolder("Tag Symbols");
    HostObject* filed = app.Doc().CreateSymbolDefinition("Filed");
    widget.AddSymbolToSpecialFolder(filed);
    EXPECT_EQ(sdk().ParentObject(filed), folder) << "the existing folder";

    // Renaming the folder frees the name for the line below, so that the name is taken but not by
    // a folder.
    ASSERT_TRUE(sdk().SetObjectName(folder, "Old folder"));
    const MCObjectHandle namesake = sdk().CreateLine({0, 0}, {10, 0});
    ASSERT_TRUE(sdk().SetObjectName(namesake, "Tag Symbols"));
    HostObject* kept = app.Doc().CreateSymbolDefinition("Kept");
    // Remembered instead of assumed, so the check holds wherever a new definition is placed.
    const MCObjectHandle before = sdk().ParentObject(kept);
    widget.AddSymbolToSpecialFolder(kept);
    EXPECT_EQ(sdk().ParentObject(kept), before) << "the name is a line's: the symbol stays";
    EXPECT_EQ(sdk().GetObjectType(sdk().GetNamedObject("Tag Symbols")), ObjectKinds::Line);
}

TEST_F(AttachTagWidgetTest, TheTagShowsTheParametersItsSymbolAssociatesForTheObjectsType) {
    HostObject* own = app.Doc().CreateSymbolDefinition("Tag - Circle");
    Zerazuzuro::Data::CDataParamAssociation symbolData(own);
    // The data is keyed by object type and, within it, by number. Numbers 1 and 2 set the order of
    // the lines in the tag: Note, then Count.
    symbolData.GetParamAssociationData({86, "QV_PaneTest"})[1].text1 = "Note";
    symbolData.GetParamAssociationData({86, "QV_PaneTest"})[2].text1 = "Count";
    // Belongs to another type. Were it taken over too, the tag would have a third entry or show
    // the Flow value 1234567 from SetUp.
    symbolData.GetParamAssociationData({86, "QV_Other"})[1].text1 = "Flow";
    // The associations must be stored in the symbol before the tick, because the tag is built from
    // the symbol in the drawing and not from this object.
    symbolData.Save();
    SetParam("Note", "hello");
    SetParam("Count", "3");
    ASSERT_TRUE(Tick(true));
    const MCObjectHandle tag = TagsOf(object).at(0);
    // Two entries, those of the object's own type; the one for QV_Other is left out.
    EXPECT_EQ(Zerazuzuro::Data::CDataParamAssociation(tag).GetParamAssociationData().size(), 2u);
    // One text object holds both values, separated by a line break, in the order of their numbers.
    EXPECT_EQ(TagTexts(tag), std::vector<std::string>{"hello\n3"});
}

TEST_F(AttachTagWidgetTest, ClearingDeletesEveryTagOfTheObjectAndNothingElse) {
    CShapePaneWidgetAttachTag widget("Attach tag");
    // AttachTag is called directly because ticking stops at one tag. Three are needed to expose a
    // loop that deletes while counting up: removing index 0 moves the second tag there, index 1
    // then hits the third, and the second survives.
    for (int i = 0; i < 3; ++i)
        widget.AttachTag(object);
    const MCObjectHandle other = sdk().CreateCustomObject("QV_PaneTest", {500, 0, 0}, 0);
    widget.AttachTag(other);
    // Tied to the object by associations as a tag is, yet only a line. Clearing must choose by
    // what the associated object is, not by the association alone.
    const MCObjectHandle companion = sdk().CreateLine({0, 0}, {10, 0});
    Utility::AddDeleteAssociation(companion, object);
    Utility::AddResetAssocation(object, companion);
    ASSERT_EQ(TagsOf(object).size(), 3u);

    ASSERT_TRUE(Tick(false));
    EXPECT_TRUE(TagsOf(object).empty()) << "every tag, not every second one";
    EXPECT_EQ(TagsOf(other).size(), 1u);
    // The one tag left in the drawing is that of the other object, so none of the three was merely
    // detached.
    EXPECT_EQ(TagLabelsInDrawing(), 1u);
    EXPECT_TRUE(app.Doc().Contains(companion));
    EXPECT_FALSE(TXString(app.ObjectInfo().Row(kAttachTagRow)->Shown()).EqualNoCase("true"));
}

TEST_F(AttachTagWidgetTest, UndoingTheClearingBringsTheTagsBack) {
    CShapePaneWidgetAttachTag widget("Attach tag");
    widget.AttachTag(object);
    widget.AttachTag(object);
    {
        // The block is essential: the state is set to false while the undo support lives, and the
        // tags are back once it has gone out of scope. The count is therefore checked after the
        // closing brace.
        CUndoSupport undo(21, "Detach tags");
        ASSERT_TRUE(Tick(false));
        ASSERT_TRUE(TagsOf(object).empty());
        undo.SetState(false);
    }
    EXPECT_EQ(TagsOf(object).size(), 2u);
}

// The first tick on an object of a type makes the hidden record format of the type's tag defaults and
// imports the tag's symbol; undone, the tick leaves the drawing as it was, without either. (The drawing
// knows the host's tag label type already, as one does once a tag was placed.)
TEST_F(AttachTagWidgetTest, UndoingTheTickLeavesTheDrawingAsItWas) {
    // Built from the prefix and the object's type name, so the test can ask for the hidden format
    // by name before and after the undo.
    const TXString formatName = TXString(Zerazuzuro::Data::CDocumentTagLabelFormat::kFormatNamePrefix) +
                                sdk().GetParametricName(object);
    ASSERT_TRUE(sdk().DefineCustomObject("Tag Label", 2));
    // Taken after the tag label type is defined; otherwise that definition would appear as a
    // difference after the undo.
    const nlohmann::json before = SavedObjects(app.Doc());
    ASSERT_TRUE(Tick(true));
    // Make sure that the tick really created the tag, the format and the symbol. Without this the
    // checks after the undo would pass even if nothing had happened.
    ASSERT_EQ(TagsOf(object).size(), 1u);
    ASSERT_NE(sdk().GetNamedObject(formatName), nullptr);
    ASSERT_NE(sdk().GetNamedObject("Tag - Circle"), nullptr);

    // A single undo must take back everything, so the format and the import have to lie in the
    // same event as the tag.
    EXPECT_TRUE(app.Doc().UndoLastEvent());
    EXPECT_EQ(sdk().GetNamedObject(formatName), nullptr);
    EXPECT_EQ(sdk().GetNamedObject("Tag - Circle"), nullptr);
    const nlohmann::json undone = SavedObjects(app.Doc());
    EXPECT_EQ(undone, before) << nlohmann::json::diff(before, undone).dump(1);
}

// The host's own object types, known by the internal number of their definition, have tag libraries of
// their own; the drip type chooses by its "Type".
TEST_F(AttachTagWidgetTest, TheTagLibraryDependsOnTheHostObjectType) {
    app.Doc().DefineParametricType({"Host Thing", "Host thing", {{"Type", 4, "Drip Line", {}, {}, "Type"}}});
    struct Case {
        int16_t internalNumber;
        const char* type;
        const char* library;
    };
    // 539 appears twice because its library also depends on "Type", and the lower-case "drip area"
    // must be recognised too. 534 lies among the known numbers without a library of its own and
    // falls back to the generic one, as 0 does.
    const Case cases[] = {
        {0, "", "Tags/Generic Tags.vwx"},
        {530, "", "Tags/Controller Tags.vwx"},
        {531, "", "Tags/Point of Connection Tags.vwx"},
        {533, "", "Tags/Outlet Tags.vwx"},
        {535, "", "Tags/System Component Tags.vwx"},
        {539, "drip area", "Tags/Drip Area Tags.vwx"},
        {539, "Drip Line", "Tags/Drip Line Tags.vwx"},
        {540, "", "Tags/Valve Tags.vwx"},
        {534, "", "Tags/Generic Tags.vwx"},
    };
    const CShapePaneWidgetAttachTag widget("Attach tag");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.internalNumber);
        const MCObjectHandle thing = app.SDK().CreateCustomObject("Host Thing", {}, 0);
        // The number is written to each object, so one made-up type can stand in for all the host
        // types of the table.
        ASSERT_TRUE(app.SDK().SetObjectVariable(thing, kObjectVariable_ParametricInternalNumber,
                                                TVariableBlock(c.internalNumber)));
        VWFC::VWObjects::VWParametricObj(thing).SetParamString("Type", c.type);
        EXPECT_EQ(widget.GetResourceFile(thing).GetStdString(), c.library);
    }
}

// Where the tag goes for an object standing on a layer and for one nested two levels inside a plug-in
// object at (100, 50): the container's translation moves the tag and, as the container stands on a layer,
// becomes the tag's association offset. The defaults carry an offset of 7 to tell a copied value from a
// written one.
TEST_F(AttachTagWidgetTest, OnlyANestedObjectGetsTheAssociationOffsetOfItsContainer) {
    Zerazuzuro::Data::CDocumentTagLabelFormat format("QV_PaneTest");
    // The shoulder offset of 5 shifts a tag in y, which shows that the container's translation is
    // added to the usual position and does not replace it.
    VWFC::VWObjects::VWRecordFormatObj(format.GetFormat()).SetParamReal("AssociationOffX", 7);
    VWFC::VWObjects::VWRecordFormatObj(format.GetFormat()).SetParamReal("ShoulderOffY", 5);

    // Both objects get the same coordinates, so any difference between their tags comes from the
    // nesting alone.
    const MCObjectHandle onLayer = sdk().CreateCustomObject("QV_PaneTest", {20, 30, 0}, 0);
    const MCObjectHandle nested = sdk().CreateCustomObject("QV_PaneTest", {20, 30, 0}, 0);
    const MCObjectHandle holder = sdk().CreateCustomObject("Stake Object", {100, 50, 0}, 0);
    const MCObjectHandle group = sdk().CreateGroup();
    // The holder contains the group and the group the object, so the translation must be found
    // beyond the direct parent, which is the plain group.
    ASSERT_TRUE(sdk().AddObjectToContainer(group, holder));
    ASSERT_TRUE(sdk().AddObjectToContainer(nested, group));

    struct Case {
        const char* what;
        MCObjectHandle tagged;
        WorldPt3 position;
        double offX;
        double offY;
    };
    // On the layer the tag stands at (20, 30 + 5), and its offsets stay as the defaults have them,
    // 7 and 0. Nested, the holder's (100, 50) is added, giving (120, 85), and the same 100 and 50
    // overwrite the offsets.
    const Case cases[] = {
        {"on a layer", onLayer, {20, 35, 0}, 7, 0},
        {"nested", nested, {120, 85, 0}, 100, 50},
    };
    CShapePaneWidgetAttachTag widget("Attach tag");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        widget.AttachTag(c.tagged);
        ASSERT_EQ(TagsOf(c.tagged).size(), 1u);
        const VWFC::VWObjects::VWParametricObj tag(TagsOf(c.tagged)[0]);
        TransformMatrix matrix;
        ASSERT_TRUE(tag.GetObjectMatrix(matrix));
        EXPECT_EQ(matrix.offset, c.position);
        EXPECT_DOUBLE_EQ(tag.GetParamReal("AssociationOffX"), c.offX);
        EXPECT_DOUBLE_EQ(tag.GetParamReal("AssociationOffY"), c.offY);
    }
}

} // namespace
