// The routing tools as the host drives them: their definitions, set-up and the mode bar with its sizes and
// offsets, the defaults of the placeholder type, and routes: clicked points, crossings of the first leg,
// the placeholders made and the start of the next route.

#include "PlaceholderFixture.h"

#include "host/TXResStr.h"
#include "host/VWRecordFormatObj.h"
#include "placeholders/PlaceholderToolDefs.h"
#include "standin/dialogs/DialogUser.h"
#include "support/ToolRun.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::PluginSupport::VWToolMEPPlaceholder_EventSink;
using VWFC::VWObjects::VWRecordFormatObj;

// The duct tool serves wherever a test needs just one tool; Default() reads the duct type's record
// to match it.
constexpr const char* kDuctTool = "qf_DuctPlaceholder Tool";

// Each test works the tool through `app`, by choosing it, sending mode events and clicking points,
// and then compares three views of the result: the sink's own state, the groups of the mode bar
// and the placeholders in the drawing. Defaults that the set-up reads have to be written before
// ChooseTool, and an answer to a dialog has to be queued before the event that opens it.
class RoutingToolTest : public PlaceholderFixture {
protected:
    void SetUp() override {
        PlaceholderFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // Call this only while one of the routing tools is chosen. The sink is fetched anew on each
    // call, so a test that sets the tool down and chooses it again gets the current one.
    VWToolMEPPlaceholder_EventSink& Sink() {
        auto* sink = dynamic_cast<VWToolMEPPlaceholder_EventSink*>(app.Tools().Sink());
        EXPECT_NE(sink, nullptr);
        return *sink;
    }
    // Group numbers count from 1 as ToolModeEvent's do, while ModeBar() is indexed from 0:
    // Group(1) is the width at bar[0], Group(3) the offset at bar[2], and event 5 goes to the
    // button at bar[4]. The items within a group count from 0.
    const Standin::ModeGroup& Group(size_t number) { return *app.Tools().Group(number); }

    // The tests lean on the order of this list: placeholders that were there before a route come
    // first and the last one made is at the back.
    std::vector<MCObjectHandle> Placeholders(MEP::eDiscipline discipline = MEP::kDucting) {
        return Placeholder::GetAll(discipline, 3);
    }

    // The path of a placeholder in the drawing.
    static std::vector<WorldPt3> PathOf(MCObjectHandle object) {
        VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(object).GetPolygon(path, true);
        std::vector<WorldPt3> points;
        for (size_t i = 0; i < path.GetVertexCount(); ++i) {
            const VWPoint3D vertex = path.GetVertexAt(i);
            // Rounding to a thousandth lets the tests compare whole paths with ==. Noise such as
            // 1000.0000002 becomes 1000, while the small distances that matter in the cases, 0.06
            // and 0.09, survive.
            points.push_back({std::round(vertex.x * 1000) / 1000, std::round(vertex.y * 1000) / 1000,
                              std::round(vertex.z * 1000) / 1000});
        }
        return points;
    }

    // The next number question is answered with the value.
    void Answer(const std::string& value) {
        // The lambda keeps its own copy of the value because it runs later, when the dialog opens,
        // after the caller's argument may be gone. It fills every real-number field of that dialog
        // and then confirms it.
        app.Dialogs().Respond([value](Standin::DialogUser& user) {
            for (const auto& control : user.GetDialog().Controls())
                if (control->kind == Standin::ControlKind::EditReal)
                    user.SetValue(control->id, value);
            user.OK();
        });
    }

    // The default record's parameter.
    std::string Default(const char* name) {
        // The record is opened anew at each call, so the result is what the tool or the test wrote
        // last.
        return VWRecordFormatObj("QV_DuctPlaceholder").GetParamString(name).GetStdString();
    }
};

// One row per routing tool: the tool's name, the placeholder type it makes, the string table its
// title, help and message come from, its icon and the discipline its sink must report.
struct ToolCase {
    const char* tool;
    const char* placeholder;
    const char* table;
    const char* icon;
    MEP::eDiscipline discipline;
};

const ToolCase kTools[] = {
    {"qf_DuctPlaceholder Tool", "QV_DuctPlaceholder", "DuctPlaceholder",
     "Zeruzid/Images/Tools/Tool_DuctPlaceholder.png", MEP::kDucting},
    {"qf_PipePlaceholder Tool", "QV_PipePlaceholder", "PipePlaceholder",
     "Zeruzid/Images/Tools/Tool_PipePlaceholder.png", MEP::kPiping},
    {"qf_CableCarrierPlaceholder Tool", "QV_CablecarrierPlaceholder", "CableCarrierPlaceholder",
     "Zeruzid/Images/Tools/Tool_CableCarrierPlaceholder.png", MEP::kElectrical},
};

TEST_F(RoutingToolTest, EachToolIsDefinedByItsTableAndStartsTheHostsPolygonToolForItsPlaceholderType) {
    for (const ToolCase& each : kTools) {
        SCOPED_TRACE(each.tool);
        // The journal grows through the whole loop, so only events from this count onwards are
        // searched for "Init". Without it, the event of the first tool would satisfy the check for
        // the other two.
        const size_t eventsBefore = app.Doc().Journal().Events().size();
        ASSERT_TRUE(app.ChooseTool(each.tool));
        const ToolDefinition definition = app.Tools().Tool()->GetToolDefinition();
        EXPECT_EQ(definition.parametricName, each.placeholder);
        EXPECT_EQ(definition.title, TXResStr(each.table, "tool_title"));
        EXPECT_EQ(definition.help, TXResStr(each.table, "tool_help"));
        EXPECT_EQ(definition.message, TXResStr(each.table, "tool_message"));
        EXPECT_EQ(definition.iconImage, each.icon);
        EXPECT_EQ(definition.cursorImage, "Vazavazerev/Cursors/SmallCrosshair.png");
        EXPECT_TRUE(definition.pickAndUpdate && definition.use2DCursor && definition.constrainCursor &&
                    definition.showScreenHints);
        EXPECT_FALSE(definition.needsScreenPlane || definition.need3DProjection ||
                     definition.needPerspective);
        EXPECT_EQ(definition.barDisplay, 1);
        EXPECT_EQ(definition.minimumCompatibleVersion, 22);
        EXPECT_EQ(definition.versionCreated, 22);
        EXPECT_EQ(definition.versionModified, 28);
        EXPECT_EQ(Sink().GetDiscipline(), each.discipline);
        EXPECT_FALSE(Sink().GetLocalizedName().IsEmpty());
        // The starts add up from tool to tool, so the last one belongs to this row; back() needs
        // the list to have an entry.
        ASSERT_FALSE(app.Tools().DefaultToolStarts().empty());
        const Standin::DefaultToolStart& start = app.Tools().DefaultToolStarts().back();
        EXPECT_EQ(start.kind, 4);
        EXPECT_EQ(start.message, -1);
        EXPECT_EQ(start.parametricName, each.placeholder);
        const auto& events = app.Doc().Journal().Events();
        EXPECT_TRUE(std::any_of(events.begin() + std::ptrdiff_t(eventsBefore), events.end(),
                                [](const Standin::UndoEvent& event) { return event.name == "Init"; }));
    }
}

TEST_F(RoutingToolTest,
       TheModeBarOffersTheMaterialsSizesOffsetsSlopeAndOptionsAndSetDownRestoresSetting1034) {
    // The setting is true before the tool is chosen and is turned to false while it is active.
    // Finding true after the release therefore shows that the set-down writes back the value met
    // at set-up and does not just leave the setting alone.
    app.Doc().SetProgramVariable(1034, TVariableBlock(true));
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    app.Doc().SetProgramVariable(1034, TVariableBlock(false));
    const auto& bar = app.Tools().ModeBar();
    ASSERT_EQ(bar.size(), 5u);
    EXPECT_EQ(bar[0].label, "Width");
    EXPECT_EQ(bar[1].label, "Height");
    EXPECT_EQ(bar[2].label, "Offset");
    EXPECT_EQ(bar[3].kind, Standin::ModeGroupKind::EditText);
    EXPECT_EQ(bar[3].label, TXResStr("Global", "Modebar_Slope"));
    EXPECT_EQ(bar[4].kind, Standin::ModeGroupKind::Button);
    EXPECT_EQ(app.Tools().HelpTexts().size(), 8u);
    EXPECT_EQ(app.Tools().HelpTexts()[0], TXResStr("Global", "Modebar_HAlignLeft_Help"));

    const sMEPMaterial& material = Sink().GetMaterial();
    // A size counts only with both flags set, as each true condition adds 1. A size meant for
    // heights only, or one kept out of the lists, must not appear in the width pull-down.
    size_t widths = 0;
    for (const sMEPSize& size : material.sizes)
        widths += size.useAsWidth && size.useInLists;
    EXPECT_EQ(bar[0].choices.size(), widths);
    ASSERT_FALSE(bar[0].choices.empty());
    // `item` is the index of the chosen entry, so the bar and the sink's dimension must name the
    // same nominal width.
    EXPECT_EQ(bar[0].choices[bar[0].item], Sink().GetDimension().width.nominal)
        << "the current width is chosen";
    EXPECT_EQ(bar[2].choices.back(), "Custom");

    ASSERT_TRUE(app.ReleaseTool());
    TVariableBlock restored;
    ASSERT_TRUE(app.Doc().GetProgramVariable(1034, restored));
    EXPECT_EQ(restored, TVariableBlock(true));
}

TEST_F(RoutingToolTest, ChosenSizesBecomeTheTypesDefaultsAndARoundShapeDisablesHeightUntilTheNextClick) {
    const std::vector<sMEPMaterial> materials = Materials(MEP::kDucting);
    const auto listed = [](const sMEPMaterial& material) {
        return std::count_if(material.sizes.begin(), material.sizes.end(),
                             [](const sMEPSize& size) { return size.useAsWidth && size.useInLists; });
    };
    // The material needs at least two listed widths, so that the last entry, chosen further down,
    // is a different one from the first.
    const auto material = std::find_if(materials.begin(), materials.end(),
                                       [&](const sMEPMaterial& each) { return listed(each) >= 2; });
    ASSERT_NE(material, materials.end());
    // The material goes into the defaults before the tool is chosen, because the tool takes its
    // material from them at set-up.
    InEvent([&] {
        ASSERT_TRUE(sdk.DefineCustomObject("QV_DuctPlaceholder", 2));
        VWRecordFormatObj("QV_DuctPlaceholder").SetParamString("Material", material->name);
    });
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    EXPECT_EQ(Sink().GetMaterial().name, material->name);
    const Standin::ModeGroup& width = Group(1);
    ASSERT_EQ(width.choices.size(), size_t(listed(*material)));
    const size_t last = width.choices.size() - 1;
    // One choice has to reach two places: the type's default record, which later placeholders
    // start from, and the dimension the sink holds now.
    ASSERT_TRUE(app.ToolModeEvent(1, last));
    EXPECT_EQ(Default("Width"), width.choices[last].GetStdString());
    EXPECT_EQ(Sink().GetDimension().width.nominal, width.choices[last]);

    // The shape is changed behind the tool's back while it is chosen. The bar follows only once
    // the Options event makes the tool read the defaults again, so the height is checked after
    // that event.
    InEvent([&] { VWRecordFormatObj("QV_DuctPlaceholder").SetParamString("Shape", "0"); });
    app.Dialogs().Respond([](Standin::DialogUser& user) { user.OK(); });
    ASSERT_TRUE(app.ToolModeEvent(5, 0)) << "the Options button shows the defaults and reads them again";
    EXPECT_FALSE(Group(2).enabled);
    app.ToolClick({0, 0, 0});
    EXPECT_TRUE(Group(2).enabled);
}

// The tool takes each size among the sizes its pull-down offers: a nominal offered there stays, any other (a
// nominal no size carries, or one listed only for the other use) takes the first size offered. The pull-downs
// show the sizes taken, and the placeholders of a route are drawn with them.
TEST_F(RoutingToolTest, EachSizeIsTakenAmongTheSizesOfItsUse) {
    // Width and height are looked up separately, each among the sizes of its own use. With the
    // cable ladder's values swapped, width 85 is not offered as a width and gives way to the first
    // one, 200; height 300 is not offered as a height and gives way to 60. The duct width 1400
    // stays, while the same 1400 as a height becomes 100.
    const struct {
        const char* what;
        const char* tool;
        const char* material;
        const char* width;  // in the defaults
        const char* height; // in the defaults
        const char* widthTaken;
        const char* heightTaken;
        double drawnHeight; // outer
    } cases[] = {
        {"a cable ladder height no width has", "qf_CableCarrierPlaceholder Tool", "Cable ladder", "300", "85",
         "300", "85", 85},
        {"a cable ladder without a height", "qf_CableCarrierPlaceholder Tool", "Cable ladder", "300", "",
         "300", "60", 60},
        {"a cable ladder height no size carries", "qf_CableCarrierPlaceholder Tool", "Cable ladder", "300",
         "no such size", "300", "60", 60},
        {"a cable ladder's height and width swapped", "qf_CableCarrierPlaceholder Tool", "Cable ladder", "85",
         "300", "200", "60", 60},
        {"a duct height no width has", kDuctTool, "Galvanised rectangular duct", "400", "100", "400", "100",
         100},
        {"a duct width no height has", kDuctTool, "Galvanised rectangular duct", "1400", "1400", "1400",
         "100", 100},
        {"duct sizes no size carries", kDuctTool, "Galvanised rectangular duct", "no such size",
         "no such size", "150", "100", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The names are compared as string views, by their characters and not by their addresses.
        // The iterator is used unchecked below, so every case must name a tool that is in kTools.
        const auto tool = std::ranges::find_if(
            kTools, [&c](const ToolCase& each) { return std::string_view(each.tool) == c.tool; });
        // All four parameters are written for each case, since the defaults outlive the tool and
        // would otherwise carry over from the case before.
        InEvent([&] {
            ASSERT_TRUE(sdk.DefineCustomObject(tool->placeholder, 2));
            VWRecordFormatObj defaults(tool->placeholder);
            defaults.SetParamString("Material", c.material);
            defaults.SetParamString("Shape", "1");
            defaults.SetParamString("Width", c.width);
            defaults.SetParamString("Height", c.height);
        });
        ASSERT_TRUE(app.ChooseTool(c.tool));
        EXPECT_EQ(Sink().GetDimension().width.nominal.GetStdString(), c.widthTaken);
        EXPECT_EQ(Sink().GetDimension().height.nominal.GetStdString(), c.heightTaken);
        // The index is checked before it is used, so a pull-down with nothing chosen or no entries
        // ends the test with a failure and not with a read past the end.
        ASSERT_LT(Group(1).item, Group(1).choices.size());
        EXPECT_EQ(Group(1).choices[Group(1).item].GetStdString(), c.widthTaken);
        ASSERT_LT(Group(2).item, Group(2).choices.size());
        EXPECT_EQ(Group(2).choices[Group(2).item].GetStdString(), c.heightTaken);

        const MEP::eDiscipline discipline = Sink().GetDiscipline();
        const std::vector<MCObjectHandle> before = Placeholders(discipline);
        PlayToolRun(app, {{0, 0, 0}, {2000, 0, 0}});
        const std::vector<MCObjectHandle> after = Placeholders(discipline);
        ASSERT_EQ(after.size(), before.size() + 1);
        // The dimension is read back from the placeholder itself, which shows that the sizes taken
        // reached the drawing and not just the pull-downs.
        sMEPDimension drawn;
        ASSERT_TRUE(Wrap(after.back(), false)->GetDimensions(drawn));
        EXPECT_EQ(drawn.width.nominal.GetStdString(), c.widthTaken);
        EXPECT_EQ(drawn.height.nominal.GetStdString(), c.heightTaken);
        EXPECT_EQ(drawn.height.outer, c.drawnHeight);
        ASSERT_TRUE(app.ReleaseTool());
        // Every case draws the same leg from 0 to 2000. A placeholder left lying there could keep
        // the next case's leg from being made, as no placeholder is made along another, and the
        // count would be one short.
        for (const MCObjectHandle placeholder : after)
            InEvent([&] { sdk.DeleteObject(placeholder); });
    }
}

TEST_F(RoutingToolTest, OffsetsListEachPlaceholderHeightOnceAndCustomValuesJoinThemInOrder) {
    // The two heights of 2800 give one entry, while 2800.05 stays an entry of its own, so a
    // difference of 0.05 is not merged away. The pipe at 1500 adds nothing to the duct tool's
    // list. The offset 0 is listed although no placeholder lies there, which makes three offsets
    // and, with "Custom", four choices.
    CreatePlaceholder(MEP::kDucting, {{0, 0, 2800}, {1000, 0, 2800}});
    CreatePlaceholder(MEP::kDucting, {{0, 500, 2800}, {1000, 500, 2800}});
    CreatePlaceholder(MEP::kDucting, {{0, 900, 2800.05}, {1000, 900, 2800.05}});
    CreatePlaceholder(MEP::kPiping, {{0, 900, 1500}, {1000, 900, 1500}});
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    EXPECT_EQ(Sink().GetKnownOffsets(), (std::vector<double>{0, 2800, 2800.05}));
    const Standin::ModeGroup& offset = Group(3);
    ASSERT_EQ(offset.choices.size(), 4u);
    EXPECT_EQ(offset.choices.back(), "Custom");

    // Item 2, counted from 0, is the third offset of 0, 2800 and 2800.05.
    ASSERT_TRUE(app.ToolModeEvent(3, 2));
    EXPECT_DOUBLE_EQ(Sink().GetOffset(), 2800.05);

    // The cases run in sequence on one chosen tool, each starting from the state the last one
    // left. That is why the cancelled case expects the 1200 of the case before it. `items`
    // includes the "Custom" entry.
    struct CustomCase {
        const char* answer; // nullptr cancels
        double offset;
        size_t items;
        std::string chosen;
    };
    // Typing 2800, which is listed already, adds no entry: the offset becomes 2800 and the
    // pull-down rests on "Custom". Typing 1200 adds an entry, which takes the list from 4 to 5,
    // and selects it. Its expected text comes from the host's own formatting, so it follows the
    // drawing's units.
    const CustomCase cases[] = {
        {"2800", 2800, 4, "Custom"},
        {"1200", 1200, 5, TXString(app.SDK().MeasureToText(1200, EMeasureKind::Dimension)).GetStdString()},
        {nullptr, 1200, 5, TXString(app.SDK().MeasureToText(1200, EMeasureKind::Dimension)).GetStdString()},
    };
    for (const CustomCase& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "cancelled");
        if (c.answer)
            Answer(c.answer);
        else
            app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
        // "Custom" is always the last entry, so its index is worked out anew each time: 3 for the
        // first two cases and 4 once 1200 has joined the list.
        ASSERT_TRUE(app.ToolModeEvent(3, Group(3).choices.size() - 1));
        EXPECT_DOUBLE_EQ(Sink().GetOffset(), c.offset);
        EXPECT_EQ(Group(3).choices.size(), c.items);
        EXPECT_EQ(Group(3).choices[Group(3).item].GetStdString(), c.chosen);
    }
    // 1200 was typed last but stands between 0 and 2800, because the list is kept in ascending
    // order.
    EXPECT_EQ(Sink().GetKnownOffsets(), (std::vector<double>{0, 1200, 2800, 2800.05}));
}

TEST_F(RoutingToolTest,
       ARouteOfNPointsMakesNMinusOnePlaceholdersAtTheOffsetWithTheToolsSizesLastOneSelected) {
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    // The offset is set through the "Custom" entry before the first click, so that the route,
    // clicked at height 0, can be seen to land at 2800.
    Answer("2800");
    ASSERT_TRUE(app.ToolModeEvent(3, Group(3).choices.size() - 1));
    // Counted after the offset event, so that the search below covers only what the route itself
    // records.
    const size_t events = app.Doc().Journal().Events().size();

    EXPECT_EQ(Sink().GetStatus(), 5);
    app.ToolMoveCursor({0, 0, 0});
    app.ToolClick({0, 0, 0});
    EXPECT_EQ(Sink().GetStatus(), 6);
    app.ToolClick({0, 0, 0});
    EXPECT_EQ(Sink().GetClickedPoints().size(), 1u) << "a second click on the first point is dropped";
    EXPECT_EQ(app.Tools().Points().size(), 1u);
    for (const WorldPt3& point : {WorldPt3{3000, 0, 0}, WorldPt3{3000, 2000, 0}, WorldPt3{5000, 2000, 0}}) {
        app.ToolMoveCursor(point);
        app.ToolClick(point);
    }
    // The status goes from 5 with no point, through 6 with the first, to 8 here with four points.
    // The repeated first click did not count as a point.
    EXPECT_EQ(Sink().GetStatus(), 8);
    app.ToolComplete();

    const std::vector<MCObjectHandle> made = Placeholders();
    ASSERT_EQ(made.size(), 3u);
    // The clicks had z 0, and the 2800 comes from the tool's offset alone. Four points give three
    // legs, and each leg starts where the one before it ended.
    EXPECT_EQ(PathOf(made[0]), (std::vector<WorldPt3>{{0, 0, 2800}, {3000, 0, 2800}}));
    EXPECT_EQ(PathOf(made[1]), (std::vector<WorldPt3>{{3000, 0, 2800}, {3000, 2000, 2800}}))
        << "in plan every point lies at the offset";
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(Param(made[i], "Width"), Sink().GetDimension().width.nominal.GetStdString());
        EXPECT_EQ(Param(made[i], "Material"), Sink().GetMaterial().name.GetStdString());
        // Only the last of the three, index 2, may be selected; the streamed index tells which one
        // failed.
        EXPECT_EQ(sdk.IsSelected(made[i]), i == 2) << i;
    }
    const auto& journal = app.Doc().Journal().Events();
    EXPECT_TRUE(std::any_of(
        journal.begin() + std::ptrdiff_t(events), journal.end(), [](const Standin::UndoEvent& event) {
            return event.name == "Creating " + TXResStr("DuctPlaceHolder", "localized_name");
        }));
    EXPECT_TRUE(Sink().GetClickedPoints().empty()) << "the next route starts afresh";
}

