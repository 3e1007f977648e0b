// Generating voids: a collider crossing a host makes one void at the centre of their intersection, given to
// a wall as a break; a host that lies within its collider in plan, an object meeting itself and bodies that
// only touch make none; an object met twice in one run (two definitions, two mappings) is done once; a second
// run updates what the first made. Whatever the input, the run leaves no solid behind, ends its undo event
// and closes its progress dialog; a run that makes nothing shows no report, unless a crossing could not be
// worked out.

#include "VoidGenerationFixture.h"

#include <algorithm>
#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class VoidGenerationTest : public VoidGenerationFixture {
protected:
    // Every object of the layers deleted, the alerts and progress forgotten; definitions and mappings stay
    // until stored again.
    void ClearDrawing() {
        for (HostObject* object : Doc().Traverse(TraversalOptions::AllDrawing))
            sdk.DeleteObject(object);
        app.ClearAlerts();
        progressSeen = app.Progress().Records().size();
    }
    // The duct's section widened by the factor across its length: the same duct, a wider body.
    static void Widen(MCObjectHandle duct, double factor) {
        for (WorldPt3& corner : duct->firstMember->points.Write())
            corner.x *= factor;
    }
    // The run left nothing open and nothing loose.
    void ExpectRunEndedCleanly(const char* what) {
        EXPECT_THAT(LooseSolids(), IsEmpty()) << what;
        EXPECT_FALSE(app.Doc().Journal().IsOpen()) << what;
        const std::vector<Standin::ProgressRecord>& records = app.Progress().Records();
        for (size_t index = progressSeen; index < records.size(); ++index)
            EXPECT_TRUE(records[index].closed) << what;
        EXPECT_THAT(FreeVoids(), IsEmpty()) << what << ": every void a break of its wall";
    }

    size_t progressSeen = 0;
};

struct GenerationCase {
    const char* what;
    std::function<void()> draw; // draws the objects and stores definitions and mappings
    const char* counts;         // created/updated
    size_t voids;
    std::vector<std::string> reports;
};

const std::vector<std::string> kOneCreated{"1 created, 0 updated"};

TEST_F(VoidGenerationTest, EachDrawingMakesItsVoidsAndLeavesNothingElse) {
    const GenerationCase cases[] = {
        {"one duct through one wall",
         [this] {
             Wall();
             Duct();
             StoreWallsAndDucts();
         },
         "1/0", 1, kOneCreated},
        {"a duct along the whole wall",
         [this] {
             Wall();
             Duct({-500, 0, 2500}, {4500, 0, 2500});
             StoreWallsAndDucts();
         },
         "0/0",
         0,
         {}},
        {"a wall both host and collider",
         [this] {
             Wall();
             const Definition walls = Walls();
             Store({walls}, {Pairing("Self", {walls}, {walls})});
         },
         "0/0",
         0,
         {}},
        {"a duct ending at the wall's face",
         [this] {
             Wall();
             Duct({1000, -1000, 2500}, {1000, -100, 2500});
             StoreWallsAndDucts();
         },
         "0/0",
         0,
         {}},
        {"a duct passing by",
         [this] {
             Wall();
             Duct({1000, 500, 2500}, {1000, 1500, 2500});
             StoreWallsAndDucts();
         },
         "0/0",
         0,
         {}},
        {"a wall in two host definitions",
         [this] {
             Wall();
             Duct();
             const Definition walls = Walls(), again = Selecting("Walls again", ObjectKinds::Wall, 5),
                              ducts = Ducts();
             Store({walls, again, ducts}, {Pairing("Building", {walls, again}, {ducts})});
         },
         "1/0", 1, kOneCreated},
        {"a duct in two collider definitions",
         [this] {
             Wall();
             Duct();
             const Definition walls = Walls(), ducts = Ducts(), again = Selecting("Ducts again", 24, 1);
             Store({walls, ducts, again}, {Pairing("Building", {walls}, {ducts, again})});
         },
         "1/0", 1, kOneCreated},
        {"a crossing in two mappings",
         [this] {
             Wall();
             Duct();
             const Definition walls = Walls(), ducts = Ducts();
             Store({walls, ducts},
                   {Pairing("Building", {walls}, {ducts}), Pairing("Again", {walls}, {ducts})});
         },
         "1/0", 1, kOneCreated},
        {"a mapping naming definitions not stored",
         [this] {
             Wall();
             Duct();
             const Definition ducts = Ducts();
             Store({ducts}, {Pairing("Building", {Walls()}, {ducts})});
         },
         "0/0",
         0,
         {}},
        {"colliders without a body",
         [this] {
             Wall();
             sdk.CreateRectangle({800, 100}, {1200, -100});
             const Definition walls = Walls(), plans = Selecting("Rectangles", ObjectKinds::Rectangle, 0);
             Store({walls, plans}, {Pairing("Building", {walls}, {plans})});
         },
         "0/0",
         0,
         {}},
        {"colliders without a closed body",
         [this] {
             Wall();
             Path({{1000, -1000, 2500}, {1000, 1000, 2500}});
             const Definition walls = Walls(), lines = Selecting("Lines", ObjectKinds::Polygon3D, 0);
             Store({walls, lines}, {Pairing("Building", {walls}, {lines})});
         },
         "0/0",
         0,
         {}},
        {"a wall without length",
         [this] {
             Wall({1000, 0, 0}, {1000, 0, 0});
             Duct();
             StoreWallsAndDucts();
         },
         "0/0",
         0,
         {}},
    };
    for (const GenerationCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        row.draw();
        Generate();
        EXPECT_EQ(Counts(), row.counts);
        EXPECT_THAT(AllVoids(), SizeIs(row.voids));
        EXPECT_EQ(Reports(), row.reports);
        ExpectRunEndedCleanly(row.what);
    }
}

