// Drawing runs with the duct tool as a user does, through the stand-in's tool session: what the completion
// makes of the clicks, and how it joins the run to the components it meets.

#include "ComponentFixture.h"

#include "components/JunctionLegs.h"
#include "components/VWPathObj.h"
#include "components/VWToolDefault3DLine_EventSink.h"

#include "standin/dialogs/DialogUser.h"
#include "support/PathExpectations.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
namespace MathUtils = VWFC::Math::MathUtils;

namespace {

// The paths the run tool draws, compared to a hundredth of a millimetre.
constexpr double kDrawnPathTolerance = 0.01;

// Kind and path are read when Components() builds the list and go stale once a later run changes
// the object. The handle can still be used afterwards, as the split test does to read the
// junction's legs again.
struct Component {
    std::string kind; // "ComponentType"
    VWPolygon3D path; // placed by the object's matrix
    MCObjectHandle object;
};

void ExpectDrawnPath(const VWPolygon3D& actual, const std::vector<VWPoint3D>& expected,
                     const std::string& what) {
    ExpectPath(actual, expected, what, kDrawnPathTolerance);
}

class RunCompletionTest : public ComponentFixture {
protected:
    // The expected coordinates rest on these values: Radius 600 sets how much an elbow takes from
    // its neighbours, and Width 400 with TaperAngle 30 gives the length of the transition.
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
        SetDuctDefaults({{"Material", "Galvanised rectangular duct"},
                         {"Shape", "1"},
                         {"Width", "400"},
                         {"Height", "200"},
                         {"Radius", "600"},
                         {"TaperAngle", "30"}});
        // SetDuctDefaults has just chosen the tool without looking at the answer. Choosing it
        // again under ASSERT makes a tool that cannot be chosen fail in set-up, before GoogleTest
        // enters the test body.
        ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    }

    // As the user's edit in the object type's default-parameter dialog.
    void SetDuctDefaults(const Overrides& values) {
        ASSERT_TRUE(sdk.DefineCustomObject("QV_DuctComponent", 2));
        HostObject* format = Doc().ParametricFormat("QV_DuctComponent");
        // Writes just the fields named in values. The transition test relies on this: it passes
        // Width 300 alone, and Height, Material and Radius are not touched by the loop.
        for (const auto& [name, value] : values)
            EXPECT_TRUE(Standin::Document::SetFieldValue(format, Standin::Document::FieldIndex(format, name),
                                                         TXString(value)))
                << name;
        // The tool reads its defaults when it is set up.
        app.ChooseTool("qf_DuctComponent Tool");
    }

    // Questions open during the completion, so AnswerQuestion or CancelQuestion has to be called
    // beforehand. The completion must answer true even after a cancel, since the cancel tests draw
    // through here as well.
    void Draw(const std::vector<WorldPt3>& points) {
        for (const WorldPt3& point : points)
            ASSERT_TRUE(app.ToolClick(point));
        ASSERT_TRUE(app.ToolComplete());
    }

    // The duct components of the active layer, in drawing order.
    std::vector<Component> Components() {
        std::vector<Component> found;
        // The layer's member order gives the indexes the tests use. An elbow comes before the run
        // it joins; a junction and the remainder follow the group they split.
        for (HostObject* object : Standin::Document::Members(sdk.GetActiveLayer()))
            if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object, "QV_DuctComponent")) {
                VWPolygon3D path;
                VWFC::VWObjects::VWPathObj(object).GetPolygon(path, true);
                found.push_back({Param(object, "ComponentType"), path, object});
            }
        return found;
    }

    // The codes the tests compare are "2" for a segment group, "4" for an elbow, "5" for a
    // transition and "6" for a junction.
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const Component& drawn : Components())
            kinds.push_back(drawn.kind);
        return kinds;
    }

    // The lambda keeps the pointer, not a copy of the text, and runs when the dialog opens during
    // a later Draw. The text must live until then, which a string literal does.
    void AnswerQuestion(const char* value) {
        app.Dialogs().Respond([value](Standin::DialogUser& user) {
            user.SetValue(3, value);
            user.OK();
        });
    }
    void CancelQuestion() {
        app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
    }

    // Gives an empty text when no event was recorded, so that a comparison fails instead of back()
    // being called on an empty list.
    std::string LastUndoEvent() {
        const auto& events = Doc().Journal().Events();
        return events.empty() ? std::string() : events.back().name.GetStdString();
    }
};

