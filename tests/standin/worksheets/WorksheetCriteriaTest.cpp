// The objects a database row lists: each form of criterion over a drawing with a part on the layer, one in a
// group, a segment-like part of kind 2, one in a viewport group and a line without the record; and criteria
// the host cannot read, which list nothing.

#include "standin/document/ViewportGroups.h"
#include "standin/worksheets/WorksheetCriterion.h"
#include "standin/worksheets/WorksheetFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Puts one criterion at a time into the head cell of a fresh "Report" sheet, recalculates, and
// compares the material text of each sub-row with the expected list. SetUp gives each part its own
// material, so a listed text shows which object was chosen and in what order. Report fills the
// cells, and Shown recalculates before it reads. The looping tests delete their sheet on each
// pass, because Report uses the same name again and a taken name is refused.
class WorksheetCriteriaTest : public WorksheetFixture {
protected:
    // The base SetUp must run first: it makes the "Part" format that the helper attaches. The
    // order of creation here is the drawing order the tests expect: A, B, S, D.
    void SetUp() override {
        WorksheetFixture::SetUp();
        Part({{"Material", "A"}});
        HostObject* group = doc.CreateObject(ObjectKinds::Group);
        Part({{"Material", "B"}}, group);
        // The only part with Kind 2; the others keep the field's default of "1", so a test on Kind
        // separates S from the rest.
        Part({{"Material", "S"}, {"Kind", "2"}});
        HostObject* viewport = doc.CreateObject(ObjectKinds::Group);
        // The mark is what sets this group apart from the plain one above: with NOTINREFDLVP its
        // member D is left out, while B stays in.
        Standin::MarkViewportGroup(viewport);
        Part({{"Material", "D"}}, viewport);
        // Carries no record, so an R IN term must pass it over; if it were listed, an extra
        // sub-row would break the comparison.
        doc.CreateObject(ObjectKinds::Line);
    }
};

struct WorksheetCriterionCase {
    const char* what;
    const char* criterion;
    // Compared element by element, so a wrong order or a surplus object fails as well as a missing
    // one.
    std::vector<std::string> listed; // by material, in drawing order
};

TEST_F(WorksheetCriteriaTest, EachTermChoosesTheListedObjects) {
    // The first case traced: INOBJECT reaches B and D inside their groups, NOTINREFDLVP drops D,
    // and Kind<>'2' drops S, which leaves A and B. Without INOBJECT both B and D fall away, as in
    // the plain form. Against '2.0' the stored "2" counts as equal, so S is dropped there too. A
    // field the record lacks fails even a "<>" test.
    const WorksheetCriterionCase cases[] = {
        {"component form: kind 2 left out, group members in, viewport groups out",
         "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['Part']) & ('Part'.'Kind'<>'2')))",
         {"A", "B"}},
        {"nested form", "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['Part'])))", {"A", "B", "S"}},
        {"plain form: objects placed on the layer only",
         "=DATABASE((NOTINREFDLVP & (R IN['Part'])))",
         {"A", "S"}},
        {"viewport groups in without NOTINREFDLVP",
         "=DATABASE((INOBJECT & (R IN['Part'])))",
         {"A", "B", "S", "D"}},
        {"equal test, format named in another letter case",
         "=DATABASE(((R IN['part']) & ('Part'.'Kind'='2')))",
         {"S"}},
        {"numbers compare as numbers",
         "=DATABASE((INOBJECT & (R IN['Part']) & ('Part'.'Kind'<>'2.0')))",
         {"A", "B", "D"}},
        {"terms right inside DATABASE(...), without a pair of parentheses of their own",
         "=DATABASE(INOBJECT & NOTINREFDLVP & (R IN ['Part']))",
         {"A", "B", "S"}},
        {"blanks and letter case of the keywords",
         "= database ( ( inobject&notinrefdlvp&( r in [ 'Part' ] ) ) )",
         {"A", "B", "S"}},
        {"no object carries the record", "=DATABASE(((R IN['Missing'])))", {}},
        {"a field test fails without the field",
         "=DATABASE(((R IN['Part']) & ('Part'.'Colour'<>'red')))",
         {}},
    };
    for (const WorksheetCriterionCase& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle sheet = Report(c.criterion, {"='Part'.'Material'"});
        // Asked before any recalculation: the kind of row follows from the formula in column 0,
        // not from what it lists.
        EXPECT_TRUE(sdk.IsWorksheetDatabaseRow(sheet, 2));
        EXPECT_THAT(Shown(sheet), ElementsAreArray(c.listed));
        doc.Delete(sheet);
    }
}

