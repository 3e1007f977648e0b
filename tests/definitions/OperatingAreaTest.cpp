// Operating areas of an object: how they are stored under "QVOA", the undo event of their own that saving
// opens, switching them on and off, lists that end in an entry that cannot be read completely, and the
// shapes drawn for each kind of area.

#include "definitions/OperatingArea.h"
#include "frame/UndoSupport.h"
#include "support/HostFixture.h"
#include "support/SerializerGroup.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;

// The tag under which the tests look straight into the object's stored values, past the functions
// under test.
constexpr OSType kQVOA = MakeOSType("QVOA");
// The two samples differ in each respect the tests need: circle and sector, positive and negative
// radius, active and inactive, with and without a class name. After the radius come the angle and
// then the direction, so kSwing covers 90 degrees starting at 45.
const sOperatingArea kReach{"Reach", sOperatingArea::kCircle, 1500, 0, 0, true, "Areas-Reach"};
const sOperatingArea kSwing{"Swing", sOperatingArea::kSector, -800, 90, 45, false, ""};

// Gives each test a fresh group object to hold the areas.
class OperatingAreaTest : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }

    // Reads into a new vector each time, because Get appends to what it is given.
    std::vector<sOperatingArea> Stored() {
        std::vector<sOperatingArea> areas;
        OperatingArea::Get(device, areas);
        return areas;
    }

    HostObject* device = nullptr;

    void SetUp() override {
        HostFixture::SetUp();
        device = Doc().CreateObject(ObjectKinds::Group);
    }
};

// Pins down the stored layout itself, which existing drawings depend on, and then the reading and
// replacing built upon it.
TEST_F(OperatingAreaTest, AreasAreStoredOnTheObjectEntryByEntry) {
    OperatingArea::Save(device, {kReach, kSwing});

    const Standin::TaggedValues& stored = device->tagged.at(kQVOA);
    // Seven fields for each of two areas. A field has its own group, numbered 1 to 7, and the
    // index within the group is the position of the area.
    EXPECT_EQ(stored.size(), 14u);
    EXPECT_EQ(stored.at({SerializerGroup(1), 0}), TVariableBlock("Reach"));
    EXPECT_EQ(stored.at({SerializerGroup(2), 0}), TVariableBlock(int16_t{1}))
        << "the type is stored in 16 bits";
    // The radius is stored with its sign. It is made positive only when the shape is drawn.
    EXPECT_EQ(stored.at({SerializerGroup(3), 1}), TVariableBlock(-800.0));
    EXPECT_EQ(stored.at({SerializerGroup(4), 1}), TVariableBlock(90.0));
    EXPECT_EQ(stored.at({SerializerGroup(5), 1}), TVariableBlock(45.0));
    EXPECT_EQ(stored.at({SerializerGroup(6), 1}), TVariableBlock(false));
    EXPECT_EQ(stored.at({SerializerGroup(7), 0}), TVariableBlock("Areas-Reach"));

    std::vector<sOperatingArea> areas{kSwing};
    EXPECT_TRUE(OperatingArea::Get(device, areas));
    EXPECT_THAT(areas, ElementsAre(kSwing, kReach, kSwing)) << "the stored areas are appended";

    // Saving one area over two must also remove the values at index 1, otherwise the old second
    // area would be read again.
    OperatingArea::Save(device, {kSwing});
    EXPECT_THAT(Stored(), ElementsAre(kSwing)) << "saving replaces every stored area";
    OperatingArea::Save(device, {});
    EXPECT_TRUE(Stored().empty());
    // The assignment empties the vector and hands it on in one step. With nothing stored, Get
    // returns false.
    EXPECT_FALSE(OperatingArea::Get(device, areas = {}));
}

// Save needs no event from its caller, but it must also fit inside one that is already open.
TEST_F(OperatingAreaTest, SavingOpensAnUndoEventOfItsOwn) {
    OperatingArea::Save(device, {kReach});
    const auto& events = Doc().Journal().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Manage operating areas");
    EXPECT_EQ(events[0].method, 21);
    EXPECT_FALSE(events[0].records.empty());
    // No text was asked for that the host could not supply, so the event's name comes from a
    // string that exists.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());

    // Undoing an enclosing event takes the areas back.
    {
        CUndoSupport outer(21, "Dialog");
        OperatingArea::Save(device, {kSwing, kSwing});
        // With the state set to false, the event is taken back when the scope ends, together with
        // the Save inside it. The check therefore has to stand after the block.
        outer.SetState(false);
    }
    EXPECT_THAT(Stored(), ElementsAre(kReach));
}

