// Generic solids: a solid (or any object with a closed body) becomes one mesh in its place, which is saved
// and read back, moved, duplicated and undone like any object, and seen in plan as its outline from above.

#include "standin/solids/SolidFixture.h"

#include "standin/plan/PlanOutlines.h"

namespace {

// Checks generic solids from both sides: a test builds objects through sdk, converts them, and
// then reads the outcome from the document, from the object's own mesh or from the saved JSON.
// Several tests start from the same solid, made by Intersection, and compare boxes with kShared,
// so the two must be changed together. Objects lie in the layer in the order they are made, and
// the tests on saved drawings lean on that order when they address objects[0] and objects[1].
class GenericSolidTest : public SolidFixture {
protected:
    // The solid that two overlapping boxes share: the box from (50, 20, 0) to (100, 60, 40).
    HostObject* Intersection() {
        // Stays null when the boolean fails. The check below is an EXPECT, as a fatal ASSERT
        // cannot stand in a function that returns a value, so a failure is reported and the caller
        // goes on with what it gets.
        MCObjectHandle result = nullptr;
        // The result code 0 means success. Along x the boxes share max(0, 50) = 50 to min(100,
        // 300) = 100, along y 20 to 60, along z max(0, -10) = 0 to min(100, 40) = 40.
        EXPECT_EQ(
            sdk.IntersectSolids(Box({0, 0, 0}, {100, 100, 100}), Box({50, 20, -10}, {300, 60, 40}), result),
            0);
        return result;
    }

    static constexpr WorldCube kShared{{50, 20, 0}, {100, 60, 40}};
};

// The solid is made between two loci so that its place in the layer can be seen: a mesh appended
// at the end would come after the second locus and fail the comparison of members.
TEST_F(GenericSolidTest, TheSolidBecomesOneMeshInItsPlace) {
    HostObject* before = Named(ObjectKinds::Locus, "Before");
    HostObject* solid = Intersection();
    HostObject* after = Named(ObjectKinds::Locus, "After");
    // The class is set before the conversion, so the mesh can have it only by taking it over from
    // the solid. The optional is tested first in the condition below, which keeps it from being
    // dereferenced when empty.
    const std::optional<InternalIndex> voids = doc.Classes().Add("Voids");
    ASSERT_TRUE(voids && doc.SetObjectClass(solid, *voids));
    HostObject* generic = sdk.ConvertToGenericSolid(solid);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(sdk.GetObjectType(generic), ObjectKinds::GenericSolid);
    EXPECT_FALSE(doc.Contains(solid));
    EXPECT_EQ(doc.Members(doc.ActiveLayer()), (std::vector<HostObject*>{before, generic, after}));
    EXPECT_EQ(generic->firstMember, nullptr) << "the operands went with the solid";
    EXPECT_EQ(generic->classIndex, *voids);
    ExpectCubeNear(sdk.GetObjectCube(generic), kShared);
}

TEST_F(GenericSolidTest, AnyObjectWithABodyConvertsAndOneWithoutStaysAsItIs) {
    // A plain box, not the result of a boolean: its body alone is what makes it convertible.
    HostObject* box = Box({0, 0, 0}, {10, 20, 30});
    HostObject* generic = sdk.ConvertToGenericSolid(box);
    ASSERT_NE(generic, nullptr);
    ExpectCubeNear(sdk.GetObjectCube(generic), {{0, 0, 0}, {10, 20, 30}});

    // A flat shape has no closed body. The refusal is a null result, and the object must still be
    // in the document afterwards, so a caller can carry on with it.
    HostObject* rectangle = sdk.CreateRectangle({0, 0}, {10, 10});
    EXPECT_EQ(sdk.ConvertToGenericSolid(rectangle), nullptr);
    EXPECT_TRUE(doc.Contains(rectangle));
    EXPECT_EQ(sdk.ConvertToGenericSolid(nullptr), nullptr);
}

TEST_F(GenericSolidTest, AGenericSolidIsSavedAndReadBack) {
    HostObject* generic = sdk.ConvertToGenericSolid(Intersection());
    // A copy by value, so that the comparison after reading back does not depend on the object
    // that was saved.
    const Standin::TriangleMesh mesh = generic->mesh;
    HostObject* read = SavedAndReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->kind, ObjectKinds::GenericSolid);
    EXPECT_EQ(read->mesh, mesh);
    ExpectCubeNear(sdk.GetObjectCube(read), kShared);
}

