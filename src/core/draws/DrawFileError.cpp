#include "draws/DrawFileError.h"

#include "base/FileReading.h"

#include <cerrno>
#include <cstring>

namespace powerball {

DrawFileError::DrawFileError(const std::filesystem::path& file, const std::string& operation,
                             const std::string& reason)
    : MessageError("Cannot " + operation + " \"" + file.string() + "\": " + reason), m_file(file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, int entry,
                             const std::string& reason)
    : MessageError(entry, {file.string(), reason}), m_file(file) {}

DrawFileError::DrawFileError(const FileReadError& failure)
    : MessageError(std::make_shared<FileReadError>(failure)), m_file(failure.file) {}

DrawFileError DrawFileError::writeFailed(const std::filesystem::path& file) {
    const int code = errno;
    return DrawFileError(file, Msg::FileCannotWrite, code ? std::strerror(code) : "unknown error");
}

DrawFileError DrawFileError::fromErrno(const std::filesystem::path& file,
                                       const std::string& operation) {
    const int code = errno;
    return DrawFileError(file, operation, code ? std::strerror(code) : "unknown error");
}

} // namespace powerball
