// The owners kept on the "VoidSettings" record and the comments kept on each void: every complete row read,
// an incomplete one passed over and dropped by the next write with the comments without a date, the display
// name of an owner, and writes that record into the event the caller has open.

#include "definitions/MEPTypes.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "support/HostFixture.h"
#include "support/SerializerGroup.h"
#include "voids/VoidCommentExamples.h"
#include "voids/VoidSettings.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;

// The tags under which the rows are kept. The tests use them to look at the stored values
// directly, and to damage them, past the methods of CVoidSettings.
constexpr OSType kOwnersQVVO = MakeOSType("QVVO");
constexpr OSType kCommentsQVVC = MakeOSType("QVVC");

// Owners lie on the named record and comments on the void itself, both as tagged values whose key
// is a group for the column, counted from 1, and an index for the row, counted from 0. The tests
// write through CVoidSettings and compare what it reads back with those raw values.
class VoidOwnersComments : public HostFixture {
protected:
    // Comments are stored on whatever object is passed in, so a plain group can serve as the void.
    void SetUp() override {
        HostFixture::SetUp();
        voidObject = app.Doc().CreateObject(ObjectKinds::Group);
    }
    Standin::Document& Doc() { return app.Doc(); }

    std::vector<TXString> Texts() { return StoredCommentTexts(voidObject); }

    // Belongs to the document. After a Load it has to be looked up again by name.
    MCObjectHandle voidObject = nullptr;
};

TEST_F(VoidOwnersComments, OwnersAreStoredRowByRowOnTheRecord) {
    const std::vector<sOwner> owners{{"K1", "Ann", "Bee Ltd"}, {"K2", "", ""}};
    {
        // The event stays open until the end of the block. One open event after the write shows
        // that SetOwners joined it and opened none of its own.
        CUndoSupport event(21, "Owners");
        CVoidSettings::SetOwners(owners);
        EXPECT_EQ(Doc().Journal().OpenEvents().size(), 1u);
    }
    const MCObjectHandle record = gSDK->GetNamedObject("VoidSettings");
    ASSERT_NE(record, nullptr);
    const Standin::TaggedValues& stored = record->tagged.at(kOwnersQVVO);
    // Two owners of three values each. The empty name and company of K2 are stored as well,
    // otherwise there would be four.
    EXPECT_EQ(stored.size(), 6u);
    EXPECT_EQ(stored.at({SerializerGroup(1), 1}), TVariableBlock(TXString("K2")));
    EXPECT_EQ(stored.at({SerializerGroup(3), 0}), TVariableBlock(TXString("Bee Ltd")));
    EXPECT_EQ(CVoidSettings::GetOwners(), owners);

    // Row 0 loses its company and keeps key and name. Reading must go on to row 1, whose empty
    // texts count as present: an empty value is not a missing one.
    record->tagged.at(kOwnersQVVO).erase({SerializerGroup(3), 0});
    EXPECT_EQ(CVoidSettings::GetOwners(), std::vector<sOwner>{owners[1]})
        << "an incomplete first row is passed over";
}

