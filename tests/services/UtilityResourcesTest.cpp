// Resources of the libraries in the plug-in's content folder: importing by name and lists per folder.

#include "services/UtilityResources.h"
#include "FilingFixture.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr ResourceType kSymbol = 16;

class UtilityResourcesTest : public FilingFixture {
protected:
    void SetUp() override {
        FilingFixture::SetUp();
        // The libraries lie in two places: Symbols under Content(), Pumps and Valves under the
        // application's folder. Their sizes matter to the tests below, since a sub-folder is taken
        // with two items (Pumps) and passed over with one (Valves).
        Library(Content() / "Libraries" / "Symbols.json", {"Valve", "Gate"});
        // A file that is no drawing lies beside the library, so building a list has to cope with
        // it.
        WriteFile("Libraries/readme.txt", "not a drawing");
        const std::filesystem::path application = app.Filing().FolderPath(kContent, false);
        Library(application / "Libraries" / "Pumps" / "Pumps.json", {"Pump A", "Pump B"});
        Library(application / "Libraries" / "Valves" / "Valves.json", {"Ball valve"});
    }

    // A saved drawing whose definitions are the symbols, each holding a line with a record.
    static void Library(const std::filesystem::path& file, const std::vector<std::string>& symbols) {
        // The library is a document of its own, separate from app.Doc(), so its symbols and record
        // format reach the test drawing only through an import.
        Standin::Document library;
        HostObject* format = library.CreateRecordFormat("Asset");
        library.AddField(format, {"Tag", 4, "none", {}, {}, {}});
        for (const std::string& name : symbols) {
            HostObject* line =
                library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition(TXString(name)));
            line->points = {{0, 0, 0}, {0, 10, 0}};
            // Field 0 is the Tag added above. It is overwritten with the symbol's name, so an
            // imported record can be told from a fresh one, which would hold the default "none".
            Standin::Document::SetFieldValue(library.AttachRecord(line, format), 0, TXString(name));
        }
        // The sub-folders, such as Libraries/Pumps, have to exist before the library is written
        // into them.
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

    // The second import meets the name in the drawing. Comparing handles rather than names shows
    // that the definition was neither replaced nor made anew.
    Utility::ImportResourceFromFolder(kSymbol, kContent, "Libraries", "Valve");
    EXPECT_EQ(app.SDK().GetNamedObject("Valve"), valve) << "a symbol already there is kept";
}

TEST_F(UtilityResourcesTest, AMissingNameImportsNothingAndStillReleasesTheList) {
    // The whole saved document is compared, so a stray record format or a half-imported definition
    // would be noticed too. The two calls miss in different ways: a name the folder's libraries
    // lack, and a folder that is not there.
    const auto before = app.Doc().Save();
    Utility::ImportResourceFromFolder(kSymbol, kContent, "Libraries", "Hydrant");
    Utility::ImportResourceFromFolder(kSymbol, kContent, "Nowhere", "Valve");
    EXPECT_EQ(app.Doc().Save(), before);
    EXPECT_THAT(app.Resources().Open(), IsEmpty());
}

TEST_F(UtilityResourcesTest, TheArrayHoldsTheFolderAndEverySubFolderWithTwoItems) {
    const std::vector<int32_t> lists = Utility::BuildResourceArray(kSymbol, kContent, "Libraries");
    std::set<std::string> firsts;
    // The set merges equal names: two of the three lists begin with Valve, so three lists give
    // only two entries. Positions in a resource list start at 1.
    for (const int32_t list : lists)
        firsts.insert(app.SDK().GetNameFromResourceList(list, 1).GetStdString());
    // The folder's own list, the same folder found below the content folder, and Pumps; Valves has one.
    EXPECT_EQ(lists.size(), 3u);
    EXPECT_EQ(firsts, (std::set<std::string>{"Valve", "Pump A"}));
    EXPECT_EQ(app.Resources().Open(), lists) << "the others are released";
    // The lists in the array belong to the caller and stay open until they are disposed of
    // together.
    Utility::DispoceResourceArray(lists);
    EXPECT_THAT(app.Resources().Open(), IsEmpty());
}

