// The path manager: the built-in choosers, the user file's nodes and their owners, the drawing's stored
// overrides, the folders that nodes resolve to and the writing of the active ones into the host's saved
// settings, and the host's own saved-settings file.

#include "services/PathManager.h"
#include "frame/UndoSupport.h"
#include "host/Filing.h"
#include "host/VWDataSerializerSimple.h"
#include "host/VWRecordFormatObj.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;
using Zeruzid::cPathManager;
using Zeruzid::EffectiveNodePath;
using Zeruzid::sPathNode;
namespace fs = std::filesystem;

// The tag of the data on the record format that holds the overrides of the nodes. The tests read
// and write this data directly, so it has to be the tag that the manager uses.
constexpr OSType kOverridesTag = MakeOSType("QVGD");
constexpr const char* kPdfImport = "default_path/TImport_PDF/";
constexpr const char* kDefaultOwner = "Vazavazerev"; // the text of "DefaultOwner" in the string table

// A stored field has its own group, numbered from 1 to 7, and the node's entry number is the index
// within each group. The second part of the id is -1 throughout.
GroupID Group(int16_t number) {
    return GroupID(number, int16_t{-1});
}

// One node element of the user file; a null field leaves its element out.
struct FileNode {
    const char* name;
    const char* category;
    const char* setting;
    const char* isFolder;
    const char* owner;
    // The default lets a table row give the five texts alone; a row with another value shows that
    // the element's name does not matter to the reader.
    const char* element = "Node";
};

// Null and empty text differ: null leaves the element out, which makes the node incomplete, while
// an empty text still writes the element with nothing in it.
std::string NodeXML(const FileNode& node) {
    std::string xml = std::string("<") + node.element + ">";
    const std::pair<const char*, const char*> fields[] = {{"Name", node.name},
                                                          {"Category", node.category},
                                                          {"Setting", node.setting},
                                                          {"IsFolder", node.isFolder},
                                                          {"Owner", node.owner}};
    for (const auto& [element, text] : fields)
        if (text)
            xml += std::string("<") + element + ">" + text + "</" + element + ">";
    return xml + "</" + node.element + ">";
}

class PathManagerTest : public HostFixture {
protected:
    void SetUp() override {
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
    }
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), IsEmpty());
        HostFixture::TearDown();
    }

    fs::path Settings() {
        return app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Settings, true);
    }

    // The parent folder is made first because ofstream does not create one. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before a manager
    // reads it. An existing file is replaced, which lets a loop call this once for each case.
    void WriteSettingsFile(const std::string& relative, const std::string& bytes) {
        const fs::path path = Settings() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void WriteUserNodes(const std::vector<FileNode>& nodes) {
        std::string xml = "<?xml version=\"1.0\"?>\n<Nodes>";
        for (const FileNode& node : nodes)
            xml += NodeXML(node);
        WriteSettingsFile("Zeruzid/PathManager.xml", xml + "</Nodes>\n");
    }

    // Finds the object by its name alone, so it returns whatever carries that name, even if it is
    // not a record format, and null if nothing does.
    MCObjectHandle Format() { return app.SDK().GetNamedObject("QV_R_PathManager"); }

    // The saved settings the host holds, as "category|item=value".
    std::vector<std::string> SavedSettings() {
        std::vector<std::string> settings;
        for (const auto& [key, value] : app.SavedSettings())
            settings.push_back(key.first.GetStdString() + "|" + key.second.GetStdString() + "=" +
                               value.GetStdString());
        return settings;
    }

    // The drawing's format, made by a manager when missing.
    MCObjectHandle MadeFormat() {
        // Constructing a manager is enough to create the format; nothing has to be saved.
        const cPathManager made;
        return Format();
    }

    // Stores one override entry on the format as a save would, without the group numbered `skipped`.
    static void StoreEntry(VWDataSerializerSimple& serializer, uint32_t index, bool active, int16_t managedAs,
                           const TXString& relative, const TXString& custom, const TXString& category,
                           const TXString& setting, int16_t skipped = 0) {
        // Groups are numbered from 1, so the default of 0 for `skipped` matches none and all seven
        // are written. Any number from 1 to 7 leaves out just that group and makes the entry
        // incomplete.
        const auto store = [&](int16_t group, auto set) {
            if (group != skipped)
                set(Group(group));
        };
        store(1, [&](GroupID group) { serializer.SetValueBool(group, index, active); });
        store(2, [&](GroupID group) { serializer.SetValueSint16(group, index, managedAs); });
        store(3, [&](GroupID group) { serializer.SetValueTXString(group, index, relative); });
        store(4, [&](GroupID group) { serializer.SetValueTXString(group, index, custom); });
        store(5, [&](GroupID group) { serializer.SetValueTXString(group, index, category); });
        store(6, [&](GroupID group) { serializer.SetValueTXString(group, index, setting); });
        // No listed node has this owner, and the entries still reach their nodes in the tests
        // below, so a differing owner does not keep an entry from being applied.
        store(7, [&](GroupID group) { serializer.SetValueTXString(group, index, "someone"); });
    }
};

