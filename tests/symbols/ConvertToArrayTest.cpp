// The command "ConvertToArrayObject": the selected objects that are no arrays move into the profile group of
// a new array standing where the first of them stood, each on the array's origin in plan at its own height;
// the array then makes its copies. The whole run is one undo event; with nothing selected the user is told
// so, and a selection of arrays only changes nothing.

#include "SymbolObjectExtFixture.h"
#include "symbols/CMenu_ConvertToArrayObject.h"
#include "symbols/VWArrayObj.h"

#include <cmath>
#include <numbers>

namespace {

using VWFC::VWObjects::VWArrayObj;
using Zeruzid::CMenu_ConvertToArrayObject_EventSink;

class ArrConvTest : public SymbolObjectExtFixture {
protected:
    // An instance of the symbol "Desk" (made on first use) at the point turned by the angle, selected.
    MCObjectHandle Desk(const WorldPt3& at, double degrees = 0) {
        const MCObjectHandle definition = Doc().Find("Desk") ? Doc().Find("Desk") : DefineSymbol("Desk");
        const MCObjectHandle desk = sdk.PlaceSymbol(definition, {at.x, at.y}, degrees);
        TransformMatrix matrix;
        sdk.GetEntityMatrix(desk, matrix);
        matrix.offset.z = at.z;
        sdk.SetEntityMatrix(desk, matrix);
        sdk.SetSelected(desk, true);
        return desk;
    }
    // An array placed as the host places one, selected.
    MCObjectHandle Array(const WorldPt3& at) {
        const MCObjectHandle array = sdk.CreateCustomObject(VWArrayObj::kUniversalName, at, 0);
        EXPECT_NE(array, nullptr);
        sdk.SetSelected(array, true);
        return array;
    }
    std::vector<MCObjectHandle> Arrays() {
        std::vector<MCObjectHandle> found;
        for (const MCObjectHandle object : LayerObjects())
            if (VWArrayObj::IsParametricObject(object, VWArrayObj::kUniversalName))
                found.push_back(object);
        return found;
    }
    WorldPt3 Offset(MCObjectHandle object) {
        TransformMatrix matrix;
        EXPECT_TRUE(sdk.GetEntityMatrix(object, matrix));
        return matrix.offset;
    }
    size_t Events() { return Doc().Journal().Events().size(); }
};

// A desk at (500, 300) with the array's defaults (one cell, inner boundary, a frame of 1000 on every axis):
// the copy stands half the frame off the array's origin.
TEST_F(ArrConvTest, ADeskBecomesTheArraysReferenceObjectOnItsOriginAndIsCopiedIntoTheCell) {
    const MCObjectHandle desk = Desk({500, 300, 0});
    const size_t events = Events();
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();

    const std::vector<MCObjectHandle> arrays = Arrays();
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(Offset(arrays[0]), (WorldPt3{500, 300, 0}));
    const VWArrayObj array(arrays[0]);
    EXPECT_EQ(array.GetReferenceObjects(), std::vector<MCObjectHandle>{desk});
    EXPECT_EQ(Offset(desk), (WorldPt3{0, 0, 0}));
    const std::vector<VWArrayObj::SAssociatedObject> copies = array.GetAssociatedObjects();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(sdk.GetSymbolDefinition(copies[0].object), Doc().Find("Desk"));
    EXPECT_EQ(Offset(copies[0].object), (WorldPt3{1000, 800, 500}));
    EXPECT_TRUE(app.Alerts().empty());
    ASSERT_EQ(Events(), events + 1);
    EXPECT_EQ(Doc().Journal().Events().back().name, "Convert to array");
}

// A turned desk keeps its turn in the profile group and its copy stands, turned the same, where an unturned
// desk's would: half the frame off the array's origin, not swung about the drawing's origin by the turn.
TEST_F(ArrConvTest, ATurnedDeskIsCopiedIntoTheCellWithItsTurn) {
    const double degrees = 30;
    const MCObjectHandle desk = Desk({500, 300, 0}, degrees);
    const TransformMatrix turned = desk->matrix;
    ASSERT_NEAR(turned.v[0][1], std::sin(degrees * std::numbers::pi / 180), 1e-12) << "the desk is turned";
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();

    const std::vector<MCObjectHandle> arrays = Arrays();
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(Offset(desk), (WorldPt3{0, 0, 0}));
    const std::vector<VWArrayObj::SAssociatedObject> copies = VWArrayObj(arrays[0]).GetAssociatedObjects();
    ASSERT_EQ(copies.size(), 1u);
    TransformMatrix copy;
    ASSERT_TRUE(sdk.GetEntityMatrix(copies[0].object, copy));
    EXPECT_NEAR(copy.offset.x, 500 + 500, 1e-9);
    EXPECT_NEAR(copy.offset.y, 300 + 500, 1e-9);
    EXPECT_NEAR(copy.offset.z, 500, 1e-9);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(copy.v[row][column], turned.v[row][column], 1e-12) << row << ", " << column;
}

// Every object goes onto the origin in plan, in the host's order, keeping its height; the array stands at the
// first one's place at height 0.
TEST_F(ArrConvTest, SeveralObjectsAllStandOnTheOriginAtTheirOwnHeights) {
    const MCObjectHandle first = Desk({2000, 1000, 750});
    const MCObjectHandle second = Desk({-400, 3000, 0});
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {100, 0});
    sdk.SetSelected(line, true);
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();

