// The host's clock and serial number: the system's time until a test or a run fixes the clock, then the
// fixed moment advancing by one second at each read; a fixed serial number unless another is set.

#include "standin/DocumentFixture.h"

#include <ctime>

namespace {

class HostClockSerialTest : public DocumentFixture {};

TEST_F(HostClockSerialTest, TheClockIsTheSystemsUntilFixedThenAdvancesASecondPerRead) {
    const int64_t before = std::time(nullptr);
    const int64_t now = sdk.GetCurrentSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, int64_t(std::time(nullptr)));
    EXPECT_FALSE(app.SDK().Clock().IsFixed());

    const struct {
        const char* name;
        int64_t fixedAt;
        int reads;
        int64_t last;
    } cases[] = {
        {"one read answers the moment", 1'781'000'000, 1, 1'781'000'000},
        {"three reads end two seconds on", 1'781'000'000, 3, 1'781'000'002},
        {"fixed again, it starts over", 0, 2, 1},
    };
    for (const auto& c : cases) {
        app.SDK().Clock().Fix(c.fixedAt);
        EXPECT_TRUE(app.SDK().Clock().IsFixed()) << c.name;
        int64_t read = -1;
        for (int i = 0; i < c.reads; ++i)
            read = sdk.GetCurrentSeconds();
        EXPECT_EQ(read, c.last) << c.name;
    }
}

TEST_F(HostClockSerialTest, TheSerialNumberIsFixedUnlessSet) {
    EXPECT_EQ(sdk.GetSerialNumber(), Standin::HostSDK::kDefaultSerialNumber);
    EXPECT_FALSE(sdk.GetSerialNumber().IsEmpty());
    app.SDK().SetSerialNumber("AB12-3456");
    EXPECT_EQ(sdk.GetSerialNumber(), "AB12-3456");
    app.SDK().SetSerialNumber("");
    EXPECT_TRUE(sdk.GetSerialNumber().IsEmpty()) << "an installation without one";
}

} // namespace
