// The text of material files: the three row layouts with their derived values and required fields, the
// roughness line, and rows written so that they read back.

#include "definitions/MaterialFile.h"
#include "MaterialExpectations.h"
#include "support/HostFixture.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

class MaterialFileTest : public HostFixture {};

// The values a row must give, with the flags in the order of the cells: width, height, lists,
// sizing. They are written as 1 and 0 to keep the table narrow.
struct Expected {
    const char* article;
    const char* nominal;
    double outer;
    double inner;
    double thickness;
    double maxLength;
    bool width, height, lists, sizing;
};

// One row of text with its outcome; the description goes into the trace and names the row that
// failed.
struct RowCase {
    const char* what;
    const char* row;
    std::optional<Expected> size; // none: the row is rejected
};

// The number of cells picks the layout. With 5 cells the flags are all set and the inner size is
// derived: 60.3 - 2 * 2.9 = 54.5. With 10 cells a 0 asks for derivation: inner 101.6 in 110 gives
// a wall of (110 - 101.6) / 2 = 4.2, even where the row says 3. An empty wall cell means 0 in the
// shorter layouts but rejects a row of 10. An empty sizing flag is the reverse: it rejects a row
// of 9 and reads as false in a row of 10.
const RowCase kRows[] = {
    // 5 fields: Article;Nominal;Outer;Thickness;MaxLength
    {"5 fields", "ST-050;DN50;60.3;2.9;6000", Expected{"ST-050", "DN50", 60.3, 54.5, 2.9, 6000, 1, 1, 1, 1}},
    {"5 fields without article and wall", ";DN50;60.3;;6000",
     Expected{"", "DN50", 60.3, 60.3, 0, 6000, 1, 1, 1, 1}},
    {"5 fields without nominal", "ST;;60.3;2.9;6000", std::nullopt},
    {"5 fields without outer", "ST;DN50;;2.9;6000", std::nullopt},
    {"5 fields without length", "ST;DN50;60.3;2.9;", std::nullopt},
    {"5 fields with a word for a number", "ST;DN50;sixty;2.9;6000", std::nullopt},
    // 9 fields: Article;Nominal;Outer;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing
    {"9 fields", "PE;d110;110;10;6000;TRUE;FALSE;TRUE;FALSE",
     Expected{"PE", "d110", 110, 90, 10, 6000, 1, 0, 1, 0}},
    {"9 fields without article and wall", ";d110;110;;6000;TRUE;TRUE;TRUE;TRUE",
     Expected{"", "d110", 110, 110, 0, 6000, 1, 1, 1, 1}},
    {"only TRUE is true", "PE;d110;110;10;6000;true;1;yes;TRUE",
     Expected{"PE", "d110", 110, 90, 10, 6000, 0, 0, 0, 1}},
    {"9 fields without the sizing flag", "PE;d110;110;10;6000;TRUE;TRUE;TRUE;", std::nullopt},
    {"9 fields without length", "PE;d110;110;10;;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    // 10 fields:
    // Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing
    {"inner derived from the wall", "PVC;110;110;0;2.5;6000;TRUE;TRUE;TRUE;TRUE",
     Expected{"PVC", "110", 110, 105, 2.5, 6000, 1, 1, 1, 1}},
    {"wall derived from the inner size", "PVC;110;110;101.6;0;6000;TRUE;TRUE;TRUE;TRUE",
     Expected{"PVC", "110", 110, 101.6, 4.2, 6000, 1, 1, 1, 1}},
    {"a given inner size overrides the wall", "PVC;110;110;101.6;3;6000;TRUE;TRUE;TRUE;TRUE",
     Expected{"PVC", "110", 110, 101.6, 4.2, 6000, 1, 1, 1, 1}},
    {"10 fields without article", ";110;110;101.6;4.2;6000;TRUE;FALSE;TRUE;TRUE",
     Expected{"", "110", 110, 101.6, 4.2, 6000, 1, 0, 1, 1}},
    {"10 fields without the sizing flag", "PVC;110;110;105;2.5;6000;TRUE;TRUE;TRUE;",
     Expected{"PVC", "110", 110, 105, 2.5, 6000, 1, 1, 1, 0}},
    {"10 fields without wall", "PVC;110;110;105;;6000;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    {"10 fields without the list flag", "PVC;110;110;105;2.5;6000;TRUE;TRUE;;TRUE", std::nullopt},
    {"10 fields without nominal", "PVC;;110;105;2.5;6000;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    // Impossible sizes.
    {"a wall below 0", "ST;DN50;60.3;-1;6000", std::nullopt},
    {"a wall above half the outer size", "ST;DN50;60.3;31;6000", std::nullopt},
    {"a wall of half the outer size leaves no bore", "ST;DN50;60;30;6000", std::nullopt},
    {"an inner size equal to the outer size: no wall", "PVC;110;110;110;0;6000;TRUE;TRUE;TRUE;TRUE",
     Expected{"PVC", "110", 110, 110, 0, 6000, 1, 1, 1, 1}},
    {"an inner size above the outer size", "PVC;110;110;120;0;6000;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    {"a negative inner size", "PVC;110;110;-110;0;6000;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    {"neither inner size nor wall", "PVC;110;110;0;0;6000;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    {"a wall that overflows", "PVC;X;1.7e308;-1.7e308;0;6000;TRUE;TRUE;TRUE;TRUE", std::nullopt},
    {"a length beyond doubles", "ST;DN50;60.3;2.9;1e309", std::nullopt},
    {"a wall lost beside an outer size of 1e20", "ST;DN;1e20;1;6000", std::nullopt},
    {"a wall finer than a nanometre", "ST;DN;60.3;2.0000000001;6000", std::nullopt},
    {"an outer size near the limit of doubles", "ST;DN;1e308;;6000",
     Expected{"ST", "DN", 1e308, 1e308, 0, 6000, 1, 1, 1, 1}},
    // As spreadsheet programs save a row: quotes, blanks around values, a decimal comma.
    {"every cell in quotes with decimal commas", "\"ST-050\";\"DN50\";\"60,3\";\"2,9\";\"6000\"",
     Expected{"ST-050", "DN50", 60.3, 54.5, 2.9, 6000, 1, 1, 1, 1}},
    {"blanks around values", " ST-050 ; DN50 ; 60.3 ;2.9 ; 6000 ",
     Expected{"ST-050", "DN50", 60.3, 54.5, 2.9, 6000, 1, 1, 1, 1}},
    {"a separator inside quotes", "\"ST;050\";DN50;60.3;2.9;6000",
     Expected{"ST;050", "DN50", 60.3, 54.5, 2.9, 6000, 1, 1, 1, 1}},
    {"an inch mark in a nominal", "A;1\";33.7;3.2;6000",
     Expected{"A", "1\"", 33.7, 27.3, 3.2, 6000, 1, 1, 1, 1}},
    {"a quote left open", "ST;\"DN50;60.3;2.9;6000", std::nullopt},
    // Other numbers of fields.
    {"7 fields", "A;B;110;105;2.5;6000;TRUE", std::nullopt},
    {"11 fields", "PVC;110;110;105;2.5;6000;TRUE;TRUE;TRUE;TRUE;x", std::nullopt},
    {"one field", "110", std::nullopt},
};

// Some limits follow from the arithmetic. A wall of 31 in 60.3 would leave 60.3 - 62 = -1.7, and
// 30 in 60 leaves exactly 0, which is no bore either. Doubles near 1e20 lie 16384 apart, so taking
// 2 * 1 away changes nothing and the wall would vanish. With an inner size of -1.7e308 the
// difference to 1.7e308 exceeds the range of doubles.
TEST_F(MaterialFileTest, RowsOfTheThreeLayouts) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.what);
        // ReadSize is not told the discipline, so the height flag comes straight from the row
        // here; Read applies the rule for piping.
        const std::optional<sMEPSize> size = MaterialFile::ReadSize(c.row);
        // Once both sides agree, a missing size means that the rejection was expected, and c.size
        // can be dereferenced further down.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size)
            continue;
        const Expected& e = *c.size;
        EXPECT_EQ(size->article, e.article);
        EXPECT_EQ(size->nominal, e.nominal);
        EXPECT_EQ(size->outer, e.outer);
        // An exact comparison needs derived values to be rounded. In doubles (110 - 101.6) / 2
        // comes out slightly above 4.2 and would not equal the typed 4.2.
        EXPECT_EQ(size->inner, e.inner) << "derived values equal the same values typed in";
        EXPECT_EQ(size->thickness, e.thickness);
        EXPECT_EQ(size->maxLength, e.maxLength);
        EXPECT_EQ(size->useAsWidth, e.width);
        EXPECT_EQ(size->useAsHeight, e.height);
        EXPECT_EQ(size->useInLists, e.lists);
        EXPECT_EQ(size->useForSizing, e.sizing);
    }
}

TEST_F(MaterialFileTest, RoughnessLine) {
    // The first cell may hold any word and further cells are ignored. A missing value counts as 0,
    // while a value that is there must be a finite number from 0 to 100, both ends included. 1e308
    // is finite and fails on the range, 1e400 fits no double.
    const struct {
        const char* line;
        std::optional<double> roughness; // none: the file is not recognised
    } cases[] = {
        {"Roughness;0.045", 0.045},
        {"Roughness;0.0015;mm", 0.0015},
        {"Roughness", 0.0},
        {"Roughness;", 0.0},
        {"anything;0.15", 0.15},
        {"Roughness;smooth", std::nullopt},
        {"Roughness;-0.01", std::nullopt},
        {"Roughness;1e400", std::nullopt},
        {"Roughness;1e308", std::nullopt},
        {"Roughness;100.001", std::nullopt},
        {"Roughness;inf", std::nullopt},
        {"Roughness;nan", std::nullopt},
        {"Roughness;100", 100.0},
        {"Roughness;1e-7", 1e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The header and the row are valid, so a rejection can come from the first line alone.
        const auto material =
            MaterialFile::Read("Steel", {c.line, "header", "A;DN15;21.3;2.6;6000"}, MEP::kDucting);
        ASSERT_EQ(material.has_value(), c.roughness.has_value());
        if (material) {
            EXPECT_EQ(material->roughness, *c.roughness);
        }
    }
}

TEST_F(MaterialFileTest, TheHeaderAndEmptyLinesAreSkippedAndOneBadRowRejectsTheFile) {
    // The second line has neither 5, 9 nor 10 cells and still does no harm: its third cell, the
    // place of Outer, is the word "in", so the line is taken as a header.
    const TXStringArray lines{"Roughness;0.007", "7;fields;in;the;header;are;fine", "", "A;d20;20;2;6000",
                              ""};
    const auto material = MaterialFile::Read("PE", lines, MEP::kDucting);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name, "PE");
    ASSERT_EQ(material->sizes.size(), 1u);
    EXPECT_EQ(material->sizes[0].nominal, "d20");

    TXStringArray bad = lines;
    // Seven cells match no layout. The good row after it does not help: Read gives no material at
    // all rather than one with a size missing.
    bad.Append("A;d25;25;2.3;6000;TRUE;TRUE");
    bad.Append("A;d32;32;2.9;6000");
    EXPECT_FALSE(MaterialFile::Read("PE", bad, MEP::kDucting));
}

TEST_F(MaterialFileTest, AFaultyLineIsNamedByItsNumber) {
    const struct {
        TXStringArray lines;
        std::size_t line;
        // Null where the wording is left open; some reason must still be given.
        const char* reason;
    } cases[] = {
        {{"Roughness;-1", "header", "A;d20;20;2;6000"}, 1, "Roughness -1 found, from 0 to 100"},
        {{"Roughness;1", "header", "A;d20;20;2;6000", "", "A;d25;25;-2;6000"},
         5,
         "no section has this size: the inner size must lie above 0 and within the outer size, the wall at 0 "
         "or more"},
        {{"Roughness;1", "A;d20;20;12;6000"}, 2, nullptr},
        {{"Roughness;1", "header", "A;d20;20;2"}, 3, "a size row has 5, 9 or 10 cells"},
        {{"Roughness;1", "header", "A;d20;twenty;2;6000"}, 3, "Outer \"twenty\" is not a number"},
        {{"Roughness;1", "header", "A;;20;2;6000"}, 3, "Nominal is empty"},
        {{"Roughness;1", "header", "A;d20;20;2;-1"}, 3, "MaxLength -1 found, 0, or from 1 to 1000000"},
        {{"Roughness;1", "header", "A;d20;20;2;0.5"}, 3, "MaxLength 0.5 found, 0, or from 1 to 1000000"},
        {{"Roughness;1", "header", "A;d20;20;2;1e308"}, 3, "MaxLength 1e+308 found, 0, or from 1 to 1000000"},
        {{"Roughness;1", "header", "A;d20;" + std::string(100000, '7') + ";2;6000"},
         3,
         "Outer \"7777777777777777777777777777777777777777\u2026\" is not a number"},
        {{"Roughness;1", "header", "A;K\uFFFDche;20;2;6000"}, 3, nullptr},
        {{"Roughness;1", "header", "A;d20;20;2;6000", "A;\"d25;25;2;6000"},
         4,
         "a quote is opened and not closed: the line is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Set back for each case, so a line number from the case before cannot pass for this one.
        std::size_t line = 0;
        TXString reason;
        EXPECT_FALSE(MaterialFile::Read("PE", c.lines, MEP::kDucting, &line, nullptr, &reason));
        EXPECT_EQ(line, c.line);
        if (c.reason)
            EXPECT_EQ(reason.GetStdString(), c.reason);
        else
            EXPECT_FALSE(reason.IsEmpty());
    }
}

// Files without a header are accepted: the second line counts as a header unless its Outer cell is
// a number. Here it holds 100, and skipping it would silently lose the first size.
TEST_F(MaterialFileTest, ASecondLineWithANumberForOuterIsTheFirstSize) {
    const TXStringArray lines{"Roughness;0.15", "SPR-0100;100;100;99;0.5;3000;TRUE;FALSE;TRUE;TRUE",
                              "SPR-0125;125;125;124;0.5;3000;TRUE;FALSE;TRUE;TRUE"};
    const auto material = MaterialFile::Read("Spiral", lines, MEP::kDucting);
    ASSERT_TRUE(material);
    ASSERT_EQ(material->sizes.size(), 2u);
    EXPECT_EQ(material->sizes[0].nominal, "100");
    EXPECT_EQ(material->sizes[1].nominal, "125");

    // Write puts a header in, so the text gains a line while the sizes read from it stay the same.
    const auto written = MaterialFile::Read("Spiral", MaterialFile::Write(*material), MEP::kDucting);
    ASSERT_TRUE(written);
    ExpectSameSizes(written->sizes, material->sizes);
}

TEST_F(MaterialFileTest, PipingSizesNeverServeAsHeight) {
    // One row sets the height flag itself, the other has five cells and gets it by default. Piping
    // must clear it in both cases, while the other two disciplines keep it.
    const TXStringArray lines{"Roughness;0.045", "header", "A;DN15;21.3;0;2.6;6000;TRUE;TRUE;TRUE;TRUE",
                              "A;DN20;26.9;2.6;6000"};
    for (MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        SCOPED_TRACE(discipline);
        const auto material = MaterialFile::Read("Steel", lines, discipline);
        ASSERT_TRUE(material);
        for (const sMEPSize& size : material->sizes)
            EXPECT_EQ(size.useAsHeight, discipline != MEP::kPiping);
    }
}

TEST_F(MaterialFileTest, WrittenInTheTenFieldLayoutAndReadBack) {
    sMEPMaterial material{"Copper", 0.0015, {}};
    sMEPSize withArticle;
    withArticle.article = "CU-35";
    withArticle.nominal = "35";
    withArticle.outer = 35;
    // The sizes are consistent, as Read derives the wall from the inner size again: 35 - 2 * 1.2 =
    // 32.6, and below 76.1 - 2 * 2 = 72.1.
    withArticle.inner = 32.6;
    withArticle.thickness = 1.2;
    withArticle.maxLength = 5000;
    withArticle.useAsHeight = false;
    // Copied after the height flag was cleared, so both rows are written with FALSE for it and
    // share the length 5000.
    sMEPSize withoutArticle = withArticle;
    withoutArticle.article = "";
    withoutArticle.nominal = "76.1";
    withoutArticle.outer = 76.1;
    withoutArticle.inner = 72.1;
    withoutArticle.thickness = 2;
    withoutArticle.useForSizing = false;
    material.sizes = {withArticle, withoutArticle};

    // Write uses the ten-cell layout, the one that holds the inner size and the four flags
    // together. An empty article leaves an empty first cell, so the other columns keep their
    // places, and a whole number is written without decimals.
    const TXStringArray lines = MaterialFile::Write(material);
    const TXStringArray expected{
        "Roughness;0.0015",
        "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing",
        "CU-35;35;35;32.6;1.2;5000;TRUE;FALSE;TRUE;TRUE",
        ";76.1;76.1;72.1;2;5000;TRUE;FALSE;TRUE;FALSE",
    };
    EXPECT_EQ(lines, expected);

    // Read as ducting on purpose of the check: for piping the height flag would be false whatever
    // the file said.
    const auto read = MaterialFile::Read("Copper", lines, MEP::kDucting);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->roughness, 0.0015);
    ExpectSameSizes(read->sizes, material.sizes);
}

TEST_F(MaterialFileTest, WhatTheFileCannotHoldDoesNotFit) {
    sMEPSize size;
    size.nominal = "100";
    size.outer = 100;
    size.inner = 99;
    size.thickness = 0.5;
    // The unchanged material has to fit, otherwise the refusals below would prove nothing about
    // the single change made in each case.
    EXPECT_TRUE(MaterialFile::Fits({"Spiral", 0.15, {size}}));
    // Fits is asked before writing what Read could not give back. NaN needs its own cases because
    // comparisons such as "below 0" are false for it, so a simple range test lets it through. A
    // line end inside an article would break its row in two.
    const struct {
        const char* what;
        std::function<void(sMEPMaterial&)> change;
    } cases[] = {
        {"a roughness below 0", [](sMEPMaterial& m) { m.roughness = -0.1; }},
        {"a roughness above 100 mm", [](sMEPMaterial& m) { m.roughness = 1e308; }},
        {"no roughness", [](sMEPMaterial& m) { m.roughness = NAN; }},
        {"an infinite outer size", [](sMEPMaterial& m) { m.sizes[0].outer = HUGE_VAL; }},
        {"no inner size", [](sMEPMaterial& m) { m.sizes[0].inner = NAN; }},
        {"an infinite length", [](sMEPMaterial& m) { m.sizes[0].maxLength = -HUGE_VAL; }},
        {"a wall below 0", [](sMEPMaterial& m) { m.sizes[0].thickness = -0.5; }},
        {"an inner size above the outer size", [](sMEPMaterial& m) { m.sizes[0].inner = 101; }},
        {"a wall that reads back rounded beside an inner size of 1e-9",
         [](sMEPMaterial& m) {
             m.sizes[0].inner = 1e-9;
             // Matches the inner size, but at 49.9999999995 it has more decimals than survive
             // reading, so the material would come back changed.
             m.sizes[0].thickness = (100 - 1e-9) / 2;
         }},
        {"a wall lost beside an outer size of 1e20",
         [](sMEPMaterial& m) {
             m.sizes[0].outer = 1e20;
             // The subtraction yields 1e20 again, so the inner size equals the outer one while the
             // wall still says 1.
             m.sizes[0].inner = 1e20 - 2;
             m.sizes[0].thickness = 1;
         }},
        {"no nominal", [](sMEPMaterial& m) { m.sizes[0].nominal = ""; }},
        {"a line end in an article", [](sMEPMaterial& m) { m.sizes[0].article = "A\rB"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new material from the good size for each case, so changes do not add up.
        sMEPMaterial material{"Spiral", 0.15, {size}};
        c.change(material);
        EXPECT_FALSE(MaterialFile::Fits(material));
    }
}

TEST_F(MaterialFileTest, AMaterialWithoutSizesKeepsItsRoughness) {
    const TXStringArray lines = MaterialFile::Write({"Bare", 0.15, {}});
    // The roughness line and the header are written even without sizes; an empty text would lose
    // the 0.15.
    ASSERT_EQ(lines.GetSize(), 2u);
    EXPECT_EQ(lines[0], "Roughness;0.15");
    const std::optional<sMEPMaterial> read = MaterialFile::Read("Bare", lines, MEP::kDucting);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->roughness, 0.15);
    EXPECT_TRUE(read->sizes.empty());

    // No lines at all is not an error: the result is a material with roughness 0 and no sizes.
    const std::optional<sMEPMaterial> written = MaterialFile::Read("Old", TXStringArray(), MEP::kDucting);
    ASSERT_TRUE(written) << "the empty file an earlier version wrote";
    EXPECT_EQ(written->roughness, 0);
    EXPECT_TRUE(written->sizes.empty());
}

TEST(MEPSizeTest, SizesDifferInDimensionsAndNominalOnly) {
    sMEPSize base;
    base.nominal = "DN50";
    base.outer = 60.3;
    base.inner = 53.1;
    base.thickness = 3.6;
    // Article, length and the four flags are changed together and must not count. Code that has to
    // notice such a change cannot rely on != alone.
    sMEPSize other = base;
    other.article = "X";
    other.maxLength = 6000;
    other.useAsHeight = other.useAsWidth = other.useInLists = other.useForSizing = false;
    EXPECT_FALSE(base != other);

    // Changes one field in a fresh copy, so a difference can come from that field alone.
    const auto differs = [&](auto change) {
        sMEPSize changed = base;
        change(changed);
        return base != changed;
    };
    EXPECT_TRUE(differs([](sMEPSize& s) { s.nominal = "DN65"; }));
    EXPECT_TRUE(differs([](sMEPSize& s) { s.outer = 60.4; }));
    EXPECT_TRUE(differs([](sMEPSize& s) { s.inner = 53.2; }));
    EXPECT_TRUE(differs([](sMEPSize& s) { s.thickness = 3.5; }));
}

TEST(MEPSizeTest, DimensionsDifferInWidthHeightOrShape) {
    sMEPDimension base;
    // No shape has been chosen yet; -1 stands outside the shapes set below.
    EXPECT_EQ(base.shape, -1);
    base.width.nominal = "400";
    base.height.nominal = "200";
    base.shape = MEP::kRectangular;
    sMEPDimension same = base;
    // Width and height are compared as sizes, so the article is left out here as well.
    same.width.article = "REC-0400";
    EXPECT_FALSE(base != same);

    sMEPDimension wider = base;
    // Differs in the outer size and not in the nominal, while the height below differs in the
    // nominal alone. Either is enough.
    wider.width.outer = 500;
    sMEPDimension higher = base;
    higher.height.nominal = "250";
    sMEPDimension oval = base;
    oval.shape = MEP::kOval;
    EXPECT_TRUE(base != wider);
    EXPECT_TRUE(base != higher);
    EXPECT_TRUE(base != oval);
}

TEST(MEPMaterialTest, LookupByName) {
    // Two entries share a name to show that the first one wins; the result points into this list
    // and is not a copy.
    std::vector<sMEPMaterial> materials{{"---", 0, {}}, {"Steel", 0.045, {}}, {"Steel", 0.05, {}}};
    EXPECT_EQ(sMEPMaterial::GetMaterial(&materials, "Steel"), &materials[1]);
    // An empty name gives the first entry, which is where the placeholder stands.
    EXPECT_EQ(sMEPMaterial::GetMaterial(&materials, ""), &materials[0]);
    // Upper and lower case count in names.
    EXPECT_EQ(sMEPMaterial::GetMaterial(&materials, "steel"), nullptr);
    EXPECT_EQ(sMEPMaterial::GetMaterial(nullptr, ""), nullptr);
    std::vector<sMEPMaterial> none;
    // An empty name finds nothing in an empty list, so even a request for the placeholder can give
    // null.
    EXPECT_EQ(sMEPMaterial::GetMaterial(&none, ""), nullptr);
}

} // namespace
