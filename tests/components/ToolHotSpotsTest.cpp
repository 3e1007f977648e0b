// The component tools' hot spots on equipment connectors: which connectors get one and where, the
// direction line shown for the connector under the cursor, and what a run started on one takes from it
// (its height, and with "InheritConnectorSettings" its sizes).

#include "ComponentFixture.h"

#include "components/VWPathObj.h"
#include "components/VWToolDefault3DLine_EventSink.h"
#include "connectors/VWMEPConnectorObj.h"
#include "host/VWPoint3D.h"
#include "host/VWRecordFormatObj.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::PluginSupport::ConnectorHotSpots;
using VWFC::PluginSupport::VWToolDefault3DLine_EventSink;

// The largest deviation, in each coordinate on its own, at which two points still count as the
// same. It also holds in the test that places equipment at 1e7, because neighbouring doubles there
// lie only about 2e-9 apart.
constexpr double kHotSpotTolerance = 0.001;
using Overrides = std::vector<std::pair<std::string, std::string>>; // as the fixture writes them

// Reads the hot spots the tool keeps.
struct HotSpotRecords : VWToolDefault3DLine_EventSink {
    // Naming the member through the derived struct is what grants access to a protected member.
    // The pointer to member still has the base class's type, so it applies to a plain tool sink
    // without a cast. The result refers to the sink's own records and must not be used after the
    // sink is gone.
    static const ConnectorHotSpots& Of(VWToolDefault3DLine_EventSink& sink) {
        return sink.*&HotSpotRecords::fHotSpots;
    }
};

// A connector of an equipment object: its type, where it sits in the equipment and the way it points
// (in the equipment's coordinates), and its parameters.
struct ConnectorPlace {
    const char* type;
    WorldPt3 offset;
    WorldPt3 axis;
    Overrides values;
};

// A matrix at `offset` whose z axis is the unit `axis`.
TransformMatrix AxisMatrix(const WorldPt3& offset, const WorldPt3& axis) {
    // Builds a right-handed frame around the axis and stores u, v and w as the matrix rows. For
    // the axis (1, 0, 0) the helper is (0, 0, 1), which gives u = (0, 1, 0) and v = (0, 0, 1).
    const VWPoint3D w = VWPoint3D(axis).GetNormalized();
    // The helper must not be parallel to w, or the cross product below would vanish and leave no
    // direction to normalise. From |w.z| = 0.9 on, the x axis takes the place of the z axis.
    const VWPoint3D helper = std::abs(w.z) < 0.9 ? VWPoint3D(0, 0, 1) : VWPoint3D(1, 0, 0);
    const VWPoint3D u = helper.CrossProduct(w).GetNormalized();
    // No normalising is needed here: w and u are perpendicular unit vectors, so their cross
    // product already has length 1.
    const VWPoint3D v = w.CrossProduct(u);
    TransformMatrix matrix;
    const VWPoint3D rows[] = {u, v, w};
    for (int i = 0; i < 3; ++i) {
        matrix.v[i][0] = rows[i].x;
        matrix.v[i][1] = rows[i].y;
        matrix.v[i][2] = rows[i].z;
    }
    matrix.offset = offset;
    return matrix;
}

// Compares coordinate by coordinate with a strict limit, so a NaN in either point makes the result
// false instead of passing unnoticed.
bool Near(const WorldPt3& actual, const WorldPt3& expected) {
    return std::abs(actual.x - expected.x) < kHotSpotTolerance &&
           std::abs(actual.y - expected.y) < kHotSpotTolerance &&
           std::abs(actual.z - expected.z) < kHotSpotTolerance;
}

// Writes a point for the failure messages. std::to_string prints six decimals, enough to show a
// deviation around the tolerance.
std::string Text(const WorldPt3& point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z) +
           ")";
}

class ToolHotSpotsTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // Equipment at `at`, turned by `rotation` degrees in plan, holding the connectors in its profile group.
    MCObjectHandle Equipment(const WorldPt3& at, double rotation, const std::vector<ConnectorPlace>& places,
                             const char* type = "QV_MechanicalEquipment") {
        // Declared outside the event and captured by reference, so that the handle made inside it
        // can be returned afterwards.
        MCObjectHandle equipment = nullptr;
        InEvent([&] {
            equipment = sdk.CreateCustomObject(type, at, rotation);
            const MCObjectHandle group = sdk.CreateGroup();
            for (const ConnectorPlace& place : places) {
                const MCObjectHandle connector = sdk.CreateCustomObject(place.type, {}, 0);
                Set(connector, place.values, false);
                // The matrix is relative to the equipment, since the connector goes into the
                // equipment's group. The equipment's own position, rotation and layer elevation
                // come on top, and the expected positions in the tests are worked out that way.
                connector->matrix = AxisMatrix(place.offset, place.axis);
                sdk.AddObjectToContainer(connector, group);
                // Appended in the order of the places and never cleared here, so after a single
                // call connectors[i] belongs to places[i]. Tests that call this repeatedly and
                // look up by index clear the list first.
                connectors.push_back(connector);
            }
            sdk.SetCustomObjectProfileGroup(equipment, group);
        });
        return equipment;
    }

    // The sink of the tool the host currently runs, so the tests ask for it after choosing a tool.
    // The cast fails the test if the tool is served by another class of sink.
    VWToolDefault3DLine_EventSink& Sink() {
        auto* sink = dynamic_cast<VWToolDefault3DLine_EventSink*>(app.Tools().Sink());
        EXPECT_NE(sink, nullptr);
        return *sink;
    }

    // The text expected for a connector, taken from the connector itself with all four parts
    // switched on. It is empty if no wrapper can be made, so a comparison with it means something
    // only when the tool's own text is known not to be empty.
    std::string Tooltip(MCObjectHandle connector) {
        const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> wrapper(
            VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(connector));
        return wrapper ? wrapper->GetTooltip(true, true, true, true).GetStdString() : std::string();
    }

    // Changes the value that new objects of the type start with, by writing into the type's record
    // format rather than into an object. The type has to be defined first, because the format is
    // looked up by its name. A default stays in force for later runs in the same test until it is
    // set again.
    void SetDefault(const TXString& type, const char* name, const std::string& text) {
        InEvent([&] {
            ASSERT_TRUE(sdk.DefineCustomObject(type, 2));
            EXPECT_TRUE(VWFC::VWObjects::VWRecordFormatObj(type).SetParamString(name, TXString(text)))
                << name;
        });
    }

    // The components of the type on the active layer, in drawing order.
    std::vector<MCObjectHandle> Components(const TXString& type) {
        // Looks at the active layer alone, so a run drawn on another layer would not be found. The
        // order is that of the layer's members.
        std::vector<MCObjectHandle> found;
        for (HostObject* object : Standin::Document::Members(sdk.GetActiveLayer()))
            if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object, type))
                found.push_back(object);
        return found;
    }

    // Handles of the connectors made by Equipment, in creation order; the tests use them to tell
    // which connector a record refers to.
    std::vector<MCObjectHandle> connectors;
};

// The description gives the tooltip some text of its own. The radius makes this a connector of 50
// across.
const Overrides kPipeConnector{{"Radius", "25"}, {"Description", "Pump outlet"}};
const Overrides kDuctConnector{
    {"Shape", "1"}, {"Width", "300"}, {"Height", "200"}, {"Description", "Fan inlet"}};

struct DisciplineCase {
    const char* tool;
    // An index into the fixture's connectors and, in the test below, also into the expected
    // positions, so both lists must keep the same order.
    size_t connector; // the connector of the tool's discipline, or npos for none
};

