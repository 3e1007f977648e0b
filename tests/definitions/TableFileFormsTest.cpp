// The table files as spreadsheet programs save them: every table file the module reads, in every form a
// spreadsheet writes, reads its rows exactly or names the line it could not read with the reason, and a save
// of what was read keeps every line it could not read.

#include "ElectricalTablesFixture.h"
#include "definitions/ContentFolder.h"
#include "definitions/FHCorrectionFactor.h"
#include "definitions/PipeData.h"
#include "definitions/TableIndexes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace TableFileFormsTest {

using namespace MEP::Electrical;
using ::testing::HasSubstr;

// Hands a table record to the Row function of the global namespace. For the floor heating factor
// the overload below is taken, as a plain function goes before a template of equal fit.
template <class Record> std::string RowText(const Record& record) {
    return ::Row(record);
}
// Must stand before Shown, like the template above, and prints the fields in the order index,
// name, description, factor. %g drops trailing zeros, so 0.930 and 0.93 give the same text.
std::string RowText(const VWFC::Definitions::sFHCorrectionFactor& factor) {
    return TXString::Format("%d|%s|%s|%g", factor.index, factor.name.GetStdString().c_str(),
                            factor.description.GetStdString().c_str(), factor.factor)
        .GetStdString();
}

// Turns rows into text so that tables with different record types can be held against the same
// kind of expectation.
template <class Rows> std::vector<std::string> Shown(const Rows& rows) {
    std::vector<std::string> shown;
    for (const auto& row : rows)
        shown.push_back(RowText(row));
    return shown;
}

// One table file: where it lies, its header and two rows as the module writes them, the rows as read, and
// a save of what was read.
struct TableCase {
    const char* fileName;
    // True places the file in the floor heating folder of the plug-in content, false in the folder
    // of the electrical tables.
    bool floorHeating;
    std::vector<std::string> header;
    // The cells as plain text in the order of the header, with decimal points and without quotes;
    // Cell puts them into the form being tested.
    std::vector<std::vector<std::string>> rows;
    // Follows the fields of the record, not the columns. The distribution system with the cells 4,
    // 2 and 1 for NumWires, LToL and LToG reads as "2|1|4", as the number of wires comes last.
    std::vector<std::string> read;
    // Called again after the save, so it has to go through the module's own reading and not return
    // rows kept here.
    std::function<std::vector<std::string>()> rowsRead;
    std::function<bool()> saveWhatWasRead;
};

