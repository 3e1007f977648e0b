// Connection spots of components, the components that meet them, the walk along a network and its
// selection, on small drawings of pipe segment groups.

#include "ComponentFixture.h"
#include "host/VWLayerObj.h"
#include "services/SearchObjects.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

using namespace VWFC::VWObjects;
using VWFC::Math::VWPoint3D;

// Draws small groups with the base fixture and checks the records a component returns for what
// touches it, then the walks and the selection built on such neighbours. Group makes the object,
// Wrapper turns its handle into a component with its materials set, and Adjacent asks that
// component for records. Drawing order matters: a search without candidates sees what the test has
// drawn so far, and records are compared in result order. The selection tests share the selection
// of the drawing, so SelectOnly has to set it before each walk and SelectedAmong reads it
// afterwards.
class AdjacencyTest : public ComponentFixture {
protected:
    MCObjectHandle Group(const std::vector<WorldPt3>& vertices, const Overrides& overrides = {}) {
        return Create(MEP::kPiping, MEP::kSegmentGroup, vertices, overrides);
    }

    std::unique_ptr<VWMEPComponentObj> Wrapper(MCObjectHandle object) {
        // The factory reports discipline and kind through these two variables, so the materials
        // can be looked up only after it has returned.
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        std::unique_ptr<VWMEPComponentObj> wrapper(
            VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
        // The wrapper may be null, and then there is nothing to set materials on. Adjacent uses
        // the result without such a check, so it must be given a handle that is a component.
        if (wrapper)
            wrapper->SetMaterials(Materials(discipline));
        return wrapper;
    }

    // With an empty list the component searches the drawing for neighbours by itself; a filled
    // list limits the search to those objects, in the order given.
    std::vector<sAdjacentComponent> Adjacent(MCObjectHandle object,
                                             std::vector<MCObjectHandle> candidates = {}) {
        return Wrapper(object)->GetAdjacentComponents(std::move(candidates));
    }

    // Order and repeats are kept: a component met at two spots appears twice, which the test of
    // the two-record limit relies on.
    static std::vector<MCObjectHandle> Objects(const std::vector<sAdjacentComponent>& records) {
        std::vector<MCObjectHandle> objects;
        for (const sAdjacentComponent& record : records)
            objects.push_back(record.object);
        return objects;
    }

    // A new layer of that elevation, made the active one.
    void ActivateLayer(const char* name, double elevation) {
        const MCObjectHandle layer = sdk.CreateLayer(name);
        VWLayerObj(layer).SetLayerElevation(elevation);
        // Groups drawn after this call land on the new layer and so take its elevation; those
        // drawn before stay where they were.
        sdk.SetActiveLayer(layer);
    }

    // A set, so that neither drawing order nor the order of selection affects the comparison.
    // Objects outside the given list are not looked at.
    std::set<MCObjectHandle> SelectedAmong(const std::vector<MCObjectHandle>& objects) {
        std::set<MCObjectHandle> selected;
        for (const MCObjectHandle object : objects)
            if (sdk.IsSelected(object))
                selected.insert(object);
        return selected;
    }

    // Only the chosen objects are selected.
    void SelectOnly(const std::vector<MCObjectHandle>& chosen) {
        // The old selection has to go first, because a walk before may have widened it and each
        // object left selected could act as a further start.
        for (const MCObjectHandle object : SearchObjects().Search(TraversalOptions::AllSelected))
            sdk.SetSelected(object, false);
        for (const MCObjectHandle object : chosen)
            sdk.SetSelected(object, true);
    }
};

// Records of (own spot, other spot, on line), in result order.
struct sMeetingCase {
    const char* name;
    std::vector<WorldPt3> first;
    std::vector<WorldPt3> second;
    std::vector<std::tuple<int32_t, int32_t, bool>> firstMeets; // what the first finds of the second
};

TEST_F(AdjacencyTest, TwoGroupsMeetAtTheirSpotsOrOnAStraightLine) {
    // The tolerance cases bracket the limit: an offset of 0.05 in both x and z is about 0.07 apart
    // and meets, a gap of 0.2 does not. A record on the line has 0 as its other spot, since no
    // spot of the other group is involved. In the last case the end at x 2000 lies on the line and
    // also at spot 1 of the other group, and the spot wins. The chord case fails to meet because
    // the path runs through (1000, 500), not through (1000, 0).
    const std::vector<sMeetingCase> cases{
        {"end to start", {{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}, {{1, 0, false}}},
        {"within the tolerance",
         {{0, 0, 0}, {1000, 0, 0}},
         {{1000.05, 0, 0.05}, {2000, 0, 0}},
         {{1, 0, false}}},
        {"just outside the tolerance", {{0, 0, 0}, {1000, 0, 0}}, {{1000.2, 0, 0}, {2000, 0, 0}}, {}},
        {"a group without length at the end",
         {{0, 0, 0}, {1000, 0, 0}},
         {{1000, 0, 0}, {1000, 0, 0}},
         {{1, 0, false}}},
        {"start to start", {{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {0, 1000, 0}}, {{0, 0, false}}},
        {"end to end", {{0, 0, 0}, {1000, 0, 0}}, {{1000, 1000, 0}, {1000, 0, 0}}, {{1, 1, false}}},
        {"start in the middle of a straight group",
         {{1000, 0, 0}, {1000, 1000, 0}},
         {{0, 0, 0}, {2000, 0, 0}},
         {{0, 0, true}}},
        {"near the line within the tolerance",
         {{1000, 0.05, 0}, {1000, 1000, 0}},
         {{0, 0, 0}, {2000, 0, 0}},
         {{0, 0, true}}},
        {"beyond the end of the line", {{2000.5, 0, 0}, {3000, 0, 0}}, {{0, 0, 0}, {2000, 0, 0}}, {}},
        {"on the chord of a group with a corner",
         {{1000, 0, 0}, {1000, -1000, 0}},
         {{0, 0, 0}, {1000, 500, 0}, {2000, 0, 0}},
         {}},
        {"lying along the whole line",
         {{500, 0, 0}, {1500, 0, 0}},
         {{0, 0, 0}, {2000, 0, 0}},
         {{0, 0, true}, {1, 0, true}}},
        {"a spot meeting after one on the line",
         {{1000, 0, 0}, {2000, 0, 0}},
         {{0, 0, 0}, {2000, 0, 0}},
         {{0, 0, true}, {1, 1, false}}},
    };
    for (const sMeetingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle first = Group(c.first);
        const MCObjectHandle second = Group(c.second);
        std::vector<std::tuple<int32_t, int32_t, bool>> found;
        // Groups of earlier cases are still in the drawing, many at the same coordinates, so the
        // second group is named as the only candidate.
        for (const sAdjacentComponent& record : Adjacent(first, {second})) {
            EXPECT_EQ(record.object, second);
            EXPECT_EQ(record.componentType, MEP::kSegmentGroup);
            found.emplace_back(record.ownSpotIndex, record.otherSpotIndex, record.onLine);
        }
        // Compared as a list, so a missing, an extra or a reordered record fails the case.
        EXPECT_EQ(found, c.firstMeets);
    }
}

TEST_F(AdjacencyTest, MeetingEndToStartIsFoundFromBothSides) {
    const MCObjectHandle a = Group({{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle b = Group({{1000, 0, 0}, {1000, 800, 0}});
    // Neither call names candidates, so each group has to find the other by its own search. The
    // touching point (1000, 0, 0) is spot 1 of a and spot 0 of b, which is why the index pairs
    // below mirror each other.
    const std::vector<sAdjacentComponent> fromA = Adjacent(a);
    const std::vector<sAdjacentComponent> fromB = Adjacent(b);
    ASSERT_EQ(fromA.size(), 1u);
    ASSERT_EQ(fromB.size(), 1u);
    EXPECT_EQ(fromA[0].object, b);
    EXPECT_EQ(std::pair(fromA[0].ownSpotIndex, fromA[0].otherSpotIndex), std::pair(1, 0));
    EXPECT_EQ(fromB[0].object, a);
    EXPECT_EQ(std::pair(fromB[0].ownSpotIndex, fromB[0].otherSpotIndex), std::pair(0, 1));
}

TEST_F(AdjacencyTest, SpotsArePathEndsPlacedByTheMatrixAndTheLayerElevation) {
    ActivateLayer("Upper", 3000);
    const MCObjectHandle group = Group({{0, 0, 0}, {1000, 0, 200}, {1000, 500, 200}});
    TransformMatrix matrix;
    sdk.GetEntityMatrix(group, matrix);
    matrix.offset = {100, 200, 50};
    sdk.SetEntityMatrix(group, matrix);
    // Each spot is the path end plus the matrix offset plus the elevation: the start gives z 0 +
    // 50 + 3000 = 3050, the end x 1000 + 100 = 1100, y 500 + 200 = 700 and z 200 + 50 + 3000 =
    // 3250. The middle vertex gives no spot.
    EXPECT_EQ(Wrapper(group)->GetConnectionSpots(),
              (std::vector<VWPoint3D>{{100, 200, 3050}, {1100, 700, 3250}}));
}

TEST_F(AdjacencyTest, GroupsAtTheSameCoordinatesOnLayersOfDifferentElevationDoNotMeet) {
    const MCObjectHandle ground = Group({{0, 0, 0}, {1000, 0, 0}});
    ActivateLayer("Upper", 3000);
    // In plan this start coincides with the end of the ground group; only the 3000 in height keeps
    // them apart.
    const MCObjectHandle upper = Group({{1000, 0, 0}, {2000, 0, 0}});
    EXPECT_THAT(Adjacent(ground), ::testing::IsEmpty());
    EXPECT_THAT(Adjacent(upper), ::testing::IsEmpty());

    // Shows that the upper layer does not itself prevent meeting: two groups at the same elevation
    // there are joined as usual.
    const MCObjectHandle upperNext = Group({{2000, 0, 0}, {3000, 0, 0}});
    EXPECT_THAT(Objects(Adjacent(upper)), ::testing::ElementsAre(upperNext));
}

TEST_F(AdjacencyTest, TheRecordDescribesTheMetComponent) {
    // A size other than the first of a material other than the first: the defaults would not match.
    const std::vector<sMEPMaterial> materials = Materials(MEP::kPiping);
    // The search below starts at the second material, so begin() + 1 must be a valid position with
    // something behind it.
    ASSERT_GE(materials.size(), 2u);
    const auto material = std::find_if(materials.begin() + 1, materials.end(),
                                       [](const sMEPMaterial& each) { return each.sizes.size() >= 2; });
    ASSERT_NE(material, materials.end());
    // With at least two sizes in the material, the last one cannot be the first.
    const sMEPSize size = material->sizes.back();
    const MCObjectHandle a = Group({{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle b =
        Group({{0, 0, 0}, {0, 0, 500}, {800, 0, 500}},
              {{"Material", material->name.GetStdString()}, {"Width", size.nominal.GetStdString()}});
    TransformMatrix matrix;
    sdk.GetEntityMatrix(b, matrix);
    // Moves the start of b from the origin to (1000, 0, 0), the end of a. Unmoved, it would touch
    // the start of a instead and the record would name own spot 0.
    matrix.offset = {1000, 0, 0};
    sdk.SetEntityMatrix(b, matrix);

    const std::vector<sAdjacentComponent> records = Adjacent(a);
    ASSERT_EQ(records.size(), 1u);
    const sAdjacentComponent& record = records[0];
    EXPECT_EQ(record.kind, 0);
    EXPECT_EQ(record.object, b);
    EXPECT_EQ(record.componentType, MEP::kSegmentGroup);
    EXPECT_EQ(record.path.GetVertexAt(2), VWPoint3D(800, 0, 500)) << "the path is not placed by the matrix";
    // The placement travels beside the path: the path vertex above stays at x 800, and this offset
    // of 1000 has to be added to get its place in the drawing.
    EXPECT_EQ(record.matrix.GetOffset(), VWPoint3D(1000, 0, 0));
    EXPECT_EQ(record.dimension.width.nominal, size.nominal);
    EXPECT_EQ(record.dimension.width.outer, size.outer);
    // A segment group has one size along its whole path, so the second dimension stays empty.
    EXPECT_EQ(record.secondDimension.width.nominal, TXString());
    EXPECT_EQ(std::tuple(record.ownSpotIndex, record.otherSpotIndex, record.onLine), std::tuple(1, 0, false));
}

TEST_F(AdjacencyTest, TheSearchEndsOnceTwoRecordsAreFound) {
    const MCObjectHandle run = Group({{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle first = Group({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle second = Group({{1000, 0, 0}, {1000, 1000, 0}});
    // Touches the start of the run, while the two groups before it touch its end. It is a true
    // neighbour, so its absence from the first result comes from the limit alone.
    const MCObjectHandle third = Group({{0, 0, 0}, {0, 1000, 0}});
    EXPECT_THAT(Objects(Adjacent(run)), ::testing::ElementsAre(first, second));
    // The order of the candidates decides who is found before the limit: here the third and the
    // second fill both records and the first is left out.
    EXPECT_THAT(Objects(Adjacent(run, {third, second, first})), ::testing::ElementsAre(third, second));

    // One candidate met twice on its line ends the search too.
    const MCObjectHandle overlapped = Group({{200, 0, 0}, {800, 0, 0}});
    const MCObjectHandle carrier = Group({{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle atEnd = Group({{800, 0, 0}, {800, 500, 0}});
    // Both ends of the overlapped group, at x 200 and x 800, lie on the carrier, which gives two
    // records for one object. The group at x 800 would be a third and is not reached.
    EXPECT_THAT(Objects(Adjacent(overlapped, {carrier, atEnd})), ::testing::ElementsAre(carrier, carrier));
}

TEST_F(AdjacencyTest, CandidatesThatAreNotJoinableComponentsAreSkipped) {
    const MCObjectHandle run = Group({{0, 0, 0}, {1000, 0, 0}});
    // This path and the objects after it all start at the end of the run, so position alone would
    // let each of them meet it.
    const MCObjectHandle plainPath = Path({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle segment = Create(MEP::kPiping, MEP::kSegment, {{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle placeholderKind =
        Create(MEP::kPiping, MEP::kPlaceholder, {{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle carrierFlexible =
        Create(MEP::kElectrical, MEP::kFlexibleSegment, {{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegmentGroup, {{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle next = Group({{1000, 0, 0}, {2000, 0, 0}});

    // The run itself is skipped too. The one joinable group stands last, so it is found only if
    // the five before it are passed over.
    EXPECT_THAT(Objects(Adjacent(run, {run, plainPath, segment, placeholderKind, carrierFlexible, next})),
                ::testing::ElementsAre(next));
    // Given candidates are taken as they are, whatever their discipline; the search of its own looks at
    // the component's discipline only.
    EXPECT_THAT(Objects(Adjacent(run, {duct})), ::testing::ElementsAre(duct));
    EXPECT_THAT(Objects(Adjacent(run)), ::testing::ElementsAre(next));
}

TEST_F(AdjacencyTest, PlainSegmentsAndShortPathsHaveNoSpotsAndMeetNothing) {
    const MCObjectHandle segment = Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle point = Group({{1000, 0, 0}});
    // Touches both the end of the segment and the single point, so the empty results below do not
    // come from a lack of something to meet.
    Group({{1000, 0, 0}, {2000, 0, 0}});
    for (const MCObjectHandle lonely : {segment, point}) {
        EXPECT_THAT(Wrapper(lonely)->GetConnectionSpots(), ::testing::IsEmpty());
        EXPECT_THAT(Adjacent(lonely), ::testing::IsEmpty());
    }
}

TEST_F(AdjacencyTest, NeighboursInOneDirectionAndOtherNeighbours) {
    const MCObjectHandle a = Group({{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle b = Group({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle c = Group({{2000, 0, 0}, {3000, 0, 0}});
    // True looks at the end of the path and false at its start. As b lies between a and c, each
    // direction gives just one of them.
    EXPECT_THAT(Objects(VWMEPComponentObj::GetNextAdjacentInNetwork(b, true)), ::testing::ElementsAre(c));
    EXPECT_THAT(Objects(VWMEPComponentObj::GetNextAdjacentInNetwork(b, false)), ::testing::ElementsAre(a));
    EXPECT_THAT(VWMEPComponentObj::GetNextAdjacentInNetwork(c, true), ::testing::IsEmpty());
    EXPECT_THAT(VWMEPComponentObj::GetNextAdjacentInNetwork(Path({{0, 0, 0}, {1, 1, 1}}), true),
                ::testing::IsEmpty());

    // The second argument is the neighbour to leave out: b touches a and c, and only c remains.
    // With a null there nothing is left out, so the next line limits the result by its candidate
    // list instead.
    EXPECT_THAT(Objects(VWMEPComponentObj::GetOtherAdjacents(b, a, {})), ::testing::ElementsAre(c));
    EXPECT_THAT(Objects(VWMEPComponentObj::GetOtherAdjacents(b, nullptr, {c})), ::testing::ElementsAre(c));
}

struct sSelectCase {
    const char* name;
    std::vector<size_t> selected; // indexes into the network, in selection order
    // Handed to SelectNetwork: true follows the paths from start to end, false goes against them.
    bool atEnd;
    std::vector<size_t> expected;
};

// A chain 0 → 1 → 2 → 3 → 4 that turns at 4, a square loop 5 → 6 → 7 → 8 → 5, and a
// separate group 9.
TEST_F(AdjacencyTest, SelectNetworkSelectsExactlyTheComponentsReachedInTheDirection) {
    const std::vector<MCObjectHandle> network{
        Group({{0, 0, 0}, {1000, 0, 0}}),          Group({{1000, 0, 0}, {2000, 0, 0}}),
        Group({{2000, 0, 0}, {3000, 0, 0}}),       Group({{3000, 0, 0}, {4000, 0, 0}}),
        Group({{4000, 0, 0}, {4000, 1000, 0}}),    Group({{0, 5000, 0}, {1000, 5000, 0}}),
        Group({{1000, 5000, 0}, {1000, 6000, 0}}), Group({{1000, 6000, 0}, {0, 6000, 0}}),
        Group({{0, 6000, 0}, {0, 5000, 0}}),       Group({{9000, 9000, 0}, {9500, 9000, 0}}),
    };
    // The starts belong to the expected result. In the loop the walk from 6 passes 7, 8 and 5 and
    // has to stop on coming back to 6. With 3 and 5 selected, 3 adds 2, 1 and 0 against the paths,
    // and 5 adds 8, 7 and 6.
    const std::vector<sSelectCase> cases{
        {"down the chain", {1}, true, {1, 2, 3, 4}},
        {"up the chain", {2}, false, {0, 1, 2}},
        {"round the loop once", {6}, true, {5, 6, 7, 8}},
        {"every selected start is walked", {3, 5}, false, {0, 1, 2, 3, 5, 6, 7, 8}},
        {"a lone group", {9}, true, {9}},
        {"nothing selected", {}, true, {}},
    };
    for (const sSelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MCObjectHandle> chosen;
        for (const size_t index : c.selected)
            chosen.push_back(network[index]);
        SelectOnly(chosen);
        VWMEPComponentObj::SelectNetwork(c.atEnd);
        std::set<MCObjectHandle> expected;
        for (const size_t index : c.expected)
            expected.insert(network[index]);
        EXPECT_EQ(SelectedAmong(network), expected);
    }
}

// The walk looks for neighbours only near a component's spots: joins across the squares of that search, on
// the line of a long group and on the line of a group too long to be filed square by square are still found.
TEST_F(AdjacencyTest, SelectNetworkFindsJoinsWhereverTheyLieInThePlan) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> start; // the group selected, walked against its path
        std::vector<WorldPt3> met;
    };
    const Case cases[] = {
        {"ends 0.05 apart on either side of a square's edge",
         {{2000, 0, 0}, {3000, 0, 0}},
         {{0, 0, 0}, {1999.95, 0, 0}}},
        {"a branch on the middle of a 100 m group",
         {{50000, 10000, 0}, {50000, 11000, 0}},
         {{0, 10000, 0}, {100000, 10000, 0}}},
        {"a branch on the middle of a 10 km group",
         {{5e6, 20000, 0}, {5e6, 21000, 0}},
         {{0, 20000, 0}, {1e7, 20000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle met = Group(c.met);
        const MCObjectHandle start = Group(c.start);
        // In the two branch cases this group lies on the line of the long group and still must
        // stay unselected: going against the path, the walk continues from the long group's start
        // at x 0, not from whatever touches its middle.
        const MCObjectHandle apart = Group({{c.start.front().x + 4000, c.start.front().y, 0},
                                            {c.start.front().x + 5000, c.start.front().y, 0}});
        SelectOnly({start});
        VWMEPComponentObj::SelectNetwork(false);
        EXPECT_EQ(SelectedAmong({met, start, apart}), (std::set<MCObjectHandle>{met, start}));
    }
}

TEST_F(AdjacencyTest, SelectNetworkDoesNothingWhenTheFirstSelectedIsNotAComponent) {
    const MCObjectHandle plainPath = Path({{-500, 0, 0}, {0, 0, 0}});
    const MCObjectHandle a = Group({{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle b = Group({{1000, 0, 0}, {2000, 0, 0}});
    // Group a would lead on to b, but the plain path comes first in the selection and ends the
    // command before a is walked.
    SelectOnly({plainPath, a});
    VWMEPComponentObj::SelectNetwork(true);
    EXPECT_EQ(SelectedAmong({plainPath, a, b}), (std::set<MCObjectHandle>{plainPath, a}));
}

struct sDirectionCase {
    const char* name;
    std::vector<VWPoint3D> path;
    bool answered;
    VWPoint3D span;
    VWPoint3D direction;
};

TEST(AdjacentComponentTest, GetDirectionSpansTheEndVerticesOfThePath) {
    // A marker put into every output beforehand; finding it again shows that GetDirection wrote
    // nothing when it answered false.
    const VWPoint3D untouched(7, 7, 7);
    // The span is the last vertex minus the first, and the direction is that span at length 1: (0,
    // 300, 400) is 500 long and gives (0, 0.6, 0.8). Corners between do not count. Two equal
    // vertices are still answered, with a zero direction instead of a division by zero.
    const std::vector<sDirectionCase> cases{
        {"straight", {{0, 0, 0}, {0, 300, 400}}, true, {0, 300, 400}, {0, 0.6, 0.8}},
        {"with a corner", {{100, 0, 0}, {500, 500, 0}, {100, 0, 300}}, true, {0, 0, 300}, {0, 0, 1}},
        {"no length", {{5, 5, 5}, {5, 5, 5}}, true, {0, 0, 0}, {0, 0, 0}},
        {"one vertex", {{5, 5, 5}}, false, untouched, untouched},
        {"empty", {}, false, untouched, untouched},
    };
    for (const sDirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sAdjacentComponent record;
        for (const VWPoint3D& vertex : c.path)
            record.path.AddVertex(vertex);
        VWPoint3D first = untouched, last = untouched, span = untouched, direction = untouched;
        EXPECT_EQ(record.GetDirection(first, last, span, direction), c.answered);
        EXPECT_EQ(span, c.span);
        // The direction comes from a division, so it is compared with a small tolerance, unlike
        // the span.
        EXPECT_TRUE(direction.Equal(c.direction, 1e-12));
        // Without an answer the path may be empty, and front() and back() must not be called on
        // it.
        if (c.answered) {
            EXPECT_EQ(first, c.path.front());
            EXPECT_EQ(last, c.path.back());
        }
    }
}

} // namespace
