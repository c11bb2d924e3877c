#pragma once

#include "base/MessageError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace powerball {

class FileReadError;

// A failed operation on a file of the program: the message names the file and what was
// being done with it, followed by the system's reason. A read or a write says so in the
// user's language; the rarer steps keep their own words.
class DrawFileError : public MessageError {
public:
    DrawFileError(const std::filesystem::path& file, const std::string& operation,
                  const std::string& reason);
    // `entry` is Msg::FileCannotRead or Msg::FileCannotWrite.
    DrawFileError(const std::filesystem::path& file, int entry, const std::string& reason);
    // A failure that names the file only.
    DrawFileError(const std::filesystem::path& file, int entry);
    // A call of the system that failed: its reason in the user's language where the table has it.
    DrawFileError(const std::filesystem::path& file, int entry, std::error_code code);
    // A read that failed: the FileReadError's text, in the user's language as it is.
    explicit DrawFileError(const FileReadError& failure);

    const std::filesystem::path& file() const { return m_file; }

    // A write, create or close of the file that failed, from errno as the failed call left it.
    static DrawFileError writeFailed(const std::filesystem::path& file);
    // The record at `position` (from 1) is no draw, for the reason `fault` gives.
    static DrawFileError unusableRecord(const std::filesystem::path& file, std::size_t position,
                                        const MessageError& fault);
    // The file's size of `size` bytes cuts its last record off, so no writer may touch it.
    static DrawFileError incompleteLastRecord(const std::filesystem::path& file,
                                              std::uintmax_t size);

private:
    DrawFileError(const std::filesystem::path& file, MessageError told);

    std::filesystem::path m_file;
};

} // namespace powerball