TEST_F(VoidOwnersComments, TheRunningInstallationIsAddedAsOwnerOnce) {
    app.SDK().SetSerialNumber("SN-1");
    const sOwner ann{"K1", "Ann", "Bee Ltd"};
    // An installation added by itself takes its serial number as both key and name, and has no
    // company.
    const sOwner installation{"SN-1", "SN-1", ""};
    CVoidSettings::SetOwners({ann});
    std::vector<sOwner> owners = CVoidSettings::GetOwners();
    {
        CUndoSupport event(21, "Comment");
        // An empty key asks for the running installation. It is not in the list yet, so GetOwner
        // appends it to the caller's vector and also writes it to the record.
        EXPECT_EQ(sOwner::GetOwner(owners, ""), installation);
        EXPECT_EQ(Doc().Journal().OpenEvents().back().records.size(), 1u)
            << "the record, in the caller's event";
    }
    EXPECT_THAT(owners, ElementsAre(ann, installation));
    EXPECT_EQ(CVoidSettings::GetOwners(), owners) << "stored";

    // Read afresh from the store, the list already holds the installation, so the empty key and
    // its serial number lead to the same row.
    std::vector<sOwner> again = CVoidSettings::GetOwners();
    EXPECT_EQ(sOwner::GetOwner(again, ""), installation);
    EXPECT_EQ(sOwner::GetOwner(again, "SN-1"), installation);
    EXPECT_EQ(sOwner::GetOwner(again, "K1"), ann);
    EXPECT_EQ(CVoidSettings::GetOwners().size(), 2u) << "found, not added again";

    // Without a serial number the owner added has three empty fields. The second call finds that
    // row, so the store ends with three owners and not four.
    app.SDK().SetSerialNumber("");
    EXPECT_EQ(sOwner::GetOwner(again, ""), sOwner{}) << "an installation without serial number";
    EXPECT_EQ(sOwner::GetOwner(again, ""), sOwner{});
    EXPECT_EQ(CVoidSettings::GetOwners(), (std::vector<sOwner>{ann, installation, sOwner{}}));
}

