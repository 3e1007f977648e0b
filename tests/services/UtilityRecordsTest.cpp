// Records of objects and the record formats of the document: copying record data by style group, getting
// or creating formats, listing and unhiding them, attaching missing records.

#include "services/UtilityRecords.h"
#include "frame/UndoSupport.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

using Standin::Document;

// Checks Utility's record functions on formats and records that the tests build in the document
// themselves. Format makes a format with its fields and visibility, and Value reads a field of an
// attached record by name. The tests then compare field texts, visibility, alerts and undo
// records. Where nothing may change, they compare the whole saved document before and after.
class UtilityRecordsTest : public HostFixture {
protected:
    Document& Doc() { return app.Doc(); }

    // Visibility is written explicitly through variable 900 in both cases, so a test does not
    // depend on how a new format starts out.
    HostObject* Format(const char* name, const std::vector<FieldRow>& fields, bool visible = true) {
        HostObject* format = Doc().CreateRecordFormat(name);
        for (const FieldRow& field : fields)
            Doc().AddField(format, Field(field.name.c_str(), field.style, field.defaultValue.c_str()));
        Doc().SetObjectVariable(format, 900, TVariableBlock(visible));
        return format;
    }

    // An unknown field reads as "", just like an empty one, so expected values should be non-empty
    // where the field's existence matters.
    static std::string Value(const HostObject* record, const char* field) {
        return Document::FieldValue(record, Document::FieldIndex(record, field)).value_or("").GetStdString();
    }
};

// Fields are paired by name, not position: Note comes fifth in the source but first in the target.
// All target fields have style 4, so differences in the resulting texts follow from the source
// styles. The 12.7 in Count arrives as 12, cut rather than rounded, and 2.50 arrives as 2.5.
TEST_F(UtilityRecordsTest, TransferCopiesBySourceStyleGroup) {
    HostObject* source = Format("Source", {{"Count", 1, "0"},
                                           {"Flag", 2, "FALSE"},
                                           {"Ratio", 3, "0"},
                                           {"Length", 7, "0"},
                                           {"Note", 4, ""},
                                           {"Choice", 8, ""},
                                           {"Handle", 5, ""}});
    // The defaults "-" and "kept" mark untouched fields: a "-" left over would mean a missed copy,
    // while "kept" must survive. Handle survives because its source style is not transferred,
    // Extra because the source has no such field.
    HostObject* target = Format("Target", {{"Note", 4, "-"},
                                           {"Count", 4, "-"},
                                           {"Flag", 4, "-"},
                                           {"Ratio", 4, "-"},
                                           {"Length", 4, "-"},
                                           {"Choice", 4, "-"},
                                           {"Handle", 4, "kept"},
                                           {"Extra", 4, "kept"}});
    HostObject* object = Doc().CreateObject(ObjectKinds::Locus);
    HostObject* from = Doc().AttachRecord(object, source);
    HostObject* to = Doc().AttachRecord(object, target);
    const std::pair<const char*, const char*> values[] = {
        {"Count", "12.7"},  {"Flag", "true"},  {"Ratio", "2.50"}, {"Length", "1000.000"},
        {"Note", "a note"}, {"Choice", "Red"}, {"Handle", "x"}};
    for (const auto& [field, value] : values)
        Doc().SetFieldValue(from, Document::FieldIndex(from, field), value);

    // The result counts the fields of the source, not the values written: Handle is among the
    // seven although its target keeps its old text.
    EXPECT_EQ(Utility::TransferRecordData(from, to), 7);

    const std::pair<const char*, const char*> expected[] = {
        {"Count", "12"},    {"Flag", "TRUE"},  {"Ratio", "2.5"},   {"Length", "1000"},
        {"Note", "a note"}, {"Choice", "Red"}, {"Handle", "kept"}, {"Extra", "kept"}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(Value(to, field), value) << field;
}

TEST_F(UtilityRecordsTest, GetFormatCreatesAHiddenOrVisibleFormatInTheOpenEvent) {
    bool created = false;
    MCObjectHandle format = nullptr;
    {
        // The event closes with this scope, so its records have to be examined inside it. Creating
        // the format leaves a single record there.
        CUndoSupport undo(21, "Formats");
        format = Utility::GetFormat(created, "Systems_Piping", false);
        ASSERT_EQ(Doc().Journal().OpenEvents().size(), 1u);
        const auto& records = Doc().Journal().OpenEvents()[0].records;
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::AfterSwap);
    }
    EXPECT_TRUE(created);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->kind, ObjectKinds::RecordFormat);
    EXPECT_EQ(VisibilityOf(Doc(), format), false);
    // This overload does without the created flag. Here the format is made with no CUndoSupport in
    // place.
    EXPECT_EQ(VisibilityOf(Doc(), Utility::GetFormat("Shown", true)), true);
}

// An existing object is returned unchanged: the hidden format stays hidden although a visible one
// was asked for. The name may also belong to something that is no record format, such as the
// symbol here, so callers must check the kind before using the result as a format. An empty name
// gives null and creates nothing.
TEST_F(UtilityRecordsTest, GetFormatHandsBackWhateverBearsTheName) {
    HostObject* existing = Format("Existing", {}, false);
    HostObject* symbol = Doc().CreateSymbolDefinition("Taken");
    const auto before = Doc().Save();
    bool created = false;
    EXPECT_EQ(Utility::GetFormat(created, "Existing", true), existing);
    EXPECT_EQ(Utility::GetFormat(created, "Taken", true), symbol);
    EXPECT_EQ(Utility::GetFormat(created, "", true), nullptr);
    EXPECT_FALSE(created);
    EXPECT_EQ(Doc().Save(), before);
}

