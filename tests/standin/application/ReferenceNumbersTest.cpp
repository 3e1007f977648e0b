// The host's data-reference support: numbers assigned from the document's counter, found again, kept by
// their objects only.

#include "standin/DocumentFixture.h"

#include "host/DataReferenceSupport.h"

namespace {

class ReferenceNumbersTest : public DocumentFixture {
protected:
    VazavaZerev::Extension::IDataReferenceSupport* Service() {
        IVWUnknown* found = nullptr;
        EXPECT_EQ(app.QueryInterface(IID_DataReferenceSupport, &found), kVCOMError_NoError);
        auto* service = dynamic_cast<VazavaZerev::Extension::IDataReferenceSupport*>(found);
        held = service;
        return service;
    }
    void TearDown() override {
        if (held)
            held->Release();
    }

    VazavaZerev::Extension::IDataReferenceSupport* held = nullptr;
};

TEST_F(ReferenceNumbersTest, NumbersComeFromASeedableCounterAndStay) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    doc.SetNextReferenceNumber(100);
    MCObjectHandle a = doc.CreateObject(ObjectKinds::Locus);
    MCObjectHandle b = doc.CreateObject(ObjectKinds::Locus);
    EXPECT_EQ(service->GetReferenceNumber(b), 100);
    EXPECT_EQ(service->GetReferenceNumber(a), 101);
    EXPECT_EQ(service->GetReferenceNumber(b), 100) << "kept once assigned";
    EXPECT_EQ(service->GetReferenceNumber(nullptr), 0);
    EXPECT_EQ(service->GetObjectByReferenceNumber(101), a);

    MCObjectHandle copy = sdk.DuplicateObject(a);
    EXPECT_EQ(service->GetReferenceNumber(copy), 102) << "a copy is a new object";
    sdk.DeleteObject(a);
    EXPECT_EQ(service->GetObjectByReferenceNumber(101), nullptr);
    EXPECT_EQ(service->GetObjectByReferenceNumber(0), nullptr);
}

// The lookup follows every way an object enters or leaves the drawing.
TEST_F(ReferenceNumbersTest, TheLookupFollowsDeletionUndoAndLoad) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    HostObject* group = doc.CreateObject(ObjectKinds::Group);
    HostObject* member = doc.CreateObject(ObjectKinds::Locus, group);
    const int32_t number = service->GetReferenceNumber(member);
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), member) << "inside a group";

    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(group);
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), nullptr) << "deleted with its group";
    sdk.UndoAndRemove();
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), member) << "back with the undo";

    sdk.SupportUndoAndRemove();
    HostObject* created = doc.CreateObject(ObjectKinds::Locus);
    sdk.AddAfterSwapObject(created);
    const int32_t createdNumber = service->GetReferenceNumber(created);
    EXPECT_EQ(service->GetObjectByReferenceNumber(createdNumber), created);
    sdk.UndoAndRemove();
    EXPECT_EQ(service->GetObjectByReferenceNumber(createdNumber), nullptr) << "its creation undone";

    HostObject* numberedLater = doc.CreateObject(ObjectKinds::Locus);
    sdk.SupportUndoAndRemove();
    sdk.AddBothSwapObject(numberedLater);
    const int32_t laterNumber = service->GetReferenceNumber(numberedLater);
    sdk.UndoAndRemove();
    EXPECT_EQ(service->GetObjectByReferenceNumber(laterNumber), nullptr) << "the number went with the undo";

    Standin::Application other;
    other.Doc().Load(doc.Save());
    HostObject* loaded = other.Doc().FindByReferenceNumber(number);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->referenceNumber, number);
}

TEST_F(ReferenceNumbersTest, RecordsAreNotFoundByNumber) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    HostObject* format = doc.CreateRecordFormat("Asset");
    HostObject* record = doc.AttachRecord(doc.CreateObject(ObjectKinds::Locus), format);
    const int32_t number = service->GetReferenceNumber(record);
    EXPECT_GT(number, 0);
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), nullptr);
    EXPECT_EQ(service->GetObjectByReferenceNumber(service->GetReferenceNumber(format)), format);
}

} // namespace