// The values are picked for the forms: "Küche" has a letter that Latin-1 writes in another way,
// "Wet screed; 65 mm" holds the usual separator, and the fractions change under a decimal comma. A
// table without such a letter has the same bytes in the Latin-1 form and must be read as usual.
const TableCase kTables[] = {
    {"Circuit breakers.csv",
     false,
     {"Index", "Value"},
     {{"1", "6.3"}, {"2", "16"}},
     {"1|6.3", "2|16"},
     [] { return Shown(sCircuitBreakerSize::Get()); },
     [] { return sCircuitBreakerSize::Set(sCircuitBreakerSize::Get()); }},
    {"Demand factors.csv",
     false,
     {"Index", "Name", "Demand factor", "Additional load"},
     {{"1", "Küche", "87.5", "0"}, {"2", "Lighting", "100", "1500.25"}},
     {"1|Küche|87.5|0", "2|Lighting|100|1500.25"},
     [] { return Shown(sDemandFactor::GetFactors()); },
     [] { return sDemandFactor::SetFactors(sDemandFactor::GetFactors()); }},
    {"Load classifications.csv",
     false,
     {"Index", "Name", "Demand factor", "Type"},
     {{"1", "Küche", "1", "0"}, {"2", "Lighting", "2", "1"}},
     {"1|0|Küche|1", "2|1|Lighting|2"},
     [] { return Shown(sLoadClassification::GetLoadClassifications()); },
     [] {
         std::vector<sLoadClassification> rows = sLoadClassification::GetLoadClassifications();
         return sLoadClassification::SetLoadClassifications(rows);
     }},
    {"Voltage definitions.csv",
     false,
     {"Index", "Name", "Value", "Min", "Max"},
     {{"1", "230 V", "230", "207.5", "253"}, {"2", "400 V", "400", "360", "440"}},
     {"1|230 V|230|207.5|253", "2|400 V|400|360|440"},
     [] { return Shown(sVoltageDefinition::Get()); },
     [] {
         std::vector<sVoltageDefinition> rows = sVoltageDefinition::Get();
         return sVoltageDefinition::Set(rows);
     }},
    {"Distribution systems.csv",
     false,
     {"Index", "Name", "Phase", "PhaseConfiguration", "NumWires", "LToL", "LToG"},
     {{"1", "TN-S", "1", "0", "4", "2", "1"}, {"2", "Single", "0", "-1", "2", "-1", "1"}},
     {"1|TN-S|1|0|2|1|4", "2|Single|0|-1|-1|1|2"},
     [] { return Shown(sDistributionSystem::Get()); },
     [] {
         std::vector<sDistributionSystem> rows = sDistributionSystem::Get();
         return sDistributionSystem::Set(rows);
     }},
    {"CorrectionFactors.csv",
     true,
     {"Index", "Name", "Description", "Factor"},
     {{"1", "Screed", "Wet screed; 65 mm", "0.93"}, {"2", "Dry", "Plates", "0.85"}},
     {"1|Screed|Wet screed; 65 mm|0.93", "2|Dry|Plates|0.85"},
     [] { return Shown(VWFC::Definitions::sFHCorrectionFactor::Get()); },
     [] {
         std::vector<VWFC::Definitions::sFHCorrectionFactor> rows =
             VWFC::Definitions::sFHCorrectionFactor::Get();
         return VWFC::Definitions::sFHCorrectionFactor::Set(rows);
     }},
};

// How a spreadsheet writes the cells of a file.
struct Form {
    const char* what = "";
    // Also decides which cells need quotes, as a cell holding the separator would otherwise fall
    // apart into two.
    std::string separator = ";";
    bool quoteAll = false;
    // Puts one blank before each cell, the header's included, and outside the quotes where a cell
    // has them.
    bool blanks = false;
    bool decimalComma = false;
    // Turns header and rows round alike, so that a reader going by column names finds the same
    // values and one going by position does not.
    bool reversed = false;
    std::string lineEnd = "\n";
    std::string start; // a byte-order mark
    bool latin1 = false;
    // Cell and Line take no notice of this one; the tests append the cut line themselves after the
    // rows.
    bool truncated = false;
};

std::vector<Form> Forms() {
    // Starts from the defaults and lets the caller change what makes the form special, so each
    // entry of the list shows just its difference from "as written".
    const auto form = [](const char* what, const std::function<void(Form&)>& set) {
        Form made;
        made.what = what;
        set(made);
        return made;
    };
    return {
        form("as written", [](Form&) {}),
        form("quoted", [](Form& f) { f.quoteAll = true; }),
        form("blanks before values", [](Form& f) { f.blanks = true; }),
        form("decimal comma", [](Form& f) { f.decimalComma = true; }),
        form("columns in another order", [](Form& f) { f.reversed = true; }),
        form("comma separated", [](Form& f) { f.separator = ","; }),
        form("comma separated with decimal comma",
             [](Form& f) {
                 // The hard combination: separator and decimal sign are the same character, and
                 // only the quotes that Cell adds tell "6,3" as one value from two cells.
                 f.separator = ",";
                 f.decimalComma = true;
             }),
        form("tab separated", [](Form& f) { f.separator = "\t"; }),
        form("CRLF", [](Form& f) { f.lineEnd = "\r\n"; }),
        form("byte-order mark", [](Form& f) { f.start = "\xEF\xBB\xBF"; }),
        form("Latin-1", [](Form& f) { f.latin1 = true; }),
        form("truncated line", [](Form& f) { f.truncated = true; }),
    };
}

