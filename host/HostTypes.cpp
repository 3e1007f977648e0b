/*
 * Turns a tagged host value into its type number and its text. Both methods dispatch on the
 * alternative that fValue holds at the moment and change nothing, so they can be called in any
 * order. An empty block and a matrix both give empty text, so only the type tells them apart.
 */
#include "host/HostTypes.h"

#include <cmath>

// The answer depends on the alternative held, not on its value: an int16_t 5 gives kInt16 and an
// int32_t 5 gives kInt32. A new alternative in fValue needs its own overload here and in
// GetTXString.
TVariableBlock::Type TVariableBlock::GetType() const {
    struct Visitor {
        Type operator()(std::monostate) const { return kEmpty; }
        Type operator()(bool) const { return kBoolean; }
        Type operator()(int16_t) const { return kInt16; }
        Type operator()(double) const { return kReal; }
        Type operator()(int32_t) const { return kInt32; }
        Type operator()(int8_t) const { return kInt8; }
        Type operator()(uint8_t) const { return kUInt8; }
        Type operator()(uint16_t) const { return kUInt16; }
        Type operator()(uint32_t) const { return kUInt32; }
        Type operator()(uint64_t) const { return kUInt64; }
        Type operator()(const TXString&) const { return kText; }
        Type operator()(const TRGBColor&) const { return kRGBColor; }
        Type operator()(const HeldMatrix&) const { return kTransform; }
        Type operator()(const WorldPt3&) const { return kWorldPt3; }
    };
    return std::visit(Visitor{}, fValue);
}

TXString TVariableBlock::GetTXString() const {
    struct Visitor {
        TXString operator()(std::monostate) const { return {}; }
        TXString operator()(bool value) const { return value ? "TRUE" : "FALSE"; }
        TXString operator()(int16_t value) const { return TXString::ToStringInt(value); }
        TXString operator()(double value) const {
            // Not finite: "inf" or "nan", which no numeric field takes, so that such a value is never stored.
            return std::isfinite(value) ? TXString::ToStringShortest(value)
                                        : TXString::ToStringReal(value, 0);
        }
        TXString operator()(int32_t value) const { return TXString::ToStringInt(value); }
        TXString operator()(int8_t value) const { return TXString::ToStringInt(value); }
        TXString operator()(uint8_t value) const { return TXString::ToStringInt(value); }
        TXString operator()(uint16_t value) const { return TXString::ToStringInt(value); }
        TXString operator()(uint32_t value) const { return TXString::ToStringInt(value); }
        TXString operator()(uint64_t value) const {
            // The cast makes the argument exactly the type that %llu reads, whichever type
            // uint64_t stands for on the platform.
            return TXString::Format("%llu", static_cast<unsigned long long>(value));
        }
        TXString operator()(const TXString& value) const { return value; }
        TXString operator()(const TRGBColor& value) const {
            // Components are written in decimal, in the order red, green, blue: 255, 128 and 0
            // give "255,128,0".
            return TXString::Format("%u,%u,%u", unsigned(value.red), unsigned(value.green),
                                    unsigned(value.blue));
        }
        TXString operator()(const HeldMatrix&) const { return {}; }
        TXString operator()(const WorldPt3& value) const {
            // %g keeps six significant digits, so a coordinate of 1234.5678 is written as 1234.57.
            return TXString::Format("%g,%g,%g", value.x, value.y, value.z);
        }
    };
    return std::visit(Visitor{}, fValue);
}