TEST_F(RunCompletionTest, AFreeRunIsOneSegmentGroupWithTheToolsSettings) {
    Draw({{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}});

    const std::vector<Component> drawn = Components();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, "2");
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}, "run");
    EXPECT_EQ(Param(drawn[0].object, "Width"), "400");
    EXPECT_EQ(Param(drawn[0].object, "Height"), "200");
    EXPECT_EQ(LastUndoEvent(), "Create MEP Component");
}

// Without a material or sizes among the defaults (a new drawing), the run is drawn with the discipline's
// first material and its first sizes, and shows them; a width the material does not list shows the width
// it is drawn with.
TEST_F(RunCompletionTest, ARunWithoutDefaultSizesShowsTheMaterialAndSizesItIsDrawnWith) {
    const sMEPMaterial first = Materials(MEP::kDucting).front();
    const struct {
        const char* what;
        Overrides defaults;
        std::string material;
        std::string height; // empty: the material's first height
    } cases[] = {
        {"no defaults", {{"Material", ""}, {"Width", ""}, {"Height", ""}}, first.name.GetStdString(), ""},
        {"a width the material does not list",
         {{"Material", "Galvanised rectangular duct"}, {"Width", "2500"}, {"Height", "200"}},
         "Galvanised rectangular duct",
         "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDuctDefaults(c.defaults);
        Draw({{0, 0, 0}, {3000, 0, 0}});
        const MCObjectHandle run = Components().back().object;
        const std::vector<sMEPMaterial> materials = Materials(MEP::kDucting);
        const sMEPMaterial material = FindMaterialByName(materials, TXString(c.material));
        EXPECT_EQ(Param(run, "Material"), c.material);
        // An empty name asks for the size used when none is given. Both cases expect that width:
        // 2500 is not listed and so counts the same as no width, while the height of 200 is kept.
        const sMEPSize width = FindListedSize(material.sizes, "", true);
        EXPECT_EQ(Param(run, "Width"), width.nominal.GetStdString());
        EXPECT_EQ(Param(run, "Height"), c.height.empty()
                                            ? FindListedSize(material.sizes, "", false).nominal.GetStdString()
                                            : c.height);
        // Both cases draw along the same line, so a run left behind would be met by the next one
        // and change what is made.
        gSDK->DeleteObject(run);
    }
}

TEST_F(RunCompletionTest, ARightAngleOnAGroupOfTheSameFamilyMakesAnElbowAndShortensBoth) {
    Draw({{0, 0, 0}, {3000, 0, 0}});
    Draw({{3000, 2000, 0}, {3000, 0, 0}});

    EXPECT_THAT(Kinds(), ::testing::ElementsAre("2", "4", "2"));
    const std::vector<Component> drawn = Components();
    // For a right angle the bend takes radius times tan 45 degrees from each leg, here 600: the
    // group ends at 3000 - 600 = 2400 and the run at y = 600. The elbow goes from the group to the
    // run with the corner as its middle vertex.
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {2400, 0, 0}}, "group");
    ExpectDrawnPath(drawn[1].path, {{2400, 0, 0}, {3000, 0, 0}, {3000, 600, 0}}, "elbow");
    ExpectDrawnPath(drawn[2].path, {{3000, 2000, 0}, {3000, 600, 0}}, "run");
    EXPECT_EQ(Param(drawn[1].object, "Width"), "400");
}

TEST_F(RunCompletionTest, InLineWithAGroupOfTheSameFamilyTheGroupGrows) {
    Draw({{0, 0, 0}, {3000, 0, 0}});
    Draw({{3000, 0, 0}, {5000, 0, 0}});

    const std::vector<Component> drawn = Components();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {5000, 0, 0}}, "group");
}

