// Replacing symbols of a selection that holds an array's copy: the copy is the array's, which keeps each of
// its cells filled, so it is left as it is and named in the replacement's alert, while the plain instances
// beside it are replaced.

#include "ArrayObjectExtFixture.h"
#include "support/DrawingChanges.h"
#include "symbols/SymbolReplacement.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Zeruzid::ReplaceSymbolInstances;

class SymbolReplacementArrayTest : public ArrayObjectExtFixture {
protected:
    // The symbol instances on the layers standing at the point, whatever their symbol.
    size_t InstancesAt(const WorldPt3& place) {
        size_t count = 0;
        for (const MCObjectHandle object : LayerObjects())
            if (object->kind == ObjectKinds::SymbolInstance &&
                VWFC::Math::VWPoint3D(object->matrix.offset).DistanceTo(place) < 1e-6)
                ++count;
        return count;
    }
    std::string DefinitionOf(MCObjectHandle instance) {
        const MCObjectHandle definition = sdk.GetSymbolDefinition(instance);
        return definition ? sdk.GetObjectName(definition).GetStdString() : "";
    }
};

// An array of three desks along X; its middle copy and a plain desk beside the array are replaced by chairs.
// The plain desk becomes a chair; the copy stays a desk of the array and is named by its cell in the alert.
// The array's next regeneration finds one object in each cell, and undoing the replacement gives the
// drawing back.
TEST_F(SymbolReplacementArrayTest, AnArraysCopyIsLeftToItsArrayAndNamedInTheAlert) {
    const MCObjectHandle array = PlaceArray({{"Iterations_X", "3"}});
    const MCObjectHandle chair = DefineSymbol("Chair");
    const std::vector<MCObjectHandle> copies = Copies(array);
    ASSERT_EQ(copies.size(), 3u);
    const MCObjectHandle copy = copies[1];
    const WorldPt3 cell = ArrayObj::ReadCopyIndex(copy);
    const MCObjectHandle plain = sdk.PlaceSymbol(Doc().Find("Desk"), {5000, 0}, 0);
    ASSERT_NE(plain, nullptr);
    app.ClearAlerts();

    ASSERT_TRUE(ReplaceSymbolInstances({copy, plain}, chair, {}));

    EXPECT_FALSE(Doc().Contains(plain));
    ASSERT_EQ(InstancesAt({5000, 0, 0}), 1u);
    EXPECT_TRUE(Doc().Contains(copy));
    EXPECT_EQ(DefinitionOf(copy), "Desk");
    EXPECT_EQ(Copies(array), copies);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "Some symbols were not replaced:");
    EXPECT_EQ(app.Alerts()[0].advice, "   Desk (" + std::to_string(long(cell.x)) + ", " +
                                          std::to_string(long(cell.y)) + ", " + std::to_string(long(cell.z)) +
                                          "): part of an array: replace the array's reference object");

    sdk.ResetObject(array);
    const std::vector<WorldPt3> places = CopyPlaces(array);
    ASSERT_EQ(places.size(), 3u);
    for (const WorldPt3& place : places)
        EXPECT_EQ(InstancesAt(place), 1u) << place.x;

    const MCObjectHandle otherPlain = sdk.PlaceSymbol(Doc().Find("Desk"), {5000, 2000}, 0);
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       ReplaceSymbolInstances({copy, otherPlain}, chair, {});
                                   }),
              "");
}

// A selection of copies alone changes nothing in the drawing and names each copy, one to a line.
TEST_F(SymbolReplacementArrayTest, OnlyCopiesSelectedChangesNothingAndNamesEach) {
    const MCObjectHandle array = PlaceArray(kTwoByTwo);
    const MCObjectHandle chair = DefineSymbol("Chair");
    const std::vector<MCObjectHandle> copies = Copies(array);
    ASSERT_EQ(copies.size(), 4u);
    app.ClearAlerts();
    EXPECT_EQ(ChangesOf(Doc(), [&] { ReplaceSymbolInstances({copies[0], copies[3]}, chair, {}); }), "");
    ASSERT_EQ(app.Alerts().size(), 1u);
    const std::string advice = app.Alerts()[0].advice.GetStdString();
    EXPECT_EQ(std::ranges::count(advice, '\n'), 1) << advice;
}

} // namespace
