// The menu command "MEPSizing" through the stand-in's menu and the method chooser answered as a user does:
// which candidate the chosen methods pick, which components it touches, when it does nothing, and undo.

#include "components/HydraulicFixture.h"
#include "settings_dialogs/CMEPSettingsDialog_ChooseMethod.h"
#include "standin/dialogs/DialogUser.h"
#include "support/SizingSizes.h"

namespace {

using Chooser = VWFC::VWUI::CMEPSettingsDialog_ChooseMethod;
using ::testing::IsEmpty;

// The chooser's rows: the host lists this module's sizing methods in registration order.
constexpr int32_t kVelocityRow = 0;
constexpr int32_t kFrictionRow = 1;

class SizingCommand : public HydraulicFixture {
protected:
    void SetUp() override {
        HydraulicFixture::SetUp();
        ChangeSettings<VWFC::Definitions::DuctSettings>(
            [](auto& settings) { settings.MaxDimensionRatio = 0; });
        // Widths 100 and 150, height 100 only: the candidates are 100x100 and then 150x100.
        VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
        sMEPMaterial material;
        material.name = "Sizing test";
        material.sizes = {SizingSize("100", 100, true, true), SizingSize("150", 150, true, false)};
        sMEPMaterial empty;
        empty.name = "No sizes";
        sMEPMaterial other;
        other.name = "Other sizes";
        other.sizes = {SizingSize("200", 200, true, true), SizingSize("300", 300, true, true)};
        for (const sMEPMaterial& each : {material, empty, other})
            service->LinkMaterials(MEP::kDucting)->push_back(each);
    }

    // A 2 m duct of the test material at 150 x 100 carrying 6e7 mm³/s: 6000 mm/s in 100 x 100, 4000 mm/s
    // in 150 x 100.
    MCObjectHandle Duct(double y, const char* family = "0", const char* material = "Sizing test") {
        return Create(MEP::kDucting, MEP::kSegment, {{0, y, 0}, {2000, y, 0}},
                      {{"Material", material},
                       {"Shape", "1"},
                       {"Width", "150"},
                       {"Height", "100"},
                       {"Family", family},
                       {"__Flow", "60000000"}});
    }

    void Select(const std::vector<MCObjectHandle>& objects) {
        sdk.DeselectAll();
        for (MCObjectHandle object : objects)
            sdk.SetSelected(object, true);
    }

    // The chooser answered: the rows clicked (each click ticks an unticked method), the limits typed in
    // m/s and Pa/m (the metric settings' units), the And or Or button pressed (0 neither), OK.
    void Answer(std::vector<int32_t> rows, const char* velocity, const char* pressureDrop,
                TControlID combination = 0) {
        app.Dialogs().Respond([=](Standin::DialogUser& user) {
            for (int32_t row : rows)
                EXPECT_TRUE(user.ClickCell(Chooser::kMethodList, row, Chooser::kUseColumn));
            EXPECT_TRUE(user.SetValue(Chooser::kVelocityField, velocity));
            EXPECT_TRUE(user.SetValue(Chooser::kPressureDropField, pressureDrop));
            if (combination) {
                EXPECT_TRUE(user.Press(combination));
            }
            EXPECT_TRUE(user.OK());
        });
    }

    // Runs the command and answers the dialogs it showed and the undo events it left.
    bool RunSizing() {
        shownBefore = app.Dialogs().Shown().size();
        eventsBefore = Doc().Journal().Events().size();
        return app.RunExtensionMenu("MEPSizing", 0);
    }
    size_t DialogsShown() { return app.Dialogs().Shown().size() - shownBefore; }
    std::vector<Standin::UndoEvent> NewEvents() {
        const auto& events = Doc().Journal().Events();
        return {events.begin() + static_cast<std::ptrdiff_t>(eventsBefore), events.end()};
    }

    size_t shownBefore = 0;
    size_t eventsBefore = 0;

