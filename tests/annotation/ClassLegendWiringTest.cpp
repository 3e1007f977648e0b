// Where class legends meet the rest of the plug-in: the legend tool places one legend a click and is the
// tool a double-click on a legend's symbol activates; "CLAS" redraws every legend with the classes as they
// are now; "PObj" converts legends of older versions, their old class record becoming their own list.

#include "ClassLegendFixture.h"
#include "frame/ObjectVersion.h"
#include "support/ToolDefinitionExpectations.h"

namespace {

// Adds two classes but no legend, so each test decides which legends the drawing holds before it
// sends a notification or uses the tool.
class ClassLegendWiringTest : public ClassLegendFixture {
protected:
    void SetUp() override {
        // The base has to be set up first, because AddClass already works on its host.
        ClassLegendFixture::SetUp();
        supply = AddClass("M-Supply air");
        heating = AddClass("H-Heating flow");
    }

    // Filters the layer's objects and keeps their order, which the click test relies on when it
    // matches legends[0] to the first click.
    std::vector<MCObjectHandle> Legends() {
        std::vector<MCObjectHandle> legends;
        for (MCObjectHandle object : LayerObjects())
            if (Legend::IsClassLegendObj(object))
                legends.push_back(object);
        return legends;
    }
    // The array reference takes four characters plus the terminator, so a literal of another
    // length does not compile.
    void Notify(const char (&code)[5]) { app.ObjectUpdates().SendNotification(MakeOSType(code), 0); }

    // A legend as an older version left it: its version text and its classes in the old record.
    MCObjectHandle OldLegend(const char* version, const std::vector<int32_t>& fields) {
        const MCObjectHandle legend = sdk.CreateCustomObject(Legend::kUniversalName, {}, 0);
        Set(legend, {{"__Version", version}}, false);
        // The record format gets its fields from the first list attached in a test, so a later
        // list there should not be longer. Nothing goes into the tagged list, which stays empty
        // until a conversion fills it.
        AttachOldRecord(legend, fields);
        return legend;
    }
    // Upgrading needs a document with a file and an installation profile.
    void Upgrade() {
        // The file and the profile must be in place before the notification goes out, as the
        // upgrade runs within it.
        Doc().SetDocumentFile("/projects/Office.vwx");
        app.SavedSettings()[{"Zeruzid", "DefaultProfile"}] = "0";
        Notify("PObj");
    }

