#pragma once
// The host's 16-byte identifier of interfaces, classes and groups.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct VWIID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};

    constexpr bool IsNull() const { return High() == 0 && Low() == 0; }

    // The identifier as one 128-bit value: the first eight and the last eight bytes in memory order.
    constexpr uint64_t High() const {
        return uint64_t(data1) | uint64_t(data2) << 32 | uint64_t(data3) << 48;
    }
    constexpr uint64_t Low() const {
        uint64_t value = 0;
        for (int i = 7; i >= 0; --i)
            value = value << 8 | data4[i];
        return value;
    }

    friend constexpr bool operator==(const VWIID& a, const VWIID& b) {
        return a.High() == b.High() && a.Low() == b.Low();
    }
    friend constexpr std::strong_ordering operator<=>(const VWIID& a, const VWIID& b) {
        if (auto order = a.High() <=> b.High(); order != 0)
            return order;
        return a.Low() <=> b.Low();
    }
};
static_assert(sizeof(VWIID) == 16);

// The identifier of 16 bytes in the order its text lists them: the first three fields big-endian.
constexpr VWIID VWIIDFromBytes(const uint8_t bytes[16]) {
    VWIID iid;
    iid.data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    iid.data2 = uint16_t(bytes[4] << 8 | bytes[5]);
    iid.data3 = uint16_t(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        iid.data4[i] = bytes[8 + i];
    return iid;
}

namespace VWIIDText {

constexpr int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces; the first three groups are the
// first 32-bit, 16-bit and 16-bit fields as numbers, the last two the remaining bytes in order.
constexpr std::optional<VWIID> Parse(std::string_view text) {
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}')
            return std::nullopt;
        text = text.substr(1, 36);
    }
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    uint8_t digits[16] = {};
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            continue;
        const int high = HexValue(text[i]);
        const int low = HexValue(text[++i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        digits[n++] = uint8_t(high << 4 | low);
    }
    if (n != 16)
        return std::nullopt;
    return VWIIDFromBytes(digits);
}

} // namespace VWIIDText

// An identifier written in its text form; a malformed text does not compile.
consteval VWIID MakeVWIID(std::string_view text) {
    const auto iid = VWIIDText::Parse(text);
    if (!iid)
        throw "malformed identifier text";
    return *iid;
}

// Upper-case text form, "{...}" with braces (38 characters) or the 36 characters without.
std::string VWIIDToText(const VWIID& iid, bool withBraces);
std::optional<VWIID> VWIIDFromText(std::string_view text);

struct VWIIDHash {
    size_t operator()(const VWIID& iid) const noexcept {
        return size_t(iid.High() ^ (iid.Low() * 0x9E3779B97F4A7C15ull));
    }
};
