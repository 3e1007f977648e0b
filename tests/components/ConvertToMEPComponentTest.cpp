// The command "ConvertToMEPComponent" run as the host runs it: the component each item makes, the kinds it
// converts and rejects with their alerts, the layer and height the component takes, the undo event, and a
// source kept whole when the host makes no curve or no component of it. "ConvertToMEPComponentGroup"
// changes nothing.

#include "ComponentFixture.h"
#include "components/CMenu_ConvertToMEPComponent.h"
#include "host/TXResStr.h"
#include "host/VWExtensionMenu.h"
#include "host/VWLayerObj.h"

#include <algorithm>
#include <functional>
#include <numbers>

namespace {

using Standin::AlertRecord;
using Standin::UndoRecordKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ConversionEvents compares this text with event names and Recorded never sees it, so a changed
// event title shows up as a wrong count of events.
const TXString kEventName = "Convert To MEP Component";

// The helpers build a source, select it, run the command and then read the results back from the
// document, the undo journal and the alert list. All of these accumulate within one test, so tests
// that loop compare counts from before and after each run.
class ConvertToMEPComponent : public ComponentFixture {
protected:
    // The line runs 3000 along x. The name matters beyond the failure messages, because undo
    // records are matched by object name after the line itself has left the document.
    MCObjectHandle Line(const char* name, MCObjectHandle layer = nullptr) {
        const MCObjectHandle line = sdk.CreateLine({0, 0}, {3000, 0});
        // Without a layer the line stays where the host created it; the tests without a layer then
        // look for its component in the active layer.
        if (layer)
            sdk.AddObjectToContainer(line, layer);
        EXPECT_TRUE(sdk.SetObjectName(line, name));
        return line;
    }
    void Select(std::initializer_list<MCObjectHandle> objects) {
        // Clearing first makes the given objects the whole selection, so a component made by an
        // earlier pass of a loop is not picked up by the next run.
        sdk.DeselectAll();
        for (MCObjectHandle object : objects)
            sdk.SetSelected(object, true);
    }
    // The result says only that the command ran. It is true for rejected objects, an empty
    // selection and items outside the menu, so each test must check the document for the outcome.
    bool Run(int32_t item) { return app.RunExtensionMenu("ConvertToMEPComponent", item); }

    // The plug-in objects of the layer (the active one by default).
    std::vector<HostObject*> PluginObjects(MCObjectHandle layer = nullptr) {
        std::vector<HostObject*> found;
        // Only direct members of the layer are looked at, in their stored order. Tests that take
        // back() rely on the newest component standing last.
        for (HostObject* member : Standin::Document::Members(layer ? layer : sdk.GetActiveLayer()))
            if (member->kind == ObjectKinds::Parametric)
                found.push_back(member);
        return found;
    }
    std::vector<const Standin::UndoEvent*> ConversionEvents() {
        std::vector<const Standin::UndoEvent*> events;
        // A conversion run inside an already open event can appear as a nested name instead of as
        // the event's own name, so both places are searched. The pointers refer to the journal's
        // entries and are read before another command runs.
        for (const Standin::UndoEvent& event : Doc().Journal().Events())
            if (event.name == kEventName || std::ranges::count(event.nestedNames, kEventName) > 0)
                events.push_back(&event);
        return events;
    }
    static bool Recorded(const Standin::UndoEvent& event, UndoRecordKind kind, const char* name) {
        // One record must match both the kind and the name; the same object may have several
        // records of different kinds in one event. An unnamed source cannot be told apart this
        // way.
        return std::ranges::any_of(event.records, [&](const Standin::UndoRecord& record) {
            return record.kind == kind && record.objectName == name;
        });
    }
    // The texts of the alerts shown, in order.
    std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const AlertRecord& alert : app.Alerts())
            texts.push_back(alert.text.GetStdString());
        return texts;
    }
};

// One menu item with the type name of the plug-in object it makes and the ComponentType value
// expected in it. The value is text because Param reads parameters as text.
struct ItemCase {
    int32_t item;
    const char* universalName;
    const char* componentType;
};

