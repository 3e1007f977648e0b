// IFC entities and property sets set through the host's IFC service.

#include "services/UtilityIFC.h"
#include "support/HostFixture.h"

namespace {

using Values = Standin::IFCValues;

class UtilityIFCTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        object = app.Doc().CreateObject(ObjectKinds::Group);
    }

    HostObject* object = nullptr;
};

TEST_F(UtilityIFCTest, EntityAndItsValuesInKeyOrder) {
    // The values are stored in key order, so Description comes first although the call names it
    // second. The last argument asks for the object to be prepared, which the host counts.
    Utility::SetIFCEntityMAP(object, "IfcPipeSegment", {{"Name", "P-1"}, {"Description", "Supply"}}, true);
    const Standin::IFCObjectData* data = app.IFC().Find(object);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->preparations, 1);
    EXPECT_EQ(data->entity, "IfcPipeSegment");
    EXPECT_EQ(data->entityValues, (Values{{"Description", "Supply"}, {"Name", "P-1"}}));

    // Without preparation the existing record is updated in place: Name is overwritten, and
    // Description, which this call does not mention, keeps its value. The pointer fetched above is
    // read again to see this.
    Utility::SetIFCEntityMAP(object, "IfcPipeSegment", {{"Name", "P-2"}}, false);
    EXPECT_EQ(data->preparations, 1);
    EXPECT_EQ(data->entityValues, (Values{{"Description", "Supply"}, {"Name", "P-2"}}));
}

TEST_F(UtilityIFCTest, PropertySetIsAddedOnce) {
    Utility::SetIFCEntityMAP(object, "IfcDuctSegment", {}, true);
    Utility::SetIFCPSetEntityMAP(object, "Pset_Zeruzid", {{"System", "Supply"}});
    // The set of this name exists already, so no second one is added; its values are merged with
    // the new ones.
    Utility::SetIFCPSetEntityMAP(object, "Pset_Zeruzid", {{"Flow", "12"}, {"System", "Return"}});
    const Standin::IFCObjectData* data = app.IFC().Find(object);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->propertySets.size(), 1u);
    EXPECT_EQ(data->propertySets[0].name, "Pset_Zeruzid");
    // System keeps its first place with the new value and Flow is appended after it, so the order
    // here is that of first insertion, not key order.
    EXPECT_EQ(data->propertySets[0].values, (Values{{"System", "Return"}, {"Flow", "12"}}));
}

TEST_F(UtilityIFCTest, ANullObjectGetsNothing) {
    Utility::SetIFCEntityMAP(nullptr, "IfcPipeSegment", {{"Name", "P-1"}}, true);
    Utility::SetIFCPSetEntityMAP(nullptr, "Pset", {{"Name", "P-1"}});
    // Neither call may leave a record filed under the null handle.
    EXPECT_EQ(app.IFC().Find(nullptr), nullptr);
}

} // namespace
