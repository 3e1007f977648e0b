// Replacing symbol instances as the replace-symbol dialog confirms it: each new instance in its old one's
// place, layer and name, with its class, records and selection as the options say, all in one undo event
// that takes the whole run back; a definition that is gone replaces nothing.

#include "symbols/SymbolReplacement.h"
#include "ReplaceSymbolFixture.h"
#include "services/UtilityResources.h"

namespace {

using Zeruzid::ReplaceSymbolInstances;
using Zeruzid::SReplaceSymbolOptions;

class SymbolReplacementTest : public ReplaceSymbolFixture {
protected:
    void SetUp() override {
        ReplaceSymbolFixture::SetUp();
        chairA = DefineSymbol("Chair A", {"Maker"});
        chairB = DefineSymbol("Chair B", {"Maker"});
    }

    MCObjectHandle chairA = nullptr;
    MCObjectHandle chairB = nullptr;
};

TEST_F(SymbolReplacementTest, EachInstanceTakesTheOldPlaceLayerScaleAndName) {
    HostObject* meeting = Doc().CreateLayer("Meeting");
    sdk.SetActiveLayer(meeting);
    const MCObjectHandle named = Place(chairA, {1000, 500}, 30);
    ASSERT_TRUE(sdk.SetObjectName(named, "Chair 1"));
    Utility::ScaleSymbolInstance(named, 2, 1.5, 2, 1);
    TransformMatrix namedMatrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(named, namedMatrix));
    sdk.SetActiveLayer(Doc().Layers().front());
    Place(chairA, {0, 2000});

    ASSERT_TRUE(ReplaceSymbolInstances({named, Instances()[0]}, chairB, {}));

    const std::vector<MCObjectHandle> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    const MCObjectHandle unnamed = instances[0];
    const MCObjectHandle renamed = instances[1];
    EXPECT_EQ(DefinitionOf(renamed), "Chair B");
    EXPECT_EQ(sdk.ParentObject(renamed), meeting);
    EXPECT_EQ(sdk.GetObjectName(renamed), "Chair 1");
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(renamed, matrix));
    EXPECT_EQ(matrix, namedMatrix);
    const Utility::SymbolInstanceScale scale = Utility::GetSymbolInstanceScale(renamed);
    EXPECT_EQ(scale.type, 3);
    EXPECT_EQ(scale.x, 1.5);
    EXPECT_EQ(scale.y, 2);
    EXPECT_EQ(DefinitionOf(unnamed), "Chair B");
    EXPECT_EQ(sdk.GetObjectName(unnamed), "");
    EXPECT_EQ(sdk.ParentObject(unnamed), Doc().Layers().front());
    EXPECT_LE(Utility::GetSymbolInstanceScale(unnamed).type, 1);
    EXPECT_EQ(LastEvent().name, "Replace symbols");
}

// Records, class and selection of the new instance by the options; the definition's own record comes with
// the new instance whatever the options, and a merged record of the same format takes the old value.
TEST_F(SymbolReplacementTest, OptionsDecideRecordsClassAndSelection) {
    struct Case {
        const char* what;
        SReplaceSymbolOptions options;
        const char* asset;
        const char* maker;
        const char* className;
        bool selected;
    };
    const Case cases[] = {
        {"nothing asked", {}, "<none>", "Chair B", "Furniture", false},
        {"merge records", {true, false, false, ""}, "A-17", "Chair A", "Furniture", false},
        {"keep selection", {false, true, false, ""}, "<none>", "Chair B", "Furniture", true},
        {"new class", {false, false, true, "Furniture-New"}, "<none>", "Chair B", "Furniture-New", false},
        {"class of no name", {false, false, true, ""}, "<none>", "Chair B", "Furniture", false},
        {"everything", {true, true, true, "Furniture-New"}, "A-17", "Chair A", "Furniture-New", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle old = Place(chairA);
        sdk.SetObjectClass(old, sdk.AddClass("Furniture"));
        AttachPlain(old, "Asset", "A-17");
        ASSERT_TRUE(ReplaceSymbolInstances({old}, chairB, c.options));
        ASSERT_EQ(Instances().size(), 1u);
        const MCObjectHandle replaced = Instances()[0];
        EXPECT_EQ(RecordValue(replaced, "Asset"), c.asset);
        EXPECT_EQ(RecordValue(replaced, "Maker"), c.maker);
        EXPECT_EQ(ClassOf(replaced), c.className);
        EXPECT_EQ(sdk.IsSelected(replaced), c.selected);
        sdk.DeleteObjectNoUndo(replaced);
    }
}

// One undo step takes every instance back as it was, name, records and selection included, and removes the
// new ones and their record copies.
TEST_F(SymbolReplacementTest, OneUndoStepBringsTheOldInstancesBack) {
    const MCObjectHandle first = Place(chairA, {0, 0});
    ASSERT_TRUE(sdk.SetObjectName(first, "Chair 1"));
    AttachPlain(first, "Asset", "A-1");
    const MCObjectHandle second = Place(chairA, {800, 0}, 90);
    const size_t events = EventCount();

    ASSERT_TRUE(ReplaceSymbolInstances({first, second}, chairB, {true, true, true, "Furniture-New"}));
    ASSERT_EQ(EventCount(), events + 1);
    EXPECT_EQ(LastEvent().name, "Replace symbols");
    ASSERT_EQ(Doc().UndoLastEvent(), TXString("Replace symbols"));

    const std::vector<MCObjectHandle> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    for (const MCObjectHandle instance : instances) {
        EXPECT_EQ(DefinitionOf(instance), "Chair A");
        EXPECT_TRUE(sdk.IsSelected(instance));
        EXPECT_EQ(ClassOf(instance), "None");
    }
    EXPECT_EQ(sdk.GetObjectName(instances[0]), "Chair 1");
    EXPECT_EQ(RecordValue(instances[0], "Asset"), "A-1");
    EXPECT_EQ(sdk.GetNamedObject("Chair 1"), instances[0]);
}

// A definition deleted since it was chosen, or an object that is no symbol definition, replaces nothing and
// opens no event; objects of the list that are no instances are passed over.
TEST_F(SymbolReplacementTest, NoDefinitionReplacesNothingAndNonInstancesArePassedOver) {
    const MCObjectHandle chair = Place(chairA);
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {100, 0});
    const size_t events = EventCount();
    for (const MCObjectHandle notADefinition : {MCObjectHandle(nullptr), line, chair}) {
        EXPECT_FALSE(ReplaceSymbolInstances({chair}, notADefinition, {}));
        EXPECT_EQ(EventCount(), events);
        EXPECT_EQ(Instances(), std::vector<MCObjectHandle>{chair});
    }
    ASSERT_TRUE(ReplaceSymbolInstances({line, chair}, chairB, {}));
    EXPECT_TRUE(Doc().Contains(line));
    ASSERT_EQ(Instances().size(), 1u);
    EXPECT_EQ(DefinitionOf(Instances()[0]), "Chair B");
}

} // namespace
