// The descriptions of the default report worksheets: their names from the types' string tables, the
// criterion of each, the key column first and the conditional columns only for their types.

#include "annotation/DefaultReportDefinitions.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Definition = cWorkSheetManager::sWorkSheetDefinition;

// The three kinds of criterion the tests tell apart: Component has both INOBJECT and the
// ComponentType term, Nested has INOBJECT without that term, and Plain has neither.
enum class ReportForm { Component, Nested, Plain };

// What one worksheet should look like. The place of a row in the table counts too, because the
// first test compares definition i with row i, so a new report has to be entered at its own
// position.
struct ReportCase {
    const char* name;
    // Stands in the criterion as the record asked for, and again at the start of the cell formula
    // of every column after the key.
    const char* universalName;
    ReportForm form;
    // A value of 8 therefore means the key column at index 0 and seven field columns at indexes 1
    // to 7.
    size_t columns; // the key column included
};

// Names as the string tables give them; column counts by group of types.
const ReportCase kReportCases[] = {
    {"Zeruzid_Pipe Component Report", "QV_PipeComponent", ReportForm::Component, 8},
    {"Zeruzid_Duct Component Report", "QV_DuctComponent", ReportForm::Component, 8},
    {"Zeruzid_Cable Carrier Component Report", "QV_CablecarrierComponent", ReportForm::Component, 9},
    {"Zeruzid_Pipe Placeholder Report", "QV_PipePlaceholder", ReportForm::Component, 8},
    {"Zeruzid_Duct Placeholder Report", "QV_DuctPlaceholder", ReportForm::Component, 8},
    {"Zeruzid_Cable Carrier Placeholder Report", "QV_CablecarrierPlaceholder", ReportForm::Component, 9},
    {"Zeruzid_Electrical switch Report", "QV_ElectricalSwitch", ReportForm::Plain, 7},
    {"Zeruzid_Communication device Report", "QV_CommunicationDevice", ReportForm::Plain, 5},
    {"Zeruzid_Data device Report", "QV_DataDevice", ReportForm::Plain, 5},
    {"Zeruzid_Electrical fixture Report", "QV_ElectricalFixture", ReportForm::Plain, 5},
    {"Zeruzid_Electrical device Report", "QV_ElectricalDevice", ReportForm::Plain, 5},
    {"Zeruzid_Fire alarm device Report", "QV_FireAlarmDevice", ReportForm::Plain, 5},
    {"Zeruzid_Lighting fixture Report", "QV_LightingFixture", ReportForm::Plain, 5},
    {"Zeruzid_Nurse-call device Report", "QV_NurseCallDevice", ReportForm::Plain, 5},
    {"Zeruzid_Security device Report", "QV_SecurityDevice", ReportForm::Plain, 5},
    {"Zeruzid_Telephone device Report", "QV_TelephoneDevice", ReportForm::Plain, 5},
    {"Zeruzid_Junction box Report", "QV_Junctionbox", ReportForm::Plain, 5},
    {"Zeruzid_Data switch Report", "QV_DataSwitch", ReportForm::Plain, 5},
    {"Zeruzid_Branch panel Report", "QV_BranchPanel", ReportForm::Plain, 6},
    {"Zeruzid_Switchboard Report", "QV_SwitchBoard", ReportForm::Plain, 6},
    {"Zeruzid_Data panel Report", "QV_DataPanel", ReportForm::Plain, 5},
    {"Zeruzid_Duct accessory Report", "QV_DuctAccessory", ReportForm::Plain, 4},
    {"Zeruzid_Pipe accessory Report", "QV_PipeAccessory", ReportForm::Plain, 4},
    {"Zeruzid_Plumbing fixture Report", "QV_PlumbingFixture", ReportForm::Plain, 6},
    {"Zeruzid_Mechanical equipment Report", "QV_MechanicalEquipment", ReportForm::Plain, 5},
    {"Zeruzid_Void Report", "QV_Void", ReportForm::Plain, 10},
    {"Zeruzid_Symbol Object Report", "QV_SymbolObject", ReportForm::Plain, 10},
    {"Zeruzid_Radiator Report", "QV_Radiator", ReportForm::Plain, 16},
    {"Zeruzid_Insulation Report", "QV_Insulation", ReportForm::Nested, 10},
    {"Zeruzid_Lining Report", "QV_Lining", ReportForm::Nested, 10},
};

