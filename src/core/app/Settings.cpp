/*
 * Restores and saves the program's settings as named values under kKey in a registry store.
 * Restoring reads the values in guarded groups: an unreadable value ends only its own group and
 * asks the store to keep a copy before the next save. The tip check is switched on halfway through
 * the restore. values() lists every setting with its name and typed value in save order; save(),
 * kindOf() and sheetValues() are built on it, and write() picks the registry call from the value's
 * type. saveSheet writes only the tip fields that differ from the list saved last time, and it
 * replaces that list only when the write succeeds.
 */
#include "app/Settings.h"

#include "base/MessageError.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace powerball {

namespace {

// A position in the tip sheet: a row index and a field index within that row.
struct TipField {
    int row, field;
};

// The tip fields by component number: white numbers and Powerball of rows 1 to 12
// ("Edit1" .. "Edit79"), then the hidden fields ("Edit93" .. "Edit104").
std::vector<TipField> tipFieldsByNumber() {
    std::vector<TipField> fields;
    for (int row = 0; row < TipSheet::kRowCount; ++row)
        for (int field = 0; field < TipRow::kHiddenField; ++field)
            fields.push_back({row, field});
    // The hidden fields come after every row's visible fields, not inside each row.
    for (int row = 0; row < TipSheet::kRowCount; ++row)
        fields.push_back({row, TipRow::kHiddenField});
    return fields;
}

// Saving has always written "Edit7" .. "Edit9" before "Edit4" .. "Edit6".
std::vector<TipField> tipFieldsInSaveOrder() {
    std::vector<TipField> fields = tipFieldsByNumber();
    // Moves entries 6 to 8 in front of entries 3 to 5, so the list starts 0,1,2,6,7,8,3,4,5,9 and
    // then continues unchanged.
    std::rotate(fields.begin() + 3, fields.begin() + 6, fields.begin() + 9);
    return fields;
}

// The date picker refuses dates before its minimum; a stored date it cannot show is taken
// as unreadable.
double pickerDate(double stored) {
    // NaN and infinity are refused too; the RegistryError sends the caller into its
    // reset-to-minimum branch.
    if (!std::isfinite(stored) || stored < DrawCalendar::kMinimumDate)
        throw RegistryError("date outside the picker's range");
    return stored;
}

// A group of values restored together: a value that cannot be read ends the group, and the
// store learns that it holds values the program could not take.
template <class Steps> void protectedGroup(RegistryStore& store, Steps&& steps) {
    try {
        steps();
    } catch (const RegistryError&) {
        // Only RegistryError is caught here; any other exception leaves the whole restore.
        store.keepCopyBeforeNextSave();
    }
}

void restoreOptionsAndWindow(AppState& state, const RegistryKey& key,
                             const LocaleEnvironment& locale) {
    CalculationSettings& settings = state.settings;
    // Fresh settings write dates and numbers as the language does; a stored choice stays.
    settings.languageFormats = true;
    for (const OptionControl& control : CalculationSettings::controls())
        if (control.kind == OptionKind::Flag)
            if (const auto checked = key.readBool(std::string(control.valueName)))
                settings.setValue(control.control, *checked);
    // The radios are set only after this limit has run over the restored flags.
    settings.limitEarlierWinClass();
    for (const OptionControl& control : CalculationSettings::controls())
        if (control.kind == OptionKind::Radio)
            if (const auto checked = key.readBool(std::string(control.valueName)))
                settings.setValue(control.control, *checked);

    if (const auto land = key.readInteger("Land"))
        state.land = *land;
    // A size that is not usable leaves the earlier value in place.
    if (const auto height = key.readInteger("height");
        height && WindowGeometry::usableSide(*height))
        state.window.height = *height;
    if (const auto width = key.readInteger("width"); width && WindowGeometry::usableSide(*width))
        state.window.width = *width;
    // Reset before reading, so a missing value gives 39 or 47 whatever the state held before.
    state.tippTop = 39;
    state.tippLeft = 47;
    if (const auto top = key.readInteger("TippTop"))
        state.tippTop = *top;
    if (const auto left = key.readInteger("TippLeft"))
        state.tippLeft = *left;
    // If a read above throws, this line is never reached, and languageIndex keeps the 0 that
    // restore set.
    state.languageIndex = startLanguage(key.readInteger("Sprache"), locale);
}

void restoreSpinsAndTips(AppState& state, const RegistryKey& key) {
    for (const OptionControl& control : CalculationSettings::controls())
        if (control.kind == OptionKind::Spin)
            if (const auto position = key.readInteger(std::string(control.valueName)))
                state.settings.setValue(control.control, *position);
    // Read in component-number order, which differs from the save order.
    for (const TipField& tip : tipFieldsByNumber())
        if (const auto text = key.readString(TipSheet::fieldName(tip.row, tip.field)))
            state.tips.setField(tip.row, tip.field, *text);
}

// The hidden check box "Linkseite aktivieren" was once stored as a text; a text that is not
// empty clears it.
void restoreBrowser(AppState& state, const RegistryKey& key, RegistryStore& store) {
    try {
        if (const auto checked = key.readBool("Browser"))
            state.internet.browser = *checked;
    } catch (const RegistryError&) {
        // Reaching this point does not by itself mark the store; only a failed text read does. An
        // empty text leaves the check box as it is.
        protectedGroup(store, [&] {
            if (const auto text = key.readString("Browser"); text && !text->empty())
                state.internet.browser = false;
        });
    }
}

void restoreText(const RegistryKey& key, const char* name, std::string& target) {
    if (auto text = key.readString(name))
        target = std::move(*text);
}

// Settings from before the choice of source that hold a server address keep the server: its
// user set it up. Without either value the settings are fresh and take the results file.
void restoreDrawSource(InternetOptions& internet, const RegistryKey& key) {
    restoreText(key, "FeedURLEdit", internet.feedUrl);
    // Example: there is no FeedSourceRadio, but URLEdit holds an address, so the source becomes
    // Server.
    if (const auto feed = key.readBool("FeedSourceRadio"))
        internet.source = *feed ? DrawSource::Feed : DrawSource::Server;
    else if (key.readString("URLEdit"))
        internet.source = DrawSource::Server;
}

void restoreFromKey(AppState& state, const RegistryKey& key, RegistryStore& store,
                    const LocaleEnvironment& locale) {
    // Each group is guarded on its own, so one failed group does not skip the ones after it.
    protectedGroup(store, [&] { restoreText(key, "Losnummer", state.ticketNumber); });
    protectedGroup(store, [&] {
        if (const auto value = key.readInteger("NeuerSchein"))
            state.neuerSchein = *value;
    });
    protectedGroup(store, [&] { restoreOptionsAndWindow(state, key, locale); });
    protectedGroup(store, [&] { restoreSpinsAndTips(state, key); });
    protectedGroup(store, [&] {
        restoreText(key, "ZWEIPREIS", state.internet.zweiPreis);
        restoreText(key, "EINPREIS", state.internet.einPreis);
    });
    restoreBrowser(state, key, store);

    // From here on leaving a tip field runs the check.
    state.checkEnabled = true;

    protectedGroup(store, [&] {
        restoreText(key, "URLEdit", state.internet.url);
        restoreText(key, "ProxyHostEdit", state.internet.proxyHost);
        restoreText(key, "ProxyPortEdit", state.internet.proxyPort);
    });
    protectedGroup(store, [&] { restoreDrawSource(state.internet, key); });
    protectedGroup(store, [&] {
        std::string folder;
        restoreText(key, "TipFileFolder", folder);
        // A missing value gives an empty path, which replaces the previous value.
        state.lastTipFileFolder = std::filesystem::path(folder);
    });
    try {
        if (const auto date = key.readDate("DateTimePicker2"))
            state.startDate = pickerDate(*date);
    } catch (const RegistryError&) {
        state.startDate = DrawCalendar::kMinimumDate;
        // Unlike the other groups, a failure here also resets the start date, to the picker's
        // minimum.
        store.keepCopyBeforeNextSave();
    }
}

} // namespace