// Items are numbered from 1 in menu order. The "Segment Group" items 1, 3 and 5 give "2", the
// "Flexible Segment" items 2 and 4 give "3", and the cable carrier has no flexible item.
const ItemCase kItems[] = {
    {1, "QV_PipeComponent", "2"}, {2, "QV_PipeComponent", "3"},         {3, "QV_DuctComponent", "2"},
    {4, "QV_DuctComponent", "3"}, {5, "QV_CablecarrierComponent", "2"},
};

TEST_F(ConvertToMEPComponent, EachItemMakesItsKindOfComponentInPlaceOfTheLine) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.item);
        const MCObjectHandle line = Line(("Line-" + std::to_string(c.item)).c_str());
        Select({line});
        // Components of earlier passes stay in the layer, so item 3, for example, starts with two
        // and must end with three.
        const size_t before = PluginObjects().size();
        ASSERT_TRUE(Run(c.item));
        EXPECT_FALSE(Doc().Contains(line));
        const std::vector<HostObject*> objects = PluginObjects();
        ASSERT_EQ(objects.size(), before + 1);
        HostObject* component = objects.back();
        EXPECT_EQ(component->universalName, c.universalName);
        EXPECT_EQ(Param(component, "ComponentType"), c.componentType);
        EXPECT_GT(component->regenerations, 0) << "regenerated as a component";
        // The component's path is a NURBS curve even though the source was a plain line, so the
        // geometry was converted and not just moved into the component.
        EXPECT_EQ(sdk.GetObjectType(sdk.GetCustomObjectPath(component)), ObjectKinds::NurbsCurve);
    }
    // Five runs leave five events: each run is its own undo step.
    EXPECT_EQ(ConversionEvents().size(), std::size(kItems));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(ConvertToMEPComponent, TheMenusShowTheirItemsAndHostVersions) {
    using VWFC::PluginSupport::VWExtensionMenu;
    // The cast gives null both when no menu has that name and when it is of another class, so the
    // two assertions below must come before the pointers are used.
    auto* convert = dynamic_cast<VWExtensionMenu*>(app.FindExtensionMenu("ConvertToMEPComponent"));
    auto* group = dynamic_cast<VWExtensionMenu*>(app.FindExtensionMenu("ConvertToMEPComponentGroup"));
    ASSERT_NE(convert, nullptr);
    ASSERT_NE(group, nullptr);
    // The order is part of the contract, since the item number passed to Run is the position in
    // this list: item 3 is "Duct Segment Group".
    EXPECT_THAT(convert->GetItemTexts(),
                ElementsAre("Pipe Segment Group", "Pipe Flexible Segment", "Duct Segment Group",
                            "Duct Flexible Segment", "Cable Carrier Segment Group"));
    EXPECT_EQ(group->GetItemTexts().size(), 3u);
    EXPECT_EQ(convert->GetTitle(), "Convert To MEP Component");
    const auto versions = [](const VWExtensionMenu* menu) {
        const auto& def = menu->GetMenuDef();
        return std::vector<int16_t>{def.versionCreated, def.versionModified, def.versionRetired};
    };
    EXPECT_THAT(versions(convert), ElementsAre(21, 28, 0));
    EXPECT_THAT(versions(group), ElementsAre(21, 21, 21));
    EXPECT_EQ(convert->GetVersion(), 0);
}

TEST_F(ConvertToMEPComponent, AnItemOutsideTheMenuDoesNothing) {
    const MCObjectHandle line = Line("Line");
    Select({line});
    // The items run from 1 to 5, so 0 and 6 are the nearest values outside on either side. The
    // same line serves all three passes because none of them may consume it.
    for (const int32_t item : {0, 6, -1}) {
        ASSERT_TRUE(Run(item));
        EXPECT_TRUE(Doc().Contains(line)) << item;
    }
    EXPECT_THAT(PluginObjects(), IsEmpty());
    EXPECT_THAT(ConversionEvents(), IsEmpty());
}

