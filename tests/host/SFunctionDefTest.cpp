// Reading a routine table as the host reads it, and the typed arguments a call carries.

#include "host/SFunctionDef.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace VWFC::PluginSupport;

// Flattens a signature to "name:type," per parameter and then "->result", so one string comparison
// covers names, types, order and count. Types appear as their numeric values, as in
// "A:1,B:18,->16".
std::string Shown(const SFunctionSignature& signature) {
    std::string text;
    for (const SFunctionParamDef& param : signature.params)
        text += std::string(param.name) + ":" + std::to_string(param.type) + ",";
    return text + "->" + std::to_string(signature.result);
}

TEST(SFunctionDef, TheHostReadsParametersToTheFirstUnnamedEntryAndTheResultFromTheLastReturnEntry) {
    const SFunctionParamDef a{"A", kPluginLibraryArgType_Integer}, b{"B", kPluginLibraryArgType_Text},
        back{"RETURN", kPluginLibraryArgType_Boolean}, unnamed{"", kPluginLibraryArgType_Handle};
    struct Case {
        const char* what;
        SFunctionDef def;
        std::string shown;
    };
    // An unnamed entry ends the reading: in {a, unnamed, b, back} only A is kept, and the result
    // is 0 although the flag is true, because RETURN is never reached. The last case fills twelve
    // entries, and the twelfth, B, is not taken as a parameter.
    const Case cases[] = {
        {"a result", {"R", "C", "", 0, 0, true, {a, b, back}}, "A:1,B:18,->16"},
        {"a result alone", {"R", "C", "", 0, 0, true, {back}}, "->16"},
        {"no result", {"R", "C", "", 0, 0, false, {a}}, "A:1,->0"},
        {"a flag without a RETURN entry", {"R", "C", "", 0, 0, true, {a, b}}, "A:1,B:18,->0"},
        {"entries after an unnamed one", {"R", "C", "", 0, 0, true, {a, unnamed, b, back}}, "A:1,->0"},
        {"eleven parameters",
         {"R", "C", "", 0, 0, false, {a, a, a, a, a, a, a, a, a, a, a, b}},
         "A:1,A:1,A:1,A:1,A:1,A:1,A:1,A:1,A:1,A:1,A:1,->0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(ReadSignature(c.def)), c.shown) << c.what;
}

TEST(SFunctionDef, TheTableEndsAtTheFirstRecordWithoutAName) {
    // The first record has its second field set but an empty name, which is enough to end the
    // table at zero; the "After" records are never counted.
    const SFunctionDef empty[] = {{"", "C"}, {"After"}, {}};
    const SFunctionDef two[] = {{"One"}, {"Two"}, {}, {"After"}, {}};
    EXPECT_EQ(CountFunctionDefs(empty), 0u);
    EXPECT_EQ(CountFunctionDefs(two), 2u);
    EXPECT_EQ(CountFunctionDefs(nullptr), 0u);
}

TEST(PluginLibraryArgument, AnArgumentTakesValuesOfItsOwnTypeOnly) {
    VWPluginLibraryArgument count(kPluginLibraryArgType_LongIntegerOut);
    EXPECT_EQ(count.GetArgumentLong(), 0);
    // Refused setters must leave the value alone; the type is not converted, even for a number
    // that would fit.
    EXPECT_FALSE(count.SetArgumentShort(3));
    EXPECT_FALSE(count.SetArgumentString("3"));
    EXPECT_TRUE(count.SetArgumentLong(70000));
    EXPECT_EQ(count.GetArgumentLong(), 70000);
    EXPECT_EQ(count.GetArgumentShort(), 0) << "another type's getter reads the empty value";

    VWPluginLibraryArgument none;
    EXPECT_FALSE(none.SetArgumentShort(1)) << "a result of no type takes nothing";
    EXPECT_EQ(none.GetArgumentShort(), 0);

    // Index 1 is past the single argument. It yields an argument of type None that refuses values,
    // and the count stays 1, so asking does not grow the table.
    VWPluginLibraryArgTable table({VWPluginLibraryArgument(kPluginLibraryArgType_Text)}, {});
    EXPECT_EQ(table.GetArgument(1).GetType(), kPluginLibraryArgType_None) << "past the end";
    EXPECT_FALSE(table.GetArgument(1).SetArgumentBool(true));
    EXPECT_EQ(table.GetArgumentCount(), 1u);
}

} // namespace