void Settings::restore(AppState& state, RegistryStore& store, const LocaleEnvironment& locale) {
    // No language is chosen until "Sprache" is read: when its group fails before, the
    // built-in German texts stay.
    state.languageIndex = 0;
    // Each notice is said at once; a later notice replaces the stored statusNotice.
    const auto tell = [&state](MessageError notice) {
        state.say(notice.text(state.messages));
        state.statusNotice = std::move(notice);
    };
    if (auto notice = store.notice())
        tell(std::move(*notice));
    std::optional<RegistryKey> key;
    try {
        key.emplace(store, kKey);
    } catch (const RegistryError& error) {
        // Nothing can be read: every setting keeps its default.
        tell(MessageError(Msg::SettingsNotReadable, {}, std::make_shared<RegistryError>(error)));
        // Switched on here as well, because restoreFromKey, which would otherwise switch it on, is
        // skipped.
        state.checkEnabled = true;
        return;
    }
    restoreFromKey(state, *key, store, locale);
}

std::vector<NamedSetting> Settings::values(const AppState& state) {
    std::vector<NamedSetting> values;
    const auto add = [&](std::string name, SettingValue value) {
        values.push_back({std::move(name), std::move(value)});
    };
    const CalculationSettings& settings = state.settings;
    add("Losnummer", state.ticketNumber);
    add("NeuerSchein", state.neuerSchein);
    // Every non-spin control is stored as a bool: a value other than 0 gives true.
    for (const OptionControl& control : CalculationSettings::controls())
        if (control.kind != OptionKind::Spin)
            add(std::string(control.valueName), *settings.value(control.control) != 0);
    add("height", state.window.height);
    add("width", state.window.width);
    add("Sprache", state.languageIndex);
    add("TippTop", state.tippTop);
    add("TippLeft", state.tippLeft);
    for (const OptionControl& control : CalculationSettings::controls())
        if (control.kind == OptionKind::Spin)
            add(std::string(control.valueName), *settings.value(control.control));
    for (const TipField& tip : tipFieldsInSaveOrder())
        add(TipSheet::fieldName(tip.row, tip.field), state.tips.field(tip.row, tip.field));
    add("ZWEIPREIS", state.internet.zweiPreis);
    add("EINPREIS", state.internet.einPreis);
    add("Browser", state.internet.browser);
    add("URLEdit", state.internet.url);
    add("ProxyHostEdit", state.internet.proxyHost);
    add("ProxyPortEdit", state.internet.proxyPort);
    add("FeedSourceRadio", state.internet.source == DrawSource::Feed);
    add("FeedURLEdit", state.internet.feedUrl);
    add("DateTimePicker2", state.startDate);
    add("Land", state.land);
    add("TipFileFolder", state.lastTipFileFolder.string());
    return values;
}

