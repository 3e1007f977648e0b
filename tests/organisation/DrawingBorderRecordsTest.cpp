// The revision and issue lists of the title blocks: the filled test and equality of entries, numbers as
// letters, reading and writing slots of records and formats (fields missing or of another style untouched),
// the last revision, the first free slot, closing gaps, the five formats and the title blocks found on sheet
// layers with their records.

#include "organisation/DrawingBorderRecords.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "support/HostFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Zeruzid;
using namespace Zeruzid::DrawingBorderNames;
using Standin::Document;
using VWFC::VWObjects::VWRecordFormatObj;
using VWFC::VWObjects::VWRecordObj;

// The arguments follow the order description, date, approved, zone after the number, and the last
// two default to empty. A call such as MakeRevision("7", "", "") therefore yields an entry with
// nothing but its number, which the tests below write to empty a slot.
Revision MakeRevision(const char* number, const char* description, const char* date,
                      const char* approved = "", const char* zone = "") {
    Revision revision;
    revision.number = number;
    revision.description = description;
    revision.date = date;
    revision.approved = approved;
    revision.zone = zone;
    return revision;
}

// The number field is the issue's own text, such as "T-01", and is separate from the number, which
// names the slot.
Issue MakeIssue(const char* number, const char* note, const char* date, const char* approved = "",
                const char* numberField = "") {
    Issue issue;
    issue.number = number;
    issue.note = note;
    issue.date = date;
    issue.approved = approved;
    issue.numberField = numberField;
    return issue;
}

// Number, description (or note) and date must all be present. Approval, zone and number field
// count for nothing here, so an entry that carries these alone is still not filled.
TEST(DrawingBorderEntries, AnEntryIsFilledByItsNumberDescriptionOrNoteAndDate) {
    const struct {
        const char* name;
        Revision revision;
        bool filled;
    } revisions[] = {
        {"all texts", MakeRevision("1", "First", "2024-03-07", "JD", "B2"), true},
        {"no approval or zone", MakeRevision("1", "First", "2024-03-07"), true},
        {"no number", MakeRevision("", "First", "2024-03-07"), false},
        {"no description", MakeRevision("1", "", "2024-03-07", "JD", "B2"), false},
        {"no date", MakeRevision("1", "First", "", "JD"), false},
        {"approval alone", MakeRevision("1", "", "", "JD"), false},
    };
    for (const auto& c : revisions)
        EXPECT_EQ(c.revision.IsFilled(), c.filled) << c.name;

    const struct {
        const char* name;
        Issue issue;
        bool filled;
    } issues[] = {
        {"note and date", MakeIssue("2", "Tender", "2024-03-07"), true},
        {"no note", MakeIssue("2", "", "2024-03-07", "JD", "T-01"), false},
        {"no date", MakeIssue("2", "Tender", "", "JD", "T-01"), false},
        {"no number", MakeIssue("", "Tender", "2024-03-07"), false},
    };
    for (const auto& c : issues)
        EXPECT_EQ(c.issue.IsFilled(), c.filled) << c.name;
}

// Equality leaves out the number of a revision, and the number and number field of an issue are
// not both compared: the first row of each table differs in such a text and still expects true.
// The other texts are compared exactly, so "first" differs from "First" and a trailing space is
// enough to tell two entries apart.
TEST(DrawingBorderEntries, EntriesAreEqualByTheirListedTextsExactly) {
    const Revision revision = MakeRevision("1", "First", "2024-03-07", "JD", "B2");
    const struct {
        const char* name;
        Revision other;
        bool equal;
    } revisions[] = {
        {"another number", MakeRevision("7", "First", "2024-03-07", "JD", "B2"), true},
        {"another description", MakeRevision("1", "first", "2024-03-07", "JD", "B2"), false},
        {"a longer description", MakeRevision("1", "First ", "2024-03-07", "JD", "B2"), false},
        {"another date", MakeRevision("1", "First", "2024-03-08", "JD", "B2"), false},
        {"another approval", MakeRevision("1", "First", "2024-03-07", "", "B2"), false},
        {"another zone", MakeRevision("1", "First", "2024-03-07", "JD", "B3"), false},
    };
    for (const auto& c : revisions) {
        EXPECT_EQ(revision.Equals(c.other), c.equal) << c.name;
        // The comparison has to give the same answer from either side, whichever entry it is
        // called on.
        EXPECT_EQ(c.other.Equals(revision), c.equal) << c.name;
    }

    const Issue issue = MakeIssue("1", "Tender", "2024-03-07", "JD", "T-01");
    const struct {
        const char* name;
        Issue other;
        bool equal;
    } issues[] = {
        {"another number field", MakeIssue("1", "Tender", "2024-03-07", "JD", "T-02"), true},
        {"another note", MakeIssue("1", "Tender.", "2024-03-07", "JD", "T-01"), false},
        {"another date", MakeIssue("1", "Tender", "2024-03-06", "JD", "T-01"), false},
        {"another approval", MakeIssue("1", "Tender", "2024-03-07", "JS", "T-01"), false},
    };
    for (const auto& c : issues)
        EXPECT_EQ(issue.Equals(c.other), c.equal) << c.name;
}

