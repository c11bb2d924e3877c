/*
 * Builds DrawFileError values. Each constructor hands MessageError either a finished English text
 * or a Msg entry whose placeholders start with the file path, and it keeps the path for file(). A
 * system reason or a record's fault is chained as a nested MessageError. The static factories fix
 * the Msg entry, so callers pass only the file and the details.
 */
#include "draws/DrawFileError.h"

#include "base/FileReading.h"
#include "base/SystemReason.h"

#include <cerrno>

namespace powerball {

// For example, operation "append to the draw file" with reason "it is closed" gives: Cannot append
// to the draw file "<path>": it is closed.
DrawFileError::DrawFileError(const std::filesystem::path& file, const std::string& operation,
                             const std::string& reason)
    : MessageError("Cannot " + operation + " \"" + file.string() + "\": " + reason), m_file(file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, int entry,
                             const std::string& reason)
    : MessageError(entry, {file.string(), reason}), m_file(file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, int entry)
    : MessageError(entry, {file.string()}), m_file(file) {}

// systemReason turns the code into a table entry where one is known, otherwise into the system's
// text.
DrawFileError::DrawFileError(const std::filesystem::path& file, int entry, std::error_code code)
    : MessageError(entry, {file.string()}, systemReason(code)), m_file(file) {}

DrawFileError::DrawFileError(const FileReadError& failure)
    : MessageError(std::make_shared<FileReadError>(failure)), m_file(failure.file) {}

DrawFileError::DrawFileError(const std::filesystem::path& file, MessageError told)
    : MessageError(std::move(told)), m_file(file) {}

DrawFileError DrawFileError::unusableRecord(const std::filesystem::path& file, std::size_t position,
                                            const MessageError& fault) {
    // The position becomes the second placeholder as decimal text. The fault is copied into a
    // shared_ptr as the nested reason.
    return {file, MessageError(Msg::DrawRecordUnusable, {file.string(), std::to_string(position)},
                               std::make_shared<MessageError>(fault))};
}

DrawFileError DrawFileError::incompleteLastRecord(const std::filesystem::path& file,
                                                  std::uintmax_t size) {
    return {file, MessageError(Msg::DrawFileIncomplete, {file.string(), std::to_string(size)})};
}

DrawFileError DrawFileError::writeFailed(const std::filesystem::path& file) {
    // errno is saved before anything else runs, because building the error could change it. A 0
    // becomes EIO.
    const int code = errno;
    return DrawFileError(file, Msg::FileCannotWrite,
                         std::error_code(code != 0 ? code : EIO, std::generic_category()));
}

} // namespace powerball
