// Object identifiers (names) and unique object names.

#include "services/UtilityIdentity.h"
#include "host/VCOMFunctions.h"
#include "standin/sdk/HostSDK.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace {

class UtilityIdentityTest : public HostFixture {};

TEST_F(UtilityIdentityTest, UnnamedObjectGetsAStableBracedUpperCaseUUID) {
    HostObject* object = app.Doc().CreateObject(ObjectKinds::Locus);
    // Starts as false, so a true afterwards can only come from the call.
    bool created = false;
    const TXString uid = Utility::GetUID(object, created);
    EXPECT_TRUE(created);
    EXPECT_TRUE(
        std::regex_match(uid.GetStdString(),
                         std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})")))
        << uid.GetStdString();
    // The identifier is stored as the object's name. That is why the second call finds it, answers
    // the same text and leaves its flag at false.
    EXPECT_EQ(object->name, uid);

    bool again = false;
    EXPECT_EQ(Utility::GetUID(object, again), uid);
    EXPECT_FALSE(again);
    EXPECT_NE(Utility::GetUID(app.Doc().CreateObject(ObjectKinds::Locus)), uid);
}

// A host that hands out one identifier over and over, as a host would that does not check the names of a
// drawing it reopens: the identifier is the name of another object already.
class RepeatingIdentifiers : public Standin::HostSDK {
public:
    using HostSDK::HostSDK;
    // Sixteen bytes of 0x11 read as {11111111-1111-1111-1111-111111111111} once formatted, which
    // is the name the test gives to the pump beforehand.
    void MakeUUIDBytes(uint8_t bytes[16]) override { std::fill_n(bytes, 16, uint8_t{0x11}); }
};

TEST_F(UtilityIdentityTest, AnIdentifierAnotherObjectBearsIsNeverAnswered) {
    const TXString borne = "{11111111-1111-1111-1111-111111111111}";
    HostObject* pump = app.Doc().CreateObject(ObjectKinds::Locus);
    ASSERT_TRUE(app.Doc().SetName(pump, borne));
    HostObject* fan = app.Doc().CreateObject(ObjectKinds::Locus);

    RepeatingIdentifiers repeating(app);
    // The module reaches the host through this global pointer. It is exchanged for the one call
    // and put back before the expectations, so that the checks and the teardown work with the
    // fixture's own host.
    ISDK* const host = gSDK;
    gSDK = &repeating;
    bool created = false;
    const TXString uid = Utility::GetUID(fan, created);
    gSDK = host;

    EXPECT_EQ(uid, "") << "the fan is left without an identifier rather than given the pump's";
    EXPECT_FALSE(created);
    EXPECT_TRUE(fan->name.IsEmpty());
    // The name must still lead to the pump; the failed attempt may not have moved it to the fan.
    EXPECT_EQ(app.Doc().Find(borne), pump);
}

TEST_F(UtilityIdentityTest, NamedObjectKeepsItsNameAndTheCallersFlag) {
    HostObject* object = app.Doc().CreateObject(ObjectKinds::Locus);
    app.Doc().SetName(object, "Pump");
    // The flag is only ever raised, so a caller has to set it to false itself before the call.
    // Starting from true shows that an object with a name leaves it alone.
    bool created = true;
    EXPECT_EQ(Utility::GetUID(object, created), "Pump");
    EXPECT_TRUE(created) << "never set to false";
}

TEST_F(UtilityIdentityTest, NullObjectHasNoIdentifier) {
    // Asking for the identifier of a null object must not change the document either.
    const auto before = app.Doc().Save();
    bool created = false;
    EXPECT_EQ(Utility::GetUID(nullptr, created), "");
    EXPECT_FALSE(created);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(UtilityIdentityTest, UniqueNameTakesTheFirstFreeSuffix) {
    // The numbers 1 and 3 are taken and 2 is free. The search counts up from 1 and stops at the
    // first gap, so it gives Pump-2 and not Pump-4.
    for (const char* taken : {"Pump", "Pump-1", "Pump-3"})
        app.Doc().SetName(app.Doc().CreateObject(ObjectKinds::Locus), taken);
    app.Doc().CreateLayer("Layer-7");

    TXString name = "Pump";
    EXPECT_FALSE(Utility::MakeUniqueObjectName(name));
    EXPECT_EQ(name, "Pump-2");

    // The suffix is added to the whole name. The 7 already in it is not counted up, so the result
    // is Layer-7-1 and not Layer-8.
    name = "Layer-7";
    EXPECT_FALSE(Utility::MakeUniqueObjectName(name)) << "every kind of object counts";
    EXPECT_EQ(name, "Layer-7-1");

    // Object names are told apart by case, so this one is free although Pump is taken. True means
    // that the name was unique already and stays as it was; false means that it was changed.
    name = "pump";
    EXPECT_TRUE(Utility::MakeUniqueObjectName(name));
    EXPECT_EQ(name, "pump");
}

} // namespace
