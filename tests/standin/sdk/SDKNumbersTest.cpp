// Numbers and their texts in document units.

#include "standin/DocumentFixture.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using StandinNumbers = DocumentFixture;

TEST_F(StandinNumbers, NumberToTextUpToTheDocumentsPrecision) {
    struct Case {
        int precision;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {6, 2.5, "2.5"},
        {6, 3, "3"},
        {6, 0.0015, "0.0015"},
        {6, 1.0 / 3, "0.333333"},
        {6, 2.0 / 3, "0.666667"},
        {6, -12.75, "-12.75"},
        {6, -0.0000001, "0"},
        {6, 1250000, "1250000"},
        {6, 100, "100"},
        {2, 3.14159, "3.14"},
        {2, 0.001, "0"},
        {0, 2.7, "3"},
        {0, 40, "40"},
        {6, 1e15, "1e15"},
        {6, 999999999999999, "999999999999999"},
        {6, -2.5e300, "-2.5e300"},
        {6, std::numeric_limits<double>::max(), "1.7976931348623157e308"},
        {17, 1e-9, "1e-9"},
        {17, 1.5e-6, "0.0000015"},
        {6, 0.9999996, "1"},
        {6, std::numeric_limits<double>::infinity(), ""},
        {6, std::nan(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.precision << " decimals");
        app.SDK().SetDocumentPrecision(c.precision);
        EXPECT_EQ(sdk.NumberToText(c.value).GetStdString(), c.text);
    }
}

TEST_F(StandinNumbers, TextToNumber) {
    struct Case {
        const char* text;
        bool isNumber;
        double value;
    };
    const Case cases[] = {
        {"2.5", true, 2.5},  {" 12 ", true, 12},  {"-0.75", true, -0.75}, {"+3", true, 3},
        {"1e3", true, 1000}, {".5", true, 0.5},   {"0", true, 0},         {"1250000", true, 1250000},
        {"", false, 0},      {"  ", false, 0},    {"abc", false, 0},      {"2,5", false, 0},
        {"2.5.1", false, 0}, {"12 mm", false, 0}, {"inf", false, 0},      {"nan", false, 0},
        {"1e999", false, 0}, {"--1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -99;
        EXPECT_EQ(sdk.TextToNumber(c.text, value), c.isNumber);
        EXPECT_EQ(value, c.isNumber ? c.value : -99);
    }
}

TEST_F(StandinNumbers, WhatIsWrittenReadsBack) {
    for (const double value : {2.5, 0.0015, -12.75, 1250000.0, 1.0 / 3, 0.0}) {
        double read = -99;
        EXPECT_TRUE(sdk.TextToNumber(sdk.NumberToText(value), read)) << value;
        EXPECT_NEAR(read, value, 1e-6) << value;
    }
}

// Texts typed into a measure field, read into the stored unit (millimetres, degrees, square and cubic
// millimetres) or refused with the reason.
TEST_F(StandinNumbers, ReadMeasureTakesMarksEndingInADigitAndRefusesValuesBeyondTheDoubles) {
    struct Case {
        EMeasureKind kind;
        const char* text;
        std::optional<double> value;
        const char* refusal;
    };
    const Case cases[] = {
        {EMeasureKind::Volume, "2 m3", 2e9, ""},
        {EMeasureKind::Volume, "2m\u00B3", 2e9, ""},
        {EMeasureKind::Volume, "3 cm3", 3000, ""},
        {EMeasureKind::Volume, "1.5 l", 1.5e6, ""},
        {EMeasureKind::Area, "5 cm2", 500, ""},
        {EMeasureKind::Area, "5 m2", 5e6, ""},
        {EMeasureKind::Area, "0.1", 1e5, ""},
        {EMeasureKind::Dimension, "1e3mm", 1000, ""},
        {EMeasureKind::Dimension, "2.5E-1 m", 250, ""},
        {EMeasureKind::Dimension, "0.1 m", 100, ""},
        {EMeasureKind::Dimension, "1e308", 1e308, ""},
        {EMeasureKind::Dimension, "1e308 km", std::nullopt, "\"1e308 km\" exceeds the largest length"},
        {EMeasureKind::Dimension, "-1e308 in", std::nullopt, "\"-1e308 in\" exceeds the largest length"},
        {EMeasureKind::Area, "1e308", std::nullopt, "\"1e308\" exceeds the largest area"},
        {EMeasureKind::Volume, "1e300 m3", std::nullopt, "\"1e300 m3\" exceeds the largest volume"},
        {EMeasureKind::Dimension, "0e99999999999999999999 m", 0, ""},
        {EMeasureKind::Dimension, "2 m3", std::nullopt,
         "\"m3\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {EMeasureKind::Dimension, "2e", std::nullopt,
         "\"e\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {EMeasureKind::Dimension, "mm", std::nullopt, ""},
        {EMeasureKind::Dimension, "1e999", std::nullopt, "\"1e999\" exceeds the largest length"},
        {EMeasureKind::Dimension, "12.5.3 m", std::nullopt, ""},
        // The number is the longest start of the text that is one and runs on into no digit or point.
        {EMeasureKind::Dimension, "+5 mm", 5, ""},
        {EMeasureKind::Dimension, ".5m", 500, ""},
        {EMeasureKind::Dimension, "2. m", 2000, ""},
        {EMeasureKind::Dimension, "-2.5e+2 cm", -2500, ""},
        {EMeasureKind::Dimension, "1 2 m", std::nullopt,
         "\"2 m\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {EMeasureKind::Dimension, "1e5.2 m", std::nullopt,
         "\"e5.2 m\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {EMeasureKind::Dimension, "1e+ m", std::nullopt,
         "\"e+ m\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {EMeasureKind::Dimension, "-+5 m", std::nullopt, ""},
        {EMeasureKind::Dimension, "5 xxxx", std::nullopt,
         "\"xxxx\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Standin::MeasureText read = app.SDK().ReadMeasure(c.text, c.kind);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.refusal.GetStdString(), c.refusal);
    }
    // What was typed, however long, is quoted with its first 40 letters: a refusal stays one line.
    const std::string letters(100000, 'a');
    const std::string cut = "\"" + std::string(40, 'a') + "\u2026\"";
    EXPECT_EQ(app.SDK().ReadMeasure(TXString(("5 " + letters).c_str()), EMeasureKind::Dimension).refusal,
              TXString((cut + " is no unit of length (mm, cm, m, km, in, \", ft, ')").c_str()));
    EXPECT_EQ(app.SDK().ReadMeasure(TXString(("1e999 " + letters).c_str()), EMeasureKind::Dimension).refusal,
              TXString(("\"1e999 " + std::string(34, 'a') + "\u2026\" exceeds the largest length").c_str()));
}

// What a measure field shows reads back as the value shown: exactly when the document's precision keeps
// every digit (large areas and volumes too), and as a value that shows the same text again otherwise. No
// text needs more than a few dozen characters.
TEST_F(StandinNumbers, AShownMeasureReadsBackAtAnyMagnitude) {
    const double values[] = {0,
                             1e-300,
                             1e-9,
                             1.0 / 3,
                             0.5,
                             2.5e6,
                             123456.789,
                             1e16,
                             3.7e17,
                             1.2345678901234567e17,
                             1e20,
                             -4.2e200,
                             1e300,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max()};
    for (const EMeasureKind kind :
         {EMeasureKind::Dimension, EMeasureKind::Angle, EMeasureKind::Area, EMeasureKind::Volume}) {
        for (const double value : values) {
            SCOPED_TRACE(testing::Message() << value << " of kind " << int(kind));
            const TXString shown = sdk.MeasureToText(value, kind);
            EXPECT_LE(shown.GetLength(), 30u) << shown.GetStdString();
            const Standin::MeasureText read = app.SDK().ReadMeasure(shown, kind);
            ASSERT_TRUE(read.value) << shown.GetStdString();
            // From 1e10 in the shown unit (square or cubic metres for areas and volumes) the six decimals
            // keep all seventeen digits a double needs.
            const double shownUnit = kind == EMeasureKind::Area     ? 1e6
                                     : kind == EMeasureKind::Volume ? 1e9
                                                                    : 1;
            if (std::abs(value) / shownUnit >= 1e10)
                EXPECT_EQ(*read.value, value) << shown.GetStdString();
            EXPECT_EQ(sdk.MeasureToText(*read.value, kind), shown);
            EXPECT_EQ(app.SDK().ReadMeasure(sdk.MeasureToText(*read.value, kind), kind).value, read.value);
        }
    }
}

// The length unit of a new document is the millimetre; its precision is the document's.
TEST_F(StandinNumbers, TheLengthUnitAnswersTheDocumentsPrecisionAndItsMark) {
    EXPECT_EQ(sdk.GetLengthUnitPrecision(), 6);
    app.SDK().SetDocumentPrecision(2);
    EXPECT_EQ(sdk.GetLengthUnitPrecision(), 2);
    EXPECT_EQ(sdk.GetLengthUnitMark(), "mm");
}

// Lengths are given in millimetres and shown in the document's unit, with its mark and its default decimals
// (a millionth of a millimetre or finer); a number typed alone is in that unit, one with a mark in the
// mark's. Plain numbers are no lengths: NumberToText writes them as they are in every unit.
TEST_F(StandinNumbers, LengthsAreShownAndReadInTheDocumentsUnit) {
    using Standin::LengthUnit;
    struct Case {
        LengthUnit unit;
        double value;
        const char* shown;
        const char* mark;
        int precision;
        const char* typed;
        double read;
    };
    const Case cases[] = {
        {LengthUnit::Millimetre, 1234.5, "1234.5 mm", "mm", 6, "0.07", 0.07},
        {LengthUnit::Centimetre, 1234.5, "123.45 cm", "cm", 7, "0.07", 0.7},
        {LengthUnit::Metre, 60, "0.06 m", "m", 9, "0.07", 70},
        {LengthUnit::Metre, 1.0 / 3, "0.000333333 m", "m", 9, "70 mm", 70},
        {LengthUnit::Metre, 1234.5, "1.2345 m", "m", 9, "1 ft", 304.8},
        {LengthUnit::Inch, 25.4, "1 in", "in", 8, "2", 50.8},
        {LengthUnit::Inch, 1, "0.03937008 in", "in", 8, "1 cm", 10},
        {LengthUnit::Foot, 304.8, "1 ft", "ft", 9, "0.5", 152.4},
        {LengthUnit::Foot, -457.2, "-1.5 ft", "ft", 9, "1 m", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        doc.SetLengthUnit(c.unit);
        EXPECT_EQ(sdk.MeasureToText(c.value, EMeasureKind::Dimension).GetStdString(), c.shown);
        EXPECT_EQ(sdk.GetLengthUnitMark().GetStdString(), c.mark);
        EXPECT_EQ(sdk.GetLengthUnitPrecision(), c.precision);
        EXPECT_EQ(app.SDK().ReadMeasure(c.typed, EMeasureKind::Dimension).value, c.read);
        EXPECT_EQ(sdk.NumberToText(60).GetStdString(), "60");
        EXPECT_EQ(sdk.MeasureToText(2e6, EMeasureKind::Area).GetStdString(), "2 m\u00B2");
    }
}

// Number texts by style. The general style with accuracy 0 writes the shortest text that reads back as the
// same double; with an accuracy, that many decimals. The dimension and angle styles are measure texts.
TEST_F(StandinNumbers, StyledTextsWriteEachStyle) {
    struct Case {
        double value;
        int16_t style;
        int16_t accuracy;
        const char* text;
    };
    const Case cases[] = {
        {22.5, kNumberStyleGeneral, 0, "22.5"},
        {0.0015, kNumberStyleGeneral, 0, "0.0015"},
        {1e-7, kNumberStyleGeneral, 0, "1e-7"},
        {123456789.125, kNumberStyleGeneral, 0, "123456789.125"},
        {1.0 / 3, kNumberStyleGeneral, 0, "0.3333333333333333"},
        {0.1 + 0.2, kNumberStyleGeneral, 0, "0.30000000000000004"},
        {-68, kNumberStyleGeneral, 0, "-68"},
        {1.0 / 3, kNumberStyleGeneral, 2, "0.33"},
        {2.5, kNumberStyleGeneral, 3, "2.5"},
        {2.675, kNumberStyleGeneral, 2, "2.68"},
        {22.5, kNumberStyleGeneral, -1, "22.5"},
        {22.5, 3, 0, "22.5"},
        {60, kNumberStyleDimension, 0, "60 mm"},
        {1.23456, kNumberStyleDimension, 2, "1.23 mm"},
        {1.0 / 3, kNumberStyleDimension, 0, "0.333333 mm"},
        {45, kNumberStyleAngle, 0, "45\u00B0"},
        {12.3456, kNumberStyleAngle, 1, "12.3\u00B0"},
        {std::numeric_limits<double>::infinity(), kNumberStyleGeneral, 0, ""},
        {std::nan(""), kNumberStyleGeneral, 2, ""},
        {-std::numeric_limits<double>::infinity(), kNumberStyleDimension, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in style " << c.style << " to " << c.accuracy);
        EXPECT_EQ(sdk.NumberToStyledText(c.value, c.style, c.accuracy, 0).GetStdString(), c.text);
    }
}

// What the general style writes reads back as the same double, at every magnitude.
TEST_F(StandinNumbers, TheGeneralStyleReadsBackExactly) {
    const double values[] = {22.5,
                             0.0015,
                             1e-7,
                             123456789.125,
                             1.0 / 3,
                             -2.0 / 3,
                             0.1 + 0.2,
                             68.00000000000001,
                             1e15 + 0.5,
                             6.02214076e23,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -0.0};
    for (const double value : values) {
        const TXString text = sdk.NumberToStyledText(value, kNumberStyleGeneral, 0, 0);
        SCOPED_TRACE(text.GetStdString());
        double read = 99;
        ASSERT_TRUE(sdk.StyledTextToNumber(text, kNumberStyleGeneral, read));
        EXPECT_EQ(read, value);
    }
}

// Reading by style: the general style reads any plain number, the measure styles a measure with or without
// its mark. A text that is no number of the style leaves the value as it was.
TEST_F(StandinNumbers, StyledTextsAreReadByStyle) {
    struct Case {
        const char* text;
        int16_t style;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"22.5", kNumberStyleGeneral, 22.5},           {" +1e3 ", kNumberStyleGeneral, 1000},
        {"1e-7", kNumberStyleGeneral, 1e-7},           {"abc", kNumberStyleGeneral, std::nullopt},
        {"", kNumberStyleGeneral, std::nullopt},       {"12 mm", kNumberStyleGeneral, std::nullopt},
        {"7 cm", kNumberStyleDimension, 70},           {"60", kNumberStyleDimension, 60},
        {"7 kg", kNumberStyleDimension, std::nullopt}, {"90 deg", kNumberStyleAngle, 90},
        {"45\u00B0", kNumberStyleAngle, 45},           {"north", kNumberStyleAngle, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in style " << c.style);
        double value = -99;
        EXPECT_EQ(sdk.StyledTextToNumber(c.text, c.style, value), c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(-99));
    }
}

} // namespace