    const std::vector<MCObjectHandle> arrays = Arrays();
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(Offset(arrays[0]), (WorldPt3{2000, 1000, 0}));
    EXPECT_EQ(VWArrayObj(arrays[0]).GetReferenceObjects(),
              (std::vector<MCObjectHandle>{first, second, line}));
    EXPECT_EQ(Offset(first), (WorldPt3{0, 0, 750}));
    EXPECT_EQ(Offset(second), (WorldPt3{0, 0, 0}));
    EXPECT_EQ(Offset(line).x, 0);
    EXPECT_EQ(Offset(line).y, 0);
    EXPECT_EQ(VWArrayObj(arrays[0]).GetAssociatedObjects().size(), 3u) << "one copy of each in the one cell";
}

// An array in the selection stays as it was; the new array stands where the symbol stood, though the array
// came first in the drawing.
TEST_F(ArrConvTest, AnArrayInTheSelectionStaysAndOnlyTheSymbolIsConverted) {
    const MCObjectHandle existing = Array({5000, 0, 0});
    const TransformMatrix before = existing->matrix;
    const MCObjectHandle desk = Desk({2000, 1000, 0});
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();

    const std::vector<MCObjectHandle> arrays = Arrays();
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_EQ(arrays[0], existing);
    EXPECT_EQ(existing->matrix, before);
    EXPECT_TRUE(VWArrayObj(existing).GetReferenceObjects().empty());
    EXPECT_EQ(sdk.ParentObject(existing), Doc().Find("Design Layer-1"));
    EXPECT_EQ(Offset(arrays[1]), (WorldPt3{2000, 1000, 0}));
    EXPECT_EQ(VWArrayObj(arrays[1]).GetReferenceObjects(), std::vector<MCObjectHandle>{desk});
}

TEST_F(ArrConvTest, ASelectionOfArraysOnlyChangesNothingAndOpensNoEvent) {
    Array({0, 0, 0});
    Array({3000, 0, 0});
    const auto drawing = Doc().Save();
    const size_t events = Events();
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();
    EXPECT_EQ(Doc().Save(), drawing);
    EXPECT_EQ(Events(), events);
    EXPECT_TRUE(app.Alerts().empty());
}

TEST_F(ArrConvTest, NothingSelectedIsReportedWithoutAnEvent) {
    sdk.SetSelected(Desk({500, 300, 0}), false);
    const auto drawing = Doc().Save();
    const size_t events = Events();
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(Events(), events);
    EXPECT_EQ(Doc().Save(), drawing);
}

// The stand-in undoes an event while it is open, so the command runs inside one that stands for the user's
// undo: the array, its copies and the group go, the desks come back to their places on the layer.
TEST_F(ArrConvTest, UndoingTheConversionBringsTheSelectionBack) {
    Desk({500, 300, 0});
    Desk({2500, 300, 0});
    const auto layers = Doc().Save()["layers"];
    Doc().OpenUndoEvent();
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();
    ASSERT_EQ(Arrays().size(), 1u);
    Doc().UndoAndRemove();
    EXPECT_EQ(Doc().Save()["layers"], layers);
}

// The menu converts whatever item is chosen; the script routine is the same conversion (tests/frame).
TEST_F(ArrConvTest, TheMenuCommandConvertsWhicheverItemIsChosen) {
    for (const int32_t item : {0, 1}) {
        Desk({item * 3000.0, 0, 0});
        ASSERT_TRUE(app.RunExtensionMenu("ConvertToArrayObject", item));
        sdk.DeselectAll();
    }
    EXPECT_EQ(Arrays().size(), 2u);
    ExpectMenuCommand("ConvertToArrayObject", "Convert To Array");
}

} // namespace
