// Segment groups: how a run is split into member segments by the material's maximum length, the pieces of
// a run with corners, stretching an end, a new length, and what a drawn group reports of its height.

#include "ComponentFixture.h"

#include "components/SegmentGroupGeometry.h"
#include "components/VWMEPSegmentGroupObj.h"
#include "components/VWMEPSegmentObj.h"
#include "frame/UndoSupport.h"
#include "standin/dialogs/DialogUser.h"
#include "support/PathExpectations.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace SegmentGroupGeometry;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWPipeSegmentGroupObj;

// Checks how a run is divided into members, first as plain geometry and then on groups drawn in a
// document. The SegmentGroupSplit tests call the splitting functions directly with lengths and
// polygons. The SegmentGroupTest tests create a group through PipeGroup or Create, act on it
// through its wrapper, and read the outcome back with PathOf, MemberPaths and MemberLengths. Where
// the number of members matters, the Segmentise setting and any extra material are put in place
// before the group is created, because the split depends on both. Most tests walk a table of cases
// whose name is printed with a failure.
VWPolygon3D Polygon(const std::vector<VWPoint3D>& vertices) {
    return VWPolygon3D(vertices);
}

// The number of members is the length divided by the maximum, rounded up, with a tolerance around
// exact multiples. Full pieces come first and the last two share what is left, so no short offcut
// remains: 13000 at 6000 needs three members, one of 6000 and two of (13000 - 6000) / 2 = 3500.
// Within the tolerance above a multiple no extra member is added, so a member may slightly exceed
// the maximum, as 6000.025 does.
TEST(SegmentGroupSplit, MemberLengthsFollowTheMaximumLength) {
    struct Case {
        const char* name;
        double length;
        double maxLength;
        std::vector<double> members;
    };
    // The count-and-value constructor gives kMaxMembers equal entries. A maximum of 1 would ask
    // for 1000 / 1 = 1000 members; at the cap the run is divided evenly instead, so the members
    // become longer than the material's maximum but still add up to 1000.
    const std::vector<double> capped(kMaxMembers, 1000.0 / double(kMaxMembers));
    // A maximum of 0, below 0 or within the tolerance of 0 means no limit and gives one member of
    // the whole length. A run of length 0 still gives one member, of length 0, not an empty list.
    const Case cases[] = {
        {"the rest shared by the last two", 13000, 6000, {6000, 3500, 3500}},
        {"two halves", 10000, 6000, {5000, 5000}},
        {"an exact multiple is split too", 12000, 6000, {6000, 6000}},
        {"within 0.1 mm above a multiple", 12000.05, 6000, {6000.025, 6000.025}},
        {"within 0.1 mm below a multiple", 11999.95, 6000, {5999.975, 5999.975}},
        {"three exact pieces", 18000, 6000, {6000, 6000, 6000}},
        {"shorter than a piece", 4000, 6000, {4000}},
        {"within 0.1 mm above one piece", 6000.05, 6000, {6000.05}},
        {"no maximum length", 13000, 0, {13000}},
        {"negative maximum length", 13000, -6000, {13000}},
        {"maximum length within the tolerance of 0", 13000, 0.05, {13000}},
        {"a run without length", 0, 6000, {0}},
        {"a tiny maximum length is capped", 1000, 1, capped},
    };
    for (const Case& c : cases) {
        const std::vector<double> members = SplitGroupLength(c.length, c.maxLength);
        // The sizes are asserted before the loop because it indexes the expected list by the
        // member's number; a different count would read past its end.
        ASSERT_EQ(members.size(), c.members.size()) << c.name;
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_NEAR(members[i], c.members[i], kGeometryTolerance) << c.name << ", member " << i;
    }
}