    static std::string Width(MCObjectHandle object) { return Param(object, "Width"); }
};

TEST_F(SizingCommand, VelocityAloneTakesTheFirstCandidateWithinTheMaximum) {
    const MCObjectHandle duct = Duct(0);
    Select({duct});
    Answer({kVelocityRow}, "5", "0");
    ASSERT_TRUE(RunSizing());
    EXPECT_EQ(Width(duct), "150");
    EXPECT_EQ(Param(duct, "Height"), "100");

    Set(duct, {{"Width", "100"}});
    Answer({}, "6", "0");
    ASSERT_TRUE(RunSizing());
    EXPECT_EQ(Width(duct), "100");
    // The host's event of the menu command holds the command's own.
    ASSERT_EQ(NewEvents().size(), 1u);
    EXPECT_THAT(NewEvents()[0].nestedNames, ::testing::ElementsAre(TXString("MEP Sizing")));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// A maximum velocity of 0 or below, with "Velocity" ticked, is refused at OK and nothing is sized; a maximum
// pressure drop of 0 accepts only a duct without flow and one below 0 nothing, so the duct with flow gets
// the last candidate. The numbers it holds stay finite.
TEST_F(SizingCommand, LimitsOfZeroOrBelow) {
    const MCObjectHandle duct = Duct(0);
    Select({duct});
    for (const char* velocity : {"0", "-1"}) {
        SCOPED_TRACE(velocity);
        app.ClearAlerts();
        const auto drawing = Doc().Save();
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.ClickCell(Chooser::kMethodList, kVelocityRow, Chooser::kUseColumn));
            EXPECT_TRUE(user.SetValue(Chooser::kVelocityField, velocity));
            EXPECT_TRUE(user.SetValue(Chooser::kPressureDropField, "0"));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].advice, "Maximum velocity (m/s): from 0.001 m/s to 1000 m/s");
            EXPECT_TRUE(user.Cancel());
        });
        ASSERT_TRUE(RunSizing());
        EXPECT_EQ(app.Dialogs().Shown().back().closedBy, "Cancel");
        EXPECT_THAT(NewEvents(), IsEmpty());
        EXPECT_EQ(Doc().Save(), drawing);
    }

    struct Case {
        const char* name;
        const char* flow;
        const char* pressureDrop;
        const char* width;
    };
    const Case cases[] = {{"0 with flow", "60000000", "0", "150"},
                          {"below 0", "60000000", "-1", "150"},
                          {"0 without flow", "0", "0", "100"}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(duct, {{"Width", "100"}, {"__Flow", c.flow}});
        Answer(first ? std::vector<int32_t>{kFrictionRow} : std::vector<int32_t>{}, "0", c.pressureDrop);
        first = false;
        ASSERT_TRUE(RunSizing());
        EXPECT_EQ(Width(duct), c.width);
        for (const char* name : {"Velocity", "Section", "PressureDrop", "FrictionFactor", "ReynoldsNumber"})
            EXPECT_TRUE(std::isfinite(Real(duct, name))) << name;
    }
}

// Velocity accepts every candidate, Friction none (no loss is at most 0): Or takes the first candidate,
// And finds none and takes the last.
TEST_F(SizingCommand, AndNeedsEveryMethodOrOne) {
    struct Case {
        const char* name;
        std::vector<int32_t> rowsClicked; // both methods are ticked in the first run and remembered
        TControlID combination;
        const char* widthBefore;
        const char* widthAfter;
    };
    const Case cases[] = {{"Or", {kVelocityRow, kFrictionRow}, Chooser::kOrButton, "150", "100"},
                          {"And", {}, Chooser::kAndButton, "100", "150"}};
    const MCObjectHandle duct = Duct(0);
    Select({duct});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(duct, {{"Width", c.widthBefore}});
        Answer(c.rowsClicked, "1000", "0", c.combination);
        ASSERT_TRUE(RunSizing());
        EXPECT_EQ(Width(duct), c.widthAfter);
    }
}

TEST_F(SizingCommand, OnlyComponentsOfTheFirstOnesDisciplineAndFamilyChange) {
    const MCObjectHandle first = Duct(0);
    const MCObjectHandle sameFamily = Duct(1000);
    const MCObjectHandle otherFamily = Duct(2000, "1");
    const MCObjectHandle pipe =
        Create(MEP::kPiping, MEP::kSegment, {{0, 3000, 0}, {2000, 3000, 0}}, CopperPipe({{"Family", "0"}}));
    const MCObjectHandle line = Path({{0, 4000, 0}, {1000, 4000, 0}});
    const std::string pipeWidth = Width(pipe);
    Select({first, otherFamily, pipe, line, sameFamily});
    Answer({kVelocityRow}, "1000", "0");
    ASSERT_TRUE(RunSizing());
    EXPECT_EQ(Width(first), "100");
    EXPECT_EQ(Width(sameFamily), "100");
    EXPECT_EQ(Width(otherFamily), "150");
    EXPECT_EQ(Width(pipe), pipeWidth);
}

