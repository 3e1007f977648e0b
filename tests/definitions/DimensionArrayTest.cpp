// The candidate sizes that the sizing command tries for one component end, from the material's sizes, the
// locks and the maximum dimension ratio.

#include "definitions/CMenu_DuctSizing.h"
#include "support/SizingSizes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAreArray;

// Discipline settings with only a maximum dimension ratio; nothing is read or written.
class RatioSettings : public VWFC::Definitions::MEPSettings {
public:
    // MaxDimensionRatio is inherited. The test builds this object for a negative ratio too, but
    // then passes a null pointer, so the negative value does not reach the function under test.
    explicit RatioSettings(double ratio) { MaxDimensionRatio = ratio; }
    void Update() override {}
};

// 100 and 200 serve as width and height, 300 only as width.
const std::vector<sMEPSize> kSizes{SizingSize("100", 100), SizingSize("200", 200),
                                   SizingSize("300", 300, true, false)};

// One call of GetDimensionArray and the candidates it must return. The current end is the same for
// all cases, 200 wide and 100 high, so a locked width means 200 and a locked height means 100.
struct Case {
    const char* name;
    std::vector<sMEPSize> sizes;
    double ratio; // negative: no settings
    bool lockWidth;
    bool lockHeight;
    MEP::eShape shape;
    std::vector<std::string> candidates; // "width x height", "width" for a round end
};

// Candidates are listed by width first, then by height, in the order of the material's sizes. With
// ratio 2, 300x100 has 3 and drops out, 300x200 has 1.5 and stays, and 200x100 and 100x200 are
// exactly at the limit and stay. No pair has 300 as its height, since that size serves as width
// alone. A locked width of 200 that the list lacks leaves no candidate, and a round end ignores
// the ratio and the height's lock.
const Case kCases[] = {
    {"ratio 2 leaves out 300x100",
     kSizes,
     2,
     false,
     false,
     MEP::kRectangular,
     {"100x100", "100x200", "200x100", "200x200", "300x200"}},
    {"ratio 0 keeps every pair",
     kSizes,
     0,
     false,
     false,
     MEP::kRectangular,
     {"100x100", "100x200", "200x100", "200x200", "300x100", "300x200"}},
    {"no settings keep every pair",
     kSizes,
     -1,
     false,
     false,
     MEP::kOval,
     {"100x100", "100x200", "200x100", "200x200", "300x100", "300x200"}},
    {"locked width", kSizes, 0, true, false, MEP::kRectangular, {"200x100", "200x200"}},
    {"locked height with ratio 2", kSizes, 2, false, true, MEP::kRectangular, {"100x100", "200x100"}},
    {"both locked", kSizes, 0, true, true, MEP::kRectangular, {"200x100"}},
    {"a locked size the material lacks",
     {SizingSize("100", 100), SizingSize("300", 300)},
     0,
     true,
     false,
     MEP::kRectangular,
     {}},
    {"a round end takes the widths alone", kSizes, 2, false, false, MEP::kRound, {"100", "200", "300"}},
    {"a round end with its width locked", kSizes, 0, true, true, MEP::kRound, {"200"}},
    {"no size usable for sizing",
     {SizingSize("100", 100, true, true, false), SizingSize("200", 200, true, true, false)},
     0,
     false,
     false,
     MEP::kRound,
     {}},
    {"sizes not for sizing are left out",
     {SizingSize("100", 100), SizingSize("150", 150, true, true, false), SizingSize("200", 200)},
     0,
     false,
     false,
     MEP::kRectangular,
     {"100x100", "100x200", "200x100", "200x200"}},
    {"a nominal listed again is sized as its first size alone",
     {SizingSize("100", 100), SizingSize("200", 200), SizingSize("100", 150)},
     0,
     false,
     false,
     MEP::kRound,
     {"100", "200"}},
    {"a material without sizes", {}, 0, false, false, MEP::kRectangular, {}},
};

class DimensionArray : public ::testing::TestWithParam<Case> {};

TEST_P(DimensionArray, Candidates) {
    const Case& c = GetParam();
    const RatioSettings settings(c.ratio);
    sMEPDimension dimension;
    dimension.shape = c.shape;
    // The values that the locks hold on to; without a lock they play no part in the expected
    // lists.
    dimension.width = SizingSize("200", 200);
    dimension.height = SizingSize("100", 100);
    // A static call, so no command object is needed. The pointer is null for a negative ratio,
    // which stands for a drawing without discipline settings, while ratio 0 passes settings that
    // set no limit.
    const std::vector<sMEPDimension> found = Zeruzid::CMenu_DuctSizing_EventSink::GetDimensionArray(
        c.sizes, c.lockWidth, c.lockHeight, c.ratio < 0 ? nullptr : &settings, dimension);
    std::vector<std::string> names;
    for (const sMEPDimension& candidate : found) {
        EXPECT_EQ(candidate.shape, c.shape);
        std::string name = candidate.width.nominal.GetStdString();
        if (c.shape == MEP::kRound) {
            // A round end has one measure, so the height must come back without a nominal although
            // the dimension passed in has one.
            EXPECT_TRUE(candidate.height.nominal.IsEmpty());
        } else {
            name += "x" + candidate.height.nominal.GetStdString();
        }
        names.push_back(name);
    }
    // Compares order and number as well as names, so an empty expected list demands that nothing
    // was found.
    EXPECT_THAT(names, ElementsAreArray(c.candidates));
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionArray, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest builds the test's name from this text and takes no
                             // blanks or punctuation, so "ratio 2 leaves out 300x100" becomes
                             // "ratio_2_leaves_out_300x100". The names must stay unique after the
                             // replacement: two that differ in punctuation alone would clash. The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Two lists compare equal when they hold the same materials with the same sizes in the same order.
TEST(CompareVectors, EqualListsOnly) {
    sMEPMaterial steel;
    steel.name = "Steel";
    steel.roughness = 0.045;
    steel.sizes = kSizes;
    // The variants start as copies of steel and differ from it in one thing each, so a failing
    // line below points to the field concerned.
    sMEPMaterial copper = steel;
    copper.name = "Copper";
    sMEPMaterial rougher = steel;
    rougher.roughness = 0.15;
    sMEPMaterial fewerSizes = steel;
    fewerSizes.sizes.pop_back();
    sMEPMaterial otherArticle = steel;
    otherArticle.sizes[0].article = "A-100";

    EXPECT_TRUE(sMEPMaterial::CompareVectors({}, {}));
    EXPECT_TRUE(sMEPMaterial::CompareVectors({steel, copper}, {steel, copper}));
    // The article number of a size takes no part in the comparison, unlike the name, the roughness
    // and the number of sizes.
    EXPECT_TRUE(sMEPMaterial::CompareVectors({steel}, {otherArticle}));
    EXPECT_FALSE(sMEPMaterial::CompareVectors({steel, copper}, {copper, steel}));
    EXPECT_FALSE(sMEPMaterial::CompareVectors({steel}, {steel, copper}));
    EXPECT_FALSE(sMEPMaterial::CompareVectors({steel}, {}));
    EXPECT_FALSE(sMEPMaterial::CompareVectors({steel}, {rougher}));
    EXPECT_FALSE(sMEPMaterial::CompareVectors({steel}, {fewerSizes}));
}

} // namespace