std::vector<std::string> NodeNames(const std::vector<sPathNode>& nodes) {
    std::vector<std::string> names;
    for (const sPathNode& node : nodes)
        names.push_back(node.Name.GetStdString());
    return names;
}

// The nodes of that chooser, whatever the letter case of its texts.
std::vector<sPathNode> Chooser(const std::vector<sPathNode>& nodes, const TXString& category,
                               const TXString& setting) {
    std::vector<sPathNode> found;
    // copy_if keeps the order of the list, so the first result is the first match in the list. The
    // results are copies: changing them does not touch the manager. Callers that use at(0) get an
    // exception if the chooser is not listed.
    std::ranges::copy_if(nodes, std::back_inserter(found), [&](const sPathNode& node) {
        return node.Category.EqualNoCase(category) && node.Setting.EqualNoCase(setting);
    });
    return found;
}

// Unlike Chooser, this compares the setting in its exact letter case and gives a reference into
// the manager's own list, so a change made through it is stored by SaveDocumentSettings.
sPathNode& Node(cPathManager& manager, const TXString& setting) {
    const auto found =
        std::ranges::find_if(manager.Nodes, [&](const sPathNode& node) { return node.Setting == setting; });
    EXPECT_NE(found, manager.Nodes.end()) << setting.GetStdString();
    return *found;
}

// Names are compared without regard to letter case. Two equal names next to each other count as
// sorted, since only a smaller name after a larger one breaks the order.
bool SortedByName(const std::vector<sPathNode>& nodes) {
    return std::ranges::is_sorted(
        nodes, [](const sPathNode& a, const sPathNode& b) { return CompareNoCase(a.Name, b.Name) < 0; });
}

TEST_F(PathManagerTest, WithoutAUserFileTheBuiltInNodesAreListedByName) {
    const cPathManager manager;
    EXPECT_FALSE(manager.IsActive);
    EXPECT_TRUE(manager.GlobalPath.IsEmpty());
    ASSERT_EQ(manager.Nodes.size(), 64u);
    EXPECT_TRUE(SortedByName(manager.Nodes));
    // Looks for each built-in chooser on its own, because the count of 64 would also be right if
    // one were missing and another were listed twice.
    for (const sPathNode& builtIn : manager.GetDefaultNodes()) {
        SCOPED_TRACE(builtIn.Setting.GetStdString());
        EXPECT_EQ(Chooser(manager.Nodes, builtIn.Category, builtIn.Setting).size(), 1u);
    }
    for (const sPathNode& node : manager.Nodes) {
        EXPECT_FALSE(node.Name.IsEmpty());
        EXPECT_FALSE(node.Active);
        EXPECT_EQ(node.ManagedAs, 0);
    }
    EXPECT_NE(Format(), nullptr) << "a manager creates the drawing's format";
}

