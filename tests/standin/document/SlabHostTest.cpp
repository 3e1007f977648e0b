// The host's own "Slab": a plate on a closed outline, its body rising by its thickness from its place with
// the clips of its profile group cut out, and the special member that answers that body.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using Standin::Document;

// The outline Slab uses by default, in millimetres, wound counterclockwise: 4000 by 3000, an area
// of 12e6. The expected areas, boxes and holes below are worked out from these numbers, so
// changing the floor changes them too.
const std::vector<WorldPt3> kSlabFloor = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};

// Each test builds a slab, may add clips, and calls ResetObject before it reads the body. Setting
// the outline, the thickness or a clip changes only the slab's data; the body follows at the next
// regeneration.
class SlabHostTest : public DocumentFixture {
protected:
    // Returns a slab that has not been regenerated, so it has no special member yet. The thickness
    // is passed as field text, as the record takes it, which lets a test also give zero or a
    // negative value.
    HostObject* Slab(const char* thickness, const std::vector<WorldPt3>& outline = kSlabFloor) {
        HostObject* slab = app.ParametricTypes().Create("Slab");
        EXPECT_NE(slab, nullptr);
        Document::PathOf(slab)->points = outline;
        HostObject* record = Document::ParametricRecord(slab);
        Document::SetFieldValue(record, Document::FieldIndex(record, "Thickness"), thickness);
        return slab;
    }

    // The holes of the slab's body after "Clip Surface" has cut the cutter out of it and the slab has
    // regenerated; none when it has no body of one outline.
    std::vector<std::vector<WorldPt3>> HolesCutBy(HostObject* slab, HostObject* cutter) {
        // The menu command takes its operands from the selection, so both the slab and the cutter
        // must be selected before it runs.
        sdk.SetSelected(slab, true);
        sdk.SetSelected(cutter, true);
        EXPECT_TRUE(app.RunMenuCommand("Clip Surface"));
        sdk.ResetObject(slab);
        const HostObject* body = sdk.GetSpecialMember(slab);
        // An empty result can also mean a body parted into several outlines, or a whole body
        // without holes. Callers therefore assert the number of holes before they read one.
        if (!body || Document::Members(body).size() != 1)
            return {};
        return Document::Members(body)[0]->holes;
    }

    // A closed outline in the slab's profile group, where "Clip Surface" puts its clips.
    void Clip(HostObject* slab, const std::vector<WorldPt3>& outline) {
        // The polygon is created inside the profile group itself, without the menu command, so a
        // case can place clips of exact coordinates. It cuts nothing until the slab is reset.
        HostObject* clip = doc.CreateObject(ObjectKinds::Polygon,
                                            Document::RoleMember(slab, Standin::MemberRole::ProfileGroup));
        clip->points = outline;
    }
};

TEST_F(SlabHostTest, ANewSlabHasAClosedPathAnEmptyProfileGroupAndItsThickness) {
    HostObject* slab = app.ParametricTypes().Create("Slab");
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(sdk.GetParametricName(slab), "Slab");
    const HostObject* path = Document::PathOf(slab);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->kind, ObjectKinds::Polygon);
    EXPECT_TRUE(path->closed);
    const HostObject* profile = sdk.GetCustomObjectProfileGroup(slab);
    ASSERT_NE(profile, nullptr);
    // The group must exist even while it holds nothing, because Clip creates its polygons straight
    // in it.
    EXPECT_EQ(profile->firstMember, nullptr);
    const HostObject* record = Document::ParametricRecord(slab);
    const int16_t thickness = Document::FieldIndex(record, "Thickness");
    // A negative index would mean that the record has no such field, so this has to stop the test
    // before the field is read.
    ASSERT_GE(thickness, 0);
    EXPECT_EQ(Document::Field(record, thickness)->style, 7) << "a length";
}

