/*
 * Tests a file-backed registry store through the app itself: the app shell reads its settings from
 * the store at startup, and Settings::save or RegistryKey::close writes them back. Each fixture
 * test points a store at a file one level below a temporary folder, starts the shell with a fixed
 * clock and that store, then checks the file's text, its neighbours and permissions, or the
 * notices shown in status panel 1. The shown checks cover when the file is created, the exclusive
 * lock taken on a sibling ".lock" file while saving, damaged and unreadable files, keys written
 * meanwhile by other stores, links, value types, and the default path.
 */
#include "platform/registry/RegistryFileStore.h"
#include "platform/registry/RegistryFileFormat.h"

#include "TempFolder.h"
#include "app/AppShell.h"
#include "app/Settings.h"
#include "app/language/LanguageChoice.h"
#include "ports/RegistryKey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace powerball;
using powerball::testing::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Reads the file as raw bytes, so the CRLF line ends the store writes reach the checks unchanged.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The settings file sits in a subfolder the fixture never creates, so a test can see whether
// reading or saving makes that folder.
class RegistryFileStoreTest : public ::testing::Test {
protected:
    // Only the clock and registry ports are filled in. The state is returned as startup leaves it,
    // including any store notice in status[1].
    AppState startUp(RegistryStore& store) {
        Ports ports;
        ports.clock = &clock;
        ports.registry = &store;
        AppState state;
        AppShell::startUp(state, ports, folder.path());
        return state;
    }

    TempFolder folder;
    // A fixed day keeps startup independent of the machine's clock.
    FixedClock clock{DrawCalendar::dayNumber(2026, 1, 10)};
    std::filesystem::path file = folder.file("Velmar") / "registry.reg";
};

TEST_F(RegistryFileStoreTest, ReadingLeavesNoTraceAndSavingCreatesTheFile) {
    RegistryFileStore store(file);
    AppState state = startUp(store);
    EXPECT_EQ(state.status[1], "");
    // Reading alone must not create the settings folder; only a save does.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));

    state.settings.setValue("CheckBox2", 1);
    ASSERT_EQ(Settings::save(state, store), std::nullopt);
    const std::string text = readText(file);
    EXPECT_THAT(text, HasSubstr("[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\PowerBall]\r\n"));
    EXPECT_THAT(text, HasSubstr("\"Chekcbox2\"=dword:00000001\r\n"));
    // Listing the whole folder catches any temporary that a write-then-rename save might leave
    // behind.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"registry.reg", "registry.reg.lock"}))
        << "no temporary file is left behind";
}

// Saves take turns: one that finds the lock held waits for it, and gives up with a clear
// message when it is not let go in time, leaving the file as it was. The other program lets
// go the moment the save is seen waiting, not after a while, so the outcome is the same on
// any machine.
TEST_F(RegistryFileStoreTest, ASaveWaitsForTheOneBeforeAndGivesUpWhenItDoesNotEnd) {
    // Both rounds start from the same small existing file, so "left as it was" can be checked.
    std::filesystem::create_directories(file.parent_path());
    writeText(file, "REGEDIT4\r\n");
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    // In the first round the held lock is let go from inside the store's wait callback. In the
    // second it stays held until after close has thrown.
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "held");
        // flock locks belong to the open file: a lock of this descriptor holds off the
        // store's own as another program's would.
        int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // The lock is taken before the store exists, so the store's first attempt finds it held.
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        int seenWaiting = 0;
        RegistryFileStore store(file);
        if (released) {
            // A wait far longer than any test runs: only the release ends it.
            store.setSaveLockWait(std::chrono::minutes(10), [&] {
                // The callback runs when the store starts waiting. Closing the descriptor drops
                // the flock, and std::exchange leaves -1 so nothing closes it twice.
                ++seenWaiting;
                ::close(std::exchange(other, -1));
            });
        } else {
            // A short 50 ms wait whose callback only counts, so the lock stays held and the save
            // must give up.
            store.setSaveLockWait(std::chrono::milliseconds(50), [&] { ++seenWaiting; });
        }
        // The save happens at close, so that is where the lock wait and any RegistryError show up.
        RegistryKey key(store, "SOFTWARE\\Velmar\\PowerBall");
        key.writeString("URLEdit", released ? "http://after" : "http://never");
        if (released) {
            EXPECT_NO_THROW(key.close());
            // Exactly one call proves the store noticed the lock and waited, instead of writing
            // past it.
            EXPECT_EQ(seenWaiting, 1) << "the save went on without waiting for the lock";
            EXPECT_THAT(readText(file), HasSubstr("http://after"));
        } else {
            try {
                key.close();
                ADD_FAILURE() << "a save went on while another held the lock";
            } catch (const RegistryError& error) {
                // The error names the busy-settings message and the file's path, so the user can
                // tell which file was locked.
                EXPECT_EQ(error.entry(), Msg::SettingsBusy);
                EXPECT_THAT(error.what(), HasSubstr("ein anderes Programm speichert sie gerade"));
                EXPECT_THAT(error.what(), HasSubstr(file.string()));
            }
            // A save that gave up must not have written its new value.
            EXPECT_THAT(readText(file), ::testing::Not(HasSubstr("http://never")));
            ::close(other);
        }
    }
}