// The lengths are measured along the path, not in a straight line, so a piece may bend. With a
// corner at 4000, the first piece of 6000 uses 4000 before the corner and 2000 after it; the next
// two run from 2000 to 5500 and from 5500 to 9000 on the second leg.
TEST(SegmentGroupSplit, PiecesFollowThePathAroundItsCorners) {
    struct Case {
        const char* name;
        VWPolygon3D path;
        std::vector<double> lengths;
        std::vector<std::vector<VWPoint3D>> pieces;
    };
    // Neighbouring pieces share the point where they meet. When a cut falls exactly on a corner,
    // the corner ends one piece and starts the next without appearing twice in either. A repeated
    // vertex in the path has no length and appears once in its piece.
    const Case cases[] = {
        {"straight run",
         Polygon({{0, 0, 0}, {13000, 0, 0}}),
         {6000, 3500, 3500},
         {{{0, 0, 0}, {6000, 0, 0}}, {{6000, 0, 0}, {9500, 0, 0}}, {{9500, 0, 0}, {13000, 0, 0}}}},
        {"a corner inside the first piece",
         Polygon({{0, 0, 0}, {4000, 0, 0}, {4000, 9000, 0}}),
         {6000, 3500, 3500},
         {{{0, 0, 0}, {4000, 0, 0}, {4000, 2000, 0}},
          {{4000, 2000, 0}, {4000, 5500, 0}},
          {{4000, 5500, 0}, {4000, 9000, 0}}}},
        {"a corner where two pieces meet",
         Polygon({{0, 0, 0}, {6000, 0, 0}, {6000, 0, 4000}}),
         {6000, 2000, 2000},
         {{{0, 0, 0}, {6000, 0, 0}}, {{6000, 0, 0}, {6000, 0, 2000}}, {{6000, 0, 2000}, {6000, 0, 4000}}}},
        {"a repeated vertex is passed over",
         Polygon({{0, 0, 0}, {3000, 0, 0}, {3000, 0, 0}, {10000, 0, 0}}),
         {5000, 5000},
         {{{0, 0, 0}, {3000, 0, 0}, {5000, 0, 0}}, {{5000, 0, 0}, {10000, 0, 0}}}},
        {"one length keeps the whole path",
         Polygon({{0, 0, 0}, {4000, 0, 0}, {4000, 9000, 0}}),
         {13000},
         {{{0, 0, 0}, {4000, 0, 0}, {4000, 9000, 0}}}},
    };
    for (const Case& c : cases) {
        // In these cases the lengths add up to the path's own length, as those from
        // SplitGroupLength do.
        const std::vector<VWPolygon3D> pieces = SplitPath(c.path, c.lengths);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.name;
        for (size_t i = 0; i < pieces.size(); ++i)
            ExpectPath(pieces[i], c.pieces[i], std::string(c.name) + ", piece " + std::to_string(i));
    }
}

// The start stays fixed and the far end gives way. The path used is 4000 + 3000 = 7000 long:
// asking for 9000 adds 2000 to the last leg, asking for 5000 leaves 1000 of it, and asking for
// 2500 ends inside the first leg, so the corner is dropped as well.
TEST(SegmentGroupSplit, PathOfLengthCutsAlongThePathOrExtendsItsLastPiece) {
    const VWPolygon3D corner = Polygon({{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}});
    struct Case {
        const char* name;
        double length;
        std::vector<VWPoint3D> path;
    };
    const Case cases[] = {
        {"longer: the last piece grows", 9000, {{0, 0, 0}, {4000, 0, 0}, {4000, 5000, 0}}},
        {"shorter, beyond the corner", 5000, {{0, 0, 0}, {4000, 0, 0}, {4000, 1000, 0}}},
        {"shorter than the first piece", 2500, {{0, 0, 0}, {2500, 0, 0}}},
        {"the same length", 7000, {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}}},
    };
    for (const Case& c : cases)
        ExpectPath(PathOfLength(corner, c.length), c.path, c.name);
}

