/*
 * Checks how 128-bit identifiers lie in memory, how they turn into text and back, and how they
 * compare. The byte table holds the memory layout fixed, and the text tests then use one of the
 * same identifiers, so that both forms are tied to the same value. Parsing returns an optional
 * value, which is empty for malformed text.
 */
#include "definitions/DefinitionsIdentifiers.h"
#include "host/HostIdentifiers.h"
#include "voids/VoidsIdentifiers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

// Copies the identifier as it lies in memory, so the result depends on field order and on the byte
// order of each field. The array needs no starting value because memcpy fills all 16 bytes.
std::array<uint8_t, 16> MemoryBytes(const VWIID& iid) {
    std::array<uint8_t, 16> bytes;
    std::memcpy(bytes.data(), &iid, 16);
    return bytes;
}

// The host fixes these identifiers by their bytes in memory order.
TEST(VWIIDTest, IdentifiersHaveTheirBytesInMemoryOrder) {
    struct Case {
        const char* what;
        VWIID iid;
        std::array<uint8_t, 16> bytes;
    };
    const Case cases[] = {
        {"host interface object",
         IID_HostSDK,
         {0xd0, 0x6e, 0x3e, 0x9c, 0x90, 0x82, 0x0f, 0x41, 0x99, 0x84, 0x0c, 0x44, 0xb7, 0x17, 0x02, 0xed}},
        {"menu commands",
         GROUPID_ExtensionMenu,
         {0x0f, 0x3f, 0x25, 0x74, 0x9a, 0xac, 0x11, 0x44, 0x9b, 0xc1, 0xd3, 0x88, 0xd4, 0xad, 0x97, 0xd0}},
        {"tools",
         GROUPID_ExtensionTool,
         {0xbc, 0xec, 0x0d, 0xa9, 0x93, 0x48, 0xee, 0x48, 0xa1, 0xb2, 0xce, 0x20, 0xe3, 0x71, 0x97, 0x2c}},
        {"parametric objects",
         GROUPID_ExtensionParametric,
         {0x1b, 0xa2, 0x22, 0xe5, 0x51, 0x43, 0x67, 0x4e, 0x88, 0x58, 0x36, 0x89, 0xf4, 0x43, 0xa9, 0x2f}},
        {"script-function libraries",
         GROUPID_ExtensionVSFunctions,
         {0x87, 0xd6, 0x8f, 0x69, 0x72, 0xe4, 0xce, 0x4e, 0x95, 0x81, 0x7a, 0xbb, 0x73, 0xe8, 0x5a, 0x4a}},
        {"object-update supports",
         GROUPID_ObjUpdateSupport,
         {0xc4, 0xa3, 0x40, 0x63, 0xa7, 0xf7, 0x42, 0x4a, 0x90, 0x50, 0xe4, 0x96, 0x4f, 0x41, 0xe6, 0xf9}},
        {"system tests",
         GROUPID_SystemTest,
         {0x95, 0xd8, 0xac, 0x32, 0x72, 0x45, 0x6e, 0x40, 0xb3, 0x2f, 0xf9, 0x32, 0x58, 0x24, 0xa7, 0x7c}},
        {"void-type definitions",
         Zeruzid::GROUPID_VoidTypeDefinitions,
         {0x03, 0x47, 0x81, 0x1e, 0x67, 0x81, 0x10, 0x48, 0xb9, 0x2f, 0x6f, 0xe1, 0x91, 0xb9, 0xf5, 0x7c}},
        {"flow-transfer supports",
         Zeruzid::GROUPID_TransferSupport,
         {0x17, 0xd6, 0xc9, 0x89, 0xb5, 0xe3, 0xe0, 0x41, 0x84, 0x65, 0xc4, 0xdd, 0xd9, 0xd5, 0xb9, 0xf6}},
        {"calculation methods",
         Zeruzid::GROUPID_CalculationMethods,
         {0xcb, 0xbe, 0xe5, 0xae, 0xc0, 0x12, 0x20, 0x43, 0x9f, 0x8a, 0x94, 0xa2, 0x4f, 0xaa, 0x77, 0x9d}},
        {"sizing methods",
         Zeruzid::GROUPID_SizingMethods,
         {0xef, 0xd9, 0x72, 0xdb, 0x87, 0x53, 0x7b, 0x4c, 0x95, 0x4c, 0x9c, 0x85, 0x44, 0xb7, 0x61, 0x57}},
    };
    // The arrays compare byte by byte, and the row's name tells which identifier differs.
    for (const auto& c : cases)
        EXPECT_EQ(MemoryBytes(c.iid), c.bytes) << c.what;
}

TEST(VWIIDTest, TextFormsRoundTrip) {
    const VWIID iid = Zeruzid::GROUPID_CalculationMethods;
    // Text shows the leading groups as numbers, so their bytes appear reversed against memory: the
    // table row for this identifier begins cb be e5 ae, while the text begins AEE5BECB. The last
    // eight bytes keep their order.
    EXPECT_EQ(VWIIDToText(iid, false), "AEE5BECB-12C0-4320-9F8A-94A24FAA779D");
    EXPECT_EQ(VWIIDToText(iid, true), "{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}");
    // 32 digits and 4 hyphens make 36 characters, and the two braces make 38.
    EXPECT_EQ(VWIIDToText(iid, true).size(), 38u);
    // Parsing takes lower-case digits as well as upper-case ones, with the braces or without them.
    EXPECT_EQ(VWIIDFromText("{aee5becb-12c0-4320-9f8a-94a24faa779d}"), iid);
    EXPECT_EQ(VWIIDFromText("AEE5BECB-12C0-4320-9F8A-94A24FAA779D"), iid);
}

// Each text breaks one rule: empty, a digit short, a digit too many, a hyphen missing, a digit
// that is not hexadecimal, an unclosed brace, or parentheses for braces. The one without its first
// hyphen is padded to 36 characters, so a check of the length alone would let it pass.
TEST(VWIIDTest, MalformedTextIsRejected) {
    for (const char* text :
         {"", "AEE5BECB-12C0-4320-9F8A-94A24FAA779", "AEE5BECB-12C0-4320-9F8A-94A24FAA779DD",
          "AEE5BECB12C0-4320-9F8A-94A24FAA779D0", "AEE5BECB-12C0-4320-9F8A-94A24FAA779G",
          "{AEE5BECB-12C0-4320-9F8A-94A24FAA779D", "(AEE5BECB-12C0-4320-9F8A-94A24FAA779D)"})
        EXPECT_FALSE(VWIIDFromText(text).has_value()) << text;
}

TEST(VWIIDTest, ComparesAsOne128BitValue) {
    VWIID a = IID_HostSDK;
    VWIID b = a;
    EXPECT_EQ(a, b);
    // Flipping the lowest bit of the last byte is enough to make the two unequal, so a comparison
    // that stops early would fail here.
    b.data4[7] ^= 1;
    EXPECT_NE(a, b);
    // Only the inequality is checked; which of the two sorts first is left open.
    EXPECT_NE(a <=> b, std::strong_ordering::equal);
    EXPECT_TRUE(VWIID{}.IsNull());
    EXPECT_FALSE(a.IsNull());
}

} // namespace
