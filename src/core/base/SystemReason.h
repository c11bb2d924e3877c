#pragma once

#include "base/MessageError.h"

#include <memory>
#include <system_error>

namespace powerball {

// Why a call of the system failed, as the reason a failure names after its colon. The reasons
// a user meets (a missing file, no permission, a full or read-only disk, ...) are entries of
// the message table and read in the user's language; any other stays in the system's words.
std::shared_ptr<const MessageError> systemReason(std::error_code code);

// The same for errno as a failed call left it (0 counts as an input/output error).
std::shared_ptr<const MessageError> systemReasonOfErrno(int errnoValue);

// errno as the failed call left it, as an error code (0 counts as an input/output error).
std::error_code lastSystemError();

} // namespace powerball
