// Layer references through the host: a plug-in object asks, while it regenerates, for references of itself on
// the layers its record "ShownOn" lists; a reference, regenerated after its source, copies the source's
// members. References are kept while asked for, deleted at the end of the first regeneration that does not
// ask for them, deleted with their source, undone with the event that changed them and saved with the
// drawing.

#include "standin/DocumentFixture.h"
#include "standin/ParametricTestModule.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using namespace ParametricTesting;
using Standin::Document;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives layer references by editing a source's records and resetting it, then looking at which
// plug-in objects stand on Level 2 and Level 3 and what lines they hold. ShowOn and SetWidth only
// write fields; ResetObject regenerates the source, the host calls back into Draw through
// gSinkScript, and Draw asks for the references and later fills them. The answers go into a list
// and the calls into gSinkScript.log, so tests can check identity and order as well as results. A
// second, smaller fixture works on the document alone and checks which saved links are refused on
// loading.
class LayerReferencesTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        level2 = sdk.CreateLayer("Level 2");
        level3 = sdk.CreateLayer("Level 3");
        shownOn = doc.CreateRecordFormat("ShownOn");
        doc.AddField(shownOn, {"Layers", 4, "", {}, {}, ""});
        // Set before A is made, because A draws its line as it is created and a test copies that
        // line without resetting A first.
        gSinkScript.onRecalculate = [this](MCObjectHandle object) { Draw(object); };
        a = Create("A", {500, 200, 0});
        // Drops what making A logged, so each test sees only the calls it causes.
        gSinkScript.log.clear();
    }

    // A reference copies its source's members; any other object draws a line as long as its width and asks
    // for references of itself on the layers it lists, noting the answers.
    void Draw(MCObjectHandle object) {
        if (MCObjectHandle source = sdk.GetLayerReferenceSource(object)) {
            // Works on duplicates, moved into the reference, so the source keeps its own members.
            for (HostObject* member : Document::Members(source))
                sdk.AddObjectToContainer(sdk.DuplicateObject(member), object);
            // Without this a reference would add a line of its own width and ask for references in
            // turn.
            return;
        }
        sdk.CreateLine({0, 0}, {std::stod(Parameter(object, "Width").GetStdString()), 0});
        // The record is attached only once ShowOn has been called; until then the list is empty
        // and no reference is asked for.
        const HostObject* record = Document::RecordByName(object, "ShownOn");
        std::istringstream layers(record ? Document::FieldValue(record, 0)->GetStdString() : "");
        // Names are split at commas and not trimmed: "Level 2,Level 3" gives two layers, while a
        // blank after the comma would become part of the name.
        for (std::string name; std::getline(layers, name, ',');)
            answers.push_back(sdk.CreateLayerReference(object, doc.Find(TXString(name))));
    }

    // A later call replaces the list, as when "Level 2,Level 3" becomes "Level 3". References
    // change only at the next regeneration, so callers follow it with ResetObject.
    void ShowOn(MCObjectHandle object, const char* layers) {
        Document::SetFieldValue(doc.AttachRecord(object, shownOn), 0, layers);
    }
    void SetWidth(MCObjectHandle object, const char* width) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        Document::SetFieldValue(record, Document::FieldIndex(record, "Width"), width);
    }
    // The plug-in objects a layer holds.
    static std::vector<HostObject*> PluginObjectsOn(const HostObject* layer) {
        // Direct members only, in the layer's order: a plug-in object inside a group on the layer
        // is not found.
        std::vector<HostObject*> found;
        for (HostObject* member : Document::Members(layer))
            if (member->kind == ObjectKinds::Parametric)
                found.push_back(member);
        return found;
    }
    // The ends of the lines an object holds, each as "x0,y0 x1,y1".
    static std::vector<std::string> Lines(const HostObject* object) {
        std::vector<std::string> lines;
        for (const HostObject* member : Document::Members(object)) {
            if (member->kind != ObjectKinds::Line)
                continue;
            std::ostringstream line;
            line << member->points.at(0).x << "," << member->points.at(0).y << " " << member->points.at(1).x
                 << "," << member->points.at(1).y;
            lines.push_back(line.str());
        }
        return lines;
    }

    Document& doc = app.Doc();
    MCObjectHandle level2 = nullptr;
    MCObjectHandle level3 = nullptr;
    HostObject* shownOn = nullptr;
    MCObjectHandle a = nullptr;
    // One entry for each layer asked for, null when refused, gathered over successive
    // regenerations; a test that wants only the latest clears it first.
    std::vector<MCObjectHandle> answers;
};