TEST_F(PathManagerTest, BuiltInNodesCarryTheirTableValues) {
    // The default nodes come in table order, not in the name order of the manager's list, which is
    // why the rows below can refer to them by index. They are returned as a vector that outlives
    // the temporary manager.
    const std::vector<sPathNode> nodes = cPathManager().GetDefaultNodes();
    ASSERT_EQ(nodes.size(), 64u);
    struct Row {
        size_t index; // table row less one
        const char* name;
        const char* category;
        const char* setting;
        bool isFolder;
        const char* owner;
    };
    // The folder flag does not follow from the category: "Import from folder" is a
    // FolderChooserDialog with false, "Import Revit" an IFileChooserDialog with true. The endings
    // of the settings differ as well, with a slash, a colon or nothing, and have to be kept
    // exactly because the text is the host's key.
    const Row rows[] = {
        {0, "Open drawing", "IFileChooserDialog", "default_path/TOpen_Vazavazerev_Drawing/", false,
         kDefaultOwner},
        {4, "Choose source folder", "FolderChooserDialog", "default_path/TChoose_Source_Folder/", true,
         kDefaultOwner},
        {8, "Import from folder", "FolderChooserDialog", "default_path/TSource_Folder:", false,
         kDefaultOwner},
        {9, "Import DXF/DWG", "IFileChooserDialog", "default_path/TImport_DXF/DWG_Files", false,
         kDefaultOwner},
        {13, "Import Revit", "IFileChooserDialog", "default_path/TImport_Revit/", true, kDefaultOwner},
        {17, "Import PDF", "IFileChooserDialog", kPdfImport, false, kDefaultOwner},
        {38, "Export PDF", "IFileChooserDialog", "default_path/TExport_as_PDF_Document/", true,
         kDefaultOwner},
        {56, "Export Parasolid X_T", "IFileChooserDialog", "default_path/TExport_Parasolid_X_T_File/", false,
         kDefaultOwner},
        {57, "Export worksheets", "Zeruzid", "default_path/TExport_File_for_Worksheet", false, "<Zeruzid>"},
        {58, "Import worksheets", "Zeruzid", "default_path/TImport_File_for_Worksheet", false, "<Zeruzid>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setting);
        const sPathNode& node = nodes[row.index];
        EXPECT_EQ(node.Name.GetStdString(), row.name);
        EXPECT_EQ(node.Category.GetStdString(), row.category);
        EXPECT_EQ(node.Setting.GetStdString(), row.setting);
        EXPECT_EQ(node.IsFolder, row.isFolder);
        EXPECT_EQ(node.Owner.GetStdString(), row.owner);
    }
}

TEST_F(PathManagerTest, TheLastFiveRowsFollowTheHostsMajorVersion) {
    struct Case {
        int16_t majorVersion;
        int newestYear;
    };
    // The newest year is the major version plus 1994: 29 gives 2023 and 31 gives 2025. The five
    // rows then count down, so version 31 covers 2025 to 2021.
    for (const Case c : {Case{29, 2023}, Case{31, 2025}}) {
        SCOPED_TRACE(c.majorVersion);
        app.SDK().SetMajorVersion(c.majorVersion);
        const std::vector<sPathNode> nodes = cPathManager().GetDefaultNodes();
        ASSERT_EQ(nodes.size(), 64u);
        for (int row = 0; row < 5; ++row) {
            const std::string year = std::to_string(c.newestYear - row);
            // The first 59 rows, 0 to 58, do not depend on the version; rows 59 to 63 hold the
            // years.
            const sPathNode& node = nodes[59 + row];
            EXPECT_EQ(node.Name.GetStdString(), "Export drawing for version " + year);
            EXPECT_EQ(node.Category.GetStdString(), "IFileChooserDialog");
            EXPECT_EQ(node.Setting.GetStdString(), "default_path/TExport_Vazavazerev_" + year + "_Drawing/");
            EXPECT_EQ(node.Owner.GetStdString(), kDefaultOwner);
            EXPECT_FALSE(node.IsFolder);
        }
    }
}

TEST_F(PathManagerTest, UserFileNodesAreTakenByTheirOwner) {
    struct Case {
        const char* owner;
        bool listed;
    };
    // A node is left out if the plug-in's name appears anywhere in its owner, as in "Acme Zeruzid
    // add-on", or if its owner is the default owner in any letter case. An empty owner is
    // accepted.
    const Case cases[] = {
        {"", true},
        {"Acme Tools", true},
        {"<Zeruzid>", false},
        {"Zeruzid", false},
        {"Acme Zeruzid add-on", false},
        {"zeruzid", true}, // the plug-in's name counts only in its own letter case
        {kDefaultOwner, false},
        {"VAZAVAZEREV", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        WriteUserNodes({{"My chooser", "IFileChooserDialog", "default_path/TMine/", "TRUE", c.owner}});
        const std::vector<sPathNode> nodes = cPathManager().GetAvailableNodes();
        const std::vector<sPathNode> mine = Chooser(nodes, "IFileChooserDialog", "default_path/TMine/");
        ASSERT_EQ(mine.size(), c.listed ? 1u : 0u);
        EXPECT_EQ(nodes.size(), c.listed ? 65u : 64u);
        if (c.listed) {
            EXPECT_EQ(mine[0].Name.GetStdString(), "My chooser");
            EXPECT_EQ(mine[0].Owner.GetStdString(), c.owner);
            EXPECT_TRUE(mine[0].IsFolder);
        }
    }
}

TEST_F(PathManagerTest, AFileNodeOfAnotherOwnerReplacesTheBuiltInChooser) {
    // The category and the setting differ from the built-in ones in letter case only and still
    // name the same chooser, so the file's node takes the built-in one's place and the total stays
    // at 64. The name starts with "Zz" to sort last.
    WriteUserNodes({{"Zz PDF in", "ifilechooserdialog", "DEFAULT_PATH/TIMPORT_PDF/", "true", "Acme"}});
    const cPathManager manager;
    ASSERT_EQ(manager.Nodes.size(), 64u);
    const std::vector<sPathNode> pdf = Chooser(manager.Nodes, "IFileChooserDialog", kPdfImport);
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(pdf[0].Name.GetStdString(), "Zz PDF in");
    EXPECT_EQ(pdf[0].Owner.GetStdString(), "Acme");
    EXPECT_TRUE(pdf[0].IsFolder);
    EXPECT_EQ(manager.Nodes.back().Name.GetStdString(), "Zz PDF in") << "sorted in with the others";
}

TEST_F(PathManagerTest, MalformedNodesAreDroppedAndTheOthersStillCount) {
    WriteUserNodes({
        {"No folder flag", "C", "no-flag", nullptr, ""},
        {"No owner", "C", "no-owner", "FALSE", nullptr},
        {nullptr, "C", "no-name", "FALSE", ""},
        {"Any element name", "C", "other-element", "yes", "", "Chooser"},
        {"b twin", "C", "twin", "FALSE", ""},
        {"A twin", "C", "twin", "FALSE", "Acme"},
    });
    const std::vector<sPathNode> nodes = cPathManager().GetAvailableNodes();
    // The first three nodes each lack an element and are dropped; the other three are added to the
    // 64 built-in ones, which gives 67. Two file nodes of the same chooser do not replace each
    // other.
    EXPECT_EQ(nodes.size(), 67u);
    EXPECT_TRUE(SortedByName(nodes));
    EXPECT_THAT(NodeNames(Chooser(nodes, "C", "twin")), ElementsAre("A twin", "b twin"))
        << "both twins are taken";
    const std::vector<sPathNode> other = Chooser(nodes, "C", "other-element");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_FALSE(other[0].IsFolder) << "only TRUE in any letter case is a folder";
}

TEST_F(PathManagerTest, AnUnreadableUserFileGivesTheBuiltInNodes) {
    // In order: XML that breaks off, text that is no XML, a complete node below another root
    // element, and the right root with no nodes. The third shows that the root's name is checked,
    // while the names of the node elements are not.
    const std::string files[] = {
        "<Nodes><Node><Name>Broken</Name>",
        "not xml",
        "<Other>" + NodeXML({"Elsewhere", "C", "s", "FALSE", ""}) + "</Other>",
        "<Nodes/>",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        WriteSettingsFile("Zeruzid/PathManager.xml", file);
        const cPathManager manager;
        EXPECT_EQ(manager.Nodes.size(), 64u);
    }
}

TEST_F(PathManagerTest, SettingsSurviveASaveAndALoad) {
    {
        // This manager is gone before the next one is made, so what `loaded` holds can only have
        // come from the drawing.
        cPathManager manager;
        manager.IsActive = true;
        manager.GlobalPath = "/Projects/A";
        sPathNode& pdf = Node(manager, kPdfImport);
        pdf.Active = true;
        pdf.ManagedAs = 2;
        pdf.RelativePath = "In/PDF";
        pdf.CustomPath = "/Elsewhere";
        sPathNode& open = Node(manager, "default_path/TOpen_Vazavazerev_Drawing/");
        open.ManagedAs = 0;
        open.CustomPath = "/Drawings";
        manager.SaveDocumentSettings();
    }
    const cPathManager loaded;
    EXPECT_TRUE(loaded.IsActive);
    EXPECT_EQ(loaded.GlobalPath.GetStdString(), "/Projects/A");
    const sPathNode pdf = Chooser(loaded.Nodes, "IFileChooserDialog", kPdfImport).at(0);
    EXPECT_TRUE(pdf.Active);
    EXPECT_EQ(pdf.ManagedAs, 2);
    EXPECT_EQ(pdf.RelativePath.GetStdString(), "In/PDF");
    EXPECT_EQ(pdf.CustomPath.GetStdString(), "/Elsewhere");
    const sPathNode open =
        Chooser(loaded.Nodes, "IFileChooserDialog", "default_path/TOpen_Vazavazerev_Drawing/").at(0);
    EXPECT_FALSE(open.Active);
    EXPECT_EQ(open.CustomPath.GetStdString(), "/Drawings");

    // The settings are stored in two places: the switch and the project folder as parameters of
    // the record format, the overrides of the nodes as tagged data on the same format.
    const VWFC::VWObjects::VWRecordFormatObj format(Format());
    EXPECT_TRUE(format.GetParamBool("IsActive"));
    EXPECT_EQ(format.GetParamString("GlobalPath").GetStdString(), "/Projects/A");
}

TEST_F(PathManagerTest, SavingWritesOneEntryPerListedNodeInListOrder) {
    WriteUserNodes({{"Mine", "C", "mine", "FALSE", "Acme"}});
    cPathManager manager;
    manager.SaveDocumentSettings();

    // Reads the stored data without the manager, so a mistake made alike in its saving and its
    // loading would still show.
    VWDataSerializerSimple serializer(Format(), kOverridesTag);
    ASSERT_TRUE(serializer.Load());
    ASSERT_EQ(manager.Nodes.size(), 65u);
    // The entry number is the node's position in the sorted list, so the same index has to give
    // matching values in all the groups.
    for (uint32_t i = 0; i < manager.Nodes.size(); ++i) {
        SCOPED_TRACE(i);
        const sPathNode& node = manager.Nodes[i];
        // The starting values true and -1 are not the expected ones, so an output that was never
        // filled in cannot pass.
        bool active = true;
        int16_t managedAs = -1;
        TXString category, setting, owner, relative, custom;
        ASSERT_TRUE(serializer.GetValueOutBool(Group(1), i, active));
        ASSERT_TRUE(serializer.GetValueOutSint16(Group(2), i, managedAs));
        ASSERT_TRUE(serializer.GetValueOutTXString(Group(3), i, relative));
        ASSERT_TRUE(serializer.GetValueOutTXString(Group(4), i, custom));
        ASSERT_TRUE(serializer.GetValueOutTXString(Group(5), i, category));
        ASSERT_TRUE(serializer.GetValueOutTXString(Group(6), i, setting));
        ASSERT_TRUE(serializer.GetValueOutTXString(Group(7), i, owner));
        EXPECT_FALSE(active);
        EXPECT_EQ(managedAs, 0);
        EXPECT_EQ(category, node.Category);
        EXPECT_EQ(setting, node.Setting);
        EXPECT_EQ(owner, node.Owner);
    }
    // The list has 65 nodes with indexes 0 to 64, so 65 is the first index past its end.
    EXPECT_FALSE(serializer.HasValue(Group(1), 65)) << "nothing beyond the list";

    // Without the user's file the new manager lists 64 nodes and saves indexes 0 to 63. Index 64
    // was filled by the first save, so it disappears only if a save replaces the old entries
    // instead of writing over them one by one. The serializer has to load again to see this.
    fs::remove(Settings() / "Zeruzid/PathManager.xml");
    cPathManager().SaveDocumentSettings();
    ASSERT_TRUE(serializer.Load());
    EXPECT_FALSE(serializer.HasValue(Group(1), 64)) << "an entry of a node no longer listed is dropped";
}

TEST_F(PathManagerTest, StoredEntriesApplyToTheFirstMatchingNodeAndStopAtAnIncompleteOne) {
    WriteUserNodes({{"First twin", "C", "twin", "FALSE", ""}, {"Second twin", "C", "twin", "FALSE", ""}});
    {
        VWDataSerializerSimple serializer(MadeFormat(), kOverridesTag);
        // Entries 0 and 1 name the same chooser in different letter case, and it has a single
        // node: the later one replaces all values of the earlier one, from active, 1 and "/early"
        // to inactive, 2 and "/late". Entry 3 names a chooser that is not listed.
        StoreEntry(serializer, 0, true, 1, "", "/early", "IFileChooserDialog", kPdfImport);
        StoreEntry(serializer, 1, false, 2, "later", "/late", "ifilechooserdialog",
                   "DEFAULT_PATH/TIMPORT_PDF/");
        StoreEntry(serializer, 2, true, 0, "", "/twin", "C", "twin");
        StoreEntry(serializer, 3, true, 0, "", "/nowhere", "C", "unknown chooser");
        // Index 4 is left out on purpose, so this complete entry lies behind a gap and must not be
        // reached.
        StoreEntry(serializer, 5, true, 0, "", "/after the gap", "IFileChooserDialog",
                   "default_path/TImport_OBJ/");
        ASSERT_TRUE(serializer.Save());
    }
    const cPathManager manager;
    const sPathNode pdf = Chooser(manager.Nodes, "IFileChooserDialog", kPdfImport).at(0);
    EXPECT_FALSE(pdf.Active) << "the later entry of the same chooser stands";
    EXPECT_EQ(pdf.ManagedAs, 2);
    EXPECT_EQ(pdf.RelativePath.GetStdString(), "later");
    EXPECT_EQ(pdf.CustomPath.GetStdString(), "/late");

    const std::vector<sPathNode> twins = Chooser(manager.Nodes, "C", "twin");
    ASSERT_EQ(twins.size(), 2u);
    // The chooser "twin" has two nodes but only one entry, which goes to the first of them in list
    // order.
    EXPECT_EQ(twins[0].CustomPath.GetStdString(), "/twin");
    EXPECT_TRUE(twins[0].Active);
    EXPECT_TRUE(twins[1].CustomPath.IsEmpty()) << "only the first node of the chooser";

    const sPathNode obj = Chooser(manager.Nodes, "IFileChooserDialog", "default_path/TImport_OBJ/").at(0);
    EXPECT_FALSE(obj.Active) << "reading stops at the missing entry 4";
}

TEST_F(PathManagerTest, UserNodesOfOneChooserKeepTheirOwnOverrides) {
    // The second node names the chooser in other letter case; a third node of the chooser gets none.
    WriteUserNodes({{"Twin A", "C", "twin", "FALSE", ""},
                    {"Twin B", "c", "TWIN", "FALSE", ""},
                    {"Twin C", "C", "Twin", "FALSE", "Acme"}});
    {
        cPathManager manager;
        ASSERT_EQ(Chooser(manager.Nodes, "C", "twin").size(), 3u);
        // The three nodes belong to one chooser and are told apart here by name. The stored groups
        // hold no node name, so loading has to give each node its own entry by other means.
        for (sPathNode& node : manager.Nodes) {
            if (node.Name == "Twin A") {
                node.Active = true;
                node.ManagedAs = 0;
                node.CustomPath = "/a";
            } else if (node.Name == "Twin B") {
                node.ManagedAs = 2;
                node.RelativePath = "b";
            }
        }
        manager.SaveDocumentSettings();
    }
    // Loads, checks and saves, then does it again: the second pass shows that storing what was
    // loaded neither mixes up nor moves the overrides of the three nodes.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        cPathManager manager;
        const std::vector<sPathNode> twins = Chooser(manager.Nodes, "C", "twin");
        ASSERT_EQ(twins.size(), 3u);
        EXPECT_EQ(twins[0].Name, "Twin A");
        EXPECT_TRUE(twins[0].Active);
        EXPECT_EQ(twins[0].ManagedAs, 0);
        EXPECT_EQ(twins[0].CustomPath, "/a");
        EXPECT_EQ(twins[1].Name, "Twin B");
        EXPECT_FALSE(twins[1].Active);
        EXPECT_EQ(twins[1].ManagedAs, 2);
        EXPECT_EQ(twins[1].RelativePath, "b");
        // Twin B must not pick up the "/a" stored for Twin A, which names the same chooser.
        EXPECT_TRUE(twins[1].CustomPath.IsEmpty());
        EXPECT_EQ(twins[2].Name, "Twin C");
        EXPECT_FALSE(twins[2].Active);
        EXPECT_EQ(twins[2].ManagedAs, 0);
        manager.SaveDocumentSettings();
    }
}

TEST_F(PathManagerTest, AnEntryMissingAnyGroupEndsTheReading) {
    const MCObjectHandle format = MadeFormat();
    const TXString settings[] = {kPdfImport, "default_path/TImport_OBJ/", "default_path/TImport_STL_File/"};
    for (int16_t missing = 1; missing <= 7; ++missing) {
        SCOPED_TRACE(missing);
        // Clears what the previous pass stored, so that a group left out in this pass is really
        // absent and not still there from the last one.
        app.SDK().RemoveTaggedData(format, kOverridesTag);
        VWDataSerializerSimple serializer(format, kOverridesTag);
        // Entry 1 lacks the group under test, while entries 0 and 2 are complete. All three would
        // switch their nodes on if they were read.
        for (uint32_t i = 0; i < 3; ++i)
            StoreEntry(serializer, i, true, 1, "", "", "IFileChooserDialog", settings[i],
                       i == 1 ? missing : 0);
        ASSERT_TRUE(serializer.Save());

        const cPathManager manager;
        std::vector<bool> active;
        for (const TXString& setting : settings)
            active.push_back(Chooser(manager.Nodes, "IFileChooserDialog", setting).at(0).Active);
        // The incomplete entry is not applied even in part, and the complete one behind it is not
        // read. This holds for the missing owner as well, so all seven groups are required.
        EXPECT_THAT(active, ElementsAre(true, false, false));
    }
}

TEST(PathManagerPaths, EffectivePathsOfTheThreeKinds) {
    struct Case {
        int32_t managedAs;
        const char* globalPath;
        const char* relativePath;
        const char* expected;
    };
    // Kind 2 joins the two paths with exactly one slash: "/Projects/A" and "/Projects/A/" both
    // give "/Projects/A/Out". An empty relative path adds no slash, and an empty project folder
    // gives an empty result instead of "Out" alone. Kinds outside 0 to 2 resolve to an empty path,
    // and the custom path is used for kind 0 only.
    const Case cases[] = {
        {0, "/Projects/A", "Out", "/Custom"},
        {1, "/Projects/A", "Out", "/Projects/A"},
        {1, "", "Out", ""},
        {2, "/Projects/A", "Out", "/Projects/A/Out"},
        {2, "/Projects/A/", "Out", "/Projects/A/Out"},
        {2, "/Projects/A", "", "/Projects/A"},
        {2, "", "Out", ""},
        {3, "/Projects/A", "Out", ""},
        {-1, "/Projects/A", "Out", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.managedAs) + " " + c.globalPath + " " + c.relativePath);
        sPathNode node;
        node.ManagedAs = c.managedAs;
        node.CustomPath = "/Custom";
        node.RelativePath = c.relativePath;
        EXPECT_EQ(EffectiveNodePath(node, c.globalPath).GetStdString(), c.expected);
    }
}

