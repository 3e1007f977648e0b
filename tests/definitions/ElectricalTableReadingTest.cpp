// Reading the electrical table files: which lines each table takes, and files that are missing, empty or
// damaged.

#include "ElectricalTablesFixture.h"

#include <functional>
#include <span>

namespace {

using namespace MEP::Electrical;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One data line after a header, and the record it gives; none when the line is skipped.
struct LineCase {
    const char* line;
    const char* row;
};

class ElectricalTableReading : public ElectricalTablesFixture {
protected:
    void ExpectLines(const std::string& fileName, std::span<const LineCase> cases,
                     const std::function<std::vector<std::string>()>& read) {
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.line);
            WriteTable(fileName, std::string("header\n") + c.line + "\n");
            if (c.row) {
                EXPECT_THAT(read(), ElementsAre(c.row));
            } else {
                EXPECT_THAT(read(), IsEmpty());
            }
        }
    }
};

TEST_F(ElectricalTableReading, CircuitBreakerLines) {
    const LineCase cases[] = {
        {"5;16", "5|16"},  {"0;6", "0|6"},      {" 8 ; 12.5 ", "8|12.5"}, {"5;0", nullptr},
        {"7;-3", nullptr}, {"-1;16", nullptr},  {"5;16;1", nullptr},      {"5", nullptr},
        {"", nullptr},     {"5;16 A", nullptr}, {"five;16", nullptr},     {"5.5;16", nullptr},
        {"5;", nullptr},
    };
    ExpectLines("Circuit breakers.csv", cases, [] { return Rows(sCircuitBreakerSize::Get()); });
}

TEST_F(ElectricalTableReading, DemandFactorLines) {
    const LineCase cases[] = {
        {"2;Socket outlets;40;0", "2|Socket outlets|40|0"},
        {"4; Küche ;62.5;1500", "4|Küche|62.5|1500"},
        {"4;\" Küche \";62.5;1500", "4| Küche |62.5|1500"},
        {"3;HVAC;0;1000000000", "3|HVAC|0|1e+09"},
        {"3;HVAC;1000;0", "3|HVAC|1000|0"},
        {"3;HVAC;0;-2.5", "3|HVAC|0|-2.5"}, // an additional load out of range keeps its factor
        {"3;HVAC;0;1000000001", "3|HVAC|0|1e+09"},
        {"3;HVAC;0;1e999", nullptr},
        {"3;HVAC;-10;-2.5", nullptr},
        {"3;HVAC;-0.001;0", nullptr},
        {"3;HVAC;1000.001;0", nullptr},
        {"3;HVAC;1e308;0", nullptr},
        {"3;HVAC;1e999;0", nullptr},
        {"2;;40;0", nullptr},
        {"-1;Sockets;40;0", nullptr},
        {"2;Sockets;40", nullptr},
        {"2;Sockets;40;0;9", nullptr},
        {"2;Sockets;forty;0", nullptr},
        {"2;Sockets;40;", nullptr},
    };
    ExpectLines("Demand factors.csv", cases, [] { return Rows(sDemandFactor::GetFactors()); });
}

TEST_F(ElectricalTableReading, LoadClassificationLines) {
    // Columns: index, name, demand factor, type; the record holds the type before the name.
    const LineCase cases[] = {
        {"1;Lighting;1;1", "1|1|Lighting|1"},
        {"5;Other;-1;2", "5|2|Other|-1"},
        {"6;Unknown type;3;7", "6|7|Unknown type|3"},
        {"1;;1;1", nullptr},
        {"-1;Lighting;1;1", nullptr},
        {"1;Lighting;1", nullptr},
        {"1;Lighting;1;1;x", nullptr},
        {"1;Lighting;none;1", nullptr},
        {"1;Lighting;1;Power", nullptr},
    };
    ExpectLines("Load classifications.csv", cases,
                [] { return Rows(sLoadClassification::GetLoadClassifications()); });
}

TEST_F(ElectricalTableReading, VoltageDefinitionLines) {
    const LineCase cases[] = {
        {"3;230 V;230;207;253", "3|230 V|230|207|253"},
        {"3;230 V;230;207;253;spare;fields", "3|230 V|230|207|253"},
        {"3;230 V;230;207;253;", "3|230 V|230|207|253"},
        {"4;208 V;208;187.2;228.8", "4|208 V|208|187.2|228.8"},
        {"3;230 V;230;207", nullptr},
        {"-1;230 V;230;207;253", nullptr},
        {"3;;230;207;253", nullptr},
        {"3;230 V;230 V;207;253", nullptr},
        {"3;230 V;230;;253", nullptr},
        {"3;230 V;230;240;253", nullptr},
        {"3;230 V;230;207;220", nullptr},
        {"3;230 V;230;230;230", "3|230 V|230|230|230"},
    };
    ExpectLines("Voltage definitions.csv", cases, [] { return Rows(sVoltageDefinition::Get()); });
}