// Unlike Save, Activate opens no event, so undoing its change is up to the caller.
TEST_F(OperatingAreaTest, ActivateSwitchesEveryAreaInTheCallersEvent) {
    OperatingArea::Save(device, {kReach, kSwing});
    {
        CUndoSupport event(21, "Switch");
        OperatingArea::Activate(device, true);
        // Type 2 is the sector. Only the active flag differs from kSwing.
        EXPECT_THAT(Stored(), ElementsAre(kReach, sOperatingArea{"Swing", 2, -800, 90, 45, true, ""}));
        OperatingArea::Activate(device, false);
        // Both areas are inactive at this point. The mix of one active and one inactive found
        // after the block can therefore come only from the undo.
        event.SetState(false);
    }
    EXPECT_THAT(Stored(), ElementsAre(kReach, kSwing));
    // The one event is that of the first Save; the event taken back above is not counted.
    EXPECT_EQ(Doc().Journal().Events().size(), 1u) << "no event of its own";

    OperatingArea::Activate(device, false);
    for (const sOperatingArea& area : Stored())
        EXPECT_FALSE(area.active);
}

// Damages the middle one of three areas in different ways. The third is whole, but must not be
// read, since nothing after a gap counts.
TEST_F(OperatingAreaTest, ReadingStopsAtTheFirstIncompleteEntry) {
    struct Damage {
        const char* label;
        int32_t group;
        TVariableBlock value; // written over entry 1 of the group; empty removes it
    };
    // The first three cases remove a value, the others replace it with one of another type. A type
    // number in 32 bits is refused although it has the right value, because the field is stored in
    // 16.
    const std::vector<Damage> damages = {
        {"missing name", 1, {}},
        {"missing class name", 7, {}},
        {"missing active flag", 6, {}},
        {"type in 32 bits", 2, TVariableBlock(int32_t{1})},
        {"name that is a number", 1, TVariableBlock(3.0)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.label);
        // Writes all three areas anew, so the damage of the previous case is gone.
        OperatingArea::Save(device, {kReach, kSwing, kReach});
        Standin::TaggedValues& stored = device->tagged.at(kQVOA);
        if (damage.value.GetType() == TVariableBlock::kEmpty) {
            // Requires that one value was really removed. A wrong key would otherwise leave the
            // areas whole and blur the cause of the failure.
            ASSERT_EQ(stored.erase({SerializerGroup(damage.group), 1}), 1u);
        } else {
            stored.at({SerializerGroup(damage.group), 1}) = damage.value;
        }
        EXPECT_THAT(Stored(), ElementsAre(kReach));
    }
}

TEST_F(OperatingAreaTest, NullHandlesAreRefused) {
    OperatingArea::Save(device, {kReach});
    HostObject* container = Doc().CreateObject(ObjectKinds::Group);
    // Taken after the container is created, so the comparison at the end sees only what the
    // refused calls might change.
    const nlohmann::json before = Doc().Save();

    // Holds an entry in advance to show that a refused Get neither adds to the list nor clears it.
    std::vector<sOperatingArea> areas{kSwing};
    EXPECT_FALSE(OperatingArea::Get(nullptr, areas));
    EXPECT_THAT(areas, ElementsAre(kSwing));
    OperatingArea::Save(nullptr, {kSwing});
    OperatingArea::Activate(nullptr, false);
    OperatingArea::Draw(nullptr, container, {0, 0});
    OperatingArea::Draw(device, nullptr, {0, 0});

    EXPECT_EQ(Doc().Save(), before);
    EXPECT_EQ(Doc().Journal().Events().size(), 1u) << "no further undo event";
}

struct DrawCase {
    const char* label;
    sOperatingArea area;
    std::optional<ObjectKind> shape; // none: nothing is drawn
};