// A solid whose body is open at one end (as a mesh brought in from elsewhere may be) crosses W1 where the
// default duct does: their boxes meet, but the host cannot tell their common volume. No void is made, and
// the report says so; the run leaves nothing behind but the drawing's own solid.
TEST_F(VoidGenerationTest, ACrossingTheHostCannotWorkOutIsReported) {
    Wall();
    HostObject* open = Doc().CreateObject(ObjectKinds::GenericSolid);
    open->mesh.points = {{800, -1000, 2400}, {1200, -1000, 2400}, {1200, 1000, 2400}, {800, 1000, 2400},
                         {800, -1000, 2600}, {1200, -1000, 2600}, {1200, 1000, 2600}, {800, 1000, 2600}};
    open->mesh.triangles = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5},
                            {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {3, 0, 4}, {3, 4, 7}};
    const Definition walls = Walls(), solids = Selecting("Solids", ObjectKinds::GenericSolid, 0);
    Store({walls, solids}, {Pairing("Building", {walls}, {solids})});
    Generate();
    EXPECT_EQ(Counts(), "0/0");
    EXPECT_THAT(AllVoids(), IsEmpty());
    EXPECT_THAT(Reports(),
                ElementsAre("0 created, 0 updated\nCrossings of a run and a host that could not be "
                            "worked out, left without a void: 1"));
    EXPECT_THAT(LooseSolids(), ElementsAre(open));
    EXPECT_FALSE(app.Doc().Journal().IsOpen());
}