TEST_F(SizingCommand, NothingSelectedShowsTheAlertOnly) {
    Duct(0);
    sdk.DeselectAll();
    const auto drawing = Doc().Save();
    ASSERT_TRUE(RunSizing());
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text.GetStdString(), "No suitable objects are selected.");
    EXPECT_EQ(DialogsShown(), 0u);
    EXPECT_THAT(NewEvents(), IsEmpty());
    EXPECT_EQ(Doc().Save(), drawing);
}

// A first object that is no pipe or duct (a plain 3D polygon, a cable carrier) and a cancelled chooser
// end the command without a word, an undo event or a change. The first selected object is the first in
// the drawing's order.
TEST_F(SizingCommand, EndsSilentlyWithoutAPipeOrDuctFirstOrWhenCancelled) {
    const MCObjectHandle polygon = Path({{0, 4000, 0}, {1000, 4000, 0}});
    const MCObjectHandle carrier = Create(MEP::kElectrical, MEP::kSegment, {{0, 5000, 0}, {1000, 5000, 0}});
    const MCObjectHandle duct = Duct(0);
    for (MCObjectHandle firstObject : {polygon, carrier}) {
        Select({firstObject, duct});
        const auto drawing = Doc().Save();
        ASSERT_TRUE(RunSizing());
        EXPECT_EQ(DialogsShown(), 0u);
        EXPECT_THAT(NewEvents(), IsEmpty());
        EXPECT_EQ(Doc().Save(), drawing);
    }
    Select({duct});
    const auto drawing = Doc().Save();
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        user.ClickCell(Chooser::kMethodList, kVelocityRow, Chooser::kUseColumn);
        user.Cancel();
    });
    ASSERT_TRUE(RunSizing());
    ASSERT_EQ(DialogsShown(), 1u);
    EXPECT_EQ(app.Dialogs().Shown().back().closedBy, "Cancel");
    EXPECT_EQ(Doc().Save(), drawing);
    EXPECT_THAT(NewEvents(), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(SizingCommand, UndoAndRemoveRestoresEverySize) {
    const MCObjectHandle first = Duct(0);
    const MCObjectHandle second = Duct(1000);
    Select({first, second});
    const auto drawing = Doc().Save();
    Answer({kVelocityRow}, "1000", "0");
    sdk.SupportUndoAndRemove();
    ASSERT_TRUE(RunSizing());
    ASSERT_EQ(Width(first), "100");
    ASSERT_EQ(Width(second), "100");
    sdk.UndoAndRemove();
    EXPECT_EQ(Width(first), "150");
    EXPECT_EQ(Width(second), "150");
    EXPECT_EQ(Doc().Save(), drawing);
}

// A material without sizes, and a locked width that a duct's material lacks, leave no candidate: such a
// duct keeps its size and its locks, and every number it holds stays finite.
TEST_F(SizingCommand, WithoutCandidatesAComponentKeepsItsSize) {
    const MCObjectHandle first = Duct(0);
    const MCObjectHandle noSizes = Duct(1000, "0", "No sizes");
    const MCObjectHandle otherSizes = Duct(2000, "0", "Other sizes");
    Set(otherSizes, {{"Width", "300"}, {"Height", "200"}});
    Select({first, noSizes, otherSizes});
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(Chooser::kMethodList, kVelocityRow, Chooser::kUseColumn));
        EXPECT_TRUE(user.SetValue(Chooser::kVelocityField, "1000"));
        EXPECT_TRUE(user.SetValue(Chooser::kConstraintsGroup, "on"));
        EXPECT_TRUE(user.SetValue(Chooser::kLockWidthBox, "on"));
        EXPECT_TRUE(user.SetValue(Chooser::kWidthMenu, "150"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(RunSizing());
    EXPECT_EQ(Width(first), "150");
    EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(first).GetParamBool("LockWidth"));
    for (MCObjectHandle duct : {noSizes, otherSizes}) {
        EXPECT_FALSE(VWFC::VWObjects::VWParametricObj(duct).GetParamBool("LockWidth"));
        for (const char* name : {"Velocity", "Section", "PressureDrop", "FrictionFactor", "ReynoldsNumber"})
            EXPECT_TRUE(std::isfinite(Real(duct, name))) << name;
    }
    EXPECT_EQ(Width(noSizes), "150");
    EXPECT_EQ(Width(otherSizes), "300");
    EXPECT_EQ(Param(otherSizes, "Height"), "200");
}

} // namespace
