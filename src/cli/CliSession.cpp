#include "CliSession.h"

#include "app/AppShell.h"
#include "app/Settings.h"
#include "app/language/LanguageChoice.h"
#include "base/FileReading.h"
#include "platform/registry/RegistryFileFormat.h"
#include "ports/MemoryRegistryStore.h"

#include <iostream>
#include <stdexcept>

namespace powerball::cli {

void StderrPrompts::showMessage(const std::string& text) {
    std::cerr << text << '\n';
}

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

namespace {

// More than any settings file the program writes; the language is read from its start.
constexpr std::size_t kSettingsBytes = 1 << 20;

// "Sprache" as the settings file holds it; nothing when it holds none or cannot be read.
std::optional<int> storedLanguage(RegistryStore& store) {
    try {
        return RegistryKey(store, Settings::kKey).readInteger("Sprache");
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}

} // namespace

CliSession::CliSession(const CliOptions& options) {
    if (options.today)
        m_clock = std::make_unique<FixedClock>(*options.today);
    else
        m_clock = std::make_unique<SystemClock>();
    ports.clock = m_clock.get();
    ports.sound = &sound;
    ports.prompts = &m_prompts;
    m_settings = openSettingsStore(options);
    ports.registry = m_settings.get();
    // Absolute, as the paths the commands hand to other programs (the click tool) must not
    // depend on their working folder.
    programFolder = ProgramFolder::choose(options.folder, executableFolder(),
                                          ProgramFolder::Environment::ofProcess());
    if (const auto failure = programFolder.prepare())
        std::cerr << failure->text(spokenMessages(options)) << '\n';
    AppShell::startUp(state, ports, programFolder.folder, LocaleEnvironment::ofProcess());
    // One language for every text: --lang, else the settings' language, else the locale's.
    captions =
        loadLanguage(state, options.language ? *options.language
                                             : startLanguage(storedLanguage(*m_settings),
                                                             LocaleEnvironment::ofProcess()));
    for (const SettingOverride& option : options.overrides)
        Settings::setOption(state, option.name, option.value);
}

void CliSession::saveSettings() {
    if (const auto failure = Settings::save(state, *m_settings))
        throw std::runtime_error(*failure);
    if (const auto note = m_settings->takeSaveNotice())
        std::cerr << note->text(state.messages) << '\n';
}

MessageTable spokenMessages(const CliOptions& options) {
    try {
        AppState state;
        state.programFolder = ProgramFolder::choose(options.folder, executableFolder(),
                                                    ProgramFolder::Environment::ofProcess())
                                  .folder;
        // Only read: a settings file that cannot be read or is damaged stays as it is (the
        // store of a session puts a damaged one aside and says so), and the locale decides.
        std::optional<int> stored;
        if (!options.language) {
            try {
                MemoryRegistryStore settings = RegistryFileFormat::parse(readFileBytes(
                    options.settings.value_or(RegistryFileStore::defaultPath()), kSettingsBytes));
                stored = storedLanguage(settings);
            } catch (const std::exception&) {
                // No language stored that can be read: the locale's.
            }
        }
        loadLanguage(state, options.language
                                ? *options.language
                                : startLanguage(stored, LocaleEnvironment::ofProcess()));
        return state.messages;
    } catch (const std::exception&) {
        return MessageTable();
    }
}

std::unique_ptr<RegistryFileStore> openSettingsStore(const CliOptions& options) {
    auto store = std::make_unique<RegistryFileStore>(
        options.settings.value_or(RegistryFileStore::defaultPath()));
    // Before any session knows the language: a damaged file is aside by now, so the language
    // comes from --lang or the locale.
    if (const auto notice = store->notice())
        std::cerr << notice->text(spokenMessages(options)) << '\n';
    return store;
}

} // namespace powerball::cli