// Instances of two symbol definitions, named by the material of their Part record: on the layer, in a
// group, in a plug-in object; a line with the record that is no instance.
class WorksheetSymbolCriterionTest : public WorksheetFixture {
protected:
    // Drawing order is V-layer, the line, V-group, P-layer, V-plugin; the expected lists below
    // keep it.
    void SetUp() override {
        WorksheetFixture::SetUp();
        HostObject* valve = doc.CreateSymbolDefinition("Valve");
        HostObject* pump = doc.CreateSymbolDefinition("Pump");
        Instance(valve, "V-layer");
        // Has the record but is no instance, so an S term that looked only at records would
        // wrongly list it.
        Part({{"Material", "line"}});
        Instance(valve, "V-group", doc.CreateObject(ObjectKinds::Group));
        Instance(pump, "P-layer");
        // The parametric type is defined before an object of it is created; the skid then serves
        // as the container of the last instance.
        doc.DefineParametricType({"QV_Skid", "Skid", {}});
        HostObject* skid = doc.CreateParametric("QV_Skid");
        ASSERT_NE(skid, nullptr);
        Instance(valve, "V-plugin", skid);
    }

    // Without a container the instance goes on the layer. A failed ASSERT here leaves only this
    // helper, not SetUp, but GoogleTest then does not run the test body.
    void Instance(HostObject* definition, const char* material, HostObject* container = nullptr) {
        HostObject* instance = doc.CreateSymbolInstance(definition, container);
        ASSERT_NE(instance, nullptr);
        HostObject* record = doc.AttachRecord(instance, part);
        ASSERT_TRUE(Standin::Document::SetFieldValue(
            record, Standin::Document::FieldIndex(record, "Material"), material));
    }
};

TEST_F(WorksheetSymbolCriterionTest, ASymbolTermListsTheInstancesOfItsDefinition) {
    // None of these criteria has an R IN term; the record is there for the column's text and for
    // the field test. That test removes V-group from the three Valve instances, leaving V-layer
    // and V-plugin.
    const WorksheetCriterionCase cases[] = {
        {"inside groups and plug-in objects too",
         "=DATABASE(INOBJECT & (S = 'Valve'))",
         {"V-layer", "V-group", "V-plugin"}},
        {"placed on the layer only", "=DATABASE(((S = 'Valve')))", {"V-layer"}},
        {"the name in another letter case, blanks around",
         "=DATABASE(INOBJECT & ( s='valve' ))",
         {"V-layer", "V-group", "V-plugin"}},
        {"another definition", "=DATABASE(INOBJECT & (S = 'Pump'))", {"P-layer"}},
        {"with a field test",
         "=DATABASE(INOBJECT & (S = 'Valve') & ('Part'.'Material'<>'V-group'))",
         {"V-layer", "V-plugin"}},
        {"no definition of that name", "=DATABASE(INOBJECT & (S = 'Missing'))", {}},
        {"a name with a quote cannot be read", "=DATABASE(INOBJECT & (S = 'Val've'))", {}},
    };
    for (const WorksheetCriterionCase& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle sheet = Report(c.criterion, {"='Part'.'Material'"});
        EXPECT_THAT(Shown(sheet), ElementsAreArray(c.listed));
        doc.Delete(sheet);
    }
}

