// The space and the polygon a symbol object stands in: found by its insertion point in their outline and by
// height, kept by name while they hold the object, and shown in the label.

#include "SymbolObjectDrawFixture.h"

namespace {

// The space rows of a symbol object, or the space fields of its label (without identifier).
struct SymbolDrawSpaceRows {
    std::string id, building, name, number;
    friend bool operator==(const SymbolDrawSpaceRows&, const SymbolDrawSpaceRows&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SymbolDrawSpaceRows& s) {
        return out << '{' << s.id << ", " << s.building << ", " << s.name << ", " << s.number << '}';
    }
};

class SymbolObjectDrawConnections : public SymbolObjectDrawFixture {
protected:
    // Two rooms side by side, 3000 x 4000 each, net height 2700, and a zone polygon over the first.
    void SetUp() override {
        SymbolObjectDrawFixture::SetUp();
        office = Space("Space-1.01", {0, 0}, {3000, 4000},
                       {{"11_Name", "Custom"},
                        {"Name", "Office"},
                        {"11_NameDisplay", "Office 1.01"},
                        {"Number", "1.01"},
                        {"11_Building", "A"},
                        {"11_Net Height", "2700"}});
        store = Space("Space-1.02", {3000, 0}, {6000, 4000},
                      {{"11_Name", "Store"},
                       {"11_NameDisplay", "Store room"},
                       {"Number", "1.02"},
                       {"11_Building", "A"},
                       {"11_Net Height", "2700"}});
        Polygon("Zone A", {0, 0}, {3000, 4000});
    }

    static SymbolDrawSpaceRows Found(MCObjectHandle object) {
        return {Param(object, "__Space_ID"), Param(object, "Space_Building"), Param(object, "Space_RoomName"),
                Param(object, "Space_RoomNumber")};
    }
    SymbolDrawSpaceRows Shown(MCObjectHandle object) {
        return {"", LabelField(object, "SymbolObject_Label", "SpaceBuilding"),
                LabelField(object, "SymbolObject_Label", "SpaceRoomName"),
                LabelField(object, "SymbolObject_Label", "SpaceRoomNumber")};
    }

    // An object made away from every space and polygon, then moved to the point: what its regeneration there
    // found, it found by searching.
    MCObjectHandle MovedTo(WorldPt3 at) {
        const MCObjectHandle object = SymbolObject({-9000, -9000, 0});
        MoveTo(object, at);
        return object;
    }

    void MoveTo(MCObjectHandle object, WorldPt3 to) {
        TransformMatrix matrix;
        sdk.GetEntityMatrix(object, matrix);
        matrix.offset = to;
        sdk.SetEntityMatrix(object, matrix);
        sdk.ResetObject(object);
    }

