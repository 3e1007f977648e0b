// A settings record whose tagged values hold many rows, changed one row at a time in undo events: the
// events' snapshots share the values with the record, and each undo still gives back the drawing exactly
// as the event found it, however the changes, the undos and the nesting of events interleave.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr OSType kRows = MakeOSType("QVSD");
constexpr int32_t kRowCount = 300;
constexpr int32_t kGroups = 4;

class SharedTaggedValues : public DocumentFixture {
protected:
    void SetUp() override {
        record = Named(ObjectKinds::Locus, "Settings");
        for (int32_t group = 0; group < kGroups; ++group)
            for (int32_t row = 0; row < kRowCount; ++row)
                sdk.SetTaggedValue(record, kRows, group, row, Value("r", row));
    }

    static TVariableBlock Value(const char* prefix, int32_t row) {
        return TVariableBlock(TXString((prefix + std::to_string(row)).c_str()));
    }

    // Writes every group of the row with a value of its own.
    void WriteRow(int32_t row, const char* prefix) {
        for (int32_t group = 0; group < kGroups; ++group)
            sdk.SetTaggedValue(record, kRows, group, row, Value(prefix, row));
    }

    // One ended event that records the record and runs the change.
    void Event(const std::function<void()>& change) {
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("Change");
        sdk.AddBothSwapObject(record);
        change();
        sdk.EndUndoEvent();
    }

    TVariableBlock Read(int32_t group, int32_t row) {
        TVariableBlock value;
        EXPECT_TRUE(sdk.GetTaggedValue(record, kRows, group, row, value));
        return value;
    }

    HostObject* record = nullptr;
};

// Each case is a run of events, the drawing saved as each began; undoing them one after the other, the last
// first, gives back each saved drawing exactly.
TEST_F(SharedTaggedValues, EachUndoGivesBackTheDrawingAsTheEventFoundIt) {
    struct Case {
        const char* name;
        std::vector<std::function<void()>> events;
    };
    const std::vector<Case> cases = {
        {"one row, then another: the first event's snapshot outlives the second's write",
         {[this] { Event([&] { WriteRow(150, "a"); }); }, [this] { Event([&] { WriteRow(151, "b"); }); }}},
        {"one row written twice in one event, then again in the next",
         {[this] {
              Event([&] {
                  WriteRow(7, "a");
                  WriteRow(7, "b");
              });
          },
          [this] { Event([&] { WriteRow(7, "c"); }); }}},
        {"rows added past the end and removed, so that chunks split and vanish",
         {[this] {
              Event([&] {
                  for (int32_t row = kRowCount; row < kRowCount + 40; ++row)
                      WriteRow(row, "n");
              });
          },
          [this] {
              Event([&] {
                  for (int32_t row = 10; row < 60; ++row)
                      for (int32_t group = 0; group < kGroups; ++group)
                          record->tagged[kRows].erase({group, row});
              });
          }}},
        {"the whole tag removed and written anew", {[this] {
             Event([&] {
                 sdk.RemoveTaggedData(record, kRows);
                 WriteRow(3, "only");
             });
         }}},
        {"an inner event records the record again after the outer one wrote it", {[this] {
             Event([&] {
                 WriteRow(20, "outer");
                 sdk.SupportUndoAndRemove();
                 sdk.AddBothSwapObject(record);
                 WriteRow(21, "inner");
                 WriteRow(20, "inner");
                 sdk.EndUndoEvent();
             });
         }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name); // each case ends where it began, all its events undone
        std::vector<nlohmann::json> before;
        for (const auto& event : c.events) {
            before.push_back(doc.Save());
            event();
        }
        ASSERT_NE(doc.Save(), before.back());
        for (size_t last = before.size(); last-- > 0;) {
            ASSERT_TRUE(doc.UndoLastEvent()) << last;
            EXPECT_EQ(doc.Save(), before[last]) << "undoing event " << last;
        }
    }
}

// An undo, and the change made again: the second event's snapshot and the first's are of the same values,
// and undoing the change again gives them back, whatever the record shared with the undone event.
TEST_F(SharedTaggedValues, AChangeUndoneAndMadeAgainIsUndoneAgain) {
    const nlohmann::json original = doc.Save();
    Event([&] { WriteRow(42, "a"); });
    ASSERT_TRUE(doc.UndoLastEvent());
    ASSERT_EQ(doc.Save(), original);
    Event([&] { WriteRow(42, "a"); });
    Event([&] { WriteRow(43, "b"); });
    EXPECT_EQ(Read(3, 42), Value("a", 42));
    EXPECT_EQ(Read(3, 43), Value("b", 43));
    ASSERT_TRUE(doc.UndoLastEvent());
    EXPECT_EQ(Read(3, 43), Value("r", 43));
    EXPECT_EQ(Read(3, 42), Value("a", 42)) << "the earlier event's change stays";
    ASSERT_TRUE(doc.UndoLastEvent());
    EXPECT_EQ(doc.Save(), original);
}

// A row changed keeps, in its event, the chunks it wrote and the list of chunks: a few kilobytes, not the
// rows left alone. The journal's count of its bytes goes back to nothing as the events are undone.
TEST_F(SharedTaggedValues, AnEventKeepsWhatItChangedAndTheJournalCountsIt) {
    Event([&] { WriteRow(150, "a"); });
    const size_t oneRow = doc.Journal().Events().back().restoreBytes;
    Event([&] {
        for (int32_t row = 0; row < kRowCount; ++row)
            WriteRow(row, "all");
    });
    const size_t everyRow = doc.Journal().Events().back().restoreBytes;
    EXPECT_LT(oneRow * 5, everyRow) << oneRow << " bytes for one row of " << kRowCount;
    EXPECT_GT(everyRow, size_t(kRowCount * kGroups) * sizeof(Standin::TaggedValues::value_type))
        << "every value is counted once the record no longer holds it";
    EXPECT_EQ(doc.Journal().UndoableBytes(), oneRow + everyRow);
    ASSERT_TRUE(doc.UndoLastEvent());
    ASSERT_TRUE(doc.UndoLastEvent());
    EXPECT_EQ(doc.Journal().UndoableBytes(), 0u);
    EXPECT_EQ(Read(0, 150), Value("r", 150));
}

} // namespace