TEST_F(RunCompletionTest, InLineBeyondEitherEndOfAGroupTheGroupGrowsThere) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> clicks;
        std::vector<VWPoint3D> group;
    };
    // The group keeps its own direction whichever way the run was clicked. Growing at the start
    // replaces the first vertex, so both runs between 0 and -2000 give a group from -2000 to 3000.
    const Case cases[] = {
        {"from beyond the end onto it", {{5000, 0, 0}, {3000, 0, 0}}, {{0, 0, 0}, {5000, 0, 0}}},
        {"from before the start onto it", {{-2000, 0, 0}, {0, 0, 0}}, {{-2000, 0, 0}, {3000, 0, 0}}},
        {"from the start away from the group", {{0, 0, 0}, {-2000, 0, 0}}, {{-2000, 0, 0}, {3000, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw({{0, 0, 0}, {3000, 0, 0}});
        Draw(c.clicks);

        const std::vector<Component> drawn = Components();
        ASSERT_EQ(drawn.size(), 1u);
        ExpectDrawnPath(drawn[0].path, c.group, "group");
        Doc().Delete(drawn[0].object);
    }
}

TEST_F(RunCompletionTest, ARunThatDoublesBackOverAGroupLeavesItAndIsMadeAsClicked) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> clicks;
    };
    // In each case the run shares a stretch of the group's line, beyond touching an end. One
    // overlapping leg is enough, as the last case shows, where the run then turns away at x =
    // 1000.
    const Case cases[] = {
        {"from the group's end back along it", {{3000, 0, 0}, {1000, 0, 0}}},
        {"from the group's end back beyond its start", {{3000, 0, 0}, {-2000, 0, 0}}},
        {"from the group's start along it", {{0, 0, 0}, {2000, 0, 0}}},
        {"along the group onto its end", {{1000, 0, 0}, {3000, 0, 0}}},
        {"from inside the group back onto its start", {{2000, 0, 0}, {0, 0, 0}}},
        {"from the group's end back along it, then away", {{3000, 0, 0}, {1000, 0, 0}, {1000, 2000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw({{0, 0, 0}, {3000, 0, 0}});
        Draw(c.clicks);

        const std::vector<Component> drawn = Components();
        ASSERT_EQ(drawn.size(), 2u);
        ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {3000, 0, 0}}, "group");
        ExpectDrawnPath(drawn[1].path, {c.clicks.begin(), c.clicks.end()}, "run");
        EXPECT_EQ(drawn[1].kind, "2");
        for (const Component& component : drawn)
            Doc().Delete(component.object);
    }
}

TEST_F(RunCompletionTest, ADoubledBackRunStillJoinsWhatItMeetsAtItsOtherEnd) {
    Draw({{0, 0, 0}, {3000, 0, 0}});
    // A group that starts on the first one's line, made as the host makes it (no tool joins it).
    Create(
        MEP::kDucting, MEP::kSegmentGroup, {{1000, 0, 0}, {1000, 2000, 0}},
        {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}});
    // The group just made has the tool's own material, shape and sizes, so the corner at (1000, 0,
    // 0) takes an elbow. With radius 600 the second group then starts at y = 600 and the run ends
    // at x = 1000 + 600 = 1600.
    Draw({{3000, 0, 0}, {1000, 0, 0}});

    // The run's end meets the second group's start at a right angle and gets an elbow there; the first
    // group, which the run starts on and lies over, is left alone.
    EXPECT_THAT(Kinds(), ::testing::ElementsAre("2", "2", "4", "2"));
    const std::vector<Component> drawn = Components();
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {3000, 0, 0}}, "first group");
    ExpectDrawnPath(drawn[1].path, {{1000, 600, 0}, {1000, 2000, 0}}, "second group");
    ExpectDrawnPath(drawn[2].path, {{1000, 600, 0}, {1000, 0, 0}, {1600, 0, 0}}, "elbow");
    ExpectDrawnPath(drawn[3].path, {{3000, 0, 0}, {1600, 0, 0}}, "run");
}

TEST_F(RunCompletionTest, InLineWithAGroupOfAnotherFamilyANewRunIsMade) {
    Draw({{0, 0, 0}, {3000, 0, 0}});
    // Changes the drawn group alone and not the tool's defaults, so the next run differs from it
    // in family. The two then meet at x = 3000 with no part between them.
    Set(Components()[0].object, {{"FamilyType", "1"}});
    Draw({{3000, 0, 0}, {5000, 0, 0}});

    const std::vector<Component> drawn = Components();
    ASSERT_EQ(drawn.size(), 2u);
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {3000, 0, 0}}, "group");
    ExpectDrawnPath(drawn[1].path, {{3000, 0, 0}, {5000, 0, 0}}, "run");
}

