// The record mapping service and its file: what the host's service reads from "RecordMapping.xml" when it is
// made (good files and bad ones), what every SetMaps writes, and the mapping kept in memory when the file
// cannot be written.

#include "organisation/RecordMappingFile.h"
#include "MappingEntry.h"
#include "host/TXResStr.h"
#include "organisation/IRecordAttachSupport.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using VazavaZerev::Objects::IRecordAttachSupport;
using VazavaZerev::Objects::RecordMaps;
using VazavaZerev::Objects::sRecordMap;

// The mapping as one line: each entry as "name[object(type) ...]".
std::string MappingText(const RecordMaps& maps) {
    // Each entry has brackets even when it holds no objects, so a record with an empty name and no
    // objects gives "[]" while an empty mapping gives "". The read cases below rely on that
    // difference.
    std::string text;
    for (const sRecordMap& entry : maps) {
        text += (text.empty() ? "" : " ") + entry.name.GetStdString() + "[";
        // The index decides the separator here, since text already holds the record name and the
        // bracket. Objects with an empty name stay visible through their type: an unnamed one and
        // "Wall", both of type -1, give "(-1) Wall(-1)".
        for (size_t index = 0; index < entry.objects.size(); ++index)
            text += (index ? " " : "") + entry.objects[index].name.GetStdString() + "(" +
                    std::to_string(entry.objects[index].type) + ")";
        text += "]";
    }
    return text;
}

// Opened in binary so that line ends are compared as they stand on disk. A file that cannot be
// opened also gives an empty string, so a test that must tell a missing file from an empty one
// asks fs::exists as well.
std::string MappingFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two ways of reaching the service run through these tests. Service() gives the host's own, which
// reads the file once and then keeps its mapping; a locally made IRecordAttachSupport reads the
// file as it is at that moment and so stands for the next start of the host.
class RecordMappingFileTest : public HostFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that the host is set up with this content source
        // already in place.
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
    }

    // Only composes the path of the "Zeruzid" folder and does not make that folder. The first test
    // depends on this, as it expects the folder to be absent after reading.
    fs::path Folder() {
        return fs::path(app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Settings, true)) /
               "Zeruzid";
    }
    fs::path MappingFile() { return Folder() / "RecordMapping.xml"; }

    // Replaces whatever the file held. The stream is a temporary that closes at the end of the
    // statement, so the bytes are on disk before the next line reads them. An empty string makes
    // an empty file, which the service treats differently from a missing one.
    void WriteMappingFile(const std::string& bytes) {
        fs::create_directories(Folder());
        std::ofstream(MappingFile(), std::ios::binary) << bytes;
    }

    static VCOMPtr<IRecordAttachSupport> Service() { return IRecordAttachSupport::Service(); }
};

// Covers the whole path from a missing file: an empty mapping, no folder made by reading, then
// folder and file both made by the first SetMaps.
TEST_F(RecordMappingFileTest, WithoutAFileTheMappingIsEmptyAndTheFirstSetMapsWritesIt) {
    ASSERT_TRUE(Service());
    EXPECT_THAT(Service()->GetMaps(), ::testing::IsEmpty());
    EXPECT_FALSE(fs::exists(Folder())) << "reading makes nothing";

    Service()->SetMaps({MappingEntry("Asset", {"Wall", "QV_DuctComponent", ""}), MappingEntry("Unused", {})});
    // Compared byte for byte, which fixes the declaration, the tabs and the line feeds. Objects
    // are written by name only, an empty object name is written like the others, and a record
    // without objects becomes a self-closing element.
    EXPECT_EQ(MappingFileBytes(MappingFile()), "<?xml version=\"1.0\"?>\n"
                                               "<Zeruzid>\n"
                                               "\t<Records>\n"
                                               "\t\t<Record Name=\"Asset\">\n"
                                               "\t\t\t<Object Name=\"Wall\" />\n"
                                               "\t\t\t<Object Name=\"QV_DuctComponent\" />\n"
                                               "\t\t\t<Object Name=\"\" />\n"
                                               "\t\t</Record>\n"
                                               "\t\t<Record Name=\"Unused\" />\n"
                                               "\t</Records>\n"
                                               "</Zeruzid>\n");
}

