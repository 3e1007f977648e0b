// Path objects joined end to vertex: loading the path, finding the master with a vertex inserted into its
// path, filing and detaching slaves, keeping them attached, and selecting chains.

#include "ParametricPathFixture.h"

namespace {

using VWFC::Math::VWPoint3D;

// The tests draw paths, hang slaves on a master by writing its name and a vertex number, wrap one
// object in TestPath and call Connect before using the slaves or the master. Vertex numbers start
// at 0; an empty OnID with OnVertex -1 means attached to nothing. The working paths last as long
// as the wrapper, hence the inner blocks where objects are counted afterwards.
class ParametricPathConnectionTest : public ParametricPathFixture {};

// Either kind of path is available both in plan and in space, whichever way it is stored.
TEST_F(ParametricPathConnectionTest, PathsOfEveryKindLoadAndTheirWorkingCopiesGoWithTheWrapper) {
    const MCObjectHandle planar = Path("P", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}});
    const MCObjectHandle curve = Path("C", {{0, 0, 0}, {100, 0, 30}}, true);
    // Counted once both objects exist, so that only what the wrappers create can make a
    // difference.
    const size_t before = LayerObjectCount();
    {
        TestPath wrapper(planar);
        EXPECT_FALSE(wrapper.IsNurbsPath());
        EXPECT_EQ(wrapper.VertexCount(), 3u);
        ASSERT_NE(wrapper.Working3DPath(), nullptr);
        EXPECT_EQ(wrapper.Working3DPath()->GetVertexAt(2), VWPoint3D(100, 50, 0));
    }
    {
        TestPath wrapper(curve);
        EXPECT_TRUE(wrapper.IsNurbsPath());
        EXPECT_EQ(wrapper.VertexCount(), 2u);
        ASSERT_NE(wrapper.Working2DPath(), nullptr);
        // The plan copy drops the height: (100, 0, 30) becomes (100, 0).
        EXPECT_EQ(wrapper.Working2DPath()->GetPolygon().GetVertices().back(), VWFC::Math::VWPoint2D(100, 0));
    }
    EXPECT_EQ(LayerObjectCount(), before) << "the working paths are deleted";
    EXPECT_TRUE(app.Alerts().empty());
}

// A 3D polygon is neither of the two kinds the wrapper loads, so it ends up with no working path
// and no vertices.
TEST_F(ParametricPathConnectionTest, APathOfAnotherKindIsAnInvalidPathAndLeavesNothingBehind) {
    const MCObjectHandle object = app.Doc().CreateParametric("QV_TestPath");
    MCObjectHandle poly = sdk().Create3DPolygon();
    sdk().AddVertex(poly, {0, 0, 0});
    sdk().AddVertex(poly, {10, 0, 0});
    ASSERT_TRUE(sdk().SetCustomObjectPath(object, poly));
    const size_t before = LayerObjectCount();
    {
        TestPath wrapper(object);
        EXPECT_EQ(wrapper.Working2DPath(), nullptr);
        EXPECT_EQ(wrapper.Working3DPath(), nullptr);
        EXPECT_EQ(wrapper.VertexCount(), 0u);
        // Each of these has to cope with the missing working paths and return without an effect.
        wrapper.Connect();
        wrapper.DrawObject();
        wrapper.CleanUpVertexes();
        wrapper.CorrectSlaves();
        EXPECT_EQ(wrapper.Master(), nullptr);
    }
    EXPECT_EQ(LayerObjectCount(), before);
    // One alert in total: loading the path reports it, and the calls after it do not repeat it.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "INVALID PATH");
    EXPECT_EQ(app.Alerts()[0].advice, "25");
}