// The form a criterion takes, told by its terms.
ReportForm FormOf(const std::string& criterion) {
    // This term has to be looked for first. A Component criterion contains INOBJECT as well, so
    // with the two checks swapped "Zeruzid_Duct Component Report" would be taken for Nested.
    if (criterion.find("'ComponentType'<>'2'") != std::string::npos)
        return ReportForm::Component;
    return criterion.find("INOBJECT") != std::string::npos ? ReportForm::Nested : ReportForm::Plain;
}

// The titles of a definition's columns, as their title formulas show them.
std::vector<std::string> Titles(const Definition& definition) {
    std::vector<std::string> titles;
    // Each column is a pair, the title formula first and the cell formula second. The title keeps
    // its formula form, so expected values are written as "='Type'" and not as "Type".
    for (const auto& column : definition.columns)
        titles.push_back(column.first.GetStdString());
    return titles;
}

class DefaultReportDefinitions : public HostFixture {
protected:
    // The result refers into the caller's vector, so that vector must outlive it. The tests
    // therefore keep the definitions in a local variable; passing the result of Definitions()
    // directly would leave a dangling reference.
    const Definition& Named(const std::vector<Definition>& definitions, const char* name) {
        const auto found = std::ranges::find(definitions, TXString(name), &Definition::name);
        EXPECT_NE(found, definitions.end()) << name;
        return *found;
    }
};

// Walks the definitions and the table side by side, checking for each worksheet the parts that
// follow a common pattern. Full criteria and particular columns are left to the tests below.
TEST_F(DefaultReportDefinitions, ThirtyWorksheetsInOrderWithTheirCriteriaSizesAndKeyColumn) {
    const std::vector<Definition> definitions = DefaultReports::Definitions();
    // Fatal on purpose: the loop runs to definitions.size() and indexes kReportCases with the same
    // i, so a longer list would read past the end of the table.
    ASSERT_EQ(definitions.size(), std::size(kReportCases));
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty()) << "every type's table has its localized name";
    for (size_t i = 0; i < definitions.size(); ++i) {
        const ReportCase& wanted = kReportCases[i];
        const Definition& definition = definitions[i];
        // Names the report in each failure inside the loop, where the index alone would say
        // little.
        SCOPED_TRACE(wanted.name);
        EXPECT_EQ(definition.name, wanted.name);
        const std::string criterion = definition.criterion.GetStdString();
        EXPECT_EQ(FormOf(criterion), wanted.form) << criterion;
        // The quotes and brackets are part of the search text, so a longer record name that merely
        // begins with the wanted one does not match.
        EXPECT_NE(criterion.find("(R IN['" + std::string(wanted.universalName) + "'])"), std::string::npos);
        // Row 1 takes the titles, and row 2 the criterion and the cell formulas.
        EXPECT_EQ(definition.rowCount, 2);
        // Fatal as well, since columns[0] is read next. The smallest count in the table is 4, so
        // that element exists once this holds.
        ASSERT_EQ(definition.columns.size(), wanted.columns);
        EXPECT_EQ(definition.columns[0].first, "='Internal Index'");
        // The key comes from a script and not from a record field, which is why the loop over the
        // field formulas starts at 1.
        EXPECT_EQ(definition.columns[0].second, "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')");
        for (size_t k = 1; k < definition.columns.size(); ++k) {
            const std::string cell = definition.columns[k].second.GetStdString();
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test: "='QV_Void'.'strID'" gives 0 for QV_Void, and a formula naming another
            // record gives npos.
            EXPECT_EQ(cell.rfind("='" + std::string(wanted.universalName) + "'.'", 0), 0u) << cell;
        }
    }
}

