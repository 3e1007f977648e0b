// The panel routines of the library "QV_VSRoutines" as a script calls them: the panels of a family counted
// and taken by position, in the drawing's order.

#include "PanelFixture.h"

namespace {

using Standin::ScriptArguments;

// Calls the two routines by name through the host's script entry and compares the answers with
// panels placed in a known order. Count and At only pack the arguments and unpack a long or a
// handle; both go through Call, so a refused call fails the test with the routine's name and the
// refusal.
class PanelScriptRoutines : public PanelFixture {
protected:
    Standin::ScriptCall Call(const char* routine, const ScriptArguments& arguments) {
        Standin::ScriptCall call = app.CallScriptRoutine(routine, arguments);
        EXPECT_TRUE(call.done) << routine << ": " << call.refusal;
        return call;
    }
    int32_t Count(int64_t family) {
        return Call("QV_NumPanels", {{"FamilyIndex", family}}).result.GetArgumentLong();
    }
    MCObjectHandle At(int64_t family, int64_t position) {
        return Call("QV_GetPanel", {{"FamilyIndex", family}, {"PanelIndex", position}})
            .result.GetArgumentHandle();
    }
};

TEST_F(PanelScriptRoutines, PanelsOfAFamilyAreCountedAndTakenByPosition) {
    const MCObjectHandle data = Panel(kDataPanelType, "DP");
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP");
    const MCObjectHandle board = Panel(kSwitchBoardType, "SB");
    // An object that is no panel, which no family may count.
    Equipment();

    struct Case {
        int64_t family;
        std::vector<MCObjectHandle> panels;
    };
    // Family -1 takes all three in placing order, 0 leaves out the data panel, and 1 and 3 both
    // give it alone.
    const Case cases[] = {{-1, {data, branch, board}}, {0, {branch, board}}, {1, {data}}, {3, {data}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(Count(c.family), int32_t(c.panels.size()));
        for (size_t k = 0; k < c.panels.size(); ++k)
            EXPECT_EQ(At(c.family, int64_t(k)), c.panels[k]) << k;
        // Positions start at 0, so with three panels 3 is already outside; the call still succeeds
        // and gives null.
        EXPECT_EQ(At(c.family, int64_t(c.panels.size())), nullptr) << "past the last";
        EXPECT_EQ(At(c.family, -1), nullptr);
    }
}

} // namespace