// The letter's code is 64 plus the number, so 3 gives 67, "C", and 27 runs past "Z" to 91, "[".
// The way back subtracts 64 from the first character. Empty input does not survive the round trip:
// "" becomes "@", and "@" becomes "0".
TEST(DrawingBorderEntries, NumbersAndLettersConvertByCharacterCode) {
    // Parsing is lenient: leading blanks, a plus sign and trailing text are accepted, and text
    // without digits counts as 0, hence "@". Codes that make no character give an empty text: -64
    // leads to code 0, 99999999999 exceeds 32 bits, and 55232 + 64 = 55296 is the first UTF-16
    // surrogate.
    const struct {
        const char* number;
        const char16_t* letter;
    } toLetter[] = {{"3", u"C"}, {"1", u"A"},  {"26", u"Z"},         {"27", u"["},
                    {"", u"@"},  {" 2", u"B"}, {"2nd", u"B"},        {"+4", u"D"},
                    {"x", u"@"}, {"-64", u""}, {"99999999999", u""}, {"55232", u""}};
    for (const auto& c : toLetter)
        EXPECT_EQ(NumberToLetter(c.number), TXString(c.letter)) << '"' << c.number << '"';

    // Characters after the first are ignored, so "Bx" gives 2. Codes below 64 give negative
    // numbers: the digit "1" has code 49, and 49 - 64 = -15.
    const struct {
        const char16_t* letter;
        const char* number;
    } toNumber[] = {{u"C", "3"}, {u"A", "1"}, {u"", ""}, {u"Bx", "2"}, {u"@", "0"}, {u"1", "-15"}};
    for (const auto& c : toNumber)
        EXPECT_EQ(LetterToNumber(c.letter), c.number) << TXString(c.letter).GetStdString();
}

// Loads the record formats and makes one sheet layer before each test body. A test that calls
// LoadRecordFormats itself therefore sees a second load, which finds the formats instead of making
// them.
class DrawingBorderRecords : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        formats = LoadRecordFormats();
        sheet = app.Doc().CreateLayer("Sheet-1");
        // The type has to be set, because LoadDrawingBorders passes over title blocks on design
        // layers.
        sheet->layer.type = eLayerType_Sheet;
    }

    HostObject* TitleBlock(HostObject* layer, const char* name) {
        HostObject* titleBlock = app.ParametricTypes().Create(kTitleBlock, layer);
        // EXPECT_NE records a failure but does not stop the function, so the name is set only when
        // there is an object, and the caller gets null otherwise.
        EXPECT_NE(titleBlock, nullptr);
        if (titleBlock)
            EXPECT_TRUE(app.Doc().SetName(titleBlock, name));
        return titleBlock;
    }

    // A record of "Revision Data" attached to a fresh object.
    MCObjectHandle RevisionRecord() {
        // The object is new on each call, so each record starts with empty slots and cases run in
        // a loop do not see one another's entries. The format is looked up by name and must exist
        // by then, which SetUp sees to.
        return gSDK->AttachRecord(app.Doc().CreateObject(ObjectKinds::Group),
                                  gSDK->GetNamedObject(kRevisionData));
    }

    // "description/date" of each slot up to the last one holding anything; "" for an empty slot.
    static std::vector<std::string> RevisionSlots(MCObjectHandle list) {
        std::vector<std::string> slots;
        for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot) {
            const Revision revision = ReadRevision(list, slot);
            // The empty case needs its own branch: joining two empty texts would give "/", and the
            // trimming below would then never find an empty slot. Approval and zone do not show
            // here, so tests that care about them read the slot directly.
            slots.push_back(revision.description.IsEmpty() && revision.date.IsEmpty()
                                ? ""
                                : (revision.description + "/" + revision.date).GetStdString());
        }
        // Trailing empty slots are dropped, while gaps between entries stay as "". With slots 1, 2
        // and 4 filled, the result has four elements and the third is empty.
        while (!slots.empty() && slots.back().empty())
            slots.pop_back();
        return slots;
    }

    // Entries "R<n>/d<n>" in the given slots.
    static void Fill(MCObjectHandle list, std::initializer_list<int32_t> slots) {
        for (int32_t slot : slots) {
            const std::string n = std::to_string(slot);
            const Revision revision = MakeRevision(n.c_str(), ("R" + n).c_str(), ("d" + n).c_str());
            // ASSERT_TRUE can stand here because the function returns void. On a failure it leaves
            // Fill, but the calling test goes on.
            ASSERT_TRUE(WriteRevision(revision, list));
        }
    }

    DrawingBorderFormats formats;
    HostObject* sheet = nullptr;
};