class RecordListTest : public UtilityRecordsTest {
protected:
    // The three formats cover the cases the flags must tell apart: a visible one, a hidden one of
    // a plug-in type and a hidden ordinary one. Their order of creation is also the order expected
    // in the lists.
    void SetUp() override {
        UtilityRecordsTest::SetUp();
        Format("Visible", {});
        Doc().DefineParametricType({"QV_Pump", "Pump", {}});
        Doc().ParametricFormat("QV_Pump"); // hidden, as the host makes parametric formats
        Format("Hidden", {}, false);
    }
};

using RecordList = Utility::RecordList;

// Each entry pairs the format's name with the name to show, which differ only for the plug-in
// type. Its format is listed whenever parametric formats are asked for, even though it is hidden.
// The hidden flag matters only when ordinary formats are asked for alone: without it "Hidden" is
// left out, yet asking for both groups lists it either way. Hidden alone selects nothing.
TEST_F(RecordListTest, FlagsChooseTheFormats) {
    const RecordList visible = {{"Visible", "Visible"}};
    const RecordList parametric = {{"QV_Pump", "Pump"}};
    struct Case {
        bool nonParametric, parametricFlag, hidden;
        RecordList expected;
    };
    const Case cases[] = {
        {true, false, false, visible},
        {false, true, false, parametric},
        {false, true, true, parametric},
        {true, false, true, {{"Visible", "Visible"}, {"Hidden", "Hidden"}}},
        {true, true, false, {{"Visible", "Visible"}, {"QV_Pump", "Pump"}, {"Hidden", "Hidden"}}},
        {true, true, true, {{"Visible", "Visible"}, {"QV_Pump", "Pump"}, {"Hidden", "Hidden"}}},
        {false, false, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::LoadRecordList(c.nonParametric, c.parametricFlag, c.hidden), c.expected)
            << c.nonParametric << c.parametricFlag << c.hidden;
}

// One alert is raised for each format that was actually hidden, so "Visible" is not named. The
// text is the format's own name, QV_Pump, not the display name Pump. The second call finds nothing
// hidden, and the count stays at two.
TEST_F(RecordListTest, UnhideShowsEveryHiddenFormatAndNamesIt) {
    Utility::UnhideAllRecords();
    for (const char* name : {"Visible", "QV_Pump", "Hidden"})
        EXPECT_EQ(VisibilityOf(Doc(), Doc().Find(name)), true) << name;
    ASSERT_EQ(app.Alerts().size(), 2u);
    EXPECT_EQ(app.Alerts()[0].text, "QV_Pump");
    EXPECT_EQ(app.Alerts()[1].text, "Hidden");
    EXPECT_EQ(app.Alerts()[1].advice, "");

    Utility::UnhideAllRecords();
    EXPECT_EQ(app.Alerts().size(), 2u) << "nothing left to unhide";
}

TEST_F(UtilityRecordsTest, ForceRecordAttachesAMissingRecordToPlugInObjects) {
    HostObject* tag = Format("Tag", {{"Zone", 4, "North"}});
    Doc().DefineParametricType({"QV_Pump", "Pump", {}});
    HostObject* pump = Doc().CreateParametric("QV_Pump");

    Utility::ForceRecord(pump, "Tag");
    // Repeating the call must not attach a second record, which is why the records are counted
    // below rather than just looked up.
    Utility::ForceRecord(pump, "Tag");
    ASSERT_EQ(Document::RecordByName(pump, "Tag") != nullptr, true);
    int tags = 0;
    for (const HostObject* record : pump->records)
        tags += record->recordFormat == tag;
    EXPECT_EQ(tags, 1);
}

TEST_F(UtilityRecordsTest, BadInputChangesNothing) {
    HostObject* tag = Format("Tag", {{"Zone", 4, "North"}});
    Doc().CreateSymbolDefinition("Symbol");
    Doc().DefineParametricType({"QV_Pump", "Pump", {}});
    HostObject* pump = Doc().CreateParametric("QV_Pump");
    HostObject* locus = Doc().CreateObject(ObjectKinds::Locus);
    HostObject* record = Doc().AttachRecord(locus, tag);
    // Taken after the tag record is attached to the locus, so the comparison at the end covers
    // that record's values too.
    const auto before = Doc().Save();

    Utility::ForceRecord(locus, "Tag");    // not a plug-in object
    Utility::ForceRecord(pump, "Missing"); // no such format
    Utility::ForceRecord(pump, "Symbol");  // a name held by another kind
    Utility::ForceRecord(pump, "");
    Utility::ForceRecord(nullptr, "Tag");
    EXPECT_EQ(Utility::TransferRecordData(nullptr, record), 0);
    // Without a target nothing is written, but the source's single field, Zone, is still counted;
    // without a source there is nothing to count.
    EXPECT_EQ(Utility::TransferRecordData(record, nullptr), 1);

    EXPECT_EQ(Doc().Save(), before);
}

} // namespace
