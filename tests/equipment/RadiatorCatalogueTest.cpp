// The radiator catalogue: which files are sub-models, how the folders name an entry, how lines split into
// cells and cells read as numbers, and the scan of the folders.

#include "equipment/RadiatorCatalogue.h"
#include "RadiatorCatalogueFixture.h"

namespace {

using namespace Zeruzid::RadiatorCatalogue;
using ::testing::ElementsAre;

// The extension is matched by case and cut out wherever it stands after the first character:
// "P1.csv.csv" loses both, and "Side.csv.bak" becomes "Side.bak".
TEST(RadiatorCatalogueTest, OnlyFilesWithTheExtensionAfterTheirFirstCharacterAreSubModels) {
    struct Case {
        const char* file;
        bool isSubModel;
        const char* subModel;
    };
    const Case cases[] = {
        {"P1.csv", true, "P1"},
        {"P1.CSV", false, ""},
        {".csv", false, ""},
        {"P1.csv.csv", true, "P1"},
        {"Side.csv.bak", true, "Side.bak"},
        {"readme.txt", false, ""},
    };
    for (const Case& c : cases) {
        TXString subModel;
        EXPECT_EQ(SubModelOfFile(c.file, subModel), c.isSubModel) << c.file;
        // What a refused file leaves in subModel is deliberately not pinned.
        if (c.isSubModel) {
            EXPECT_EQ(subModel, c.subModel) << c.file;
        }
    }
}

// With four names nothing tells which dash belongs to a folder's own name, so such an entry is
// refused, not guessed at.
TEST(RadiatorCatalogueTest, AnEntryNeedsExactlyThreeFolderNames) {
    TXString type, brand, model;
    EXPECT_TRUE(SplitTypeBrandModel("Panel-B1-T22", type, brand, model));
    EXPECT_EQ(type + "|" + brand + "|" + model, "Panel|B1|T22");
    EXPECT_FALSE(SplitTypeBrandModel("Panel-Steel-B1-T22", type, brand, model));
    EXPECT_FALSE(SplitTypeBrandModel("Panel-B1", type, brand, model));
}

std::vector<std::string> Cells(const char* line) {
    std::vector<std::string> texts;
    for (const TXString& cell : SplitCells(line))
        texts.push_back(cell.GetStdString());
    return texts;
}

// A separator at the end closes the last cell and opens no new one, so ";" is one empty cell and
// an empty line has none. An empty cell in the middle is kept, or the later powers would slide
// under the wrong height.
TEST(RadiatorCatalogueTest, LinesSplitAtEverySeparatorButTheLast) {
    EXPECT_THAT(Cells("100;300;500;600"), ElementsAre("100", "300", "500", "600"));
    EXPECT_THAT(Cells("400;215;;385"), ElementsAre("400", "215", "", "385"));
    EXPECT_THAT(Cells("400;215;330;"), ElementsAre("400", "215", "330"));
    EXPECT_THAT(Cells(";"), ElementsAre(""));
    EXPECT_THAT(Cells(""), ElementsAre());
    EXPECT_THAT(Cells("\"400\"; 215 ;\"330\";"), ElementsAre("400", "215", "330"))
        << "as a spreadsheet saves it";
}

// A decimal comma is a spreadsheet's decimal sign.
TEST(RadiatorCatalogueTest, CellsReadTheirLeadingNumber) {
    // Text without a leading number reads as 0, just like a real 0, so the result alone cannot
    // tell a bad cell from a zero.
    const std::pair<const char*, double> cases[] = {
        {"1800", 1800}, {" 12.5", 12.5}, {"215W", 215}, {"abc", 0}, {"", 0}, {"-3", -3}, {"1,5", 1.5}};
    for (const auto& [cell, number] : cases)
        EXPECT_DOUBLE_EQ(CellNumber(cell), number) << cell;
}

class RadiatorCatalogueScanTest : public RadiatorCatalogueFixture {};

// Sub-models count only in the third folder level, type/brand/model; the files above and below
// that level and the one ending in ".CSV" must all be missing from the result.
TEST_F(RadiatorCatalogueScanTest, FindsTheSubModelsOfEveryModelFolder) {
    WriteProduct("Panel/B1/T22/P1.csv", "100;300\n400;215\n");
    WriteProduct("Panel/B1/T22/P2.csv", "100;300\n");
    WriteProduct("Panel/B1/T22/P3.CSV", "100;300\n");
    WriteProduct("Panel/B1/T22/Deeper/P4.csv", "100;300\n"); // below the model folders: not looked at
    WriteProduct("Panel/B1/loose.csv", "100;300\n");         // a file among the models: not a sub-model
    WriteProduct("Column/V/C2/Side.csv", "65;600\n");
    std::vector<std::string> found;
    for (const Entry& entry : Scan())
        found.push_back(entry.FullName().GetStdString());
    // Sorted so that the test does not depend on the order in which the folders are read.
    std::sort(found.begin(), found.end());
    EXPECT_THAT(found, ElementsAre("Column-V-C2-Side", "Panel-B1-T22-P1", "Panel-B1-T22-P2"));
    // The lines come back without their line breaks, and the break at the end of the file adds no
    // empty line.
    EXPECT_THAT(Texts(ReadSubModel("Panel", "B1", "T22", "P1")), ElementsAre("100;300", "400;215"));
}

TEST_F(RadiatorCatalogueScanTest, AMissingFolderOrFileGivesNothing) {
    EXPECT_TRUE(Scan().empty());
    EXPECT_EQ(ReadSubModel("Panel", "B1", "T22", "P1").GetSize(), 0u);
}

} // namespace