TEST_F(PathManagerTest, OnlyAnActiveManagerWritesItsActiveNodes) {
    cPathManager manager;
    manager.GlobalPath = "/Projects/A";
    sPathNode& pdf = Node(manager, kPdfImport);
    pdf.ManagedAs = 2;
    pdf.Active = true;
    pdf.RelativePath = "In";
    // This node is active but has a kind that resolves to no folder, which separates "written as
    // empty" from "not written".
    sPathNode& open = Node(manager, "default_path/TOpen_Vazavazerev_Drawing/");
    open.Active = true;
    open.ManagedAs = 3;
    sPathNode& save = Node(manager, "default_path/TSave_Vazavazerev_Drawing/");
    save.ManagedAs = 1; // not active
    // The setting already has a value, so the test can see that an inactive node leaves it alone
    // and does not clear it.
    app.SavedSettings()[{"IFileChooserDialog", "default_path/TSave_Vazavazerev_Drawing/"}] = "/kept";

    manager.OverrideActiveSettings();
    EXPECT_THAT(SavedSettings(),
                ElementsAre("IFileChooserDialog|default_path/TSave_Vazavazerev_Drawing/=/kept"))
        << "with the switch off nothing is written";

    manager.IsActive = true;
    manager.OverrideActiveSettings();
    // The PDF import resolves to "/Projects/A" + "/" + "In". The active node of the unknown kind
    // is written with an empty text and not skipped, and the inactive node's "/kept" stays.
    EXPECT_THAT(SavedSettings(),
                ElementsAre("IFileChooserDialog|default_path/TImport_PDF/=/Projects/A/In",
                            "IFileChooserDialog|default_path/TOpen_Vazavazerev_Drawing/=",
                            "IFileChooserDialog|default_path/TSave_Vazavazerev_Drawing/=/kept"));
}