// A vertex closer than the tolerance to the one kept before it is dropped, and the earlier one
// stays. Here (0, 0, 0.05) gives way to the origin and (100.05, 0, 0) to (100, 0, 0), while (100,
// 50, 0) is a real corner and is kept.
TEST(SegmentGroupSplit, RepeatedVerticesAreDroppedWithinTheTolerance) {
    ExpectPath(WithoutRepeats(Polygon({{0, 0, 0}, {0, 0, 0.05}, {100, 0, 0}, {100.05, 0, 0}, {100, 50, 0}})),
               {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, "path");
}

class SegmentGroupTest : public ComponentFixture {
protected:
    // The base fixture is set up first, then the discipline settings are verified, so they are in
    // place before a test changes Segmentise or draws a component.
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // Sets the switch for piping and for electrical together. Ducting is not touched here, and
    // OneMemberWhenTheDisciplineOrTheSizeDoesNotSegmentise expects ducts to stay whole even with
    // both switches on.
    void Segmentise(bool on) {
        InEvent([on] {
            VWFC::Definitions::PipingSettings piping;
            piping.Segmentise = on;
            piping.Update();
            VWFC::Definitions::ElectricalSettings electrical;
            electrical.Segmentise = on;
            electrical.Update();
        });
    }

    // A pipe material of the given maximum length added to the piping materials.
    void AddPipeMaterial(const TXString& name, double maxLength) {
        // The whole list is exported again, so the new material is appended to the existing ones;
        // exporting it alone would not carry over the materials the other groups use. Its one size
        // is named d20 because PipeGroup asks for that width.
        std::vector<sMEPMaterial> materials = Materials(MEP::kPiping);
        materials.push_back({name, 0.007, {sMEPSize{"T-20", "d20", 20, 16, 2, maxLength}}});
        VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
        ASSERT_TRUE(service);
        ASSERT_TRUE(service->ExportMaterials(MEP::kPiping, materials));
    }

    // The default material has a maximum length of 6000 for d20, which the expected member lengths
    // in the tests below rely on.
    MCObjectHandle PipeGroup(const std::vector<WorldPt3>& vertices,
                             const std::string& material = "PE 100 SDR 11") {
        return Create(MEP::kPiping, MEP::kSegmentGroup, vertices, {{"Material", material}, {"Width", "d20"}});
    }

    // Reads the object's own path with false as the second argument, where MemberPaths passes true
    // to get its members' paths in the group's coordinates.
    static VWPolygon3D PathOf(MCObjectHandle object) {
        VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(object).GetPolygon(path, false);
        return path;
    }

    // The paths of the group's member components, in the group's coordinates.
    std::vector<VWPolygon3D> MemberPaths(MCObjectHandle group, MEP::eDiscipline discipline = MEP::kPiping) {
        std::vector<VWPolygon3D> paths;
        // A group may contain other objects beside its members, so those that are not parametric
        // objects of the discipline's type are passed over. Asking with the wrong discipline
        // therefore gives an empty list, not an error.
        for (MCObjectHandle member = sdk.FirstMemberObj(group); member; member = sdk.NextObject(member))
            if (VWFC::VWObjects::VWParametricObj::IsParametricObject(member, UniversalName(discipline))) {
                EXPECT_EQ(Param(member, "ComponentType"), "1");
                VWPolygon3D path;
                VWFC::VWObjects::VWPathObj(member).GetPolygon(path, true);
                paths.push_back(path);
            }
        return paths;
    }

    // The members' lengths; the members must run one after the other from the group's start to its end.
    std::vector<double> MemberLengths(MCObjectHandle group, MEP::eDiscipline discipline = MEP::kPiping) {
        // The group's path needs at least one vertex here, as its first vertex is where the walk
        // begins. BadPathsWriteOnlyFiniteNumbers, which draws a group with a single vertex, uses
        // MemberPaths instead.
        const std::vector<VWPolygon3D> paths = MemberPaths(group, discipline);
        const VWPolygon3D path = PathOf(group);
        std::vector<double> lengths;
        VWPoint3D at = path.GetVertexAt(0);
        for (const VWPolygon3D& member : paths) {
            // Each member has to start where the one before it ended, so a gap, an overlap or
            // members in the wrong order fail even when the lengths are right. The tolerance is
            // 1e-6, far tighter than the geometry tolerance used for splitting.
            EXPECT_TRUE(member.GetVertexAt(0).Equal(at, 1e-6)) << "member " << lengths.size();
            at = member.GetVertexAt(member.GetVertexCount() - 1);
            lengths.push_back(member.GetPerim());
        }
        // Without members there is no end to compare; the empty result is left to the caller's
        // check of the count.
        if (!paths.empty()) {
            EXPECT_TRUE(at.Equal(path.GetVertexAt(path.GetVertexCount() - 1), 1e-6));
        }
        return lengths;
    }
};

TEST_F(SegmentGroupTest, APipeGroupIsSplitByTheMaterialsMaximumLength) {
    Segmentise(true);
    struct Case {
        double length;
        std::vector<double> members;
    };
    // The same figures as in the geometry test, but compared to 1e-6: for 12000.05 this tells an
    // even share of 6000.025 from a member cut at 6000.
    const Case cases[] = {
        {13000, {6000, 3500, 3500}},      {10000, {5000, 5000}}, {12000, {6000, 6000}},
        {12000.05, {6000.025, 6000.025}}, {4000, {4000}},
    };
    for (const Case& c : cases) {
        const MCObjectHandle group = PipeGroup({{0, 0, 0}, {c.length, 0, 0}});
        const std::vector<double> lengths = MemberLengths(group);
        ASSERT_EQ(lengths.size(), c.members.size()) << c.length;
        for (size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(lengths[i], c.members[i], 1e-6) << c.length << ", member " << i;
        // The split does not change the group itself, which still reports the length of the whole
        // run.
        EXPECT_NEAR(Real(group, "Length"), c.length, 1e-6);
    }
}

TEST_F(SegmentGroupTest, OneMemberWhenTheDisciplineOrTheSizeDoesNotSegmentise) {
    struct Case {
        const char* name;
        bool segmentise;
        MEP::eDiscipline discipline;
        Overrides overrides;
    };
    // Added once before the cases, as the second one draws with it. All three runs are 13000 long,
    // which would give three members if a 6000 maximum applied.
    AddPipeMaterial("No maximum", 0);
    const Case cases[] = {
        {"piping without Segmentise", false, MEP::kPiping, {{"Material", "PE 100 SDR 11"}, {"Width", "d20"}}},
        {"a size without maximum length", true, MEP::kPiping, {{"Material", "No maximum"}, {"Width", "d20"}}},
        {"ducts never", true, MEP::kDucting, {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}}},
    };
    for (const Case& c : cases) {
        Segmentise(c.segmentise);
        const MCObjectHandle group =
            Create(c.discipline, MEP::kSegmentGroup, {{0, 0, 0}, {13000, 0, 0}}, c.overrides);
        const std::vector<double> lengths = MemberLengths(group, c.discipline);
        ASSERT_EQ(lengths.size(), 1u) << c.name;
        EXPECT_NEAR(lengths[0], 13000, 1e-6) << c.name;
    }
}

// The ladder's maximum length is 3000, so 7000 needs three members: one full piece, then the
// remaining 4000 shared as 2000 and 2000.
TEST_F(SegmentGroupTest, ACableCarrierGroupIsSplitWhenItsDisciplineSegmentises) {
    Segmentise(true);
    const MCObjectHandle group = Create(MEP::kElectrical, MEP::kSegmentGroup, {{0, 0, 0}, {7000, 0, 0}},
                                        {{"Material", "Cable ladder"}, {"Width", "300"}, {"Height", "60"}});
    const std::vector<double> lengths = MemberLengths(group, MEP::kElectrical);
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[0], 3000, 1e-6);
    EXPECT_NEAR(lengths[1], 2000, 1e-6);
    EXPECT_NEAR(lengths[2], 2000, 1e-6);
}

