// The cursor handles of the routing placeholders as the host asks about them and plays them: the vertex
// handles drag an end, the handles beyond the ends show the connector image of the discipline (marked when
// that end is connected, hidden at a connector) and start the routing tool from that end.

#include "PlaceholderFixture.h"

#include "connectors/MEPAssociation.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "placeholders/VWToolMEPPlaceholder_EventSink.h"
#include "standin/tools/CursorHandleDrag.h"

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::PluginSupport::CMEPAssociation;

class PlaceholderCursorHandlesTest : public PlaceholderFixture {
protected:
    // Stores `partner` at the placeholder's end of `tag`, as the connection search stores it.
    void Attach(MCObjectHandle placeholder, MCObjectHandle partner, CMEPAssociation::eTags tag) {
        InEvent([&] {
            CMEPAssociation store(placeholder);
            store.Attach(partner, tag);
            store.Save();
        });
    }
    VWFC::Math::VWPolygon3D PathOf(MCObjectHandle placeholder) {
        VWFC::Math::VWPolygon3D path;
        Wrap(placeholder, true)->GetPolygon(path, true);
        return path;
    }
};

TEST_F(PlaceholderCursorHandlesTest, EndHandlesShowTheDisciplinesConnectorImage) {
    const struct {
        MEP::eDiscipline discipline;
        const char* image;
    } kCases[] = {
        {MEP::kPiping, "Zeruzid/Images/Controlpoints/ControlPoint_Piping"},
        {MEP::kDucting, "Zeruzid/Images/Controlpoints/ControlPoint_Ducting"},
        {MEP::kElectrical, "Zeruzid/Images/Controlpoints/ControlPoint_CableCarrier"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.image);
        const MCObjectHandle placeholder = CreatePlaceholder(c.discipline, {{0, 0, 0}, {2000, 0, 0}});
        ASSERT_NE(placeholder, nullptr);
        for (int32_t handle : {0, 1, 2, 3}) {
            SCOPED_TRACE(handle);
            const std::optional<Standin::HandleAnswers> answers =
                Standin::AskCursorHandle(app, placeholder, handle);
            ASSERT_TRUE(answers.has_value());
            EXPECT_EQ(answers->type, handle < 2 ? 0 : 1);
            EXPECT_EQ(answers->cueText, "");
            EXPECT_EQ(answers->cursor, "");
            EXPECT_EQ(answers->image, handle < 2 ? TXString() : TXString(c.image) + ".png");
            const int16_t offset = handle < 2 ? 0 : 4;
            EXPECT_EQ(answers->imageOffset, (VazavaZerev::Extension::ViewPt{offset, offset}));
            EXPECT_TRUE(answers->visible);
        }
    }
}

// An end connected to another placeholder shows the marked image; an end at a connector object hides its
// handle. The other end is not concerned.
TEST_F(PlaceholderCursorHandlesTest, ConnectedEndsAreMarkedAndEndsAtAConnectorAreHidden) {
    const MCObjectHandle placeholder = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle other = CreatePlaceholder(MEP::kDucting, {{-1000, 0, 0}, {0, 0, 0}});
    MCObjectHandle connector = nullptr;
    InEvent([&] { connector = sdk.CreateCustomObject("QV_DuctConnector", {2000, 0, 0}, 0); });
    ASSERT_NE(connector, nullptr);
    Attach(placeholder, other, CMEPAssociation::kAtStart);
    Attach(placeholder, connector, CMEPAssociation::kAtEnd);

    const std::optional<Standin::HandleAnswers> start = Standin::AskCursorHandle(app, placeholder, 2);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->image, "Zeruzid/Images/Controlpoints/ControlPoint_Ducting_Assigned.png");
    EXPECT_TRUE(start->visible);
    const std::optional<Standin::HandleAnswers> end = Standin::AskCursorHandle(app, placeholder, 3);
    ASSERT_TRUE(end.has_value());
    EXPECT_FALSE(end->visible);
    EXPECT_TRUE(Zeruzid::MEPPlaceholder_ProviderCursorHandles::IsConnected(placeholder, 2));
    EXPECT_TRUE(Zeruzid::MEPPlaceholder_ProviderCursorHandles::IsConnected(placeholder, 3));
    EXPECT_FALSE(Zeruzid::MEPPlaceholder_ProviderCursorHandles::IsConnected(other, 2)) << "its free start";
    EXPECT_FALSE(Zeruzid::MEPPlaceholder_ProviderCursorHandles::IsConnected(nullptr, 2));
}

// A click on handle 3 keeps the placeholder's end as the discipline's first tool point and asks for the
// discipline's routing tool, which takes that point up as the first point of its route; the drag that
// follows changes nothing.
TEST_F(PlaceholderCursorHandlesTest, ClickingBeyondTheEndStartsTheRoutingToolThere) {
    const MCObjectHandle placeholder = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {2000, 1000, 0}});
    const std::vector<VWPoint3D> before = PathOf(placeholder).GetVertices();
    const size_t calls = app.Requests().scriptCalls.size();
    const std::optional<Standin::HandleDragResult> drag =
        Standin::DragCursorHandle(app, placeholder, 3, {{2500, 1500, 0}}, true);
    ASSERT_TRUE(drag.has_value());
    EXPECT_TRUE(drag->mouseDown);
    EXPECT_FALSE(drag->referencePoint.has_value());
    ASSERT_EQ(app.Requests().scriptCalls.size(), calls + 1);
    EXPECT_EQ(app.Requests().scriptCalls.back().function, "CallToolByName");
    EXPECT_THAT(app.Requests().scriptCalls.back().arguments,
                ::testing::ElementsAre("qf_DuctPlaceholder Tool"));

    const auto* tool = dynamic_cast<VWFC::PluginSupport::VWToolMEPPlaceholder_EventSink*>(app.Tools().Sink());
    ASSERT_NE(tool, nullptr) << "the duct routing tool is chosen";
    EXPECT_THAT(tool->GetClickedPoints(), ::testing::ElementsAre(VWPoint3D(2000, 1000, 0)));
    VCOMPtr<VazavaZerev::Objects::IMEPPlaceholderSupport> service(Zeruzid::IID_IMEPPlaceholderSupport);
    ASSERT_TRUE(service);
    WorldPt3 first;
    EXPECT_FALSE(service->GetFirstToolPoint(MEP::kDucting, first)) << "the tool took the point up";
    EXPECT_EQ(PathOf(placeholder).GetVertices(), before);
}