TEST_F(GenericSolidTest, ASavedSolidNeedsAWholeMesh) {
    // The order of these two calls fixes the paths in the cases: the solid is objects[0], the line
    // objects[1].
    sdk.ConvertToGenericSolid(Intersection());
    sdk.CreateLine({0, 0}, {10, 0});
    const nlohmann::json good = doc.Save();
    // A case is a name, one change to the saved drawing and the message expected for it. The
    // message opens with the path of the faulty member, so a case also checks that the reader
    // points at the right spot.
    const SpoiledDrawing cases[] = {
        {"no mesh", [](nlohmann::json& d) { d["layers"][0]["objects"][0].erase("mesh"); },
         "layers[0].objects[0]: a solid needs its \"mesh\""},
        {"no triangle",
         [](nlohmann::json& d) {
             // The member is there but empty, which has a message of its own, apart from that for
             // a missing mesh.
             d["layers"][0]["objects"][0]["mesh"]["triangles"] = nlohmann::json::array();
         },
         "layers[0].objects[0].mesh.triangles: a body needs at least one triangle"},
        {"two corners",
         [](nlohmann::json& d) {
             // Two indexes where a triangle takes three; the path stops at the triangle, as no
             // single index is at fault.
             d["layers"][0]["objects"][0]["mesh"]["triangles"][0] = {0, 1};
         },
         "layers[0].objects[0].mesh.triangles[0]: expected three corner indexes"},
        {"a corner past the last",
         [](nlohmann::json& d) { d["layers"][0]["objects"][0]["mesh"]["triangles"][0][2] = 1000; },
         "layers[0].objects[0].mesh.triangles[0][2]: no corner of the body has this index"},
        {"a fraction",
         [](nlohmann::json& d) { d["layers"][0]["objects"][0]["mesh"]["triangles"][0][1] = 0.5; },
         "layers[0].objects[0].mesh.triangles[0][1]: no corner of the body has this index"},
        {"a mesh on a line",
         [](nlohmann::json& d) {
             // The mesh copied here is a good one, so the refusal can come only from the kind of
             // object that holds it.
             d["layers"][0]["objects"][1]["mesh"] = d["layers"][0]["objects"][0]["mesh"];
         },
         "layers[0].objects[1].mesh: only a solid (84) or generic solid (95) has a body"},
    };
    ExpectRefused(good, cases);
}

TEST_F(GenericSolidTest, AMeshHeldMoreThanOnceIsWrittenOnceAndEveryCopyReadsBackAsWritten) {
    // A copy lies right after its original: the layer holds the solid, three copies and a box.
    HostObject* generic = sdk.ConvertToGenericSolid(Intersection());
    // Corners are written to a millionth of a millimetre: a copy that differs below it (-0 for 0, the noise a
    // boolean leaves) is written as the same mesh.
    HostObject* signedZero = sdk.DuplicateObject(generic);
    // As a copy goes right behind its original, the later copies push the earlier ones back: the
    // layer ends up as the solid, the third copy, noisy, signedZero and then the box.
    HostObject* noisy = sdk.DuplicateObject(generic);
    sdk.DuplicateObject(generic);
    HostObject* box = sdk.ConvertToGenericSolid(Box({0, 0, 0}, {10, 20, 30}));
    // The shared body stands on z = 0, so a corner with that height is expected; the assertion
    // keeps the write below from going through the end iterator.
    const auto zero =
        std::ranges::find_if(signedZero->mesh.points, [](const WorldPt3& p) { return p.z == 0; });
    ASSERT_NE(zero, signedZero->mesh.points.end());
    // -0.0 compares equal to 0 but prints with its sign, so without rounding and clearing the sign
    // the written text would differ from the original's.
    zero->z = -0.0;
    // The shift is well under half of a millionth (5e-7), so a corner at x = 50 becomes
    // 50.00000003 and is still written as 50.
    for (WorldPt3& point : noisy->mesh.points)
        point.x += 3e-8;
    box->mesh.points.front().x = 0.1 + 0.2; // 0.30000000000000004
    // Taken in layer order, the same order in which the objects are saved, so index i means the
    // same solid in the meshes, in the written JSON and in what is read back.
    const std::vector<HostObject*> solids = doc.Members(doc.ActiveLayer());
    std::vector<Standin::TriangleMesh> meshes;
    for (const HostObject* solid : solids)
        meshes.push_back(solid->mesh);

    const nlohmann::json saved = doc.Save();
    std::vector<nlohmann::json> written;
    for (const nlohmann::json& object : saved["layers"][0]["objects"])
        written.push_back(object["mesh"]);
    // Fatal, since the checks below index up to written[4].
    ASSERT_EQ(written.size(), 5u);
    // The default 0 stands for a missing id and is not a valid one; the first shared mesh gets 1.
    EXPECT_EQ(written[0].value("id", 0), 1);
    EXPECT_TRUE(written[0].contains("points"));
    // Compared as a whole object, so a copy that also carried points or triangles would fail.
    for (const size_t copy : {1, 2, 3})
        EXPECT_EQ(written[copy], (nlohmann::json{{"sameAs", 1}})) << copy;
    EXPECT_TRUE(written[4].contains("points"));
    EXPECT_FALSE(written[4].contains("id")) << "held once";
    // The dump shows the shortest text that gives the number back: it is 0.3 and not
    // 0.30000000000000004 only if the corner was rounded before writing.
    EXPECT_EQ(written[4]["points"][0][0].dump(), "0.3");

    SavedAndReadBack();
    const std::vector<HostObject*> read = doc.Members(doc.ActiveLayer());
    ASSERT_EQ(read.size(), meshes.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        // Triangles are indexes and must match exactly. Corners may differ by 5e-7, the most that
        // rounding to a millionth can move a coordinate.
        EXPECT_EQ(read[i]->mesh.triangles, meshes[i].triangles);
        ASSERT_EQ(read[i]->mesh.points.size(), meshes[i].points.size());
        for (size_t k = 0; k < meshes[i].points.size(); ++k) {
            EXPECT_NEAR(read[i]->mesh.points[k].x, meshes[i].points[k].x, 5e-7);
            EXPECT_NEAR(read[i]->mesh.points[k].y, meshes[i].points[k].y, 5e-7);
            EXPECT_NEAR(read[i]->mesh.points[k].z, meshes[i].points[k].z, 5e-7);
        }
    }
    EXPECT_EQ(doc.Save(), saved) << "read back as written, it is written again the same";
}

