// String tables: the parser, the lookup by table path with letter case ignored, and the record of
// missing tables and keys.

#include "standin/DocumentFixture.h"

#include "standin/resources/StringTables.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

TEST(StringTableParser, ReadsEntriesEscapesAndComments) {
    // The comments stand in each place the parser must pass over them: across two lines before an
    // entry, after an entry, and between a key and its '='. The last entry ends without a line
    // break and must still be read.
    const auto table = Standin::ParseStringTable("/* a comment\n"
                                                 "   over two lines */\n"
                                                 "\"plain\" = \"Text\";\n"
                                                 "  \"escaped\"=\"say \\\"hi\\\"\\\\\\n\"; // trailing\n"
                                                 "\"after\" /* inline */ = \"B\";\n"
                                                 "\n"
                                                 "\"utf8\" = \"Größe\";",
                                                 "t.vwstrings");
    EXPECT_THAT(table.errors, IsEmpty());
    EXPECT_EQ(table.entries.at("plain"), "Text");
    // The literal above is escaped once for C++, so the parser sees a backslash before each quote,
    // then a doubled backslash, then a backslash and n. It must yield two quotes, one backslash
    // and a line break.
    EXPECT_EQ(table.entries.at("escaped"), "say \"hi\"\\\n");
    EXPECT_EQ(table.entries.at("after"), "B");
    EXPECT_EQ(table.entries.at("utf8"), "Größe");
}

TEST(StringTableParser, AMalformedLineIsReportedWithFileAndLineAndSkipped) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each line breaks one rule of an entry. Where only the ';' is missing or extra text follows
    // it, key and text are readable, yet the entry is still dropped.
    const Case cases[] = {
        {"\"key\" \"text\";", "expected '='"},
        {"\"key\" = \"text\"", "expected ';'"},
        {"key = \"text\";", "expected '\"'"},
        {"\"key\" = \"text;", "unterminated text"},
        {"\"key\" = \"a\\q\";", "unknown escape \\q"},
        {"\"key\" = \"text\"; extra", "unexpected text after the entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto table =
            Standin::ParseStringTable(std::string("\"good\" = \"G\";\n") + c.line + "\n", "x.vwstrings");
        EXPECT_THAT(table.errors, ElementsAre(std::string("x.vwstrings:2: ") + c.error));
        EXPECT_EQ(table.entries.size(), 1u);
    }
    EXPECT_THAT(Standin::ParseStringTable("/* open", "y.vwstrings").errors,
                ElementsAre("y.vwstrings:1: unterminated comment"));
}

// Gives the host a resource folder of its own for each test, holding a good table, a table with
// one bad line, a table with a number and spaces in its name, and a table with another extension.
class StringTables : public DocumentFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::path(testing::TempDir()) / ("standin-strings-" + std::to_string(::getpid()));
        // The folder must exist before the streams below, which create files but no folders. Each
        // stream is a temporary that closes at the end of its statement, so the tables are
        // complete before the host reads them.
        fs::create_directories(root / "Strings");
        std::ofstream(root / "Strings" / "Global.vwstrings") << "\"Alert_Title\" = \"Nothing selected\";\n";
        std::ofstream(root / "Strings" / "Broken.vwstrings") << "\"ok\" = \"fine\";\n\"bad\" = ;\n";
        std::ofstream(root / "Strings" / "10001 Dialog Texts.vwstrings") << "\"1\" = \"Numbered\";\n";
        std::ofstream(root / "Strings" / "Unit.txt") << "\"name\" = \"Plain file\";\n";
        app.SetResourceRoot(root.string());
    }
    // SetUp uses the same path for each test of a process, so the files a test rewrote or added
    // must go before the next one starts.
    void TearDown() override { fs::remove_all(root); }

    // Turns the success flag and the output text into one value, so that a missing text (no value)
    // differs from one that is there but empty.
    std::optional<TXString> Lookup(const char* table, const char* key) {
        TXString text;
        if (!sdk.GetResourceString(table, key, text))
            return std::nullopt;
        return text;
    }

    fs::path root;
};