TEST_F(ConvertToMEPComponent, ALineBecomesADuctInItsLayerAndAGroupIsDeselectedAndReported) {
    // Creating this layer leaves another one active, which lets the test tell the source's layer
    // from the active layer as the place of the component.
    const MCObjectHandle upper = sdk.CreateLayer("Upper");
    const MCObjectHandle line = Line("Line", upper);
    const MCObjectHandle group = sdk.CreateGroup();
    // The group holds a line, a kind that could be converted by itself. Only the group is
    // selected, and the command must reject it whole without reaching into it.
    sdk.AddObjectToContainer(sdk.CreateLine({0, 0}, {0, 100}), group);
    ASSERT_TRUE(sdk.SetObjectName(group, "Group"));
    Select({line, group});

    ASSERT_TRUE(Run(3));

    const std::vector<HostObject*> ducts = PluginObjects(upper);
    ASSERT_EQ(ducts.size(), 1u);
    EXPECT_EQ(ducts[0]->universalName, "QV_DuctComponent");
    EXPECT_EQ(Param(ducts[0], "ComponentType"), "2");
    EXPECT_THAT(PluginObjects(), IsEmpty()) << "nothing left in the active layer";
    EXPECT_FALSE(Doc().Contains(line));
    EXPECT_TRUE(Doc().Contains(group));
    EXPECT_FALSE(sdk.IsSelected(group));

    // A rejected object gives two alerts in a fixed order: the general notice first, then the one
    // whose advice lists the convertible kinds. The line is converted all the same.
    ASSERT_EQ(app.Alerts().size(), 2u);
    EXPECT_EQ(app.Alerts()[0].text, "The selection contains objects that this command cannot use.");
    EXPECT_EQ(app.Alerts()[1].text,
              "Some of the selected objects cannot be converted. Only these kinds of objects can:");
    EXPECT_EQ(app.Alerts()[1].advice,
              "   Line\n   Rectangle\n   Oval\n   Polygon\n   Arc\n   Polyline\n   3D Polygon");

    const auto events = ConversionEvents();
    ASSERT_EQ(events.size(), 1u);
    // The line's handle is no longer in the document, so its records are found by name. It needs
    // both a swap record and a delete record, while the rejected group must have no swap record.
    EXPECT_TRUE(Recorded(*events[0], UndoRecordKind::BothSwap, "Line"));
    EXPECT_TRUE(Recorded(*events[0], UndoRecordKind::Delete, "Line")) << "undo brings the line back";
    EXPECT_FALSE(Recorded(*events[0], UndoRecordKind::BothSwap, "Group"));
}

TEST_F(ConvertToMEPComponent, UndoBringsTheSourceBackAndRemovesItsComponent) {
    const MCObjectHandle line = Line("Line");
    Select({line});
    // This must come before the command, so that UndoAndRemove can take back everything the run
    // did as one unit.
    sdk.SupportUndoAndRemove();
    ASSERT_TRUE(Run(1));
    ASSERT_EQ(PluginObjects().size(), 1u);
    sdk.UndoAndRemove();
    // The original handle is valid again after the undo, with its name, so the source itself is
    // restored and not a copy.
    EXPECT_TRUE(Doc().Contains(line));
    EXPECT_EQ(sdk.GetObjectName(line), "Line");
    EXPECT_THAT(PluginObjects(), IsEmpty());
    // All members are counted, not just plug-in objects, because a leftover path curve would not
    // show up in PluginObjects.
    EXPECT_EQ(Standin::Document::Members(sdk.GetActiveLayer()).size(), 1u) << "no curve left over";
}

struct SourceHeightCase {
    double aboveLayer; // the source's height in the model minus its layer's elevation
    double move;       // the component's move
};

// Heights of 0.5 either way are ignored and 1.0 either way is applied in full, so the limit is
// inclusive and works on the absolute value. Nothing between 0.5 and 1.0 is fixed by these cases.
const SourceHeightCase kElevations[] = {{0, 0}, {0.5, 0}, {-0.5, 0}, {1.0, 1.0}, {-1.0, -1.0}, {250, 250}};

