/*
 * Turns a failed system call's std::error_code, or a raw errno value, into a MessageError that
 * names the reason. A quota that is used up is checked first, by its raw value. Then a fixed table
 * maps portable conditions to message-table entries, and the first matching row wins. Any other
 * code keeps the category's own message text. Both errno helpers turn 0 into EIO, so a failure
 * never carries a success code.
 */
#include "base/SystemReason.h"

#include <array>
#include <cerrno>
#include <utility>

namespace powerball {

namespace {

// Pairs a portable error condition with the Msg entry shown for it; several conditions may share
// one entry.
struct KnownReason {
    std::errc condition;
    int entry;
};

// Several conditions share a reason where the user can tell them apart no better.
constexpr std::array kKnownReasons{
    KnownReason{std::errc::no_such_file_or_directory, Msg::ReasonNoSuchFile},
    KnownReason{std::errc::permission_denied, Msg::ReasonAccessDenied},
    KnownReason{std::errc::operation_not_permitted, Msg::ReasonAccessDenied},
    KnownReason{std::errc::no_space_on_device, Msg::ReasonDiskFull},
    KnownReason{std::errc::read_only_file_system, Msg::ReasonReadOnlyDisk},
    KnownReason{std::errc::is_a_directory, Msg::ReasonIsAFolder},
    KnownReason{std::errc::not_a_directory, Msg::ReasonPathNotAFolder},
    KnownReason{std::errc::io_error, Msg::ReasonDiskError},
    KnownReason{std::errc::too_many_files_open, Msg::ReasonTooManyOpenFiles},
    KnownReason{std::errc::too_many_files_open_in_system, Msg::ReasonTooManyOpenFiles},
    KnownReason{std::errc::filename_too_long, Msg::ReasonNameTooLong},
    KnownReason{std::errc::device_or_resource_busy, Msg::ReasonFileInUse},
    KnownReason{std::errc::text_file_busy, Msg::ReasonFileInUse},
    KnownReason{std::errc::too_many_symbolic_link_levels, Msg::ReasonTooManyLinks},
    KnownReason{std::errc::file_exists, Msg::ReasonExistsAlready},
    KnownReason{std::errc::file_too_large, Msg::ReasonFileTooLarge},
};

} // namespace

// std::errc has no enumerator for EDQUOT, so it is matched by raw value before the table.
// Comparing an error_code with a std::errc goes through the category's equivalence, so a
// system_category ENOENT still finds ReasonNoSuchFile.
std::shared_ptr<const MessageError> systemReason(std::error_code code) {
    // A quota that is used up is a full disk to the user.
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        if (code.value() == EDQUOT)
            return std::make_shared<MessageError>(Msg::ReasonDiskFull, std::vector<std::string>{});
    for (const KnownReason& known : kKnownReasons)
        if (code == known.condition)
            return std::make_shared<MessageError>(known.entry, std::vector<std::string>{});
    // No table row matched: the text comes from the category and stays in the system's language,
    // not the user's.
    return std::make_shared<MessageError>(code.message());
}

std::shared_ptr<const MessageError> systemReasonOfErrno(int errnoValue) {
    // An error_code of value 0 compares as no error at all, so EIO is used instead to keep a
    // reason in the message.
    return systemReason({errnoValue != 0 ? errnoValue : EIO, std::generic_category()});
}

std::error_code lastSystemError() {
    // Read errno right after the failing call; callers set errno to 0 before the call, so a stale
    // value is not reported.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

} // namespace powerball