TEST_F(SlabHostTest, TheBodyIsTheOutlineLessItsClipsRisingByTheThickness) {
    // A square of 300 by 300 wholly within the floor, so it takes away 9e4.
    const std::vector<WorldPt3> inside = {{1000, 1000, 0}, {1300, 1000, 0}, {1300, 1300, 0}, {1000, 1300, 0}};
    // Reaches from x 3800 to 4200 while the floor ends at 4000, so only 200 by 400 of it counts.
    // It opens the edge and becomes part of the outline, not a hole.
    const std::vector<WorldPt3> across = {{3800, 1000, 0}, {4200, 1000, 0}, {4200, 1400, 0}, {3800, 1400, 0}};
    // Overshoots the floor by 10 at both ends, so that the cut runs right through. Two pieces of
    // 1900 by 3000 remain, together 11.4e6, which is 12e6 less 200 * 3000.
    const std::vector<WorldPt3> splitting = {
        {1900, -10, 0}, {2100, -10, 0}, {2100, 3010, 0}, {1900, 3010, 0}};
    const std::vector<WorldPt3> whole = {{-10, -10, 0}, {4010, -10, 0}, {4010, 3010, 0}, {-10, 3010, 0}};
    const struct {
        const char* name;
        const char* thickness;
        std::vector<std::vector<WorldPt3>> clips;
        size_t parts; // outlines of the body; 0 for no body
        size_t holes; // of all its outlines
        double area;  // of all its outlines, holes taken away
    } cases[] = {
        {"no clip", "250", {}, 1, 0, 12e6},
        {"a clip inside makes a hole", "250", {inside}, 1, 1, 12e6 - 9e4},
        {"a clip across the edge makes a notch", "250", {across}, 1, 0, 12e6 - 200 * 400},
        {"two clips", "250", {inside, across}, 1, 1, 12e6 - 9e4 - 200 * 400},
        {"a clip through the slab parts it", "250", {splitting}, 2, 0, 12e6 - 200 * 3000},
        {"a clip over all of it leaves no body", "250", {whole}, 0, 0, 0},
        {"no thickness", "0", {}, 0, 0, 0},
        {"a negative thickness", "-250", {}, 0, 0, 0},
    };
    // The shoelace sum: every corner is paired with the next, and the modulo closes the ring from
    // the last back to the first. For the plain floor two of the four terms are 12e6 and two are
    // 0, so twice is 24e6 and the area 12e6. The absolute value makes the winding direction
    // irrelevant, for outlines and holes alike.
    const auto area = [](const std::vector<WorldPt3>& ring) {
        double twice = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const WorldPt3& p = ring[i];
            const WorldPt3& q = ring[(i + 1) % ring.size()];
            twice += p.x * q.y - q.x * p.y;
        }
        return std::abs(twice) / 2;
    };
    for (const auto& c : cases) {
        HostObject* slab = Slab(c.thickness);
        for (const auto& clip : c.clips)
            Clip(slab, clip);
        // Reset comes after all clips are in place, so one regeneration has to cut them together.
        sdk.ResetObject(slab);
        const HostObject* body = sdk.GetSpecialMember(slab);
        // When nothing is left to raise, the special member must be null, not an extrusion without
        // outlines.
        if (c.parts == 0) {
            EXPECT_EQ(body, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_EQ(body->kind, ObjectKinds::Extrude) << c.name;
        // The span is measured from the slab's own plane. Every case that leaves a body uses a
        // thickness of 250, so the value can stand here as a constant.
        EXPECT_EQ(body->extrusion, (Standin::ExtrudeSpan{0, 250})) << c.name;
        const std::vector<HostObject*> outlines = Document::Members(body);
        EXPECT_EQ(outlines.size(), c.parts) << c.name;
        size_t holes = 0;
        double total = 0;
        for (const HostObject* outline : outlines) {
            EXPECT_EQ(outline->kind, ObjectKinds::Polyline) << c.name;
            EXPECT_TRUE(outline->closed) << c.name;
            // Outline areas add up and hole areas are taken off. With two clips the outline has
            // lost the notch of 80000 and the hole takes 90000 more, leaving 11830000.
            total += area(outline->points);
            for (const auto& hole : outline->holes)
                total -= area(hole);
            holes += outline->holes.size();
        }
        EXPECT_EQ(holes, c.holes) << c.name;
        EXPECT_NEAR(total, c.area, 1e-3) << c.name;
    }
}

// The box is the floor moved by the offset: 0 to 4000 becomes 100 to 4100 in x, 0 to 3000 becomes
// 200 to 3200 in y, and the height runs from 3000 up by 250 to 3250.
TEST_F(SlabHostTest, TheBodyRisesFromTheSlabsPlace) {
    HostObject* slab = Slab("250");
    TransformMatrix place;
    place.offset = {100, 200, 3000};
    ASSERT_TRUE(sdk.SetEntityMatrix(slab, place));
    sdk.ResetObject(slab);
    const WorldCube cube = sdk.GetObjectCube(slab);
    EXPECT_EQ(cube.lower, (WorldPt3{100, 200, 3000}));
    EXPECT_EQ(cube.upper, (WorldPt3{4100, 3200, 3250}));
}

TEST_F(SlabHostTest, ClipSurfaceCutsTheSlabOnItsNextRegeneration) {
    HostObject* slab = Slab("200");
    TransformMatrix place;
    place.offset = {0, 0, 3000};
    sdk.SetEntityMatrix(slab, place);
    sdk.ResetObject(slab);
    // The slab stands at height 3000 and the rectangle is drawn in plan without any matrix, yet
    // the cut must happen. The hole's points come back with z 0, in the slab's own coordinates.
    const std::vector<std::vector<WorldPt3>> holes =
        HolesCutBy(slab, sdk.CreateRectangle({1000, 1400}, {1400, 1000}));
    ASSERT_EQ(holes.size(), 1u);
    // Compared without order, because neither the starting corner nor the direction of the hole
    // matters.
    EXPECT_THAT(holes[0], ::testing::UnorderedElementsAre(WorldPt3{1000, 1000, 0}, WorldPt3{1400, 1000, 0},
                                                          WorldPt3{1400, 1400, 0}, WorldPt3{1000, 1400, 0}));
}

TEST_F(SlabHostTest, AnOvalClipsTheSlabByTheOutlineTheHostConvertsItInto) {
    HostObject* slab = Slab("200");
    sdk.ResetObject(slab);
    HostObject* cutter = sdk.CreateOval({1000, 1400}, {1400, 1000});
    TransformMatrix raised;
    // The oval is drawn about (1200, 1200) with a radius of 200. The offset moves its centre to
    // (1700, 1200), so a cut that ignored the matrix would fail the distance check below. The slab
    // has no matrix of its own, so its coordinates are those of the plan.
    raised.offset = {500, 0, 3000};
    sdk.SetEntityMatrix(cutter, raised);
    const std::vector<std::vector<WorldPt3>> holes = HolesCutBy(slab, cutter);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_GT(holes[0].size(), 8u) << "an ellipse of short straight pieces";
    // Only the plan distance is measured, so the cutter's raise of 3000 plays no part in it.
    for (const WorldPt3& point : holes[0])
        EXPECT_NEAR(std::hypot(point.x - 1700, point.y - 1200), 200, 1e-3) << "placed by its matrix";
}

TEST_F(SlabHostTest, OnlyASlabWithABodyHasASpecialMember) {
    HostObject* slab = Slab("250");
    EXPECT_EQ(sdk.GetSpecialMember(slab), nullptr) << "before its first regeneration";
    sdk.ResetObject(slab);
    EXPECT_NE(sdk.GetSpecialMember(slab), nullptr);
    HostObject* space = app.ParametricTypes().Create("Space");
    Document::PathOf(space)->points = kSlabFloor;
    sdk.ResetObject(space);
    HostObject* extrusion = sdk.CreateExtrude(sdk.CreateRectangle({0, 10}, {10, 0}), 0, 10);
    // Two points enclose no area, so even a regenerated slab with a valid thickness gets no body.
    HostObject* flat = Slab("250", {{0, 0, 0}, {10, 0, 0}});
    sdk.ResetObject(flat);
    // The cast gives the list one element type; a bare nullptr would keep the compiler from
    // deducing it.
    for (HostObject* other : {space, extrusion, flat, static_cast<HostObject*>(nullptr)})
        EXPECT_EQ(sdk.GetSpecialMember(other), nullptr) << Document::Label(other);
    doc.Delete(slab);
    EXPECT_EQ(sdk.GetSpecialMember(slab), nullptr) << "a deleted slab";
}

// A clip or an outline beyond the coordinates the host cuts within (an opening of 1e15 mm) is no cut the host
// makes: the slab keeps the body it had, and the host says why.
TEST_F(SlabHostTest, AnOutlineBeyondWhatTheHostCutsLeavesTheBodyAsItWasWithAnAlert) {
    const std::vector<WorldPt3> huge = {
        {-1e15, -1e15, 0}, {1e15, -1e15, 0}, {1e15, 1e15, 0}, {-1e15, 1e15, 0}};
    const std::vector<WorldPt3> inside = {{1000, 1000, 0}, {1300, 1000, 0}, {1300, 1300, 0}, {1000, 1300, 0}};
    // Both rounds start from a good body with one hole. The first then adds an oversized clip
    // beside the good one, the second replaces the slab's path, so either input alone must stop
    // the cut.
    for (const bool clipped : {true, false}) {
        SCOPED_TRACE(clipped ? "a clip beyond" : "an outline beyond");
        HostObject* slab = Slab("250");
        Clip(slab, inside);
        sdk.ResetObject(slab);
        const HostObject* body = sdk.GetSpecialMember(slab);
        ASSERT_NE(body, nullptr);
        // A copy, so that the comparison after the failed regeneration is with the old points and
        // not with whatever the body holds by then.
        const std::vector<WorldPt3> outline = Document::Members(body)[0]->points;
        if (clipped)
            Clip(slab, huge);
        else
            Document::PathOf(slab)->points = huge;
        // Drops earlier alerts, so the one counted below comes from this regeneration.
        app.ClearAlerts();
        EXPECT_NO_THROW(sdk.ResetObject(slab));
        // The same object must still answer, not a rebuilt equal one. This is asserted before the
        // old pointer is read again.
        ASSERT_EQ(sdk.GetSpecialMember(slab), body);
        EXPECT_EQ(Document::Members(body)[0]->points, outline);
        EXPECT_EQ(Document::Members(body)[0]->holes.size(), 1u);
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_THAT(app.Alerts()[0].text.GetStdString(), ::testing::HasSubstr("The slab cannot be cut"));
    }
}

} // namespace
