// Removing redundant path vertices with the slaves renumbered, and joining a device symbol.

#include "ParametricPathFixture.h"

#include "host/VWRecordObj.h"
#include "standin/document/Document.h"

namespace {

using VWFC::Math::VWPoint3D;

using ParametricPathCleanUpTest = ParametricPathFixture;

// A middle vertex is dropped only if it lies in line with its neighbours, is a corner and carries
// no slave; each row breaks at most one of these conditions. Two vertices are the least a path can
// shrink to.
TEST_F(ParametricPathCleanUpTest, AStraightMiddleCornerGoesFromTheWorkingPathUnlessSomethingHoldsIt) {
    struct Case {
        const char* what;
        std::vector<WorldPt3> path;
        bool slaveOnMiddle;
        EVertexType middleKind;
        size_t left;
    };
    const Case cases[] = {
        {"straight corners", {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}}, false, EVertexType::Corner, 2},
        {"a slave on the middle", {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}}, true, EVertexType::Corner, 3},
        {"a Bezier middle", {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}}, false, EVertexType::Bezier, 3},
        {"a bend", {{0, 0, 0}, {500, 0, 0}, {1000, 10, 0}}, false, EVertexType::Corner, 3},
        {"two vertices", {{0, 0, 0}, {1000, 0, 0}}, false, EVertexType::Corner, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = Path("", c.path);
        const TXString name = sdk().GetObjectName(object);
        sdk().SetVertexType(sdk().GetCustomObjectPath(object), 1, c.middleKind);
        MCObjectHandle slave = nullptr;
        if (c.slaveOnMiddle) {
            // Slaves find their master by name, so the object is named before the slave is hung on
            // its middle vertex.
            slave = Path("", {{500, 500, 0}, {500, 0, 0}});
            sdk().SetObjectName(object, "Held");
            Hang(slave, "Held", 1);
        }
        {
            TestPath wrapper(object);
            // Connect files the slaves by vertex, which is how the clean-up learns that the middle
            // one is held.
            wrapper.Connect();
            wrapper.CleanUpVertexes();
            EXPECT_EQ(wrapper.Working2DPath()->GetPolygon().GetVertexCount(), c.left);
        }
        // Read after the wrapper is gone, so a path stored late, on destruction, would show up
        // here too.
        EXPECT_EQ(PointsOf(object).size(), c.path.size()) << "the stored path stays";
        sdk().DeleteObject(object);
        if (slave)
            sdk().DeleteObject(slave);
    }
}

// Runs four clean-ups over the same path and compares where the slave ends up. Vertices 1, 2 and 3
// lie in line, so removing them leaves 0, 4 and 5; a slave lowered once for each goes from 5 to 5
// - 3 = 2. The rules differ per method, so a change to one of them should alter one row only.
TEST_F(ParametricPathCleanUpTest, EachCleanUpRenumbersTheSlavesByItsOwnRule) {
    // Five vertices in a line, then a turn; a slave hangs on the last vertex.
    const std::vector<WorldPt3> points{{0, 0, 0},   {100, 0, 0}, {200, 0, 0},
                                       {300, 0, 0}, {400, 0, 0}, {400, 300, 0}};
    struct Case {
        const char* what;
        // A pointer to member lets one loop body run all four methods. The parentheses around the
        // member access at the call are required, because the call would otherwise bind first.
        void (TestPath::*cleanUp)();
        bool nurbs;
        const char* vertex;
        const char* id;
        size_t left;
    };
    const Case cases[] = {
        {"planar: the lowest removed vertex detaches", &TestPath::_CleanUpVertexes, false, "-1", "", 3},
        {"3D: lowered for each", &TestPath::_CleanUpVertexes3D, true, "2", "M", 3},
        {"both neighbours in line: lowered but for the lowest", &TestPath::_CleanUpVertexesExt, true, "4",
         "M", 4},
        {"walking back from the end: lowered for each", &TestPath::_CleanUpVertexesExt2, false, "2", "M", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle master = Path("M", points, c.nurbs);
        // The slave lies away from the master. It hangs on it by its parameters alone, which is
        // enough when the wrapper is made for the master.
        const MCObjectHandle slave = Path("S", {{900, 900, 0}, {1200, 900, 0}});
        Hang(slave, "M", 5);
        {
            TestPath wrapper(master);
            // Without this no slave is filed, and the clean-up would have nothing to renumber.
            wrapper.Connect();
            (wrapper.*c.cleanUp)();
            EXPECT_EQ(wrapper.VertexCount(), c.left);
        }
        EXPECT_EQ(Param(slave, "OnVertex"), c.vertex);
        EXPECT_EQ(Param(slave, "OnID"), c.id);
        sdk().DeleteObject(master);
        sdk().DeleteObject(slave);
    }
}

// Checks the stored path, not the working one. CleanUpVertexes leaves the stored path of a planar
// object as it is, but writes the shortened one back for a NURBS path.
TEST_F(ParametricPathCleanUpTest, TheSpaceCleanUpsStoreTheShortenedPath) {
    // The first three points coincide in plan and differ in height only, so the vertex at 100 can
    // only be judged redundant in space.
    const MCObjectHandle nurbs = Path("N", {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 100, 200}}, true);
    {
        TestPath wrapper(nurbs);
        wrapper.CleanUpVertexes();
    }
    EXPECT_THAT(PointsOf(nurbs),
                ::testing::ElementsAre(VWPoint3D(0, 0, 0), VWPoint3D(0, 0, 200), VWPoint3D(0, 100, 200)));
    // Vertices 1 and 2 are both in line, yet one of them stays: five points become four.
    const MCObjectHandle planar = Path("P", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {300, 50, 0}});
    {
        TestPath wrapper(planar);
        wrapper._CleanUpVertexesExt();
    }
    EXPECT_EQ(PointsOf(planar).size(), 4u) << "vertex 1 of the two straight runs";
}