TEST_F(ConvertToMEPComponent, TheComponentMovesByTheSourcesHeightAboveItsLayerFromOneMillimetre) {
    const MCObjectHandle layer = sdk.CreateLayer("Ceiling");
    // An elevation other than zero shows that it is taken off: a source at 3050 in the model lies
    // 250 above this layer, so the component moves by 250 and not by 3050.
    VWFC::VWObjects::VWLayerObj(layer).SetLayerElevation(2800);
    for (const SourceHeightCase& c : kElevations) {
        SCOPED_TRACE(c.aboveLayer);
        const MCObjectHandle polygon = sdk.Create3DPolygon();
        // The vertices stay at z 0, so the height comes only from the matrix set below.
        sdk.AddVertex(polygon, {0, 0, 0});
        sdk.AddVertex(polygon, {1000, 0, 0});
        sdk.AddObjectToContainer(polygon, layer);
        TransformMatrix matrix;
        matrix.offset.z = c.aboveLayer;
        sdk.SetEntityMatrix(polygon, matrix);
        Select({polygon});
        const size_t before = PluginObjects(layer).size();
        ASSERT_TRUE(Run(1));
        const std::vector<HostObject*> objects = PluginObjects(layer);
        ASSERT_EQ(objects.size(), before + 1);
        TransformMatrix placed;
        ASSERT_TRUE(sdk.GetEntityMatrix(objects.back(), placed));
        EXPECT_DOUBLE_EQ(placed.offset.z, c.move);
    }
}

TEST_F(ConvertToMEPComponent, ComponentsAndPlaceholdersAreRejectedAndKept) {
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {3000, 0, 0}});
    ASSERT_NE(duct, nullptr);
    // No placeholder type is registered yet: a type of the placeholder's name defined in the drawing.
    Doc().DefineParametricType({"QV_PipePlaceholder", "Pipe placeholder", {}});
    HostObject* placeholder = Doc().CreateParametric("QV_PipePlaceholder");
    ASSERT_NE(placeholder, nullptr);
    Select({duct, placeholder});
    // The count covers every kind of object in the layer, so a stray curve would be noticed as
    // well as a stray component.
    const size_t objects = Standin::Document::Members(sdk.GetActiveLayer()).size();

    ASSERT_TRUE(Run(1));

    EXPECT_EQ(Standin::Document::Members(sdk.GetActiveLayer()).size(), objects)
        << "nothing made, nothing lost";
    EXPECT_TRUE(Doc().Contains(duct));
    EXPECT_TRUE(Doc().Contains(placeholder));
    // Item 1 would have written "2"; the value "1" from its creation shows that the duct was not
    // altered in place.
    EXPECT_EQ(Param(duct, "ComponentType"), "1");
    EXPECT_FALSE(sdk.IsSelected(duct));
    EXPECT_FALSE(sdk.IsSelected(placeholder));
    EXPECT_EQ(app.Alerts().size(), 2u);
    EXPECT_THAT(ConversionEvents(), IsEmpty()) << "nothing changed, so no undo step is left";
    EXPECT_THAT(Doc().Journal().OpenEvents(), IsEmpty()) << "the event is closed";
}

TEST_F(ConvertToMEPComponent, AnEmptySelectionIsReportedWithoutAnUndoEvent) {
    // A convertible object exists but is not selected, so the alert must come from the empty
    // selection and not from an empty drawing.
    Line("Unselected");
    sdk.DeselectAll();
    ASSERT_TRUE(Run(1));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, TXResStr("Global", "Alert_NoObjectsSelected_Title"));
    EXPECT_THAT(ConversionEvents(), IsEmpty());
    EXPECT_THAT(PluginObjects(), IsEmpty());
}

// One kind of source: the label for failure messages, a function that builds it in the running
// test's document, and the path length expected of its component.
struct KindCase {
    const char* what;
    std::function<MCObjectHandle(Standin::HostSDK&)> make;
    double length;
};

// The poly comes back so that a source can be built in one expression inside the table. Vertices
// are given in 3D for planar kinds too, with z 0.
MCObjectHandle WithVertices(MCObjectHandle poly, Standin::HostSDK& sdk, std::vector<WorldPt3> vertices) {
    for (const WorldPt3& vertex : vertices)
        sdk.AddVertex(poly, vertex);
    return poly;
}

