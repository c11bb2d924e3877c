/*
 * Checks where the program keeps its data and how that folder is filled from the installed
 * package. ProgramFolder::choose picks a folder from an explicit option, a draw file beside the
 * program or the per-user folder that perUserFolder derives from the environment, and it also
 * names the installed data folder next to the program's bin. UserFolderSeed::seed copies the
 * installed files the user folder lacks, merges the bundled draw history into it and returns a
 * Report. The tests check that Report against the files read back directly and through
 * DrawHistory.
 */
#include "app/ProgramFolder.h"
#include "app/UserFolderSeed.h"
#include "draws/DrawHistory.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::readText;
using powerball::testing::TempFolder;
using powerball::testing::writeText;

namespace {

namespace fs = std::filesystem;

// Three calls in three situations: an explicit folder, then no option and no draw file, then a
// draw file beside the binary; the expected Source shows which rule applied each time.
TEST(ProgramFolder, TheOptionThenADrawFileBesideTheProgramThenTheUsersFolder) {
    TempFolder temp;
    const fs::path bin = temp.path() / "prefix" / "bin";
    fs::create_directories(bin);
    // No XDG data home is set, so the per-user folder is derived from the home folder alone.
    const ProgramFolder::Environment environment{std::nullopt, "/home/ann"};

    const ProgramFolder given = ProgramFolder::choose(temp.path() / "mine", bin, environment);
    EXPECT_EQ(given.source, ProgramFolder::Source::Option);
    EXPECT_EQ(given.folder, temp.path() / "mine");
    // The installed data folder is the share folder next to the program's bin, and it is found
    // even when the data folder comes from the option.
    EXPECT_EQ(given.installedData, temp.path() / "prefix" / "share" / "velmar-powerball");

    const ProgramFolder installed = ProgramFolder::choose(std::nullopt, bin, environment);
    EXPECT_EQ(installed.source, ProgramFolder::Source::PerUser);
    EXPECT_EQ(installed.folder, "/home/ann/.local/share/Velmar/PowerBall");

    // The draw file is empty, so its presence alone makes the folder beside the program the one
    // chosen.
    writeText(bin / "Powerball.dat", "");
    const ProgramFolder portable = ProgramFolder::choose(std::nullopt, bin, environment);
    EXPECT_EQ(portable.source, ProgramFolder::Source::BesideProgram);
    EXPECT_EQ(portable.folder, bin);
}

// An absolute data home wins over the home folder, a relative one counts as unset, and an empty
// home counts as no home at all.
TEST(ProgramFolder, PerUserFolderFollowsTheXdgRules) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        const char* expected; // nullptr: no folder to be had
    };
    const Case cases[] = {
        {"/data/ann", "/home/ann", "/data/ann/Velmar/PowerBall"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/Velmar/PowerBall"},
        // A relative XDG_DATA_HOME is to be ignored.
        {"relative/data", "/home/ann", "/home/ann/.local/share/Velmar/PowerBall"},
        {"/data/ann", std::nullopt, "/data/ann/Velmar/PowerBall"},
        {std::nullopt, std::nullopt, nullptr},
        {"relative", "", nullptr},
    };
    for (const Case& c : cases) {
        const ProgramFolder::Environment environment{c.xdgDataHome, c.home};
        if (c.expected)
            EXPECT_EQ(ProgramFolder::perUserFolder(environment), c.expected);
        else
            // Told by the message table, so that each face says it in the user's language.
            try {
                // Reaching the next line means nothing was thrown, so the case fails; only a
                // MessageError is caught, and its table entry is checked.
                ProgramFolder::perUserFolder(environment);
                ADD_FAILURE() << "a folder without a home";
            } catch (const MessageError& failure) {
                EXPECT_EQ(failure.entry(), Msg::NoUserDataFolder);
            }
    }
}

