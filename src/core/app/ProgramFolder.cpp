/*
 * Chooses and prepares the folder that holds the program's data. choose tries three places in
 * turn: an explicit option, then the executable's folder if the draw file is already there, then a
 * per-user folder built from XDG_DATA_HOME or HOME. prepare seeds only the per-user folder from
 * the installed data, and it returns a seeding failure as a message instead of throwing.
 * Environment::ofProcess reads the two variables and treats an empty value the same as an unset
 * one.
 */
#include "app/ProgramFolder.h"

#include "app/UserFolderSeed.h"
#include "draws/DrawHistory.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace powerball {

namespace {

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, so HOME="" leads to the throw in perUserFolder.
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

} // namespace

ProgramFolder::Environment ProgramFolder::Environment::ofProcess() {
    return {environmentValue("XDG_DATA_HOME"), environmentValue("HOME")};
}

std::filesystem::path ProgramFolder::perUserFolder(const Environment& environment) {
    std::filesystem::path data;
    // A relative XDG_DATA_HOME such as "data" is ignored, and HOME/.local/share is used instead.
    if (environment.xdgDataHome && std::filesystem::path(*environment.xdgDataHome).is_absolute())
        data = *environment.xdgDataHome;
    else if (environment.home && !environment.home->empty())
        data = std::filesystem::path(*environment.home) / ".local" / "share";
    else
        throw MessageError(Msg::NoUserDataFolder, {});
    return data / "Velmar" / "PowerBall";
}

ProgramFolder ProgramFolder::choose(const std::optional<std::filesystem::path>& option,
                                    const std::filesystem::path& executableFolder,
                                    const Environment& environment) {
    ProgramFolder chosen;
    // Example: an executable folder of /usr/bin gives /usr/share/velmar-powerball.
    chosen.installedData =
        (executableFolder.parent_path() / "share" / kDataFolderName).lexically_normal();
    if (option) {
        chosen.folder = std::filesystem::absolute(*option);
        chosen.source = Source::Option;
        return chosen;
    }
    std::error_code error;
    // The error_code overload does not throw; if the folder cannot be read, the result is false
    // and the choice falls through to the per-user folder.
    if (std::filesystem::is_regular_file(executableFolder / DrawHistory::kFileName, error)) {
        chosen.folder = executableFolder;
        chosen.source = Source::BesideProgram;
        return chosen;
    }
    chosen.folder = perUserFolder(environment);
    chosen.source = Source::PerUser;
    return chosen;
}

std::optional<MessageError> ProgramFolder::prepare() const {
    if (source != Source::PerUser)
        return std::nullopt;
    try {
        UserFolderSeed::seed(folder, installedData);
    } catch (const MessageError& failure) {
        // A MessageError is kept as the cause; any other exception passes on only its what() text.
        return MessageError(Msg::DataFolderIncomplete, {folder.string()},
                            std::make_shared<MessageError>(failure));
    } catch (const std::exception& failure) {
        return MessageError(Msg::DataFolderIncomplete, {folder.string(), failure.what()});
    }
    return std::nullopt;
}

std::string_view ProgramFolder::sourceName(Source source) {
    switch (source) {
    case Source::Option:
        return "option";
    case Source::BesideProgram:
        return "program";
    case Source::PerUser:
        // PerUser leaves the switch and yields "user", as does any value the switch does not name.
        break;
    }
    return "user";
}

} // namespace powerball
