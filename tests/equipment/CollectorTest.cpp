// The collector wrapper draws a manifold body and its row of tapping points from a parametric object's
// parameters and names the object; the reinforcement wrapper draws a locus; the reinforcement tool hands its
// clicks to the host's default 3D-polygon tool for the segment label.

#include "equipment/FloorHeatingTestModule.h"

namespace {

using namespace FloorHeatingTesting;
using VWFC::VWObjects::Collector;
using VWFC::VWObjects::VWCollectorObj;

// Creates collectors from parameters given as text, regenerates them and inspects the parts drawn
// inside the object. MakeCollector fixes width and height and varies only the tapping points,
// which decide the body's length; Members picks the drawn parts of one kind, and LocusXs reduces
// loci to their x offsets. Further tests read and write the same parameters as one Collector
// record, check the name given at regeneration, and start the reinforcement tool through the host.
class CollectorTest : public FloorHeatingFixture {
protected:
    MCObjectHandle MakeCollector(const char* points, const char* distance) {
        const MCObjectHandle object = sdk.CreateCustomObject(kCollector, {}, 0);
        SetParameter(object, "Width", "80");
        SetParameter(object, "Height", "120");
        SetParameter(object, "NumTappingPoints", points);
        SetParameter(object, "PointDistance", distance);
        Regenerate(object);
        return object;
    }
    // Keeps the order in which the host lists the members; the expected x lists of the loci depend
    // on it.
    std::vector<const HostObject*> Members(MCObjectHandle object, ObjectKind kind) {
        std::vector<const HostObject*> found;
        for (const HostObject* member : Standin::Document::Members(object))
            if (member->kind == kind)
                found.push_back(member);
        return found;
    }
    std::vector<double> LocusXs(MCObjectHandle object, ObjectKind kind) {
        std::vector<double> xs;
        for (const HostObject* locus : Members(object, kind))
            xs.push_back(locus->matrix.offset.x);
        return xs;
    }
};

// The tapping parameters of one collector and what they must lead to: the body's length, whether a
// line is drawn, and the x of each locus in order.
struct TappingCase {
    const char* name;
    const char* points;
    const char* distance;
    double length;
    bool line;
    std::vector<double> loci;
};

// The length is the count plus one, times the distance: 4 points 50 apart give 5 * 50 = 250, with
// taps at 50 to 200 and a free 50 at either end. A count of -3 is taken as 0, which leaves 1 * 50
// = 50 and a line without loci. With no length at all there is no line, but one locus at 0.
const TappingCase kTappingCases[] = {
    {"four points 50 apart", "4", "50", 250, true, {50, 100, 150, 200}},
    {"no points and no distance", "0", "0", 0, false, {0}},
    {"a negative count is none", "-3", "50", 50, true, {}},
};

TEST_F(CollectorTest, BodyLineAndLociFollowTheTappingPoints) {
    for (const TappingCase& c : kTappingCases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = MakeCollector(c.points, c.distance);
        ASSERT_NE(object, nullptr);
        const Collector device = VWCollectorObj(object).GetDevice();
        EXPECT_DOUBLE_EQ(device.length, c.length);
        // The clamp comes before the cast, since -3 cast to an unsigned type would become a huge
        // number.
        EXPECT_EQ(device.numTappingPoints, uint64_t(std::max(std::stoi(c.points), 0)));

        const std::vector<const HostObject*> extrudes = Members(object, ObjectKinds::Extrude);
        if (c.length > 0) {
            ASSERT_EQ(extrudes.size(), 1u);
            const HostObject* outline = extrudes[0]->firstMember;
            ASSERT_NE(outline, nullptr);
            // The outline's points are centred on x = 0, so a length of 250 runs from -125 to 125,
            // while the line and the loci below count from 0. The starting extremes lie far
            // outside any vertex, so the first one replaces them.
            double left = 1e9, right = -1e9, top = -1e9;
            for (const WorldPt3& vertex : outline->points) {
                left = std::min(left, vertex.x);
                right = std::max(right, vertex.x);
                top = std::max(top, vertex.y);
            }
            EXPECT_DOUBLE_EQ(left, -c.length / 2);
            EXPECT_DOUBLE_EQ(right, c.length / 2);
            EXPECT_DOUBLE_EQ(top, 120);
        }
        const std::vector<const HostObject*> lines = Members(object, ObjectKinds::Line);
        ASSERT_EQ(lines.size(), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_EQ(lines[0]->points.at(0).x, 0);
            EXPECT_EQ(lines[0]->points.at(1).x, c.length);
        }
        // Each tap is drawn as both kinds of locus, so the two lists must agree in number, order
        // and position.
        EXPECT_EQ(LocusXs(object, ObjectKinds::Locus), c.loci);
        EXPECT_EQ(LocusXs(object, ObjectKinds::Locus2D), c.loci);
    }
}

TEST_F(CollectorTest, AnObjectWithoutNameIsNamedOnceByAUUID) {
    const MCObjectHandle object = MakeCollector("2", "40");
    const TXString name = sdk.GetObjectName(object);
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38. The regeneration in MakeCollector has
    // already given the name.
    ASSERT_EQ(name.GetLength(), 38u) << "a UUID text in braces";
    // A second regeneration must find the name and leave it; a new UUID each time would break
    // whatever refers to the object by name.
    Regenerate(object);
    EXPECT_EQ(sdk.GetObjectName(object), name);

    // Named before its first regeneration, so the automatic name must give way to the one already
    // there.
    const MCObjectHandle named = sdk.CreateCustomObject(kCollector, {}, 0);
    sdk.SetObjectName(named, "Manifold 1");
    Regenerate(named);
    EXPECT_EQ(sdk.GetObjectName(named), "Manifold 1");
}

TEST_F(CollectorTest, TheRecordIsCopiedWholeBothWays) {
    const MCObjectHandle object = MakeCollector("3", "25");
    SetParameter(object, "Category", "Manifolds");
    SetParameter(object, "SubCategory", "Brass");
    VWCollectorObj wrapper(object);
    const Collector read = wrapper.GetDevice();
    EXPECT_EQ(read.number, -1);
    EXPECT_DOUBLE_EQ(read.width, 80);
    EXPECT_DOUBLE_EQ(read.height, 120);
    EXPECT_DOUBLE_EQ(read.pointDistance, 25);
    EXPECT_EQ(read.category, "Manifolds");
    EXPECT_EQ(read.subCategory, "Brass");

    // Starts from the record just read, so that only the number and the identifier differ from
    // what the object holds.
    Collector changed = read;
    changed.number = 7;
    changed.identifier = "Other";
    wrapper.SetDevice(changed);
    EXPECT_EQ(wrapper.GetDevice().number, 7);
    EXPECT_EQ(wrapper.GetDevice().identifier, "Other");

    const Collector none = VWCollectorObj(sdk.CreatePolygon()).GetDevice();
    // The same -1 as the collector above has before it is numbered, so the number alone does not
    // tell the two apart.
    EXPECT_EQ(none.number, -1);
    EXPECT_TRUE(none.identifier.IsEmpty()) << "an object that is no plug-in object keeps the default record";
}

TEST_F(CollectorTest, AReinforcementIsALocusAtItsOrigin) {
    const MCObjectHandle object = sdk.CreateCustomObject(kReinforcement, {500, 600, 0}, 0);
    Regenerate(object);
    // The object stands at x = 500, yet its locus is at 0, because members lie in the object's own
    // coordinates.
    EXPECT_EQ(LocusXs(object, ObjectKinds::Locus), std::vector<double>{0});
}

TEST_F(CollectorTest, TheReinforcementToolStartsTheDefault3DPolygonToolForTheLabel) {
    IExtensionTool* tool = app.FindExtensionTool("qf_Wapening Tool");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetVersion(), 0);
    const ToolDefinition definition = tool->GetToolDefinition();
    EXPECT_EQ(definition.parametricName, "QV_MEPLabel");
    EXPECT_EQ(definition.iconImage, "Zeruzid/Images/Tools/MEPStamp.png");
    EXPECT_EQ(definition.cursorImage, "Vazavazerev/Cursors/SmallCrosshair.png");
    EXPECT_EQ(definition.versionRetired, 22);
    EXPECT_FALSE(definition.title.IsEmpty());

    ASSERT_TRUE(app.ChooseTool("qf_Wapening Tool"));
    // Choosing the tool is enough to start the default one; nothing is clicked here. The assertion
    // also guards the calls of back() below, which are undefined on an empty list.
    ASSERT_FALSE(app.Tools().DefaultToolStarts().empty());
    EXPECT_EQ(app.Tools().DefaultToolStarts().back().kind, 4);
    EXPECT_EQ(app.Tools().DefaultToolStarts().back().parametricName, "QV_MEPLabel");
    EXPECT_EQ(app.Tools().Points().size(), 0u);
}

} // namespace
