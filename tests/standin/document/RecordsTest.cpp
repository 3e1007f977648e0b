// Record formats and records: fields with defaults and choices, values that fall back to the defaults,
// visibility, parametric formats and the parametric objects built from them.

#include "standin/DocumentFixture.h"
#include "support/TextList.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives record formats and records through the host interface and checks what it answers after
// changes. SetUp gives the tests a format whose fields Tag and Count sit at indexes 0 and 1, and a
// line that carries no record yet. A test attaches a record where it needs one, then reads format
// and record through the same Value helper, so that a default and the value a record falls back to
// can be compared. Some tests change the document directly, around the host interface, and then
// check that the interface answers for the new state.
class Records : public DocumentFixture {
protected:
    void SetUp() override {
        format = sdk.CreateRecordFormat("Asset", 1);
        ASSERT_NE(format, nullptr);
        // AddField answers the index of the new field. The tests pass 0 and 1 as literals, so a
        // different numbering must stop the setup here.
        ASSERT_EQ(sdk.AddField(format, "Tag", 4, "none", true), 0);
        ASSERT_EQ(sdk.AddField(format, "Count", 1, "3", true), 1);
        object = Named(ObjectKinds::Line, "Object");
    }

    // Reads a default when given a format, and the record's own value or that default when given a
    // record. The check inside is an EXPECT because a function that returns a value cannot use
    // ASSERT: a failed read marks the test failed, and the test goes on with whatever the text
    // then holds.
    TXString Value(MCObjectHandle formatOrRecord, int16_t index) {
        TXString value;
        EXPECT_TRUE(sdk.GetFieldValue(formatOrRecord, index, value));
        return value;
    }

    MCObjectHandle format = nullptr;
    MCObjectHandle object = nullptr;
};

TEST_F(Records, FieldsAreFoundWithoutRegardToLetterCaseTheFirstOfANameFirst) {
    EXPECT_EQ(sdk.GetFieldIndex(format, "COUNT"), 1);
    EXPECT_EQ(sdk.GetFieldIndex(format, "Missing"), -1);
    // A refused field answers -1 and leaves the format as it was: the count below is still 2 after
    // both refusals.
    EXPECT_EQ(sdk.AddField(format, "", 4, "", true), -1);
    EXPECT_EQ(sdk.AddField(object, "Other", 4, "", true), -1) << "only a format takes fields";
    EXPECT_EQ(sdk.GetNumFields(format), 2);
    EXPECT_EQ(sdk.GetFieldName(format, 1), "Count");
    EXPECT_EQ(sdk.GetFieldStyle(format, 1), 1);
    // The fields end at index 1, so 2 is the first index out of range.
    EXPECT_EQ(sdk.GetFieldStyle(format, 2), -1);

    EXPECT_EQ(sdk.AddField(format, "tag", 3, "2.5", true), 2) << "a name the format has gives a second field";
    EXPECT_EQ(sdk.GetFieldIndex(format, "Tag"), 0);
    EXPECT_EQ(Value(format, 2), "2.5");
}

