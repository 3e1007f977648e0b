// Every tool of the module over a table of places: the clicks a user makes at the origin, the same clicks far
// from it, where a georeferenced drawing in millimetres stands (2,500 km east and 5,800 km north), and there
// turned. Each tool makes the same objects, with the same parameters and the same drawn contents, placed as
// the clicks were: moved, or moved and turned. A tolerance that grows with the coordinates (the host's
// equality of world positions is 5,800 mm at 5.8e9 mm) would drop a click or join ends metres apart.

#include "components/ComponentFixture.h"

#include "host/VWParametricObj.h"
#include "support/ToolRun.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Where the clicks are made: moved by the offset after a turn about the origin.
struct ToolPlace {
    const char* name;
    WorldPt3 offset;
    double degrees;

    WorldPt3 Of(const WorldPt3& point) const {
        const double radians = degrees * std::numbers::pi / 180;
        return {offset.x + point.x * std::cos(radians) - point.y * std::sin(radians),
                offset.y + point.x * std::sin(radians) + point.y * std::cos(radians), offset.z + point.z};
    }
};

const ToolPlace kAtOrigin{"at the origin", {0, 0, 0}, 0};
const ToolPlace kFarPlaces[] = {
    {"far: 2,500 km east, 5,800 km north", {2.5e9, 5.8e9, 0}, 0},
    {"far and turned 30 degrees", {2.5e9, 5.8e9, 0}, 30},
};

// A route that bends twice: three legs, the first 2,000 mm along y, whose end the host's equality of world
// positions took for its start from y = 2e9 on.
const std::vector<WorldPt3> kRoute{{1000, 0, 0}, {1000, 2000, 0}, {4000, 2000, 0}, {4000, 4500, 0}};
const std::vector<WorldPt3> kOneClick{{1000, 500, 0}};
// A label is clicked onto the duct it names.
const std::vector<WorldPt3> kOnTheDuct{{1500, 0, 0}};

// What a tool made, apart from where: its kind or type, parameters, drawn contents and the world points that
// place it (a path's vertices, or its insertion point, then the coordinates it shows: a symbol object's
// label shows where it stands).
struct MadeObject {
    std::string type;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<int> contents; // the kinds of its drawn objects, depth first
    std::vector<WorldPt3> points;
};

// Parameters that tell which object it is, or when it was made: never the same for two objects.
bool IsIdentity(const std::string& name) {
    return name == "__UUID" || name == "UUID" || name == "ID" || name == "__ID" || name == "__OnID" ||
           name == "__MEP_UID" || name == "UID";
}

class ToolsAtEveryPlaceTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    void Contents(MCObjectHandle container, std::vector<int>& kinds) {
        for (MCObjectHandle member = sdk.FirstMemberObj(container); member; member = sdk.NextObject(member)) {
            kinds.push_back(sdk.GetObjectType(member));
            Contents(member, kinds);
        }
    }

    MadeObject Describe(MCObjectHandle object) {
        MadeObject made;
        made.type = sdk.GetParametricName(object).GetStdString();
        if (made.type.empty())
            made.type = std::to_string(sdk.GetObjectType(object));
        if (sdk.GetCustomObjectPath(object))
            made.points = Placed(object);
        TransformMatrix matrix;
        if (made.points.empty() && sdk.GetEntityMatrix(object, matrix))
            made.points = {matrix.offset};
        if (const MCObjectHandle record = sdk.GetParametricRecord(object))
            for (int16_t field = 0; field < sdk.GetNumFields(record); ++field) {
                const std::string name = sdk.GetFieldName(record, field).GetStdString();
                TXString value;
                if (IsIdentity(name) || !sdk.GetFieldValue(record, field, value) ||
                    name.ends_with("CoordinateY"))
                    continue;
                if (name.ends_with("CoordinateX")) {
                    const std::string y = name.substr(0, name.size() - 1) + "Y";
                    made.points.push_back(
                        {value.atof(),
                         VWFC::VWObjects::VWParametricObj(object).GetParamString(TXString(y)).atof(), 0});
                    continue;
                }
                made.parameters.emplace_back(name, value.GetStdString());
            }
        Contents(object, made.contents);
        return made;
    }

    // The objects the run made at the top of the layer, in drawing order.
    std::vector<MadeObject> Play(const char* tool, const std::vector<WorldPt3>& clicks,
                                 const ToolPlace& place) {
        for (MCObjectHandle object = sdk.FirstMemberObj(sdk.GetActiveLayer()); object;) {
            const MCObjectHandle next = sdk.NextObject(object);
            sdk.DeleteObject(object);
            object = next;
        }
        const MCObjectHandle duct =
            Create(MEP::kDucting, MEP::kSegment, {place.Of({0, 0, 0}), place.Of({3000, 0, 0})});
        Set(duct, kRectangularDuct400x200);
        EXPECT_TRUE(app.ChooseTool(tool));
        const Standin::Document::MadeLog log(Doc());
        if (clicks == kOnTheDuct)
            app.Tools().SetObjectUnderCursor(duct);
        for (const WorldPt3& click : clicks) {
            EXPECT_TRUE(app.ToolMoveCursor(place.Of(click)));
            EXPECT_TRUE(app.ToolClick(place.Of(click)));
        }
        app.ToolComplete();
        app.Tools().SetObjectUnderCursor(nullptr);
        std::vector<MadeObject> made;
        for (MCObjectHandle object : log.Made())
            if (object != duct && Doc().Contains(object) && object->container &&
                object->container->kind == ObjectKinds::Layer)
                made.push_back(Describe(object));
        EXPECT_TRUE(app.ReleaseTool());
        return made;
    }
};