TEST_F(RecordMappingFileTest, AnEmptyMappingWritesTheRootWithAnEmptyRecords) {
    // The file has to be there before Service() is first called, because the service reads it when
    // it is made. This one reads whole, so SetMaps({}) replaces its record without putting
    // anything aside.
    WriteMappingFile("<Zeruzid><Records><Record Name=\"Asset\"/></Records></Zeruzid>");
    Service()->SetMaps({});
    EXPECT_EQ(MappingFileBytes(MappingFile()),
              "<?xml version=\"1.0\"?>\n<Zeruzid>\n\t<Records />\n</Zeruzid>\n");
    EXPECT_THAT(Service()->GetMaps(), ::testing::IsEmpty());
}

// One file and the mapping expected from it. An empty expected text means that nothing was read,
// as for broken XML, whereas "[]" means one record whose name is empty.
struct MappingReadCase {
    const char* what;
    std::string file;
    const char* mapping; // as MappingText
};

TEST_F(RecordMappingFileTest, FilesGoodAndBadAreReadIntoRecordNameOrder) {
    // In the case of repeated records, the first "Asset" holds Wall, the second adds
    // QV_PipeComponent while its Wall is already there, and the empty third adds nothing. That
    // leaves Asset[Wall(-1) QV_PipeComponent(-1)], placed before Tag. The type is -1 throughout,
    // even where the file says Type="68".
    const MappingReadCase cases[] = {
        {"records out of order, one without objects",
         "<Zeruzid><Records><Record Name=\"b\"/><Record Name=\"A\"><Object Name=\"Wall\"/></Record>"
         "<Record Name=\"a\"/></Records></Zeruzid>",
         "A[Wall(-1)] a[] b[]"},
        {"a record without a name is skipped, an empty name is one",
         "<Zeruzid><Records><Record><Object Name=\"Wall\"/></Record><Record Name=\"\"/></Records></Zeruzid>",
         "[]"},
        {"an object without a name is kept empty, a type in the file is not read",
         "<Zeruzid><Records><Record Name=\"Asset\"><Object/><Object Name=\"Wall\" Type=\"68\"/></Record>"
         "</Records></Zeruzid>",
         "Asset[(-1) Wall(-1)]"},
        {"every sibling after the first record and object, whatever its name",
         "<Zeruzid><Records><Other Name=\"x\"/><Record Name=\"b\"><Note Name=\"n\"/><Object Name=\"Wall\"/>"
         "<Thing Name=\"Slab\"/></Record><Entry Name=\"c\"/></Records></Zeruzid>",
         "b[Wall(-1) Slab(-1)] c[]"},
        {"the root's name is not examined", "<Mapping><Records><Record Name=\"Asset\"/></Records></Mapping>",
         "Asset[]"},
        {"only the first Records counts",
         "<Zeruzid><Records/><Records><Record Name=\"Asset\"/></Records></Zeruzid>", ""},
        {"entries of one record are one: the later ones add the object types the first lacks, in file order",
         "<Zeruzid><Records><Record Name=\"Asset\"><Object Name=\"Wall\"/></Record><Record Name=\"Asset\">"
         "<Object Name=\"QV_PipeComponent\"/><Object Name=\"Wall\"/></Record><Record Name=\"Tag\"/>"
         "<Record Name=\"Asset\"/></Records></Zeruzid>",
         "Asset[Wall(-1) QV_PipeComponent(-1)] Tag[]"},
        {"names with any characters",
         "<Zeruzid><Records><Record Name=\" A &amp; &lt;B&gt; &quot;C&quot; \xC3\x84\xE6\xBC\xA2 \">"
         "<Object Name=\"Wall&#10;2\"/></Record></Records></Zeruzid>",
         " A & <B> \"C\" \xC3\x84\xE6\xBC\xA2 [Wall\n2(-1)]"},
        {"no Records", "<Zeruzid><Record Name=\"Asset\"/></Zeruzid>", ""},
        {"no Record", "<Zeruzid><Records><Object Name=\"Wall\"/></Records></Zeruzid>", ""},
        {"not XML", "Asset: Wall", ""},
        {"broken XML", "<Zeruzid><Records><Record Name=\"Asset\">", ""},
        {"an empty file", "", ""},
    };
    for (const MappingReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteMappingFile(c.file);
        // A new instance for each case, since the host's service would go on giving the mapping of
        // the first file it read.
        EXPECT_EQ(MappingText(IRecordAttachSupport().GetMaps()), c.mapping);
    }
}

