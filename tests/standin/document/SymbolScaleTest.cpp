// A symbol instance scales its definition's contents as its object variables 101 to 104 say, in its own
// coordinates before its matrix turns and places them; the plan bounds and the box in space follow. Text
// size (17) belongs to texts and plug-in objects.

#include "standin/document/SymbolScale.h"
#include "standin/DocumentFixture.h"

#include <optional>

namespace {

class SymbolScaleTest : public DocumentFixture {
protected:
    // A definition holding a plan line from the origin to (100, 50) and a 3D polygon up to (100, 50, 10),
    // placed at (1000, 0) turned a quarter.
    HostObject* PlacedInstance() {
        HostObject* definition = doc.CreateSymbolDefinition("Tag");
        Named(ObjectKinds::Line, "tag line", definition)->points = {{0, 0, 0}, {100, 50, 0}};
        Named(ObjectKinds::Polygon3D, "tag body", definition)->points = {{0, 0, 0}, {100, 50, 10}};
        HostObject* instance = doc.CreateSymbolInstance(definition);
        instance->matrix = Standin::Document::PlacementMatrix({1000, 0, 0}, 90);
        return instance;
    }

    void SetScale(HostObject* instance, std::optional<int16_t> type, double x, double y, double z) {
        if (type)
            ASSERT_TRUE(
                sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleType, TVariableBlock(*type)));
        ASSERT_TRUE(sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleX, TVariableBlock(x)));
        ASSERT_TRUE(sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleY, TVariableBlock(y)));
        ASSERT_TRUE(sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleZ, TVariableBlock(z)));
    }
};

TEST_F(SymbolScaleTest, TheScaleTypeChoosesTheFactorsOfEachAxis) {
    const struct {
        const char* what;
        std::optional<int16_t> type;
        WorldPt3 scale; // what the contents are scaled by
    } cases[] = {
        {"no type set", std::nullopt, {1, 1, 1}},
        {"type 1: not scaled", 1, {1, 1, 1}},
        {"type 2: the x factor on every axis", 2, {2, 2, 2}},
        {"type 3: each axis its own factor", 3, {2, 5, 7}},
        {"an unknown type: not scaled", 4, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* instance = PlacedInstance();
        SetScale(instance, c.type, 2, 5, 7);
        // (100 sx, 50 sy) turned a quarter is (-50 sy, 100 sx), then moved by (1000, 0).
        const WorldRect bounds = doc.Bounds(instance);
        EXPECT_DOUBLE_EQ(bounds.left, 1000 - 50 * c.scale.y);
        EXPECT_DOUBLE_EQ(bounds.right, 1000);
        EXPECT_DOUBLE_EQ(bounds.bottom, 0);
        EXPECT_DOUBLE_EQ(bounds.top, 100 * c.scale.x);
        const WorldCube cube = doc.Cube(instance);
        EXPECT_DOUBLE_EQ(cube.upper.z, 10 * c.scale.z);
        EXPECT_DOUBLE_EQ(cube.lower.x, 1000 - 50 * c.scale.y);
        sdk.DeleteObject(instance);
        sdk.DeleteObject(doc.Find("Tag"));
    }
}

TEST_F(SymbolScaleTest, AFactorNotSetIsOne) {
    HostObject* instance = PlacedInstance();
    ASSERT_TRUE(
        sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleType, TVariableBlock(int16_t{3})));
    ASSERT_TRUE(sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleY, TVariableBlock(4.0)));
    const TransformMatrix placement = Standin::ContentsPlacement(*instance, 1);
    // The turned x axis is scaled by 1, the turned y axis by 4.
    EXPECT_DOUBLE_EQ(placement.v[0][1], 1);
    EXPECT_DOUBLE_EQ(placement.v[1][0], -4);
    EXPECT_DOUBLE_EQ(placement.v[2][2], 1);
    EXPECT_EQ(placement.offset, (WorldPt3{1000, 0, 0}));
}

TEST_F(SymbolScaleTest, ScaleVariablesBelongToSymbolInstancesAndTakeTheirTypes) {
    HostObject* instance = PlacedInstance();
    HostObject* line = Named(ObjectKinds::Line, "plain line");
    EXPECT_FALSE(sdk.SetObjectVariable(line, Standin::kObjectVariable_ScaleType, TVariableBlock(int16_t{2})));
    EXPECT_FALSE(sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleType, TVariableBlock(2.0)));
    EXPECT_FALSE(
        sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleX, TVariableBlock(int16_t{2})));
    // Never scaled, an instance answers as it is drawn: type 1, factors 1.
    TVariableBlock value;
    int16_t type = 0;
    double x = 0;
    ASSERT_TRUE(sdk.GetObjectVariable(instance, Standin::kObjectVariable_ScaleType, value));
    ASSERT_TRUE(value.GetInt16(type));
    EXPECT_EQ(type, 1);
    ASSERT_TRUE(sdk.GetObjectVariable(instance, Standin::kObjectVariable_ScaleZ, value));
    ASSERT_TRUE(value.GetReal(x));
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(sdk.GetObjectVariable(line, Standin::kObjectVariable_ScaleType, value));
    ASSERT_TRUE(sdk.SetObjectVariable(instance, Standin::kObjectVariable_ScaleX, TVariableBlock(2.5)));
    ASSERT_TRUE(sdk.GetObjectVariable(instance, Standin::kObjectVariable_ScaleX, value));
    ASSERT_TRUE(value.GetReal(x));
    EXPECT_EQ(x, 2.5);
}

// A plug-in object has a text size: the document's default until one is set. A line has none.
TEST_F(SymbolScaleTest, TextSizeBelongsToTextsAndPlugInObjects) {
    doc.DefineParametricType({"QV_Tag", "Tag", {}});
    HostObject* tag = doc.CreateParametric("QV_Tag");
    TVariableBlock value;
    double size = 0;
    ASSERT_TRUE(sdk.GetObjectVariable(tag, Standin::kObjectVariable_TextSize, value));
    ASSERT_TRUE(value.GetReal(size));
    EXPECT_EQ(size, Standin::kDefaultTextSize);
    ASSERT_TRUE(sdk.SetObjectVariable(tag, Standin::kObjectVariable_TextSize, TVariableBlock(30.0)));
    ASSERT_TRUE(sdk.GetObjectVariable(tag, Standin::kObjectVariable_TextSize, value));
    ASSERT_TRUE(value.GetReal(size));
    EXPECT_EQ(size, 30);
    EXPECT_FALSE(sdk.SetObjectVariable(tag, Standin::kObjectVariable_TextSize, TVariableBlock(int16_t{30})));

    HostObject* line = Named(ObjectKinds::Line, "plain line");
    EXPECT_FALSE(sdk.GetObjectVariable(line, Standin::kObjectVariable_TextSize, value));
    EXPECT_FALSE(sdk.SetObjectVariable(line, Standin::kObjectVariable_TextSize, TVariableBlock(30.0)));
}

} // namespace
