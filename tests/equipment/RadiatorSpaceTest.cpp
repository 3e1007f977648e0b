// The space a radiator stands in: found by its test point in a space's outline and by height, kept by its
// stored identifier, found anew when the user moves the radiator.

#include "RadiatorFixture.h"
#include "equipment/VWRadiatorbj.h"

namespace {

// Places radiators in and around two adjoining rooms and checks which room each one records. SetUp
// builds the rooms before each test, and the tests then place, reset, move or drag a radiator and
// read the result back through Found. A room is matched by outline and height on first placement.
// After that the stored identifier decides what a reset does: inside the stored room the rows are
// refreshed, outside it the room is searched for again.
class RadiatorSpace : public RadiatorFixture {
protected:
    // Two rooms side by side, 3000 x 4000 each, net height 2500.
    void SetUp() override {
        RadiatorFixture::SetUp();
        kitchen = Space(
            "Space-Kitchen", {0, 0}, {3000, 4000},
            {{"11_Name", "Kitchen"}, {"Number", "101"}, {"11_Building", "A"}, {"11_Net Height", "2500"}});
        // The name "Custom" in 11_Name sends the lookup to the Name field, so this room is
        // expected as "Office". The kitchen carries its name directly in 11_Name.
        office = Space("Space-Office", {3000, 0}, {6000, 4000},
                       {{"11_Name", "Custom"},
                        {"Name", "Office"},
                        {"Number", "102"},
                        {"11_Building", "A"},
                        {"11_Net Height", "2500"}});
    }

    struct InSpace {
        std::string id, building, name, number;
        // Compares all four fields, so one stale row is enough to fail a test.
        friend bool operator==(const InSpace&, const InSpace&) = default;
        friend std::ostream& operator<<(std::ostream& out, const InSpace& s) {
            return out << '{' << s.id << ", " << s.building << ", " << s.name << ", " << s.number << '}';
        }
    };

    // Reads the radiator's own parameters, not the space's, so the result shows what the last
    // regeneration wrote.
    static InSpace Found(MCObjectHandle radiator) {
        return {Param(radiator, "__InSpace_ID"), Param(radiator, "InSpace_Building"),
                Param(radiator, "InSpace_RoomName"), Param(radiator, "InSpace_RoomNumber")};
    }