// Matches the whole cell, so 87.5 and -0.5 count, while "100", "230 V" and names with a point in
// them stay as they are.
bool IsDecimal(const std::string& cell) {
    return std::regex_match(cell, std::regex("-?[0-9]+\\.[0-9]+"));
}

// The order matters: the decimal comma goes in before the test for the separator. With both a
// comma, 6.3 becomes 6,3 and then "6,3" in quotes; the other way round it would stay bare and read
// as two cells. A quote inside a cell is not doubled, so the tables must not hold one.
std::string Cell(std::string cell, const Form& form) {
    if (form.decimalComma && IsDecimal(cell))
        std::replace(cell.begin(), cell.end(), '.', ',');
    // Replaces the two UTF-8 bytes of "ü" with its one Latin-1 byte. That byte alone is not valid
    // UTF-8, which is what the reader has to notice.
    if (form.latin1)
        cell = std::regex_replace(cell, std::regex("\xC3\xBC"), "\xFC");
    if (form.quoteAll || cell.find(form.separator) != std::string::npos)
        cell = "\"" + cell + "\"";
    return (form.blanks ? " " : "") + cell;
}

// Takes the cells by value, as the reversed form turns them round in place and the caller needs
// its own in the old order.
std::string Line(std::vector<std::string> cells, const Form& form) {
    if (form.reversed)
        std::reverse(cells.begin(), cells.end());
    std::string line;
    // The separator goes between cells and not after the last, since a trailing one would read as
    // an extra, empty column.
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? form.separator : "") + Cell(cells[i], form);
    return line + form.lineEnd;
}

class TableFileForms : public ElectricalTablesFixture {
protected:
    // Creates the folder as well, so that a test can write the file at once; an output stream does
    // not make folders.
    std::filesystem::path PathOf(const TableCase& table) {
        const std::filesystem::path content =
            app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true);
        const std::filesystem::path folder =
            table.floorHeating ? content / VWFC::Definitions::ContentFolder::kFloorHeating : Folder();
        std::filesystem::create_directories(folder);
        return folder / table.fileName;
    }
    // Opened as binary, so that line ends come back as they lie in the file and can be compared
    // byte by byte.
    std::string Bytes(const TableCase& table) {
        std::ifstream in(PathOf(table), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TableFileForms, EveryRowIsReadOrNamedWithItsLineAndReasonAndKeptThroughASave) {
    for (const TableCase& table : kTables) {
        for (const Form& form : Forms()) {
            SCOPED_TRACE(std::string(table.fileName) + ", " + form.what);
            std::string bytes = form.start + Line(table.header, form);
            for (const std::vector<std::string>& row : table.rows)
                bytes += Line(row, form);
            if (form.truncated)
                bytes += "3;\"Cut sh";
            // The stream is a temporary and closes at the end of this statement, so the bytes are
            // on disk before the table is read.
            std::ofstream(PathOf(table), std::ios::binary | std::ios::trunc) << bytes;
            // Clears what an earlier table or form has reported, as the counts below expect the
            // alerts of this file alone.
            app.ClearAlerts();

            // Looks for the byte and not just at the form, because in a table without "ü" the
            // Latin-1 form changes nothing and has to pass the ordinary checks further down.
            if (form.latin1 && bytes.find('\xFC') != std::string::npos) {
                // Refused whole, named, and never written over.
                EXPECT_THAT(table.rowsRead(), ::testing::IsEmpty());
                ASSERT_EQ(app.Alerts().size(), 1u);
                EXPECT_THAT(app.Alerts()[0].text.GetStdString(), HasSubstr(table.fileName));
                EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                            HasSubstr("Line 2: the file is not UTF-8"));
                // Nothing was read from the refused file, so a save would replace it with an empty
                // table. It has to fail and leave the bytes as they were.
                EXPECT_FALSE(table.saveWhatWasRead());
                EXPECT_EQ(Bytes(table), bytes);
                continue;
            }
            EXPECT_EQ(table.rowsRead(), table.read);
            if (form.truncated) {
                ASSERT_EQ(app.Alerts().size(), 1u);
                EXPECT_THAT(app.Alerts()[0].text.GetStdString(), HasSubstr(table.fileName));
                EXPECT_EQ(app.Alerts()[0].advice.GetStdString(),
                          "Line 4: a quote is opened and not closed: the line is cut short");
            } else {
                EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
            }
            // Saves the rows without a change, so that whatever differs in the file afterwards
            // comes from the save itself.
            ASSERT_TRUE(table.saveWhatWasRead());
            EXPECT_EQ(table.rowsRead(), table.read) << "read again after the save";
            const std::string saved = Bytes(table);
            // The cut line had no line end and gets one in the save; its open quote stays as it
            // was.
            if (form.truncated)
                EXPECT_THAT(saved, HasSubstr("\n3;\"Cut sh\n")) << "the line not read is kept";
            // The save keeps the file's own form: its header and separator.
            Form written = form;
            // Saved lines end in a plain line feed, also where the file came with CRLF. The start
            // is not part of Line, so the check also says that the saved file begins with the
            // header and not with a byte-order mark.
            written.lineEnd = "\n";
            EXPECT_THAT(saved, ::testing::StartsWith(Line(table.header, written)));
            // A save that wrote one value with a point would leave a file of mixed decimals, which
            // the next reading could not take at its word.
            if (form.decimalComma)
                EXPECT_THAT(saved, ::testing::Not(::testing::ContainsRegex("[0-9]\\.[0-9]")));
        }
    }
}

