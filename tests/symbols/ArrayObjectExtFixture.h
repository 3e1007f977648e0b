#pragma once
// The host with the module (the array type among its extensions): arrays placed as the host places them,
// each with a profile group holding an instance of the symbol "Desk" at its origin, and the copies an array
// keeps in the drawing.

#include "SymbolObjectExtFixture.h"
#include "symbols/VWArrayObj.h"

#include <vector>

class ArrayObjectExtFixture : public SymbolObjectExtFixture {
protected:
    using ArrayObj = VWFC::VWObjects::VWArrayObj;

    // An array at the point, its profile group holding a desk at the array's origin, the values written and
    // regenerated.
    MCObjectHandle PlaceArray(const Overrides& values = {}, const WorldPt3& at = {}) {
        HostObject* desk = Doc().Find("Desk");
        if (!desk)
            desk = DefineSymbol("Desk");
        const MCObjectHandle array = sdk.CreateCustomObject(ArrayObj::kUniversalName, at, 0);
        EXPECT_NE(array, nullptr);
        const MCObjectHandle group = sdk.CreateGroup();
        Doc().CreateSymbolInstance(desk, group);
        EXPECT_TRUE(sdk.SetCustomObjectProfileGroup(array, group));
        Set(array, values);
        return array;
    }
    // The copies the array keeps, in the order the host lists them.
    static std::vector<MCObjectHandle> Copies(MCObjectHandle array) {
        std::vector<MCObjectHandle> copies;
        for (const ArrayObj::SAssociatedObject& copy : ArrayObj(array).GetAssociatedObjects())
            copies.push_back(copy.object);
        return copies;
    }
    // The places of the copies the array keeps, in the order the host lists them.
    static std::vector<WorldPt3> CopyPlaces(MCObjectHandle array) {
        std::vector<WorldPt3> places;
        for (const MCObjectHandle copy : Copies(array))
            places.push_back(copy->matrix.offset);
        return places;
    }
    // A 2 × 2 × 1 array by distribution: cells (1, 1, 1), (1, 2, 1), (2, 1, 1) and (2, 2, 1).
    static inline const Overrides kTwoByTwo{{"Iterations_X", "2"}, {"Iterations_Y", "2"}};
};