// The path and expected pieces are those of the corner case in
// PiecesFollowThePathAroundItsCorners, here checked on the members actually placed in the group.
TEST_F(SegmentGroupTest, MembersOfAGroupWithCornersFollowItsPath) {
    Segmentise(true);
    const MCObjectHandle group = PipeGroup({{0, 0, 0}, {4000, 0, 0}, {4000, 9000, 0}});
    const std::vector<VWPolygon3D> members = MemberPaths(group);
    ASSERT_EQ(members.size(), 3u);
    ExpectPath(members[0], {{0, 0, 0}, {4000, 0, 0}, {4000, 2000, 0}}, "first member");
    ExpectPath(members[1], {{4000, 2000, 0}, {4000, 5500, 0}}, "second member");
    ExpectPath(members[2], {{4000, 5500, 0}, {4000, 9000, 0}}, "third member");
}

// A maximum of 0.5 over 1000 would ask for 2000 members. The cap holds for a drawn group too, and
// its regeneration has to finish without an error.
TEST_F(SegmentGroupTest, ATinyMaximumLengthGivesTheCappedNumberOfMembers) {
    Segmentise(true);
    AddPipeMaterial("Tiny pieces", 0.5);
    const MCObjectHandle group = PipeGroup({{0, 0, 0}, {1000, 0, 0}}, "Tiny pieces");
    const std::vector<double> lengths = MemberLengths(group);
    ASSERT_EQ(lengths.size(), kMaxMembers);
    EXPECT_NEAR(lengths.front(), 1000.0 / double(kMaxMembers), 1e-6);
    EXPECT_THAT(app.Regenerations().Errors(), ::testing::IsEmpty());
}