// Dragging handle 1 moves only the end, also on a turned placeholder, in the drag's one undo event; the
// rubber band runs from the start to the cursor. In plan no reference point is handed.
TEST_F(PlaceholderCursorHandlesTest, DraggingAVertexHandleMovesThatEndOnly) {
    const struct {
        const char* what;
        double rotation;
        int16_t projection;
    } kCases[] = {{"plan", 0, 6}, {"turned", 90, 6}, {"3D view", 0, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        sdk.SetLayerProjection(sdk.GetActiveLayer(), c.projection, false, false);
        const MCObjectHandle placeholder = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {2000, 0, 0}});
        if (c.rotation != 0)
            InEvent([&] {
                VWFC::VWObjects::VWObject(placeholder)
                    .SetObjectMatrix(Standin::Document::PlacementMatrix({500, 500, 0}, c.rotation));
                sdk.ResetObject(placeholder);
            });
        const std::vector<VWPoint3D> before = PathOf(placeholder).GetVertices();
        const size_t events = Doc().Journal().Events().size();
        const std::optional<Standin::HandleDragResult> drag =
            Standin::DragCursorHandle(app, placeholder, 1, {{before[1].x + 300, before[1].y + 400, 0}}, true);
        ASSERT_TRUE(drag.has_value());
        EXPECT_EQ(drag->referencePoint.has_value(), c.projection != 6);
        ASSERT_EQ(drag->moves.size(), 1u);
        ASSERT_FALSE(drag->moves[0].feedback.empty());
        EXPECT_LT(VWPoint3D(drag->moves[0].feedback.back().start).DistanceTo(before[0]), 1e-6);
        const std::vector<VWPoint3D> after = PathOf(placeholder).GetVertices();
        ASSERT_EQ(after.size(), 2u);
        EXPECT_LT(after[0].DistanceTo(before[0]), 1e-6);
        EXPECT_LT(after[1].DistanceTo(VWPoint3D(before[1].x + 300, before[1].y + 400, 0)), 1e-6);
        ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
        EXPECT_EQ(Doc().Journal().Events().back().name, "Drag Handle");
        EXPECT_TRUE(Standin::Document::Members(Doc().InteractiveObjects()).empty());
    }
}

// A placeholder falling from 2800 to 2730 on a layer 1000 up: the rubber band runs from the other end, at
// its height in the world, to the cursor, which in the plan moves at the pressed end's height and in a 3D
// view at the height it is given.
TEST_F(PlaceholderCursorHandlesTest, TheRubberBandEndsAtTheCursorsHeight) {
    constexpr double kElevation = 1000;
    sdk.SetLayerElevation(sdk.GetActiveLayer(), kElevation, 0);
    const MCObjectHandle placeholder = CreatePlaceholder(MEP::kDucting, {{0, 0, 2800}, {2000, 0, 2730}});
    const struct {
        const char* what;
        int16_t projection;
        int32_t handle;
        WorldPt3 cursor;
        VWPoint3D fixed;
        VWPoint3D end;
    } kCases[] = {
        {"plan, the end", 6, 1, {2300, 400, 0}, {0, 0, 2800 + kElevation}, {2300, 400, 2730 + kElevation}},
        {"plan, the start",
         6,
         0,
         {-300, 400, 0},
         {2000, 0, 2730 + kElevation},
         {-300, 400, 2800 + kElevation}},
        {"3D view", 2, 1, {2300, 400, 2500}, {0, 0, 2800 + kElevation}, {2300, 400, 2500 + kElevation}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        sdk.SetLayerProjection(sdk.GetActiveLayer(), c.projection, false, false);
        const std::optional<Standin::HandleDragResult> drag =
            Standin::DragCursorHandle(app, placeholder, c.handle, {c.cursor}, false);
        ASSERT_TRUE(drag.has_value());
        ASSERT_EQ(drag->moves.size(), 1u);
        ASSERT_FALSE(drag->moves[0].feedback.empty());
        const Standin::ScreenFeedbackItem& band = drag->moves[0].feedback.back();
        EXPECT_EQ(band.kind, Standin::FeedbackKind::Line3D);
        EXPECT_LT(VWPoint3D(band.start).DistanceTo(c.fixed), 1e-6);
        EXPECT_LT(VWPoint3D(band.end).DistanceTo(c.end), 1e-6);
    }
}

TEST_F(PlaceholderCursorHandlesTest, ADragFindsTheConnectionsAtTheNewEnd) {
    const MCObjectHandle placeholder = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle other = CreatePlaceholder(MEP::kDucting, {{3000, 0, 0}, {3000, 2000, 0}});
    ASSERT_TRUE(Standin::DragCursorHandle(app, placeholder, 1, {{3000, 0, 0}}, true).has_value());
    EXPECT_TRUE(Zeruzid::MEPPlaceholder_ProviderCursorHandles::IsConnected(placeholder, 3));
    EXPECT_TRUE(Zeruzid::MEPPlaceholder_ProviderCursorHandles::IsConnected(other, 2));
}

} // namespace
