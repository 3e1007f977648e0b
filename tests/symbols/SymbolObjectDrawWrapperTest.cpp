// The symbol object's wrapper apart from the drawing: the label kept in place through a transform, the
// setters of the reference symbol, its scale and class, and which objects are symbol objects.

#include "SymbolObjectDrawFixture.h"

#include "host/VWTransformMatrix.h"

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::VWSymbolObjectObj;

class SymbolObjectDrawWrapper : public SymbolObjectDrawFixture {};

VWTransformMatrix SymbolDrawTurn(double degrees, const VWPoint3D& offset = {}) {
    VWTransformMatrix matrix;
    matrix.SetRotation(degrees, {0, 0, 1});
    matrix.SetOffset(offset);
    return matrix;
}

VWTransformMatrix SymbolDrawMirrorAcrossX() {
    return VWTransformMatrix({1, 0, 0}, {0, -1, 0}, {0, 0, 1}, false);
}

// The label position is written so that, seen through the object's new matrix, the label stands where it
// stood: the object turned a quarter counter-clockwise keeps a label that stood to its right there.
TEST_F(SymbolObjectDrawWrapper, TheLabelKeepsItsPlaceThroughATransform) {
    const struct {
        const char* what;
        WorldPt label;
        VWTransformMatrix matrix;
        WorldPt expected;
    } cases[] = {
        {"quarter turn", {100, 0}, SymbolDrawTurn(90), {0, -100}},
        {"the offset of the transform plays no part",
         {100, 0},
         SymbolDrawTurn(90, {5000, 300, 0}),
         {0, -100}},
        {"half turn", {100, 40}, SymbolDrawTurn(180), {-100, -40}},
        {"mirrored", {100, 40}, SymbolDrawMirrorAcrossX(), {100, -40}},
        {"label on the insertion point", {0, 0}, SymbolDrawTurn(33), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object =
            SymbolObject({0, 0, 0}, {{"ControlPoint01X", std::to_string(c.label.x)},
                                     {"ControlPoint01Y", std::to_string(c.label.y)}});
        VWSymbolObjectObj(object).TransformLabelPosition(c.matrix);
        EXPECT_NEAR(Real(object, "ControlPoint01X"), c.expected.x, 1e-9);
        EXPECT_NEAR(Real(object, "ControlPoint01Y"), c.expected.y, 1e-9);

        VWTransformMatrix turned = c.matrix;
        turned.SetOffset({});
        const VWPoint3D inDrawing =
            turned.PointTransform({Real(object, "ControlPoint01X"), Real(object, "ControlPoint01Y"), 0});
        EXPECT_NEAR(inDrawing.x, c.label.x, 1e-9);
        EXPECT_NEAR(inDrawing.y, c.label.y, 1e-9);
    }
}

TEST_F(SymbolObjectDrawWrapper, SettersWriteTheirParameters) {
    const MCObjectHandle object =
        SymbolObject({0, 0, 0}, {{"ControlPoint01X", "80"}, {"ControlPoint01Y", "-20"}});
    VWSymbolObjectObj wrapper(object);
    wrapper.SetReferenceSymbol("Tower");
    EXPECT_EQ(wrapper.GetReferenceSymbol(), "Tower");
    EXPECT_EQ(Param(object, "ReferenceSymbol"), "Tower");

    const struct {
        int16_t hostScaleType;
        const char* expectedMode;
    } scales[] = {{1, "0"}, {2, "1"}, {3, "2"}, {0, "-1"}};
    for (const auto& scale : scales) {
        wrapper.SetSymbolScale(scale.hostScaleType, 2, 3, 4);
        EXPECT_EQ(Param(object, "ReferenceSymbolScale"), scale.expectedMode) << scale.hostScaleType;
    }
    EXPECT_DOUBLE_EQ(Real(object, "RefSymbolScaleX"), 2);
    EXPECT_DOUBLE_EQ(Real(object, "RefSymbolScaleY"), 3);
    EXPECT_DOUBLE_EQ(Real(object, "RefSymbolScaleZ"), 4);

    wrapper.SetSymbolObjectClass("Sockets");
    EXPECT_EQ(Param(object, "Class"), "Sockets");

    wrapper.ResetLabelPosition();
    EXPECT_EQ(Real(object, "ControlPoint01X"), 0);
    EXPECT_EQ(Real(object, "ControlPoint01Y"), 0);
}

// A symbol object is known by its parametric record "QV_SymbolObject"; the test type carries its own.
TEST_F(SymbolObjectDrawWrapper, ASymbolObjectIsAPluginObjectWithTheSymbolObjectRecord) {
    HostObject* format = Doc().CreateRecordFormat(VWSymbolObjectObj::kUniversalName);
    const MCObjectHandle carrying = SymbolObject();
    Doc().AttachRecord(carrying, format);
    HostObject* group = Doc().CreateObject(ObjectKinds::Group);
    Doc().AttachRecord(group, format);
    const struct {
        const char* what;
        MCObjectHandle object;
        bool expected;
    } cases[] = {
        {"plug-in object with the record", carrying, true},
        {"plug-in object without it", SymbolObject(), false},
        {"another object with the record", group, false},
        {"null", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWSymbolObjectObj::IsSymbolObjectObj(c.object), c.expected) << c.what;
}

} // namespace