// W1 along x and a 400 × 200 duct across it at x 1,000, 2.5 m up: their common volume is the box from
// (800, -100, 2400) to (1200, 100, 2600).
TEST_F(VoidGenerationTest, AVoidStandsAtTheIntersectionsCentreAsABreakOfItsWall) {
    const MCObjectHandle wall = Wall();
    const MCObjectHandle duct = Duct();
    StoreWallsAndDucts();
    Generate();
    ASSERT_EQ(sdk.GetNumBreaks(wall), 1);
    EXPECT_DOUBLE_EQ(BreakOffset(wall), 1000);
    const MCObjectHandle held = HeldVoid(wall);
    ASSERT_NE(held, nullptr);
    TransformMatrix placed;
    ASSERT_TRUE(sdk.GetObjectModelMatrix(held, placed));
    EXPECT_NEAR(placed.offset.x, 1000, 1e-6);
    EXPECT_NEAR(placed.offset.y, 0, 1e-6);
    EXPECT_NEAR(placed.offset.z, 2500, 1e-6);
    EXPECT_NEAR(Real(held, "NetWidth"), 400, 1e-6);
    EXPECT_NEAR(Real(held, "NetHeight"), 200, 1e-6);
    EXPECT_EQ(Param(held, "Shape"), "1");
    EXPECT_EQ(Param(held, "Discipline"), "2");
    EXPECT_EQ(Param(held, "__Host"), Reference(wall));
    EXPECT_EQ(Param(held, "__Source"), Reference(duct));
    // The body is drawn centred on the void: the void's box is the intersection's, in the wall.
    const WorldCube body =
        sdk.GetObjectCube(Standin::Document::RoleMember(held, Standin::MemberRole::ProfileGroup));
    EXPECT_NEAR(body.lower.x, -200, 1e-6);
    EXPECT_NEAR(body.upper.z, 100, 1e-6);
    ASSERT_THAT(DrawnOf(held, ObjectKinds::Extrude), SizeIs(1)) << "the duct's section over its depth";
    for (HostObject* drawn : DrawnOf(held, ObjectKinds::Extrude)) {
        const WorldCube cube = sdk.GetObjectCube(drawn);
        EXPECT_NEAR(cube.lower.x, -200, 1e-6);
        EXPECT_NEAR(cube.upper.y, 100, 1e-6);
        EXPECT_NEAR(cube.upper.z, 100, 1e-6);
    }
    EXPECT_THAT(FreeVoids(), IsEmpty());
    EXPECT_THAT(Reports(), ElementsAre("1 created, 0 updated"));
}

// The duct 2.5 m up in its layer crosses a wall standing 1,000 up (its break 1,500 above the wall's base) and
// a wall at 0 on a layer at elevation 3,000 (its break 2,500 above the base, the void 5,500 up in the model).
TEST_F(VoidGenerationTest, ABreakIsMeasuredFromItsWallsBase) {
    const struct {
        const char* what;
        double wallBase;
        double layerElevation;
    } cases[] = {{"a wall standing at 1,000", 1000, 0}, {"a wall on a layer at elevation 3,000", 0, 3000}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        Doc().ActiveLayer()->layer.elevation = row.layerElevation;
        const MCObjectHandle wall = Wall();
        wall->matrix.offset.z = row.wallBase;
        Duct();
        StoreWallsAndDucts();
        Generate();
        double offset = 0;
        int16_t kind = 0;
        WallBreakRecord record;
        ASSERT_TRUE(sdk.GetBreak(wall, 0, offset, kind, record));
        EXPECT_NEAR(record.height, 2500 - row.wallBase, 1e-6);
        TransformMatrix placed;
        ASSERT_TRUE(sdk.GetObjectModelMatrix(HeldVoid(wall), placed));
        EXPECT_NEAR(placed.offset.z, row.layerElevation + 2500, 1e-6);
        Doc().ActiveLayer()->layer.elevation = 0;
    }
}

TEST_F(VoidGenerationTest, ASecondRunUpdatesTheVoidWithoutASecondBreak) {
    const MCObjectHandle wall = GenerateWallCrossing();
    Generate();
    EXPECT_EQ(Counts(), "0/1");
    EXPECT_EQ(sdk.GetNumBreaks(wall), 1);
    EXPECT_THAT(AllVoids(), SizeIs(1));
    EXPECT_THAT(Reports(), ElementsAre("1 created, 0 updated", "0 created, 1 updated"));
    const VWFC::Definitions::sVoidComment latest =
        VWFC::Definitions::CVoidSettings::GetLatestComment(HeldVoid(wall));
    EXPECT_EQ(latest.text, "Dimensions updated");
    EXPECT_EQ(latest.status, VWFC::Definitions::sVoidComment::kNoStatus);
    ExpectRunEndedCleanly("the second run");
}