TEST_F(RoutingToolTest, TheNextSetUpStartsAtTheEndOfTheLastRouteUnlessTheToolWasSetDown) {
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    // Completing the route leaves its end, (2000, 0, 0), with the sink for the next set-up to take
    // as its first point.
    PlayToolRun(app, {{0, 0, 0}, {2000, 0, 0}});
    Sink().DoSetUp(true, false); // the host sets the tool up again without a set-down
    EXPECT_EQ(Sink().GetClickedPoints(), (std::vector<VWPoint3D>{{2000, 0, 0}}));
    // The second route ends at (2000, 1000, 0). Without the set-down that follows, the next set-up
    // would begin there, so an empty list shows that the end was forgotten.
    PlayToolRun(app, {{2000, 0, 0}, {2000, 1000, 0}});
    ASSERT_TRUE(app.ReleaseTool());
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    EXPECT_TRUE(Sink().GetClickedPoints().empty()) << "the set-down forgot the route's end";
}

// A route of N points has N - 1 legs, and a split at the crossing adds one more placeholder. With
// three points that is 2 legs + 1 = 3 made, and the crossed placeholder becomes 2, so 5 lie in the
// drawing.
struct CrossingCase {
    const char* name;
    std::vector<WorldPt3> route;
    bool sameFamilyType;
    size_t crossedPieces; // placeholders the crossed one became
    size_t made;          // placeholders the route made
};