TEST_F(RunCompletionTest, ARunEndingOnTheMiddleOfAGroupSplitsItWithAJunction) {
    Draw({{0, 0, 0}, {6000, 0, 0}});
    AnswerQuestion("500");
    Draw({{3000, 2000, 0}, {3000, 0, 0}});

    // The answer of 500 is measured to both sides of the meeting point at x = 3000: the group ends
    // at 2500, the remainder starts at 3500, and the run stops 500 short of the line.
    EXPECT_THAT(Kinds(), ::testing::ElementsAre("2", "6", "2", "2"));
    const std::vector<Component> drawn = Components();
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {2500, 0, 0}}, "group");
    ExpectDrawnPath(drawn[1].path, {{2500, 0, 0}, {3500, 0, 0}}, "junction");
    ExpectDrawnPath(drawn[2].path, {{3500, 0, 0}, {6000, 0, 0}}, "remainder");
    ExpectDrawnPath(drawn[3].path, {{3000, 2000, 0}, {3000, 500, 0}}, "run");
    const std::vector<sUserData_JunctionLeg> legs = JunctionLegs::Read(drawn[1].object);
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_TRUE(MathUtils::Equalish(legs[0].direction, VWPoint3D(0, 1, 0), 1e-9));
    EXPECT_EQ(legs[0].widthText, "400");
    EXPECT_EQ(legs[0].dimensionType, 1);

    // A second run onto the junction's line gets a leg of its own.
    Draw({{3000, -2000, 0}, {3000, 0, 0}});
    // No answer was given for this run, yet it also stops 500 from the line, the size the junction
    // already has. drawn[1] still names the junction, because it is extended and not replaced.
    EXPECT_THAT(Kinds(), ::testing::ElementsAre("2", "6", "2", "2", "2"));
    ExpectDrawnPath(Components()[4].path, {{3000, -2000, 0}, {3000, -500, 0}}, "second run");
    const std::vector<sUserData_JunctionLeg> after = JunctionLegs::Read(drawn[1].object);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(MathUtils::Equalish(after[1].direction, VWPoint3D(0, -1, 0), 1e-9));
}

TEST_F(RunCompletionTest, AWidthChangeInLineMakesATransitionOfTheTaperLength) {
    Draw({{0, 0, 0}, {3000, 0, 0}});
    SetDuctDefaults({{"Width", "300"}});
    Draw({{3000, 0, 0}, {6000, 0, 0}});

    // The width drops by 100, which is 50 on each side; at 30 degrees that takes 50 / tan 30 =
    // 86.6 along the line. It comes off the new run, which starts at 3086.6, and the group keeps
    // its end at 3000.
    const double taper = 50 / std::tan(30 * std::numbers::pi / 180);
    EXPECT_THAT(Kinds(), ::testing::ElementsAre("2", "5", "2"));
    const std::vector<Component> drawn = Components();
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {3000, 0, 0}}, "group");
    ExpectDrawnPath(drawn[1].path, {{3000, 0, 0}, {3000 + taper, 0, 0}}, "transition");
    ExpectDrawnPath(drawn[2].path, {{3000 + taper, 0, 0}, {6000, 0, 0}}, "run");
    EXPECT_EQ(Param(drawn[1].object, "Width"), "400");
    EXPECT_EQ(Param(drawn[1].object, "EndWidth"), "300");
}

TEST_F(RunCompletionTest, ACancelledRadiusQuestionMakesNoRunButKeepsWhatWasDone) {
    Draw({{0, -3000, 0}, {1000, -3000, 0}});
    Draw({{0, 0, 0}, {6000, 0, 0}});
    AnswerQuestion("500");
    Draw({{3000, 2000, 0}, {3000, 0, 0}});
    const size_t before = Components().size();

    // The new run starts at an angle on the first group's end and ends on the junction's line.
    SetDuctDefaults({{"Radius", "0"}});
    // A Radius of 0 leaves the bend at the first group's end to be asked for. The leg at the run's
    // other end is made before that, which is why the cancel prevents the run but not the leg.
    CancelQuestion();
    Draw({{1000, -3000, 0}, {3000, 0, 0}});

    const std::vector<Component> drawn = Components();
    EXPECT_EQ(drawn.size(), before);
    ExpectDrawnPath(drawn[0].path, {{0, -3000, 0}, {1000, -3000, 0}}, "first group");
    EXPECT_EQ(JunctionLegs::Read(drawn[2].object).size(), 2u) << "the leg stays";
    EXPECT_EQ(LastUndoEvent(), "Create MEP Component");
}

TEST_F(RunCompletionTest, ACancelledJunctionRadiusMakesNoRunAndLeavesTheGroupWhole) {
    Draw({{0, 0, 0}, {6000, 0, 0}});
    CancelQuestion();
    Draw({{3000, 2000, 0}, {3000, 0, 0}});

    // The junction's own question comes before the group is split, so a cancel here changes
    // nothing in the drawing; in the test above a leg had already been made.
    const std::vector<Component> drawn = Components();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {6000, 0, 0}}, "group");
}

