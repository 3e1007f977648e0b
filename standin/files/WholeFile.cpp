/*
 * Replaces a file's content in one step by way of a temporary file. SaveWholeFile passes WriteText
 * as the writer to SaveWholeFileWith, which runs the writer, then Settle, then the rename, each
 * only while the failure text is still empty. That text carries errors through the whole chain, so
 * the first failure is the one the caller gets.
 */
#include "standin/files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace Standin {

namespace {

std::string Reason(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// A hidden name next to the target, unique among the savers of this and other processes.
fs::path TemporaryPath(const fs::path& target) {
    static std::atomic<unsigned long> counter = 0;
    // Staying in the target's folder keeps the later rename within one file system, which rename
    // requires.
    return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                   std::to_string(++counter) + ".tmp");
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // A write may take only part of the text, so the loop goes on with what is left.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop might never end.
        if (written <= 0)
            return false;
        text.remove_prefix(size_t(written));
    }
    return true;
}

// Writes the text into the new hidden file.
std::string WriteText(const fs::path& temporary, std::string_view text) {
    // O_EXCL refuses a name already in use; the umask narrows 0666, and a new target keeps that
    // result.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Reason("cannot create", temporary, errno);
    std::string failure;
    // A write that returned 0 need not have set errno, hence EIO as the fallback.
    if (!WriteAll(descriptor, text))
        failure = Reason("cannot write", temporary, errno ? errno : EIO);
    // Closing can report a delayed write error, which must not hide an earlier failure.
    if (::close(descriptor) != 0 && failure.empty())
        failure = Reason("cannot write", temporary, errno);
    return failure;
}

// Gives the written hidden file the permissions of the file it replaces and flushes it to the disk.
std::string Settle(const fs::path& temporary, const struct stat* existing) {
    // Opened anew by path, since a writer hands back no descriptor.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Reason("cannot open", temporary, errno);
    std::string failure;
    // The mask drops the file type and keeps the mode bits: 0100644 becomes 0644. This comes
    // before fsync so that the flush follows the change.
    if (existing && ::fchmod(descriptor, existing->st_mode & 07777) != 0)
        failure = Reason("cannot give the permissions of the old file to", temporary, errno);
    else if (::fsync(descriptor) != 0)
        failure = Reason("cannot write", temporary, errno);
    if (::close(descriptor) != 0 && failure.empty())
        failure = Reason("cannot write", temporary, errno);
    return failure;
}

} // namespace

std::string SaveWholeFile(const fs::path& target, std::string_view text) {
    return SaveWholeFileWith(target,
                             [text](const fs::path& temporary) { return WriteText(temporary, text); });
}

std::string SaveWholeFileWith(const fs::path& target, const WholeFileWriter& writer) {
    if (target.filename().empty())
        return "cannot save " + target.string() + ": not a file name";
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return "cannot save " + target.string() + ": it is a folder";

    const fs::path temporary = TemporaryPath(target);
    std::string failure = writer(temporary);
    if (failure.empty())
        failure = Settle(temporary, exists ? &existing : nullptr);
    // Must come after Settle: renaming earlier could expose a target whose bytes are not yet on
    // the disk.
    if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        failure = Reason("cannot rename the saved text to", target, errno);
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename itself reaches the disk with the folder; a folder that cannot be synced keeps the file.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

} // namespace Standin
