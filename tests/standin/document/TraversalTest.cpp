// ForEachObject: which objects each traversal option visits, and in what order; deselecting everything.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;

// Layer "Plan" (active): line L1 (selected), group G (selected) holding line L2 and group G2 with locus
// L3, parametric P holding line L4, locked polygon K (selected). Layer "Shown" (visible): line V
// (selected), line W, viewport VP with line A in its annotations and line X in its group of kind 4. Layer
// "Hidden" (not visible): text T (selected), symbol instance I of S. Symbol definition S holds line L5;
// symbol folder F holds definition S2, which holds line L6.
class Traversal : public DocumentFixture {
protected:
    void SetUp() override {
        doc.DefineParametricType({"QV_Probe", "Probe", {}});
        HostObject* plan = doc.ActiveLayer();
        doc.SetName(plan, "Plan");
        doc.SetSelected(Named(ObjectKinds::Line, "L1"), true);
        HostObject* group = Named(ObjectKinds::Group, "G");
        doc.SetSelected(group, true);
        Named(ObjectKinds::Line, "L2", group);
        Named(ObjectKinds::Locus, "L3", Named(ObjectKinds::Group, "G2", group));
        HostObject* parametric = doc.CreateParametric("QV_Probe");
        doc.SetName(parametric, "P");
        Named(ObjectKinds::Line, "L4", parametric);
        HostObject* locked = Named(ObjectKinds::Polygon, "K");
        locked->locked = true;
        doc.SetSelected(locked, true);

        HostObject* shown = doc.CreateLayer("Shown");
        doc.SetSelected(Named(ObjectKinds::Line, "V", shown), true);
        Named(ObjectKinds::Line, "W", shown);
        HostObject* viewport = Named(ObjectKinds::Viewport, "VP", shown);
        Named(ObjectKinds::Line, "A", doc.ViewportGroup(viewport, 1));
        Named(ObjectKinds::Line, "X", doc.ViewportGroup(viewport, 4));
        HostObject* hidden = doc.CreateLayer("Hidden");
        hidden->layer.visible = false;
        doc.SetSelected(Named(ObjectKinds::Text, "T", hidden), true);
        HostObject* symbol = doc.CreateSymbolDefinition("S");
        Named(ObjectKinds::Line, "L5", symbol);
        doc.SetName(doc.CreateSymbolInstance(symbol, hidden), "I");
        HostObject* folder = doc.CreateSymbolFolder("F");
        HostObject* folded = doc.CreateSymbolDefinition("S2");
        ASSERT_TRUE(doc.MoveToContainer(folded, folder));
        Named(ObjectKinds::Line, "L6", folded);
        ASSERT_EQ(doc.ActiveLayer(), plan);
    }

    static void Collect(MCObjectHandle object, void* environment) {
        static_cast<std::vector<HostObject*>*>(environment)->push_back(object);
    }
};

struct Case {
    int16_t option;
    std::vector<std::string> visited;
};

TEST_F(Traversal, EachOptionVisitsItsObjectsInDrawingOrder) {
    const Case cases[] = {
        {TraversalOptions::AllSelected, {"L1", "G", "K", "V", "T"}},
        {TraversalOptions::AllEditable, {"L1", "G", "P"}},
        {TraversalOptions::AllVisible, {"L1", "G", "P", "K", "V", "W", "VP"}},
        {TraversalOptions::AllDrawing, {"L1", "G", "P", "K", "V", "W", "VP", "T", "I"}},
        {TraversalOptions::AllSymbolDefs, {"L5", "L6"}},
        {TraversalOptions::AllSelectedAndEditable, {"L1", "G"}},
        {TraversalOptions::AllObjects, {"L1", "G", "P", "K", "V", "W", "VP", "T", "I", "L5", "L6"}},
        {3 + 32, {"L1", "G", "L2", "G2", "L3", "P", "K", "V", "W", "VP", "T", "I"}},
        {3 + 64, {"L1", "G", "L2", "G2", "L3", "P", "L4", "K", "V", "W", "VP", "T", "I"}},
        {0 + 32, {"L1", "G", "L2", "G2", "L3", "K", "V", "T"}},
        {1 + 64, {"L1", "G", "L2", "G2", "L3", "P", "L4"}},
        {5 + 32, {"L1", "G", "L2", "G2", "L3"}},
        {6 + 32, {"L1", "G", "L2", "G2", "L3", "P", "K", "V", "W", "VP", "T", "I", "L5", "L6"}},
        {-1, {"L1", "G", "L2", "G2", "L3", "P", "L4", "K", "V", "W", "VP", "T", "I", "L5", "L6"}},
        {3 + 128 + 256, {"L1", "G", "P", "K", "V", "W", "VP", "A", "T", "I"}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option));
        std::vector<HostObject*> visited;
        EXPECT_EQ(sdk.ForEachObject(c.option, &Collect, &visited), static_cast<int32_t>(c.visited.size()));
        EXPECT_THAT(Labels(visited), ElementsAreArray(c.visited));
    }
}

TEST_F(Traversal, AnObjectDeletedByAnEarlierCallbackIsNotVisited) {
    struct Deleter {
        ISDK* sdk;
        std::vector<std::string> seen;
    } deleter{&sdk, {}};
    const auto callback = [](MCObjectHandle object, void* environment) {
        auto& self = *static_cast<Deleter*>(environment);
        self.seen.push_back(self.sdk->GetObjectName(object).GetStdString());
        if (self.seen.size() == 1)
            self.sdk->DeleteObject(self.sdk->GetNamedObject("K"));
    };
    EXPECT_EQ(sdk.ForEachObject(3, callback, &deleter), 8);
    EXPECT_THAT(deleter.seen, ElementsAreArray({"L1", "G", "P", "V", "W", "VP", "T", "I"}));
}

} // namespace

// The host lists what it selects; an object that comes in selected (copied, loaded, put back by an undo)
// must be on that list too, or deselecting everything would leave it selected.
TEST_F(DocumentFixture, DeselectingEverythingReachesEverySelectionHoweverItCame) {
    const auto selectedLabels = [this] {
        std::vector<HostObject*> selected;
        for (HostObject* object : doc.Traverse(TraversalOptions::Everything))
            if (object->selected)
                selected.push_back(object);
        return Labels(selected);
    };
    HostObject* group = Named(ObjectKinds::Group, "G");
    sdk.SetSelected(Named(ObjectKinds::Line, "Member", group), true);
    HostObject* copied = Named(ObjectKinds::Line, "Copied");
    sdk.SetSelected(copied, true);
    sdk.DeselectAll();
    HostObject* restored = Named(ObjectKinds::Line, "Restored");
    sdk.SetSelected(restored, true);
    sdk.SupportUndoAndRemove();
    sdk.AddBeforeSwapObject(restored);
    sdk.DeselectAll();
    sdk.UndoAndRemove();
    EXPECT_THAT(selectedLabels(), ElementsAreArray({"Restored"})) << "put back by the undo";
    sdk.DeselectAll();

    doc.SetSelected(copied, true);
    sdk.SetObjectName(sdk.DuplicateObject(copied), "Copy");
    EXPECT_THAT(selectedLabels(), ElementsAreArray({"Copied", "Copy"}));
    doc.Load(doc.Save());
    EXPECT_THAT(selectedLabels(), ElementsAreArray({"Copied", "Copy"})) << "loaded";
    sdk.DeselectAll();
    EXPECT_THAT(selectedLabels(), ::testing::IsEmpty());
}