TEST_F(VoidOwnersComments, TheDisplayNameIsCompanyAndNameOrWhatIsSet) {
    // The key is shown only when name and company are both empty.
    const struct {
        sOwner owner;
        const char* shown;
    } cases[] = {
        {{"K1", "Ann", "Bee Ltd"}, "Bee Ltd (Ann)"},
        {{"K1", "Ann", ""}, "Ann"},
        {{"K1", "", "Bee Ltd"}, "Bee Ltd"},
        {{"K1", "", ""}, "K1"},
        {{"", "", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.owner.GetDisplayName(), c.shown) << c.shown;

    // Two owners share a key on purpose, to settle which one is found.
    const std::vector<sOwner> owners{{"K1", "Ann", "Bee Ltd"}, {"K1", "Other", ""}};
    // Filled beforehand, so that a failed search can be seen to leave the caller's text alone.
    TXString name = "kept";
    EXPECT_FALSE(sOwner::GetOwnerName(owners, "K3", name));
    EXPECT_EQ(name, "kept");
    // The result is the bare name "Ann", not the display name "Bee Ltd (Ann)".
    EXPECT_TRUE(sOwner::GetOwnerName(owners, "K1", name));
    EXPECT_EQ(name, "Ann") << "the first with the key";
}

TEST_F(VoidOwnersComments, CommentsAreStoredInTheOrderAddedTheLatestLast) {
    EXPECT_TRUE(CVoidSettings::GetComments(voidObject).empty());
    // With nothing stored a default comment comes back. Its date of -1 is the value that reading
    // treats as no date, so it cannot be confused with a stored comment.
    const sVoidComment none = CVoidSettings::GetLatestComment(voidObject);
    EXPECT_EQ(none.date, -1);
    EXPECT_EQ(none.status, 3);
    EXPECT_FALSE(none.statusChanged);

    const sVoidComment created = ExampleComment("K1", "Created", 1000);
    const sVoidComment accepted = ExampleComment("K2", "Status: Accepted", 2000, MEP::kAccepted);
    {
        CUndoSupport event(21, "Comments");
        CVoidSettings::AddComment(voidObject, created);
        CVoidSettings::AddComment(voidObject, accepted);
        EXPECT_EQ(Doc().Journal().OpenEvents().size(), 1u) << "no event of their own";
    }
    EXPECT_THAT(CVoidSettings::GetComments(voidObject), ElementsAre(created, accepted));
    EXPECT_EQ(CVoidSettings::GetLatestComment(voidObject), accepted);
    const Standin::TaggedValues& stored = voidObject->tagged.at(kCommentsQVVC);
    // Two comments of seven values each. Group 1 holds the date, so index 1 in it is the 2000 of
    // the second comment.
    EXPECT_EQ(stored.size(), 14u);
    EXPECT_EQ(stored.at({SerializerGroup(1), 1}), TVariableBlock(int32_t{2000}));
    EXPECT_EQ(stored.at({SerializerGroup(7), 1}), TVariableBlock(int16_t{1})) << "the status in 16 bits";
    EXPECT_EQ(stored.at({SerializerGroup(6), 0}), TVariableBlock(false));

    {
        CUndoSupport event(21, "Cancelled");
        // SetComments replaces the whole list, so one comment is left while the event is open.
        CVoidSettings::SetComments(voidObject, {accepted});
        EXPECT_THAT(Texts(), ElementsAre("Status: Accepted"));
        // A false state makes the event take its changes back when the block ends, and both
        // comments return.
        event.SetState(false);
    }
    EXPECT_THAT(Texts(), ElementsAre("Created", "Status: Accepted"));
}

// Each case damages row 1 of three stored comments; the rows read are listed, and after a comment is added
// (the store rewritten) and the drawing opened again.
TEST_F(VoidOwnersComments, ARowWithoutDateOrIncompleteIsSkippedAndTheRowsAfterItKept) {
    // The group picks the column to damage: 1 is the date, 5 the text, 6 the flag and 7 the
    // status. A value of the wrong type, such as a status in 32 instead of 16 bits, makes the row
    // as incomplete as a missing one.
    const struct Case {
        const char* name;
        int32_t group;
        TVariableBlock value; // written over row 1; empty removes it
        std::vector<TXString> read;
        std::vector<TXString> afterAdding;
    } cases[] = {
        {"no date", 1, TVariableBlock(int32_t{-1}), {"first", "third"}, {"first", "third", "added"}},
        {"the date missing", 1, {}, {"first", "third"}, {"first", "third", "added"}},
        {"the text missing", 5, {}, {"first", "third"}, {"first", "third", "added"}},
        {"the status in 32 bits",
         7,
         TVariableBlock(int32_t{1}),
         {"first", "third"},
         {"first", "third", "added"}},
        {"the flag as a number", 6, TVariableBlock(1.0), {"first", "third"}, {"first", "third", "added"}},
    };
    // The name is what Find uses after each reopening, when the old handle no longer serves.
    Doc().SetName(voidObject, "Void");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from three complete rows, since the case before left its own
        // list on the void.
        CVoidSettings::SetComments(voidObject,
                                   {ExampleComment("K1", "first", 10), ExampleComment("K1", "second", 20),
                                    ExampleComment("K1", "third", 30)});
        Standin::TaggedValues& stored = voidObject->tagged.at(kCommentsQVVC);
        if (c.value.GetType() == TVariableBlock::kEmpty)
            stored.erase({SerializerGroup(c.group), 1});
        else
            stored[{SerializerGroup(c.group), 1}] = c.value;
        EXPECT_EQ(Texts(), c.read);

        // Adding rewrites the store from the rows that could be read. "first" and "third" plus
        // "added" make 3 × 7 = 21 values, with no gap where row 1 was.
        CVoidSettings::AddComment(voidObject, ExampleComment("K2", "added", 40));
        EXPECT_EQ(Texts(), c.afterAdding);
        EXPECT_EQ(voidObject->tagged.at(kCommentsQVVC).size(), 7 * c.afterAdding.size())
            << "the rows not returned are gone from the store";
        // Goes through text and back, so that nothing survives except what the saved file really
        // holds.
        Doc().Load(nlohmann::json::parse(Doc().Save().dump()));
        voidObject = Doc().Find("Void");
        ASSERT_NE(voidObject, nullptr);
        EXPECT_EQ(Texts(), c.afterAdding) << "after a reopening";
    }
}

TEST_F(VoidOwnersComments, ANullVoidHasNoComments) {
    CVoidSettings::AddComment(nullptr, ExampleComment("K1", "lost", 10));
    CVoidSettings::SetComments(nullptr, {ExampleComment("K1", "lost", 10)});
    EXPECT_TRUE(CVoidSettings::GetComments(nullptr).empty());
    EXPECT_EQ(CVoidSettings::GetLatestComment(nullptr), sVoidComment{});
    // Both writes ran with no event open, so a change made by either would have shown up here as a
    // loose record.
    EXPECT_TRUE(Doc().Journal().LooseRecords().empty());
}

} // namespace
