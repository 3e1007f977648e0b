// Who regenerates every segment label: the plug-in-wide update support on the host's "DcUC", recording the
// labels in the event the host has open, and the settings dialogs' label reset, which registering the
// module points at the labels.

#include "SegmentLabelFixture.h"
#include "settings_dialogs/SegmentLabelReset.h"

#include <functional>

namespace {

class SegmentLabelWiringTest : public SegmentLabelFixture {
protected:
    // Two labels of a 400 × 200 duct whose width then becomes 500 without the labels being regenerated.
    void SetUp() override {
        SegmentLabelFixture::SetUp();
        const MCObjectHandle duct = Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200);
        labels = {LabelOf(duct, {}, {500, 300, 0}), LabelOf(duct, {}, {500, -300, 0})};
        Set(duct, {{"Width", "500"}}, false);
    }

    std::vector<MCObjectHandle> labels;
};

struct WiringResetCase {
    const char* name;
    std::function<void(Standin::Application&)> reset;
};

class SegmentLabelResets : public SegmentLabelWiringTest,
                           public ::testing::WithParamInterface<WiringResetCase> {};

TEST_P(SegmentLabelResets, EveryLabelShowsItsTargetAgainInTheOpenEvent) {
    const size_t events = Doc().Journal().Events().size();
    Doc().OpenUndoEvent();
    GetParam().reset(app);
    Doc().EndUndoEvent();
    ASSERT_EQ(Doc().Journal().Events().size(), events + 1) << "no event of its own";
    for (const MCObjectHandle label : labels)
        EXPECT_EQ(Field(label, "Size_Outer_Start"), "500x200");
    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    for (const MCObjectHandle label : labels)
        EXPECT_EQ(Field(label, "Size_Outer_Start"), "400x200") << "recorded before";
}

INSTANTIATE_TEST_SUITE_P(
    Callers, SegmentLabelResets,
    ::testing::Values(WiringResetCase{"LabelsChangedNotice",
                                      [](Standin::Application& host) {
                                          host.ObjectUpdates().SendNotification(MakeOSType("DcUC"), 0);
                                      }},
                      WiringResetCase{"SettingsDialogReset",
                                      [](Standin::Application&) { VWFC::VWUI::ResetSegmentLabels(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