TEST_F(PathManagerTest, WithoutAFormatNothingIsLoadedOrSaved) {
    // The group takes the name before any manager exists, so the lookup by name finds an object
    // that is not a record format.
    MCObjectHandle group = app.SDK().CreateGroup();
    ASSERT_TRUE(app.SDK().SetObjectName(group, "QV_R_PathManager"));
    cPathManager manager;
    EXPECT_EQ(manager.Nodes.size(), 64u);
    manager.IsActive = true;
    manager.Nodes[0].Active = true;
    manager.SaveDocumentSettings();
    // The save must not put its entries on the object that merely has the name; group 1, the
    // active flags, stands for the others here.
    EXPECT_EQ(app.SDK().GetTaggedValueCount(group, kOverridesTag, int32_t(Group(1).value)), 0);
    const cPathManager loaded;
    EXPECT_FALSE(loaded.IsActive);
    EXPECT_FALSE(loaded.Nodes[0].Active);
}

TEST_F(PathManagerTest, SavingIsRecordedInTheOpenUndoEvent) {
    {
        // Stored before the undo event opens, so this state is the one that undoing has to bring
        // back.
        cPathManager manager;
        manager.IsActive = true;
        manager.SaveDocumentSettings();
    }
    {
        CUndoSupport undo(0, "Manage Zeruzid defaults");
        cPathManager manager;
        // Changes one value of each kind of storage, the switch in the format's parameters and a
        // node's flag in the tagged data, so both have to be part of the undo event.
        manager.IsActive = false;
        Node(manager, kPdfImport).Active = true;
        manager.SaveDocumentSettings();
        // The false state makes the event be taken back instead of kept; by the end of this block
        // the drawing is as it was before it.
        undo.SetState(false);
    }
    const cPathManager loaded;
    EXPECT_TRUE(loaded.IsActive) << "undone";
    EXPECT_FALSE(Chooser(loaded.Nodes, "IFileChooserDialog", kPdfImport).at(0).Active);
}