// The expected names are in the order of creation, with the settings between the two global lists
// and the two lists attached to title blocks. A change in the order in which LoadRecordFormats
// makes them fails here.
TEST_F(DrawingBorderRecords, FormatsAreCreatedInOrderWithTheirFieldsAndVisibility) {
    std::vector<std::string> names;
    for (const HostObject* definition : Document::Members(app.Doc().Header()))
        if (definition->kind == ObjectKinds::RecordFormat)
            names.push_back(definition->name.GetStdString());
    EXPECT_THAT(names, ::testing::ElementsAre(kGlobalRevisionData, kGlobalIssueData, kManagerSettings,
                                              kRevisionData, kIssueData));

    // The four fields of a slot are not in the same order everywhere: the global issue list has
    // the number field second, the issue list of a title block has it last. Access by position
    // would mix these up, which is why slots are addressed by field name.
    const struct {
        const char* format;
        std::vector<std::string> slot7;
        bool visible;
    } lists[] = {
        {kGlobalRevisionData, {"Description-7", "Date-7", "Approved-7", "Zone-7"}, false},
        {kGlobalIssueData, {"Note-7", "Number-7", "Date-7", "Approved-7"}, false},
        {kRevisionData, {"Description-7", "Date-7", "Approved-7", "Zone-7"}, false},
        {kIssueData, {"Note-7", "Date-7", "Approved-7", "Number-7"}, false},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.format);
        const VWRecordFormatObj format(c.format);
        // 50 slots of four fields make 200. The check is an ASSERT because the loop below reads
        // fields by index.
        ASSERT_EQ(format.GetParamCount(), 200);
        std::vector<std::string> slot7;
        // Indexes count from 0, so slot 7 starts at (7 - 1) * 4 = 24 and ends at 27.
        for (int16_t index = 24; index < 28; ++index) {
            slot7.push_back(format.GetParamName(index).GetStdString());
            EXPECT_EQ(format.GetParamStyle(index), 4);
            EXPECT_EQ(format.GetParamString(index), "");
        }
        EXPECT_EQ(slot7, c.slot7);
        EXPECT_EQ(format.GetFormatVisibility(), c.visible);
    }
    EXPECT_EQ(formats.globalRevisions, VWRecordFormatObj(kGlobalRevisionData).GetThisObject());
    EXPECT_EQ(formats.globalIssues, VWRecordFormatObj(kGlobalIssueData).GetThisObject());

    const VWRecordFormatObj settings(formats.settings);
    ASSERT_TRUE(settings.HasParams());
    EXPECT_TRUE(settings.GetFormatVisibility()) << "a new settings format keeps the host's visibility";
    const struct {
        const char* field;
        EFieldStyle style;
        const char* value;
    } fields[] = {{kUseRevDefaultModus, 2, "True"},
                  {kUseIssDefaultModus, 2, "True"},
                  {kIncrementNumOnAdd, 2, "True"},
                  {kDateNotation, 4, "%Y-%m-%d"},
                  {kTBRecordName, 4, ""},
                  {kTBRFN_LastRevision, 4, ""},
                  {kTBRFN_Date, 4, ""}};
    ASSERT_EQ(settings.GetParamCount(), 7);
    for (int16_t index = 0; index < 7; ++index) {
        EXPECT_EQ(settings.GetParamName(index), fields[index].field);
        EXPECT_EQ(settings.GetParamStyle(index), fields[index].style) << fields[index].field;
        // The comparison ignores case, so the test does not depend on how the host spells "True".
        EXPECT_TRUE(settings.GetParamString(index).EqualNoCase(fields[index].value)) << fields[index].field;
    }

    // The second load must return the same settings handle and add nothing to the header. It does
    // change one thing: a settings format that already exists gets hidden, which the first load
    // leaves undone. The settings wrapper from above refers to the same format and so shows the
    // change.
    const DrawingBorderFormats again = LoadRecordFormats();
    EXPECT_EQ(again.settings, formats.settings) << "found, not made again";
    EXPECT_FALSE(settings.GetFormatVisibility()) << "hidden once found";
    EXPECT_EQ(Document::Members(app.Doc().Header()).size(), names.size());
}

