/*
 * Opens the settings store as a file store at `file`, or at the path `defaultPath` returns when no
 * file is given. If opening throws a `MessageError` or another `std::exception`, the settings
 * instead live in memory for this run only. That in-memory store reports the failure as the reason
 * inside its notice.
 */
#include "platform/registry/SettingsStoreOpening.h"

#include "platform/registry/RegistryFileStore.h"
#include "ports/MemoryRegistryStore.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace powerball {

namespace {

// Settings that last for this run only, with the reason in the notice.
class RunOnlyRegistryStore : public MemoryRegistryStore {
public:
    explicit RunOnlyRegistryStore(std::shared_ptr<const MessageError> reason)
        : m_reason(std::move(reason)) {}

    // The notice is built anew from the stored reason on each call, so it can be asked for any
    // number of times.
    std::optional<MessageError> notice() const override {
        return MessageError(Msg::SettingsForThisRunOnly, {}, m_reason);
    }

private:
    std::shared_ptr<const MessageError> m_reason;
};

} // namespace

std::unique_ptr<RegistryStore>
openSettingsStore(const std::optional<std::filesystem::path>& file,
                  const std::function<std::filesystem::path()>& defaultPath) {
    try {
        // `defaultPath` runs only when no file is given, and a throw from it is caught just like a
        // failure to open.
        return std::make_unique<RegistryFileStore>(file ? *file : defaultPath());
    } catch (const MessageError& failure) {
        // A `MessageError` is kept as it is, so the notice carries its own message.
        return std::make_unique<RunOnlyRegistryStore>(std::make_shared<MessageError>(failure));
    } catch (const std::exception& failure) {
        // Any other standard exception is kept only as its `what()` text.
        return std::make_unique<RunOnlyRegistryStore>(
            std::make_shared<MessageError>(std::string(failure.what())));
    }
}

} // namespace powerball
