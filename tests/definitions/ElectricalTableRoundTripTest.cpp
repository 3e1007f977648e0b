// Electrical tables read and saved again: what a save writes of a file it read (line ends, encodings, rows
// the table could not read or took as out of range, the least and greatest numbers), and saves refused rather
// than written wrong.

#include "ElectricalTablesFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>

namespace {

using namespace MEP::Electrical;
using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::Pair;

// Writes table files as raw bytes, reads them through the electrical record types, saves them and
// compares the resulting bytes. A save starts with the table's own header and the rows passed in,
// then appends lines of the old file that could not be read, so nothing a user typed is lost.
// Fields beyond the known columns are matched to their row by index. Other tests cover exact
// numbers, the fault report that comes with the demand factors, quoted names, and saves that must
// fail and leave the disk as it was.
class ElectricalTableRoundTrip : public ElectricalTablesFixture {};

// The rows of the table as read, and a save of exactly those rows.
struct TableAccess {
    const char* file;
    std::function<std::vector<std::string>()> rows;
    // Reads the file afresh at each call, so it can be run again on what the previous save wrote.
    std::function<bool()> saveWhatWasRead;
};

const TableAccess kBreakers{"Circuit breakers.csv", [] { return Rows(sCircuitBreakerSize::Get()); },
                            [] { return sCircuitBreakerSize::Set(sCircuitBreakerSize::Get()); }};
const TableAccess kDemandFactors{"Demand factors.csv", [] { return Rows(sDemandFactor::GetFactors()); },
                                 [] { return sDemandFactor::SetFactors(sDemandFactor::GetFactors()); }};
const TableAccess kVoltages{"Voltage definitions.csv", [] { return Rows(sVoltageDefinition::Get()); },
                            [] {
                                std::vector<sVoltageDefinition> definitions = sVoltageDefinition::Get();
                                return sVoltageDefinition::Set(definitions);
                            }};

// UTF-16 little endian with its byte-order mark.
std::string Utf16(const std::string& ascii) {
    // The mark's low byte comes first, which tells the reader the byte order.
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        // The high byte is zero only for ASCII, so this helper takes no other text. It is added as
        // a character because a string literal would end at the zero.
        bytes += '\0';
    }
    return bytes;
}