TEST_F(DrawingBorderRecords, AnObjectBearingAFormatNameIsRememberedButNeverHiddenOrReplaced) {
    // The real format gives up its name first, so that the lookup by name leads to the group
    // created next.
    ASSERT_TRUE(gSDK->SetObjectName(formats.settings, "Old settings"));
    HostObject* impostor = app.Doc().CreateObject(ObjectKinds::Group);
    ASSERT_TRUE(app.Doc().SetName(impostor, kManagerSettings));
    // The variable is read before and after the load. The same result and the same text show that
    // loading did not set it on an object that is no record format.
    TVariableBlock before;
    const bool hadVariable = gSDK->GetObjectVariable(impostor, 900, before);

    const DrawingBorderFormats found = LoadRecordFormats();
    EXPECT_EQ(found.settings, impostor);
    // A non-null settings handle does not prove that there is a format behind it. HasParams tells
    // the two apart.
    EXPECT_FALSE(VWRecordFormatObj(found.settings).HasParams());
    TVariableBlock after;
    EXPECT_EQ(gSDK->GetObjectVariable(impostor, 900, after), hadVariable);
    EXPECT_EQ(after.GetTXString(), before.GetTXString());
}

TEST_F(DrawingBorderRecords, SlotsAreReadAndWrittenByFieldNameInRecordsAndFormats) {
    const MCObjectHandle record = RevisionRecord();
    ASSERT_TRUE(VWRecordObj::IsRecordObject(record));
    // The same functions serve a record attached to an object and a format itself, so each step
    // runs on both.
    for (MCObjectHandle list : {record, formats.globalRevisions}) {
        const Revision written = MakeRevision("7", "Seventh", "2024-03-07", "JD", "B2");
        EXPECT_TRUE(WriteRevision(written, list));
        const Revision read = ReadRevision(list, 7);
        // The number is not among the fields of a slot. It is the slot that was asked for, just as
        // the number of a written entry chooses the slot it goes to.
        EXPECT_EQ(read.number, "7");
        EXPECT_TRUE(read.Equals(written));
        EXPECT_TRUE(read.dateNotation.IsEmpty());
        EXPECT_TRUE(read.usesNumbers);

        // Writing an entry without texts is the way to empty a slot. It succeeds like any other
        // write and also clears the approval "JD" written before.
        EXPECT_TRUE(WriteRevision(MakeRevision("7", "", ""), list)) << "written empty";
        EXPECT_FALSE(ReadRevision(list, 7).IsFilled());
        EXPECT_EQ(ReadRevision(list, 7).approved, "");
    }

    const Issue issue = MakeIssue("3", "Tender", "2024-03-07", "JD", "T-01");
    ASSERT_TRUE(WriteIssue(issue, formats.globalIssues));
    const Issue read = ReadIssue(VWRecordFormatObj(formats.globalIssues), "3");
    EXPECT_TRUE(read.Equals(issue));
    EXPECT_EQ(read.numberField, "T-01");
    EXPECT_EQ(VWRecordFormatObj(formats.globalIssues).GetParamString("Number-3"), "T-01");
}

