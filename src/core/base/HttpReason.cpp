/*
 * Maps a transfer failure to the words shown after a colon: the four kinds a user meets pick a
 * table entry whose %1 receives the library's words, and the rest return those words unchanged.
 */
#include "base/HttpReason.h"

#include "base/EntryText.h"

namespace powerball {

std::string httpReason(HttpFailure failure, const std::string& libraryWords,
                       const MessageTable& messages) {
    int entry = -1;
    switch (failure) {
    case HttpFailure::NoConnection:
        entry = Msg::HttpNoConnection;
        break;
    case HttpFailure::HostNotFound:
        entry = Msg::HttpHostNotFound;
        break;
    case HttpFailure::TimedOut:
        entry = Msg::HttpTimedOut;
        break;
    case HttpFailure::Tls:
        entry = Msg::HttpTlsFailed;
        break;
    case HttpFailure::None:
    case HttpFailure::Other:
        // These two kinds have no entry to wrap them, so the library's words come back
        // untranslated.
        return libraryWords;
    }
    return entryText(messages, entry, {libraryWords});
}

} // namespace powerball