// A wider duct gives the void its new net width, unless the user keeps the void's sizes.
// W1 duplicated with its void and the copy moved 500 along y, still across the duct: the copy's void names
// the copy, so each run updates each wall's own void and neither wall gets a second break.
TEST_F(VoidGenerationTest, AVoidOfADuplicatedWallNamesTheCopy) {
    const MCObjectHandle wall = Wall();
    const MCObjectHandle duct = Duct();
    StoreWallsAndDucts();
    Generate();
    MCObjectHandle copy = nullptr;
    InEvent([&] {
        copy = sdk.DuplicateObject(wall);
        sdk.MoveObject(copy, {0, 500, 0});
    });
    ASSERT_NE(copy, nullptr);
    for (const char* run : {"the first run after the copy", "the second"}) {
        SCOPED_TRACE(run);
        Generate();
        EXPECT_EQ(Counts(), "0/2");
        for (const MCObjectHandle host : {wall, copy}) {
            EXPECT_EQ(sdk.GetNumBreaks(host), 1);
            ASSERT_NE(HeldVoid(host), nullptr);
            EXPECT_EQ(Param(HeldVoid(host), "__Host"), Reference(host));
            EXPECT_EQ(Param(HeldVoid(host), "__Source"), Reference(duct));
        }
        EXPECT_THAT(AllVoids(), SizeIs(2));
    }
}

TEST_F(VoidGenerationTest, AnUpdateWritesTheNewNetSizesUnlessTheyAreCustom) {
    const struct {
        const char* customDimensions;
        double netWidth;
    } cases[] = {{"0", 500}, {"1", 400}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.customDimensions);
        ClearDrawing();
        const MCObjectHandle wall = Wall();
        const MCObjectHandle duct = Duct();
        StoreWallsAndDucts();
        Generate();
        Set(HeldVoid(wall), {{"CustomDimensions", row.customDimensions}});
        Widen(duct, 500.0 / 400.0);
        Generate();
        EXPECT_EQ(Counts(), "0/1");
        EXPECT_NEAR(Real(HeldVoid(wall), "NetWidth"), row.netWidth, 1e-6);
    }
}

// A duct placeholder through W1 in two mappings whose collider definition says "Other": it is intersected
// through the extrusion its void-type provider makes, once in the run and gone after it, and its void is
// mechanical as the provider says.
TEST_F(VoidGenerationTest, APlaceholderIsIntersectedThroughItsProvidersExtrudeMadeOnce) {
    const MCObjectHandle wall = Wall();
    CreatePlaceholder(MEP::kDucting, {{1000, -1000, 2500}, {1000, 1000, 2500}}, kRectangularDuct400x200);
    const Definition walls = Walls(), placeholders = Selecting("Placeholders", ObjectKinds::Parametric, 0,
                                                               "QV_DuctPlaceholder");
    Store({walls, placeholders},
          {Pairing("Building", {walls}, {placeholders}), Pairing("Again", {walls}, {placeholders})});
    const size_t logged = app.CallLog().size();
    Generate();
    EXPECT_EQ(Counts(), "1/0");
    EXPECT_EQ(Param(HeldVoid(wall), "Discipline"), "2");
    EXPECT_NEAR(Real(HeldVoid(wall), "NetWidth"), 400, 1e-6);
    const auto made = std::count(app.CallLog().begin() + std::ptrdiff_t(logged), app.CallLog().end(),
                                 "AddAfterSwapObject(kind 24)");
    EXPECT_EQ(made, 3) << "the provider's extrusion, made once, its one copy for the intersection and the "
                          "void's body, the extrusion of the section it crosses the wall with";
    EXPECT_THAT(FreeExtrudes(), IsEmpty());
    ExpectRunEndedCleanly("the placeholder");
}