TEST_F(DrawingBorderRecords, NumbersNamingNoSlotAndHandlesOfOtherKindsWriteNothing) {
    const MCObjectHandle record = RevisionRecord();
    // The number must be the plain decimal form of 1 to 50. "0" and "51" lie just outside, "07" is
    // refused for its leading zero although it reads as 7, and "/" is the character just before
    // "0". This is stricter than NumberToLetter, which accepts loosely written numbers.
    for (const char* number : {"0", "51", "-1", "/", "", "07", "A"}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(WriteRevision(MakeRevision(number, "Outside", "2024-03-07"), record));
        EXPECT_FALSE(WriteIssue(MakeIssue(number, "Outside", "2024-03-07"), formats.globalIssues));
        EXPECT_FALSE(ReadRevision(VWRecordObj(record), number).IsFilled());
    }
    // An empty result means that no slot has a description or a date, so a refused write did not
    // land in a neighbouring slot either.
    EXPECT_THAT(RevisionSlots(record), ::testing::IsEmpty());

    HostObject* group = app.Doc().CreateObject(ObjectKinds::Group);
    EXPECT_FALSE(WriteRevision(MakeRevision("1", "R1", "d1"), group));
    EXPECT_FALSE(WriteRevision(MakeRevision("1", "R1", "d1"), nullptr));
    EXPECT_EQ(ReadRevision(group, 1).number, "") << "no record, no number";
    EXPECT_EQ(ReadIssue(nullptr, 1).number, "");
}

TEST_F(DrawingBorderRecords, FieldsMissingOrOfAnotherStyleAreNeitherReadNorWritten) {
    // This format has an integer where the description belongs, a proper date, and no approval or
    // zone field at all.
    VWRecordFormatObj odd("Odd Revisions", VWRecordFormatObj::kPlainFormat);
    odd.AddParamLong("Description-1", 5, true);
    odd.AddParamString("Date-1", "2024-01-01", true);
    const Revision read = ReadRevision(odd, "1");
    EXPECT_EQ(read.description, "") << "an integer field is no description";
    EXPECT_EQ(read.date, "2024-01-01");

    // The write reports success although just the date could be stored. True therefore does not
    // mean that each text reached a field.
    EXPECT_TRUE(WriteRevision(MakeRevision("1", "Text", "2024-03-07", "JD", "B2"), odd));
    EXPECT_EQ(odd.GetParamLong("Description-1"), 5);
    EXPECT_EQ(odd.GetParamString("Date-1"), "2024-03-07");
    EXPECT_EQ(odd.GetParamCount(), 2) << "no field added";
}

TEST_F(DrawingBorderRecords, TheLastRevisionIsTheLastFilledBeforeTheFirstGap) {
    // The search starts at slot 1 and stops at the first slot not filled. With 1, 2 and 4 filled
    // it ends at 3 and gives 2; with slot 1 empty it gives an entry without a number, even though
    // 2 and 3 are filled.
    const struct {
        const char* name;
        std::initializer_list<int32_t> filled;
        const char* last;
    } cases[] = {
        {"1, 2, 4", {1, 2, 4}, "2"},
        {"none", {}, ""},
        {"slot 1 empty", {2, 3}, ""},
        {"1 to 3", {1, 2, 3}, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle record = RevisionRecord();
        Fill(record, c.filled);
        const Revision last = GetLastRevision(record);
        EXPECT_EQ(last.number, c.last);
        EXPECT_EQ(last.description, *c.last ? "R" + std::string(c.last) : "");
    }
    const MCObjectHandle full = RevisionRecord();
    for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot)
        Fill(full, {slot});
    // With no gap the search runs to the end of the list and gives slot 50. The same full list has
    // no free slot, which is reported as nullopt and not as 51, so callers must test for it.
    EXPECT_EQ(GetLastRevision(full).number, "50");
    EXPECT_EQ(FirstFreeRevisionSlot(full), std::nullopt);
}

TEST_F(DrawingBorderRecords, TheFirstFreeSlotIsTheLowestNotFilled) {
    const MCObjectHandle record = RevisionRecord();
    EXPECT_EQ(FirstFreeRevisionSlot(record), 1);
    Fill(record, {1, 2, 4});
    EXPECT_EQ(FirstFreeRevisionSlot(record), 3);
    ASSERT_TRUE(WriteRevision(MakeRevision("3", "", "", "JD"), record));
    EXPECT_EQ(FirstFreeRevisionSlot(record), 3) << "an approval alone leaves the slot free";

    ASSERT_TRUE(WriteIssue(MakeIssue("1", "Tender", "2024-03-07"), formats.globalIssues));
    EXPECT_EQ(FirstFreeIssueSlot(formats.globalIssues), 2);
}

