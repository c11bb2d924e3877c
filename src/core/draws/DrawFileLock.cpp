/*
 * Holds an exclusive flock on "<draw file>.lock" for as long as the object lives, so that writers
 * of the draw file take turns. The constructor retries a non-blocking lock every 10 ms until the
 * wait runs out. The destructor closes the descriptor, which releases the lock.
 */
#include "draws/DrawFileLock.h"

#include "base/SystemReason.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace powerball {

DrawFileLock::DrawFileLock(const std::filesystem::path& drawFile, std::chrono::milliseconds wait) {
    const std::filesystem::path file = lockFile(drawFile);
    // Cleared so that lastSystemError reports this open and not an earlier call.
    errno = 0;
    m_descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0)
        throw DrawFileError(file, Msg::FileCannotWrite, lastSystemError());
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // EWOULDBLOCK means another holder has the lock and EINTR a signal; both are retried, and any
    // other error is a failure.
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason != EWOULDBLOCK && reason != EINTR) {
            ::close(m_descriptor);
            throw DrawFileError(file, Msg::FileCannotWrite,
                                std::error_code(reason, std::generic_category()));
        }
        // Checked after each failed attempt, so a wait of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(m_descriptor);
            // Names the draw file, not the lock file, and is a different type from a write
            // failure.
            throw DrawFileBusy(drawFile, Msg::DrawsBusy);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

DrawFileLock::~DrawFileLock() {
    ::close(m_descriptor); // closing releases the lock
}

std::filesystem::path DrawFileLock::lockFile(const std::filesystem::path& drawFile) {
    std::filesystem::path file = drawFile;
    // Appended to the whole name, so "draws.dat" becomes "draws.dat.lock" and the extension is not
    // replaced.
    file += ".lock";
    return file;
}

} // namespace powerball
