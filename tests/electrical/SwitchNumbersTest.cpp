// Switch numbers: an unnumbered switch gets one more than the largest number of the drawing at its
// regeneration, a numbered one keeps its number, and a removed number is given anew, never reused.

#include "electrical/DeviceFixture.h"
#include "electrical/VWElectricalSwitchObj.h"

namespace {

using MEP::Electrical::kElectricalSwitch;
using VWFC::VWObjects::VWElectricalSwitchObj;

// Places switches with chosen numbers, regenerates one and reads its number back through the
// wrapper. Switch writes the number as parameter text, with -1 for an unnumbered one; placing
// alone assigns nothing, so a test must call Regenerate before it expects a number.
class SwitchNumbers : public DeviceFixture {
protected:
    MCObjectHandle Switch(int32_t number) {
        return Device(kElectricalSwitch, {{"SwitchID", std::to_string(number)}});
    }
    static int32_t Number(MCObjectHandle object) { return VWElectricalSwitchObj(object).GetSwitchID(); }
};

TEST_F(SwitchNumbers, AnUnnumberedSwitchGetsOneMoreThanTheLargestNumber) {
    const struct {
        const char* name;
        std::vector<int32_t> others;
        int32_t expected;
    } cases[] = {
        {"first switch", {}, 1},
        {"after 1, 2 and 7", {1, 2, 7}, 8},
        {"beside unnumbered switches", {-1, 3, -1}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int32_t number : c.others)
            Switch(number);
        // Only this switch is regenerated, so the others at -1 stay unnumbered: of -1, 3 and -1
        // the largest is 3, and the new one gets 4.
        const MCObjectHandle added = Switch(-1);
        Regenerate(added);
        EXPECT_EQ(Number(added), c.expected);
        EXPECT_EQ(Param(added, "SwitchID"), std::to_string(c.expected));
        // The cases share one drawing. Left in place, the 8 of the second case would give 9 in the
        // third.
        for (const MCObjectHandle object : LayerObjects())
            sdk.DeleteObject(object);
    }
}

TEST_F(SwitchNumbers, ANumberedSwitchKeepsItsNumberAndARemovedOneIsGivenAnew) {
    const MCObjectHandle kept = Switch(2);
    const MCObjectHandle renumbered = Switch(5);
    Regenerate(kept);
    EXPECT_EQ(Number(kept), 2);

    InEvent([&] { VWElectricalSwitchObj(renumbered).RemoveSwitchID(); });
    EXPECT_EQ(Param(renumbered, "SwitchID"), "-1");
    // The 5 it gave up must not count any more, or it would get 6 here.
    Regenerate(renumbered);
    EXPECT_EQ(Number(renumbered), 3) << "the largest number left is 2";
}

TEST_F(SwitchNumbers, TheWrapperReadsTheSwitchTypeAndCustomType) {
    // The parameters are text; the wrapper's getters turn "8" and "4" into integers.
    const VWElectricalSwitchObj wrapper(
        Device(kElectricalSwitch, {{"Type", "8"}, {"CustomType", "Two-way"}, {"SwitchID", "4"}}));
    EXPECT_EQ(wrapper.GetType(), 8);
    EXPECT_EQ(wrapper.GetCustomType(), TXString("Two-way"));
    EXPECT_EQ(wrapper.GetSwitchID(), 4);
    EXPECT_EQ(wrapper.GetDiscipline(), MEP::kElectrical);
}

} // namespace
