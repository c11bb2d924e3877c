/*
 * Opens files for reading without blocking and refuses anything that is not a regular file.
 * FileReadError names the file together with either the system's reason or what stands there
 * instead. RegularFile owns the descriptor and retries interrupted reads. RegularFileBuffer
 * streams from a RegularFile for parsers and counts bytes read, and readFileBytes reads a bounded
 * prefix through RegularFile.
 */
#include "base/FileReading.h"

#include "base/SystemReason.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace powerball {

namespace {

// The message that says what stands at a path when it is no regular file.
std::optional<int> kindEntry(mode_t mode) {
    // Checked in this order, so each file type maps to exactly one message, and any unlisted type
    // falls to CliKindOther.
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return Msg::CliKindFolder;
    if (S_ISFIFO(mode))
        return Msg::CliKindFifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Msg::CliKindDevice;
    if (S_ISSOCK(mode))
        return Msg::CliKindSocket;
    return Msg::CliKindOther;
}

} // namespace

FileReadError::FileReadError(const std::filesystem::path& failedFile, const std::string& why)
    : MessageError(Msg::FileCannotRead, {failedFile.string(), why}), file(failedFile), reason(why) {
}

FileReadError::FileReadError(const std::filesystem::path& failedFile, std::error_code code)
    : FileReadError(failedFile, systemReason(code)) {}

FileReadError::FileReadError(const std::filesystem::path& failedFile,
                             std::shared_ptr<const MessageError> why)
    : MessageError(Msg::FileCannotRead, {failedFile.string()}, why), file(failedFile),
      reason(why->what()) {}

FileReadError::FileReadError(const std::filesystem::path& failedFile, int kind)
    : FileReadError(failedFile, notARegularFileReason(kind)) {}

std::shared_ptr<const MessageError> notARegularFileReason(int kind) {
    auto kindText = std::make_shared<MessageError>(kind, std::vector<std::string>{});
    // "no regular file" says it all on its own.
    if (kind == Msg::CliKindOther)
        return kindText;
    return std::make_shared<MessageError>(Msg::FileIsNoRegularFile, std::vector<std::string>{},
                                          std::move(kindText));
}

std::optional<int> notARegularFile(const std::filesystem::path& file) {
    struct stat status {};
    // A failed stat, including a missing entry, gives nothing here; only an existing non-regular
    // entry gives a kind.
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return kindEntry(status.st_mode);
}

RegularFile::RegularFile(const std::filesystem::path& file) : m_path(file) {
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    m_descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_descriptor < 0)
        throw FileReadError(file, lastSystemError());
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0) {
        const std::error_code error = lastSystemError();
        ::close(m_descriptor);
        throw FileReadError(file, error);
    }
    // Checked on the opened descriptor, so the type judged is the one actually read, even if the
    // path changes afterwards.
    if (const auto kind = kindEntry(status.st_mode)) {
        ::close(m_descriptor);
        throw FileReadError(file, *kind);
    }
    // Captured once here; currentSize asks again, so a caller can see whether a writer is still
    // growing the file.
    m_sizeAtOpening = static_cast<std::uintmax_t>(status.st_size);
}

RegularFile::~RegularFile() {
    ::close(m_descriptor);
}

std::uintmax_t RegularFile::currentSize() const {
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0)
        throw FileReadError(m_path, lastSystemError());
    return static_cast<std::uintmax_t>(status.st_size);
}

std::size_t RegularFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(m_descriptor, buffer, size);
        // Zero means end of file; only EINTR is retried, and every other error throws.
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw FileReadError(m_path, lastSystemError());
    }
}

RegularFileBuffer::int_type RegularFileBuffer::underflow() {
    const std::size_t got = m_file.read(m_buffer, sizeof m_buffer);
    // Returning eof when read gives 0 ends the stream.
    if (got == 0)
        return traits_type::eof();
    m_bytesRead += got;
    // The get area covers only the bytes just read, so a short read never exposes stale buffer
    // contents.
    setg(m_buffer, m_buffer, m_buffer + got);
    return traits_type::to_int_type(m_buffer[0]);
}

std::string readFileBytes(const std::filesystem::path& file, std::size_t maxBytes) {
    // The file is opened even when maxBytes is 0, so a missing or non-regular file still throws.
    RegularFile input(file);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        // Each read asks for no more than the remaining allowance, so the result never exceeds
        // maxBytes; with a 100-byte limit, one read of up to 100 bytes.
        const std::size_t got =
            input.read(buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

} // namespace powerball