TEST_F(VoidGenerationTest, UndoingTheRunTakesTheVoidsAndBreaksAway) {
    const MCObjectHandle wall = Wall();
    Duct();
    StoreWallsAndDucts();
    const size_t before = Doc().Traverse(kAllLayersEverywhere).size();
    Generate();
    ASSERT_EQ(sdk.GetNumBreaks(wall), 1);
    ASSERT_TRUE(Doc().UndoLastEvent());
    EXPECT_EQ(sdk.GetNumBreaks(wall), 0);
    EXPECT_THAT(AllVoids(), IsEmpty());
    EXPECT_EQ(Doc().Traverse(kAllLayersEverywhere).size(), before);
}

// Two walls and two collider definitions: the counter runs over the walls once per definition.
TEST_F(VoidGenerationTest, TheProgressCountsTheHostsAgainForEachColliderDefinition) {
    Wall();
    Wall({0, 2000, 0}, {4000, 2000, 0});
    Duct();
    const Definition walls = Walls(), ducts = Ducts(), again = Selecting("Ducts again", 24, 1);
    Store({walls, ducts, again}, {Pairing("Building", {walls}, {ducts, again})});
    Generate();
    ASSERT_THAT(app.Progress().Records(), SizeIs(1));
    const Standin::ProgressRecord& progress = app.Progress().Records().front();
    EXPECT_EQ(progress.title, "Provision for Voids");
    EXPECT_TRUE(progress.closed);
    std::vector<std::string> counters;
    for (const Standin::ProgressUpdate& update : progress.updates)
        counters.push_back(update.counter.GetStdString());
    EXPECT_THAT(counters, ElementsAre("", " 1/2", " 2/2", " 1/2", " 2/2"));
    EXPECT_EQ(progress.updates.front().message, "Generating voids...");
    EXPECT_EQ(progress.updates.front().detail, "Mapping: Building");
}

struct GenerationRefusalCase {
    const char* what;
    bool storeMappings;
    Standin::DialogResponder user;
    std::vector<std::string> alerts;
};

TEST_F(VoidGenerationTest, WithoutMappingsOrAChoiceNothingIsGenerated) {
    const GenerationRefusalCase cases[] = {
        {"no mappings",
         false,
         nullptr,
         {"The drawing has no void mappings. Define void definitions and mappings first."}},
        {"the choice cancelled", true, [](Standin::DialogUser& user) { user.Cancel(); }, {}},
    };
    for (const GenerationRefusalCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        Wall();
        Duct();
        if (row.storeMappings)
            StoreWallsAndDucts();
        if (row.user)
            app.Dialogs().Respond(row.user);
        ASSERT_TRUE(app.RunExtensionMenu("ProvisionForVoids", 2));
        std::vector<std::string> alerts;
        for (const Standin::AlertRecord& alert : app.Alerts())
            alerts.push_back(alert.text.GetStdString());
        EXPECT_EQ(alerts, row.alerts);
        EXPECT_THAT(AllVoids(), IsEmpty());
        for (const Standin::UndoEvent& event : Doc().Journal().Events())
            EXPECT_NE(event.name.GetStdString(), "Create voids");
        EXPECT_EQ(Counts(), "0/0");
    }
}

// Only the chosen row's mapping runs.
TEST_F(VoidGenerationTest, OnlyTheChosenMappingsRun) {
    const MCObjectHandle first = Wall();
    const MCObjectHandle second = Wall({0, 2000, 0}, {4000, 2000, 0});
    Duct();
    Duct({1000, 1000, 2500}, {1000, 3000, 2500});
    const Definition walls = Walls(), ducts = Ducts();
    Store({walls, ducts}, {Pairing("Everything", {walls}, {ducts}), Pairing("Again", {walls}, {ducts})});
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        user.SelectRows(SelectDialog::kList, {1});
        user.OK();
    });
    ASSERT_TRUE(app.RunExtensionMenu("ProvisionForVoids", 2));
    EXPECT_EQ(Counts(), "2/0");
    EXPECT_EQ(sdk.GetNumBreaks(first), 1);
    EXPECT_EQ(sdk.GetNumBreaks(second), 1);
    EXPECT_EQ(app.Progress().Records().front().count, 1) << "one mapping chosen";
}

} // namespace
