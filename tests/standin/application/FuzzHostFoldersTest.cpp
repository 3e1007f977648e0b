// The folders the fuzz targets' hosts keep in shared memory: each named after the process that made it and
// removed as its host ends; a run that ended by abort leaves its folder, which the next host removes.

#include "fuzz/FuzzHost.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// A folder as a host of the process would have left it, with a file in it.
fs::path LeftBy(pid_t process) {
    const fs::path folder = fs::path("/dev/shm") / ("zeruzid-fuzz-" + std::to_string(process) + "-left");
    fs::create_directories(folder / "User");
    std::ofstream(folder / "User" / "settings.json") << "{}";
    return folder;
}

TEST(FuzzHostFolders, AHostRemovesTheFoldersOfProcessesNoLongerRunningAndItsOwnAsItEnds) {
    if (std::error_code error; !fs::is_directory("/dev/shm", error))
        GTEST_SKIP() << "no shared memory folder: the hosts keep their folders in the temporary folder";
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const fs::path abandoned = LeftBy(ended);
    const fs::path running = LeftBy(getpid());

    fs::path own;
    {
        Fuzz::Host host;
        own = host.App().Filing().Root();
        EXPECT_FALSE(fs::exists(abandoned)) << "the folder of a process that ended";
        EXPECT_TRUE(fs::exists(running)) << "the folder of a process still running";
        EXPECT_TRUE(fs::is_directory(own));
        EXPECT_TRUE(own.filename().string().starts_with("zeruzid-fuzz-" + std::to_string(getpid()) + "-"))
            << own;
    }
    EXPECT_FALSE(fs::exists(own)) << "the host's own folder, as it ended";
    fs::remove_all(running);
}

} // namespace