TEST_F(GenericSolidTest, ACopyOfAMeshThatIsMissingOrComesAfterItIsRefused) {
    // Gives the smallest drawing with a shared mesh: objects[0] holds the corners under the id 1,
    // objects[1] refers to it. The assertion below makes sure of this, because the cases change
    // those very members.
    sdk.DuplicateObject(sdk.ConvertToGenericSolid(Intersection()));
    const nlohmann::json good = doc.Save();
    ASSERT_EQ(good["layers"][0]["objects"][1]["mesh"], (nlohmann::json{{"sameAs", 1}}));
    const SpoiledDrawing cases[] = {
        {"no mesh has the id", [](nlohmann::json& d) { d["layers"][0]["objects"][1]["mesh"]["sameAs"] = 9; },
         "layers[0].objects[1].mesh.sameAs: no mesh has the id 9"},
        {"the copy before its mesh",
         [](nlohmann::json& d) {
             // After the swap objects[0] refers to the id 1, which is first given in objects[1].
             // The id does exist, so this needs another message than the case of the unknown id 9.
             std::swap(d["layers"][0]["objects"][0]["mesh"], d["layers"][0]["objects"][1]["mesh"]);
         },
         "layers[0].objects[0].mesh.sameAs: the mesh with the id 1 comes after this copy of it: a copy "
         "follows "
         "its mesh"},
        {"an id given twice",
         [](nlohmann::json& d) {
             // Both objects now carry full corners under the id 1, so a reference to it would be
             // ambiguous.
             d["layers"][0]["objects"][1]["mesh"] = d["layers"][0]["objects"][0]["mesh"];
         },
         "layers[0].objects[1].mesh.id: an earlier mesh has the id 1"},
        {"a copy with corners of its own",
         [](nlohmann::json& d) {
             // The second mesh then has both a reference and corners, two sources that could
             // contradict each other.
             d["layers"][0]["objects"][1]["mesh"]["points"] = d["layers"][0]["objects"][0]["mesh"]["points"];
         },
         "layers[0].objects[1].mesh: a copy of a mesh (\"sameAs\") has no other members"},
        {"an id of 0", [](nlohmann::json& d) { d["layers"][0]["objects"][1]["mesh"]["sameAs"] = 0; },
         "layers[0].objects[1].mesh.sameAs: expected a whole number from 1 to 2147483647"},
        {"an id that is no number",
         [](nlohmann::json& d) { d["layers"][0]["objects"][0]["mesh"]["id"] = "1"; },
         "layers[0].objects[0].mesh.id: expected a whole number"},
    };
    ExpectRefused(good, cases);
}