// Each removed number gets its own pass, which moves the following entries down by one until it
// meets a slot not filled. Removing 2 and 4 from 1 to 5 works from the higher number down: R5
// moves to 4, then R3 to 2 and R5 to 3. Taking 2 first would stop at the empty slot 4 and leave a
// gap at 3.
TEST_F(DrawingBorderRecords, GapsCloseByMovingLaterEntriesDownPassByPass) {
    const struct {
        const char* name;
        std::initializer_list<int32_t> filled;
        std::vector<int32_t> removed;
        std::vector<std::string> slots;
    } cases[] = {
        {"2 of 1..4", {1, 2, 3, 4}, {2}, {"R1/d1", "R3/d3", "R4/d4"}},
        {"2 and 4 of 1..5", {1, 2, 3, 4, 5}, {2, 4}, {"R1/d1", "R3/d3", "R5/d5"}},
        {"given out of order, repeated", {1, 2, 3, 4, 5}, {4, 2, 4}, {"R1/d1", "R3/d3", "R5/d5"}},
        {"the last one", {1, 2, 3}, {3}, {"R1/d1", "R2/d2"}},
        {"the first of a gap-free list", {1, 2}, {1}, {"R2/d2"}},
        {"a pass ends at a gap", {1, 2, 3, 5}, {2}, {"R1/d1", "R3/d3", "", "", "R5/d5"}},
        {"slots outside the list ignored", {1, 2}, {0, 51, -3}, {"R1/d1", "R2/d2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (MCObjectHandle list : {RevisionRecord(), static_cast<MCObjectHandle>(formats.globalRevisions)}) {
            // The record is new for each case, but the global format is shared by all of them, so
            // entries left by the previous case have to be cleared first.
            for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot)
                WriteRevision(MakeRevision(std::to_string(slot).c_str(), "", ""), list);
            Fill(list, c.filled);
            // CloseRevisionGaps expects the removed slots to be emptied already. It is told their
            // numbers because it closes just these gaps: in the case with slots 1, 2, 3 and 5, the
            // older gap at 4 stays and R5 keeps its place.
            for (int32_t removed : c.removed)
                WriteRevision(MakeRevision(std::to_string(removed).c_str(), "", ""), list);
            CloseRevisionGaps(list, c.removed);
            EXPECT_EQ(RevisionSlots(list), c.slots);
        }
    }

    // At the end of the list there is no slot 51 to move down, so slot 50 must end up empty
    // instead of keeping a second copy of R50.
    const MCObjectHandle record = RevisionRecord();
    Fill(record, {49, 50});
    WriteRevision(MakeRevision("49", "", ""), record);
    CloseRevisionGaps(record, {49});
    EXPECT_EQ(ReadRevision(record, 49).description, "R50");
    EXPECT_FALSE(ReadRevision(record, 50).IsFilled());
}

// A description without a date after the removed entry is not filled: the pass clears it and ends there.
TEST_F(DrawingBorderRecords, APartialEntryAfterTheRemovedOneIsClearedAndEndsThePass) {
    const MCObjectHandle record = RevisionRecord();
    Fill(record, {1, 2, 4});
    ASSERT_TRUE(WriteRevision(MakeRevision("3", "Partial", "", "JD", "C1"), record));
    WriteRevision(MakeRevision("2", "", ""), record);
    CloseRevisionGaps(record, {2});
    // R4 stays in slot 4 because the pass ended at 3. Had the partial entry survived, its
    // description alone would show here as "Partial/".
    EXPECT_EQ(RevisionSlots(record), (std::vector<std::string>{"R1/d1", "", "", "R4/d4"}));
    EXPECT_EQ(ReadRevision(record, 3).approved, "") << "the whole slot cleared";
}

// Equals ignores the number field, so a comparison of whole issues would not notice one left
// behind. The test therefore reads it slot by slot: T-2 and T-3 move to slots 1 and 2, and slot 3
// is cleared.
TEST_F(DrawingBorderRecords, IssuesMoveWithTheirNumberField) {
    for (int32_t slot : {1, 2, 3})
        ASSERT_TRUE(WriteIssue(
            MakeIssue(std::to_string(slot).c_str(), "N", "d", "", ("T-" + std::to_string(slot)).c_str()),
            formats.globalIssues));
    WriteIssue(MakeIssue("1", "", ""), formats.globalIssues);
    CloseIssueGaps(formats.globalIssues, {1});
    EXPECT_EQ(ReadIssue(formats.globalIssues, 1).numberField, "T-2");
    EXPECT_EQ(ReadIssue(formats.globalIssues, 2).numberField, "T-3");
    EXPECT_EQ(ReadIssue(formats.globalIssues, 3).numberField, "");
}

