/*
 * Replaces a file by writing the whole content to a temporary beside it, flushing it to disk and
 * renaming it over the target, then syncing the folder. saveFileAtomically picks a temporary name
 * that is unique per process and per call, and turns the low-level AtomicFileError, which names
 * the step, into the user-facing FileSaveError.
 */
#include "base/AtomicFile.h"

#include "base/SystemReason.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace powerball {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is retried.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void syncFolder(const std::filesystem::path& folder) {
    // An empty parent path means the target is in the working folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void replaceFileAtomically(const std::filesystem::path& target,
                           const std::filesystem::path& temporary, std::string_view bytes,
                           unsigned mode) {
    errno = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          mode == 0 ? 0666 : mode);
    if (fd < 0)
        throw AtomicFileError(lastSystemError(), temporary, "create");
    struct stat old {};
    // Set explicitly because open's mode is reduced by the umask and is ignored when the temporary
    // already exists.
    if (mode != 0)
        ::fchmod(fd, mode);
    else if (::stat(target.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    const auto fail = [&](const char* step) {
        // The error is captured before close and unlink can overwrite errno.
        const std::error_code code = lastSystemError();
        ::close(fd);
        ::unlink(temporary.c_str());
        throw AtomicFileError(code, temporary, step);
    };
    if (!writeAll(fd, bytes))
        fail("write");
    if (::fsync(fd) != 0)
        fail("flush to disk");
    // After a failed close the descriptor must not be closed again, so this path cannot use fail.
    if (::close(fd) != 0) {
        const std::error_code code = lastSystemError();
        ::unlink(temporary.c_str());
        throw AtomicFileError(code, temporary, "close");
    }
    // rename swaps the name in one step because the temporary sits in the target's folder.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::error_code code = lastSystemError();
        ::unlink(temporary.c_str());
        throw AtomicFileError(code, target, "replace");
    }
    syncFolder(target.parent_path());
}

FileSaveError::FileSaveError(const std::filesystem::path& failedFile, const std::string& reason)
    : MessageError(Msg::FileCannotWrite, {failedFile.string(), reason}), file(failedFile) {}

FileSaveError::FileSaveError(const std::filesystem::path& failedFile, std::error_code code)
    : MessageError(Msg::FileCannotWrite, {failedFile.string()}, systemReason(code)),
      file(failedFile) {}

void saveFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                        unsigned mode) {
    static std::atomic<unsigned> saves{0};
    std::filesystem::path temporary = target;
    // The process id and the shared atomic counter keep concurrent saves apart, for example
    // "tips.vlt.4711.3.tmp".
    temporary += "." + std::to_string(::getpid()) + "." + std::to_string(++saves) + ".tmp";
    try {
        replaceFileAtomically(target, temporary, bytes, mode);
    } catch (const AtomicFileError& failure) {
        throw FileSaveError(target, failure.code());
    }
}

} // namespace powerball
