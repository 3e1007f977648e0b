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

} // namespace
