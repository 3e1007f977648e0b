// A value that is not finite, handed to any call that would store it (a point, a vertex, a placement, a
// matrix, an angle, a variable, tagged data, a numeric record field): the host refuses it with the call's
// failure, changes nothing, and the drawing still saves.

#include "standin/DocumentFixture.h"
#include "support/NonFinite.h"

#include <gmock/gmock.h>

namespace {

// A drawing of one of each object a call stores a value on.
class NonFiniteValues : public DocumentFixture {
protected:
    // Each object here is a target for calls in the table below. They must exist and be valid, so
    // that a refusal is not owed to a missing target; a failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        layer = doc.CreateLayer("Level 1");
        polygon = sdk.Create3DPolygon();
        // Two vertices give the SetVertex case an index 1 to address.
        ASSERT_TRUE(sdk.AddVertex(polygon, {0, 0, 0}));
        ASSERT_TRUE(sdk.AddVertex(polygon, {100, 0, 0}));
        plan = sdk.CreatePolygon();
        for (const WorldPt3& vertex : std::vector<WorldPt3>{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}})
            ASSERT_TRUE(sdk.AddVertex(plan, vertex));
        curve = sdk.CreateNurbsCurve({0, 0, 0}, true, 1);
        ASSERT_TRUE(sdk.Add3DVertex(curve, {100, 0, 0}, true));
        stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
        // The answer 0 is the index that the SetCustomControlPoint case passes later.
        ASSERT_EQ(sdk.CreateCustomControlPoint(stake, 1), 0);
        // The SetTaggedEntryValue case writes to this entry, so its tag, its number 1 and its real
        // type must match the ones used there.
        ASSERT_TRUE(sdk.CreateTaggedEntry(stake, kTag, 1, kTaggedValueType_Real, 1));
        text = sdk.CreateTextBlock("Note", {0, 0});
        symbol = doc.CreateSymbolDefinition("Valve");
        HostObject* format = doc.CreateRecordFormat("Asset");
        ASSERT_EQ(doc.AddField(format, {"Load", 3, "1", {}, {}, {}}), 0);
        // The record hangs on the 3D polygon, and its field 0 is the one the SetFieldValue case
        // writes to.
        record = doc.AttachRecord(polygon, format);
    }

    // Shared by the entry made in SetUp and by the tagged data cases, which must name the same tag
    // to reach it.
    static constexpr OSType kTag = MakeOSType("QVxx");
    HostObject* layer = nullptr;
    HostObject* polygon = nullptr;
    HostObject* plan = nullptr;
    HostObject* curve = nullptr;
    HostObject* stake = nullptr;
    HostObject* text = nullptr;
    HostObject* symbol = nullptr;
    HostObject* record = nullptr;
};