// The reader's report, as the table files' reader gives it: why a file does not read wholly as a mapping,
// on which line where the host's XML reader names one; none for a file read whole or a missing one.
TEST_F(RecordMappingFileTest, ReadingSaysWhyAndWhereAFileDoesNotReadAsAMapping) {
    using VazavaZerev::Objects::CRecordMappingFile;
    // Reasons kept in the string resources are looked up by key, so these expectations follow the
    // wording of the resource.
    const auto text = [](const char* key) { return TXResStr("OrganisationRecords", key).GetStdString(); };
    const struct {
        const char* what;
        std::string file; // none: no file
        std::optional<std::size_t> line;
        std::string reason; // the start of it
        bool whole;
    } cases[] = {
        {"missing", "", std::nullopt, "", false},
        {"read whole", "<Zeruzid><Records><Record Name=\"A\"><Object/></Record></Records></Zeruzid>",
         std::nullopt, "", false},
        {"empty", "\n  \n", 0, "the file is empty", true},
        {"8-bit without a declaration",
         "<Zeruzid>\n<Records>\n<Record Name=\"Geb\xE4ude\"/>\n</Records>\n</Zeruzid>\n", 3,
         "the file is not UTF-8 text", true},
        {"8-bit naming an encoding the host does not read",
         "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n<Zeruzid/>", 1,
         "the XML declaration names an encoding", true},
        {"broken off", "<Zeruzid>\n<Records>\n<Record Name=\"A\">\n", 3,
         "the XML is not well-formed: ", true},
        {"a tag mistyped", "<Zeruzid>\n<Records>\n<Record Name=\"A\"></Recrod>\n</Records>\n</Zeruzid>", 3,
         "the XML is not well-formed: ", true},
        {"not XML", "Asset: Wall", 1, "the XML is not well-formed: ", true},
        {"no Records", "<Zeruzid><Record Name=\"A\"/></Zeruzid>", 0, text("Mapping_NoRecords"), true},
        {"another element of the root", "<Zeruzid><Records/><Note/></Zeruzid>", 0,
         text("Mapping_BesidesRecords"), false},
        {"an element before the first Record",
         "<Zeruzid><Records><Note/><Record Name=\"A\"/></Records></Zeruzid>", 0, text("Mapping_BeforeRecord"),
         false},
        {"a Record without a Name", "<Zeruzid><Records><Record Name=\"A\"/><Record/></Records></Zeruzid>", 0,
         text("Mapping_RecordUnnamed"), false},
        {"an element before the first Object",
         "<Zeruzid><Records><Record Name=\"A\"><Note/><Object Name=\"Wall\"/></Record></Records></Zeruzid>",
         0, "the record \"A\" holds an element before its first \"Object\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, so that a case without a file really finds none.
        fs::remove_all(Folder());
        // Only the "missing" case has neither a line nor any bytes, and for it no file is written.
        // Testing the line too means that a zero-length file expected to give a fault would still
        // be written.
        if (c.line || !c.file.empty())
            WriteMappingFile(c.file);
        VazavaZerev::Objects::RecordMaps maps;
        const auto fault = CRecordMappingFile::Read(CRecordMappingFile::Location(false).Get(), maps);
        // Both optionals must agree before the checks below dereference them; an ASSERT ends the
        // test here if only one of them holds a value.
        ASSERT_EQ(fault.has_value(), c.line.has_value());
        if (!fault)
            continue;
        EXPECT_EQ(fault->line, *c.line);
        // Only the start is compared because, for XML that is not well-formed, further detail
        // follows the colon.
        EXPECT_THAT(fault->reason.GetStdString(), ::testing::StartsWith(c.reason));
        EXPECT_EQ(fault->whole, c.whole);
        // Check takes no path and reads the mapping file again by itself. It must arrive at an
        // equal fault in line, reason and extent.
        EXPECT_EQ(CRecordMappingFile::Check(), fault) << "the file as it stands reads the same";
    }
}

// The service tells a file that does not read as a mapping where it reads it: one alert naming the file, the
// line and the reason, and that new objects get none of its records until it is mended; once while the file
// holds what it held, anew when it changes.
TEST_F(RecordMappingFileTest, AFileThatDoesNotReadAsAMappingIsToldOnceWhileItStaysAsItIs) {
    // The third content equals the first but comes after a different one. It must be told again,
    // so the comparison is with what the file held last and not with everything told before.
    const std::string slips[] = {
        "<Zeruzid>\n<Records>\n<Record Name=\"A\"></Recrod>\n</Records>\n</Zeruzid>", "",
        "<Zeruzid>\n<Records>\n<Record Name=\"A\"></Recrod>\n</Records>\n</Zeruzid>"};
    // The empty file has no line to name, so its advice starts with the reason itself instead of a
    // "Line" prefix.
    const char* const reasons[] = {"Line 3: the XML is not well-formed: ", "the file is empty",
                                   "Line 3: the XML is not well-formed: "};
    for (std::size_t slip = 0; slip < std::size(slips); ++slip) {
        SCOPED_TRACE(slip);
        WriteMappingFile(slips[slip]);
        app.ClearAlerts();
        // Both instances read the same bad file, yet one alert is expected in all. What was
        // already told therefore has to outlive a single instance.
        IRecordAttachSupport first;
        IRecordAttachSupport again;
        ASSERT_THAT(app.Alerts(), ::testing::SizeIs(1)) << "told once while the file stays as it is";
        EXPECT_EQ(app.Alerts()[0].text.GetStdString(),
                  FillResourceText(TXResStr("OrganisationRecords", "Alert_MappingUnread"),
                                   TXString(MappingFile().string()))
                      .GetStdString());
        EXPECT_THAT(app.Alerts()[0].advice.GetStdString(), ::testing::StartsWith(reasons[slip]));
    }
    // Follows a bad file directly, so this also shows that the earlier fault is not told once more
    // when the file has been mended.
    WriteMappingFile("<Zeruzid><Records/></Zeruzid>");
    app.ClearAlerts();
    IRecordAttachSupport read;
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty()) << "a file read whole tells nothing";
}