// Each case changes the fields of a format (Tag, Count) that was looked in before, then looks again.
TEST_F(Records, AFieldIsFoundAsTheFieldsAreAfterTheyChange) {
    // The change gets the freshly made format; name is what is looked up afterwards and index the
    // expected answer, -1 for not found.
    struct Case {
        const char* what;
        std::function<void(HostObject*)> change;
        const char* name;
        int16_t index;
    };
    const Case cases[] = {
        {"a field added", [this](HostObject* f) { sdk.AddField(f, "Size", 1, "0", true); }, "SIZE", 2},
        {"the first field deleted", [this](HostObject* f) { sdk.DeleteField(f, 0); }, "count", 0},
        {"a deleted field", [this](HostObject* f) { sdk.DeleteField(f, 0); }, "Tag", -1},
        {"the first of two of a name deleted",
         [this](HostObject* f) {
             // The fields become Tag, Count, tag; deleting the first shifts the others down to
             // Count 0 and tag 1, so TAG now finds the later field at 1.
             sdk.AddField(f, "tag", 3, "2.5", true);
             sdk.DeleteField(f, 0);
         },
         "TAG", 1},
        {"a field renamed in place", [](HostObject* f) { f->format.fields[1].name = "Amount"; }, "amount", 1},
        {"the old name of a renamed field", [](HostObject* f) { f->format.fields[1].name = "Amount"; },
         "Count", -1},
        {"a second field of a name added", [this](HostObject* f) { sdk.AddField(f, "count", 1, "0", true); },
         "COUNT", 1},
        {"fields added one after another",
         [this](HostObject* f) {
             sdk.AddField(f, "Size", 1, "0", true);
             sdk.AddField(f, "Depth", 1, "0", true);
         },
         "depth", 3},
        {"a field added after one was deleted",
         [this](HostObject* f) {
             // Deleting Tag moves Count to 0, so the new field takes index 1, the place Count had
             // when it was looked up before.
             sdk.DeleteField(f, 0);
             sdk.AddField(f, "Size", 1, "0", true);
         },
         "size", 1},
        {"a field added after one was renamed in place",
         [this](HostObject* f) {
             // Writing to the fields directly gives indexes 0 and 1 the same name. The first must
             // still win after Size is added at 2.
             f->format.fields[1].name = "Tag";
             sdk.AddField(f, "Size", 1, "0", true);
         },
         "TAG", 0},
        {"the fields given back as they were before one was added",
         [this](HostObject* f) {
             // Assigning the saved settings takes the field away without a DeleteField call, so
             // the lookup cannot rely on being told of the removal.
             const Standin::FormatSettings before = f->format;
             sdk.AddField(f, "Size", 1, "0", true);
             f->format = before;
         },
         "Size", -1},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each case a format with a name of its own, so no case starts from
        // fields that an earlier one changed.
        HostObject* looked = sdk.CreateRecordFormat(TXString("Looked ") + TXString::ToStringInt(++made), 1);
        sdk.AddField(looked, "Tag", 4, "none", true);
        sdk.AddField(looked, "Count", 1, "3", true);
        // This lookup has to come before the change: without it, a case would test a first lookup
        // and could not show an answer kept from the old fields.
        ASSERT_EQ(sdk.GetFieldIndex(looked, "Count"), 1);
        c.change(looked);
        EXPECT_EQ(sdk.GetFieldIndex(looked, c.name), c.index);
    }
}

TEST_F(Records, ARecordReadsTheDefaultsUntilAValueIsSet) {
    MCObjectHandle record = sdk.AttachRecord(object, format);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(sdk.AttachRecord(object, format), record) << "one record of a format per object";
    EXPECT_EQ(Value(record, 0), "none");

    ASSERT_TRUE(sdk.SetFieldValue(format, 0, "unset"));
    EXPECT_EQ(Value(record, 0), "unset") << "a record without a value follows the format's default";
    ASSERT_TRUE(sdk.SetFieldValue(record, 0, "P-1"));
    ASSERT_TRUE(sdk.SetFieldValue(format, 0, "changed"));
    EXPECT_EQ(Value(record, 0), "P-1");
    EXPECT_EQ(Value(format, 0), "changed");

    TXString value;
    // Index 2 is one past the last field and -1 lies before the first; reading and writing both
    // answer false instead of touching a neighbour.
    EXPECT_FALSE(sdk.GetFieldValue(record, 2, value));
    EXPECT_FALSE(sdk.SetFieldValue(record, -1, "x"));
    EXPECT_EQ(sdk.GetRecordFormat(record), format);
    EXPECT_EQ(sdk.GetRecordByName(object, "Asset"), record);
    EXPECT_EQ(sdk.GetRecord(object, 0), record);
    EXPECT_EQ(sdk.ParentObject(record), object);

    sdk.DetachRecord(object, record);
    EXPECT_EQ(sdk.GetNumRecords(object), 0);
    EXPECT_EQ(sdk.GetRecordByName(object, "Asset"), nullptr);
}