TEST_F(PathManagerTest, UnlistedNodesComeFromTheHostsSavedSettingsFile) {
    EXPECT_THAT(cPathManager().GetUnlistedNodes(), IsEmpty()) << "no file";
    // The elements are never closed, so the file cannot be parsed and counts as if it were not
    // there.
    WriteSettingsFile("SavedSettingsUser.xml", "<SavedSettingsUser><IFileChooserDialog>");
    EXPECT_THAT(cPathManager().GetUnlistedNodes(), IsEmpty()) << "a malformed file";

    // The text covers the special cases of the reader: a value below a nested element, an element
    // without text, the same element twice, text standing beside a child element, and a category
    // other than the two choosers.
    WriteSettingsFile("SavedSettingsUser.xml", R"(<?xml version="1.0"?>
<SavedSettingsUser>
  <IFileChooserDialog>
    <default_path>
      <TImport_PDF>/pdf/in</TImport_PDF>
      <TExport_Drawing><Sub>/deep</Sub></TExport_Drawing>
      <TEmpty></TEmpty>
      <TImport_PDF>/pdf/second</TImport_PDF>
    </default_path>
  </IFileChooserDialog>
  <FolderChooserDialog>
    <default_path>/top<TChoose_folder>/folders</TChoose_folder></default_path>
  </FolderChooserDialog>
  <Other><default_path><TNot>/ignored</TNot></default_path></Other>
</SavedSettingsUser>
)");
    const cPathManager manager;
    // The keys are the element names from the root down, joined by slashes, and come sorted
    // because the result is a map. The empty element has no key, the second TImport_PDF replaces
    // the first, "/top" counts although its element has a child, and nothing below Other is taken.
    EXPECT_THAT(
        manager.GetUnlistedNodes(),
        ElementsAre(Pair("SavedSettingsUser/FolderChooserDialog/default_path", "/top"),
                    Pair("SavedSettingsUser/FolderChooserDialog/default_path/TChoose_folder", "/folders"),
                    Pair("SavedSettingsUser/IFileChooserDialog/default_path/TExport_Drawing/Sub", "/deep"),
                    Pair("SavedSettingsUser/IFileChooserDialog/default_path/TImport_PDF", "/pdf/second")));
}