// Types 1 and 2 are circle and sector, 3 is drawn like 2, and 0 and 4 lie outside the drawable
// range. The first case has a negative radius, yet its shape is expected to be the same size as
// the others.
const std::vector<DrawCase> kDrawCases = {
    {"circle", {"A", 1, -250, 30, 10, true, ""}, ObjectKinds::Oval},
    {"sector", {"A", 2, 250, 30, 10, true, ""}, ObjectKinds::Arc},
    {"diamond, drawn as a sector", {"A", 3, 250, 30, 10, true, ""}, ObjectKinds::Arc},
    {"no shape", {"A", 0, 250, 30, 10, true, ""}, std::nullopt},
    {"unknown type", {"A", 4, 250, 30, 10, true, ""}, std::nullopt},
    {"inactive circle", {"A", 1, 250, 30, 10, false, ""}, std::nullopt},
};

TEST_F(OperatingAreaTest, EachActiveAreaDrawsItsShapeIntoTheContainer) {
    for (const DrawCase& draw : kDrawCases) {
        SCOPED_TRACE(draw.label);
        OperatingArea::Save(device, {draw.area});
        // A new container for each case, so that the shapes counted below come from this case
        // alone.
        HostObject* container = Doc().CreateObject(ObjectKinds::Group);
        OperatingArea::Draw(device, container, {100, 200});

        const std::vector<HostObject*> shapes = Standin::Document::Members(container);
        // Ends the test on a wrong count, so front() below is never called on an empty list.
        ASSERT_EQ(shapes.size(), draw.shape ? 1u : 0u);
        if (!draw.shape)
            continue;
        const HostObject* shape = shapes.front();
        EXPECT_EQ(shape->kind, *draw.shape);
        // Position (100, 200) and radius 250 give 100 - 250 = -150 and 200 - 250 = -50 for one
        // corner, and 350 and 450 for the other.
        EXPECT_EQ(shape->points, (std::vector<WorldPt3>{{-150, -50, 0}, {350, 450, 0}}))
            << "the square around the position, with the radius taken positive";
        if (shape->kind == ObjectKinds::Arc) {
            // The area holds angle 30 before direction 10, while the arc holds the start first,
            // hence the swapped order.
            EXPECT_EQ(shape->arc, (Standin::ArcAngles{10, 30})) << "from the direction over the angle";
        }
        // An area without a class name leaves its shape in class 0.
        EXPECT_EQ(shape->classIndex, 0);
    }
}

// Two active areas name the same class, which does not exist yet. It has to be created once and
// used for both shapes.
TEST_F(OperatingAreaTest, AClassNameGivesTheShapeThatClass) {
    OperatingArea::Save(device, {kReach, kSwing, sOperatingArea{"B", 2, 100, 90, 0, true, "Areas-Reach"}});
    HostObject* container = Doc().CreateObject(ObjectKinds::Group);
    OperatingArea::Draw(device, container, {0, 0});

    const auto index = Doc().Classes().Find("Areas-Reach");
    ASSERT_TRUE(index.has_value()) << "the missing class is added";
    const std::vector<HostObject*> shapes = Standin::Document::Members(container);
    ASSERT_EQ(shapes.size(), 2u) << "the inactive sector is not drawn";
    EXPECT_EQ(shapes[0]->kind, ObjectKinds::Oval);
    EXPECT_EQ(shapes[0]->classIndex, *index);
    EXPECT_EQ(shapes[1]->kind, ObjectKinds::Arc);
    EXPECT_EQ(shapes[1]->classIndex, *index);

    // Copied before the document is loaded again, since the pointers in shapes belong to the state
    // before loading.
    const std::vector<WorldPt3> corners = shapes[1]->points;
    // The name is what makes the container findable after loading, when the old pointer no longer
    // serves.
    Doc().SetName(container, "Drawn");
    // Goes through text and back, as a saved drawing would, so each value has to survive being
    // written out.
    Doc().Load(nlohmann::json::parse(Doc().Save().dump()));
    const std::vector<HostObject*> loaded = Standin::Document::Members(Doc().Find("Drawn"));
    ASSERT_EQ(loaded.size(), 2u) << "the shapes are kept with the drawing";
    // The third area has angle 90 and direction 0, so its arc starts at 0 and runs over 90.
    EXPECT_EQ(loaded[1]->arc, (Standin::ArcAngles{0, 90}));
    EXPECT_EQ(loaded[1]->points, corners);
}

} // namespace