// A material file in every form: its sizes read exactly, its columns by the header's names, or the file is
// left out of the list with the alert naming it, its line and the reason, and kept as it is.
TEST_F(TableFileForms, AMaterialFileReadsItsSizesExactlyOrIsNamedWithItsLineAndReason) {
    const std::vector<std::string> header{"Article",    "Nominal",     "Outer",      "Inner",
                                          "Thickness",  "MaxLength",   "UseAsWidth", "UseAsHeight",
                                          "UseInLists", "UseForSizing"};
    const std::vector<std::vector<std::string>> rows{
        {"ST-050", "DN50", "60.3", "54.5", "2.9", "6000", "TRUE", "TRUE", "TRUE", "TRUE"},
        {"Kü-080", "DN80", "88.9", "82.5", "3.2", "3000", "TRUE", "FALSE", "FALSE", "TRUE"}};
    const std::vector<std::string> read{"ST-050|DN50|60.3|54.5|6000|1011", "Kü-080|DN80|88.9|82.5|3000|1001"};
    const std::filesystem::path folder = std::filesystem::path(app.Filing().FolderPath(
                                             VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                         "Zeruzid" / "Piping - Materials";
    std::filesystem::create_directories(folder);
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.what);
        // The roughness line is a label followed by its value and has no header above it to name
        // its cells. Turned round, it would begin with the value, so this line keeps its order
        // while the columns below are reversed.
        Form roughnessForm = form;
        roughnessForm.reversed = false;
        std::string bytes = form.start + Line({"Roughness", "0.045"}, roughnessForm) + Line(header, form);
        for (const std::vector<std::string>& row : rows)
            bytes += Line(row, form);
        if (form.truncated)
            bytes += "A;\"Cut sh";
        std::ofstream(folder / "Steel.csv", std::ios::binary | std::ios::trunc) << bytes;
        app.ClearAlerts();

        // Kept in a variable, as the pointer found below is used for the sizes further down and
        // the list has to live that long.
        std::vector<sMEPMaterial> materials = PipeData(MEP::kPiping).Import();
        const sMEPMaterial* steel = sMEPMaterial::GetMaterial(&materials, "Steel");
        // Stricter than the tables above: one line that cannot be read leaves the whole material
        // out, where a table would still give its other rows.
        const bool refused = form.truncated || (form.latin1 && bytes.find('\xFC') != std::string::npos);
        if (refused) {
            EXPECT_FALSE(steel);
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                        HasSubstr(form.truncated ? "Steel.csv, line 5: a quote is opened and not closed"
                                                 : "Steel.csv, line 4: the file is not UTF-8"));
            // Read back as binary and compared whole, since importing must not touch a file it
            // refuses.
            std::ifstream in(folder / "Steel.csv", std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                      bytes)
                << "the file is kept as it is";
            continue;
        }
        EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
        ASSERT_TRUE(steel);
        // An exact comparison, on purpose: the text 0.045 has to give the same double as the
        // literal here, and so has 0,045 in the forms with a decimal comma.
        EXPECT_EQ(steel->roughness, 0.045);
        std::vector<std::string> sizes;
        for (const sMEPSize& size : steel->sizes)
            sizes.push_back(TXString::Format("%s|%s|%g|%g|%g|%d%d%d%d", size.article.GetStdString().c_str(),
                                             size.nominal.GetStdString().c_str(), size.outer, size.inner,
                                             size.maxLength, size.useAsWidth, size.useAsHeight,
                                             size.useInLists, size.useForSizing)
                                .GetStdString());
        EXPECT_EQ(sizes, read);
    }
}

