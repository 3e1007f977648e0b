// The scenario tests' own main. Each ctest test of this program runs a shard of whole test suites rather
// than of single tests (ZERUZID_SUITE_SHARDS shards, this one ZERUZID_SUITE_SHARD_INDEX): the tests of a
// suite share one played scenario, which a shard of single tests would play again in every shard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const char* shards = std::getenv("ZERUZID_SUITE_SHARDS");
    const char* index = std::getenv("ZERUZID_SUITE_SHARD_INDEX");
    if (shards && index && std::atoi(shards) > 0) {
        const int count = std::atoi(shards), shard = std::atoi(index);
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        std::string filter;
        for (int suite = 0; suite < tests.total_test_suite_count(); ++suite)
            if (suite % count == shard)
                filter += (filter.empty() ? "" : ":") + std::string(tests.GetTestSuite(suite)->name()) + ".*";
        // A shard without suites runs none.
        GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
    }
    return RUN_ALL_TESTS();
}