// A table is found with its extension, without it, or with a star after the beginning of its name;
// none of these spellings may count as a miss.
TEST_F(StringTables, TablePathsIgnoreLetterCase) {
    EXPECT_EQ(Lookup("Zeruzid/Strings/Global.vwstrings", "Alert_Title"), TXString("Nothing selected"));
    EXPECT_EQ(Lookup("zeruzid/strings/global.VWSTRINGS", "Alert_Title"), TXString("Nothing selected"));
    EXPECT_EQ(Lookup("Zeruzid/Strings/global", "Alert_Title"), TXString("Nothing selected"));
    EXPECT_EQ(Lookup("Zeruzid/Strings/Global*", "Alert_Title"), TXString("Nothing selected"));
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

TEST_F(StringTables, AStarNamesTheFirstFileBeginningSoAndAnExtensionIsKept) {
    EXPECT_EQ(Lookup("Zeruzid/Strings/10001 *", "1"), TXString("Numbered"));
    EXPECT_EQ(Lookup("Zeruzid/Strings/Unit.txt", "name"), TXString("Plain file"));
    EXPECT_EQ(Lookup("Zeruzid/Strings/10002 *", "1"), std::nullopt);
    // Without an extension the name does not reach Unit.txt, although Global above is found as
    // Global.vwstrings.
    EXPECT_EQ(Lookup("Zeruzid/Strings/Unit", "name"), std::nullopt);
}

TEST_F(StringTables, MissesAreReported) {
    EXPECT_EQ(Lookup("Zeruzid/Strings/Global.vwstrings", "alert_title"), std::nullopt) << "keys are exact";
    EXPECT_EQ(Lookup("Zeruzid/Strings/Nowhere.vwstrings", "Alert_Title"), std::nullopt);
    EXPECT_EQ(Lookup("Elsewhere/Strings/Global.vwstrings", "Alert_Title"), std::nullopt);
    // The record keeps the order of the lookups and the paths as they were asked for. The first
    // line shows that a key differing in letter case alone is a miss, unlike a table path.
    EXPECT_THAT(app.MissingStrings(), ElementsAre("Zeruzid/Strings/Global.vwstrings: alert_title",
                                                  "Zeruzid/Strings/Nowhere.vwstrings: Alert_Title",
                                                  "Elsewhere/Strings/Global.vwstrings: Alert_Title"));
}

TEST_F(StringTables, AMalformedTableKeepsItsGoodLinesAndReportsTheBadOne) {
    EXPECT_EQ(Lookup("Zeruzid/Strings/Broken.vwstrings", "ok"), TXString("fine"));
    EXPECT_EQ(Lookup("Zeruzid/Strings/Broken.vwstrings", "bad"), std::nullopt);
    // Both lookups go to the same table, yet its bad line is recorded once. The size is asserted
    // first because the next check reads element 0.
    ASSERT_EQ(app.Strings().Errors().size(), 1u);
    EXPECT_EQ(app.Strings().Errors()[0],
              (root / "Strings" / "Broken.vwstrings").string() + ":2: expected '\"'");
}

// A host keeps what it read; the next host reads the files as they are then, though the tables of a process
// are parsed once and its folders listed once.
TEST_F(StringTables, EachHostReadsTheFilesAsTheyAreWhenItStarts) {
    // Each call builds new tables, as a newly started host would, and answers both the text and
    // the errors that host was told of.
    const auto lookUp = [this](const char* table, const char* key) {
        Standin::StringTables tables;
        tables.SetContainerFolder("Zeruzid", root);
        return std::make_pair(tables.Find(table, key), tables.Errors());
    };
    const fs::path strings = root / "Strings";
    // Setting the folder's time back makes sure that adding a file below gives it a different one.
    // Two changes within one tick of the file system's clock could otherwise share a time, and a
    // change judged by it would go unseen.
    fs::last_write_time(strings, fs::last_write_time(strings) - std::chrono::hours(1));
    EXPECT_EQ(lookUp("Zeruzid/Strings/Global", "Alert_Title").first, TXString("Nothing selected"));
    EXPECT_EQ(lookUp("Zeruzid/Strings/Later", "Key").first, std::nullopt);

    // Rewriting Global changes a file but no name in the folder, while Later is a new name: the
    // lookups that follow cover an outdated table and an outdated folder listing.
    std::ofstream(strings / "Global.vwstrings") << "\"Alert_Title\" = \"Nothing chosen\";\n";
    std::ofstream(strings / "Later.vwstrings") << "\"Key\" = \"Added\";\n";
    EXPECT_EQ(lookUp("Zeruzid/Strings/Global", "Alert_Title").first, TXString("Nothing chosen"));
    EXPECT_EQ(lookUp("Zeruzid/Strings/Later", "Key").first, TXString("Added"));

    // Set back again for the same reason, now so that removing the file shows in the folder's
    // time.
    fs::last_write_time(strings, fs::last_write_time(strings) - std::chrono::hours(1));
    fs::remove(strings / "Later.vwstrings");
    EXPECT_EQ(lookUp("Zeruzid/Strings/Later", "Key").first, std::nullopt);
    // The second round meets a table this process has parsed already, and its error must still
    // reach the new host.
    for (int host = 0; host < 2; ++host)
        EXPECT_THAT(lookUp("Zeruzid/Strings/Broken", "ok").second,
                    ElementsAre((strings / "Broken.vwstrings").string() + ":2: expected '\"'"))
            << "every host is told of a malformed line";
}

TEST_F(StringTables, TheHostsOwnAlertTextsAreThere) {
    // These tables lie in another container than the one the fixture fills, so the host must find
    // them although its resource root points at the temporary folder.
    for (const char* key : {"12", "498"})
        EXPECT_NE(Lookup("Vazavazerev/Strings/600 VanillaAlert.vwstrings", key), std::nullopt) << key;
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

// The host texts the discipline settings dialogs show: their pages, buttons, help and column titles.
TEST_F(StringTables, TheHostTextsOfTheSettingsDialogsAreThere) {
    struct Case {
        const char* table;
        const char* key;
    };
    const Case cases[] = {
        {"Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "143"},
        {"Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "328"},
        {"Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "450"},
        {"Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "143"},
        {"Vazavazerev/Strings/4003 Edit Symbol.vwstrings", "15"},
        {"Vazavazerev/Strings/4071 Create Viewport dlg - projection Type .vwstrings", "1"},
        {"Vazavazerev/Strings/4501 Localized Object Names.vwstrings", "16"},
        {"Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1"},
    };
    for (const Case& c : cases) {
        const auto text = Lookup(c.table, c.key);
        // A missing text must stop the test here, since the next line looks into the value. An
        // empty text is caught there instead.
        ASSERT_NE(text, std::nullopt) << c.table << " / " << c.key;
        EXPECT_FALSE(text->IsEmpty()) << c.table << " / " << c.key;
    }
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

} // namespace