// Forms a spreadsheet leaves beyond its cells: a file without its header line, an index held twice with a
// column of notes, a name holding a line end or a ";", an index past 32 bits, a header whose quote never
// closes. Each is read as rows or named with its line and reason, written back with the rows as read
// keeping their text, the lines not read kept and a new row's index above every line's, and read again
// giving the same rows; a file refused whole is never written.
TEST_F(TableFileForms, EachFormIsReadOrNamedAndWrittenBackAsItWasRead) {
    // The header the module writes by itself. It is expected at the top of a file that came
    // without one.
    constexpr const char* kHeader = "Index;Name;Demand factor;Additional load\n";
    // Passes the highest index in the file along with the rows, as the rows alone do not show the
    // lines that could not be read. With row 1 read and line "2;Sockets;1.500;0" not read, Motors
    // gets 3 and not 2.
    const auto addMotors = [](std::vector<sDemandFactor>& rows) {
        rows.push_back(
            {VWFC::Definitions::NewIndex(rows, sDemandFactor::HighestIndexInFile()), "Motors", 100, 0});
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> read;
        std::string told; // the alert's advice as the file is read; empty for none
        std::function<void(std::vector<sDemandFactor>&)> change;
        std::string saved; // the file after the save; empty when the save is refused
    };
    // In the expected files the rows come first and the lines not read follow at the end: "1;Copy"
    // moves below the new row. A new row gets an empty cell for a column the table does not know,
    // as in "3;Motors;100;0;". The index past 32 bits does not count towards the next one, so
    // Motors gets 2 there.
    const Case cases[] = {
        {"no header line: the first line is a row",
         "1;Lighting;80;0\n4;Sockets;40;0\n",
         {"1|Lighting|80|0", "4|Sockets|40|0"},
         "",
         addMotors,
         std::string(kHeader) + "1;Lighting;80;0\n4;Sockets;40;0\n5;Motors;100;0\n"},
        {"an index held twice, with a column of notes",
         "Index;Name;Demand factor;Additional load;Note\n1;Lighting;80;0;first\n1;Copy;40;0;second\n"
         "2;Sockets;40;0;third\n",
         {"1|Lighting|80|0", "2|Sockets|40|0"},
         "Line 3: Index 1 is held by line 2 already",
         [&](std::vector<sDemandFactor>& rows) {
             // Changes the factor of Sockets from 40 to 50; its note "third" has to survive
             // although the record has no field for it.
             rows[1].factor = 50;
             addMotors(rows);
         },
         "Index;Name;Demand factor;Additional load;Note\n1;Lighting;80;0;first\n2;Sockets;50;0;third\n"
         "3;Motors;100;0;\n1;Copy;40;0;second\n"},
        {"a quoted line end and a \";\" in names, the other rows' text kept",
         std::string(kHeader) + "1;\"Socket\nkitchen\";40;0\n2;Lighting;80.0;0\n",
         {"1|Socket\nkitchen|40|0", "2|Lighting|80|0"},
         "",
         [](std::vector<sDemandFactor>& rows) {
             // Touches the first row alone, so the second must keep the text "80.0" as it was
             // typed and not become "80".
             rows[0].factor = 45;
             // The name holds the file's separator, so the save has to put it in quotes for it to
             // read back as one cell.
             rows.push_back({3, "Steckdosen; allgemein", 50, 0});
         },
         std::string(kHeader) +
             "1;\"Socket\nkitchen\";45;0\n2;Lighting;80.0;0\n3;\"Steckdosen; allgemein\";50;0\n"},
        {"an index past 32 bits",
         std::string(kHeader) + "2147483648;Big;80;0\n1;Lighting;80;0\n",
         {"1|Lighting|80|0"},
         "Line 2: Index \"2147483648\" lies beyond the whole numbers a table holds, from -2147483648 to "
         "2147483647",
         addMotors,
         std::string(kHeader) + "1;Lighting;80;0\n2;Motors;100;0\n2147483648;Big;80;0\n"},
        {"a point in a file of decimal commas",
         std::string(kHeader) + "1;Lighting;87,5;0\n2;Sockets;1.500;0\n",
         {"1|Lighting|87.5|0"},
         "Line 3: Demand factor \"1.500\" holds a point where the file writes decimal commas",
         addMotors,
         std::string(kHeader) + "1;Lighting;87,5;0\n3;Motors;100;0\n2;Sockets;1.500;0\n"},
        {"a header whose quote is never closed",
         "Index;Name;Demand factor;\"Additional load\n1;Lighting;80;0\n",
         {},
         "Line 1: the header opens a quote and never closes it, so that every line below it reads as one "
         "cell: the file is neither read nor written",
         addMotors,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the same file afresh, so the saved result of one does not run into the
        // next.
        WriteTable("Demand factors.csv", c.bytes);
        app.ClearAlerts();
        std::vector<sDemandFactor> rows = sDemandFactor::GetFactors();
        EXPECT_EQ(Shown(rows), c.read);
        if (c.told.empty()) {
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
        } else {
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].advice.GetStdString(), c.told);
        }

        // Must follow the reading, as the changes work on the rows read and on the highest index
        // of this file.
        c.change(rows);
        // The result serves as a truth value and also carries the reason for a refusal.
        const VWFC::Definitions::TableFile::Saved saved = sDemandFactor::SetFactors(rows);
        if (c.saved.empty()) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(saved.reason.GetStdString(), c.told) << "the save names the file's fault";
            EXPECT_EQ(ReadTable("Demand factors.csv"), c.bytes) << "never written over";
            continue;
        }
        ASSERT_TRUE(saved);
        EXPECT_EQ(ReadTable("Demand factors.csv"), c.saved);
        // Compared with the changed rows and not with c.read, so that the new row and the edited
        // factor are seen to come back too.
        EXPECT_EQ(Shown(sDemandFactor::GetFactors()), Shown(rows)) << "read again after the save";
    }
}