const KindCase kKinds[] = {
    {"line",
     [](auto& sdk) {
         // A 3-4-5 triangle: the root of 3000² + 4000² is 5000.
         return sdk.CreateLine({0, 0}, {3000, 4000});
     },
     5000},
    {"rectangle",
     [](auto& sdk) {
         // The path goes all the way round: 2 × (2000 + 1000) = 6000.
         return sdk.CreateRectangle({0, 0}, {2000, 1000});
     },
     6000},
    {"oval",
     [](auto& sdk) {
         // The box is square, so the oval is a circle of diameter 2000 with a circumference of
         // 2000π.
         return sdk.CreateOval({0, 0}, {2000, 2000});
     },
     2000 * std::numbers::pi},
    {"polygon",
     [](auto& sdk) {
         // The polygon counts as closed: 3000 + 5000 for the slanted side + 4000 back to the start
         // = 12000.
         return WithVertices(sdk.CreatePolygon(), sdk, {{0, 0, 0}, {3000, 0, 0}, {0, 4000, 0}});
     },
     12000},
    {"arc",
     [](auto& sdk) {
         // The box gives a circle of radius 1000, and a sweep of 90 degrees is a quarter of 2000π,
         // which is 500π.
         return sdk.CreateArc({0, 0}, {2000, 2000}, 0, 90);
     },
     500 * std::numbers::pi},
    {"rounded rectangle",
     [](auto& sdk) {
         // The corners are 1000 across, so their radius is 500. That leaves straight sides of 2000
         // and 1000, and the four quarter arcs make one circle of 1000π.
         return sdk.CreateRRectangle({0, 0}, {3000, 2000}, 1000, 1000);
     },
     2 * 2000 + 2 * 1000 + 1000 * std::numbers::pi},
    {"polyline",
     [](auto& sdk) {
         // The polyline stays open: 3000 + 500 = 3500, with no side back to the start.
         return WithVertices(sdk.CreatePolyline(), sdk, {{0, 0, 0}, {3000, 0, 0}, {3000, 500, 0}});
     },
     3500},
    {"3D polygon",
     [](auto& sdk) {
         // The first leg is vertical, so a path flattened to the plan would measure 4000 instead
         // of 7000.
         return WithVertices(sdk.Create3DPolygon(), sdk, {{0, 0, 0}, {0, 0, 3000}, {4000, 0, 3000}});
     },
     7000},
    {"NURBS curve",
     [](auto& sdk) {
         // The source is already a curve here, and it must still be consumed like the others.
         return sdk.ConvertToNurbs(WithVertices(sdk.Create3DPolygon(), sdk, {{0, 0, 0}, {0, 2000, 0}}),
                                   false);
     },
     2000},
};

TEST_F(ConvertToMEPComponent, EveryAcceptedKindBecomesAComponentAlongIt) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle source = c.make(sdk);
        ASSERT_NE(source, nullptr);
        Select({source});
        const size_t before = PluginObjects().size();
        ASSERT_TRUE(Run(3));
        EXPECT_FALSE(Doc().Contains(source));
        const std::vector<HostObject*> objects = PluginObjects();
        ASSERT_EQ(objects.size(), before + 1);
        // The length is computed along a curve, round for some kinds, so it is compared with a
        // small tolerance.
        EXPECT_NEAR(sdk.NurbsCurveGetLength(sdk.GetCustomObjectPath(objects.back())), c.length, 1e-3);
    }
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// With no object of that type, or no curve of the source, the source stays whole and no curve is left over.
TEST_F(ConvertToMEPComponent, ASourceWithoutComponentStaysAsItWas) {
    const MCObjectHandle line = Line("Line");
    // A single vertex spans no segment, so no curve can be made from this polyline. The line fails
    // for the other reason, the unknown type.
    const MCObjectHandle lonely = sdk.CreatePolyline();
    sdk.AddVertex(lonely, {10, 10, 0});
    Select({line, lonely});
    const std::vector<HostObject*> members = Standin::Document::Members(sdk.GetActiveLayer());

    // The function behind the menu is called directly, because the menu items lead only to types
    // that exist.
    Zeruzid::CMenu_ConvertToMEPComponent::ConvertSelectedObjectsToMEPComponent("QV_NoSuchComponent",
                                                                               MEP::kSegmentGroup);

    // Comparing the pointers checks that the same objects remain in the same order, which equal
    // counts would not show.
    EXPECT_EQ(Standin::Document::Members(sdk.GetActiveLayer()), members);
    WorldPt start, end;
    ASSERT_TRUE(sdk.GetLinePoints(line, start, end));
    EXPECT_EQ(end, (WorldPt{3000, 0}));
    EXPECT_TRUE(sdk.IsSelected(line));
    EXPECT_TRUE(sdk.IsSelected(lonely));
    EXPECT_THAT(app.Alerts(), IsEmpty()) << "skipped silently";
    // Unlike a selection of rejected objects only, this run leaves an event behind, but it must
    // not record a deletion of the line.
    ASSERT_EQ(ConversionEvents().size(), 1u);
    EXPECT_FALSE(Recorded(*ConversionEvents()[0], UndoRecordKind::Delete, "Line"));
}