TEST_F(RoutingToolTest, TheFirstLegSplitsThePlaceholdersOfTheToolsFamilyTypeItCrosses) {
    // The last three rows are the ones that must not split: a placeholder of another family type,
    // a crossing by the second leg, and a first leg only 4 mm long, from -2 to 2. The crossed
    // placeholder then stays whole and the route makes just one placeholder per leg.
    const CrossingCase cases[] = {
        {"two points", {{1000, -1000, 0}, {1000, 1000, 0}}, true, 2, 2},
        {"three points", {{1000, -1000, 0}, {1000, 1000, 0}, {3000, 1000, 0}}, true, 2, 3},
        {"four points", {{1000, -1000, 0}, {1000, 1000, 0}, {3000, 1000, 0}, {3000, 2000, 0}}, true, 2, 4},
        {"other family type", {{1000, -1000, 0}, {1000, 1000, 0}, {3000, 1000, 0}}, false, 1, 2},
        {"second leg only", {{-1000, 1000, 0}, {1000, 1000, 0}, {1000, -1000, 0}}, true, 1, 2},
        {"first leg under 5 mm", {{1000, -2, 0}, {1000, 2, 0}}, true, 1, 1},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const MCObjectHandle existing : Placeholders())
            InEvent([&] { sdk.DeleteObject(existing); });
        ASSERT_TRUE(app.ChooseTool(kDuctTool));
        const std::string familyType = Default("FamilyType");
        // The placeholder takes the tool's own family type or, for the contrary case, any other: 2
        // when the tool has "1", otherwise 1. It has to exist before the route starts, because the
        // crossings are searched among the placeholders filed then.
        const MCObjectHandle crossed = CreatePlaceholder(
            MEP::kDucting, {{0, 0, 0}, {2000, 0, 0}},
            {{"FamilyType", c.sameFamilyType ? familyType : std::to_string(familyType == "1" ? 2 : 1)}});
        PlayToolRun(app, c.route);
        const std::vector<MCObjectHandle> all = Placeholders();
        EXPECT_EQ(all.size(), c.crossedPieces + c.made);
        // The handle of the crossed placeholder stays with its first piece, so its path now ends
        // at x 1000; left whole, it still ends at 2000.
        EXPECT_EQ(PathOf(crossed).back().x, c.crossedPieces == 2 ? 1000 : 2000);
        ASSERT_TRUE(app.ReleaseTool());
    }
}