TEST_F(GenericSolidTest, AGenericSolidMovesTurnsAndIsDuplicatedWithItsMesh) {
    HostObject* generic = sdk.ConvertToGenericSolid(Intersection());
    // Adds the offset to the shared box: x 50 to 100 becomes 1050 to 1100, z 0 to 40 becomes 500
    // to 540.
    sdk.MoveObject(generic, {1000, 0, 500});
    ExpectCubeNear(sdk.GetObjectCube(generic), {{1050, 20, 500}, {1100, 60, 540}});

    // A row holds the image of one axis, so (x, y) goes to (-y, x): the corners (1050, 20) and
    // (1100, 60) land on (-20, 1050) and (-60, 1100). The lower x is therefore -60, from what was
    // the larger y. Height is left alone.
    TransformMatrix quarterTurn; // a quarter turn about z: x goes to y, y to -x
    quarterTurn.v[0][0] = 0;
    quarterTurn.v[0][1] = 1;
    quarterTurn.v[1][0] = -1;
    quarterTurn.v[1][1] = 0;
    sdk.TransformObject(generic, quarterTurn);
    ExpectCubeNear(sdk.GetObjectCube(generic), {{-60, 1050, 500}, {-20, 1100, 540}});

    HostObject* copy = sdk.DuplicateObject(generic);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mesh, generic->mesh);
    ExpectCubeNear(sdk.GetObjectCube(copy), sdk.GetObjectCube(generic));
}

TEST_F(GenericSolidTest, UndoBringsTheSolidBackAndAMoveUndoneTakesTheMeshBack) {
    // Made before the undo event is opened, so undoing takes back the conversion and not the
    // boolean that made the solid.
    HostObject* solid = Intersection();
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Convert");
    HostObject* generic = sdk.ConvertToGenericSolid(solid);
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Convert"));
    EXPECT_FALSE(doc.Contains(generic));
    // The same object is back, not a new one like it, and the handle is used again for the second
    // conversion below.
    EXPECT_TRUE(doc.Contains(solid));
    ExpectCubeNear(sdk.GetObjectCube(solid), kShared);

    // This conversion happens outside the event named Move, so undoing that event must leave the
    // generic solid in the document and only take back its place.
    generic = sdk.ConvertToGenericSolid(solid);
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Move");
    // The solid is handed to the event before it moves, while its mesh still has the old corners
    // that undo has to bring back.
    sdk.AddBothSwapObject(generic);
    sdk.MoveObject(generic, {0, 0, 1000});
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Move"));
    ExpectCubeNear(sdk.GetObjectCube(generic), kShared);
}

TEST_F(GenericSolidTest, InPlanAGenericSolidShowsItsOutlineFromAbove) {
    // A wall less a duct crossing it square: from above, two rectangles on either side of the duct.
    HostObject* wall = Wall({0, 0, 0}, {1000, 0, 0}, 200, 3000);
    HostObject* stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
    // The hole reaches past the wall on both faces (500 against 100) and above and below it (-100
    // to 4000 against 0 to 3000). A strip left over or under it would join the halves when seen
    // from above.
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(stake, Box({-100, -500, -100}, {100, 500, 4000})));
    // Set 500 along the wall, the hole of 100 to either side takes out x from 400 to 600.
    BreakIn(wall, stake, 500, 0);
    HostObject* generic = sdk.ConvertToGenericSolid(wall);
    ASSERT_NE(generic, nullptr);
    std::vector<Standin::PlanOutline> outlines = Standin::PlanOutlines(*generic);
    ASSERT_EQ(outlines.size(), 2u);
    std::vector<WorldRect> boxes;
    for (const Standin::PlanOutline& outline : outlines) {
        EXPECT_TRUE(outline.closed);
        // Starts as the first corner alone and grows over the rest; starting from zeros would pull
        // the origin into the box. The order is left, top, right, bottom, with top the larger y.
        WorldRect box{outline.points[0].x, outline.points[0].y, outline.points[0].x, outline.points[0].y};
        for (const WorldPt3& point : outline.points)
            box = {std::min(box.left, point.x), std::max(box.top, point.y), std::max(box.right, point.x),
                   std::min(box.bottom, point.y)};
        boxes.push_back(box);
    }
    // Sorted by the left side so that the test does not depend on the order in which the outlines
    // come.
    std::ranges::sort(boxes, {}, &WorldRect::left);
    EXPECT_EQ(boxes, (std::vector<WorldRect>{{0, 100, 400, -100}, {600, 100, 1000, -100}}));
}

} // namespace