TEST_F(RunCompletionTest, UndoingTheCompletionRestoresTheDrawing) {
    Draw({{0, 0, 0}, {6000, 0, 0}});
    AnswerQuestion("500");
    // Opened after the first group is drawn, so undoing takes back the run, the junction and the
    // split together and leaves that group at its full length.
    Doc().OpenUndoEvent();
    Draw({{3000, 2000, 0}, {3000, 0, 0}});
    ASSERT_EQ(Components().size(), 4u);
    Doc().UndoAndRemove();

    const std::vector<Component> drawn = Components();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectDrawnPath(drawn[0].path, {{0, 0, 0}, {6000, 0, 0}}, "group");
}

TEST_F(RunCompletionTest, ClicksWithoutTwoDistinctPointsMakeNothing) {
    const size_t objects = Standin::Document::Members(Doc().ActiveLayer()).size();
    for (const std::vector<WorldPt3>& clicks :
         {std::vector<WorldPt3>{{100, 100, 0}}, std::vector<WorldPt3>{{100, 100, 0}, {100.05, 100, 0}}}) {
        // Called directly instead of through Draw, which would demand that each click and the
        // completion succeed. Points 0.05 apart count as one, so the second case has no more to
        // draw than the first.
        for (const WorldPt3& point : clicks)
            app.ToolClick(point);
        app.ToolComplete();
        EXPECT_TRUE(Components().empty());
        EXPECT_EQ(Standin::Document::Members(Doc().ActiveLayer()).size(), objects);
    }
}

// A connector's size is rounded up to the next size of the material flagged for the use, the largest when it
// is larger than all; a nominal listed again stands for its first row only, and a list in no order is read
// by size.
TEST(FindNextMaterialSize, TheNextAllowedSizeUpElseTheLargest) {
    const auto row = [](const char* nominal, double inner, bool width, bool height) {
        sMEPSize size;
        size.nominal = nominal;
        size.inner = inner;
        size.useAsWidth = width;
        size.useAsHeight = height;
        return size;
    };
    // The second row named 50, with an inner size of 58, is the repeat to be passed over: a width
    // of 55 would fit it, but the answer is 80, as 65 is not flagged for widths.
    const std::vector<sMEPSize> sizes = {row("40", 40, true, false), row("50", 50, true, true),
                                         row("65", 65, false, true), row("50", 58, true, true),
                                         row("80", 80, true, true),  row("100", 100, false, true)};
    const std::vector<sMEPSize> repeatLast = {row("40", 40, true, true), row("50", 50, true, true),
                                              row("40", 60, true, true)};
    const std::vector<sMEPSize> unordered = {row("80", 80, true, true), row("50", 50, true, true),
                                             row("65", 65, true, true)};
    const std::vector<sMEPSize> heightsOnly = {row("65", 65, false, true)};
    const std::vector<sMEPSize> none;
    const struct {
        const char* what;
        const std::vector<sMEPSize>& sizes;
        bool forWidth;
        double value;
        const char* nominal; // "" for none
        double inner;
    } cases[] = {
        {"below the first", sizes, true, 30, "40", 40},
        {"the first", sizes, true, 40, "40", 40},
        {"between two listed", sizes, true, 45, "50", 50},
        {"the size of a nominal listed again", sizes, true, 55, "80", 80},
        {"a height between two listed", sizes, false, 55, "65", 65},
        {"the last width", sizes, true, 80, "80", 80},
        {"above every width, the last row a height", sizes, true, 90, "80", 80},
        {"above every height", sizes, false, 120, "100", 100},
        {"above every size, the last row a repeat", repeatLast, true, 70, "50", 50},
        {"a list in no order", unordered, true, 45, "50", 50},
        {"above every size of a list in no order", unordered, true, 90, "80", 80},
        {"no size flagged for the use", heightsOnly, true, 10, "", 0},
        {"an empty list", none, true, 10, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sMEPSize next = VWFC::PluginSupport::FindNextMaterialSize(c.sizes, c.forWidth, c.value);
        EXPECT_EQ(next.nominal.GetStdString(), c.nominal);
        // Compared exactly, since the value is taken from a row and not computed. It also tells
        // apart the rows of 50 and 58 that share one nominal.
        EXPECT_EQ(next.inner, c.inner);
    }
}

} // namespace