TEST_F(LayerReferencesTest, AReferenceIsMadeOnceOnTheLayerAndRegeneratedAfterItsSource) {
    // Read before the width changes, to show below that the reference's record did not take the
    // source's 75.
    const TXString defaultWidth = Parameter(a, "Width");
    SetWidth(a, "75");
    ShowOn(a, "Level 2,Level 3");
    sdk.ResetObject(a);

    ASSERT_EQ(answers.size(), 2u);
    const std::vector<HostObject*> onLevel2 = PluginObjectsOn(level2);
    ASSERT_EQ(onLevel2.size(), 1u);
    HostObject* reference = onLevel2[0];
    EXPECT_EQ(answers[0], reference);
    EXPECT_THAT(PluginObjectsOn(level3), ElementsAre(answers[1]));
    EXPECT_EQ(reference->universalName, TXString("QV_TestRun"));
    EXPECT_EQ(sdk.GetLayerReferenceSource(reference), a);
    EXPECT_EQ(sdk.GetParametricRecord(reference)->recordFormat, sdk.GetParametricRecord(a)->recordFormat);
    EXPECT_NE(sdk.GetParametricRecord(reference), sdk.GetParametricRecord(a)) << "a record of its own";
    EXPECT_EQ(Parameter(reference, "Width"), defaultWidth) << "at the type's defaults";
    EXPECT_EQ(reference->matrix, a->matrix) << "placed where the source stands";
    EXPECT_THAT(Lines(reference), ElementsAre("0,0 75,0")) << "the source's members, copied";
    // A is finished before either reference starts, since they copy the members it has just drawn.
    // The references have no name, so the log shows their kind.
    EXPECT_THAT(gSinkScript.log, ElementsAre("recalculate A", "end A", "recalculate kind 86", "end kind 86",
                                             "recalculate kind 86", "end kind 86"));

    answers.clear();
    SetWidth(a, "90");
    sdk.SetEntityMatrix(a, Document::PlacementMatrix({-40, 10, 0}, 0));
    sdk.ResetObject(a);
    EXPECT_THAT(answers, ElementsAre(onLevel2[0], PluginObjectsOn(level3).at(0))) << "the same ones, kept";
    EXPECT_THAT(PluginObjectsOn(level2), ElementsAre(reference)) << "no second reference on the layer";
    EXPECT_EQ(reference->regenerations, 2);
    EXPECT_EQ(reference->matrix, a->matrix) << "it follows the source when asked for again";
    EXPECT_THAT(Lines(reference), ElementsAre("0,0 90,0"));
}

TEST_F(LayerReferencesTest, AReferenceNotAskedForAgainIsDeletedWhenTheRegenerationEnds) {
    ShowOn(a, "Level 2,Level 3");
    sdk.ResetObject(a);
    HostObject* onLevel2 = PluginObjectsOn(level2).at(0);
    HostObject* onLevel3 = PluginObjectsOn(level3).at(0);

    ShowOn(a, "Level 3");
    bool presentWhileRegenerating = false;
    // Draw asks for Level 3 alone, and the check follows it, so it sees the dropped reference
    // after the asking but before the regeneration ends. The kept reference runs through this hook
    // too; testing for a keeps that later call from overwriting the answer.
    gSinkScript.onRecalculate = [&](MCObjectHandle object) {
        Draw(object);
        if (object == a)
            presentWhileRegenerating = doc.Contains(onLevel2);
    };
    sdk.ResetObject(a);
    EXPECT_TRUE(presentWhileRegenerating);
    EXPECT_THAT(PluginObjectsOn(level2), IsEmpty());
    EXPECT_THAT(PluginObjectsOn(level3), ElementsAre(onLevel3));

    ShowOn(a, "");
    sdk.ResetObject(a);
    EXPECT_THAT(PluginObjectsOn(level3), IsEmpty());
    EXPECT_THAT(doc.LayerReferencesOf(a), IsEmpty());
}

TEST_F(LayerReferencesTest, AReferenceAskedForOutsideTheSourcesRegenerationIsRegeneratedAtOnce) {
    // A is not regenerating here, so no end of a regeneration comes along to fill the reference;
    // the host does it within the call.
    MCObjectHandle reference = sdk.CreateLayerReference(a, level2);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->container, level2);
    EXPECT_THAT(Lines(reference), ElementsAre("0,0 50,0"));
    EXPECT_THAT(gSinkScript.log, ElementsAre("recalculate kind 86", "end kind 86"));
    EXPECT_EQ(sdk.CreateLayerReference(a, level2), reference) << "the one there is";
    EXPECT_THAT(PluginObjectsOn(level2), ElementsAre(reference));
}

