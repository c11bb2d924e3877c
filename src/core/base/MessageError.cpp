/*
 * Builds failures that remember a message-table entry with its values, or a cause or reason
 * failure, and renders them later in any table. Each constructor fixes what() once, from the
 * built-in German list. text() and reasonText() render again at call time: they follow a cause
 * straight through, and they put a reason's translated text after the entry's own values.
 */
#include "base/MessageError.h"

#include "base/EntryText.h"

namespace powerball {

namespace {

// what(): the built-in German, read in place (a failure can come once per line of a file).
std::string inBuiltIn(int entry, const std::vector<std::string>& arguments) {
    return fillPlaceholders(MessageTable::builtInText(entry), arguments);
}

} // namespace

MessageError::MessageError(int entry, std::vector<std::string> arguments)
    : std::runtime_error(inBuiltIn(entry, arguments)), m_entry(entry),
      m_arguments(std::move(arguments)) {}

MessageError::MessageError(const std::string& words) : std::runtime_error(words) {}

MessageError::MessageError(std::shared_ptr<const MessageError> cause)
    : std::runtime_error(cause->what()), m_entry(cause->entry()), m_arguments(cause->arguments()),
      m_cause(std::move(cause)) {}

namespace {

std::vector<std::string> withReason(std::vector<std::string> arguments, std::string reason) {
    arguments.push_back(std::move(reason));
    return arguments;
}

} // namespace

// what() gets the reason's German text as an extra last value, but m_arguments keeps only the
// caller's values. For an entry with %1 and %2 and arguments {X}, %2 receives the reason.
MessageError::MessageError(int entry, std::vector<std::string> arguments,
                           std::shared_ptr<const MessageError> reason)
    : std::runtime_error(inBuiltIn(entry, withReason(arguments, reason->what()))), m_entry(entry),
      m_arguments(std::move(arguments)), m_reason(std::move(reason)) {}

std::string MessageError::text(const MessageTable& messages) const {
    if (m_cause)
        return m_cause->text(messages);
    if (m_entry < 0)
        return what();
    if (m_reason)
        return entryText(messages, m_entry, withReason(m_arguments, m_reason->text(messages)));
    return entryText(messages, m_entry, m_arguments);
}

std::string MessageError::reasonText(const MessageTable& messages) const {
    if (m_cause)
        return m_cause->reasonText(messages);
    if (m_reason)
        return m_reason->text(messages);
    // Without a cause or reason, the last value stands in as the reason; with no values at all,
    // the result is an empty string.
    return m_arguments.empty() ? std::string() : m_arguments.back();
}

std::string failureText(const std::exception& failure, const MessageTable& messages) {
    if (const auto* told = dynamic_cast<const MessageError*>(&failure))
        return told->text(messages);
    return failure.what();
}

} // namespace powerball