// A component needs a path with length: sources whose points all coincide are kept as they were, stay
// selected and are named in one alert, while the rest of the selection is converted.
TEST_F(ConvertToMEPComponent, SourcesWithoutLengthAreKeptSelectedAndNamedInOneAlert) {
    const MCObjectHandle line = Line("Line");
    const MCObjectHandle polyline =
        WithVertices(sdk.CreatePolyline(), sdk, {{10, 10, 0}, {10, 10, 0}, {10, 10, 0}});
    ASSERT_TRUE(sdk.SetObjectName(polyline, "Riser sketch"));
    const MCObjectHandle dot = sdk.CreateLine({500, 500}, {500, 500});
    // The two vertices are 0.05 apart and still count as having no length, so the test for length
    // uses a tolerance and not exact equality.
    const MCObjectHandle polygon = WithVertices(sdk.Create3DPolygon(), sdk, {{0, 0, 1000}, {0, 0.05, 1000}});
    Select({polyline, line, dot, polygon});

    ASSERT_TRUE(Run(3));

    const std::vector<HostObject*> made = PluginObjects();
    ASSERT_EQ(made.size(), 1u) << "the line's component only";
    EXPECT_FALSE(Doc().Contains(line));
    for (const MCObjectHandle kept : {polyline, dot, polygon}) {
        EXPECT_TRUE(Doc().Contains(kept));
        EXPECT_TRUE(sdk.IsSelected(kept));
    }
    EXPECT_EQ(sdk.GetVertexCount(polyline), 3);
    // The four are the new component and the three kept sources.
    EXPECT_EQ(Standin::Document::Members(sdk.GetActiveLayer()).size(), 4u) << "no curve left over";
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, "Some of the selected objects have no length and were not converted.");
    // Three kept objects share one alert. Each is listed by its kind, followed by its name in
    // quotes if it has one, so the unnamed line and 3D polygon show the kind alone.
    EXPECT_EQ(
        app.Alerts()[0].advice,
        "A component runs along its path, so the path needs a length. These objects are kept as they were "
        "and stay selected:\n   Polyline \"Riser sketch\"\n   Line\n   3D Polygon");
}

TEST_F(ConvertToMEPComponent, TheGroupCommandChangesNothing) {
    const MCObjectHandle line = Line("Line");
    const MCObjectHandle group = sdk.CreateGroup();
    // The total number of events is compared at the end, so an event under any name would be
    // caught, not just a conversion.
    const size_t events = Doc().Journal().Events().size();
    for (const bool selected : {true, false}) {
        sdk.SetSelected(line, selected);
        sdk.SetSelected(group, selected);
        // The menu has three items, so 4 also covers one past the end. Each item runs with both
        // objects selected and with neither, and the selection must stay as it was set.
        for (const int32_t item : {1, 2, 3, 4}) {
            ASSERT_TRUE(app.RunExtensionMenu("ConvertToMEPComponentGroup", item));
            EXPECT_TRUE(Doc().Contains(line));
            EXPECT_EQ(sdk.IsSelected(group), selected);
        }
    }
    EXPECT_THAT(PluginObjects(), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_EQ(Doc().Journal().Events().size(), events);
}

} // namespace