TEST_F(LayerReferencesTest, TheHostMakesNoReferenceWhereThereIsNoOtherLayerOrNoPluginObjectOnALayer) {
    MCObjectHandle line = sdk.CreateLine({0, 0}, {10, 0});
    MCObjectHandle reference = sdk.CreateLayerReference(a, level2);
    MCObjectHandle definition = sdk.CreateSymbolDefinition("Styles");
    MCObjectHandle inDefinition = Create("InDefinition");
    ASSERT_TRUE(sdk.AddObjectToContainer(inDefinition, definition));
    MCObjectHandle group = sdk.CreateGroup();
    MCObjectHandle grouped = Create("Grouped");
    ASSERT_TRUE(sdk.AddObjectToContainer(grouped, group));
    // For the grouped source the own layer is found through the group that holds it, not from its
    // direct container.
    const struct {
        const char* what;
        MCObjectHandle source;
        MCObjectHandle layer;
    } cases[] = {
        {"the source's own layer", a, doc.ActiveLayer()},
        {"the own layer of a source in a group", grouped, doc.ActiveLayer()},
        {"an object that is no layer", a, line},
        {"no layer", a, nullptr},
        {"a source that is no plug-in object", line, level2},
        {"a source that is a layer reference", reference, level3},
        {"a source in no layer", inDefinition, level2},
        {"no source", nullptr, level2},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        EXPECT_EQ(sdk.CreateLayerReference(bad.source, bad.layer), nullptr);
    }
    EXPECT_THAT(PluginObjectsOn(level2), ElementsAre(reference)) << "nothing made";
    EXPECT_THAT(PluginObjectsOn(level3), IsEmpty());
    // Shows that the grouped source was refused above for the layer, not for being in a group.
    EXPECT_NE(sdk.CreateLayerReference(grouped, level2), nullptr) << "another layer than the group's";
}

TEST_F(LayerReferencesTest, OnlyAReferenceWhoseSourceIsThereHasASource) {
    MCObjectHandle reference = sdk.CreateLayerReference(a, level2);
    MCObjectHandle copy = sdk.DuplicateObject(reference);
    const struct {
        const char* what;
        MCObjectHandle object;
    } cases[] = {
        {"a source", a},
        {"a line", sdk.CreateLine({0, 0}, {10, 0})},
        {"a copy of a reference, an object of its own", copy},
        {"null", nullptr},
    };
    for (const auto& other : cases) {
        SCOPED_TRACE(other.what);
        EXPECT_EQ(sdk.GetLayerReferenceSource(other.object), nullptr);
    }
    EXPECT_EQ(sdk.GetLayerReferenceSource(reference), a);
}

TEST_F(LayerReferencesTest, DeletingTheSourceDeletesItsReferencesAndUndoingBringsThemBack) {
    MCObjectHandle group = sdk.CreateGroup();
    // A stands in a group so that deleting the group reaches it indirectly; its references lie on
    // other layers, outside the group.
    ASSERT_TRUE(sdk.AddObjectToContainer(a, group));
    ShowOn(a, "Level 2,Level 3");
    sdk.ResetObject(a);
    // In the order asked for, so the first stands on Level 2 and the second on Level 3; the undo
    // must bring back these very objects.
    const std::vector<HostObject*> references = doc.LayerReferencesOf(a);
    ASSERT_EQ(references.size(), 2u);

    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Delete");
    sdk.DeleteObject(group);
    sdk.EndUndoEvent();
    EXPECT_THAT(PluginObjectsOn(level2), IsEmpty());
    EXPECT_THAT(PluginObjectsOn(level3), IsEmpty());

    ASSERT_EQ(doc.UndoLastEvent(), TXString("Delete"));
    EXPECT_THAT(PluginObjectsOn(level2), ElementsAre(references[0]));
    EXPECT_THAT(PluginObjectsOn(level3), ElementsAre(references[1]));
    EXPECT_EQ(sdk.GetLayerReferenceSource(references[0]), a);
    EXPECT_EQ(doc.LayerReferencesOf(a), references);

    sdk.DeleteObject(a);
    EXPECT_THAT(PluginObjectsOn(level2), IsEmpty()) << "outside any event too";
}

