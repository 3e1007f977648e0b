// The control points a plug-in object's parameter table makes (an X row directly followed by a Y row) and
// the visible flag the plug-in may clear.

#include "standin/DocumentFixture.h"

namespace {

class ParameterControlPointsTest : public DocumentFixture {
protected:
    // A type whose table holds two points (rows 0-1 and 5-6), with a lone X row and a lone Y row between.
    HostObject* Object() {
        Standin::ParametricTypeDefinition type{"QV_Points", "Points", {}};
        for (const auto& [name, style] : std::vector<std::pair<const char*, EFieldStyle>>{
                 {"AX", 10}, {"AY", 11}, {"Lone", 10}, {"Width", 7}, {"Other", 11}, {"BX", 10}, {"BY", 11}})
            type.parameters.push_back({name, style, "0", {}, {}, name});
        doc.DefineParametricType(type);
        return doc.CreateParametric("QV_Points");
    }
};

TEST_F(ParameterControlPointsTest, PointsAreCountedInTableOrderAndStartVisible) {
    HostObject* object = Object();
    const struct {
        int32_t index;
        bool isPoint;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        bool visible = false;
        EXPECT_EQ(sdk.GetParametricControlPointVisible(object, c.index, visible), c.isPoint) << c.index;
        if (c.isPoint) {
            EXPECT_TRUE(visible) << c.index;
        }
        EXPECT_EQ(sdk.SetParametricControlPointVisible(object, c.index, false), c.isPoint) << c.index;
    }
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    bool visible = true;
    EXPECT_FALSE(sdk.GetParametricControlPointVisible(line, 0, visible));
}

TEST_F(ParameterControlPointsTest, HiddenPointStaysHiddenUntilShownAgainAndTravelsWithCopies) {
    HostObject* object = Object();
    ASSERT_TRUE(sdk.SetParametricControlPointVisible(object, 1, false));
    bool visible = true;
    ASSERT_TRUE(sdk.GetParametricControlPointVisible(object, 1, visible));
    EXPECT_FALSE(visible);
    ASSERT_TRUE(sdk.GetParametricControlPointVisible(object, 0, visible));
    EXPECT_TRUE(visible);

    const MCObjectHandle copy = sdk.DuplicateObject(object);
    ASSERT_TRUE(sdk.GetParametricControlPointVisible(copy, 1, visible));
    EXPECT_FALSE(visible);

    ASSERT_TRUE(sdk.SetParametricControlPointVisible(object, 1, true));
    ASSERT_TRUE(sdk.GetParametricControlPointVisible(object, 1, visible));
    EXPECT_TRUE(visible);
}

} // namespace