// `after` describes the whole drawing and not just what is new, so a case whose `after` is as long
// as its `existing` expects the route to make nothing.
struct DegenerateRouteCase {
    const char* name;
    std::vector<std::vector<WorldPt3>> existing; // placeholders of the tool's family type
    std::vector<WorldPt3> route;
    std::vector<std::vector<WorldPt3>> after; // every placeholder's path, the existing ones first
};

// No placeholder is made without length or on top of another, however the route meets the placeholders
// or itself.
TEST_F(RoutingToolTest, ARouteMakesNoPlaceholderWithoutLengthOrAlongAnother) {
    // One straight path from 0 to 2000 serves as existing placeholder, as route and as expected
    // result, so the cases that overlap it exactly share the same numbers.
    const std::vector<WorldPt3> along{{0, 0, 0}, {2000, 0, 0}};
    // At a joint neither neighbour is cut, as both already end there, but the leg still breaks in
    // two. In the 0.06 mm case the placeholder is cut, at the leg's height of 0.09, while the leg
    // stays whole, since its second piece would be only 0.06 long. Along a placeholder only the
    // uncovered stretches are made: a leg from -1000 to 3000 over 0 to 2000 leaves -1000 to 0 and
    // 2000 to 3000.
    const DegenerateRouteCase cases[] = {
        {"first leg through the joint of two placeholders",
         {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}},
         {{1000, -1000, 0}, {1000, 1000, 0}},
         {{{0, 0, 0}, {1000, 0, 0}},
          {{1000, 0, 0}, {2000, 0, 0}},
          {{1000, -1000, 0}, {1000, 0, 0}},
          {{1000, 0, 0}, {1000, 1000, 0}}}},
        {"first leg ending 0.06 mm beside its crossing",
         {along},
         {{1000, -1000, 0.09}, {1000, 0.06, 0.09}},
         {{{0, 0, 0}, {1000, 0, 0.09}},
          {{1000, 0, 0.09}, {2000, 0, 0}},
          {{1000, -1000, 0.09}, {1000, 0.06, 0.09}}}},
        {"a point clicked twice",
         {},
         {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}},
         {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}}},
        {"leg along a placeholder", {along}, along, {along}},
        {"leg along a placeholder and on beyond it",
         {along},
         {{1000, 0, 0}, {3000, 0, 0}},
         {along, {{2000, 0, 0}, {3000, 0, 0}}}},
        {"leg over both ends of a placeholder",
         {along},
         {{-1000, 0, 0}, {3000, 0, 0}},
         {along, {{-1000, 0, 0}, {0, 0, 0}}, {{2000, 0, 0}, {3000, 0, 0}}}},
        {"route doubling back on itself", {}, {{0, 0, 0}, {2000, 0, 0}, {1000, 0, 0}}, {along}},
        {"route doubling back past its start",
         {},
         {{0, 0, 0}, {2000, 0, 0}, {-1000, 0, 0}},
         {along, {{0, 0, 0}, {-1000, 0, 0}}}},
        {"route doubling back to its crossing",
         {along},
         {{1000, -1000, 0}, {1000, 1000, 0}, {1000, 0, 0}},
         {{{0, 0, 0}, {1000, 0, 0}},
          {{1000, 0, 0}, {2000, 0, 0}},
          {{1000, -1000, 0}, {1000, 0, 0}},
          {{1000, 0, 0}, {1000, 1000, 0}}}},
    };
    for (const DegenerateRouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const MCObjectHandle existing : Placeholders())
            InEvent([&] { sdk.DeleteObject(existing); });
        ASSERT_TRUE(app.ChooseTool(kDuctTool));
        // The existing placeholders get the tool's family type, without which the first leg would
        // not split them. It is read from the defaults once the tool is chosen.
        for (const std::vector<WorldPt3>& path : c.existing)
            CreatePlaceholder(MEP::kDucting, path, {{"FamilyType", Default("FamilyType")}});
        // A route is also held against its own earlier legs. Going from 0 to 2000 and back to
        // -1000, the way back is covered as far as 0, so only the stretch from 0 to -1000 is
        // added.
        PlayToolRun(app, c.route);
        const std::vector<MCObjectHandle> all = Placeholders();
        std::vector<std::vector<WorldPt3>> paths;
        std::vector<MCObjectHandle> selected;
        for (const MCObjectHandle placeholder : all) {
            paths.push_back(PathOf(placeholder));
            if (sdk.IsSelected(placeholder))
                selected.push_back(placeholder);
        }
        // The comparison is exact in number, order and direction: a placeholder drawn from its
        // other end would fail it.
        EXPECT_EQ(paths, c.after);
        // Something new means exactly one selected placeholder, the last one made. A route that
        // made nothing must leave the selection empty and not select the placeholder it ran along.
        if (c.after.size() > c.existing.size()) {
            EXPECT_EQ(selected, std::vector<MCObjectHandle>{all.back()}) << "the last one made";
        } else {
            EXPECT_TRUE(selected.empty());
        }
        ASSERT_TRUE(app.ReleaseTool());
    }
}

