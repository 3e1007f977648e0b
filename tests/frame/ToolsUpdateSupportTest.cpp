// Tool activation: a double-click on a symbol in the resource browser activates the tool that places the
// plug-in object the symbol holds first, and marks that object with extended property 59.

#include "support/HostFixture.h"

#include <functional>

namespace {

// Each table row becomes one run: define the type, build a symbol whose first member is of that
// type, double-click it and compare the tool name that comes back. The fixture keeps the first
// member, so that a run can look up its reference number and check the mark left on it. A test
// without a parameter uses the same fixture for symbols that start with something else or are
// empty.
struct ToolCase {
    const char* universalName;
    const char* tool; // empty: no tool is activated
};

const ToolCase kToolCases[] = {
    {"QV_DuctConnector", "qf_DuctConnector Tool"},
    {"QV_PipeConnector", "qf_PipeConnector Tool"},
    {"QV_ElectricalConnector", "qf_ElectricalConnector Tool"},
    {"QV_SymbolObject", "qf_SymbolObject Tool"},
    {"QV_ClassLegend", "qf_ClassLegend Tool"},
    {"QV_PlumbingFixture", "qf_PlumbingFixture TOOL"},
    {"QV_PipeAccessory", "qf_PipeAccessory TOOL"},
    {"QV_DuctAccessory", "qf_DuctAccessory TOOL"},
    {"QV_MechanicalEquipment", "qf_MechanicalEquipment TOOL"},
    // The electrical devices and panels: the tool of their kind of device.
    {"QV_LightingFixture", "qf_LightingFixture Tool"},
    {"QV_BranchPanel", "qf_BranchPanel Tool"},
    {"QV_Junctionbox", "qf_Junctionbox Tool"},
    {"QV_AirTerminal", ""},
    {"QV_Radiator", ""},
    {"QV_DuctComponent", ""},
    {"QV_PipePlaceholder", ""},
};

class ToolActivation : public HostFixture, public ::testing::WithParamInterface<ToolCase> {
protected:
    // A symbol definition whose first member is made by the function.
    HostObject* Symbol(const std::function<HostObject*(HostObject* definition)>& firstMember) {
        HostObject* definition = app.Doc().CreateSymbolDefinition("Symbol-1");
        // The function runs before the line is added, so its object comes first; the line behind
        // it must not influence the choice of tool.
        member = firstMember(definition);
        app.Doc().CreateObject(ObjectKinds::Line, definition);
        return definition;
    }
    HostObject* member = nullptr;
};

TEST_P(ToolActivation, TheSymbolsFirstObjectNamesTheTool) {
    const ToolCase& wanted = GetParam();
    app.Doc().DefineParametricType({wanted.universalName, "Object", {}});
    HostObject* symbol = Symbol(
        [&](HostObject* definition) { return app.Doc().CreateParametric(wanted.universalName, definition); });

    EXPECT_EQ(app.ObjectUpdates().DoubleClickSymbol(symbol), wanted.tool);
    const int32_t reference = app.Doc().ReferenceNumber(member);
    // The first character decides: an empty text starts with the terminating zero and takes the
    // other branch.
    if (*wanted.tool) {
        EXPECT_EQ(app.ExtendedProps().Value(reference, 59), 1);
    } else {
        // Without a tool no object may be marked at all, so the whole record store is checked and
        // not just this member.
        EXPECT_TRUE(app.ExtendedProps().Records().empty());
    }
}

// Test names must be unique and may not hold arbitrary characters; dropping the first three turns
// QV_AirTerminal into AirTerminal.
INSTANTIATE_TEST_SUITE_P(EveryType, ToolActivation, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.universalName).substr(3); });

using NoToolActivation = ToolActivation;

// The alias gives this test a suite name of its own, as TEST_F and TEST_P cannot share one. No
// parameter is set here, so GetParam must not be called.
TEST_F(NoToolActivation, ASymbolWhoseFirstMemberIsNotAPlugInObjectActivatesNothing) {
    for (const char* type : {"QV_DuctConnector", "QV_LightingFixture"}) {
        app.Doc().DefineParametricType({type, "Object", {}});
        for (const ObjectKind kind : {ObjectKinds::Group, ObjectKinds::Line}) {
            HostObject* symbol = Symbol([&](HostObject* definition) {
                HostObject* first = app.Doc().CreateObject(kind, definition);
                // For a group the plug-in object sits inside it, for a line it follows as the
                // second member; neither place counts as first.
                app.Doc().CreateParametric(type, kind == ObjectKinds::Group ? first : definition);
                return first;
            });
            EXPECT_TRUE(app.ObjectUpdates().DoubleClickSymbol(symbol).IsEmpty()) << type << " " << kind;
            app.Doc().Delete(symbol);
        }
    }
    HostObject* empty = app.Doc().CreateSymbolDefinition("Empty");
    EXPECT_TRUE(app.ObjectUpdates().DoubleClickSymbol(empty).IsEmpty());
    // Nothing is cleared between the rounds, so these two checks cover all the symbols above.
    EXPECT_TRUE(app.ObjectUpdates().ActivatedTools().empty());
    EXPECT_TRUE(app.ExtendedProps().Records().empty());
}

} // namespace
