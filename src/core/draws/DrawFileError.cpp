#include "draws/DrawFileError.h"

#include "base/FileReading.h"
#include "base/SystemReason.h"

#include <cerrno>

namespace powerball {

DrawFileError::DrawFileError(const std::filesystem::path& file, const std::string& operation,
                             const std::string& reason)
    : MessageError("Cannot " + operation + " \"" + file.string() + "\": " + reason), m_file(file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, int entry,
                             const std::string& reason)
    : MessageError(entry, {file.string(), reason}), m_file(file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, int entry)
    : MessageError(entry, {file.string()}), m_file(file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, int entry, std::error_code code)
    : MessageError(entry, {file.string()}, systemReason(code)), m_file(file) {}

DrawFileError::DrawFileError(const FileReadError& failure)
    : MessageError(std::make_shared<FileReadError>(failure)), m_file(failure.file) {}

DrawFileError DrawFileError::writeFailed(const std::filesystem::path& file) {
    const int code = errno;
    return DrawFileError(file, Msg::FileCannotWrite,
                         std::error_code(code != 0 ? code : EIO, std::generic_category()));
}

} // namespace powerball
