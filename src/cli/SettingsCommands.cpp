/*
 * Registers the "settings" group with its show, save and set verbs, and prints stored settings
 * either as NAME=VALUE lines or as one JSON object. show and save each open a CliSession and work
 * on the settings it holds. set turns the given name into a stored value name, parses the text by
 * that value's kind and writes it into the settings store under Settings::kKey, without a session.
 * CLI11 parses set's NAME and VALUE into a shared pair, and the verb's callback reads that pair
 * only when it runs.
 */
#include "CheckOutput.h"
#include "CliSession.h"
#include "Commands.h"
#include "JsonOutput.h"

#include "app/Settings.h"
#include "base/MessageError.h"

#include <iomanip>
#include <memory>
#include <ostream>

namespace powerball::cli {

namespace {

// A date is held as a double and becomes an ISO day string. Any other held type goes into the JSON
// as it is.
Json settingJson(const SettingValue& value) {
    return std::visit(
        [](const auto& held) -> Json {
            // decay_t strips the const reference, so the comparison is made against the held type
            // itself.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, double>)
                return isoDay(held);
            else
                return held;
        },
        value);
}

// The text form, which `settings set` reads back: check boxes as 0 or 1, dates as ISO dates.
std::string settingText(const SettingValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // The order of the tests matters: text and dates are handled first, and whatever
            // remains is cast to int, so a held true prints as "1".
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, double>)
                return isoDay(held);
            else
                return std::to_string(static_cast<int>(held));
        },
        value);
}

// The caption of a control in the language in use, else its hint; empty without either.
std::string captionOf(const std::optional<CaptionTexts>& captions, std::string_view control) {
    if (!captions)
        return {};
    // This is a linear search, and the first record with a matching control wins. Its index k
    // picks both the caption and the hint.
    for (std::size_t k = 0; k < captions->records.size(); ++k)
        if (captions->records[k].control == control) {
            const std::string& caption = captions->caption(k);
            return caption.empty() ? captions->hint(k) : caption;
        }
    return {};
}

// NAME=VALUE first, as `settings set` takes it; an option adds its readable name and its
// caption in the language in use, without the accelerator's mark.
void printSettings(const std::vector<NamedSetting>& settings, bool json, std::ostream& out,
                   const std::optional<CaptionTexts>& captions = std::nullopt) {
    if (!json) {
        for (const NamedSetting& setting : settings) {
            const std::string line = setting.name + '=' + settingText(setting.value);
            // Only names that CalculationSettings knows get the readable-name and caption columns;
            // a plain registry value prints its bare line.
            const OptionControl* control = CalculationSettings::find(setting.name);
            if (!control) {
                out << line << '\n';
                continue;
            }
            std::string caption = captionOf(captions, control->control);
            std::erase(caption, '&');
            // The fields are padded to 16 and 28 columns, left-aligned. A longer NAME=VALUE is not
            // cut; it only pushes the later columns to the right.
            out << std::left << std::setw(16) << line << ' ' << std::setw(28)
                << control->readableName << ' ' << caption << '\n';
            // std::left sticks to the stream, so right alignment is restored for whatever is
            // written to out afterwards.
            out << std::right;
        }
        return;
    }
    // JSON form: one object keyed by setting name. A later setting with the same name would
    // replace the earlier one.
    Json object = Json::object();
    for (const NamedSetting& setting : settings)
        object[setting.name] = settingJson(setting.value);
    out << object.dump() << '\n';
}

// A registry value name, or the control name of an option.
std::string valueName(const CliOptions& options, const std::string& name) {
    // A registry value name is checked first, so a name known both ways is stored under itself. An
    // unknown name raises a usage error in the spoken language.
    if (Settings::kindOf(name))
        return name;
    if (const OptionControl* control = CalculationSettings::find(name))
        return std::string(control->valueName);
    throw UsageError("settings set: " +
                     MessageError(Msg::NoSettingNamed, {name}).text(spokenMessages(options)));
}

SettingValue parseSetting(const std::string& name, const std::string& text) {
    // Dereferences kindOf without checking. setSetting always passes the name through valueName
    // first. Examples: a Flag given "2" gives true and "0" gives false; a Date is held as the
    // double of parseDate's result.
    switch (*Settings::kindOf(name)) {
    case SettingKind::Flag:
        return parseInteger(text, name) != 0;
    case SettingKind::Integer:
        return parseInteger(text, name);
    case SettingKind::Date:
        return static_cast<double>(parseDate(text, name));
    case SettingKind::Text:
        // Text needs no parsing and falls through to return the input unchanged.
        break;
    }
    return text;
}

// The session's captions are passed in so that options print with their caption column.
int showSettings(const CliOptions& options, std::ostream& out) {
    CliSession session(options);
    printSettings(Settings::values(session.state), options.json, out, session.captions);
    return 0;
}

// The reported path is the settings store's file, in JSON as {"saved": path} or as a sentence in
// the language in use.
int saveSettings(const CliOptions& options, std::ostream& out) {
    CliSession session(options);
    session.saveSettings();
    const std::string file = session.settingsStore().path().string();
    if (options.json)
        out << Json{{"saved", file}}.dump() << '\n';
    else
        out << said(session.state, Msg::CliSettingsSaved, {file}) << '\n';
    return 0;
}

// Writes the value as it stands; the control clamps it when the settings are next restored.
int setSetting(const CliOptions& options, const std::string& name, const std::string& text,
               std::ostream& out) {
    // Resolve the name, parse the value by its kind, then write it. A parse failure throws before
    // the store is opened.
    const std::string stored = valueName(options, name);
    const NamedSetting setting{stored, parseSetting(stored, text)};
    const auto store = openSettingsStore(options);
    RegistryKey key(*store, Settings::kKey);
    Settings::write(key, setting);
    key.close();
    // The echo passes no captions, so an option's line ends with an empty caption column.
    printSettings({setting}, options.json, out);
    return 0;
}

} // namespace

void addSettingsCommands(CommandLine& commandLine) {
    CLI::App* settings = commandLine.addGroup("settings", "the stored settings");
    commandLine.add(*settings, "show", "every stored setting as the program takes it",
                    showSettings);
    commandLine.add(*settings, "save", "store the settings back as the program holds them",
                    saveSettings);
    // The pair is shared so that it outlives this function. CLI11 writes NAME and VALUE into it,
    // and the callback, which holds a copy of the shared_ptr, reads them when the verb runs.
    auto setting = std::make_shared<std::pair<std::string, std::string>>();
    CLI::App* set =
        commandLine.add(*settings, "set", "store one value (dates as YYYY-MM-DD)",
                        [setting](const CliOptions& options, std::ostream& out) {
                            return setSetting(options, setting->first, setting->second, out);
                        });
    set->add_option("NAME", setting->first,
                    "a registry value, an option control or its readable name (see settings show)")
        ->required();
    set->add_option("VALUE", setting->second, "the value")->required();
}

} // namespace powerball::cli