// A connection needs two different parameters for the id and the vertex, and the named parameters
// have to exist; the second call fails on the parameter "Missing".
TEST_F(ParametricPathConnectionTest, TheSameNameForIdAndVertexLeavesTheConnectionOff) {
    const MCObjectHandle object = Path("", {{0, 0, 0}, {100, 0, 0}});
    TestPath wrapper(object);
    wrapper.CreateConnectionObject("OnID", "OnID", "Corrected", "Follow", "Elev", {"QV_TestPath"}, true);
    EXPECT_FALSE(wrapper.IsConnectionEnabled());
    EXPECT_EQ(sdk().GetObjectName(object), "") << "not even given an id";
    wrapper.CreateConnectionObject("OnVertex", "OnID", "Missing", "Follow", "Elev", {"QV_TestPath"}, true);
    EXPECT_FALSE(wrapper.IsConnectionEnabled());
}

// The new end lies in the middle of the first segment, so the master gets a vertex with number 1.
// Slaves at 1 or higher move up by one, otherwise they would hang on the wrong point: 2 becomes 3,
// 1 becomes 2 and 0 stays.
TEST_F(ParametricPathConnectionTest, AnEndOnAMasterSegmentInsertsAVertexAndShiftsTheLaterSlaves) {
    const MCObjectHandle master = Path("M", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    const MCObjectHandle atCorner = Path("S1", {{1000, 500, 0}, {1000, 1000, 0}});
    const MCObjectHandle atStart = Path("S0", {{0, -500, 0}, {0, 0, 0}});
    const MCObjectHandle atBend = Path("S2", {{1000, -500, 0}, {1000, 0, 0}});
    // Hung on vertices 2, 1 and 0, that is after, on and before the place of the insertion.
    Hang(atCorner, "M", 2);
    Hang(atBend, "M", 1);
    Hang(atStart, "M", 0);
    const MCObjectHandle slave = Path("S", {{500, -300, 0}, {500, 0, 0}});
    {
        TestPath wrapper(slave);
        wrapper.Connect();
        EXPECT_EQ(wrapper.Master(), master);
        EXPECT_EQ(wrapper.Settings().masterVertex, 1);
    }
    EXPECT_THAT(PointsOf(master), ::testing::ElementsAre(VWPoint3D(0, 0, 0), VWPoint3D(500, 0, 0),
                                                         VWPoint3D(1000, 0, 0), VWPoint3D(1000, 1000, 0)));
    // Inserting a vertex replaces points of the path but must not turn a planar path into another
    // kind.
    EXPECT_TRUE(VWFC::VWObjects::VWPolygon2DObj::IsPoly2DObject(sdk().GetCustomObjectPath(master)));
    EXPECT_EQ(Param(slave, "OnID"), "M");
    EXPECT_EQ(Param(slave, "OnVertex"), "1");
    EXPECT_EQ(Param(atCorner, "OnVertex"), "3") << "hung after the new vertex";
    EXPECT_EQ(Param(atBend, "OnVertex"), "2") << "hung where the new vertex goes";
    EXPECT_EQ(Param(atStart, "OnVertex"), "0") << "hung before it";
}

// Meeting an existing vertex must not add a second one on the same spot. The last vertex is the
// edge case, as no segment starts there.
TEST_F(ParametricPathConnectionTest, AnEndOnAVertexJoinsItWithoutANewVertexTheLastIncluded) {
    const std::vector<WorldPt3> masterPoints{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    struct Case {
        const char* what;
        WorldPt3 end;
        int vertex;
    };
    const Case cases[] = {
        {"first", {0, 0, 0}, 0},
        {"interior", {1000, 0, 0}, 1},
        {"last", {1000, 1000, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle master = Path("", masterPoints);
        const TXString name = TXString::Format("Master %d", c.vertex);
        sdk().SetObjectName(master, name);
        // Starts well away from the master, so only its last vertex can make the join.
        const MCObjectHandle slave = Path("", {{-700, 300, 0}, c.end});
        TestPath(slave).Connect();
        EXPECT_EQ(PointsOf(master).size(), 3u);
        EXPECT_EQ(Param(slave, "OnID"), name);
        EXPECT_EQ(Param(slave, "OnVertex"), TXString::Format("%d", c.vertex));
        sdk().DeleteObject(master);
        sdk().DeleteObject(slave);
    }
}

// The first two master vertices coincide in plan, so only the height tells where the end belongs:
// 400 lies between 1000 and 0, which puts the new vertex at number 1.
TEST_F(ParametricPathConnectionTest, AnEndBetweenTheVerticesOfAVerticalMasterInsertsOneAtItsHeight) {
    const MCObjectHandle master = Path("M", {{200, 100, 1000}, {200, 100, 0}, {900, 100, 0}}, true);
    const MCObjectHandle slave = Path("S", {{600, 600, 400}, {200, 100, 400}}, true);
    TestPath(slave).Connect();
    EXPECT_THAT(PointsOf(master), ::testing::ElementsAre(VWPoint3D(200, 100, 1000), VWPoint3D(200, 100, 400),
                                                         VWPoint3D(200, 100, 0), VWPoint3D(900, 100, 0)));
    EXPECT_EQ(sdk().GetObjectType(sdk().GetCustomObjectPath(master)), ObjectKinds::NurbsCurve);
    EXPECT_EQ(Param(slave, "OnVertex"), "1");
}

// The slave's end is 200 away from the master's line, so the join written before no longer holds
// and both parameters are cleared.
TEST_F(ParametricPathConnectionTest, AnEndMeetingNoMasterDetaches) {
    Path("M", {{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle slave = Path("S", {{0, 500, 0}, {300, 200, 0}});
    Hang(slave, "M", 1);
    TestPath wrapper(slave);
    wrapper.Connect();
    EXPECT_EQ(wrapper.Master(), nullptr);
    EXPECT_EQ(Param(slave, "OnID"), "");
    EXPECT_EQ(Param(slave, "OnVertex"), "-1");
}

// The slave meets master vertex 1 with its own first vertex, so vertex 0 is its master end and
// vertex 1 the free end. The join already on record matches, so nothing is inserted or renumbered.
TEST_F(ParametricPathConnectionTest, AJoinThatStillHoldsIsKeptAndTheFirstVertexCanJoin) {
    const MCObjectHandle master = Path("M", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    const MCObjectHandle slave = Path("S", {{1000, 0, 0}, {0, -500, 0}});
    Hang(slave, "M", 1);
    TestPath wrapper(slave);
    // The slaves that join by their last vertex call Connect without an argument; false is passed
    // here, where the first vertex joins.
    wrapper.Connect(false);
    EXPECT_EQ(wrapper.Master(), master);
    EXPECT_EQ(wrapper.Settings().masterEndVertex, 0);
    EXPECT_EQ(wrapper.Settings().symbolEndVertex, 1);
    EXPECT_EQ(Param(slave, "OnID"), "M");
    EXPECT_EQ(Param(slave, "OnVertex"), "1");
    EXPECT_EQ(PointsOf(master).size(), 3u);
}

// There is one list per master vertex, 0 to 2. A slave at 3 has no list to go into and is
// detached, so that no later step uses its number as an index.
TEST_F(ParametricPathConnectionTest, SlavesAreFiledByVertexAndOnePastTheLastVertexIsDetached) {
    const MCObjectHandle master = Path("M", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    const MCObjectHandle first = Path("A", {{0, 500, 0}, {1000, 0, 0}});
    const MCObjectHandle second = Path("B", {{0, 900, 0}, {1000, 0, 0}});
    const MCObjectHandle beyond = Path("C", {{0, 900, 0}, {5000, 0, 0}});
    Hang(first, "M", 1);
    Hang(second, "M", 1);
    Hang(beyond, "M", 3);
    TestPath wrapper(master);
    wrapper.Connect();
    ASSERT_EQ(wrapper.Slaves().size(), 3u);
    EXPECT_THAT(wrapper.Slaves()[1], ::testing::ElementsAre(first, second));
    EXPECT_EQ(Param(beyond, "OnVertex"), "-1");
    EXPECT_EQ(Param(beyond, "OnID"), "");
}

// A master "M" along x whose second vertex moves from (1000, 0) to (1000, 200), with a slave hanging on it
// by its last vertex.
class SlaveCorrectionTest : public ParametricPathFixture {
protected:
    void SetUp() override {
        ParametricPathFixture::SetUp();
        Build();
    }
    // The master and its slave made anew.
    void Build() {
        // Both handles are null on the first call; later calls remove the previous pair so that
        // only one object is named "M" at a time.
        for (const MCObjectHandle old : {master, slave})
            if (old)
                sdk().DeleteObject(old);
        master = Path("M", {{0, 0, 0}, {1000, 0, 0}});
        slave = Path("S", {{0, 500, 0}, {1000, 0, 0}});
        Hang(slave, "M", 1);
        // The master's path changes only after the slave is hung. Its vertex 1 is now at (1000,
        // 200) while the slave still ends at (1000, 0), a gap of (0, 200) for the correction to
        // close.
        sdk().SetCustomObjectPath(master, Polyline({{0, 0, 0}, {1000, 200, 0}}));
    }
    // Moving a whole object changes this offset and leaves its path points alone; stretching it
    // does the reverse. The tests read both to tell the two apart.
    VWPoint3D OffsetOf(MCObjectHandle object) {
        TransformMatrix matrix;
        sdk().GetEntityMatrix(object, matrix);
        return matrix.offset;
    }
    void Correct() {
        TestPath wrapper(master);
        // The slaves have to be filed before they can be corrected, and CorrectSlaves acts only if
        // a state change was passed in first. No offset is set on the move, so the distance comes
        // from the paths.
        wrapper.Connect();
        ParametricObjectState moved;
        moved.type = 1;
        wrapper.SetStateInfo(moved);
        wrapper.CorrectSlaves();
    }

    MCObjectHandle master = nullptr;
    MCObjectHandle slave = nullptr;
};

// The gap is (0, 200) in each row. Mode 0 puts it into the slave's offset, mode 1 into its last
// point, and the others leave the geometry alone. The slave is marked as corrected in every mode,
// and its first point never changes.
TEST_F(SlaveCorrectionTest, EachFollowModeBringsTheSlaveBackItsOwnWay) {
    struct Case {
        const char* mode;
        VWPoint3D offset;
        VWPoint3D end;
    };
    const Case cases[] = {
        {"0", {0, 200, 0}, {1000, 0, 0}}, // the whole slave moves
        {"1", {0, 0, 0}, {1000, 200, 0}}, // only its end moves
        {"2", {0, 0, 0}, {1000, 0, 0}},   // it is only regenerated
        {"7", {0, 0, 0}, {1000, 0, 0}},   // nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Build();
        SetParam(slave, "Follow", c.mode);
        const size_t before = LayerObjectCount();
        Correct();
        EXPECT_EQ(LayerObjectCount(), before) << "no copy of a path is left behind";
        EXPECT_EQ(Param(slave, "Corrected"), "TRUE");
        EXPECT_TRUE(OffsetOf(slave).Equal(c.offset, 1e-9));
        EXPECT_TRUE(PointsOf(slave).back().Equal(c.end, 1e-9));
        EXPECT_TRUE(PointsOf(slave).front().Equal({0, 500, 0}, 1e-9));
    }
}

TEST_F(SlaveCorrectionTest, StretchingACurvedSlaveKeepsItACurve) {
    // The straight slave made in SetUp makes room for a curved one of the same name.
    sdk().DeleteObject(slave);
    slave = Path("S", {{0, 500, 0}, {500, 300, 0}, {1000, 0, 0}}, true);
    Hang(slave, "M", 1);
    SetParam(slave, "Follow", "1");
    Correct();
    EXPECT_EQ(sdk().GetObjectType(sdk().GetCustomObjectPath(slave)), ObjectKinds::NurbsCurve);
    EXPECT_THAT(PointsOf(slave), ::testing::ElementsAre(VWPoint3D(0, 500, 0), VWPoint3D(500, 300, 0),
                                                        VWPoint3D(1000, 200, 0)));
}

// A selected slave is left to the user: neither the full correction nor the separate steps move
// it, although the gap of 200 is there.
TEST_F(SlaveCorrectionTest, ASelectedSlaveIsNeverMoved) {
    sdk().SetSelected(slave, true);
    Correct();
    EXPECT_EQ(OffsetOf(slave), VWPoint3D(0, 0, 0));
    EXPECT_EQ(Param(slave, "Corrected"), "FALSE");
    TestPath wrapper(master);
    wrapper.Connect();
    wrapper._CorrectSlaves();
    wrapper._TransformSlaves(TransformMatrix{});
    EXPECT_EQ(PointsOf(slave).back(), VWPoint3D(1000, 0, 0));
}

// When the layer's elevation differs from the master's stored one, the run stores the new value
// and leaves the slaves. The second run finds both at 300 and closes the gap as usual.
TEST_F(SlaveCorrectionTest, AChangedLayerElevationIsOnlyStored) {
    double elevation = 0, thickness = 0;
    // Read first, because setting the elevation needs the thickness too and it should stay what it
    // was.
    sdk().GetLayerElevation(sdk().GetActiveLayer(), elevation, thickness);
    sdk().SetLayerElevation(sdk().GetActiveLayer(), 300, thickness);
    Correct();
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(master).GetParamReal("Elev"), 300);
    EXPECT_EQ(OffsetOf(slave), VWPoint3D(0, 0, 0));
    EXPECT_EQ(Param(slave, "Corrected"), "FALSE");
    Correct();
    EXPECT_EQ(OffsetOf(slave), VWPoint3D(0, 200, 0)) << "the next change moves it";
}

// The gap exists, but no state change was passed in, so the correction has no reason to act.
TEST_F(SlaveCorrectionTest, WithoutAMoveOrReshapeTheSlavesStay) {
    TestPath wrapper(master);
    wrapper.Connect();
    wrapper.CorrectSlaves();
    EXPECT_EQ(OffsetOf(slave), VWPoint3D(0, 0, 0));
}

// This step changes the slave's points, not its offset, and needs no state change. With following
// on, the neighbouring vertex takes the same shift of 200, from (0, 500) to (0, 700), which keeps
// the last segment's direction.
TEST_F(SlaveCorrectionTest, TheSlavesOwnPathFollowsItsEndAndWithFollowingItsNeighbour) {
    for (const bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        Build();
        SetParam(slave, "Follow", follow ? "TRUE" : "FALSE");
        TestPath wrapper(master);
        wrapper.Connect();
        wrapper._CorrectSlaves();
        EXPECT_EQ(PointsOf(slave).back(), VWPoint3D(1000, 200, 0));
        EXPECT_EQ(PointsOf(slave).front(), follow ? VWPoint3D(0, 700, 0) : VWPoint3D(0, 500, 0));
        EXPECT_EQ(Param(slave, "Corrected"), "TRUE");
    }
}

// The move is added to the slave's own end, (1000, 0) + (50, 20) = (1050, 20); the master's vertex
// at (1000, 200) plays no part. A purely vertical move goes into the slave's offset instead, so
// its points stay.
TEST_F(SlaveCorrectionTest, AMoveOfTheMasterMovesTheSlaveEnd) {
    TestPath wrapper(master);
    wrapper.Connect();
    TransformMatrix move;
    move.offset = {50, 20, 0};
    wrapper._TransformSlaves(move);
    EXPECT_EQ(PointsOf(slave).back(), VWPoint3D(1050, 20, 0));
    EXPECT_EQ(PointsOf(slave).front(), VWPoint3D(0, 500, 0));
    move.offset = {0, 0, 40};
    wrapper._TransformSlaves(move);
    EXPECT_EQ(OffsetOf(slave), VWPoint3D(0, 0, 40)) << "a lift moves the whole slave";
}

// The three objects name each other in a ring, A to B to C and back to A. Stopping at an object
// already selected is what ends the walk.
TEST_F(ParametricPathConnectionTest, SelectingChainsStopsAtAnObjectAlreadySelected) {
    const MCObjectHandle a = Path("A", {{0, 0, 0}, {10, 0, 0}});
    const MCObjectHandle b = Path("B", {{0, 10, 0}, {10, 10, 0}});
    const MCObjectHandle c = Path("C", {{0, 20, 0}, {10, 20, 0}});
    const MCObjectHandle alone = Path("D", {{0, 30, 0}, {10, 30, 0}});
    SetParam(a, "OnID", "B");
    SetParam(b, "OnID", "C");
    SetParam(c, "OnID", "A");
    TestPath wrapper(a);
    wrapper.SelectDown("OnID");
    for (const MCObjectHandle object : {a, b, c})
        EXPECT_TRUE(sdk().IsSelected(object));
    EXPECT_FALSE(sdk().IsSelected(alone));
    // Has to happen before the second walk: it would stop at once on a selected object, and the
    // checks would pass on what the first walk left.
    for (const MCObjectHandle object : {a, b, c})
        sdk().SetSelected(object, false);
    wrapper._SelectMaster(VWFC::VWObjects::VWParametricObj(b));
    for (const MCObjectHandle object : {a, b, c})
        EXPECT_TRUE(sdk().IsSelected(object));
}

// Besides being selected, the slave gets two flags stored in its parameters, so the effect
// outlasts the wrapper.
TEST_F(ParametricPathConnectionTest, SelectingTheSlavesMarksThem) {
    const MCObjectHandle master = Path("M", {{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle slave = Path("S", {{0, 500, 0}, {1000, 0, 0}});
    Hang(slave, "M", 1);
    TestPath wrapper(master);
    wrapper.Connect();
    wrapper._SelectSlave();
    EXPECT_TRUE(sdk().IsSelected(slave));
    EXPECT_EQ(Param(slave, "SelectDownwards"), "TRUE");
    EXPECT_EQ(Param(slave, "HoldReset"), "TRUE");
}

TEST_F(ParametricPathConnectionTest, ErasingAConnectionClearsBothParameters) {
    const MCObjectHandle slave = Path("S", {{0, 500, 0}, {1000, 0, 0}});
    Hang(slave, "M", 1);
    TestPath::EraseConnection(slave, true, "OnID", "OnVertex");
    EXPECT_EQ(Param(slave, "OnID"), "");
    EXPECT_EQ(Param(slave, "OnVertex"), "-1");
    // Hung again, since the first call cleared it. With one parameter name unknown the other must
    // stay too, so that no half-erased connection is left.
    Hang(slave, "M", 1);
    TestPath::EraseConnection(slave, false, "OnID", "Missing");
    EXPECT_EQ(Param(slave, "OnID"), "M") << "one parameter missing";
}

TEST_F(ParametricPathConnectionTest, PlanAndSpacePathsConvertAndControlPointsTakeVertices) {
    const MCObjectHandle object = Path("P", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}});
    TestPath wrapper(object);
    VWFC::VWObjects::VWPolygon3DObj space = TestPath::Get3DPath(wrapper.Working2DPath());
    EXPECT_EQ(space.GetVertexAt(2), VWPoint3D(100, 50, 0));
    // The cast gives the null pointer a type. A missing path yields a polygon without vertices
    // rather than a failure.
    VWFC::VWObjects::VWPolygon2DObj plan =
        TestPath::Get2DPath(static_cast<const VWFC::VWObjects::VWPolygon3DObj*>(nullptr));
    EXPECT_EQ(plan.GetPolygon().GetVertexCount(), 0u);
    // Both conversions return new objects the wrapper does not own, so the test deletes them.
    space.DeleteObject();
    plan.DeleteObject();
    // Puts control point 1 on vertex 2, the last one, at (100, 50).
    wrapper.SetCPOnVertex(1, 2);
    EXPECT_EQ(wrapper.GetParamReal("ControlPoint01X"), 100);
    EXPECT_EQ(wrapper.GetParamReal("ControlPoint01Y"), 50);
}

} // namespace