// What a plug-in read of a format's fields may be kept while the version stays: every change of a value, of
// the fields or of the whole format moves it, and no answer is ever given twice, on this format or another.
TEST_F(Records, TheFormatVersionMovesWithEveryChangeOfItsFieldsAndNeverComesBack) {
    // Holds the versions seen so far. An insert that finds its value already present reports
    // false, which is how a repeated version shows up.
    std::set<uint64_t> seen{sdk.GetFormatVersion(format)};
    const auto moved = [&](const char* what) {
        EXPECT_TRUE(seen.insert(sdk.GetFormatVersion(format)).second) << what;
    };
    // Compares with the greatest version seen, which is the latest one as long as versions grow; a
    // version that moved to a lower number would fail the next check here.
    const auto stayed = [&](const char* what) {
        EXPECT_EQ(sdk.GetFormatVersion(format), *seen.rbegin()) << what;
    };
    EXPECT_EQ(sdk.GetFormatVersion(nullptr), 0u);
    EXPECT_EQ(sdk.GetFormatVersion(object), 0u) << "an object that is no format";
    MCObjectHandle record = sdk.AttachRecord(object, format);
    EXPECT_EQ(sdk.GetFormatVersion(record), 0u) << "a record";

    Value(format, 0);
    stayed("a read");
    ASSERT_TRUE(sdk.SetFieldValue(record, 0, "P-1"));
    stayed("a record's value set");
    ASSERT_TRUE(sdk.SetFieldValue(format, 0, "none"));
    stayed("the value the field held set again");
    // Count refuses text that is no number, and a refused value must not move the version either.
    EXPECT_FALSE(sdk.SetFieldValue(format, 1, "three"));
    stayed("a value the field refused");

    // Nothing here records the format for undo by hand: setting its value inside the open event is
    // enough for the undo to bring back "3".
    doc.OpenUndoEvent();
    ASSERT_TRUE(sdk.SetFieldValue(format, 1, "4"));
    moved("a value set");
    doc.EndUndoEvent();
    ASSERT_TRUE(doc.UndoLastEvent());
    EXPECT_EQ(Value(format, 1), "3");
    // The contents are the old ones again, yet the version must be new: something read while the
    // value was "4" would otherwise pass as current.
    moved("the format restored by an undo");
    ASSERT_GE(sdk.AddField(format, "Size", 1, "0", true), 0);
    moved("a field added");
    // Size was added after Tag and Count, so it is the field at index 2.
    ASSERT_TRUE(sdk.DeleteField(format, 2));
    moved("a field deleted");

    // Inserted directly, because moved reads the version of the fixture's format.
    EXPECT_TRUE(seen.insert(sdk.GetFormatVersion(sdk.CreateRecordFormat("Other", 1))).second)
        << "another format";
    // A second application loads the saved drawing. Its format has the same name and fields, but
    // its version must differ from those seen in the first, so versions cannot be counted
    // separately for each document.
    Standin::Application other;
    other.Doc().Load(doc.Save());
    EXPECT_TRUE(seen.insert(other.SDK().GetFormatVersion(other.SDK().GetNamedObject("Asset"))).second)
        << "the format read from a file";
}

TEST_F(Records, VisibilityIsVariable900OfAFormat) {
    TVariableBlock visible;
    ASSERT_TRUE(sdk.GetObjectVariable(format, 900, visible));
    EXPECT_EQ(visible, TVariableBlock(true)) << "a plain format starts visible";
    // The second argument decides the starting visibility: 1 in the fixture gives a visible
    // format, 2 a hidden one.
    MCObjectHandle wrapped = sdk.CreateRecordFormat("Wrapped", 2);
    ASSERT_TRUE(sdk.GetObjectVariable(wrapped, 900, visible));
    EXPECT_EQ(visible, TVariableBlock(false));

    EXPECT_TRUE(sdk.SetObjectVariable(format, 900, TVariableBlock(false)));
    EXPECT_FALSE(sdk.SetObjectVariable(format, 900, TVariableBlock(int16_t{1}))) << "a boolean only";
    EXPECT_FALSE(sdk.SetObjectVariable(object, 900, TVariableBlock(true))) << "formats only";
    EXPECT_FALSE(sdk.GetObjectVariable(object, 900, visible));
    // Still false from the accepted set above, so the refused integer changed nothing.
    ASSERT_TRUE(sdk.GetObjectVariable(format, 900, visible));
    EXPECT_EQ(visible, TVariableBlock(false));
}

