// Attaching a copy of a record to another object through the host interface: the copy keeps the values
// and is the object's own, a record of the format the object carried takes them, handles that are no live
// record or object are refused, and an attach inside an undo event is undone as a plain attach is.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

class RecordCopy : public DocumentFixture {
protected:
    void SetUp() override {
        format = sdk.CreateRecordFormat("Asset", 1);
        ASSERT_EQ(sdk.AddField(format, "Tag", 4, "none", true), 0);
        ASSERT_EQ(sdk.AddField(format, "Count", 1, "3", true), 1);
        source = Named(ObjectKinds::Line, "Source");
        record = sdk.AttachRecord(source, format);
        ASSERT_TRUE(sdk.SetFieldValue(record, 0, "P-1"));
        target = Named(ObjectKinds::Polygon, "Target");
    }

    std::string Value(MCObjectHandle formatOrRecord, int16_t index) {
        TXString value;
        EXPECT_TRUE(sdk.GetFieldValue(formatOrRecord, index, value));
        return value.GetStdString();
    }

    MCObjectHandle format = nullptr;
    MCObjectHandle source = nullptr;
    MCObjectHandle record = nullptr;
    MCObjectHandle target = nullptr;
};

TEST_F(RecordCopy, TheCopyKeepsTheValuesAndIsTheObjectsOwn) {
    const MCObjectHandle copy = sdk.AttachRecordCopy(target, record);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, record);
    EXPECT_EQ(sdk.ParentObject(copy), target);
    EXPECT_EQ(sdk.GetRecordFormat(copy), format);
    EXPECT_EQ(sdk.GetRecordByName(target, "Asset"), copy);
    EXPECT_EQ(Value(copy, 0), "P-1");
    EXPECT_EQ(Value(copy, 1), "3");

    ASSERT_TRUE(sdk.SetFieldValue(format, 1, "5"));
    EXPECT_EQ(Value(copy, 1), "5") << "a field the source held no value of follows the default";
    ASSERT_TRUE(sdk.SetFieldValue(copy, 0, "P-2"));
    EXPECT_EQ(Value(record, 0), "P-1") << "the source keeps its own";
    EXPECT_EQ(sdk.GetNumRecords(source), 1);

    EXPECT_EQ(sdk.AttachRecordCopy(source, record), record) << "its own object keeps the record";
    EXPECT_EQ(Value(record, 0), "P-1");
}

TEST_F(RecordCopy, ARecordOfTheFormatTheObjectCarriesTakesTheValues) {
    const MCObjectHandle existing = sdk.AttachRecord(target, format);
    ASSERT_TRUE(sdk.SetFieldValue(existing, 0, "old"));
    ASSERT_TRUE(sdk.SetFieldValue(existing, 1, "9"));
    EXPECT_EQ(sdk.AttachRecordCopy(target, record), existing);
    EXPECT_EQ(sdk.GetNumRecords(target), 1);
    EXPECT_EQ(Value(existing, 0), "P-1");
    EXPECT_EQ(Value(existing, 1), "3") << "as the source, which holds no count";
}

TEST_F(RecordCopy, HandlesThatAreNoLiveRecordOrObjectAreRefused) {
    // Deleted and detached in an open event: kept until it ends, out of the drawing.
    const MCObjectHandle gone = Named(ObjectKinds::Line, "Gone");
    const MCObjectHandle goneRecord = sdk.AttachRecord(gone, format);
    const MCObjectHandle detachedFrom = Named(ObjectKinds::Line, "Detached");
    const MCObjectHandle detached = sdk.AttachRecord(detachedFrom, format);
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(gone);
    sdk.DetachRecord(detachedFrom, detached);
    const struct {
        const char* what;
        MCObjectHandle object;
        MCObjectHandle record;
    } cases[] = {
        {"no object", nullptr, record},
        {"no record", target, nullptr},
        {"a format for the record", target, format},
        {"a line for the record", target, source},
        {"a detached record", target, detached},
        {"a record of a deleted object", target, goneRecord},
        {"a record for the object", record, record},
        {"a format for the object", format, record},
        {"a deleted object", gone, record},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdk.AttachRecordCopy(c.object, c.record), nullptr);
    }
    EXPECT_EQ(sdk.GetNumRecords(target), 0);
    sdk.UndoAndRemove();
}

// The host records no attach by itself: an object recorded before it in the event comes back without the
// record, whether attached plainly or as a copy.
TEST_F(RecordCopy, AnAttachInAnEventIsUndoneAsAPlainAttachIs) {
    const std::pair<const char*, std::function<MCObjectHandle()>> attaches[] = {
        {"plain", [&] { return sdk.AttachRecord(target, format); }},
        {"copy", [&] { return sdk.AttachRecordCopy(target, record); }},
    };
    for (const auto& [what, attach] : attaches) {
        SCOPED_TRACE(what);
        sdk.SupportUndoAndRemove();
        sdk.AddBeforeSwapObject(target);
        ASSERT_NE(attach(), nullptr);
        sdk.AddAfterSwapObject(target);
        sdk.UndoAndRemove();
        EXPECT_EQ(sdk.GetNumRecords(target), 0);
        EXPECT_EQ(sdk.GetRecordByName(target, "Asset"), nullptr);
        EXPECT_EQ(Value(record, 0), "P-1");
    }
}

} // namespace