TEST_F(ToolHotSpotsTest, EachToolOffersHotSpotsOnTheConnectorsOfItsDisciplineOnly) {
    // The elevation has to show up in the hot spots' heights: the pipe connector at 300 is
    // expected at 1300, the duct connector at 800 at 1800.
    Doc().ActiveLayer()->layer.elevation = 1000;
    // Turned by 90 degrees: the connectors' offsets and axes turn from x to y.
    Equipment({5000, 2000, 0}, 90,
              {{"QV_PipeConnector", {400, 0, 300}, {1, 0, 0}, kPipeConnector},
               {"QV_DuctConnector", {0, 0, 800}, {0, 0, 1}, kDuctConnector}});
    Create(MEP::kPiping, MEP::kSegmentGroup, {{0, 0, 0}, {1000, 0, 0}}); // a component is no equipment
    // The quarter turn takes the pipe connector's offset (400, 0, 300) to (0, 400, 300), so it
    // lands at (5000, 2000 + 400, 1000 + 300) and points along y. The duct connector sits on the
    // turning axis and points up, so the turn changes neither its place nor its direction.
    const struct {
        WorldPt3 position;
        WorldPt3 direction;
    } expected[] = {{{5000, 2400, 1300}, {0, 1, 0}}, {{5000, 2000, 1800}, {0, 0, 1}}};
    const DisciplineCase cases[] = {
        {"qf_PipeComponent Tool", 0},
        {"qf_DuctComponent Tool", 1},
        {"qf_Cable Carrier Tool", std::string::npos},
    };
    for (const DisciplineCase& each : cases) {
        ASSERT_TRUE(app.ChooseTool(each.tool)) << each.tool;
        const auto& spots = app.Tools().HotSpots();
        if (each.connector == std::string::npos) {
            EXPECT_TRUE(spots.empty()) << each.tool;
            EXPECT_TRUE(app.Tools().SnapGeometry().empty()) << each.tool;
            continue;
        }
        ASSERT_EQ(spots.size(), 1u) << each.tool;
        EXPECT_TRUE(Near(spots[0].position, expected[each.connector].position))
            << each.tool << ": " << Text(spots[0].position);
        EXPECT_EQ(spots[0].type, 1);
        EXPECT_EQ(spots[0].cursorImage, "Vazavazerev/Cursors/HandIndicating.png");
        EXPECT_EQ(spots[0].tooltip.GetStdString(), Tooltip(connectors[each.connector])) << each.tool;
        // Without this, the comparison above would also pass if both texts were empty.
        EXPECT_FALSE(spots[0].tooltip.IsEmpty());
        ASSERT_EQ(app.Tools().SnapGeometry().size(), 1u) << each.tool;
        EXPECT_TRUE(Near(app.Tools().SnapGeometry().begin()->second, expected[each.connector].position));
        const ConnectorHotSpots& records = HotSpotRecords::Of(Sink());
        ASSERT_EQ(records.GetCount(), 1u);
        // The id ties the host's hot spot to the tool's record, which adds what the host does not
        // hold: the connector's handle and direction.
        EXPECT_EQ(records.GetHotSpot(0).id, spots[0].id);
        EXPECT_EQ(records.GetData(0).connector, connectors[each.connector]);
        EXPECT_TRUE(Near(records.GetData(0).direction.AsWorldPt3(), expected[each.connector].direction))
            << each.tool << ": " << Text(records.GetData(0).direction.AsWorldPt3());
        // Each tool is released before the next is chosen, and the release must take its hot spots
        // away, or the next count would include them.
        EXPECT_TRUE(app.ReleaseTool());
        EXPECT_TRUE(app.Tools().HotSpots().empty());
    }
}

