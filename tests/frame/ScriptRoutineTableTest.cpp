// The routine table of the library "QV_VSRoutines" as the host lists it, the indexes its routine object
// turns away, and the calls the host refuses before the library hears of them.

#include "frame/VWExtensionVSFunctions_Zeruzid.h"
#include "frame/VWPluginLibraryRoutine_Zeruzid.h"
#include "support/HostFixture.h"

namespace {

using namespace VWFC::PluginSupport;

// One row per script routine, compared field by field with what the host lists for the library
// "QV_VSRoutines". The rows drive the listing test, and their number also gives the first index
// past the end for the dispatch test. The last test takes the host's route instead and checks that
// ill-typed calls are refused before a routine runs.
struct ExpectedRoutine {
    const char* name;
    const char* parameters; // "Name:type,..."
    // Type number of the result, where 0 means the routine declares none; the test derives the
    // expected returnsValue from it.
    int result;
    const char* description;
};

constexpr const char* kInternal = "Do not use this";

// A row's position is the routine's index, so a new routine must be inserted where the module's
// table has it. Texts are compared character for character, spelling included.
const ExpectedRoutine kExpected[] = {
    {"QV_GenerateWorkspace", "", 0,
     "This functions allows the client to generate workspace items for all our tools."},
    {"QV_DefaultReports", "", 0, "This functions configures default report types for Zeruzid components"},
    {"QV_DataMapping", "", 0, "This functions allows the client to generate default data mappings"},
    {"QV_UnhideRecords", "", 0, "This functions allows the client to unhide all records"},
    {"QV_SelectSymbolDialog", "Symbol:18,FolderSpecifier:1,Subfolder:18", 18,
     "This functions allows the client to select a symbol."},
    {"QV_SelectSimilar", "TraverseWhat:1", 0, "This functions allows the client to select similar objects."},
    {"QV_ConvertToArray", "", 0,
     "This functions allows the client to create an array of the selected objects."},
    {"QV_ConvertToSymbolObject", "", 0,
     "This functions allows the client to convert symbols into SymbolObjects."},
    {"QV_MoveToLayer", "ToLayer:25", 0, kInternal},
    {"QV_GetInternalIndex", "hObject:25", 3, kInternal},
    {"QV_NumPanels", "FamilyIndex:3", 3, kInternal},
    {"QV_GetPanel", "FamilyIndex:3,PanelIndex:3", 25, kInternal},
    {"QV_NumCircuits", "PanelID:3", 3, kInternal},
    {"QV_GetCircuit", "PanelID:3,CircuitIndex:3,Name:45,FamilyIndex:41,FamilyTypeIndex:41", 3, kInternal},
    {"QV_NumFamilies", "DisciplineIndex:3", 3, kInternal},
    {"QV_GetFamilyName", "DisciplineIndex:3,FamilyIndex:3", 18, kInternal},
    {"QV_NumFamilyTypes", "DisciplineIndex:3,FamilyIndex:3", 3, kInternal},
    {"QV_GetFamilyTypeInfo",
     "DisciplineIndex:3,FamilyIndex:3,FamilyTypeIndex:3,Name:45,Abbrevation:45,Class:45", 16, kInternal},
};

// Flattens a signature into the notation of the expected rows. The comma is put before a parameter
// unless the text is still empty, so Symbol of type 18 and FolderSpecifier of type 1 give
// "Symbol:18,FolderSpecifier:1", and no parameters give an empty text.
std::string Parameters(const Standin::ScriptRoutine& routine) {
    std::string text;
    for (const SFunctionParamDef& param : routine.signature.params)
        text += (text.empty() ? "" : ",") + std::string(param.name) + ":" + std::to_string(param.type);
    return text;
}

class ScriptRoutineTable : public HostFixture {};

TEST_F(ScriptRoutineTable, TheHostListsTheEighteenRoutinesInTableOrderUnderZeruzid) {
    std::vector<Standin::ScriptRoutine> routines;
    for (const Standin::ScriptRoutine& routine : app.ScriptRoutines())
        if (routine.library == "QV_VSRoutines")
            routines.push_back(routine);
    // Must stop the test on a mismatch, because the loop below reads routines[k] for each expected
    // row and would run past a shorter list.
    ASSERT_EQ(routines.size(), std::size(kExpected));
    for (size_t k = 0; k < std::size(kExpected); ++k) {
        SCOPED_TRACE(kExpected[k].name);
        EXPECT_EQ(routines[k].index, int32_t(k));
        EXPECT_EQ(routines[k].name, kExpected[k].name);
        EXPECT_EQ(routines[k].category, "Zeruzid");
        EXPECT_EQ(routines[k].description, kExpected[k].description);
        EXPECT_EQ(Parameters(routines[k]), kExpected[k].parameters);
        EXPECT_EQ(routines[k].signature.result, kExpected[k].result);
        // Version, scope and returnsValue are read from the module's own table at the same k, so
        // that table and the host's list must agree in order.
        EXPECT_EQ(Zeruzid::kZeruzidRoutines[k].version, 0);
        EXPECT_EQ(Zeruzid::kZeruzidRoutines[k].scope, 0);
        EXPECT_EQ(Zeruzid::kZeruzidRoutines[k].returnsValue, kExpected[k].result != 0);
    }
}

TEST_F(ScriptRoutineTable, IndexesOutsideTheTableDoNothing) {
    Zeruzid::VWPluginLibraryRoutine_Zeruzid routine;
    // The index just below the table, the one just past its end (18, as the last valid one is 17),
    // and one far outside.
    for (int32_t index : {-1, int32_t(std::size(kExpected)), 1000}) {
        SCOPED_TRACE(index);
        VWPluginLibraryArgTable arguments({VWPluginLibraryArgument(kPluginLibraryArgType_LongInteger)},
                                          VWPluginLibraryArgument(kPluginLibraryArgType_LongInteger));
        // Marker values: if 2 and 77 are still there afterwards, the refused dispatch wrote
        // neither the argument nor the result.
        arguments.GetArgument(0).SetArgumentLong(2);
        arguments.GetResult().SetArgumentLong(77);
        const size_t calls = app.CallLog().size();
        EXPECT_FALSE(routine.DispatchRoutine(index, arguments));
        EXPECT_EQ(arguments.GetArgument(0).GetArgumentLong(), 2);
        EXPECT_EQ(arguments.GetResult().GetArgumentLong(), 77);
        EXPECT_EQ(app.CallLog().size(), calls) << "the host heard nothing";
    }
}

TEST_F(ScriptRoutineTable, TheHostRefusesArgumentsOfAnotherTypeAndTheRoutineHearsNothing) {
    const MCObjectHandle line = app.SDK().CreateLine({0, 0}, {10, 0});
    struct Case {
        const char* routine;
        Standin::ScriptArguments arguments;
    };
    // Each case has one wrong argument: text for a number, a handle for a number, a number for a
    // handle, a boolean for text. The last is a whole number as required, but 2 to the power 40
    // does not fit a 32-bit long integer.
    const Case cases[] = {
        {"QV_NumFamilies", {{"DisciplineIndex", TXString("1")}}},
        {"QV_GetFamilyName", {{"DisciplineIndex", int64_t(1)}, {"FamilyIndex", line}}},
        {"QV_MoveToLayer", {{"ToLayer", int64_t(3)}}},
        {"QV_SelectSymbolDialog",
         {{"Symbol", true}, {"FolderSpecifier", int64_t(0)}, {"Subfolder", TXString()}}},
        {"QV_NumFamilies", {{"DisciplineIndex", int64_t(1) << 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        const Standin::ScriptCall call = app.CallScriptRoutine(c.routine, c.arguments);
        EXPECT_FALSE(call.done);
        EXPECT_FALSE(call.refusal.empty());
    }
    EXPECT_TRUE(app.Dialogs().Shown().empty()) << "no routine ran";
    // The line was passed as a wrong argument above; it must still lie on the layer it was drawn
    // on.
    EXPECT_EQ(app.SDK().ParentObject(line), app.SDK().GetActiveLayer());
}

} // namespace