// A file that is there but does not read wholly as a mapping gives what could be read and is not written
// over: the first SetMaps renames it aside as it was, then writes the new mapping, and a later SetMaps leaves
// it aside. A file that reads wholly is written over, as a missing one is made, with nothing put aside.
TEST_F(RecordMappingFileTest, AFileThatDoesNotReadAsAMappingIsPutAsideBeforeAMappingIsWrittenInItsPlace) {
    // The mapping read and the putting aside are independent: a file can yield "A[]" and still be
    // put aside, because something else in it was not understood and would be lost by writing over
    // it.
    struct Case {
        const char* what;
        std::string file;
        const char* mapping; // as read, as MappingText
        bool putAside;
    };
    // The pairs mark the border. A bare root is put aside but an empty "Records" is not; a record
    // without a name is put aside but an object without one is not, as it is kept with an empty
    // name. Element names are case-sensitive, so "records", "record" and "object" count as foreign
    // elements.
    const Case cases[] = {
        {"broken off", "<Zeruzid><Records><Record Name=\"Asset\">", "", true},
        {"not XML", "Asset: Wall", "", true},
        {"empty", "", "", true},
        {"no Records", "<Zeruzid><Record Name=\"Asset\"><Object Name=\"Wall\"/></Record></Zeruzid>", "",
         true},
        {"Records in lower case", "<Zeruzid><records><Record Name=\"Asset\"/></records></Zeruzid>", "", true},
        {"only the root", "<Zeruzid/>", "", true},
        {"a second Records",
         "<Zeruzid><Records><Record Name=\"A\"/></Records><Records><Record Name=\"B\"/></Records></Zeruzid>",
         "A[]", true},
        {"Record in lower case", "<Zeruzid><Records><record Name=\"Asset\"/></Records></Zeruzid>", "", true},
        {"an element before the first Record",
         "<Zeruzid><Records><Note/><Record Name=\"Asset\"/></Records></Zeruzid>", "Asset[]", true},
        {"a record without a name",
         "<Zeruzid><Records><Record Name=\"A\"/><Record><Object Name=\"Wall\"/></Record></Records></Zeruzid>",
         "A[]", true},
        {"Object in lower case",
         "<Zeruzid><Records><Record Name=\"Asset\"><object Name=\"Wall\"/></Record></Records></Zeruzid>",
         "Asset[]", true},
        {"readable", "<Zeruzid><Records><Record Name=\"Old\"/></Records></Zeruzid>", "Old[]", false},
        {"empty Records", "<Zeruzid><Records/></Zeruzid>", "", false},
        {"an object without a name",
         "<Zeruzid><Records><Record Name=\"Asset\"><Object/></Record></Records></Zeruzid>", "Asset[(-1)]",
         false},
    };
    // The same bytes are expected in every case, since SetMaps writes the given mapping alone and
    // merges nothing from the file it replaces.
    const std::string written =
        "<?xml version=\"1.0\"?>\n<Zeruzid>\n\t<Records>\n\t\t<Record Name=\"Asset\">\n"
        "\t\t\t<Object Name=\"Wall\" />\n\t\t</Record>\n\t</Records>\n</Zeruzid>\n";
    const fs::path aside = Folder() / "RecordMapping.unreadable.xml";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a file put aside by an earlier case would still be there and make the
        // check for its existence pass or fail wrongly.
        fs::remove_all(Folder());
        WriteMappingFile(c.file);
        // One instance does the reading and both writes, because it is the reading that finds
        // whether the file must be put aside at the first SetMaps.
        IRecordAttachSupport support;
        EXPECT_EQ(MappingText(support.GetMaps()), c.mapping);
        support.SetMaps({MappingEntry("Asset", {"Wall"})});
        EXPECT_EQ(MappingFileBytes(MappingFile()), written);
        EXPECT_EQ(fs::exists(aside), c.putAside);
        // Writes once more over a file that the service itself wrote. The file put aside must
        // still hold the original bytes afterwards, not the new mapping.
        support.SetMaps(support.GetMaps());
        if (c.putAside)
            EXPECT_EQ(MappingFileBytes(aside), c.file) << "kept as it was";
    }
}

