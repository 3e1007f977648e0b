// Deleting without an undo record: nothing of the deletion goes into the open event, an object made and
// dropped during the event leaves no trace in it, and undoing the event does not bring the object back.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DeleteObjectNoUndoTest : public DocumentFixture {
protected:
    void SetUp() override {
        kept = Named(ObjectKinds::Line, "Kept");
        kept->points = {{0, 0, 0}, {10, 0, 0}};
    }

    // The kinds and objects of the records of the event, as "BothSwap Kept".
    static std::vector<std::string> RecordsOf(const Standin::UndoEvent& event) {
        std::vector<std::string> records;
        for (const Standin::UndoRecord& record : event.records)
            records.push_back(Standin::UndoRecordKindName(record.kind) + " " +
                              record.objectName.GetStdString());
        return records;
    }

    std::vector<std::string> LayerContents() const { return Labels(doc.Members(doc.ActiveLayer())); }

    HostObject* kept = nullptr;
};

TEST_F(DeleteObjectNoUndoTest, AnObjectMadeAndDroppedInTheEventLeavesNoTraceInIt) {
    struct Case {
        const char* what;
        bool nested; // dropped in an event opened inside the one it was made in
    };
    for (const Case c : {Case{"in the same event", false}, Case{"in an inner event", true}}) {
        SCOPED_TRACE(c.what);
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("Generate");
        sdk.AddBothSwapObject(kept);
        kept->points.Write()[1].x = 20;
        HostObject* group = Named(ObjectKinds::Group, "Made");
        HostObject* member = Named(ObjectKinds::Locus, "Member", group);
        sdk.AddAfterSwapObject(group);
        sdk.AddAfterSwapObject(member);
        sdk.AddUndoSelect(member);
        if (c.nested)
            sdk.SupportUndoAndRemove();
        sdk.DeleteObjectNoUndo(group);
        if (c.nested)
            sdk.EndUndoEvent();
        EXPECT_FALSE(doc.Contains(group));
        EXPECT_THAT(RecordsOf(doc.Journal().OpenEvents().back()), ElementsAre("BothSwap Kept"));
        sdk.EndUndoEvent();

        ASSERT_EQ(doc.UndoLastEvent(), TXString("Generate"));
        EXPECT_THAT(LayerContents(), ElementsAre("Kept"));
        EXPECT_EQ(kept->points[1].x, 10) << "what the event recorded comes back";
    }
}

TEST_F(DeleteObjectNoUndoTest, UndoingTheEventDoesNotBringTheObjectBack) {
    struct Case {
        const char* what;
        void (ISDK::*remove)(MCObjectHandle);
        std::vector<std::string> records;
        bool back;
    };
    const Case cases[] = {
        {"deleted", &ISDK::DeleteObject, {"Delete Old"}, true},
        {"deleted without undo", &ISDK::DeleteObjectNoUndo, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* old = Named(ObjectKinds::Polygon, "Old");
        const size_t events = doc.Journal().Events().size();
        sdk.SupportUndoAndRemove();
        (sdk.*c.remove)(old);
        EXPECT_FALSE(doc.Contains(old));
        sdk.EndUndoEvent();
        // An event that recorded nothing takes no undo level: the next undo undoes the one before it.
        ASSERT_EQ(doc.Journal().Events().size(), events + (c.records.empty() ? 0 : 1));
        if (!c.records.empty()) {
            EXPECT_EQ(RecordsOf(doc.Journal().Events().back()), c.records);
            ASSERT_TRUE(doc.UndoLastEvent().has_value());
        }
        EXPECT_EQ(doc.Find("Old") != nullptr, c.back);
        if (c.back)
            sdk.DeleteObject(doc.Find("Old"));
    }
}

TEST_F(DeleteObjectNoUndoTest, ObjectsDeletedWithItGoWithoutRecordsToo) {
    HostObject* clip = Named(ObjectKinds::Polygon, "Clip");
    ASSERT_TRUE(doc.AddAssociation(kept, kAssociationKind_Delete, clip));
    sdk.SupportUndoAndRemove();
    sdk.DeleteObjectNoUndo(kept);
    EXPECT_FALSE(doc.Contains(clip));
    EXPECT_THAT(RecordsOf(doc.Journal().OpenEvents().back()), IsEmpty());
    sdk.EndUndoEvent();
    sdk.DeleteObjectNoUndo(nullptr);
    sdk.DeleteObjectNoUndo(kept); // deleted already
    EXPECT_THAT(LayerContents(), IsEmpty());
}

} // namespace