// The crossing search files the placeholders by position when a route starts: one moved while the tool
// stays chosen is found where it lies at the next route.
TEST_F(RoutingToolTest, TheFirstLegFindsAPlaceholderMovedSinceTheLastRoute) {
    // The tool is chosen once and not set down between the two routes, so the new position can
    // only be picked up when the second route starts.
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    const MCObjectHandle moved =
        CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {2000, 0, 0}}, {{"FamilyType", Default("FamilyType")}});
    // This leg stops at y -1000, short of the placeholder at y 0. It splits nothing, but it makes
    // the tool file the placeholder at its old position.
    PlayToolRun(app, {{1000, -3000, 0}, {1000, -1000, 0}});
    sdk.MoveObject(moved, {0, 5000, 0});
    // The leg passes y 5000, where the placeholder now lies, and meets it at x 1000. A search by
    // the old position would find nothing there and leave its end at 2000.
    PlayToolRun(app, {{1000, 4000, 0}, {1000, 6000, 0}});
    EXPECT_EQ(PathOf(moved).back().x, 1000);
    EXPECT_EQ(Placeholders().size(), 5u)
        << "the moved one in two pieces, the first route's leg and the second's two";
}

TEST_F(RoutingToolTest, ConnectorsOfTheToolsDisciplineOfferHotSpotsWhileTheyHaveNoPlaceholder) {
    MCObjectHandle terminal = nullptr;
    std::vector<MCObjectHandle> connectors;
    InEvent([&] {
        // The terminal stands at (4000, 0, 0), where the route below ends.
        terminal = sdk.CreateCustomObject("QV_AirTerminal", {4000, 0, 0}, 0);
        const MCObjectHandle group = sdk.CreateGroup();
        for (const char* type : {"QV_DuctConnector", "QV_DuctConnector", "QV_PipeConnector"}) {
            // The count is read before the new connector joins the list, so the three stand at 0,
            // 100 and 200. These count from the terminal whose profile group holds them, which
            // puts the first duct connector right at the route's end.
            connectors.push_back(sdk.CreateCustomObject(type, {double(connectors.size()) * 100, 0, 0}, 0));
            sdk.AddObjectToContainer(connectors.back(), group);
        }
        sdk.SetCustomObjectProfileGroup(terminal, group);
    });
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    // Two of the three connectors are offered; the pipe connector belongs to another discipline.
    EXPECT_EQ(app.Tools().HotSpots().size(), 2u) << "the duct connectors";
    PlayToolRun(app, {{0, 0, 0}, {4000, 0, 0}});
    ASSERT_TRUE(app.ReleaseTool());
    // The tool is set down and chosen again so that the hot spots are gathered afresh: two duct
    // connectors less the one now joined leave one.
    ASSERT_TRUE(app.ChooseTool(kDuctTool));
    EXPECT_EQ(app.Tools().HotSpots().size(), 1u) << "the connector the route ends on has a placeholder now";
    ASSERT_TRUE(app.ReleaseTool());
    // Setting the tool down must take its hot spots away with it, including the one still without
    // a placeholder.
    EXPECT_TRUE(app.Tools().HotSpots().empty());
}

} // namespace