TEST_F(ElectricalTableReading, DistributionSystemLines) {
    // Columns: index, name, phase, configuration, wires, line to line, line to ground; the record holds the
    // wires last.
    const LineCase cases[] = {
        {"1;230/400 V TN-S;1;0;4;2;1", "1|230/400 V TN-S|1|0|2|1|4"},
        {"2;230 V;0;-1;2;-1;1", "2|230 V|0|-1|-1|1|2"},
        {"3;Extra;1;1;3;2;-1;more", "3|Extra|1|1|2|-1|3"},
        {"1;230/400 V TN-S;1;0;4;2", nullptr},
        {"-1;230/400 V TN-S;1;0;4;2;1", nullptr},
        {"1;;1;0;4;2;1", nullptr},
        {"1;TN-S;three;0;4;2;1", nullptr},
        {"1;TN-S;1;0;4;2;", nullptr},
    };
    ExpectLines("Distribution systems.csv", cases, [] { return Rows(sDistributionSystem::Get()); });
}

// A file saved without its header line begins with a row, whose index no header holds: it is read, not
// lost as a header. Any other first line is the header, whatever it holds.
TEST_F(ElectricalTableReading, TheFirstLineIsTheHeaderUnlessItBeginsWithAnIndex) {
    WriteTable("Circuit breakers.csv", "1;6\n2;10\n");
    EXPECT_THAT(Rows(sCircuitBreakerSize::Get()), ElementsAre("1|6", "2|10"));
    WriteTable("Circuit breakers.csv", "Nr;Wert\n1;6\n");
    EXPECT_THAT(Rows(sCircuitBreakerSize::Get()), ElementsAre("1|6"));
    WriteTable("Voltage definitions.csv", "\n1;230 V;230;207;253\n");
    EXPECT_THAT(Rows(sVoltageDefinition::Get()), ElementsAre("1|230 V|230|207|253"));
}

TEST_F(ElectricalTableReading, MissingOrEmptyFilesGiveEmptyTables) {
    const auto expectAllEmpty = [] {
        EXPECT_THAT(sCircuitBreakerSize::Get(), IsEmpty());
        EXPECT_THAT(sDemandFactor::GetFactors(), IsEmpty());
        EXPECT_THAT(sLoadClassification::GetLoadClassifications(), IsEmpty());
        EXPECT_THAT(sVoltageDefinition::Get(), IsEmpty());
        EXPECT_THAT(sDistributionSystem::Get(), IsEmpty());
    };
    expectAllEmpty();
    for (const char* file : {"Circuit breakers.csv", "Demand factors.csv", "Load classifications.csv",
                             "Voltage definitions.csv", "Distribution systems.csv"})
        WriteTable(file, "");
    expectAllEmpty();
    std::filesystem::remove_all(Folder());
    expectAllEmpty();
}

TEST_F(ElectricalTableReading, DamagedLinesLeaveTheOthersInFileOrder) {
    WriteTable("Demand factors.csv", "Index;Name;Demand factor;Additional load\n"
                                     "3;HVAC;100;0\n"
                                     ";;;;;;;;\n"
                                     "\n"
                                     "1;Lighting\n"
                                     "7;Kitchen;65;1500\r\n"
                                     "1;Lighting;100;0\n");
    EXPECT_THAT(Rows(sDemandFactor::GetFactors()),
                ElementsAre("3|HVAC|100|0", "7|Kitchen|65|1500", "1|Lighting|100|0"));
}

// The host reads bytes that are not UTF-8 as U+FFFD, the letters lost: the file is refused whole and named,
// rather than shown and written back with its letters lost.
TEST_F(ElectricalTableReading, BytesThatAreNotUTF8RefuseTheFileWhole) {
    WriteTable("Voltage definitions.csv", "Index;Name;Value;Min;Max\r\n"
                                          "1;230 V;230;207;253\r\n"
                                          "\xff\xfe;\x80\x81;\xc3\r\n"
                                          "2;400 \xff V;400;360;440\r\n"
                                          "3;120 V;12\xff;108;132\r\n"
                                          "4;208 V;208;187.2;228.8");
    const std::string bytes = ReadTable("Voltage definitions.csv");
    app.ClearAlerts();
    EXPECT_THAT(sVoltageDefinition::Get(), IsEmpty());
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                ::testing::StartsWith("Line 3: the file is not UTF-8"));
    std::vector<sVoltageDefinition> definitions{{-1, "240 V", 240, 216, 264}};
    EXPECT_FALSE(sVoltageDefinition::Set(definitions));
    EXPECT_EQ(ReadTable("Voltage definitions.csv"), bytes);
}

} // namespace
