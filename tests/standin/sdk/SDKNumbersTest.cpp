// Numbers and their texts in document units.

#include "standin/DocumentFixture.h"

#include <cmath>
#include <limits>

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

} // namespace
