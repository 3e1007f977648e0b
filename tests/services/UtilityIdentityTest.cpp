// Object identifiers (names) and unique object names.

#include "services/UtilityIdentity.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace {

class UtilityIdentityTest : public HostFixture {};

TEST_F(UtilityIdentityTest, UnnamedObjectGetsAStableBracedUpperCaseUUID) {
    HostObject* object = app.Doc().CreateObject(ObjectKinds::Locus);
    bool created = false;
    const TXString uid = Utility::GetUID(object, created);
    EXPECT_TRUE(created);
    EXPECT_TRUE(
        std::regex_match(uid.GetStdString(),
                         std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})")))
        << uid.GetStdString();
    EXPECT_EQ(object->name, uid);

    bool again = false;
    EXPECT_EQ(Utility::GetUID(object, again), uid);
    EXPECT_FALSE(again);
    EXPECT_NE(Utility::GetUID(app.Doc().CreateObject(ObjectKinds::Locus)), uid);
}

TEST_F(UtilityIdentityTest, NamedObjectKeepsItsNameAndTheCallersFlag) {
    HostObject* object = app.Doc().CreateObject(ObjectKinds::Locus);
    app.Doc().SetName(object, "Pump");
    bool created = true;
    EXPECT_EQ(Utility::GetUID(object, created), "Pump");
    EXPECT_TRUE(created) << "never set to false";
}

TEST_F(UtilityIdentityTest, NullObjectHasNoIdentifier) {
    const auto before = app.Doc().Save();
    bool created = false;
    EXPECT_EQ(Utility::GetUID(nullptr, created), "");
    EXPECT_FALSE(created);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(UtilityIdentityTest, UniqueNameTakesTheFirstFreeSuffix) {
    for (const char* taken : {"Pump", "Pump-1", "Pump-3"})
        app.Doc().SetName(app.Doc().CreateObject(ObjectKinds::Locus), taken);
    app.Doc().CreateLayer("Layer-7");

    TXString name = "Pump";
    EXPECT_FALSE(Utility::MakeUniqueObjectName(name));
    EXPECT_EQ(name, "Pump-2");

    name = "Layer-7";
    EXPECT_FALSE(Utility::MakeUniqueObjectName(name)) << "every kind of object counts";
    EXPECT_EQ(name, "Layer-7-1");

    name = "pump";
    EXPECT_TRUE(Utility::MakeUniqueObjectName(name));
    EXPECT_EQ(name, "pump");
}

} // namespace