// A save that was killed between writing its temporary and the rename leaves the temporary;
// the next save clears it, and only names of that form.
TEST_F(RegistryFileStoreTest, TheNextSaveRemovesTemporariesOfAKilledOne) {
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::pair<std::string, bool>> names{
        {"registry.reg.4711.3.tmp", true},
        {"registry.reg.notes.tmp", false},
        {"registry.reg.4711.tmp", false},
        {"other.reg.4711.3.tmp", false},
    };
    for (const auto& [name, removed] : names)
        writeText(file.parent_path() / name, "left");
    RegistryFileStore store(file);
    // Saving the freshly started state is what triggers the cleanup.
    ASSERT_EQ(Settings::save(startUp(store), store), std::nullopt);
    for (const auto& [name, removed] : names)
        EXPECT_EQ(std::filesystem::exists(file.parent_path() / name), !removed) << name;
}

// The click tool's values may hold a password: the file is the owner's alone, also when an
// older one was readable by others.
TEST_F(RegistryFileStoreTest, OnlyItsOwnerCanReadTheFile) {
    namespace fs = std::filesystem;
    // The bits for group and others; none may be set on the settings file.
    constexpr auto others = fs::perms::group_all | fs::perms::others_all;
    RegistryFileStore store(file);
    // The value is written straight into the store as a string and put on disk by flush, without
    // going through the app.
    store.setValue("SOFTWARE\\Velmar\\Klickwerk\\Settings", "ZudarAvodaText2",
                   {static_cast<std::uint32_t>(RegistryType::String), {'p', 'w'}});
    store.flush();
    EXPECT_EQ(fs::status(file).permissions() & others, fs::perms::none);

    // Widens the file as an older copy might have been; the next flush must narrow it again.
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    store.setValue("SOFTWARE\\Velmar\\Klickwerk\\Settings", "ZudarAvodaText1",
                   {static_cast<std::uint32_t>(RegistryType::String), {'x'}});
    store.flush();
    EXPECT_EQ(fs::status(file).permissions() & others, fs::perms::none);
    // The owner gets read and write only, with no execute bit.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RegistryFileStoreTest, UmlautsAndEveryValueSurviveARestart) {
    // The inner scope destroys the first store, so the second one sees only what reached the file.
    AppState state;
    {
        RegistryFileStore store(file);
        state = startUp(store);
        // Quotes, a backslash and umlauts test the escaping and encoding of string values.
        state.internet.proxyHost = "Müller-Straße \"7\" \\ Ä";
        state.tips.setLine(3, "1,2,3,4,5,6,7");
        state.startDate = DrawCalendar::dayNumber(2019, 3, 2);
        ASSERT_EQ(Settings::save(state, store), std::nullopt);
    }
    // Umlauts are stored as they are written, not escaped.
    EXPECT_THAT(readText(file), HasSubstr("Müller-Straße"));
    RegistryFileStore store(file);
    // Comparing every setting value, not just the changed ones, shows that nothing is lost in the
    // round trip.
    EXPECT_EQ(Settings::values(startUp(store)), Settings::values(state));
}

TEST_F(RegistryFileStoreTest, ADamagedFileIsKeptAsideAndTheProgramStartsWithDefaults) {
    std::filesystem::create_directories(file.parent_path());
    const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\PowerBall]\n"
                                "\"Sprache\"=dword:00000003\n\"UpDown12\"=dword:zz\n";
    writeText(file, damaged);
    {
        RegistryFileStore store(file);
        AppState state = startUp(store);
        EXPECT_EQ(state.languageIndex, 2);
        EXPECT_THAT(state.status[1], HasSubstr("registry.reg.damaged"));
        EXPECT_THAT(state.status[1], HasSubstr("line 4"));
        // The damaged copy keeps the bytes exactly; the original path stays empty until the next
        // save writes a fresh file.
        EXPECT_EQ(readText(file.string() + ".damaged"), damaged);
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(Settings::save(state, store), std::nullopt);
    }
    // What the save wrote must parse again.
    EXPECT_NO_THROW(RegistryFileFormat::parse(readText(file)));

    // A second damaged file must not overwrite the first copy; it gets the "-2" name instead.
    writeText(file, "kaputt");
    RegistryFileStore again(file);
    // The store sets its notice when it is constructed, before any startup.
    ASSERT_TRUE(again.notice());
    EXPECT_THAT(std::string(again.notice()->what()), HasSubstr("registry.reg.damaged-2"));
    EXPECT_EQ(readText(file.string() + ".damaged"), damaged);
}