// What a package installs into share/velmar-powerball.
struct InstalledData {
    // Lays out a package's share folder: one sound file, two language files, one script and a
    // three-draw CSV history, each with its own short text so that copies can be recognised by
    // their content.
    explicit InstalledData(const TempFolder& temp) : path(temp.path() / "share") {
        writeText(path / "yippee.wav", "RIFF-sound");
        writeText(path / "Land" / "powerball.txt", "index");
        writeText(path / "Land" / "Power_en.txt", "english");
        writeText(path / "Script" / "Beispiel.vks", "script");
        writeHistory({"2015-10-07,18,30,40,48,52,9,2", "2015-10-10,12,27,29,43,68,13,3",
                      "2015-10-14,1,7,27,32,50,15,2"});
    }
    // Rewrites the whole bundled CSV, header included, which is how the later tests make the
    // package newer.
    void writeHistory(const std::vector<std::string>& lines) const {
        std::string csv = "date,white1,white2,white3,white4,white5,powerball,power_play\n";
        for (const std::string& line : lines)
            csv += line + "\n";
        writeText(path / "powerball-draws.csv", csv);
    }
    fs::path path;
};

// Returns the user's stored draw dates in ISO form and in stored order, so a test can compare both
// which draws are there and their order.
std::vector<std::string> storedDates(const fs::path& folder) {
    std::vector<std::string> dates;
    for (const DrawRecord& record : DrawHistory::inFolder(folder).readAll())
        dates.push_back(powerball::testing::iso(record.date));
    return dates;
}

TEST(UserFolderSeed, FirstStartPlacesEverythingAndKeepsWhatIsThere) {
    TempFolder temp;
    const InstalledData installed(temp);
    const fs::path user = temp.path() / "user" / "Velmar" / "PowerBall";
    // A language file the user already has stays the user's.
    writeText(user / "Land" / "Power_en.txt", "my english");

    const UserFolderSeed::Report report = UserFolderSeed::seed(user, installed.path);

    EXPECT_TRUE(report.installedDataFound);
    EXPECT_TRUE(report.historyMerged);
    // All three bundled draws go into the empty history.
    EXPECT_EQ(report.drawsAdded, 3u);
    EXPECT_EQ(storedDates(user),
              (std::vector<std::string>{"2015-10-07", "2015-10-10", "2015-10-14"}));
    EXPECT_EQ(readText(user / "yippee.wav"), "RIFF-sound");
    EXPECT_EQ(readText(user / "Land" / "powerball.txt"), "index");
    EXPECT_EQ(readText(user / "Land" / "Power_en.txt"), "my english");
    EXPECT_EQ(readText(user / "Script" / "Beispiel.vks"), "script");
    // Copied paths are relative to the user folder and their order is not relied on; the language
    // file the user already had is missing from the list because it was kept.
    auto copied = report.filesCopied;
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied,
              (std::vector<fs::path>{"Land/powerball.txt", "Script/Beispiel.vks", "yippee.wav"}));
    // No .part file may remain anywhere below the user folder once seeding has returned.
    for (const auto& entry : fs::recursive_directory_iterator(user))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos)
            << entry.path();
}

// Starts at once (two windows restored with a session, a script starting the command line in
// parallel) each seed the same new folder; every one succeeds and the folder ends up as one
// start alone leaves it. They used to share one temporary name and failed now and then.
TEST(UserFolderSeed, StartsAtOnceAllSucceed) {
    // Twenty rounds of four starts, each round on a fresh folder, make overlapping starts likely
    // rather than a matter of luck.
    constexpr int kRounds = 20;
    constexpr int kStarts = 4;
    TempFolder temp;
    const InstalledData installed(temp);
    for (int round = 0; round < kRounds; ++round) {
        const fs::path user = temp.path() / ("user" + std::to_string(round));
        // The latch holds every thread until all four have arrived, so the seeds begin as close
        // together as possible.
        std::latch together(kStarts);
        // One slot per thread, written only by that thread, so no lock is needed; an empty slot
        // means that start succeeded.
        std::vector<std::string> failures(kStarts);
        std::vector<std::thread> starts;
        for (int k = 0; k < kStarts; ++k)
            starts.emplace_back([&, k] {
                together.arrive_and_wait();
                try {
                    UserFolderSeed::seed(user, installed.path);
                } catch (const std::exception& failure) {
                    failures[static_cast<std::size_t>(k)] = failure.what();
                }
            });
        // All threads are joined before their slots are read.
        for (std::thread& start : starts)
            start.join();
        for (const std::string& failure : failures)
            EXPECT_EQ(failure, "") << "round " << round;
        // Four overlapping merges must still leave each bundled draw exactly once.
        EXPECT_EQ(storedDates(user),
                  (std::vector<std::string>{"2015-10-07", "2015-10-10", "2015-10-14"}));
        EXPECT_EQ(readText(user / "Land" / "powerball.txt"), "index");
    }
}