struct ToolClicks {
    const char* tool;
    const std::vector<WorldPt3>& clicks;
};

// The clicks a user makes with each tool: a route with the path tools, a click on the duct with the label
// tool, one click with the others.
const std::vector<WorldPt3>& ClicksOf(const std::string& tool) {
    for (const char* routed : {"Component Tool", "Cable Carrier Tool", "Flexible Segment Tool",
                               "Placeholder Tool", "Guideline Tool"})
        if (tool.find(routed) != std::string::npos)
            return kRoute;
    if (tool == "qf_MEP Segment Label Tool")
        return kOnTheDuct;
    return kOneClick;
}

bool SameValue(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    return !a.empty() && !b.empty() && *endA == 0 && *endB == 0 && std::abs(x - y) <= 1e-4;
}

TEST_F(ToolsAtEveryPlaceTest, EachToolMakesTheSameObjectsWhereverItsClicksAreMade) {
    const std::vector<TXString> tools = app.ExtensionToolNames();
    ASSERT_FALSE(tools.empty());
    for (const TXString& name : tools) {
        const std::string tool = name.GetStdString();
        SCOPED_TRACE(tool);
        const std::vector<WorldPt3>& clicks = ClicksOf(tool);
        const std::vector<MadeObject> expected = Play(tool.c_str(), clicks, kAtOrigin);
        for (const ToolPlace& place : kFarPlaces) {
            SCOPED_TRACE(place.name);
            app.ClearAlerts();
            const std::vector<MadeObject> made = Play(tool.c_str(), clicks, place);
            EXPECT_TRUE(app.Alerts().empty() || !expected.empty());
            ASSERT_EQ(made.size(), expected.size());
            for (size_t i = 0; i < made.size(); ++i) {
                SCOPED_TRACE(expected[i].type + " " + std::to_string(i));
                EXPECT_EQ(made[i].type, expected[i].type);
                EXPECT_EQ(made[i].contents, expected[i].contents);
                ASSERT_EQ(made[i].parameters.size(), expected[i].parameters.size());
                for (size_t p = 0; p < made[i].parameters.size(); ++p)
                    EXPECT_TRUE(SameValue(made[i].parameters[p].second, expected[i].parameters[p].second))
                        << made[i].parameters[p].first << ": " << made[i].parameters[p].second << " against "
                        << expected[i].parameters[p].second;
                ASSERT_EQ(made[i].points.size(), expected[i].points.size());
                for (size_t k = 0; k < made[i].points.size(); ++k) {
                    const WorldPt3 at = place.Of(expected[i].points[k]);
                    EXPECT_NEAR(made[i].points[k].x, at.x, 1e-4) << "point " << k;
                    EXPECT_NEAR(made[i].points[k].y, at.y, 1e-4) << "point " << k;
                    EXPECT_NEAR(made[i].points[k].z, at.z, 1e-4) << "point " << k;
                }
            }
        }
    }
}

} // namespace
