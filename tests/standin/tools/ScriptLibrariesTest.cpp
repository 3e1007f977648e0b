// The host's side of script-function libraries, driven with the tests' own library: the routine table as
// the host reads it, calls with every argument type, and the calls the host refuses.

#include "standin/ScriptLibraryTestModule.h"

#include "standin/tools/ScriptRoutines.h"

using namespace ScriptTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compares what the host reads from a registered library with a list written out by hand, then
// calls its routines by name and by index. A call returns one record with the done flag, the
// refusal text, the arguments after the call and the result. The routines log themselves in
// gCalls, so each test can tell a call that reached the library from one the host stopped before.
// A refusal has a text and leaves the log empty, while a routine that fails inside has no refusal
// text but is logged.
struct ListedRoutine {
    std::string name;
    int32_t index;
    std::string category;
    std::string parameters; // "Name:type,..."
    int result;
};

// Flattens a signature so that names, types and order are compared as one string: Step of type 1
// and Start of type 3 give "Step:1,Start:3". The comma is written only once there is text before
// it, so a routine without parameters gives an empty string.
std::string Parameters(const Standin::ScriptRoutine& routine) {
    std::string text;
    for (const SFunctionParamDef& param : routine.signature.params)
        text += (text.empty() ? "" : ",") + std::string(param.name) + ":" + std::to_string(param.type);
    return text;
}

class ScriptLibraries : public ScriptLibraryFixture {
protected:
    Standin::ScriptCall Call(const char* routine, const Standin::ScriptArguments& arguments) {
        return app.CallScriptRoutine(routine, arguments);
    }
    // The name matters more than the line: the routines return it as text, and a handle argument
    // is shown by it in the expected outputs.
    MCObjectHandle NamedLine(const char* name) {
        MCObjectHandle line = app.SDK().CreateLine({0, 0}, {100, 0});
        app.SDK().SetObjectName(line, name);
        return line;
    }
};

TEST_F(ScriptLibraries, TheHostReadsTheRoutineTableWithCategoriesParametersAndResult) {
    // The rows stand in table order, since they are compared by position. The numbers are type
    // codes, which the refusal texts further down spell out: 1 integer, 3 long integer, 16
    // boolean, 18 text, 25 handle, 41 and 45 the returned long integer and text.
    const std::vector<ListedRoutine> expected = {
        {"Test_Sum", 0, "Numbers", "Step:1,Start:3", 3},
        {"Test_Label", 1, "Texts", "Object:25,Prefix:18,WithName:16", 18},
        {"Test_Outputs", 2, "Texts", "Object:25,Name:45,Count:41", 25},
        {"Test_Reset", 3, "Numbers", "", 0},
        {"Test_Flag", 4, "Numbers", "Number:3", 1},
    };
    // The module's library was registered first, so its routines come before the test library's.
    std::vector<Standin::ScriptRoutine> routines = app.ScriptRoutines();
    // If the library is not found, this is the end of the list; everything is then erased and the
    // size check below fails.
    const auto ours =
        std::find_if(routines.begin(), routines.end(), [](const Standin::ScriptRoutine& routine) {
            return routine.library == "QV_TestRoutines";
        });
    for (auto routine = routines.begin(); routine != ours; ++routine)
        EXPECT_EQ(routine->library, "QV_VSRoutines");
    // With the routines in front gone, position k means the same routine in both lists.
    routines.erase(routines.begin(), ours);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same k.
    ASSERT_EQ(routines.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        EXPECT_EQ(routines[k].library, "QV_TestRoutines");
        EXPECT_EQ(routines[k].name, expected[k].name.c_str());
        EXPECT_EQ(routines[k].index, expected[k].index);
        EXPECT_EQ(routines[k].category, expected[k].category.c_str());
        // The description is taken from the module's own table at position k, so the expected list
        // has to keep that table's order.
        EXPECT_EQ(routines[k].description, kTestRoutines[k].description);
        EXPECT_EQ(Parameters(routines[k]), expected[k].parameters);
        EXPECT_EQ(routines[k].signature.result, expected[k].result);
    }
    EXPECT_THAT(gCalls, IsEmpty()) << "reading the table calls no routine";
}