TEST(UserFolderSeed, LaterStartsKeepTheUsersChangesAndAnUpgradeAddsOnlyNewDraws) {
    TempFolder temp;
    InstalledData installed(temp);
    const fs::path user = temp.path() / "user";
    UserFolderSeed::seed(user, installed.path);

    // The user corrects one draw and deletes another; the same package starts again.
    const DrawHistory history = DrawHistory::inFolder(user);
    history.insertOrReplace(draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 4));
    history.removeDate(day("2015-10-10"));
    // The same package again has nothing to merge or copy, so the user's correction and deletion
    // both survive.
    const UserFolderSeed::Report again = UserFolderSeed::seed(user, installed.path);
    EXPECT_FALSE(again.historyMerged);
    EXPECT_TRUE(again.filesCopied.empty());
    EXPECT_EQ(storedDates(user), (std::vector<std::string>{"2015-10-07", "2015-10-14"}));

    // A newer package: two later draws, and a changed older one.
    installed.writeHistory({"2015-10-07,18,30,40,48,52,9,5", "2015-10-10,12,27,29,43,68,13,3",
                            "2015-10-14,1,7,27,32,50,15,2", "2015-10-17,8,10,17,33,44,7,2",
                            "2015-10-21,3,9,11,39,69,26,4"});
    // The newer package lists five draws and the user holds two, yet only the two later draws are
    // added: the deleted draw does not come back, and the changed one keeps the user's version.
    const UserFolderSeed::Report upgrade = UserFolderSeed::seed(user, installed.path);
    EXPECT_TRUE(upgrade.historyMerged);
    EXPECT_EQ(upgrade.drawsAdded, 2u);
    // The records come back in date order, so front is the corrected draw and back is the newest
    // bundled one.
    const auto records = history.readAll();
    EXPECT_EQ(storedDates(user),
              (std::vector<std::string>{"2015-10-07", "2015-10-14", "2015-10-17", "2015-10-21"}));
    EXPECT_EQ(records.front().numbers, draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 4).numbers)
        << "the user's correction stays";
    EXPECT_EQ(records.back(), draw("2015-10-21", {3, 9, 11, 39, 69}, 26, 4));
}

// A later package with new language texts reaches the user, except in files the user made
// or changed: those stay as they are.
TEST(UserFolderSeed, AnUpgradeRenewsOnlyTheFilesTheUserLeftAsPlaced) {
    TempFolder temp;
    InstalledData installed(temp);
    const fs::path user = temp.path() / "user";
    writeText(user / "Land" / "Power_en.txt", "my english"); // there before the first start
    UserFolderSeed::seed(user, installed.path);
    // Changed after the first start, so the script no longer matches what was placed and counts as
    // the user's.
    writeText(user / "Script" / "Beispiel.vks", "my script");

    // The package changes all three text files, but only the index file is still as it was placed,
    // so it alone is renewed.
    writeText(installed.path / "Land" / "powerball.txt", "index 2");
    writeText(installed.path / "Land" / "Power_en.txt", "english 2");
    writeText(installed.path / "Script" / "Beispiel.vks", "script 2");
    const UserFolderSeed::Report upgrade = UserFolderSeed::seed(user, installed.path);
    EXPECT_EQ(upgrade.filesRenewed, (std::vector<fs::path>{"Land/powerball.txt"}));
    EXPECT_TRUE(upgrade.filesCopied.empty());
    EXPECT_EQ(readText(user / "Land" / "powerball.txt"), "index 2");
    EXPECT_EQ(readText(user / "Land" / "Power_en.txt"), "my english");
    EXPECT_EQ(readText(user / "Script" / "Beispiel.vks"), "my script");
    EXPECT_EQ(readText(user / "yippee.wav"), "RIFF-sound");
    for (const auto& entry : fs::recursive_directory_iterator(user))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();

    // The same package again renews nothing, even where the user's copy differs.
    EXPECT_TRUE(UserFolderSeed::seed(user, installed.path).filesRenewed.empty());

    // Without the checksums a file equal to the package's is taken as placed, so the next
    // package renews it; the others still count as the user's.
    fs::remove(user / UserFolderSeed::kPlacedFilesFile);
    // With the placed-files record gone, the same package still renews nothing: each user file
    // either equals the package's copy or holds the user's own text.
    EXPECT_TRUE(UserFolderSeed::seed(user, installed.path).filesRenewed.empty());
    writeText(installed.path / "Land" / "powerball.txt", "index 3");
    writeText(installed.path / "Script" / "Beispiel.vks", "script 3");
    // The index file, which equals the previous package, is renewed to the next one, while the
    // differing script stays the user's.
    const UserFolderSeed::Report next = UserFolderSeed::seed(user, installed.path);
    EXPECT_EQ(next.filesRenewed, (std::vector<fs::path>{"Land/powerball.txt"}));
    EXPECT_EQ(readText(user / "Script" / "Beispiel.vks"), "my script");
}