// Every kind of equipment (each holding a pipe outlet here) offers its connectors, far from the origin,
// turned, mirrored and on every layer, in drawing order; a component and a free connector offer none.
TEST_F(ToolHotSpotsTest, EveryKindOfEquipmentOnEveryLayerOffersItsConnectorsInDrawingOrder) {
    constexpr double kFar = 1e7;
    const ConnectorPlace outlet{"QV_PipeConnector", {400, 0, 300}, {1, 0, 0}, kPipeConnector};
    const MCObjectHandle ground = sdk.GetActiveLayer();
    Equipment({kFar, kFar, 0}, 0, {outlet}, "QV_PlumbingFixture");
    Create(MEP::kPiping, MEP::kSegmentGroup, {{kFar, kFar, 0}, {kFar + 1000, kFar, 0}});
    const MCObjectHandle mirrored = Equipment({kFar + 5000, kFar, 0}, 0, {outlet}, "QV_PipeAccessory");
    InEvent([&] {
        TransformMatrix matrix = mirrored->matrix;
        // The equipment is not rotated, so negating this one element reverses its x axis and
        // leaves the others. The outlet's offset of 400 then counts backwards: 5000 - 400 = 4600
        // from kFar.
        matrix.v[0][0] = -1; // across its y axis
        sdk.SetEntityMatrix(mirrored, matrix);
        sdk.CreateCustomObject("QV_PipeConnector", {kFar, kFar, 0}, 0);
    });
    const MCObjectHandle upper = sdk.CreateLayer("Upper");
    upper->layer.elevation = 3000;
    sdk.SetActiveLayer(upper);
    Equipment({kFar, kFar + 5000, 0}, 90, {outlet}, "QV_AirTerminal");
    // Back to the first layer before the last piece of equipment is made. It is therefore created
    // after the one on the upper layer but drawn before it, which tells drawing order from
    // creation order.
    sdk.SetActiveLayer(ground);
    Equipment({-kFar, -kFar, 0}, 0, {outlet}, "QV_DuctAccessory");

    ASSERT_TRUE(app.ChooseTool("qf_PipeComponent Tool"));
    const ConnectorHotSpots& records = HotSpotRecords::Of(Sink());
    // Grouped by layer: the three on the ground layer come first in creation order, then the one
    // on the upper layer, whose height is 3000 + 300 and whose turned offset adds 400 to y.
    const WorldPt3 expected[] = {{kFar + 400, kFar, 300},
                                 {kFar + 4600, kFar, 300},
                                 {-kFar + 400, -kFar, 300},
                                 {kFar, kFar + 5400, 3300}};
    // Must stop the test on a mismatch, because the loop below reads a record for every expected
    // position.
    ASSERT_EQ(records.GetCount(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k)
        EXPECT_TRUE(Near(records.GetData(k).position.AsWorldPt3(), expected[k]))
            << k << ": " << Text(records.GetData(k).position.AsWorldPt3());
    EXPECT_TRUE(app.ReleaseTool());
}

struct DirectionCase {
    const char* connectorHeight;
    double length; // of the direction line
};

TEST_F(ToolHotSpotsTest, TheConnectorUnderTheCursorShowsItsDirectionAtLeastHalfAMetreLong) {
    // A connector height of 800 gives the line its length directly, while 100 lies below the
    // minimum and is raised to 500. From y = 400 the lines therefore end at y = 1200 and y = 900.
    const DirectionCase cases[] = {{"800", 800}, {"100", 500}};
    for (const DirectionCase& each : cases) {
        // Keeps connectors[0] below pointing at this pass's connector and not at the deleted one
        // of the pass before.
        connectors.clear();
        Overrides values = kPipeConnector;
        values.push_back({"ConnectorHeight", each.connectorHeight});
        const MCObjectHandle equipment =
            Equipment({2000, 0, 0}, 90, {{"QV_PipeConnector", {400, 0, 300}, {1, 0, 0}, values}});
        ASSERT_TRUE(app.ChooseTool("qf_PipeComponent Tool"));
        ASSERT_TRUE(app.ToolMoveCursor({2000, 400, 300}));
        const auto& lines = app.Tools().Feedback();
        ASSERT_EQ(lines.size(), 1u) << each.connectorHeight;
        EXPECT_TRUE(Near(lines[0].start, {2000, 400, 300})) << Text(lines[0].start);
        EXPECT_TRUE(Near(lines[0].end, {2000, 400 + each.length, 300}))
            << each.connectorHeight << ": " << Text(lines[0].end);
        EXPECT_EQ(app.Tools().HelpLine().GetStdString(), Tooltip(connectors[0]));

        ASSERT_TRUE(app.ToolMoveCursor({0, -3000, 0}));
        EXPECT_TRUE(app.Tools().Feedback().empty()) << "away from the connector";
        // Off the connector the help line becomes a single space, not an empty string.
        EXPECT_EQ(app.Tools().HelpLine(), " ");
        EXPECT_TRUE(app.ReleaseTool());
        // The next pass puts its equipment in the same place, so this one has to go or two
        // connectors would share the cursor position.
        InEvent([&] { sdk.DeleteObject(equipment); });
    }
}

// The rows of the discipline's first material with at least three rows that all serve as widths, in
// ascending inner size.
std::vector<sMEPSize> AscendingWidthRows(const std::vector<sMEPMaterial>& materials, TXString& name) {
    // Takes the first material that fits, not the best one. Strictly ascending inner sizes make
    // "the next size up" a single row, which the tests rely on when they expect rows[1]. If
    // nothing fits, the result is empty and the name stays as it was, so callers check the rows
    // before using the name.
    for (const sMEPMaterial& material : materials) {
        const auto& rows = material.sizes;
        bool fits = rows.size() >= 3;
        for (size_t i = 0; fits && i < rows.size(); ++i)
            fits = rows[i].useAsWidth && rows[i].inner > 0 && (i == 0 || rows[i].inner > rows[i - 1].inner);
        if (fits) {
            name = material.name;
            return rows;
        }
    }
    return {};
}

TEST_F(ToolHotSpotsTest, APipeRunStartedOnAConnectorTakesItsHeightAndTheNextSizeUpKeepingItsShape) {
    TXString material;
    const std::vector<sMEPSize> rows = AscendingWidthRows(Materials(MEP::kPiping), material);
    ASSERT_FALSE(rows.empty()) << "no pipe material with three ascending width rows";
    const TXString pipe = UniversalName(MEP::kPiping);
    SetDefault(pipe, "Material", material.GetStdString());
    // The smallest row is the default, so a run that ends up with rows[1] must have taken its size
    // from the connector.
    SetDefault(pipe, "Width", rows[0].nominal.GetStdString());
    SetDefault(pipe, "Shape", "0");
    SetDefault(pipe, "InheritConnectorSettings", "TRUE");
    // A connector a little wider than the first row (and rectangular, which a pipe does not take).
    const double radius = rows[0].inner / 2 + 0.25;
    // With an inner size of 20 in the first row, the radius is 10.25 and the diameter 20.5, too
    // wide for that row, so the second is expected. In the other case the radius equals the
    // largest inner size, so the diameter is twice what any row offers and the last row is
    // expected. The references point into rows, which must stay unchanged while the cases are
    // used.
    const struct {
        double radius;
        const sMEPSize& expected;
    } cases[] = {{radius, rows[1]}, {rows.back().inner, rows.back()}};
    for (const auto& each : cases) {
        connectors.clear();
        const MCObjectHandle equipment = Equipment({0, 0, 0}, 0,
                                                   {{"QV_PipeConnector",
                                                     {1000, 0, 450},
                                                     {1, 0, 0},
                                                     {{"Radius", std::to_string(each.radius)},
                                                      {"Shape", "1"},
                                                      {"Width", "900"},
                                                      {"Height", "900"}}}});
        ASSERT_TRUE(app.ChooseTool("qf_PipeComponent Tool"));
        ASSERT_TRUE(app.ToolClick({1000, 0, 450})); // on the connector
        // Clicked at height 0 on purpose: both ends of the path are still expected at 450, so the
        // starting connector's height governs the whole run.
        ASSERT_TRUE(app.ToolClick({4000, 0, 0}));
        ASSERT_TRUE(app.ToolComplete());

        const std::vector<MCObjectHandle> runs = Components(pipe);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(Param(runs[0], "Width"), each.expected.nominal.GetStdString()) << each.radius;
        EXPECT_EQ(Param(runs[0], "Shape"), "0") << "a pipe keeps its shape";
        VWFC::Math::VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(runs[0]).GetPolygon(path, true);
        ASSERT_EQ(path.GetVertexCount(), 2u);
        EXPECT_NEAR(path.GetVertexAt(0).z, 450, kHotSpotTolerance) << "the run takes the connector's height";
        EXPECT_NEAR(path.GetVertexAt(1).z, 450, kHotSpotTolerance);
        EXPECT_TRUE(app.ReleaseTool());
        // The next pass expects exactly one run and places its connector at the same point, so
        // both objects are removed.
        InEvent([&] {
            sdk.DeleteObject(runs[0]);
            sdk.DeleteObject(equipment);
        });
    }
}

TEST_F(ToolHotSpotsTest, ADuctRunStartedOnAConnectorTakesItsShapeAndSizesOnlyWhenAskedTo) {
    const TXString duct = UniversalName(MEP::kDucting);
    TXString material;
    const std::vector<sMEPSize> rows = AscendingWidthRows(Materials(MEP::kDucting), material);
    ASSERT_FALSE(rows.empty()) << "no duct material with three ascending width rows";
    SetDefault(duct, "Material", material.GetStdString());
    SetDefault(duct, "Width", rows[0].nominal.GetStdString());
    SetDefault(duct, "Height", rows[0].nominal.GetStdString());
    SetDefault(duct, "Shape", "0");
    // Half a unit below the second row's inner size: too wide for the first row, so the next size
    // up is the second.
    const std::string width = std::to_string(rows[1].inner - 0.5);
    Equipment(
        {0, 0, 0}, 0,
        {{"QV_DuctConnector", {0, 0, 0}, {1, 0, 0}, {{"Shape", "1"}, {"Width", width}, {"Height", width}}}});
    // Both cases start on the same connector. With the setting off, the run keeps the defaults,
    // shape 0 and the first row; with it on, it takes shape 1 and the second row.
    const struct {
        const char* inherit;
        const char* shape;
        std::string width;
    } cases[] = {{"FALSE", "0", rows[0].nominal.GetStdString()},
                 {"TRUE", "1", rows[1].nominal.GetStdString()}};
    for (const auto& each : cases) {
        SetDefault(duct, "InheritConnectorSettings", each.inherit);
        ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
        ASSERT_TRUE(app.ToolClick({0, 0, 0}));
        ASSERT_TRUE(app.ToolClick({0, 3000, 0}));
        ASSERT_TRUE(app.ToolComplete());
        const std::vector<MCObjectHandle> runs = Components(duct);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(Param(runs[0], "Shape"), each.shape) << each.inherit;
        EXPECT_EQ(Param(runs[0], "Width"), each.width) << each.inherit;
        EXPECT_TRUE(app.ReleaseTool());
        // The equipment stays for the second case; only the run goes, so that the count of one
        // holds again.
        InEvent([&] { sdk.DeleteObject(runs[0]); });
    }
}

} // namespace