// Relies on SettingKind's enumerators being in the same order as SettingValue's alternatives.
SettingKind Settings::kindOfValue(const SettingValue& value) {
    return static_cast<SettingKind>(value.index());
}

std::optional<SettingKind> Settings::kindOf(std::string_view name) {
    // The values of a default AppState serve as the list of known names; an unknown name gives
    // nullopt.
    for (const NamedSetting& setting : values(AppState{}))
        if (setting.name == name)
            return kindOfValue(setting.value);
    return std::nullopt;
}

void Settings::write(RegistryKey& key, const NamedSetting& setting) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                key.writeBool(setting.name, value);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                key.writeInteger(setting.name, value);
            else if constexpr (std::is_same_v<T, std::string>)
                key.writeString(setting.name, value);
            else
                key.writeDate(setting.name, value);
        },
        setting.value);
}

std::optional<std::string> Settings::save(const AppState& state, RegistryStore& store) {
    try {
        RegistryKey key(store, kKey);
        for (const NamedSetting& setting : values(state)) {
            // Restored on start-up but never written back here.
            if (setting.name == "Losnummer")
                continue;
            // A maximised or minimised window leaves the last normal size stored.
            if (!state.window.normalState && (setting.name == "height" || setting.name == "width"))
                continue;
            write(key, setting);
        }
        // Kept inside the try, so a failure on closing is reported like a failed write.
        key.close();
    } catch (const std::exception& error) {
        // Any std::exception, not only RegistryError, becomes the returned message text.
        return failureText(error, state.messages);
    }
    return std::nullopt;
}

std::vector<NamedSetting> Settings::sheetValues(const AppState& state) {
    std::vector<NamedSetting> values;
    for (const TipField& tip : tipFieldsInSaveOrder())
        values.push_back(
            {TipSheet::fieldName(tip.row, tip.field), state.tips.field(tip.row, tip.field)});
    return values;
}

std::optional<std::string> Settings::saveSheet(const AppState& state, RegistryStore& store,
                                               std::vector<NamedSetting>& stored) {
    std::vector<NamedSetting> values = sheetValues(state);
    std::vector<const NamedSetting*> changed;
    // Values are compared by position, so both lists must be in the same order. On the first call
    // the stored list is empty, so every field counts as changed.
    for (std::size_t k = 0; k < values.size(); ++k)
        if (k >= stored.size() || stored[k] != values[k])
            changed.push_back(&values[k]);
    if (changed.empty())
        return std::nullopt;
    try {
        RegistryKey key(store, kKey);
        for (const NamedSetting* setting : changed)
            write(key, *setting);
        key.close();
    } catch (const std::exception& error) {
        return failureText(error, state.messages);
    }
    // Updated only after a successful write, so the fields of a failed write are tried again on
    // the next call.
    stored = std::move(values);
    return std::nullopt;
}

bool Settings::setOption(AppState& state, std::string_view name, int value) {
    // An unknown name or a refused value returns false and changes nothing else.
    if (!state.settings.setValue(name, value))
        return false;
    // The couplings know the spins by their control names, whatever name was given.
    state.settings.coupleAfterChange(CalculationSettings::find(name)->control);
    // The run limit is taken again from the settings, because a change or its couplings can alter
    // it.
    state.maxRuns = state.settings.maxRuns();
    return true;
}

} // namespace powerball