TEST_F(PathManagerTest, ATreeDeeperThanTheLimitIsRefusedWhole) {
    // Elements nested `depth` levels below the file chooser's "default_path", each holding its text.
    const auto nested = [](std::size_t depth) {
        // Each level holds its own number as text before the next level opens: a depth of 2 gives
        // "<d>1<d>2</d></d>". The folder chooser's single entry is the same at any depth, so it
        // shows whether the other tree is affected.
        std::string xml;
        for (std::size_t level = 0; level < depth; ++level)
            xml += "<d>" + std::to_string(level + 1);
        for (std::size_t level = 0; level < depth; ++level)
            xml += "</d>";
        return "<SavedSettingsUser><IFileChooserDialog><default_path>" + xml +
               "</default_path></IFileChooserDialog><FolderChooserDialog><default_path><T>/f</T>"
               "</default_path></FolderChooserDialog></SavedSettingsUser>";
    };
    const std::string folderPath = "SavedSettingsUser/FolderChooserDialog/default_path/T";
    std::string deepest = "SavedSettingsUser/IFileChooserDialog/default_path";
    // Builds the key of the innermost element, one "/d" for each level allowed.
    for (std::size_t level = 0; level < cPathManager::kMaxTreeDepth; ++level)
        deepest += "/d";

    WriteSettingsFile("SavedSettingsUser.xml", nested(cPathManager::kMaxTreeDepth));
    std::map<TXString, TXString> nodes = cPathManager().GetUnlistedNodes();
    // At the limit itself each of the nested levels gives one entry, and the folder chooser's
    // entry makes it one more. The size is checked before the lookup below, because operator[] on
    // a map adds a key that is missing.
    EXPECT_EQ(nodes.size(), cPathManager::kMaxTreeDepth + 1);
    EXPECT_EQ(nodes[deepest], TXString::ToStringInt(int64_t(cPathManager::kMaxTreeDepth)));

    // One level past the limit is enough to lose the whole tree of the file chooser, including the
    // levels that would have been within it, and 20000 levels end the same way. The folder
    // chooser's tree is still read.
    for (std::size_t depth : {cPathManager::kMaxTreeDepth + 1, std::size_t{20000}}) {
        SCOPED_TRACE(depth);
        WriteSettingsFile("SavedSettingsUser.xml", nested(depth));
        EXPECT_THAT(cPathManager().GetUnlistedNodes(), ElementsAre(Pair(folderPath, "/f")));
    }
}

} // namespace
