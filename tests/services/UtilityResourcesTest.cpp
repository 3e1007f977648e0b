// Resources of the libraries in the plug-in's content folder: importing by name and lists per folder.

#include "services/UtilityResources.h"
#include "FilingFixture.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

using ::testing::IsEmpty;

constexpr ResourceType kSymbol = 16;

class UtilityResourcesTest : public FilingFixture {
protected:
    void SetUp() override {
        FilingFixture::SetUp();
        Library(Content() / "Libraries" / "Symbols.json", {"Valve", "Gate"});
        WriteFile("Libraries/readme.txt", "not a drawing");
        const std::filesystem::path application = app.Filing().FolderPath(kContent, false);
        Library(application / "Libraries" / "Pumps" / "Pumps.json", {"Pump A", "Pump B"});
        Library(application / "Libraries" / "Valves" / "Valves.json", {"Ball valve"});
    }

    // A saved drawing whose definitions are the symbols, each holding a line with a record.
    static void Library(const std::filesystem::path& file, const std::vector<std::string>& symbols) {
        Standin::Document library;
        HostObject* format = library.CreateRecordFormat("Asset");
        library.AddField(format, {"Tag", 4, "none", {}, {}, {}});
        for (const std::string& name : symbols) {
            HostObject* line =
                library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition(TXString(name)));
            line->points = {{0, 0, 0}, {0, 10, 0}};
            Standin::Document::SetFieldValue(library.AttachRecord(line, format), 0, TXString(name));
        }
        std::filesystem::create_directories(file.parent_path());
        library.SaveFile(file.string());
    }
};

TEST_F(UtilityResourcesTest, TheNamedSymbolIsImportedWithWhatItUses) {
    Utility::ImportResourceFromFolder(kSymbol, kContent, "Libraries", "Valve");
    MCObjectHandle valve = app.SDK().GetNamedObject("Valve");
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(app.SDK().GetObjectType(valve), ObjectKinds::SymbolDefinition);
    EXPECT_EQ(app.SDK().GetNamedObject("Gate"), nullptr) << "only the item of that name";
    MCObjectHandle line = app.SDK().FirstMemberObj(valve);
    ASSERT_NE(line, nullptr);
    TXString tag;
    ASSERT_TRUE(app.SDK().GetFieldValue(app.SDK().GetRecordByName(line, "Asset"), 0, tag));
    EXPECT_EQ(tag, "Valve") << "the record came along with its format";
    EXPECT_THAT(app.Resources().Open(), IsEmpty()) << "the list is released";

    Utility::ImportResourceFromFolder(kSymbol, kContent, "Libraries", "Valve");
    EXPECT_EQ(app.SDK().GetNamedObject("Valve"), valve) << "a symbol already there is kept";
}

TEST_F(UtilityResourcesTest, AMissingNameImportsNothingAndStillReleasesTheList) {
    const auto before = app.Doc().Save();
    Utility::ImportResourceFromFolder(kSymbol, kContent, "Libraries", "Hydrant");
    Utility::ImportResourceFromFolder(kSymbol, kContent, "Nowhere", "Valve");
    EXPECT_EQ(app.Doc().Save(), before);
    EXPECT_THAT(app.Resources().Open(), IsEmpty());
}

TEST_F(UtilityResourcesTest, TheArrayHoldsTheFolderAndEverySubFolderWithTwoItems) {
    const std::vector<int32_t> lists = Utility::BuildResourceArray(kSymbol, kContent, "Libraries");
    std::set<std::string> firsts;
    for (const int32_t list : lists)
        firsts.insert(app.SDK().GetNameFromResourceList(list, 1).GetStdString());
    // The folder's own list, the same folder found below the content folder, and Pumps; Valves has one.
    EXPECT_EQ(lists.size(), 3u);
    EXPECT_EQ(firsts, (std::set<std::string>{"Valve", "Pump A"}));
    EXPECT_EQ(app.Resources().Open(), lists) << "the others are released";
    Utility::DispoceResourceArray(lists);
    EXPECT_THAT(app.Resources().Open(), IsEmpty());
}

} // namespace