TEST_F(UtilityResourcesTest, TheRecursiveListAddsTheSubFoldersWithTwoItemsImported) {
    const std::filesystem::path application = app.Filing().FolderPath(kContent, false);
    // More has the two items needed to be taken although one of them, Gate, repeats a symbol of
    // the folder itself; the repeat is dropped only when the items are added.
    Library(application / "Libraries" / "More" / "More.json", {"Gate", "Hydrant"});
    int32_t count = 0;
    const int32_t list = Utility::BuildRecursiveResourceList(kSymbol, kContent, "Libraries", count);
    std::vector<std::string> names;
    for (int32_t index = 1; index <= count; ++index)
        names.push_back(app.SDK().GetNameFromResourceList(list, index).GetStdString());
    // The folder's own items, then More without the Gate the list holds already, then Pumps; Valves has
    // one item, and the folder itself is not taken again.
    EXPECT_THAT(names, ElementsAre("Valve", "Gate", "Hydrant", "Pump A", "Pump B"));
    EXPECT_THAT(app.Resources().Open(), ElementsAre(list)) << "the sub-folders' lists are released";

    // Only the document's own resources can be added to a list, so items from sub-folders are
    // imported into the drawing first. The folder's own items stay in their library until someone
    // imports them.
    for (const char* added : {"Hydrant", "Pump A", "Pump B"})
        EXPECT_NE(app.SDK().GetNamedObject(added), nullptr) << added << " is imported";
    for (const char* left : {"Valve", "Gate", "Ball valve"})
        EXPECT_EQ(app.SDK().GetNamedObject(left), nullptr) << left << " is not";
    // Position 4 is Pump A, after Valve, Gate and Hydrant. It is in the drawing already, so
    // importing it answers that definition, whereas position 1 is still only in the library and is
    // brought in now.
    EXPECT_EQ(app.SDK().ImportResourceToCurrentFile(list, 4), app.SDK().GetNamedObject("Pump A"));
    MCObjectHandle valve = app.SDK().ImportResourceToCurrentFile(list, 1);
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(app.SDK().GetObjectName(valve), "Valve");
    app.SDK().DeleteResourceList(list);
}

TEST_F(UtilityResourcesTest, OnlyTheDocumentsResourcesCanBeAddedToAList) {
    int32_t count = 0;
    const int32_t list = app.SDK().BuildResourceList(kSymbol, kContent, "Libraries", count);
    MCObjectHandle local = app.Doc().CreateSymbolDefinition("Local");
    // A group is no resource and list + 1 is no open list, so both answer 0. A success answers the
    // position of the new item: after the two symbols of the library, Local becomes 3.
    EXPECT_EQ(app.SDK().AddResourceToList(list, app.SDK().CreateGroup()), 0);
    EXPECT_EQ(app.SDK().AddResourceToList(list + 1, local), 0);
    EXPECT_EQ(app.SDK().AddResourceToList(list, local), 3);
    EXPECT_EQ(app.SDK().GetNameFromResourceList(list, 3), "Local");
    app.SDK().DeleteObject(local);
    EXPECT_EQ(app.SDK().ImportResourceToCurrentFile(list, 3), nullptr) << "no longer in the document";
    app.SDK().DeleteResourceList(list);
}

// A name met before in the list is shown with its library's file name; the actual name stays the symbol's,
// by which the drawing's definition, in a symbol folder or not, is found.
TEST_F(UtilityResourcesTest, ListsShowARepeatedNameWithItsLibraryAndFindTheDrawingsDefinitionByActualName) {
    // More.json is read before Symbols.json, so its Gate comes first and keeps the plain name; the
    // Gate of Symbols.json is the repeat, at position 3.
    Library(Content() / "Libraries" / "More.json", {"Gate"});
    HostObject* folder = app.Doc().CreateSymbolFolder("Gates");
    HostObject* gate = app.Doc().CreateSymbolDefinition("Gate");
    ASSERT_TRUE(app.SDK().AddObjectToContainer(gate, folder));

    int32_t count = 0;
    const int32_t list = app.SDK().BuildResourceList(kSymbol, kContent, "Libraries", count);
    ASSERT_EQ(count, 3);
    struct Item {
        std::string name;
        std::string actualName;
        MCObjectHandle inDocument;
    };
    std::vector<Item> items;
    // The loop steps one past each end on purpose: with three items, positions 0 and 4 answer
    // empty names and no handle, which makes the five rows expected below.
    for (int32_t index = 0; index <= count + 1; ++index)
        items.push_back({app.SDK().GetNameFromResourceList(list, index).GetStdString(),
                         app.SDK().GetActualNameFromResourceList(list, index).GetStdString(),
                         app.SDK().GetResourceInDocument(list, index)});
    const std::vector<Item> expected = {{"", "", nullptr},
                                        {"Gate", "Gate", gate},
                                        {"Valve", "Valve", nullptr},
                                        {"Gate (Symbols.json)", "Gate", gate},
                                        {"", "", nullptr}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].name, expected[i].name);
        EXPECT_EQ(items[i].actualName, expected[i].actualName);
        EXPECT_EQ(items[i].inDocument, expected[i].inDocument);
    }
    // Position 3 is shown as "Gate (Symbols.json)", a name no object in the drawing has; the
    // import still finds gate because it goes by the actual name.
    EXPECT_EQ(app.SDK().ImportResourceToCurrentFile(list, 3), gate) << "the drawing's definition answered";
    app.SDK().DeleteResourceList(list);
    // A released list's number answers nothing instead of the item it once held.
    EXPECT_EQ(app.SDK().GetResourceInDocument(list, 1), nullptr);
}

} // namespace