namespace {

// The look-ups over the tool's hot spots: the hot spot under the cursor (or at the last click) and its
// record, or none off every hot spot.
TEST_F(ToolHotSpotsTest, TheHotSpotUnderTheCursorAndItsRecordAreFoundAmongTheToolsHotSpots) {
    Equipment({3000, 0, 0}, 0,
              {{"QV_DuctConnector", {500, 0, 400}, {1, 0, 0}, kDuctConnector},
               {"QV_DuctConnector", {-500, 0, 400}, {-1, 0, 0}, kDuctConnector}});
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    // Fetched before the alias below, which hides the fixture's Sink() for the rest of the test.
    const auto& hotSpots = HotSpotRecords::Of(Sink());
    ASSERT_EQ(hotSpots.GetCount(), 2u);
    using Sink = VWToolDefault3DLine_EventSink;
    // The position of the second connector, 3000 - 500, so the look-up has to pick index 1 and
    // cannot pass by returning the first hot spot.
    app.ToolMoveCursor({2500, 0, 400});
    const auto* spot = Sink::GetHotSpotUnderCursor(hotSpots);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->id, hotSpots.GetHotSpot(1).id);
    EXPECT_TRUE(Near(spot->position, {2500, 0, 400}));
    const auto* record = Sink::GetSizeUnderCursor(hotSpots);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->connector, connectors[1]);
    EXPECT_EQ(Sink::GetHotSpotUnderCursor(hotSpots, true), nullptr) << "nothing clicked yet";

    // The click falls on the first connector and the cursor then leaves it. The look-ups for the
    // cursor must find nothing, while those for the last click still find that connector.
    app.ToolClick({3500, 0, 400});
    app.ToolMoveCursor({0, 0, 0});
    EXPECT_EQ(Sink::GetHotSpotUnderCursor(hotSpots), nullptr);
    EXPECT_EQ(Sink::GetSizeUnderCursor(hotSpots), nullptr);
    ASSERT_NE(Sink::GetSizeUnderCursor(hotSpots, true), nullptr);
    EXPECT_EQ(Sink::GetSizeUnderCursor(hotSpots, true)->connector, connectors[0]);
    // Released with the run only begun: one point was clicked and nothing completed, and the hot
    // spots and snap geometry must still be cleared.
    EXPECT_TRUE(app.ReleaseTool());
    EXPECT_TRUE(app.Tools().HotSpots().empty());
    EXPECT_TRUE(app.Tools().SnapGeometry().empty());
}

} // namespace
