// Numbers and their texts in document units (lengths in the document's length unit).

#include "standin/application/Application.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/sdk/HostSDK.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>

namespace Standin {

namespace {

// A finite number as decimal digits: the value is 0.digits × 10^exponent, negative when the sign says so;
// no digits for 0. Working on the digits keeps the texts exact: shifting the point to another unit of a
// power of ten and rounding to the precision never pass through a product of doubles.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The shortest digits that read back as the value.
Decimal DecimalOf(double value) {
    Decimal decimal;
    if (value == 0)
        return decimal;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t mark = text.find('e');
    for (const char character : text.substr(0, mark))
        if (character >= '0' && character <= '9')
            decimal.digits += character;
    decimal.negative = value < 0;
    decimal.exponent = std::stoi(std::string(text.substr(mark + 1))) + 1;
    while (!decimal.digits.empty() && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

// Rounds half away from zero to the given number of decimals.
void RoundToDecimals(Decimal& decimal, int decimals) {
    const long long kept = static_cast<long long>(decimal.exponent) + decimals;
    if (kept >= static_cast<long long>(decimal.digits.size()))
        return;
    if (kept < 0) {
        decimal.digits.clear();
        return;
    }
    const bool up = decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        std::size_t position = decimal.digits.size();
        while (position > 0 && decimal.digits[position - 1] == '9')
            decimal.digits[--position] = '0';
        if (position == 0) {
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.exponent;
        } else {
            ++decimal.digits[position - 1];
        }
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0')
        decimal.digits.pop_back();
}

// Plain decimals below 1e15 and from 1e-6 up ("2.5", "1250000", "0.0015"), digits with an exponent beyond
// ("1.5e20", "1e-9"): as short as the digits allow and read back by TextToNumber.
TXString DecimalText(const Decimal& decimal) {
    if (decimal.digits.empty())
        return "0";
    constexpr int kLargestPlainExponent = 15;
    constexpr int kSmallestPlainExponent = -5;
    std::string text = decimal.negative ? "-" : "";
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        return TXString(text + "e" + std::to_string(exponent - 1));
    }
    if (exponent <= 0)
        return TXString(text + "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits);
    const std::size_t whole = static_cast<std::size_t>(exponent);
    if (whole >= digits.size())
        return TXString(text + digits + std::string(whole - digits.size(), '0'));
    return TXString(text + digits.substr(0, whole) + "." + digits.substr(whole));
}

// Decimals enough to keep every digit of any double.
constexpr int kAllDecimals = std::numeric_limits<int>::max();

// The value times 10^power, rounded to the given decimals, as text; empty for a value that is not finite.
TXString ShownText(double value, int power, int decimals) {
    if (!std::isfinite(value))
        return {};
    Decimal decimal = DecimalOf(value);
    decimal.exponent += power;
    RoundToDecimals(decimal, decimals);
    return DecimalText(decimal);
}

// A number text read as its value times 10^power, the point moved in the text so that the value is the
// double nearest to the written number in the new unit. False for a text that is no number, and for one
// whose value in that unit lies beyond the doubles.
bool ReadScaled(const TXString& text, int power, double& value) {
    if (power == 0)
        return text.ToNumber(value);
    if (!text.IsNumber())
        return false;
    TXString mantissa = text;
    mantissa.Trim();
    // Far beyond any double's exponent, and far from overflowing when the power is added.
    constexpr std::int64_t kExponentBound = std::int64_t{1} << 40;
    std::int64_t exponent = 0;
    for (const char16_t mark : {u'e', u'E'}) {
        const std::size_t at = mantissa.Find(mark);
        if (at == TXString::npos)
            continue;
        exponent = std::clamp(mantissa.Mid(at + 1).atoi64(), -kExponentBound, kExponentBound);
        mantissa = mantissa.Left(at);
    }
    const TXString scaled = mantissa + "e" + TXString::ToStringInt(exponent + power);
    if (!scaled.IsNumber())
        return false;
    value = scaled.atof();
    return true;
}

} // namespace

int HostSDK::DocumentPrecision() const {
    return Doc().LengthPrecision();
}

void HostSDK::SetDocumentPrecision(int decimals) {
    Doc().SetLengthPrecision(decimals);
}

TXString HostSDK::NumberToText(double value) {
    return ShownText(value, 0, DocumentPrecision());
}

bool HostSDK::TextToNumber(const TXString& text, double& value) {
    return ReadScaled(text, 0, value);
}

namespace {

// A unit mark a user may type after a measure, and what one of its units is in the stored unit (millimetres,
// degrees, square or cubic millimetres): 10^power times the factor. Units of a power of ten have factor 1, so
// that their numbers are converted exactly by moving the point.
struct UnitMark {
    const char* mark;
    int power;
    double factor = 1;
};

constexpr UnitMark kLengthMarks[] = {{"mm", 0},       {"cm", 1},       {"m", 3},         {"km", 6},
                                     {"in", 0, 25.4}, {"\"", 0, 25.4}, {"ft", 0, 304.8}, {"'", 0, 304.8}};
constexpr UnitMark kAngleMarks[] = {{"\u00B0", 0}, {"deg", 0}, {"rad", 0, 180 / std::numbers::pi}};
constexpr UnitMark kAreaMarks[] = {{"mm\u00B2", 0}, {"cm\u00B2", 2}, {"m\u00B2", 6},
                                   {"mm2", 0},      {"cm2", 2},      {"m2", 6}};
constexpr UnitMark kVolumeMarks[] = {{"mm\u00B3", 0}, {"cm\u00B3", 3}, {"m\u00B3", 9}, {"mm3", 0},
                                     {"cm3", 3},      {"m3", 9},       {"l", 6}};

// How a measure is shown: its shown unit (lengths in the document's length unit, angles in degrees, areas
// and volumes in square and cubic metres), with the name of its kind and the marks a user may type.
struct MeasureUnit {
    UnitMark shown;
    const char* name;
    std::span<const UnitMark> typed;
};

MeasureUnit UnitOf(EMeasureKind kind, LengthUnit lengthUnit) {
    switch (kind) {
    case EMeasureKind::Angle:
        return {{"\u00B0", 0}, "angle", kAngleMarks};
    case EMeasureKind::Area:
        return {{"m\u00B2", 6}, "area", kAreaMarks};
    case EMeasureKind::Volume:
        return {{"m\u00B3", 9}, "volume", kVolumeMarks};
    case EMeasureKind::Dimension:
        break;
    }
    const LengthUnitInfo& length = InfoOf(lengthUnit);
    return {{length.mark, length.power, length.factor}, "length", kLengthMarks};
}

// The value of a number text read in a unit, in the stored one; false for a text that is no number and for
// a value beyond the doubles.
bool ReadInUnit(const TXString& number, const UnitMark& unit, double& value) {
    double read = 0;
    if (!ReadScaled(number, unit.power, read) || !std::isfinite(read * unit.factor))
        return false;
    value = read * unit.factor;
    return true;
}

bool ContinuesNumber(char16_t character) {
    return (character >= u'0' && character <= u'9') || character == u'.';
}

bool IsDigitAt(const TXString& text, std::size_t at) {
    return at < text.GetLength() && text.GetAt(at) >= u'0' && text.GetAt(at) <= u'9';
}

bool IsBlankAt(const TXString& text, std::size_t at) {
    const char16_t character = at < text.GetLength() ? text.GetAt(at) : u'x';
    return character == u' ' || character == u'\t' || character == u'\r' || character == u'\n';
}

// Where the digits that start at `at` end.
std::size_t DigitsEnd(const TXString& text, std::size_t at) {
    while (IsDigitAt(text, at))
        ++at;
    return at;
}

// Where the number of a typed measure ends: after the longest start of the text that is a number (blanks
// around it aside) and is not cut before a digit or point, so that a mark may end in a digit ("2 m3") and a
// number may carry an exponent ("1e3 mm"). 0 when no start is one. The text is read once: every start that
// is a number is a start of the longest one (a sign, digits with a point, an exponent), so the end is that
// one's, or the end of its digits before the exponent where the exponent runs on into a digit or point or
// its number lies beyond the doubles.
std::size_t NumberLength(const TXString& typed) {
    std::size_t at = 0;
    while (IsBlankAt(typed, at))
        ++at;
    const std::size_t start = at;
    if (at < typed.GetLength() && typed.GetAt(at) == u'-')
        ++at;
    else if (at + 1 < typed.GetLength() && typed.GetAt(at) == u'+' && typed.GetAt(at + 1) != u'+' &&
             typed.GetAt(at + 1) != u'-')
        ++at;
    const std::size_t digits = at;
    at = DigitsEnd(typed, at);
    bool anyDigit = at > digits;
    if (at < typed.GetLength() && typed.GetAt(at) == u'.') {
        const std::size_t decimals = at + 1;
        at = DigitsEnd(typed, decimals);
        anyDigit = anyDigit || at > decimals;
    }
    if (!anyDigit)
        return 0;
    const std::size_t mantissaEnd = at;
    std::size_t numberEnd = mantissaEnd;
    if (at < typed.GetLength() && (typed.GetAt(at) == u'e' || typed.GetAt(at) == u'E')) {
        std::size_t exponent = at + 1;
        if (exponent < typed.GetLength() && (typed.GetAt(exponent) == u'+' || typed.GetAt(exponent) == u'-'))
            ++exponent;
        if (IsDigitAt(typed, exponent))
            numberEnd = DigitsEnd(typed, exponent);
    }
    // The number with the blanks after it, or without the last of them where a digit or point follows.
    const auto endAfter = [&typed](std::size_t end) -> std::size_t {
        std::size_t after = end;
        while (IsBlankAt(typed, after))
            ++after;
        if (after == typed.GetLength() || !ContinuesNumber(typed.GetAt(after)))
            return after;
        return after > end ? after - 1 : 0;
    };
    const auto isFinite = [&typed, start](std::size_t end) {
        return typed.Mid(start, end - start).IsNumber();
    };
    if (const std::size_t end = endAfter(numberEnd); end > 0 && isFinite(numberEnd))
        return end;
    // Cut before the exponent's mark, which continues no number.
    return numberEnd > mantissaEnd && isFinite(mantissaEnd) ? mantissaEnd : 0;
}

} // namespace

TXString HostSDK::MeasureToText(double value, EMeasureKind kind) {
    return ShownMeasure(value, kind, DocumentPrecision());
}

TXString HostSDK::ShownMeasure(double value, EMeasureKind kind, int decimals) {
    const UnitMark shown = UnitOf(kind, Doc().GetLengthUnit()).shown;
    TVariableBlock marks;
    bool withMarks = true;
    if (GetProgramVariable(kProgramVariable_DimensionUnitMarks, marks))
        marks.GetBoolean(withMarks);
    const TXString number = ShownText(value / shown.factor, -shown.power, decimals);
    if (!withMarks || number.IsEmpty())
        return number;
    // Angles follow their number directly; the other marks after a blank.
    return kind == EMeasureKind::Angle ? number + shown.mark : number + " " + shown.mark;
}

int16_t HostSDK::GetLengthUnitPrecision() {
    return int16_t(DocumentPrecision());
}

TXString HostSDK::GetLengthUnitMark() {
    return InfoOf(Doc().GetLengthUnit()).mark;
}

void HostSDK::GetUserOrigin(WorldPt& origin) {
    origin = Doc().UserOrigin();
}

double HostSDK::GetLengthUnitScale() {
    const LengthUnitInfo& unit = InfoOf(Doc().GetLengthUnit());
    return unit.factor * std::pow(10.0, unit.power);
}

namespace {

// The measure a number style writes; none for the general style and the styles this host writes as it.
std::optional<EMeasureKind> MeasureOfStyle(int16_t style) {
    if (style == kNumberStyleDimension)
        return EMeasureKind::Dimension;
    if (style == kNumberStyleAngle)
        return EMeasureKind::Angle;
    return std::nullopt;
}

} // namespace

TXString HostSDK::NumberToStyledText(double value, int16_t style, int16_t accuracy, int16_t) {
    if (const auto measure = MeasureOfStyle(style))
        return ShownMeasure(value, *measure, accuracy > 0 ? accuracy : DocumentPrecision());
    return ShownText(value, 0, accuracy > 0 ? accuracy : kAllDecimals);
}

bool HostSDK::StyledTextToNumber(const TXString& text, int16_t style, double& value) {
    const auto measure = MeasureOfStyle(style);
    return measure ? TextToMeasure(text, *measure, value) : TextToNumber(text, value);
}

MeasureText HostSDK::ReadMeasure(const TXString& text, EMeasureKind kind) {
    const MeasureUnit unit = UnitOf(kind, Doc().GetLengthUnit());
    TXString typed = text;
    typed.Trim();
    // What was typed is quoted cut to its first letters, so that a refusal stays one line however long it is.
    const auto quoted = [](const TXString& shown) {
        return "\"" + TXString(Excerpt(shown.GetStdString())) + "\"";
    };
    const TXString tooLarge = quoted(typed) + " exceeds the largest " + unit.name;
    if (std::isinf(typed.atof()))
        return {std::nullopt, tooLarge};
    const std::size_t numberLength = NumberLength(typed);
    if (numberLength == 0)
        return {};
    TXString number = typed.Left(numberLength);
    TXString mark = typed.Mid(numberLength);
    number.Trim();
    mark.Trim();
    double value = 0;
    if (mark.IsEmpty()) {
        if (!ReadInUnit(number, unit.shown, value))
            return {std::nullopt, tooLarge};
        return {value, {}};
    }
    TXString known;
    for (const UnitMark& each : unit.typed) {
        known += (known.IsEmpty() ? "" : ", ") + TXString(each.mark);
        if (mark != TXString(each.mark))
            continue;
        if (!ReadInUnit(number, each, value))
            return {std::nullopt, tooLarge};
        return {value, {}};
    }
    return {std::nullopt, quoted(mark) + " is no unit of " + unit.name + " (" + known + ")"};
}

bool HostSDK::TextToMeasure(const TXString& text, EMeasureKind kind, double& value) {
    const MeasureText read = ReadMeasure(text, kind);
    if (!read.value)
        return false;
    value = *read.value;
    return true;
}

} // namespace Standin