TEST_F(Records, AParametricObjectHoldsItsParametersInAHiddenParametricFormat) {
    EXPECT_EQ(sdk.CreateCustomObject("QV_Pump", {}, 0), nullptr) << "an undefined type";
    EXPECT_EQ(sdk.GetParametricFormat("QV_Pump"), nullptr);
    // In Kind, the first list holds the choices GetFieldChoices answers with false, the second
    // those it answers with true. Flow leaves both empty.
    doc.DefineParametricType({"QV_Pump",
                              "Pump",
                              {{"Flow", 3, "0.5", {}, {}, "Flow rate"},
                               {"Kind", 8, "Inline", {"Inline", "Base"}, {"In line", "On base"}, "Kind"}}});

    MCObjectHandle pump = sdk.CreateCustomObject("QV_Pump", {100, 50, 0}, 90);
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(sdk.GetObjectType(pump), ObjectKinds::Parametric);
    EXPECT_EQ(sdk.GetParametricName(pump), "QV_Pump");
    EXPECT_EQ(sdk.ParentObject(pump), sdk.GetActiveLayer());

    // The format did not exist before the first pump was created; it is then found in the drawing
    // under the type's own name.
    MCObjectHandle parametricFormat = sdk.GetParametricFormat("QV_Pump");
    ASSERT_EQ(sdk.GetNamedObject("QV_Pump"), parametricFormat);
    EXPECT_TRUE(sdk.IsParametricFormat(parametricFormat));
    EXPECT_FALSE(sdk.IsParametricFormat(format));
    EXPECT_EQ(sdk.GetFormatLocalizedName(parametricFormat), "Pump");
    EXPECT_EQ(sdk.GetFormatLocalizedName(format), "Asset");
    TVariableBlock visible;
    ASSERT_TRUE(sdk.GetObjectVariable(parametricFormat, 900, visible));
    EXPECT_EQ(visible, TVariableBlock(false));

    MCObjectHandle record = sdk.GetParametricRecord(pump);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(sdk.GetRecordFormat(record), parametricFormat);
    EXPECT_EQ(Value(record, 0), "0.5");
    EXPECT_THAT(Texts(sdk.GetFieldChoices(record, 1, false)), ElementsAre("Inline", "Base"));
    EXPECT_THAT(Texts(sdk.GetFieldChoices(record, 1, true)), ElementsAre("In line", "On base"));
    EXPECT_THAT(Texts(sdk.GetFieldChoices(record, 0, true)), IsEmpty()) << "no choices";

    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(pump, matrix));
    EXPECT_EQ(matrix.offset, (WorldPt3{100, 50, 0}));
    // For a turn of 90 degrees this entry is the sine, 1; the tolerance allows for rounding in the
    // conversion from degrees.
    EXPECT_NEAR(matrix.v[0][1], 1.0, 1e-12) << "turned a quarter to the left";

    EXPECT_NE(sdk.CreateCustomObject("QV_Pump", {}, 0), nullptr);
    // The header holds Asset and QV_Pump. A second format made for the second pump would give 3.
    EXPECT_EQ(doc.Members(doc.Header()).size(), 2u) << "the type's format is made once";
    EXPECT_EQ(sdk.GetParametricRecord(object), nullptr);
    EXPECT_EQ(sdk.GetParametricName(object), "");
}

TEST_F(Records, ResettingAParametricObjectCountsARegeneration) {
    doc.DefineParametricType({"QV_Pump", "Pump", {}});
    // Creation through the document leaves the count at 0, so the two resets below account for the
    // whole 2.
    HostObject* pump = doc.CreateParametric("QV_Pump");
    doc.SetName(pump, "Pump-1");
    sdk.ResetObject(pump);
    sdk.ResetObject(pump);
    sdk.ResetObject(object);
    EXPECT_EQ(pump->regenerations, 2);
    EXPECT_THAT(app.CallLog(),
                ElementsAre("ResetObject(Pump-1)", "ResetObject(Pump-1)", "ResetObject(Object)"));
}

TEST_F(Records, TheDefinitionListHoldsFormatsAndSymbolDefinitionsInOrder) {
    doc.CreateSymbolDefinition("Valve");
    std::vector<std::string> names;
    // The walk starts at the first definition and ends when NextObject answers null after the
    // last.
    for (MCObjectHandle definition = sdk.FirstDefinition(); definition;
         definition = sdk.NextObject(definition))
        names.push_back(sdk.GetObjectName(definition).GetStdString());
    EXPECT_THAT(names, ElementsAre("Asset", "Valve"));
    EXPECT_EQ(sdk.ParentObject(format), sdk.GetDrawingHeader());

    doc.SetDrawingHeaderPresent(false);
    EXPECT_EQ(sdk.GetDrawingHeader(), nullptr);
}

} // namespace