TEST_F(WorksheetCriteriaTest, ACriterionThatCannotBeReadListsNothing) {
    // One unreadable term spoils the whole criterion. In the first entry the R IN term alone would
    // list A and S, yet nothing may be listed: the unknown term is not simply skipped.
    const char* const unreadable[] = {
        "=DATABASE(((R IN['Part']) & BOGUS))",               // an unknown term
        "=DATABASE((R IN['Part']))",                         // a term without its parentheses
        "=DATABASE(((R IN['Part'])",                         // not closed
        "=DATABASE(((R IN['Part']) & ('Part'.'Kind'<>'2))",  // one parenthesis short
        "=DATABASE(())",                                     // an empty term
        "=DATABASE(((R IN['Part']) & ))",                    // an empty term after "&"
        "=DATABASE(((R IN['Part')))",                        // a bracket not closed
        "=DATABASE(((R IN['Part']) & ('Part'.'Kind'>'2')))", // a comparison the host does not know
        "=DATABASE(((R IN['Part']))) + 1",                   // more after the criterion
    };
    for (const char* criterion : unreadable) {
        SCOPED_TRACE(criterion);
        MCObjectHandle sheet = Report(criterion, {"='Part'.'Material'"});
        // The row's kind depends on the head "=DATABASE(", which all these formulas have, so an
        // unreadable rest gives an empty database row and not an ordinary one.
        EXPECT_TRUE(sdk.IsWorksheetDatabaseRow(sheet, 2)) << "still a database row";
        EXPECT_THAT(Shown(sheet), IsEmpty());
        doc.Delete(sheet);
    }
}

TEST_F(WorksheetCriteriaTest, OnlyACriterionMakesADatabaseRow) {
    // The formula names the format but has no DATABASE head, so row 2 is an ordinary row and has
    // no sub-rows to show.
    MCObjectHandle sheet = Report("='Part'", {"='Part'.'Material'"});
    EXPECT_FALSE(sdk.IsWorksheetDatabaseRow(sheet, 2));
    EXPECT_FALSE(sdk.IsWorksheetDatabaseRow(sheet, 1));
    EXPECT_FALSE(sdk.IsWorksheetDatabaseRow(sheet, 3)) << "outside the worksheet";
    EXPECT_THAT(Shown(sheet), IsEmpty());

    ASSERT_TRUE(sdk.SetWorksheetCellFormula(sheet, {2, 0}, {2, 0}, "=DATABASE(((R IN['Part'])))"));
    // Must stand before the call of Shown, which recalculates: typing the criterion alone lists
    // nothing yet.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 0) << "listed at the next recalculation";
    EXPECT_THAT(Shown(sheet), ElementsAreArray({"A", "S"}));

    // Clearing the head cell ends the database row; the A and S listed before must not linger
    // after the recalculation.
    ASSERT_TRUE(sdk.SetWorksheetCellFormula(sheet, {2, 0}, {2, 0}, ""));
    EXPECT_THAT(Shown(sheet), IsEmpty()) << "a row that is a database row no more lists nothing";
}

// A database row is known by its head alone: "=", the name in any letter case and "(", blanks between them.
TEST(WorksheetCriterionHead, IsReadFromTheFormulasStart) {
    // Tabs and line breaks count as blanks, but a blank before "=" does not pass. Only the opening
    // is read: "= database (" is a head although no term or closing parenthesis follows.
    const std::pair<const char*, bool> heads[] = {
        {"=DATABASE(((R IN['Part'])))", true},
        {"= database (", true},
        {"=\tDataBase\r\n(", true},
        {"=DATABASE", false},
        {"=DATABASEX(", false},
        {"DATABASE(", false},
        {" =DATABASE(", false},
        {"=DATA(", false},
        {"", false},
        {"=", false},
        {"='DATABASE('", false},
    };
    for (const auto& [formula, head] : heads)
        EXPECT_EQ(Standin::IsWorksheetCriterion(formula), head) << formula;
}

TEST_F(WorksheetCriteriaTest, ARecalculationFollowsTheDrawing) {
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'"});
    EXPECT_THAT(Shown(sheet), ElementsAreArray({"A", "S"}));
    Part({{"Material", "N"}});
    // The new part N is in the drawing, but the sheet keeps its two sub-rows until Shown
    // recalculates and makes them three.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 2) << "until recalculated";
    EXPECT_THAT(Shown(sheet), ElementsAreArray({"A", "S", "N"}));
}

} // namespace
