// The plug-in's own record formats: their fields, defaults and visibility when created, and what happens
// when the name is there already.

#include "definitions/RecordFormats.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using VWFC::Definitions::RecordFormats;
using Fields = std::vector<FieldRow>;

// Each row uses the field's own name as its default text, so "Flow" is a text field whose default
// is "Flow". The order of the names is part of the expectation: it is the order in a new format
// and the order in which missing fields are appended to an existing one.
Fields MEPLabelFields() {
    Fields fields;
    for (const char* name : {"Size_Inner_Start", "Size_Outer_Start", "Size_Inner_End", "Size_Outer_End",
                             "Material", "System", "Flow", "PressureDrop", "Velocity", "Slope",
                             "TopElevation", "BottomElevation", "FamilyName", "FamilyTypeName", "Length"})
        fields.push_back({name, 4, name});
    return fields;
}

// The names are the numbers as text, "1" to "25" without a gap, each with an empty default.
Fields DuctGroupFields() {
    Fields fields;
    for (int n = 1; n <= 25; ++n)
        fields.push_back({std::to_string(n), 4, ""});
    return fields;
}

// One row of the table both format-wide tests loop over: the name to look up in the document, the
// function that makes the format, and what a new one must look like.
struct FormatCase {
    const char* name;
    MCObjectHandle (*getter)();
    Fields fields;
    // An empty value would not compare equal to false, so "hidden" and "no visibility known" stay
    // distinct. Every row below gives a value.
    std::optional<bool> visible;
    // With true the getter must return null when another kind of object holds the name; with false
    // it returns that object itself.
    bool nullWhenTaken; // made through the field-map service
};

// Built once, on the first call, and then shared unchanged by the tests that loop over it. Field
// lists are compared as vectors, so a row must name its fields in the order in which the format
// has them.
const std::vector<FormatCase>& Formats() {
    static const std::vector<FormatCase> formats = {
        {"Zeruzid", &RecordFormats::GetCreateRF_Zeruzid, {{"Version", 1, "-1"}}, false, false},
        {"QV_R_PathManager",
         &RecordFormats::GetCreateRF_PathManager,
         {{"IsActive", 2, "FALSE"}, {"GlobalPath", 4, ""}},
         false,
         false},
        {"MEPLabel_Fields", &RecordFormats::GetCreateRF_MEPLabel_Fields, MEPLabelFields(), true, false},
        {"SymbolObject_Label",
         &RecordFormats::GetCreateRF_SymbolObjectLabel,
         {{"CoordinateX", 4, ""},
          {"CoordinateXY", 4, ""},
          {"CoordinateXYZ", 4, ""},
          {"CoordinateY", 4, ""},
          {"CoordinateZ", 4, ""},
          {"ID", 1, "0"},
          {"PolyName", 4, ""},
          {"SpaceBuilding", 4, ""},
          {"SpaceRoomName", 4, ""},
          {"SpaceRoomNumber", 4, ""}},
         true,
         true},
        {"OrganisationObjects",
         &RecordFormats::GetCreateRF_OrganisationObjects,
         {{"Descend", 1, "64"}, {"Selector", 1, "3"}},
         false,
         true},
        {"SymbolObject_Fields",
         &RecordFormats::GetCreateRF_SymbolObjectFields,
         {{"Angle", 20, "0"}, {"Area", 21, "0"}, {"Long", 1, "0"}, {"Volume", 22, "0"}},
         true,
         true},
        {"DuctGroupElements", &RecordFormats::GetCreateRF_DuctGroupElements, DuctGroupFields(), false, false},
    };
    return formats;
}

class RecordFormatsTest : public HostFixture {};

TEST_F(RecordFormatsTest, EachFormatIsCreatedWithItsFieldsAndVisibility) {
    for (const FormatCase& format : Formats()) {
        SCOPED_TRACE(format.name);
        MCObjectHandle handle = format.getter();
        // An assertion that ends the test, because the lines below dereference the handle. The
        // formats after a failing one are then not checked.
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle, app.Doc().Find(format.name));
        EXPECT_EQ(handle->kind, ObjectKinds::RecordFormat);
        EXPECT_EQ(handle->format.wrapMode, 1);
        EXPECT_EQ(FieldsOf(handle), format.fields);
        EXPECT_EQ(VisibilityOf(app.Doc(), handle), format.visible);

        // Taken after the first call, so the comparison shows only what the second call does: it
        // must find the format and leave the whole document as it was.
        const auto before = app.Doc().Save();
        EXPECT_EQ(format.getter(), handle);
        EXPECT_EQ(app.Doc().Save(), before) << "a second call creates nothing";
    }
}