TEST_F(ScriptLibraries, ACallHandsTheIndexAndTypedArgumentsAndReadsOutputsAndResultBack) {
    MCObjectHandle pump = NamedLine("Pump-1");
    struct Case {
        const char* routine;
        Standin::ScriptArguments arguments;
        std::string outputs; // every argument after the call, "Name=value;"
        std::string result;
        std::string call;
    };
    // Test_Sum adds -7 to 100000 and gives 99993. Test_Outputs turns a Count of 21 into 42 and
    // overwrites "old" with the object's name. Its arguments are given with Count before Name but
    // come back in the order of the table. Returned parameters may be left out: Name and Count
    // still appear afterwards, with Count at 0.
    const Case cases[] = {
        {"Test_Sum",
         {{"Step", int64_t(-7)}, {"Start", int64_t(100000)}},
         "Step=-7;Start=100000;",
         "99993",
         "0 Test_Sum"},
        {"Test_Label",
         {{"Object", pump}, {"Prefix", TXString("on ")}, {"WithName", true}},
         "Object=Pump-1;Prefix=on ;WithName=true;",
         "on Pump-1",
         "1 Test_Label"},
        {"Test_Label",
         {{"Object", MCObjectHandle(nullptr)}, {"Prefix", TXString("alone")}, {"WithName", false}},
         "Object=no handle;Prefix=alone;WithName=false;",
         "alone",
         "1 Test_Label"},
        {"Test_Outputs",
         {{"Object", pump}, {"Count", int64_t(21)}, {"Name", TXString("old")}},
         "Object=Pump-1;Name=Pump-1;Count=42;",
         "Pump-1",
         "2 Test_Outputs"},
        {"Test_Outputs",
         {{"Object", pump}},
         "Object=Pump-1;Name=Pump-1;Count=0;",
         "Pump-1",
         "2 Test_Outputs"},
        {"Test_Flag", {{"Number", int64_t(-3)}}, "Number=-3;", "1", "4 Test_Flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        // Emptied for each case, since the check at the end of the loop wants exactly one logged
        // call.
        gCalls.clear();
        const Standin::ScriptCall call = Call(c.routine, c.arguments);
        EXPECT_TRUE(call.done);
        EXPECT_EQ(call.refusal, "");
        std::string outputs;
        for (const auto& [name, argument] : call.arguments)
            outputs += name + "=" + Standin::ShownValue(argument) + ";";
        EXPECT_EQ(outputs, c.outputs);
        EXPECT_EQ(Standin::ShownValue(call.result), c.result);
        EXPECT_THAT(gCalls, ElementsAre(c.call));
    }
}

TEST_F(ScriptLibraries, ARoutineWithoutResultGivesAResultOfNoType) {
    const Standin::ScriptCall call = Call("Test_Reset", {});
    EXPECT_TRUE(call.done);
    EXPECT_EQ(call.result.GetType(), kPluginLibraryArgType_None);
    EXPECT_THAT(gCalls, ElementsAre("3 Test_Reset"));
}

TEST_F(ScriptLibraries, TheHostRefusesACallItsTableDoesNotDescribeAndTheLibraryHearsNothing) {
    struct Case {
        const char* routine;
        Standin::ScriptArguments arguments;
        std::string refusal;
    };
    // The numbers sit at the limits of their types: 40000 is above 32767, the largest 16-bit
    // integer, and 1 << 31 is 2147483648, one more than a 32-bit integer holds. The shift is made
    // on int64_t, so it does not overflow itself. Truth values and numbers do not stand in for
    // each other in either direction. A missing input is refused, unlike a missing returned
    // parameter.
    const Case cases[] = {
        {"Test_Sum",
         {{"Step", TXString("1")}, {"Start", int64_t(0)}},
         "\"Test_Sum\": the argument \"Step\" must be integer (type 1), not a text"},
        {"Test_Sum",
         {{"Step", int64_t(40000)}, {"Start", int64_t(0)}},
         "\"Test_Sum\": the argument \"Step\" must be integer (type 1), not a number 40000"},
        {"Test_Sum",
         {{"Step", int64_t(1)}, {"Start", int64_t(1) << 31}},
         "\"Test_Sum\": the argument \"Start\" must be long integer (type 3), not a number 2147483648"},
        {"Test_Sum",
         {{"Step", int64_t(1)}, {"Start", true}},
         "\"Test_Sum\": the argument \"Start\" must be long integer (type 3), not a truth value"},
        {"Test_Label",
         {{"Object", MCObjectHandle(nullptr)}, {"Prefix", TXString()}, {"WithName", int64_t(1)}},
         "\"Test_Label\": the argument \"WithName\" must be boolean (type 16), not a number 1"},
        {"Test_Label",
         {{"Object", MCObjectHandle(nullptr)}, {"Prefix", int64_t(2)}, {"WithName", true}},
         "\"Test_Label\": the argument \"Prefix\" must be text (type 18), not a number 2"},
        {"Test_Label",
         {{"Object", TXString("Pump-1")}, {"Prefix", TXString()}, {"WithName", true}},
         "\"Test_Label\": the argument \"Object\" must be handle (type 25), not a text"},
        {"Test_Outputs",
         {{"Object", MCObjectHandle(nullptr)}, {"Count", TXString("2")}},
         "\"Test_Outputs\": the argument \"Count\" must be long integer returned (type 41), not a text"},
        {"Test_Outputs",
         {{"Object", MCObjectHandle(nullptr)}, {"Name", false}},
         "\"Test_Outputs\": the argument \"Name\" must be text returned (type 45), not a truth value"},
        {"Test_Sum",
         {{"Step", int64_t(1)}},
         "\"Test_Sum\": the argument \"Start\" (long integer) is missing"},
        {"Test_Reset", {{"Extra", int64_t(1)}}, "\"Test_Reset\" has no parameter \"Extra\""},
        {"Test_Flag",
         {{"Number", int64_t(1)}, {"Number", int64_t(2)}},
         "\"Test_Flag\": the argument \"Number\" is given twice"},
        {"Test_Unknown", {}, "no script routine \"Test_Unknown\" is registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const Standin::ScriptCall call = Call(c.routine, c.arguments);
        EXPECT_FALSE(call.done);
        EXPECT_EQ(call.refusal, c.refusal);
    }
    // Checked once after all cases, as a single call that got through would have left its entry.
    EXPECT_THAT(gCalls, IsEmpty());
}

TEST_F(ScriptLibraries, AnIndexOutsideTheTableOrAnUnknownLibraryIsRefused) {
    // The table holds the indexes 0 to 4, so these are the nearest values outside it on either
    // side.
    for (const int32_t index : {-1, 5}) {
        const Standin::ScriptCall call = app.CallScriptRoutineAt("QV_TestRoutines", index, {});
        EXPECT_FALSE(call.done);
        EXPECT_EQ(call.refusal, "the library \"QV_TestRoutines\" has no routine at index " +
                                    std::to_string(index) + " (its table holds 5)");
    }
    EXPECT_EQ(app.CallScriptRoutineAt("QV_Nowhere", 0, {}).refusal,
              "no script-function library \"QV_Nowhere\" is registered");
    EXPECT_THAT(gCalls, IsEmpty());
}

// A routine that throws is guarded as a menu command is: the host stops the exception, the call is not
// done, and one critical alert names the routine and the fault; the next call runs as ever.
TEST_F(ScriptLibraries, ARoutineThatThrowsEndsWithACriticalAlertNamingIt) {
    // The number 0 makes this routine throw; other numbers, such as -3 and 3, give 1.
    const Standin::ScriptCall failed = Call("Test_Flag", {{"Number", int64_t(0)}});
    EXPECT_FALSE(failed.done);
    EXPECT_EQ(failed.refusal, "") << "the host made the call";
    // Has to hold before the first alert is read below.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "The script routine Test_Flag stopped: no flag for 0");

    const Standin::ScriptCall next = Call("Test_Flag", {{"Number", int64_t(3)}});
    EXPECT_TRUE(next.done);
    EXPECT_EQ(Standin::ShownValue(next.result), "1");
    // Two entries: the failed call had reached the routine and was logged before it threw.
    EXPECT_THAT(gCalls, ElementsAre("4 Test_Flag", "4 Test_Flag"));
    EXPECT_EQ(app.Alerts().size(), 1u);
}

TEST_F(ScriptLibraries, TheLibraryMakesItsEventSinkAndRoutinesOnce) {
    Call("Test_Reset", {});
    Call("Test_Reset", {});
    EXPECT_THAT(gCalls, ElementsAre("3 Test_Reset", "3 Test_Reset"));
    // Both calls are logged above, yet the initialisation is counted once, so the second call used
    // what the first had set up.
    EXPECT_EQ(gInits, 1);
}

} // namespace