namespace {

// A box 100 × 100 × 50 with a square hole 40 across through its height (an extrusion of an outline with a
// hole): filled, the whole box; kept, the box less the hole.
TEST_F(GenericSolidTest, AFilledSolidTakesAnExtrusionAsItsOutlineAlone) {
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "kept");
        // Drawn afresh in both passes, as the conversion takes the extrusion out of the document.
        HostObject* outline = sdk.ConvertToPolygon(sdk.CreateRectangle({0, 0}, {100, 100}));
        ASSERT_TRUE(
            sdk.AddHoleToPolyline(outline, sdk.ConvertToPolygon(sdk.CreateRectangle({30, 30}, {70, 70}))));
        HostObject* ring = sdk.CreateExtrude(outline, 0, 50);
        ASSERT_NE(ring, nullptr);
        HostObject* generic = filled ? sdk.ConvertToFilledSolid(ring) : sdk.ConvertToGenericSolid(ring);
        ASSERT_NE(generic, nullptr);
        EXPECT_FALSE(doc.Contains(ring));
        // Filled, 100 × 100 × 50 = 500000; kept, (10000 - 1600) × 50 = 420000.
        EXPECT_NEAR(Standin::VolumeOf(generic->mesh), filled ? 100 * 100 * 50 : (100 * 100 - 40 * 40) * 50,
                    1e-6);
    }
    HostObject* rectangle = sdk.CreateRectangle({0, 0}, {10, 10});
    EXPECT_EQ(sdk.ConvertToFilledSolid(rectangle), nullptr);
    EXPECT_TRUE(doc.Contains(rectangle));
}

// Two boxes apart made one mesh (a wall crossed twice by one run): two generic solids in its place, with its
// class; one piece is left as it is; another object is refused.
TEST_F(GenericSolidTest, ASolidOfSeparatePiecesSplitsIntoOneGenericSolidEach) {
    HostObject* before = Named(ObjectKinds::Locus, "Before");
    MCObjectHandle twice = nullptr;
    HostObject* wall = Box({0, 0, 0}, {1000, 100, 100});
    HostObject* run = sdk.ConvertToGenericSolid(Box({100, -50, 10}, {200, 150, 90}));
    HostObject* back = sdk.ConvertToGenericSolid(Box({600, -50, 10}, {700, 150, 90}));
    // Makes one body of two boxes that do not touch, by writing the joined mesh straight into the
    // object. The second box is then deleted, or it would stay in the layer and upset the list of
    // members checked below.
    run->mesh = Standin::Joined(run->mesh, back->mesh);
    sdk.DeleteObject(back);
    // Both boxes of the run pass right through the wall in y (-50 to 150 against 0 to 100) and lie
    // within its height, so two blocks of 100 × 100 × 80 are shared, 400 apart.
    ASSERT_EQ(sdk.IntersectSolids(wall, run, twice), 0);
    HostObject* generic = sdk.ConvertToGenericSolid(twice);
    ASSERT_NE(generic, nullptr);
    const std::optional<InternalIndex> voids = doc.Classes().Add("Voids");
    ASSERT_TRUE(voids && doc.SetObjectClass(generic, *voids));
    std::vector<MCObjectHandle> pieces;
    ASSERT_TRUE(sdk.SeparateSolid(generic, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(doc.Contains(generic));
    // The pieces take the place of the solid, behind the locus, in the order in which they are
    // returned.
    EXPECT_EQ(doc.Members(doc.ActiveLayer()), (std::vector<HostObject*>{before, pieces[0], pieces[1]}));
    std::vector<WorldCube> cubes{sdk.GetObjectCube(pieces[0]), sdk.GetObjectCube(pieces[1])};
    // Which block comes first is not part of what is tested, so the boxes are sorted by their
    // lower x.
    std::ranges::sort(cubes, {}, [](const WorldCube& cube) { return cube.lower.x; });
    ExpectCubeNear(cubes[0], {{100, 0, 10}, {200, 100, 90}});
    ExpectCubeNear(cubes[1], {{600, 0, 10}, {700, 100, 90}});
    for (MCObjectHandle piece : pieces) {
        EXPECT_EQ(piece->classIndex, *voids);
        EXPECT_NEAR(Standin::VolumeOf(piece->mesh), 100 * 100 * 80, 1e-6);
    }

    std::vector<MCObjectHandle> one;
    // With nothing to split the call still succeeds, and hands back the same object rather than a
    // copy.
    ASSERT_TRUE(sdk.SeparateSolid(pieces[0], one));
    EXPECT_EQ(one, std::vector<MCObjectHandle>{pieces[0]});
    // The list still holds the piece from the call before, so finding it empty shows that a
    // refusal clears it.
    EXPECT_FALSE(sdk.SeparateSolid(before, one));
    EXPECT_TRUE(one.empty());
}

} // namespace