    MCObjectHandle kitchen = nullptr;
    MCObjectHandle office = nullptr;
};

TEST_F(RadiatorSpace, RadiatorTakesTheSpaceItsPointLiesIn) {
    const InSpace inKitchen{"Space-Kitchen", "A", "Kitchen", "101"};
    const InSpace inOffice{"Space-Office", "A", "Office", "102"};
    // A radiator that has never been in a space keeps the identifier's default "0". One that
    // leaves its space ends with an empty identifier instead, as the moving tests expect.
    const InSpace none{"0", "", "", ""};
    // The kitchen covers x 0 to 3000 and z 0 to 2500, both height limits included: 2500 is inside,
    // 2501 and -1 are not. In the left-hand case the insertion point, x 3200, is in the office,
    // but the 1000 long body extends left of it, so the kitchen is expected.
    const struct {
        const char* what;
        WorldPt3 at;
        double rotation;
        Overrides values;
        InSpace expected;
    } cases[] = {
        {"in the kitchen", {1000, 1000, 0}, 0, {}, inKitchen},
        {"custom name read from Name", {4000, 1000, 0}, 0, {}, inOffice},
        {"outside every space", {9000, 1000, 0}, 0, {}, none},
        {"body to the left of the point",
         {3200, 1000, 0},
         0,
         {{"RelativePosition", "0"}, {"ModelLength", "1000"}},
         inKitchen},
        {"at the space's own level", {1000, 1000, 0}, 0, {}, inKitchen},
        {"exactly at base plus net height", {1000, 1000, 2500}, 0, {}, inKitchen},
        {"above the net height", {1000, 1000, 2501}, 0, {}, none},
        {"below the space", {1000, 1000, -1}, 0, {}, none},
        // The turn does not move the test point: turned, (0, 700) would lie at (3600, 1000) in the office.
        {"turned radiator", {2900, 1000, 0}, -90, {{"ControlPoint01Y", "700"}}, inKitchen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle radiator = Radiator(c.values, c.at, c.rotation);
        EXPECT_EQ(Found(radiator), c.expected);
    }
}

TEST_F(RadiatorSpace, SpaceWithoutNetHeightHoldsOnlyRadiatorsAtItsLevel) {
    // With a net height of 0 the height range shrinks to the space's own level: z 0 still matches,
    // z 100 does not.
    Set(kitchen, {{"11_Net Height", "0"}});
    EXPECT_EQ(Found(Radiator({}, {1000, 1000, 0})).id, "Space-Kitchen");
    EXPECT_EQ(Found(Radiator({}, {1000, 1000, 100})).id, "0");
}

// The stored space keeps its room number on the radiator, while name and building follow the space.
TEST_F(RadiatorSpace, StoredSpaceRefreshesNameAndBuildingButKeepsTheRoomNumber) {
    const MCObjectHandle radiator = Radiator({{"ModelLength", "1000"}}, {1000, 1000, 0});
    ASSERT_EQ(Found(radiator).number, "101");
    // An empty 11_Name falls back to Name just as "Custom" does, hence "Pantry". The number
    // changes to 109 here, but the radiator must still show 101 after the reset.
    Set(kitchen, {{"11_Name", ""}, {"Name", "Pantry"}, {"Number", "109"}, {"11_Building", "B"}});
    sdk.ResetObject(radiator);
    EXPECT_EQ(Found(radiator), (InSpace{"Space-Kitchen", "B", "Pantry", "101"}));
    EXPECT_EQ(VWFC::VWObjects::VWRadiatorbj(radiator).GetDevice().spaceId, "Space-Kitchen");
}

TEST_F(RadiatorSpace, LeavingTheStoredSpaceFindsTheNewOneOrClearsTheRows) {
    const MCObjectHandle radiator = Radiator({}, {1000, 1000, 0});
    sdk.ResetObject(radiator);
    ASSERT_EQ(Found(radiator).id, "Space-Kitchen");

    TransformMatrix matrix;
    sdk.GetEntityMatrix(radiator, matrix);
    matrix.offset = {4000, 1000, 0};
    sdk.SetEntityMatrix(radiator, matrix);
    // Setting the matrix is followed by an explicit reset, which makes the radiator look for its
    // space again. The drag test has no such call and relies on the drop.
    sdk.ResetObject(radiator);
    EXPECT_EQ(Found(radiator), (InSpace{"Space-Office", "A", "Office", "102"}));

    // x 9000 lies beyond the office's right edge at 6000, so no space is found and all four rows
    // are emptied, the identifier included.
    matrix.offset = {9000, 1000, 0};
    sdk.SetEntityMatrix(radiator, matrix);
    sdk.ResetObject(radiator);
    EXPECT_EQ(Found(radiator), (InSpace{"", "", "", ""}));
}

// The radiator type declares its objects reset on a move: the drop finds the room the radiator now stands in.
TEST_F(RadiatorSpace, ARadiatorDraggedIntoAnotherRoomTakesThatRoom) {
    const struct {
        const char* what;
        WorldPt3 to;
        InSpace expected;
    } cases[] = {
        {"into the office", {4000, 1000, 0}, {"Space-Office", "A", "Office", "102"}},
        {"out of every room", {9000, 1000, 0}, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a fresh radiator in the kitchen, so the result of one drag cannot
        // carry over into the next.
        const MCObjectHandle radiator = Radiator({}, {1000, 1000, 0});
        ASSERT_EQ(Found(radiator).id, "Space-Kitchen");
        ASSERT_TRUE(app.Drag().Run(radiator, {1000, 1000, 0}, {c.to}));
        EXPECT_EQ(Found(radiator), c.expected);
    }
}

} // namespace