// Each case puts the bad value into one argument and leaves the others ordinary, so a refusal
// points at that value. Besides the answer, the saved text of the whole drawing is compared before
// and after each call.
TEST_F(NonFiniteValues, EveryCallThatStoresAValueRefusesOneThatIsNotFinite) {
    // Each call answers whether it refused; a call that answers nothing counts as refusing, the unchanged
    // drawing telling whether it did.
    struct Case {
        const char* call;
        std::function<bool(double)> refuses;
    };
    // Spoils a single element and leaves the rest as a new matrix has them, so a check that looks
    // at a few elements only, such as the offsets, could let it through.
    const auto matrix = [](double bad) {
        TransformMatrix spoiled;
        spoiled.v[1][0] = bad;
        return spoiled;
    };
    const Case cases[] = {
        {"CreateLocus",
         [this](double bad) {
             return !sdk.CreateLocus({bad, 0});
         }},
        {"CreateLocus3D",
         [this](double bad) {
             return !sdk.CreateLocus3D({0, 0, bad});
         }},
        {"CreateLine",
         [this](double bad) {
             return !sdk.CreateLine({0, 0}, {0, bad});
         }},
        {"CreateRectangle",
         [this](double bad) {
             return !sdk.CreateRectangle({bad, 0}, {1, 1});
         }},
        {"CreateOval",
         [this](double bad) {
             return !sdk.CreateOval({0, 0}, {bad, 1});
         }},
        {"CreateArc of the angle",
         [this](double bad) {
             return !sdk.CreateArc({0, 0}, {1, 1}, bad, 90);
         }},
        {"CreateRRectangle of the corner",
         [this](double bad) {
             return !sdk.CreateRRectangle({0, 0}, {10, 10}, bad, 1);
         }},
        {"CreateNurbsCurve",
         [this](double bad) {
             return !sdk.CreateNurbsCurve({bad, 0, 0}, true, 3);
         }},
        {"CreateTextBlock",
         [this](double bad) {
             return !sdk.CreateTextBlock("Note", {0, bad});
         }},
        {"CreateCustomObject",
         [this](double bad) {
             return !sdk.CreateCustomObject("Stake Object", {bad, 0, 0}, 0);
         }},
        {"CreateCustomObject turned",
         [this](double bad) { return !sdk.CreateCustomObject("Stake Object", {}, bad); }},
        {"PlaceSymbol",
         [this](double bad) {
             return !sdk.PlaceSymbol(symbol, {bad, 0}, 0);
         }},
        {"PlaceSymbol turned", [this](double bad) { return !sdk.PlaceSymbol(symbol, {}, bad); }},
        {"SetVertex",
         [this](double bad) {
             return !sdk.SetVertex(polygon, 1, {bad, 0, 0});
         }},
        {"AddVertex",
         [this](double bad) {
             return !sdk.AddVertex(polygon, {0, 0, bad});
         }},
        {"AddVertex of a plan polygon",
         [this](double bad) {
             // The plan polygon's vertices all lie at z 0, but a bad z is refused there as well.
             return !sdk.AddVertex(plan, {0, 0, bad});
         }},
        {"SetVertexArcRadius", [this](double bad) { return !sdk.SetVertexArcRadius(plan, 1, bad); }},
        {"Add3DVertex",
         [this](double bad) {
             return !sdk.Add3DVertex(curve, {0, bad, 0}, true);
         }},
        {"NurbsSetPt3D",
         [this](double bad) {
             return !sdk.NurbsSetPt3D(curve, 0, 1, {bad, 0, 0});
         }},
        {"AddNurbsPiece of a knot",
         [this](double bad) {
             // Two points of degree 1 need 2 + 1 + 1 = 4 knots, and four are given, so the counts
             // agree and the last knot's value is what is wrong with the piece.
             return !sdk.AddNurbsPiece(curve, {1, {{0, 0, 0}, {1, 0, 0}}, {1, 1}, {0, 0, 1, bad}});
         }},
        {"MoveObject",
         [this](double bad) {
             sdk.MoveObject(polygon, {1, bad, 0});
             return true;
         }},
        {"TransformObject",
         [&](double bad) {
             // These cases capture by reference because they need the local matrix helper besides
             // the fixture. That holds as long as the table is used within this test, as it is.
             sdk.TransformObject(polygon, matrix(bad));
             return true;
         }},
        {"SetEntityMatrix", [&](double bad) { return !sdk.SetEntityMatrix(stake, matrix(bad)); }},
        {"SetCustomControlPoint",
         [this](double bad) {
             return !sdk.SetCustomControlPoint(stake, 0, {0, 0, bad});
         }},
        {"SetObjectVariable of a real",
         [this](double bad) { return !sdk.SetObjectVariable(text, 17, TVariableBlock(bad)); }},
        {"SetProgramVariable of a real",
         [this](double bad) { return !sdk.SetProgramVariable(4000, TVariableBlock(bad)); }},
        {"SetTaggedValue of a real",
         [this](double bad) { return !sdk.SetTaggedValue(stake, kTag, 0, 0, TVariableBlock(bad)); }},
        {"SetTaggedValue of a matrix",
         [&](double bad) { return !sdk.SetTaggedValue(stake, kTag, 0, 1, TVariableBlock(matrix(bad))); }},
        {"SetTaggedValue of a point",
         [this](double bad) {
             // The three SetTaggedValue cases differ in their last number (0, 1 and 2), so the
             // real, the matrix and the point do not share a place.
             return !sdk.SetTaggedValue(stake, kTag, 0, 2, TVariableBlock(WorldPt3{0, bad, 0}));
         }},
        {"SetTaggedEntryValue",
         [this](double bad) {
             return !sdk.SetTaggedEntryValue(stake, kTag, 1, kTaggedValueType_Real, 0, TVariableBlock(bad));
         }},
        {"SetFieldValue of a real field",
         [this](double bad) { return !sdk.SetFieldValue(record, 0, TVariableBlock(bad).GetTXString()); }},
        {"SetLayerElevation", [this](double bad) { return !sdk.SetLayerElevation(layer, 0, bad); }},
        {"SetViewMatrix",
         [&](double bad) {
             sdk.SetViewMatrix(layer, matrix(bad));
             return true;
         }},
        {"SetObjectBeginningMarker",
         [this](double bad) {
             // The beginning marker is spoiled in its second number and the end marker in its
             // third, so the pair covers two members of the same type.
             sdk.SetObjectBeginningMarker(polygon, {1, bad, 0}, true);
             return true;
         }},
        {"SetObjectEndMarker",
         [this](double bad) {
             sdk.SetObjectEndMarker(polygon, {1, 2, bad}, true);
             return true;
         }},
    };
    for (const Case& c : cases) {
        // NaN needs its own round: every ordered comparison with it is false, so a range check
        // that catches both infinities can still let it pass.
        for (const double bad : {kInf, -kInf, kNaN}) {
            SCOPED_TRACE(std::string(c.call) + " of " + std::to_string(bad));
            // Taken anew in each round, so that a call which does change the drawing fails in its
            // own round and not in those after it.
            const std::string before = doc.SaveText();

            EXPECT_TRUE(c.refuses(bad));

            // Declared outside the macro because the assignment runs in a scope of its own. If
            // saving throws, the text stays empty and the comparison below fails as well.
            std::string after;
            EXPECT_NO_THROW(after = doc.SaveText());
            // The comparison covers the whole drawing, so it also finds an object that a refused
            // create call left behind.
            EXPECT_EQ(after, before) << "nothing changed";
        }
    }
}

// A flexible duct's sections of 1e308 once became curves of infinite points, and its loft could no longer
// be saved: a shape whose curve the host cannot work out in finite numbers makes none.
TEST_F(NonFiniteValues, AShapeWhoseCurveIsNotFiniteMakesNoCurve) {
    // The corners are finite, so the oval itself is accepted. Its width is 1e308 + 1e308 = 2e308,
    // above the largest double of about 1.8e308, so working out the curve overflows to infinity.
    const MCObjectHandle oval = sdk.CreateOval({-1e308, 1e308}, {1e308, -1e308});
    ASSERT_NE(oval, nullptr);
    // Taken after the oval is made, so that the comparison concerns the conversion alone.
    const std::string before = doc.SaveText();

    EXPECT_EQ(sdk.ConvertToNurbs(oval, false), nullptr);

    EXPECT_TRUE(doc.Contains(oval)) << "the shape stays";
    EXPECT_EQ(doc.SaveText(), before);
}

} // namespace
