// The scenario tests' own main. Each ctest test of this program runs a shard of whole test suites rather
// than of single tests (ZERUZID_SUITE_SHARDS shards, this one ZERUZID_SUITE_SHARD_INDEX): the tests of a
// suite share one played scenario, which a shard of single tests would play again in every shard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// Suites that open the drawing the demo saves, and the drawing the annotation scenario saves on it: in one
// shard, the demo and the annotation scenario are played once for all of them.
constexpr const char* kOnTheDemo[] = {"Demo", "AnnotationScenario", "OrganisationScenario",
                                      "ReportsScenario"};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const char* shards = std::getenv("ZERUZID_SUITE_SHARDS");
    const char* index = std::getenv("ZERUZID_SUITE_SHARD_INDEX");
    if (shards && index && std::atoi(shards) > 0) {
        const int count = std::atoi(shards), shard = std::atoi(index);
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        std::string filter;
        // The suites on the demo's drawing count as one, in the place of the first of them.
        int place = 0, demoPlace = -1;
        for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
            const std::string name = tests.GetTestSuite(suite)->name();
            const bool onTheDemo =
                std::find(std::begin(kOnTheDemo), std::end(kOnTheDemo), name) != std::end(kOnTheDemo);
            if (onTheDemo && demoPlace < 0)
                demoPlace = place++;
            if ((onTheDemo ? demoPlace : place++) % count == shard)
                filter += (filter.empty() ? "" : ":") + name + ".*";
        }
        // A shard without suites runs none.
        GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
    }
    return RUN_ALL_TESTS();
}
