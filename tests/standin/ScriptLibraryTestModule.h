/*
 * Gives the host a library of five script routines and records how calls reach it. The fixture
 * registers the module; the library hands its routine table to the base class and adds one routine
 * object, which then serves the calls by their index in that table. Arguments are read and written
 * through the argument table by position, and the result has a slot of its own. The call log and
 * the initialisation counter are globals that outlive a test, so the fixture clears them before it
 * registers the module.
 */
#pragma once
// A small module of the tests' own with one script-function library, "QV_TestRoutines", registered through
// the module entry as any module registers its library. Its routines take and give every argument type the
// host knows; every call that reaches the library is logged as "index name". "Test_Flag" throws for 0, as a
// routine whose fault the library does not catch.

#include "host/VWExtensionVSFunctions.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ScriptTesting {

using namespace VWFC::PluginSupport;

// Differs from the identifier of the parametric test module's type, so the two do not collide in
// one host.
inline const VWIID kTestLibraryIID = MakeVWIID("5C0FFEE2-2B3C-4D5E-8F90-A1B2C3D4E5F7");

inline std::vector<std::string> gCalls;
inline int gInits = 0; // routine objects initialised by the library's event sink

// A routine's position here is the index it is dispatched with, so Test_Outputs is logged as "2
// Test_Outputs" and reordering the table changes the logged text. Parameters count from 0 in the
// order listed, with RETURN last and reached through GetResult. The empty entry ends the table.
inline const SFunctionDef kTestRoutines[] = {
    {"Test_Sum",
     "Numbers",
     "Adds the step to the start.",
     0,
     0,
     true,
     {{"Step", kPluginLibraryArgType_Integer},
      {"Start", kPluginLibraryArgType_LongInteger},
      {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"Test_Label",
     "Texts",
     "The prefix and the object's name, or the prefix alone.",
     0,
     0,
     true,
     {{"Object", kPluginLibraryArgType_Handle},
      {"Prefix", kPluginLibraryArgType_Text},
      {"WithName", kPluginLibraryArgType_Boolean},
      {"RETURN", kPluginLibraryArgType_Text}}},
    {"Test_Outputs",
     "Texts",
     "Names the object through Name, doubles Count and returns the object.",
     0,
     0,
     true,
     {{"Object", kPluginLibraryArgType_Handle},
      {"Name", kPluginLibraryArgType_TextOut},
      {"Count", kPluginLibraryArgType_LongIntegerOut},
      {"RETURN", kPluginLibraryArgType_Handle}}},
    {"Test_Reset", "Numbers", "Does nothing but answer the call.", 0, 0, false, {}},
    {"Test_Flag",
     "Numbers",
     "Whether the number is odd, as a small integer; 0 throws.",
     0,
     0,
     true,
     {{"Number", kPluginLibraryArgType_LongInteger}, {"RETURN", kPluginLibraryArgType_Integer}}},
    {},
};

class TestRoutine : public VWPluginLibraryRoutine {
public:
    int32_t InitPluginLibrary() override {
        ++gInits;
        return 0;
    }
    // The index must be that of a named entry, since it is used unchecked. The call is logged
    // before any work, so a call that throws is in the log too. Test_Reset matches no branch: it
    // leaves the result alone and still answers true.
    bool DispatchRoutine(int32_t index, VWPluginLibraryArgTable& args) override {
        const std::string name = kTestRoutines[index].name;
        gCalls.push_back(std::to_string(index) + " " + name);
        VWPluginLibraryArgument& result = args.GetResult();
        // The getters follow the declared types: Start is a long integer and Step a short one. A
        // step of 3 and a start of 70000 give 70003.
        if (name == "Test_Sum")
            result.SetArgumentLong(args.GetArgument(1).GetArgumentLong() +
                                   args.GetArgument(0).GetArgumentShort());
        else if (name == "Test_Label")
            result.SetArgumentString(args.GetArgument(2).GetArgumentBool()
                                         ? args.GetArgument(1).GetArgumentString() +
                                               TXString(NameOf(args.GetArgument(0).GetArgumentHandle()))
                                         : args.GetArgument(1).GetArgumentString());
        else if (name == "Test_Outputs") {
            args.GetArgument(1).SetArgumentString(NameOf(args.GetArgument(0).GetArgumentHandle()));
            // Count is input and output in the same argument, so it is read before it is
            // overwritten: 21 comes back as 42.
            args.GetArgument(2).SetArgumentLong(2 * args.GetArgument(2).GetArgumentLong());
            result.SetArgumentHandle(args.GetArgument(0).GetArgumentHandle());
        } else if (name == "Test_Flag") {
            if (args.GetArgument(0).GetArgumentLong() == 0)
                throw std::invalid_argument("no flag for 0");
            // Comparing with 0 instead of 1 keeps negative odd numbers right, since -3 % 2 is -1
            // in C++.
            result.SetArgumentShort(int16_t(args.GetArgument(0).GetArgumentLong() % 2 != 0));
        }
        return true;
    }

private:
    // A null object gives an empty name, so Test_Label then answers with the prefix alone.
    static std::string NameOf(MCObjectHandle object) {
        return object ? Standin::Document::Label(object) : "";
    }
};

class TestLibrary : public VWExtensionVSFunctions {
public:
    explicit TestLibrary(CallBackBlock* block) : VWExtensionVSFunctions(block, kTestRoutines) {}
    static const VWIID& _GetIID() { return kTestLibraryIID; }
    TXString GetUniversalName() override { return "QV_TestRoutines"; }
    int16_t GetVersion() override { return 1; }

protected:
    // Ownership of the routine object passes to the sink. One object is enough, because the
    // dispatch tells the routines apart by index.
    void InitRoutines(VWVSFunctions_EventSink& sink) override {
        sink.AddRoutine(std::make_unique<TestRoutine>());
    }
};

// The host with the module and the test module registered.
class ScriptLibraryFixture : public HostFixture {
protected:
    // The counters are cleared before the registration, so whatever the registration itself brings
    // about is still counted for the test.
    void SetUp() override {
        HostFixture::SetUp();
        gCalls.clear();
        gInits = 0;
        app.Register(app.LoadLinked("ScriptTests",
                                    &SingleExtensionModuleMain<TestLibrary, GROUPID_ExtensionVSFunctions>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }
};

} // namespace ScriptTesting