TEST_F(SegmentGroupTest, BadPathsWriteOnlyFiniteNumbers) {
    Segmentise(true);
    struct Case {
        const char* name;
        std::vector<WorldPt3> vertices;
        size_t members;
    };
    // A single vertex makes no run and gives no members; two coincident vertices make a run of
    // length 0 with one member. The repeated vertex at 7000 adds nothing, so 13000 still gives
    // three members.
    const Case cases[] = {
        {"one vertex", {{0, 0, 0}}, 0},
        {"coincident vertices", {{100, 0, 0}, {100, 0, 0}}, 1},
        {"a repeated vertex inside", {{0, 0, 0}, {7000, 0, 0}, {7000, 0, 0}, {13000, 0, 0}}, 3},
    };
    for (const Case& c : cases) {
        const MCObjectHandle group = PipeGroup(c.vertices);
        ASSERT_TRUE(group) << c.name;
        EXPECT_EQ(MemberPaths(group).size(), c.members) << c.name;
        // A run without length has no direction, so a slope or offset divided by its length could
        // become infinite or not a number; these parameters must stay finite in each case.
        for (const char* name : {"Length", "TopElevation", "BottomElevation", "Slope", "StartOffset"})
            EXPECT_TRUE(std::isfinite(Real(group, name))) << c.name << ": " << name;
    }
}

// The run's path is the centre line, so the elevations lie half the section's height above and
// below it: a d20 pipe at z 3000 reports 3010 and 2990, and a duct 200 high at z 0 reports 100 and
// -100.
TEST_F(SegmentGroupTest, ADrawnGroupReportsTheTopAndBottomOfItsMembers) {
    struct Case {
        const char* name;
        MEP::eDiscipline discipline;
        Overrides overrides;
        double top;
        double bottom;
        double z = 0; // of the run
    };
    const Overrides pipe{{"Material", "PE 100 SDR 11"}, {"Width", "d20"}};
    const Case cases[] = {
        {"pipe d20", MEP::kPiping, pipe, 10, -10},
        {"pipe d20 raised", MEP::kPiping, pipe, 3010, 2990, 3000},
        {"rectangular duct 400 x 200",
         MEP::kDucting,
         {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}},
         100,
         -100},
    };
    for (const Case& c : cases) {
        const MCObjectHandle group =
            Create(c.discipline, MEP::kSegmentGroup, {{0, 0, c.z}, {2000, 0, c.z}}, c.overrides);
        EXPECT_NEAR(Real(group, "TopElevation"), c.top, 1e-6) << c.name;
        EXPECT_NEAR(Real(group, "BottomElevation"), c.bottom, 1e-6) << c.name;
    }
}

// The distance is measured in the direction of the run for both ends. A positive one therefore
// lengthens the run at its end but shortens it at its start, and -100 at the start moves it back
// to x = -100.
TEST_F(SegmentGroupTest, StretchMovesAnEndAlongItsEndPiece) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> vertices;
        double distance;
        bool atEnd;
        bool done;
        std::vector<VWPoint3D> path; // after the stretch
    };
    const std::vector<WorldPt3> run{{0, 0, 0}, {500, 0, 0}};
    const std::vector<WorldPt3> corner{{0, 0, 0}, {400, 0, 0}, {400, 300, 0}};
    const std::vector<VWPoint3D> runKept{{0, 0, 0}, {500, 0, 0}};
    const std::vector<VWPoint3D> cornerKept{{0, 0, 0}, {400, 0, 0}, {400, 300, 0}};
    // Stretch answers false and leaves the path alone when the end piece would shrink to nothing
    // or turn round. That piece is the limit, not the whole run: -300 is refused on the corner's
    // last leg of 300 although the run is 700 long. Coincident vertices and a single vertex give
    // no direction to move along. On the slope, a piece of 500 lengthened by 500 doubles both its
    // x and its z.
    const Case cases[] = {
        {"shortening past the start", run, -600, true, false, runKept},
        {"lengthening at the end", run, 600, true, true, {{0, 0, 0}, {1100, 0, 0}}},
        {"shortening past the end", run, 600, false, false, runKept},
        {"lengthening at the start", run, -100, false, true, {{-100, 0, 0}, {500, 0, 0}}},
        {"shortening to nothing", run, -500, true, false, runKept},
        {"shortening at the end", run, -200, true, true, {{0, 0, 0}, {300, 0, 0}}},
        {"sloped run", {{0, 0, 0}, {300, 0, 400}}, 500, true, true, {{0, 0, 0}, {600, 0, 800}}},
        {"corner: along the last piece", corner, -200, true, true, {{0, 0, 0}, {400, 0, 0}, {400, 100, 0}}},
        {"corner: not past the last corner", corner, -300, true, false, cornerKept},
        {"corner: first piece", corner, 150, false, true, {{150, 0, 0}, {400, 0, 0}, {400, 300, 0}}},
        {"coincident vertices", {{100, 0, 0}, {100, 0, 0}}, 100, true, false, {{100, 0, 0}, {100, 0, 0}}},
        {"one vertex", {{100, 0, 0}}, 100, true, false, {{100, 0, 0}}},
    };
    for (const Case& c : cases) {
        const MCObjectHandle group = PipeGroup(c.vertices);
        bool done = false;
        InEvent([&] { done = VWPipeSegmentGroupObj(group).Stretch(c.distance, c.atEnd); });
        EXPECT_EQ(done, c.done) << c.name;
        ExpectPath(PathOf(group), c.path, c.name);
        // The stored Length has to agree with the path after a refused stretch as well as after a
        // done one.
        EXPECT_NEAR(Real(group, "Length"), VWPolygon3D(c.path).GetPerim(), 1e-6) << c.name;
    }
}