// Each start with a slip in the file puts it aside under a name of its own: none overwrites an earlier one.
TEST_F(RecordMappingFileTest, APutAsideFileNeverOverwritesAnEarlierOne) {
    const std::string slips[] = {"<Zeruzid><records/></Zeruzid>", "", "Asset: Wall", "<Zeruzid><Records>"};
    for (const std::string& slip : slips) {
        WriteMappingFile(slip);
        // A fresh instance for each slip reads the bad file on being made and then puts it aside.
        // The good file it leaves is replaced by the next slip.
        IRecordAttachSupport().SetMaps({MappingEntry("Asset", {"Wall"})});
    }
    // The first file put aside has no number and counting starts at 2, so four slips end at "-4",
    // each file holding the bytes of its own slip.
    EXPECT_EQ(MappingFileBytes(Folder() / "RecordMapping.unreadable.xml"), slips[0]);
    EXPECT_EQ(MappingFileBytes(Folder() / "RecordMapping.unreadable-2.xml"), slips[1]);
    EXPECT_EQ(MappingFileBytes(Folder() / "RecordMapping.unreadable-3.xml"), slips[2]);
    EXPECT_EQ(MappingFileBytes(Folder() / "RecordMapping.unreadable-4.xml"), slips[3]);
    EXPECT_EQ(MappingText(IRecordAttachSupport().GetMaps()), "Asset[Wall(-1)]");
}