TEST_F(RegistryFileStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
    // A folder at the file's path makes the read fail rather than find nothing.
    std::filesystem::create_directories(file);
    RegistryFileStore store(file);
    AppState state = startUp(store);
    EXPECT_THAT(state.status[1], HasSubstr("nicht lesbar"));
    // The defaults of fresh settings, which write dates and numbers as the language does.
    CalculationSettings fresh;
    fresh.languageFormats = true;
    EXPECT_EQ(state.settings, fresh);
    // Settings::save returns a message instead of replacing what it could not read, and the folder
    // stays.
    EXPECT_NE(Settings::save(state, store), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// The store's notices are said in the language in use: the one in panel 1 again when the
// language changes while it shows, a reason the system gave in the same language as the note.
TEST_F(RegistryFileStoreTest, NoticesSpeakTheLanguageInUse) {
    // Copies the language data so loadLanguage can switch the texts during the test.
    std::filesystem::copy(std::filesystem::path(POWERBALL_SOURCE_DIR) / "data" / "Land",
                          folder.file("Land"));
    std::filesystem::create_directories(file.parent_path());
    // Each case has a name used in failure output, a step that creates the fault, and the expected
    // text in each language.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* german;
        const char* english;
    };
    const std::vector<Case> cases{
        {"damaged", [&] { writeText(file, "kaputt"); }, "\" war beschädigt (line 1",
         "\" was damaged (line 1"},
        {"a folder",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directories(file);
         },
         "sind nicht lesbar (Fehler beim Lesen von \"", "cannot be read (Cannot read \""},
    };
    // Each case starts clean, because the previous one ends with remove_all.
    for (const Case& c : cases) {
        c.prepare();
        RegistryFileStore store(file);
        AppState state = startUp(store);
        EXPECT_THAT(state.status[1], HasSubstr(c.german)) << c.name;
        // Switching to language 2 must rewrite the store's notice that is showing in panel 1.
        ASSERT_TRUE(loadLanguage(state, 2)) << c.name;
        EXPECT_THAT(state.status[1], HasSubstr(c.english)) << c.name;
        // The notice renders its text from the current messages, and the reason the system gave is
        // rendered in them too, so no part of the first language's reason remains.
        EXPECT_THAT(store.notice()->text(state.messages), HasSubstr(c.english)) << c.name;
        EXPECT_THAT(store.notice()->text(state.messages), Not(HasSubstr("Fehler"))) << c.name;
        // A later hint in panel 1 stays as it is.
        state.status[1] = "Hinweis";
        ASSERT_TRUE(loadLanguage(state, 1)) << c.name;
        EXPECT_EQ(state.status[1], "Hinweis") << c.name;
        // remove_all clears either a file or a folder at the path, whichever the case left.
        std::filesystem::remove_all(file);
    }

    // The copy kept before defaults replace values that could not be read.
    writeText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\PowerBall]\r\n"
                    "\"height\"=hex:01\r\n");
    RegistryFileStore store(file);
    AppState state = startUp(store);
    ASSERT_EQ(Settings::save(state, store), std::nullopt);
    // The save itself succeeds; the store reports separately that it replaced values and kept the
    // previous file with a ".bak" suffix.
    const auto saved = store.takeSaveNotice();
    ASSERT_TRUE(saved);
    EXPECT_THAT(std::string(saved->what()), HasSubstr("durch Standardwerte ersetzt"));
    ASSERT_TRUE(loadLanguage(state, 2));
    EXPECT_THAT(saved->text(state.messages),
                HasSubstr("were replaced by the defaults; the previous file has been kept as \"" +
                          file.string() + ".bak\""));
}

// Another store writes a key between the program's startup and its save; the save must merge
// these, not write back only what it read at startup.
TEST_F(RegistryFileStoreTest, KeysOtherProgramsWroteMeanwhileSurvive) {
    std::filesystem::create_directories(file.parent_path());
    writeText(file, "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Pilotex]\n"
                    "\"Liste\"=hex(7):41,00,00,00\n");
    RegistryFileStore program(file);
    const AppState state = startUp(program);
    {
        // A second store on the same file, written and closed while the first is still open.
        RegistryFileStore clickTool(file);
        RegistryKey key(clickTool, "SOFTWARE\\Velmar\\Pilotex");
        key.writeString("Pfad", "/opt/pilotex");
        key.close();
    }
    ASSERT_EQ(Settings::save(state, program), std::nullopt);
    const std::string text = readText(file);
    // A value of a type the app never writes is kept byte for byte, now with CRLF line ends.
    EXPECT_THAT(text, HasSubstr("\"Liste\"=hex(7):41,00,00,00\r\n"));
    EXPECT_THAT(text, HasSubstr("\"Pfad\"=\"/opt/pilotex\"\r\n"));
    EXPECT_THAT(text, HasSubstr("\"Sprache\"=dword:00000002\r\n"));
}