TEST_F(SegmentGroupTest, UndoingAStretchBringsBackTheRunAndItsMembers) {
    Segmentise(true);
    const MCObjectHandle group = PipeGroup({{0, 0, 0}, {5000, 0, 0}});
    // Opens the event itself instead of using InEvent, so that the stretch can be undone below.
    // The group is added to the event before it changes, which gives the undo the 5000 run to
    // bring back.
    Doc().OpenUndoEvent();
    CUndoSupport().AddBothSwapObject(group);
    ASSERT_TRUE(VWPipeSegmentGroupObj(group).Stretch(8000, true));
    // 5000 + 8000 = 13000 gives three members, where the run of 5000 had one. The undo therefore
    // has to restore the member count as well as the path.
    EXPECT_EQ(MemberLengths(group).size(), 3u);
    Doc().UndoAndRemove();

    ExpectPath(PathOf(group), {{0, 0, 0}, {5000, 0, 0}}, "after undo");
    EXPECT_NEAR(Real(group, "Length"), 5000, 1e-6);
    const std::vector<double> lengths = MemberLengths(group);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_NEAR(lengths[0], 5000, 1e-6);
}

// Unlike Stretch, a new length may cut past a corner: 100 on the cornered run leaves a single
// straight piece. A longer one grows the last leg, so 1000 on a run of 700 takes that leg from 300
// to 600. A sloped run of 500 cut to 250 ends at half its x and z.
TEST_F(SegmentGroupTest, SetLengthGivesTheRunItsLengthAlongThePath) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> vertices;
        double length;
        std::vector<VWPoint3D> path;
    };
    const Case cases[] = {
        {"longer", {{0, 0, 0}, {500, 0, 0}}, 2000, {{0, 0, 0}, {2000, 0, 0}}},
        {"shorter, sloped", {{0, 0, 0}, {300, 0, 400}}, 250, {{0, 0, 0}, {150, 0, 200}}},
        {"corner kept",
         {{0, 0, 0}, {400, 0, 0}, {400, 300, 0}},
         1000,
         {{0, 0, 0}, {400, 0, 0}, {400, 600, 0}}},
        {"cut before the corner", {{0, 0, 0}, {400, 0, 0}, {400, 300, 0}}, 100, {{0, 0, 0}, {100, 0, 0}}},
        {"coincident vertices stay", {{100, 0, 0}, {100, 0, 0}}, 1000, {{100, 0, 0}, {100, 0, 0}}},
    };
    for (const Case& c : cases) {
        const MCObjectHandle group = PipeGroup(c.vertices);
        InEvent([&] { VWPipeSegmentGroupObj(group).SetLength(c.length); });
        ExpectPath(PathOf(group), c.path, c.name);
        EXPECT_NEAR(Real(group, "Length"), VWPolygon3D(c.path).GetPerim(), 1e-6) << c.name;
    }
}