TEST_F(RecordMappingFileTest, TheHostsServiceKeepsWhatItReadWhenTheFileChanges) {
    WriteMappingFile("<Zeruzid><Records><Record Name=\"Asset\"/></Records></Zeruzid>");
    // This first call makes the service and has it read "Asset"; the change below comes too late
    // to be seen.
    ASSERT_EQ(MappingText(Service()->GetMaps()), "Asset[]");
    WriteMappingFile("<Zeruzid><Records><Record Name=\"Other\"/></Records></Zeruzid>");
    EXPECT_EQ(MappingText(Service()->GetMaps()), "Asset[]");
}

TEST_F(RecordMappingFileTest, WhatIsWrittenReadsBackInRecordNameOrder) {
    // The repeated "Wall" within one record must survive, unlike a repeat spread over several
    // entries of that record, which is merged on reading. The last mapping holds a tab, a line
    // feed and a carriage return: XML readers normalise these in attribute values, so they come
    // back only if written as character references.
    const std::vector<RecordMaps> mappings = {
        {},
        {MappingEntry("b", {"Wall"}), MappingEntry("a", {})},
        {MappingEntry("Asset", {"", "Wall", "Wall", "QV_PipeComponent"})},
        {MappingEntry(" A & <B> \"C\" 'D'\t\xC3\x84\xE6\xBC\xA2 ", {"Wall\n2", "x\ry", "]]>"})},
    };
    for (const RecordMaps& maps : mappings) {
        SCOPED_TRACE(MappingText(maps));
        Service()->SetMaps(maps);
        EXPECT_EQ(Service()->GetMaps(), maps) << "kept in the caller's order";
        // For the second mapping the service keeps b, a as given, while a new instance reads a, b.
        // Sorting a copy leaves the caller's order available for the check above.
        RecordMaps sorted = maps;
        VazavaZerev::Objects::SortByRecordName(sorted);
        EXPECT_EQ(IRecordAttachSupport().GetMaps(), sorted) << "read again at the next start";
    }
}

TEST_F(RecordMappingFileTest, EverySetMapsWritesTheFile) {
    Service()->SetMaps({MappingEntry("Asset", {"Wall"})});
    // With the file gone, setting the very mapping the service already holds must bring it back,
    // so SetMaps may not skip a write because nothing changed.
    fs::remove(MappingFile());
    Service()->SetMaps(Service()->GetMaps());
    EXPECT_EQ(MappingText(IRecordAttachSupport().GetMaps()), "Asset[Wall(-1)]");
}

// As root no permission stops a write, so the folder is made impossible: a file stands in its place, or a
// folder in the place of the file.
TEST_F(RecordMappingFileTest, AMappingThatCannotBeWrittenStaysInMemory) {
    const RecordMaps maps = {MappingEntry("Asset", {"Wall"})};

    // Only the parent is made, which leaves the name "Zeruzid" free for a plain file. With that
    // file in the way the folder cannot be made, and so neither can the mapping file.
    fs::create_directories(Folder().parent_path());
    std::ofstream(Folder()) << "a file named like the folder";
    Service()->SetMaps(maps);
    EXPECT_EQ(Service()->GetMaps(), maps);
    EXPECT_EQ(MappingFileBytes(Folder()), "a file named like the folder");

    // The blocking file has to go first, or the folders below could not be made. Now
    // "RecordMapping.xml" is itself a folder, which fails the write at the file instead of at its
    // folder.
    fs::remove(Folder());
    fs::create_directories(MappingFile());
    EXPECT_THAT(IRecordAttachSupport().GetMaps(), ::testing::IsEmpty()) << "a folder reads as no file";
    Service()->SetMaps(maps);
    EXPECT_EQ(Service()->GetMaps(), maps);
    // The failed write must not have removed or renamed the folder that stands in the file's
    // place.
    EXPECT_TRUE(fs::is_directory(MappingFile()));
}

} // namespace