// A bare file name has an empty parent path; the save must still create the file in the current
// folder.
TEST_F(RegistryFileStoreTest, ANewFileNamedWithoutAFolderIsCreatedInTheCurrentOne) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    RegistryFileStore store("registry.reg");
    RegistryKey key(store, Settings::kKey);
    key.writeString("URLEdit", "http://update.example");
    EXPECT_NO_THROW(key.close());
    // The current folder is restored before the check so that later tests run where they started.
    std::filesystem::current_path(before);
    EXPECT_THAT(readText(folder.file("registry.reg")), HasSubstr("\"URLEdit\"="));
}

// The save writes through the link into its target instead of replacing the link with a regular
// file.
TEST_F(RegistryFileStoreTest, ALinkedFileStaysALink) {
    const std::filesystem::path real = folder.file("dotfiles.reg");
    writeText(real, "REGEDIT4\n");
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(real, file);
    RegistryFileStore store(file);
    ASSERT_EQ(Settings::save(startUp(store), store), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(readText(real), HasSubstr("Chekcbox1"));
}

TEST_F(RegistryFileStoreTest, AValueOfAnotherTypeCannotBeRead) {
    std::filesystem::create_directories(file.parent_path());
    // One string value, one dword value and four raw hex bytes, under a key written in upper case.
    writeText(file, "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"Text\"=\"5\"\n\"Zahl\"=dword:00000005\n"
                    "\"Vier\"=hex:00,00,80,3f\n");
    RegistryFileStore store(file);
    // Opening "k" finds the key written "K", and "zahl" below finds "Zahl", so names match
    // regardless of case.
    const RegistryKey key(store, "k");
    EXPECT_EQ(key.readString("Text"), "5");
    EXPECT_EQ(key.readInteger("Zahl"), 5);
    // A dword value can be read as a bool.
    EXPECT_EQ(key.readBool("zahl"), true);
    // A missing value gives nullopt rather than an error; a value of the wrong type throws.
    EXPECT_EQ(key.readInteger("Fehlt"), std::nullopt);
    EXPECT_THROW(key.readInteger("Text"), RegistryError);
    EXPECT_THROW(key.readBool("Text"), RegistryError);
    EXPECT_THROW(key.readString("Zahl"), RegistryError);
    EXPECT_THROW(key.readDate("Zahl"), RegistryError);
    EXPECT_THROW(key.readDate("Vier"), RegistryError); // a date takes eight bytes
}

// The rule with a home of the test's own: every check runs on every machine, and the
// process's environment stays as it is.
TEST(RegistryFileStore, DefaultPathFollowsTheConfigHome) {
    // defaultPathFor receives the config home and home as arguments, so no environment variable is
    // read or changed.
    const TempFolder home;
    const std::string homePath = home.path().string();
    const std::filesystem::path inHome = home.path() / ".config/Velmar/registry.reg";
    const std::filesystem::path configHome = home.file("config");

    // An absolute config home is used directly, with the settings subfolder and file name
    // appended.
    EXPECT_EQ(RegistryFileStore::defaultPathFor(configHome.c_str(), homePath.c_str()),
              configHome / "Velmar/registry.reg");
    EXPECT_EQ(RegistryFileStore::defaultPathFor(configHome.c_str(), nullptr),
              configHome / "Velmar/registry.reg"); // no home needed then
    // A relative, empty or unset config home: the home's .config.
    EXPECT_EQ(RegistryFileStore::defaultPathFor("relative", homePath.c_str()), inHome);
    EXPECT_EQ(RegistryFileStore::defaultPathFor("", homePath.c_str()), inHome);
    EXPECT_EQ(RegistryFileStore::defaultPathFor(nullptr, homePath.c_str()), inHome);
    // Neither: no place for the settings.
    EXPECT_THROW(RegistryFileStore::defaultPathFor(nullptr, nullptr), RegistryError);
    // An empty home counts as none, so a relative config home with it leaves no place for the
    // settings.
    EXPECT_THROW(RegistryFileStore::defaultPathFor("relative", ""), RegistryError);
}

} // namespace