    InternalIndex supply = 0;
    InternalIndex heating = 0;
};

TEST_F(ClassLegendWiringTest, TheToolDescribesItself) {
    IExtensionTool* tool = app.FindExtensionTool("qf_ClassLegend Tool");
    ASSERT_NE(tool, nullptr);
    ExpectToolDefinition(tool->GetToolDefinition(), {.parametricName = Legend::kUniversalName,
                                                     .icon = "Zeruzid/Images/Tools/Tool_ClassLegend.png",
                                                     .versionCreated = 20});
    EXPECT_EQ(tool->GetVersion(), 1);
    // Asked last, so that strings looked up while the definition was read are covered too.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(ClassLegendWiringTest, EachClickPlacesOneLegendShowingTheNoneClass) {
    ASSERT_TRUE(app.ChooseTool("qf_ClassLegend Tool"));
    for (const WorldPt3& point : {WorldPt3{1000, 500, 0}, WorldPt3{-400, 0, 0}}) {
        // Each click is completed on its own while the tool stays chosen, so two points must give
        // two legends.
        ASSERT_TRUE(app.ToolClick(point));
        app.ToolComplete();
    }
    app.ReleaseTool();
    const std::vector<MCObjectHandle> legends = Legends();
    ASSERT_EQ(legends.size(), 2u);
    EXPECT_EQ(legends[0]->matrix.offset, (WorldPt3{1000, 500, 0}));
    EXPECT_EQ(legends[1]->matrix.offset, (WorldPt3{-400, 0, 0}));
    // A fresh legend has no stored classes, and an empty list is drawn as the single None class.
    EXPECT_THAT(RowTexts(legends[0]), ::testing::ElementsAre("None"));
}

TEST_F(ClassLegendWiringTest, DoubleClickingALegendsSymbolActivatesTheTool) {
    // No legend was created through the SDK in this test, so the type is defined before one is put
    // straight into the symbol.
    ASSERT_TRUE(sdk.DefineCustomObject(Legend::kUniversalName, 0));
    HostObject* symbol = Doc().CreateSymbolDefinition("Legend symbol");
    HostObject* legend = Doc().CreateParametric(Legend::kUniversalName, symbol);
    EXPECT_EQ(app.ObjectUpdates().DoubleClickSymbol(symbol), "qf_ClassLegend Tool");
    EXPECT_EQ(app.ExtendedProps().Value(Doc().ReferenceNumber(legend), 59), 1);
    EXPECT_NE(app.FindExtensionTool("qf_ClassLegend Tool"), nullptr) << "the tool named is registered";
}

// The classes as they are now: a description given since, a class gone.
TEST_F(ClassLegendWiringTest, ChangedClassesRedrawEveryLegendInOneEvent) {
    const ClassList classes{supply, heating};
    const MCObjectHandle first = PlaceLegend({{"UseDescription", "true"}}, &classes);
    const MCObjectHandle second = PlaceLegend({{"UseDescription", "true"}}, &classes, {0, 2000, 0});
    // The description is given after both legends were drawn, so they still show the class name
    // until the notification. The heating class keeps no description and falls back to its name.
    SClassAttributes described;
    described.description = "Supply air";
    ASSERT_TRUE(sdk.SetClassAttributes(supply, described));
    // Counted after the setup, so that the difference of one below belongs to the notification
    // alone, although two legends are redrawn.
    const size_t events = Doc().Journal().Events().size();
    Notify("CLAS");
    for (const MCObjectHandle legend : {first, second})
        EXPECT_THAT(RowTexts(legend), ::testing::ElementsAre("Supply air", "H-Heating flow"));
    ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
    EXPECT_EQ(Doc().Journal().Events().back().name, "Updating class legends");
}

TEST_F(ClassLegendWiringTest, UpgradingConvertsOldLegendsAndKeeps2018Ones) {
    // 999 is no class index and is skipped without ending the list, so heating and supply remain
    // in their order.
    const MCObjectHandle old = OldLegend("2017", {heating, 999, supply});
    // Read as an old record this would give supply alone, because -1 ends the list; the empty
    // stored list below therefore shows that no conversion took place.
    const MCObjectHandle kept = OldLegend("2018.01", {supply, -1, heating});
    Upgrade();
    EXPECT_EQ(StoredClasses(old), (ClassList{heating, supply}));
    EXPECT_EQ(sdk.GetRecordByName(old, Legend::kOldClassRecord), nullptr);
    EXPECT_EQ(Param(old, "__Version"), Zeruzid::kObjectVersion);

    EXPECT_THAT(StoredClasses(kept), ::testing::IsEmpty());
    EXPECT_NE(sdk.GetRecordByName(kept, Legend::kOldClassRecord), nullptr);
    EXPECT_EQ(Param(kept, "__Version"), "2018.01");
    EXPECT_NE(Doc().Find(Legend::kOldClassRecord), nullptr) << "the format the kept record needs stays";
}

TEST_F(ClassLegendWiringTest, TheOldFormatGoesOnceNoLegendCarriesItsRecord) {
    // The one legend with the record is converted and loses it, so the format has no user left and
    // must go as well.
    const MCObjectHandle old = OldLegend("2017", {supply, heating, -1});
    Upgrade();
    EXPECT_EQ(StoredClasses(old), (ClassList{supply, heating}));
    EXPECT_EQ(Doc().Find(Legend::kOldClassRecord), nullptr);
}

TEST_F(ClassLegendWiringTest, UndoingTheConversionRestoresTheOldLegend) {
    const MCObjectHandle old = OldLegend("2017", {heating, -1});
    // The steps of Upgrade are written out here because the drawing has to be saved between the
    // setup and the notification; the comparison then covers just what the conversion changed.
    Doc().SetDocumentFile("/projects/Office.vwx");
    app.SavedSettings()[{"Zeruzid", "DefaultProfile"}] = "0";
    const auto drawing = Doc().Save();
    // An event opened around the notification takes in the conversion as a nested event, so that
    // one undo reverts it whole.
    Doc().OpenUndoEvent();
    Notify("PObj");
    // Looked up while the event is still open, since the undo below removes it together with its
    // nested names.
    EXPECT_THAT(Doc().Journal().OpenEvents().back().nestedNames,
                ::testing::Contains("Converting class legends"));
    Doc().UndoAndRemove();
    EXPECT_EQ(Doc().Save(), drawing);
    EXPECT_THAT(StoredClasses(old), ::testing::IsEmpty());
    EXPECT_NE(sdk.GetRecordByName(old, Legend::kOldClassRecord), nullptr);
}

// This legend has no old record, and reading a missing one gives an empty list. The stored classes
// must survive the upgrade and not be replaced by that empty list.
TEST_F(ClassLegendWiringTest, ACurrentLegendOnlyGetsItsVersionAgain) {
    const ClassList classes{supply};
    const MCObjectHandle legend = PlaceLegend({}, &classes);
    Upgrade();
    EXPECT_EQ(StoredClasses(legend), classes);
    EXPECT_EQ(Param(legend, "__Version"), Zeruzid::kObjectVersion);
}

} // namespace