TEST_F(LayerReferencesTest, UndoingTheEventThatRegeneratedTheSourceRestoresItsReferences) {
    ShowOn(a, "Level 2");
    SetWidth(a, "60");
    sdk.ResetObject(a);
    HostObject* onLevel2 = PluginObjectsOn(level2).at(0);

    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Edit");
    // Records A before its fields change; the test records nothing for the references, which the
    // host has to restore by itself.
    sdk.AddBeforeSwapObject(a);
    ShowOn(a, "Level 3");
    SetWidth(a, "80");
    sdk.ResetObject(a);
    sdk.EndUndoEvent();
    // Makes sure the event did swap the references, or the undo below would prove nothing.
    ASSERT_THAT(PluginObjectsOn(level2), IsEmpty());
    ASSERT_THAT(Lines(PluginObjectsOn(level3).at(0)), ElementsAre("0,0 80,0"));

    ASSERT_EQ(doc.UndoLastEvent(), TXString("Edit"));
    EXPECT_THAT(PluginObjectsOn(level2), ElementsAre(onLevel2));
    EXPECT_THAT(PluginObjectsOn(level3), IsEmpty()) << "the one made in the event is gone";
    EXPECT_EQ(sdk.GetLayerReferenceSource(onLevel2), a);
    EXPECT_THAT(Lines(onLevel2), ElementsAre("0,0 60,0"));

    // A reference kept by the event is recorded before the host places and regenerates it.
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Move");
    sdk.AddBeforeSwapObject(a);
    SetWidth(a, "70");
    sdk.SetEntityMatrix(a, Document::PlacementMatrix({300, 0, 0}, 90));
    sdk.ResetObject(a);
    sdk.EndUndoEvent();
    ASSERT_THAT(Lines(onLevel2), ElementsAre("0,0 70,0"));
    ASSERT_EQ(doc.UndoLastEvent(), TXString("Move"));
    EXPECT_THAT(Lines(onLevel2), ElementsAre("0,0 60,0"));
    EXPECT_EQ(onLevel2->matrix, a->matrix);
}

TEST_F(LayerReferencesTest, ASavedDrawingKeepsTheLinkOfEachReference) {
    ShowOn(a, "Level 2");
    sdk.ResetObject(a);
    const nlohmann::json saved = doc.Save();
    // Level 2 was made after the layer the drawing starts with, so it has index 1; A is the first
    // object on index 0.
    const nlohmann::json& reference = saved["layers"][1]["objects"][0];
    EXPECT_EQ(reference["layerReferenceOf"], saved["layers"][0]["objects"][0]["referenceNumber"]);

    doc.Load(saved);
    EXPECT_EQ(doc.Save(), saved);
    // Looked up by name again, since a was taken before the drawing was loaded.
    MCObjectHandle source = doc.Find("A");
    MCObjectHandle read = PluginObjectsOn(doc.Find("Level 2")).at(0);
    EXPECT_EQ(sdk.GetLayerReferenceSource(read), source);
    // The loaded ShownOn record still lists Level 2, so the reset asks for that reference again.
    sdk.ResetObject(source);
    EXPECT_THAT(PluginObjectsOn(doc.Find("Level 2")), ElementsAre(read)) << "found again, not made anew";
}

// Drawings built through the document alone, with types that have no sink.
class LayerReferenceDrawingTest : public DocumentFixture {};

TEST_F(LayerReferenceDrawingTest, ADrawingWhoseReferenceNamesNoSourceOfItsTypeIsRefused) {
    doc.DefineParametricType({"QV_Shown", "Shown", {}});
    doc.DefineParametricType({"QV_Other", "Other", {}});
    // Layer 0 holds source, line and other at indexes 0 to 2, and the reference is the one object
    // on layer 1; the cases address them by these indexes.
    HostObject* source = doc.CreateParametric("QV_Shown");
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    HostObject* other = doc.CreateParametric("QV_Other");
    const auto [reference, made] = doc.LayerReferenceOn(source, doc.CreateLayer("Level 2"));
    ASSERT_TRUE(made);
    const nlohmann::json good = doc.Save();
    auto naming = [](int layer, int object, int32_t number) {
        // Captured by value, as the returned function runs after the arguments are gone.
        return [=](nlohmann::json& d) { d["layers"][layer]["objects"][object]["layerReferenceOf"] = number; };
    };
    // The last row spoils the source instead: it is made to name its own reference, which cannot
    // serve as a source.
    const struct {
        const char* what;
        int layer;
        int object;
        int32_t number;
    } noSource[] = {
        {"a number no object has", 1, 0, 999},
        {"the number of a line", 1, 0, line->referenceNumber},
        {"the number of a plug-in object of another type", 1, 0, other->referenceNumber},
        {"the reference's own number", 1, 0, reference->referenceNumber},
        {"a reference of a reference", 0, 0, reference->referenceNumber},
    };
    std::vector<std::string> messages;
    // The cases are handed pointers into these strings, so they must not move while the vector
    // grows.
    messages.reserve(std::size(noSource));
    std::vector<SpoiledDrawing> cases;
    for (const auto& bad : noSource) {
        messages.push_back(
            "layers[" + std::to_string(bad.layer) + "].objects[" + std::to_string(bad.object) +
            "].layerReferenceOf: no plug-in object \"QV_Shown\" that is no layer reference has "
            "the reference number " +
            std::to_string(bad.number));
        cases.push_back({bad.what, naming(bad.layer, bad.object, bad.number), messages.back().c_str()});
    }
    // The number itself names a proper source; the drawing is refused for the kind of object that
    // bears the link.
    cases.push_back({"on a line", naming(0, 1, source->referenceNumber),
                     "layers[0].objects[1].layerReferenceOf: only a plug-in object is a layer reference"});
    ExpectRefused(good, cases);
}

} // namespace
