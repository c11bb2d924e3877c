#pragma once

#include "base/MessageTable.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace powerball {

// A failure told by an entry of the message table and the values it names, so that the window
// and the command line tell it in the user's language. what() tells it from the built-in
// German table, for logs and for a catch that has no table at hand.
class MessageError : public std::runtime_error {
public:
    MessageError(int entry, std::vector<std::string> arguments);
    // A failure that has no entry of its own says these words in every language.
    explicit MessageError(const std::string& words);
    // A failure that another one caused and that says nothing more than it.
    explicit MessageError(std::shared_ptr<const MessageError> cause);
    // An entry that names another failure as its reason: the placeholder after `arguments`
    // holds the reason, said in the same language as the entry.
    MessageError(int entry, std::vector<std::string> arguments,
                 std::shared_ptr<const MessageError> reason);
    ~MessageError() override = default;
    MessageError(const MessageError&) = default;
    MessageError& operator=(const MessageError&) = default;

    int entry() const { return m_entry; } // -1 for words of its own
    const std::vector<std::string>& arguments() const { return m_arguments; }

    // The failure in the language of `messages`; from the built-in table when the language's
    // file is too short to hold the entry, so that a failure never goes unsaid.
    std::string text(const MessageTable& messages) const;
    // What the failure names as its reason (after its colon) in the language of `messages`:
    // the failure it names as its reason, else its last value.
    std::string reasonText(const MessageTable& messages) const;

private:
    int m_entry = -1;
    std::vector<std::string> m_arguments;
    std::shared_ptr<const MessageError> m_cause;
    std::shared_ptr<const MessageError> m_reason;
};

// The text of any failure: a MessageError in the language of `messages`, any other its what().
std::string failureText(const std::exception& failure, const MessageTable& messages);

} // namespace powerball