// A device symbol "Sink" whose definition holds a 3D locus at (10, 0, 0) and whose record "Device" has the
// fields "Toestel" and "Afvoerdebiet"; a path whose first vertex is its symbol end.
class SymbolConnectionTest : public ParametricPathFixture {
protected:
    void SetUp() override {
        ParametricPathFixture::SetUp();
        Standin::Document& doc = app.Doc();
        HostObject* definition = doc.CreateSymbolDefinition("Sink");
        HostObject* locus = doc.CreateObject(ObjectKinds::Locus, definition);
        // The locus is given in the symbol's own coordinates. With the instance at x = 990 it lies
        // at 990 + 10 = 1000, where the paths of the connecting tests start.
        locus->points = {{10, 0, 0}};
        HostObject* format = doc.CreateRecordFormat("Device");
        Standin::FieldDefinition device, flow;
        device.name = "Toestel";
        flow.name = "Afvoerdebiet";
        flow.style = 3;
        flow.defaultValue = "1.5";
        doc.AddField(format, device);
        doc.AddField(format, flow);
        symbol = doc.CreateSymbolInstance(definition);
        symbol->matrix.offset = {990, 0, 0};
        // Attached once both fields exist, so the record starts with the default flow of 1.5 that
        // the path later reads.
        record = doc.AttachRecord(symbol, format);
    }
    TXString Field(const char* name) { return VWFC::VWObjects::VWRecordObj(record).GetParamString(name); }

    HostObject* symbol = nullptr;
    HostObject* record = nullptr;
};

// On a new connection the data runs from the symbol to the path: its name becomes the device
// description and its flow the path's flow. The symbol's name also goes into the record.
TEST_F(SymbolConnectionTest, AnEndOnTheSymbolsLocusConnectsIt) {
    const MCObjectHandle path = Path("P", {{1000, 0, 0}, {2000, 0, 0}});
    // A height other than the symbol's 0, so that the last check proves it was overwritten.
    SetParam(path, "CHeight", "250");
    TestPath(path).ValidateSymbolConnection("", "Device", false);
    EXPECT_EQ(Param(path, "OnSymbolID"), sdk().GetObjectName(symbol));
    // Two empty names would pass the comparison above, so the id is also checked to be there.
    EXPECT_FALSE(Param(path, "OnSymbolID").IsEmpty());
    EXPECT_EQ(Param(path, "OnSymbol"), "Sink");
    EXPECT_EQ(Param(path, "ODeviceDescription"), "Sink");
    EXPECT_EQ(Field("Toestel"), "Sink");
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(path).GetParamReal("OFlow"), 1.5);
    EXPECT_EQ(Param(path, "Device"), "---");
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(path).GetParamReal("CHeight"), 0);
}

// The path starts at 1200, 200 beyond the locus, so neither the id nor the device marker is
// written.
TEST_F(SymbolConnectionTest, AnEndElsewhereConnectsNothing) {
    const MCObjectHandle path = Path("P", {{1200, 0, 0}, {2000, 0, 0}});
    TestPath(path).ValidateSymbolConnection("", "Device", false);
    EXPECT_EQ(Param(path, "OnSymbolID"), "");
    EXPECT_EQ(Param(path, "Device"), "");
}

// Calls the validation twice per choice: the first call makes the connection, the second finds it
// made and the symbol displaced. The choice decides which of the two gives way.
TEST_F(SymbolConnectionTest, AConnectedSymbolThatMovedTakesThePathEndOrMovesItself) {
    for (const char* choice : {"Keep", "Move"}) {
        SCOPED_TRACE(choice);
        // The previous round leaves the symbol displaced, so it is put back for the new path to
        // meet the locus again.
        symbol->matrix.offset = {990, 0, 0};
        const MCObjectHandle path = Path("", {{1000, 0, 0}, {2000, 0, 0}});
        SetParam(path, "OnSymbolMove", choice);
        TestPath(path).ValidateSymbolConnection("", "Device", false);
        SetParam(path, "ODeviceDescription", "Basin");
        // Takes the locus from (1000, 0, 0) to (900, 50, 30). The height is part of it because the
        // two choices treat it alike: it goes into CHeight and moves neither the path end nor the
        // symbol.
        symbol->matrix.offset = {890, 50, 30};
        TestPath(path).ValidateSymbolConnection("", "Device", false);
        if (TXString(choice) == "Keep") {
            EXPECT_EQ(PointsOf(path).front(), VWPoint3D(900, 50, 0)) << "the path end moved onto the symbol";
            EXPECT_EQ(VWFC::VWObjects::VWParametricObj(path).GetParamReal("ControlPoint01X"), 900);
        } else {
            // The locus is back over the path end, 990 + 10 = 1000, while the symbol keeps its
            // height of 30.
            EXPECT_EQ(VWPoint3D(symbol->matrix.offset), VWPoint3D(990, 0, 30)) << "the symbol moved in plan";
            EXPECT_EQ(PointsOf(path).front(), VWPoint3D(1000, 0, 0));
        }
        EXPECT_EQ(VWFC::VWObjects::VWParametricObj(path).GetParamReal("CHeight"), 30);
        // The reverse of a new connection: now the path's description goes into the symbol's
        // record.
        EXPECT_EQ(Field("Toestel"), "Basin") << "an existing connection writes the record";
        sdk().DeleteObject(path);
    }
}

} // namespace