TEST_F(RecordFormatsTest, ANameTakenByAnotherKindBlocksTheFormat) {
    for (const FormatCase& format : Formats()) {
        SCOPED_TRACE(format.name);
        HostObject* symbol = app.Doc().CreateSymbolDefinition(format.name);
        // The symbol is already in this snapshot, so any difference later comes from the getter.
        const auto before = app.Doc().Save();
        EXPECT_EQ(format.getter(), format.nullWhenTaken ? nullptr : symbol);
        EXPECT_EQ(app.Doc().Save(), before);
    }
}

// The getters return an existing format as it stands: the empty "Zeruzid" does not get its
// "Version" field, and "OrganisationObjects" does not get "Descend".
TEST_F(RecordFormatsTest, AnExistingFormatGetsNoMissingField) {
    HostObject* marker = app.Doc().CreateRecordFormat("Zeruzid");
    HostObject* organisation = app.Doc().CreateRecordFormat("OrganisationObjects");
    // The default 5 differs from the 3 of a new format, so a getter that reset the field would
    // change the document.
    app.Doc().AddField(organisation, Field("Selector", 1, "5"));
    const auto before = app.Doc().Save();
    EXPECT_EQ(RecordFormats::GetCreateRF_Zeruzid(), marker);
    EXPECT_EQ(RecordFormats::GetCreateRF_OrganisationObjects(), organisation);
    EXPECT_EQ(app.Doc().Save(), before);
}

// Two of the fifteen fields exist beforehand, out of table order and with defaults of their own.
// Completing the format must keep both as they are and append the other thirteen.
TEST_F(RecordFormatsTest, LabelFieldsAreCompletedInTableOrder) {
    HostObject* format = app.Doc().CreateRecordFormat("MEPLabel_Fields");
    app.Doc().AddField(format, Field("Flow", 4, "custom flow"));
    app.Doc().AddField(format, Field("Length", 4, ""));
    app.Doc().SetObjectVariable(format, 900, TVariableBlock(false));

    // Opened after the preparation, so the event holds only what the verification records.
    app.Doc().OpenUndoEvent();
    RecordFormats::VerifyRF_MEPLabel_Fields();
    const auto& records = app.Doc().Journal().OpenEvents()[0].records;
    // Thirteen fields are added but only one record is expected: the format is recorded once, not
    // once per field. The assertion also guards the access to the first element below.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::BothSwap);
    app.Doc().EndUndoEvent();

    // The fields that were there come first, followed by the table without them, starting with
    // "Size_Inner_Start" and ending with "FamilyTypeName".
    Fields expected = {{"Flow", 4, "custom flow"}, {"Length", 4, ""}};
    for (const FieldRow& field : MEPLabelFields())
        if (field.name != "Flow" && field.name != "Length")
            expected.push_back(field);
    EXPECT_EQ(FieldsOf(format), expected);
    // A newly created format of this name is visible, so false shows that the earlier setting was
    // kept.
    EXPECT_EQ(VisibilityOf(app.Doc(), format), false) << "the visibility is not changed";
}

TEST_F(RecordFormatsTest, CreationsAreRecordedWhereTheyShouldBe) {
    struct Recorded {
        MCObjectHandle (*getter)();
        size_t records;
    };
    // The first two getters create their format without leaving anything in the open undo event;
    // the other three leave one record each.
    const Recorded cases[] = {
        {&RecordFormats::GetCreateRF_Zeruzid, 0},
        {&RecordFormats::GetCreateRF_PathManager, 0},
        {&RecordFormats::GetCreateRF_DuctGroupElements, 1},
        {&RecordFormats::GetCreateRF_MEPLabel_Fields, 1},
        {&RecordFormats::GetCreateRF_OrganisationObjects, 1},
    };
    for (const Recorded& c : cases) {
        // Every case gets an event of its own, closed at the end of the pass, so element 0 of the
        // open events belongs to this getter alone.
        app.Doc().OpenUndoEvent();
        MCObjectHandle format = c.getter();
        const auto& records = app.Doc().Journal().OpenEvents()[0].records;
        EXPECT_EQ(records.size(), c.records) << format->name.GetStdString();
        // Does nothing for the cases that expect no record.
        for (const auto& record : records)
            EXPECT_EQ(record.kind, Standin::UndoRecordKind::AfterSwap);
        app.Doc().EndUndoEvent();
    }
}

} // namespace