TEST_F(ElectricalTableRoundTrip, ASaveOfWhatWasReadKeepsEveryRow) {
    struct Case {
        const char* what;
        // A reference suffices because the tables are constants of the namespace and outlive the
        // cases.
        const TableAccess& table;
        std::string bytes;
        std::vector<std::string> rows;
        const char* saved;
    };
    // Three rules show in the saved bytes: line ends become "\n", the header becomes the table's
    // own whatever stood there, and unread lines move behind the read ones in their old order. So
    // "1;230 V;230 V;207;253" ends up after row 2, and of the lines without content ";;;;" stays
    // while the blank one goes. Rows as text round to six digits, but the file does not:
    // 123456.789 shows as 123457 and is saved in full.
    const Case cases[] = {
        {"line ends CR only",
         kBreakers,
         "Index;Value\r1;6\r2;10\r",
         {"1|6", "2|10"},
         "Index;Value\n1;6\n2;10\n"},
        {"mixed line ends",
         kBreakers,
         "Index;Value\r\n1;6\r2;10\n3;16",
         {"1|6", "2|10", "3|16"},
         "Index;Value\n1;6\n2;10\n3;16\n"},
        {"UTF-16",
         kVoltages,
         Utf16("Index;Name;Value;Min;Max\r\n1;230 V;230;207;253\r\n"),
         {"1|230 V|230|207|253"},
         "Index;Name;Value;Min;Max\n1;230 V;230;207;253\n"},
        {"a unit in a number column",
         kVoltages,
         "Index;Name;Value;Min;Max\n1;230 V;230 V;207;253\n2;400 V;400;360;440\n",
         {"2|400 V|400|360|440"},
         "Index;Name;Value;Min;Max\n2;400 V;400;360;440\n1;230 V;230 V;207;253\n"},
        {"rows of other lengths and without index",
         kDemandFactors,
         "H\n1;Lighting\n-1;New;100;0\n2;Kitchen;65;1500\n\n;;;;\n",
         {"2|Kitchen|65|1500"},
         "Index;Name;Demand factor;Additional load\n2;Kitchen;65;1500\n1;Lighting\n-1;New;100;0\n;;;;\n"},
        {"the least and greatest numbers the columns take",
         kDemandFactors,
         "H\n1;Tiny;1e-07;5e-324\n2;Huge;1000;1000000000\n3;Third;0.1;123456.789\n4;None;0;0\n",
         {"1|Tiny|1e-07|4.94066e-324", "2|Huge|1000|1e+09", "3|Third|0.1|123457", "4|None|0|0"},
         "Index;Name;Demand factor;Additional load\n1;Tiny;1e-07;5e-324\n"
         "2;Huge;1000;1000000000\n3;Third;0.1;123456.789\n4;None;0;0\n"},
        {"factors out of range kept in the file, additional loads out of range read with their factors",
         kDemandFactors,
         "H\n1;Negative;-5;0\n2;Kitchen;65;1500\n3;Huge;1e308;0\n4;Low;0;-1e308\n"
         "5;Beyond;100;1.7976931348623157e308\n6;Below;100;-5e-324\n7;Over;100;1000000000.0000001\n",
         {"2|Kitchen|65|1500", "4|Low|0|-1e+308", "5|Beyond|100|1.79769e+308", "6|Below|100|-4.94066e-324",
          "7|Over|100|1e+09"},
         "Index;Name;Demand factor;Additional load\n2;Kitchen;65;1500\n4;Low;0;-1e308\n"
         "5;Beyond;100;1.7976931348623157e308\n6;Below;100;-5e-324\n7;Over;100;1000000000.0000001\n"
         "1;Negative;-5;0\n3;Huge;1e308;0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable(c.table.file, c.bytes);
        EXPECT_EQ(c.table.rows(), c.rows);
        EXPECT_TRUE(c.table.saveWhatWasRead());
        EXPECT_EQ(ReadTable(c.table.file), c.saved);
        // The second round must change nothing: lines moved to the end by the first save stay
        // there, and none is doubled or dropped.
        EXPECT_EQ(c.table.rows(), c.rows) << "read again";
        EXPECT_TRUE(c.table.saveWhatWasRead());
        EXPECT_EQ(ReadTable(c.table.file), c.saved) << "saved again";
    }
}

// Renaming, reordering and adding rows between reading and saving must not detach the extra
// fields: "main building" belongs to index 1 and "lab;2019" to index 3, wherever those rows now
// stand.
TEST_F(ElectricalTableRoundTrip, FieldsBeyondTheTablesFollowTheRowOfTheirIndex) {
    WriteTable("Distribution systems.csv",
               "H\n1;TN-S;1;0;4;2;1;main building\n2;TN-C;1;0;4;2;1\n3;IT;1;0;3;2;-1;lab;2019\n");
    std::vector<sDistributionSystem> systems = sDistributionSystem::Get();
    ASSERT_EQ(systems.size(), 3u);
    // A match by name would lose the extra field here.
    systems[0].name = "TN-S 400 V";
    // A match by position would give the fields of row 3 to row 2.
    std::swap(systems[1], systems[2]);
    // Index -1 asks for a number; the save gives 4, one past the greatest index 3. The record
    // holds line to line -1, line to ground 1 and then 2 wires, while the file puts the wires
    // before both, hence "2;-1;1" at the end of its line.
    systems.push_back({-1, "New", kPhaseSingle, kPhaseConfigurationNone, -1, 1, 2});
    ASSERT_TRUE(sDistributionSystem::Set(systems));
    EXPECT_EQ(ReadTable("Distribution systems.csv"),
              "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n"
              "1;TN-S 400 V;1;0;4;2;1;main building\n"
              "3;IT;1;0;3;2;-1;lab;2019\n"
              "2;TN-C;1;0;4;2;1\n"
              "4;New;0;2;2;-1;1\n");
}

// Numbers of every range a column takes read back as written. (Numbers near the limits of doubles read back
// exactly through any real column: TableTextTest.)
TEST_F(ElectricalTableRoundTrip, NumbersReadBackExactly) {
    // Values that show any rounding: 0.1 + 0.2 is 0.30000000000000004 and not 0.3, 100.0 / 3 has
    // no finite decimal form, 4.9e-324 is the smallest double above zero, and nextafter gives the
    // last double below each limit.
    const std::vector<sDemandFactor> factors{{1, "A", 1e-7, 0.1 + 0.2},
                                             {2, "B", std::nextafter(1000.0, 0.0), 4.9e-324},
                                             {3, "C", 100.0 / 3, std::nextafter(1e9, 0.0)},
                                             {4, "D", 1000, 1e9}};
    ASSERT_TRUE(sDemandFactor::SetFactors(factors));
    const std::vector<sDemandFactor> read = sDemandFactor::GetFactors();
    ASSERT_EQ(read.size(), factors.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Compared for equality, not nearness, as a single lost bit would be a failure.
        EXPECT_EQ(read[i].factor, factors[i].factor);
        EXPECT_EQ(read[i].additionalLoad, factors[i].additionalLoad);
    }
}

// The reader's report that goes with the factors to their users names each line not read, or read with a
// value unused, with the index it holds (none for a line whose index is no whole number of 32 bits), so
// that a classification naming it is told as not read rather than missing.
TEST_F(ElectricalTableRoundTrip, TheReportNamesEachLineNotReadWithTheIndexItHolds) {
    WriteTable("Demand factors.csv", "H\n1;Negative;-5;0\n2;Kitchen;65;1500\n4;Low;0;-1e308\n"
                                     "5;Both;2000;2e9\n6;Unread;abc;0\n-1;New;100;-1\nx;Nameless;1;0\n");
    const sDemandFactor::sTable table = sDemandFactor::GetTable();
    std::vector<std::string> read;
    for (const sDemandFactor& factor : table.factors)
        read.push_back(::Row(factor));
    // Index 4 is among the rows read and also among the faults: a load out of range does not cost
    // the row its factor.
    EXPECT_THAT(read, ElementsAre("2|Kitchen|65|1500", "4|Low|0|-1e+308"));
    std::vector<std::tuple<std::size_t, std::optional<int32_t>, std::string>> named;
    for (const VWFC::Definitions::TableFile::Fault& fault : table.faults)
        named.emplace_back(fault.line, fault.index, fault.reason.GetStdString());
    using Named = std::tuple<std::size_t, std::optional<int32_t>, std::string>;
    EXPECT_THAT(
        named,
        ElementsAre(
            Named(2, 1, "Demand factor -5 found, from 0 to 1000"),
            Named(4, 4,
                  "Additional load -1e308 found, from 0 to 1000000000: the row is read, the value is not "
                  "used"),
            Named(5, 5, "Demand factor 2000 found, from 0 to 1000"),
            Named(6, 6, "Demand factor \"abc\" is not a number"),
            Named(7, -1, "Index -1 marks a row not numbered yet"),
            Named(8, std::nullopt, "Index \"x\" is not a whole number")));
    // Missing tells two cases apart: index 6 is in the file but on an unreadable line, so the line
    // and reason are given, while index 3 is not there at all.
    EXPECT_EQ(table.Missing(6).GetStdString(),
              "Demand factors.csv, line 6: Demand factor \"abc\" is not a number");
    EXPECT_EQ(table.Missing(3).GetStdString(), "Demand factors.csv: no row holds index 3");
}

TEST_F(ElectricalTableRoundTrip, ASaveThatCannotBeWrittenIsRefusedAndChangesNothing) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Rewritten before each case, so the comparison at the end shows that a refused save left the
    // file byte for byte as it was.
    const std::string old = "Index;Name;Value;Min;Max\n1;230 V;230;207;253\n";
    struct Case {
        const char* what;
        std::function<VWFC::Definitions::TableFile::Saved()> save;
    };
    const Case cases[] = {
        {"an infinite value",
         [&] {
             // The minimum, value and maximum are in order, so only the infinite maximum can be
             // the reason for the refusal.
             std::vector<sVoltageDefinition> definitions{{1, "230 V", 230, 207, infinity}};
             return sVoltageDefinition::Set(definitions);
         }},
        {"no value",
         [] {
             std::vector<sVoltageDefinition> definitions{
                 {1, "230 V", std::numeric_limits<double>::quiet_NaN(), 207, 253}};
             return sVoltageDefinition::Set(definitions);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable("Voltage definitions.csv", old);
        // The result converts to false on failure and also carries the reason as text.
        const VWFC::Definitions::TableFile::Saved saved = c.save();
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.reason.GetStdString(), "a number to be written is not finite");
        EXPECT_EQ(ReadTable("Voltage definitions.csv"), old);
    }
    // The refusal is not special to voltages: the breaker table turns down an infinite value as
    // well.
    EXPECT_FALSE(sCircuitBreakerSize::Set({{1, infinity}}));
}

// A name holding a line end is written in quotes, as a spreadsheet writes it, its line end starting a line
// of the file; it reads back with the line end ("\r" and "\r\n" as "\n").
TEST_F(ElectricalTableRoundTrip, ANameWithALineEndIsWrittenInQuotes) {
    // Both kinds of line end are used, since "\r\n" has to become one "\n" and not two.
    ASSERT_TRUE(sDemandFactor::SetFactors({{1, "a\rb", 100, 0}, {2, "c\r\nd", 50, 0}}));
    EXPECT_EQ(ReadTable("Demand factors.csv"),
              "Index;Name;Demand factor;Additional load\n1;\"a\nb\";100;0\n2;\"c\nd\";50;0\n");
    EXPECT_THAT(Rows(sDemandFactor::GetFactors()), ElementsAre("1|a\nb|100|0", "2|c\nd|50|0"));
    std::vector<sDistributionSystem> systems{{1, "x\ny", kPhaseSingle, kPhaseConfigurationNone, -1, 1, 2}};
    ASSERT_TRUE(sDistributionSystem::Set(systems));
    // Written over two lines of the file, the row must still count as one record.
    ASSERT_EQ(sDistributionSystem::Get().size(), 1u);
    EXPECT_EQ(sDistributionSystem::Get()[0].name, "x\ny");
}

TEST_F(ElectricalTableRoundTrip, AWriteThatFailsIsReported) {
    // Without its folder the file cannot be created, so the write itself fails although the rows
    // are valid.
    std::filesystem::remove_all(Folder());
    EXPECT_FALSE(sCircuitBreakerSize::Set({{1, 6}}));
    std::vector<sVoltageDefinition> definitions{{-1, "230 V", 230, 207, 253}};
    EXPECT_FALSE(sVoltageDefinition::Set(definitions));
    // A failed save does not create the folder on its own.
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

} // namespace