TEST_F(DrawingBorderRecords, TitleBlocksOnSheetLayersAreFoundWithTheirLastRecordsAttachingMissingOnes) {
    EXPECT_THAT(LoadDrawingBorders(), ::testing::IsEmpty());

    HostObject* onDesign = TitleBlock(app.Doc().ActiveLayer(), "On design layer");
    HostObject* first = TitleBlock(sheet, "A1");
    HostObject* second = TitleBlock(sheet, "A2");
    HostObject* laterSheet = app.Doc().CreateLayer("Sheet-2");
    laterSheet->layer.type = eLayerType_Sheet;
    HostObject* third = TitleBlock(laterSheet, "A3");
    // A title block may bear records of its own from the start. Their number is the base for the
    // counts below, so the test does not depend on how many there are.
    const int16_t own = gSDK->GetNumRecords(onDesign);
    // The second title block gets a record of the global issue format, which must not pass for its
    // own issue list, and a revision record, which must be kept. Loading adds the missing issue
    // record, so it ends with own + 3, while the first one gains both lists and ends with own + 2.
    gSDK->AttachRecord(second, gSDK->GetNamedObject(kGlobalIssueData));
    const MCObjectHandle carried = gSDK->AttachRecord(second, gSDK->GetNamedObject(kRevisionData));

    const std::vector<DrawingBorderStruct> borders = LoadDrawingBorders();
    ASSERT_EQ(borders.size(), 3u);
    // The borders come layer by layer, and within a layer in the order in which the title blocks
    // were created.
    const HostObject* expected[] = {first, second, third};
    for (size_t index = 0; index < borders.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(borders[index].titleBlock, expected[index]);
        EXPECT_TRUE(VWRecordFormatObj::IsRecordFormatObject(
            gSDK->GetRecordFormat(borders[index].revisionRecord), kRevisionData));
        EXPECT_TRUE(VWRecordFormatObj::IsRecordFormatObject(gSDK->GetRecordFormat(borders[index].issueRecord),
                                                            kIssueData));
    }
    EXPECT_EQ(borders[1].revisionRecord, carried) << "the record it carried";
    EXPECT_EQ(gSDK->GetNumRecords(second), own + 3) << "its issue record attached";
    EXPECT_EQ(gSDK->GetNumRecords(first), own + 2);
    EXPECT_EQ(gSDK->GetNumRecords(onDesign), own) << "a title block on a design layer is left alone";

    const std::vector<DrawingBorderStruct> again = LoadDrawingBorders();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].revisionRecord, borders[0].revisionRecord) << "found, not attached again";
    EXPECT_EQ(gSDK->GetNumRecords(first), own + 2);
}

TEST_F(DrawingBorderRecords, WithoutTheRecordFormatsNoRecordCanBeAttached) {
    HostObject* titleBlock = TitleBlock(sheet, "A1");
    const int16_t own = gSDK->GetNumRecords(titleBlock);
    // With the format gone there is nothing to attach, so the revision record stays null. The
    // title block is still listed and still gets its issue record, hence own + 1.
    gSDK->DeleteObject(gSDK->GetNamedObject(kRevisionData));
    const std::vector<DrawingBorderStruct> borders = LoadDrawingBorders();
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders[0].revisionRecord, nullptr);
    EXPECT_NE(borders[0].issueRecord, nullptr);
    EXPECT_EQ(gSDK->GetNumRecords(titleBlock), own + 1);
    EXPECT_EQ(GetLastRevision(borders[0].revisionRecord).number, "");
    // Without a record no slot counts as filled, so slot 1 is reported free. That does not mean it
    // can be written: WriteRevision returns false for a null handle.
    EXPECT_EQ(FirstFreeRevisionSlot(borders[0].revisionRecord), 1);
    // There is no result to compare. The step checks that closing gaps on a null handle simply
    // returns.
    CloseRevisionGaps(borders[0].revisionRecord, {1});
}

} // namespace