// Compares whole criteria, one report for each form, where the first test only looks for
// fragments. A change in the order of terms or in the parentheses shows up here.
TEST_F(DefaultReportDefinitions, EachCriterionFormListsItsObjects) {
    const std::vector<Definition> definitions = DefaultReports::Definitions();
    struct Case {
        const char* report;
        const char* criterion;
    };
    const Case cases[] = {
        {"Zeruzid_Duct Component Report", "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['QV_DuctComponent']) & "
                                          "('QV_DuctComponent'.'ComponentType'<>'2')))"},
        {"Zeruzid_Lining Report", "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['QV_Lining'])))"},
        {"Zeruzid_Radiator Report", "=DATABASE((NOTINREFDLVP & (R IN['QV_Radiator'])))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Named(definitions, c.report).criterion, c.criterion) << c.report;
}

// The conditions name the cable-carrier types in another letter case than the table's universal names.
TEST_F(DefaultReportDefinitions, ConditionalColumnsAppearOnlyForTheirTypes) {
    const std::vector<Definition> definitions = DefaultReports::Definitions();
    using ::testing::Contains;
    using ::testing::Not;
    struct Case {
        const char* report;
        const char* title;
        // False means that the title may not occur at any position of the worksheet.
        bool shown;
    };
    // Types that have a column stand beside similar ones that lack it: cable carriers have 'Type'
    // where pipes and ducts do not, which fits their 9 columns against 8. Titles are compared
    // whole, so the "='User defined type'" of mechanical equipment does not count as "='Type'".
    const Case cases[] = {
        {"Zeruzid_Cable Carrier Component Report", "='Type'", true},
        {"Zeruzid_Cable Carrier Placeholder Report", "='Type'", true},
        {"Zeruzid_Pipe Component Report", "='Type'", false},
        {"Zeruzid_Duct Placeholder Report", "='Type'", false},
        {"Zeruzid_Electrical switch Report", "='User defined type'", true},
        {"Zeruzid_Lighting fixture Report", "='User defined type'", false},
        {"Zeruzid_Branch panel Report", "='Distribution System'", true},
        {"Zeruzid_Switchboard Report", "='Distribution System'", true},
        {"Zeruzid_Data panel Report", "='Distribution System'", false},
        {"Zeruzid_Plumbing fixture Report", "='Type'", true},
        {"Zeruzid_Mechanical equipment Report", "='User defined type'", true},
        {"Zeruzid_Mechanical equipment Report", "='Type'", false},
        {"Zeruzid_Duct accessory Report", "='User defined type'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + c.title);
        const std::vector<std::string> titles = Titles(Named(definitions, c.report));
        if (c.shown)
            EXPECT_THAT(titles, Contains(c.title));
        else
            EXPECT_THAT(titles, Not(Contains(c.title)));
    }
}

// Pins positions and the pairing of title with field, which the column counts and prefix checks of
// the first test would let slip.
TEST_F(DefaultReportDefinitions, ColumnsFollowTheirListsWithTitlesAndFields) {
    const std::vector<Definition> definitions = DefaultReports::Definitions();
    const Definition& carrier = Named(definitions, "Zeruzid_Cable Carrier Component Report");
    // ElementsAre asks for exactly these nine titles in this order, so an extra, missing or moved
    // column fails.
    EXPECT_THAT(Titles(carrier),
                ::testing::ElementsAre("='Internal Index'", "='Material'", "='Type'", "='Component'",
                                       "='Family'", "='FamilyType'", "='Shape'", "='Size'", "='Length'"));
    // Index 3 is the column titled 'Component', yet its field is 'ComponentType'. Title and field
    // name are separate values and may differ, as with 'Family' and 'strFamily' at index 4.
    EXPECT_EQ(carrier.columns[3].second, "='QV_CablecarrierComponent'.'ComponentType'");
    EXPECT_EQ(carrier.columns[4].second, "='QV_CablecarrierComponent'.'strFamily'");

    const Definition& voids = Named(definitions, "Zeruzid_Void Report");
    // Index 1 is the first column after the key.
    EXPECT_EQ(voids.columns[1].first, "='ID'");
    EXPECT_EQ(voids.columns[1].second, "='QV_Void'.'strID'");

    const Definition& sw = Named(definitions, "Zeruzid_Electrical switch Report");
    // The conditional column sits at index 2 of 0 to 6, inside the list and not appended at its
    // end, so the columns after it shift by one when it is present.
    EXPECT_EQ(sw.columns[2].first, "='User defined type'");
    EXPECT_EQ(sw.columns[2].second, "='QV_ElectricalSwitch'.'CustomType'");
    EXPECT_EQ(sw.columns[5].second, "='QV_ElectricalSwitch'.'Symbol'");
    EXPECT_EQ(sw.columns[5].first, "='Symbol (primary)'");
}

} // namespace