TEST_F(SegmentGroupTest, ALengthNotAbove0IsAskedForUntilCancelled) {
    const MCObjectHandle group = PipeGroup({{0, 0, 0}, {500, 0, 0}});
    std::vector<std::string> shown;
    // Two answers are prepared before SetLength runs, one for each dialog. The typed text is
    // captured by value because the answers are used after the loop is over, and the list by
    // reference so that they can add to it.
    for (const char* typed : {"-20", "0"})
        app.Dialogs().Respond([&shown, typed](Standin::DialogUser& user) {
            shown.push_back(user.Title().GetStdString() + " " + user.Value(3));
            user.SetValue(3, typed);
            user.OK();
        });
    // The third answer cancels, which ends the asking. It records nothing, so shown holds two
    // entries while three dialogs were shown.
    app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });

    InEvent([&] { VWPipeSegmentGroupObj(group).SetLength(0); });

    // The field starts at 0.1 again the second time; the rejected -20 is not offered back.
    EXPECT_THAT(shown, ::testing::ElementsAre("Length of the run 0.1", "Length of the run 0.1"));
    EXPECT_EQ(app.Dialogs().Shown().size(), 3u);
    ExpectPath(PathOf(group), {{0, 0, 0}, {500, 0, 0}}, "after cancel");
}

TEST_F(SegmentGroupTest, ALengthEnteredAfterTheQuestionIsApplied) {
    // Infinity is above 0 but is no usable length, so it leads to the question just as -1 does.
    // Each pass draws its own group and prepares its own answer.
    for (const double given : {-1.0, std::numeric_limits<double>::infinity()}) {
        const MCObjectHandle group = PipeGroup({{0, 0, 0}, {500, 0, 0}});
        app.Dialogs().Respond([](Standin::DialogUser& user) {
            user.SetValue(3, "1500");
            user.OK();
        });
        InEvent([&] { VWPipeSegmentGroupObj(group).SetLength(given); });
        ExpectPath(PathOf(group), {{0, 0, 0}, {1500, 0, 0}}, "given " + std::to_string(given));
    }
}

TEST_F(SegmentGroupTest, AGroupHasItsPathEndsAsConnectionSpots) {
    const MCObjectHandle group = PipeGroup({{0, 0, 0}, {400, 0, 0}, {400, 300, 0}});
    const VWPipeSegmentGroupObj wrapper(group);
    EXPECT_EQ(wrapper.GetComponentSettings().componentType, MEP::kSegmentGroup);
    const std::vector<VWPoint3D> spots = wrapper.GetConnectionSpots();
    // The corner at (400, 0, 0) is not a connection spot: three vertices still give two spots, the
    // start first and then the end.
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_TRUE(spots[0].Equal({0, 0, 0}, 1e-6));
    EXPECT_TRUE(spots[1].Equal({400, 300, 0}, 1e-6));
    EXPECT_TRUE(VWPipeSegmentGroupObj::IsPipeSegmentGroupObj(group));
    EXPECT_FALSE(VWPipeSegmentGroupObj::IsPipeSegmentGroupObj(
        Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {400, 0, 0}})));
}

// The segment's twin of SetLength acts on segments only; a wrapper of another kind leaves its object.
TEST_F(SegmentGroupTest, ASegmentTakesALengthAsAGroupDoesOtherKindsStay) {
    const MCObjectHandle segment =
        Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {500, 0, 0}}, {{"Material", "PE 100 SDR 11"}});
    InEvent([&] { VWFC::VWObjects::VWPipeSegmentObj(segment).SetLength(1200); });
    ExpectPath(PathOf(segment), {{0, 0, 0}, {1200, 0, 0}}, "segment");
    EXPECT_NEAR(Real(segment, "Length"), 1200, 1e-6);

    const MCObjectHandle group = PipeGroup({{0, 0, 0}, {500, 0, 0}});
    // The wrapper checks what kind of component it holds, so SetLength for a segment does nothing
    // to a group, even with a valid length.
    InEvent([&] { VWFC::VWObjects::VWPipeSegmentObj(group).SetLength(1200); });
    ExpectPath(PathOf(group), {{0, 0, 0}, {500, 0, 0}}, "group through a segment wrapper");

    EXPECT_TRUE(VWFC::VWObjects::VWMEPSegmentObj::IsPipeSegmentObj(segment));
    EXPECT_FALSE(VWFC::VWObjects::VWMEPSegmentObj::IsPipeSegmentObj(group));
    // Despite its name, the check accepts a duct segment too: it asks for the kind of component,
    // not for the piping discipline. A null handle is answered with false.
    EXPECT_TRUE(VWFC::VWObjects::VWMEPSegmentObj::IsPipeSegmentObj(
        Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {500, 0, 0}})));
    EXPECT_FALSE(VWFC::VWObjects::VWMEPSegmentObj::IsPipeSegmentObj(nullptr));
}

} // namespace