    MCObjectHandle office = nullptr;
    MCObjectHandle store = nullptr;
};

const SymbolDrawSpaceRows kSymbolDrawOffice{"Space-1.01", "A", "Office", "1.01"};
const SymbolDrawSpaceRows kSymbolDrawStore{"Space-1.02", "A", "Store", "1.02"};
const SymbolDrawSpaceRows kSymbolDrawNoSpace{"0", "", "", ""};

TEST_F(SymbolObjectDrawConnections, TheSpaceIsFoundByTheInsertionPointAndHeight) {
    const struct {
        const char* what;
        WorldPt3 at;
        SymbolDrawSpaceRows expected;
    } cases[] = {
        {"custom name read from Name", {1000, 1000, 0}, kSymbolDrawOffice},
        {"named space", {4000, 1000, 0}, kSymbolDrawStore},
        {"outside every space", {9000, 1000, 0}, kSymbolDrawNoSpace},
        {"exactly at floor plus net height", {1000, 1000, 2700}, kSymbolDrawOffice},
        {"above the net height", {1000, 1000, 2700.5}, kSymbolDrawNoSpace},
        {"below the floor", {1000, 1000, -1}, kSymbolDrawNoSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = MovedTo(c.at);
        EXPECT_EQ(Found(object), c.expected);
        EXPECT_EQ(Shown(object),
                  (SymbolDrawSpaceRows{"", c.expected.building, c.expected.name, c.expected.number}));
    }
}

TEST_F(SymbolObjectDrawConnections, ASpaceWithoutNetHeightHoldsOnlyObjectsAtItsFloor) {
    VWFC::VWObjects::VWParametricObj(office).SetParamString("11_Net Height", "");
    EXPECT_EQ(Found(MovedTo({1000, 1000, 0})), kSymbolDrawOffice);
    EXPECT_EQ(Found(MovedTo({1000, 1000, 100})), kSymbolDrawNoSpace);
}

// Found again by its stored name, a space gives its display name as the room name.
TEST_F(SymbolObjectDrawConnections, TheStoredSpaceGivesItsDisplayName) {
    const MCObjectHandle object = MovedTo({1000, 1000, 0});
    ASSERT_EQ(Found(object), kSymbolDrawOffice);
    sdk.ResetObject(object);
    EXPECT_EQ(Found(object), (SymbolDrawSpaceRows{"Space-1.01", "A", "Office 1.01", "1.01"}));
    EXPECT_EQ(Shown(object), (SymbolDrawSpaceRows{"", "A", "Office 1.01", "1.01"}));
}

TEST_F(SymbolObjectDrawConnections, LeavingTheStoredSpaceFindsTheNextOrClearsTheRows) {
    const MCObjectHandle object = SymbolObject({1000, 1000, 0});
    MoveTo(object, {4000, 1000, 0});
    EXPECT_EQ(Found(object), kSymbolDrawStore);
    MoveTo(object, {9000, 1000, 0});
    EXPECT_EQ(Found(object), (SymbolDrawSpaceRows{"", "", "", ""}));
    EXPECT_EQ(Shown(object), (SymbolDrawSpaceRows{"", "", "", ""}));
}

// A stored name that names nothing any more is kept, with the rows it gave, when no space holds the object;
// the label, drawn from what this regeneration found, shows no space.
TEST_F(SymbolObjectDrawConnections, ADeletedStoredSpaceKeepsTheOldRows) {
    const MCObjectHandle object = MovedTo({1000, 1000, 0});
    ASSERT_EQ(Found(object), kSymbolDrawOffice);
    sdk.DeleteObject(office);
    sdk.ResetObject(object);
    EXPECT_EQ(Found(object), kSymbolDrawOffice);
    EXPECT_EQ(Shown(object), (SymbolDrawSpaceRows{"", "", "", ""}));
}

TEST_F(SymbolObjectDrawConnections, ThePolygonIsFoundKeptAndDropped) {
    Polygon("Zone B", {3000, 0}, {6000, 4000});
    const MCObjectHandle object = SymbolObject({1000, 1000, 0});
    EXPECT_EQ(Param(object, "Poly_Name"), "Zone A");
    EXPECT_EQ(LabelField(object, "SymbolObject_Label", "PolyName"), "Zone A");

    MoveTo(object, {4000, 1000, 0});
    EXPECT_EQ(Param(object, "Poly_Name"), "Zone B");
    MoveTo(object, {9000, 1000, 0});
    EXPECT_EQ(Param(object, "Poly_Name"), "");
    EXPECT_EQ(LabelField(object, "SymbolObject_Label", "PolyName"), "");
}

// Far from the origin, a polygon turned by 45 degrees holds what lies inside its outline, not what lies in
// the corners of its plan bounds; of two that hold the object the first in drawing order is taken, and a
// mirrored one (its corners clockwise) on the storey above holds as well.
TEST_F(SymbolObjectDrawConnections, ThePolygonIsFoundByItsOutlineFarFromTheOriginTurnedOrMirrored) {
    constexpr double kFar = 1e7;
    HostObject* turned = Doc().CreateObject(ObjectKinds::Polygon);
    turned->points = {
        {kFar - 2000, kFar, 0}, {kFar, kFar - 2000, 0}, {kFar + 2000, kFar, 0}, {kFar, kFar + 2000, 0}};
    ASSERT_TRUE(Doc().SetName(turned, "Turned"));
    sdk.SetActiveLayer(Layer("Upper"));
    HostObject* mirrored = Doc().CreateObject(ObjectKinds::Polygon);
    mirrored->points = {
        {kFar, kFar, 0}, {kFar, kFar + 3000, 0}, {kFar + 3000, kFar + 3000, 0}, {kFar + 3000, kFar, 0}};
    ASSERT_TRUE(Doc().SetName(mirrored, "Mirrored"));

    EXPECT_EQ(Param(SymbolObject({kFar - 1000, kFar + 500, 0}), "Poly_Name"), "Turned");
    EXPECT_EQ(Param(SymbolObject({kFar + 500, kFar + 500, 0}), "Poly_Name"), "Turned")
        << "first in drawing order";
    EXPECT_EQ(Param(SymbolObject({kFar + 1800, kFar + 1800, 0}), "Poly_Name"), "Mirrored")
        << "within the turned polygon's bounds, outside its outline";
    EXPECT_EQ(Param(SymbolObject({kFar - 1800, kFar - 1800, 0}), "Poly_Name"), "");
}

} // namespace
