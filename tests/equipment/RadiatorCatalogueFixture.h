#pragma once
// A host whose plug-in content holds only the radiator catalogue files a test writes, and whose dialogs the
// test answers; every text the dialogs look up must exist and no action of the user may be refused.

#include "services/FilingFixture.h"
#include "standin/dialogs/DialogUser.h"

#include <string>

// In the product chooser: opens the tree down to the sub-model ("Panel-B1-T22-P1"), as a user clicks each
// container and then the sub-model.
inline void ChooseProduct(Standin::DialogUser& user, const std::string& fullName) {
    constexpr TControlID kTree = 27;
    for (size_t dash = fullName.find('-'); dash != std::string::npos; dash = fullName.find('-', dash + 1))
        user.ClickCell(kTree, user.RowNamed(kTree, fullName.substr(0, dash)), 0);
    user.ClickCell(kTree, user.RowNamed(kTree, fullName), 0);
}

class RadiatorCatalogueFixture : public FilingFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
        FilingFixture::TearDown();
    }

    // Writes the lines of a file below the catalogue folder ("Panel/B1/T22/P1.csv").
    void WriteProduct(const std::string& path, const std::string& lines) {
        WriteFile("Zeruzid/Radiator - Products/" + path, lines);
    }
};