// A value outside its column's bounds is named with the line, the column, the value found and the bounds;
// the row stays in the file, and a demand factor whose additional load is out of range keeps its factor.
TEST_F(TableFileForms, ValuesOutOfBoundsAreNamedAndTheirRowsKept) {
    struct Case {
        const char* fileName;
        std::string bytes;
        std::vector<std::string> read;
        const char* told;
    };
    // The bounds of Min and Max hang on the row's own value: for 230 a Min of 240 is too high and
    // a Max of 220 too low, while 230 for both is allowed. A row is named once, by the first value
    // that fails: the row of zeros is told for Value and not again for Min and Max. The last case
    // swaps the columns and stays within bounds, so it brings no alert.
    const Case cases[] = {
        {"Voltage definitions.csv",
         "Index;Name;Value;Min;Max\n1;Zero;0;0;0\n2;Minus;-1;-1;-1\n3;Huge;1e308;1;1e308\n",
         {},
         "Line 2: Value 0 found, above 0, at most 1000000\nLine 3: Value -1 found, above 0, at most 1000000\n"
         "Line 4: Value 1e308 found, above 0, at most 1000000"},
        {"Voltage definitions.csv",
         "Index;Name;Value;Min;Max\n1;Low;230;240;253\n2;High;230;207;220\n3;Even;230;230;230\n",
         {"3|Even|230|230|230"},
         "Line 2: Min 240 found, above 0, at most 230\nLine 3: Max 220 found, from 230 to 1000000"},
        {"Circuit breakers.csv",
         "Index;Value\n1;1e308\n2;0\n3;16\n",
         {"3|16"},
         "Line 2: Value 1e308 found, above 0, at most 100000\nLine 3: Value 0 found, above 0, at most "
         "100000"},
        {"Circuit breakers.csv", "Value;Index\n6;1\n10;2\n", {"1|6", "2|10"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteTable(c.fileName, c.bytes);
        app.ClearAlerts();
        // The cases use two files, and this picks the reader for each; a case for a third file
        // would need its own branch here.
        const std::vector<std::string> read = std::string(c.fileName) == "Circuit breakers.csv"
                                                  ? Shown(sCircuitBreakerSize::Get())
                                                  : Shown(sVoltageDefinition::Get());
        EXPECT_EQ(read, c.read);
        if (!c.told) {
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
            continue;
        }
        // Several lines out of bounds share one alert, with one line of advice for each.
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].advice.GetStdString(), c.told);
    }

    // Unlike the rows above, this one is read although a value is out of bounds: the row keeps its
    // factor of 80, and the fault is noted in the table beside it.
    WriteTable("Demand factors.csv", "Index;Name;Demand factor;Additional load\n1;Motors;80;-1e308\n");
    EXPECT_EQ(Shown(sDemandFactor::GetFactors()), std::vector<std::string>{"1|Motors|80|-1e+308"});
    ASSERT_EQ(sDemandFactor::GetTable().faults.size(), 1u);
    // The reason quotes the value as the file writes it, "-1e308", while the row shows "-1e+308"
    // as %g prints it.
    EXPECT_THAT(sDemandFactor::GetTable().faults[0].reason.GetStdString(), HasSubstr("-1e308"));
}

// A new row's index lies above every index of the file, a line the table could not read included, so that
// the file never holds two rows of one index.
TEST_F(TableFileForms, ANewRowTakesAnIndexAboveEveryLineOfTheFile) {
    WriteTable("Voltage definitions.csv", "Index;Name;Value;Min;Max\n1;230 V;230;207;253\n7;Bad;abc;1;2\n");
    std::vector<sVoltageDefinition> rows = sVoltageDefinition::Get();
    // The index -1 leaves it to Set to provide one. From the rows read alone that would be 2; with
    // the unread line counted it is 8.
    rows.push_back({-1, "400 V", 400, 360, 440});
    ASSERT_TRUE(sVoltageDefinition::Set(rows));
    EXPECT_EQ(ReadTable("Voltage definitions.csv"),
              "Index;Name;Value;Min;Max\n1;230 V;230;207;253\n8;400 V;400;360;440\n7;Bad;abc;1;2\n");
    // The highest index is up to date after the save, so that the next new row would go above 8.
    EXPECT_EQ(sVoltageDefinition::HighestIndexInFile(), 8);
}

} // namespace TableFileFormsTest