TEST(UserFolderSeed, DamagedStampOrHistoryLosesNothing) {
    TempFolder temp;
    InstalledData installed(temp);
    const fs::path user = temp.path() / "user";
    UserFolderSeed::seed(user, installed.path);
    DrawHistory::inFolder(user).removeDate(day("2015-10-10"));

    // A stamp that cannot be read costs a merge of every missing date, nothing more.
    writeText(user / UserFolderSeed::kStampFile, "\x01garbage");
    installed.writeHistory({"2015-10-07,18,30,40,48,52,9,2", "2015-10-10,12,27,29,43,68,13,3",
                            "2015-10-14,1,7,27,32,50,15,2", "2015-10-17,8,10,17,33,44,7,2"});
    // The user holds two draws and the package four, so both missing dates are added, the deleted
    // one included, which gives four stored draws.
    EXPECT_EQ(UserFolderSeed::seed(user, installed.path).drawsAdded, 2u);
    EXPECT_EQ(storedDates(user).size(), 4u);

    // A broken bundled history is refused as a whole and the user's file stays as it was.
    const std::string before = readText(user / "Powerball.dat");
    // The first row is valid and the second is not, yet the whole file is refused rather than
    // merging the valid row.
    installed.writeHistory({"2015-10-24,1,2,3,4,5,6,2", "2015-10-28,not,a,draw"});
    EXPECT_THROW(UserFolderSeed::seed(user, installed.path), std::runtime_error);
    EXPECT_EQ(readText(user / "Powerball.dat"), before);
}

TEST(UserFolderSeed, WithoutInstalledDataTheFolderIsStillMade) {
    TempFolder temp;
    const fs::path user = temp.path() / "a" / "b";
    // The installed path does not exist; seeding still creates both nested folders and reports
    // that no installed data was found.
    const UserFolderSeed::Report report = UserFolderSeed::seed(user, temp.path() / "nothing");
    EXPECT_TRUE(report.folderCreated);
    EXPECT_FALSE(report.installedDataFound);
    EXPECT_TRUE(fs::is_directory(user));
}

TEST(UserFolderSeed, AFolderThatCannotBeMadeIsNamedInTheFailure) {
    TempFolder temp;
    writeText(temp.path() / "file", "not a folder");
    // Filled in by hand, with a folder whose parent is a regular file, so the folder cannot be
    // created.
    ProgramFolder chosen;
    chosen.folder = temp.path() / "file" / "PowerBall";
    chosen.source = ProgramFolder::Source::PerUser;
    // prepare returns the problem as an optional failure, and its text must carry the full folder
    // path.
    const auto failure = chosen.prepare();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->entry(), Msg::DataFolderIncomplete);
    EXPECT_NE(std::string(failure->what()).find((temp.path() / "file" / "PowerBall").string()),
              std::string::npos);
}

} // namespace
