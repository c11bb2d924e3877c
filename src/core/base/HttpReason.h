#pragma once

#include "base/MessageTable.h"
#include "ports/HttpClient.h"

#include <string>

namespace powerball {

// Why a transfer failed, as a failure names it after its colon: the kinds a user meets (no
// connection, a host that is not found, a time-out, a secure connection that failed) in the
// language of `messages`, with the library's own words after them; any other kind in the
// library's words alone.
std::string httpReason(HttpFailure failure, const std::string& libraryWords,
                       const MessageTable& messages);
inline std::string httpReason(const HttpResponse& response, const MessageTable& messages) {
    return httpReason(response.failure, response.error, messages);
}

} // namespace powerball
