/*
 * Tests the draw file store: a flat run of 32-byte records kept in date order, read by readAll and
 * the locate calls and changed by insertOrReplace, removeDate and a DrawAppender. Rewrites go
 * through a temporary file beside the target under a lock on the file, while appends write in
 * place. The tests check that damaged records, a stray byte, a busy lock, a full disk or a folder
 * without write rights leave the stored bytes unchanged, and that a linked file stays a link. The
 * fixture writes three October 2015 draws before each test.
 */
#include "draws/DrawHistory.h"
#include "draws/DrawFileError.h"
#include "draws/DrawValidation.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace powerball;
using powerball::testing::day;
using powerball::testing::draw;
using powerball::testing::TempFolder;
using powerball::testing::writeDrawFile;

namespace {

// Rounds each record's date to a whole day and formats it, so that date lists can be compared.
std::vector<std::string> datesOf(const std::vector<DrawRecord>& records) {
    std::vector<std::string> dates;
    for (const DrawRecord& record : records)
        dates.push_back(DrawCalendar::isoDate(DrawCalendar::roundToDay(record.date)));
    return dates;
}

class DrawHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6),
                               draw("2015-10-10", {10, 20, 30, 40, 50}, 7),
                               draw("2015-10-14", {11, 21, 31, 41, 51}, 8)});
    }
    // A new history object on each call, so every check reads the file afresh.
    DrawHistory history() const { return DrawHistory::inFolder(folder.path()); }

    TempFolder folder;
};

TEST(DrawRecord, EncodesLittleEndianBytes) {
    DrawRecord record = draw("1997-11-05", {22, 25, 28, 33, 37}, 20, 3);
    // Tail bytes are set at both ends, so the check proves where the tail lies in the record.
    record.tail[0] = 9;
    record.tail[15] = 7;
    const auto bytes = record.encode();
    // 35739.0 as an IEEE double, little-endian.
    const std::array<std::uint8_t, 8> date{0x00, 0x00, 0x00, 0x00, 0x60, 0x73, 0xe1, 0x40};
    EXPECT_TRUE(std::equal(date.begin(), date.end(), bytes.begin()));
    // Bytes 8 to 15 hold the five white numbers, a zero slot, the Powerball and the last value, in
    // that order.
    const std::array<std::uint8_t, 8> numbers{22, 25, 28, 33, 37, 0, 20, 3};
    EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), bytes.begin() + 8));
    // The 16 tail bytes fill bytes 16 to 31 of the record.
    EXPECT_EQ(bytes[16], 9);
    EXPECT_EQ(bytes[31], 7);
    EXPECT_EQ(DrawRecord::decode(bytes.data()), record);
    // 22+25+28+33+37 is 145; the Powerball is not part of the sum.
    EXPECT_EQ(record.drawNumbers().crossSum(), 145);
}

TEST_F(DrawHistoryTest, LocateByDate) {
    struct Case {
        const char* date;
        double timeOfDay;
        int index;
        const char* located;
    };
    // The time of day is added to the day before the search, so rounding decides which day is
    // looked up.
    const std::vector<Case> cases{
        {"2015-10-10", 0.0, 1, "2015-10-10"},  // on a draw
        {"2015-10-11", 0.0, 2, "2015-10-14"},  // between two draws: the later one
        {"2015-10-01", 0.0, 0, "2015-10-07"},  // before the first
        {"2015-10-07", 0.0, 0, "2015-10-07"},  // on the first
        {"2016-01-01", 0.0, 2, "2015-10-14"},  // after the newest: the newest
        {"2015-10-10", 0.54, 2, "2015-10-14"}, // 13:00 rounds to the next day
        {"2015-10-07", 0.5, 0, "2015-10-07"},  // a half goes to the even day
    };
    for (const Case& c : cases) {
        const auto located = history().locateByDate(day(c.date) + c.timeOfDay);
        ASSERT_TRUE(located.record);
        EXPECT_EQ(located.index, c.index) << c.located;
        EXPECT_EQ(DrawCalendar::isoDate(static_cast<int>(located.record->date)), c.located);
        // Each location also reports how many records are stored.
        EXPECT_EQ(located.recordCount, 3);
    }
}

TEST_F(DrawHistoryTest, LocateByIndexStopsAtTheEnds) {
    EXPECT_EQ(history().locateByIndex(0).record->date, day("2015-10-07"));
    // Index 7 lies beyond the three records and is held at the last one, index 2.
    const auto beyond = history().locateByIndex(7);
    EXPECT_EQ(beyond.record->date, day("2015-10-14"));
    EXPECT_EQ(beyond.index, 2);
}

TEST(DrawHistoryEmpty, LocatesNothingAndBrowsesToTheMinimumDate) {
    TempFolder folder;
    const DrawHistory history = DrawHistory::inFolder(folder.path());
    history.createEmpty();
    const auto byDate = history.locateByDate(day("2015-10-10"));
    // An empty file locates no record by date and reports index 0.
    EXPECT_FALSE(byDate.record);
    EXPECT_EQ(byDate.index, 0);
    const auto byIndex = history.locateByIndex(5);
    // By index, an empty file still yields a record: the minimum date with no numbers.
    EXPECT_EQ(byIndex.record->date, DrawCalendar::kMinimumDate);
    EXPECT_EQ(byIndex.record->drawNumbers(), DrawNumbers{});
}

TEST(DrawHistoryMissing, ReadErrorNamesTheFile) {
    TempFolder folder;
    try {
        DrawHistory::inFolder(folder.path()).readAll();
        FAIL() << "reading a missing file must fail";
    } catch (const DrawFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Powerball.dat"), std::string::npos);
        // Said as a read, in the user's language; the log has the built-in German.
        EXPECT_EQ(error.entry(), Msg::FileCannotRead);
        EXPECT_NE(std::string(error.what()).find("Lesen"), std::string::npos);
    }
}

TEST_F(DrawHistoryTest, InsertOrReplaceKeepsDateOrder) {
    struct Case {
        const char* date;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"2015-10-03", {"2015-10-03", "2015-10-07", "2015-10-10", "2015-10-14"}},
        {"2015-10-08", {"2015-10-07", "2015-10-08", "2015-10-10", "2015-10-14"}},
        {"2015-10-17", {"2015-10-07", "2015-10-10", "2015-10-14", "2015-10-17"}},
        {"2015-10-10", {"2015-10-07", "2015-10-10", "2015-10-14"}},
    };
    for (const Case& c : cases) {
        // SetUp rewrites the three draws, so each case starts from the same file.
        SetUp();
        history().insertOrReplace(draw(c.date, {5, 6, 7, 8, 9}, 1));
        const auto records = history().readAll();
        EXPECT_EQ(datesOf(records), c.expected) << c.date;
    }
    // The last case replaced the draw of 10 October.
    EXPECT_EQ(history().readAll()[1].drawNumbers().white(1), 5);
    // The rewrite leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Powerball.dat~")));
}

// A draw file kept elsewhere (a synced folder) behind a link: every rewrite goes to the file
// the link names, and the link stays. The rename used to replace the link with a plain file,
// after which the file elsewhere never changed again.
TEST_F(DrawHistoryTest, ARewriteThroughALinkKeepsTheLink) {
    const std::filesystem::path synced = folder.file("Synced");
    std::filesystem::create_directory(synced);
    std::filesystem::rename(folder.file("Powerball.dat"), synced / "draws.bin");
    // The link names its target relative to the program folder.
    std::filesystem::create_symlink("Synced/draws.bin", folder.file("Powerball.dat"));

    history().insertOrReplace(draw("2015-10-17", {5, 6, 7, 8, 9}, 1));
    // Both kinds of rewrite go through the link.
    history().removeDate(day("2015-10-07"));

    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("Powerball.dat")));
    EXPECT_EQ(datesOf(DrawHistory(synced / "draws.bin").readAll()),
              (std::vector<std::string>{"2015-10-10", "2015-10-14", "2015-10-17"}));
    // Neither folder may keep a temporary file with '~' in its name.
    for (const auto& place : {folder.path(), synced})
        for (const auto& entry : std::filesystem::directory_iterator(place))
            EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos)
                << entry.path();
}

TEST_F(DrawHistoryTest, DuplicatesOfADateAllGo) {
    writeDrawFile(folder, {draw("2015-10-07", {1, 2, 3, 4, 5}, 6),
                           draw("2015-10-10", {10, 20, 30, 40, 50}, 7),
                           draw("2015-10-10", {11, 20, 30, 40, 50}, 7),
                           draw("2015-10-14", {11, 21, 31, 41, 51}, 8)});
    // Both records of 10 October give way to the single one inserted.
    history().insertOrReplace(draw("2015-10-10", {5, 6, 7, 8, 9}, 1));
    EXPECT_EQ(datesOf(history().readAll()),
              (std::vector<std::string>{"2015-10-07", "2015-10-10", "2015-10-14"}));

    history().insertOrReplace(draw("2015-10-10", {5, 6, 7, 8, 9}, 1));
    // The file is rewritten with two copies of one day, so removeDate has to remove both and leave
    // none.
    writeDrawFile(folder,
                  {draw("2015-10-10", {1, 2, 3, 4, 5}, 6), draw("2015-10-10", {1, 2, 3, 4, 5}, 6)});
    history().removeDate(day("2015-10-10"));
    EXPECT_TRUE(history().readAll().empty());
}

TEST_F(DrawHistoryTest, RemoveDate) {
    history().removeDate(day("2015-10-10"));
    EXPECT_EQ(datesOf(history().readAll()), (std::vector<std::string>{"2015-10-07", "2015-10-14"}));
    const auto before = folder.readBytes("Powerball.dat");
    history().removeDate(day("2015-10-11")); // not stored: same records
    // The file stays byte for byte the same.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
    // No temporary file of this name is left either.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Zahlen.da~")));
}

TEST(DrawHistoryEmpty, InsertIntoAnEmptyFile) {
    TempFolder folder;
    const DrawHistory history = DrawHistory::inFolder(folder.path());
    history.createEmpty();
    history.insertOrReplace(draw("2015-10-10", {1, 2, 3, 4, 5}, 6));
    // One record is 32 bytes.
    EXPECT_EQ(folder.readBytes("Powerball.dat").size(), 32u);
}

TEST_F(DrawHistoryTest, TrailingFragmentIsReadOverButNoWriterDropsIt) {
    auto bytes = folder.readBytes("Powerball.dat");
    // 33 bytes: one whole record and one stray byte.
    bytes.resize(33); // one record and one stray byte
    folder.writeBytes("Powerball.dat", bytes);
    // Reading takes the whole record and passes over the stray byte.
    EXPECT_EQ(history().readAll().size(), 1u);
    // Each writer refuses rather than rewrite the file without the stray byte.
    EXPECT_THROW(history().removeDate(day("2000-01-01")), DrawFileError);
    EXPECT_THROW(history().insertOrReplace(draw("2015-10-17", {1, 2, 3, 4, 5}, 6)), DrawFileError);
    EXPECT_THROW(history().openForAppend(), DrawFileError);
    // After all three refusals the bytes are unchanged.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), bytes);
}

// The record's position and its fault are said in the user's language (here the built-in
// German), and in English words for logs and --json.
TEST_F(DrawHistoryTest, AnInvalidRecordIsReportedWithItsPosition) {
    // The latest valid day number, which the NaN date's message names as the upper end.
    const std::string lastDay = std::to_string(DrawCalendar::kLatestDate);
    struct Case {
        const char* what;
        std::function<void(DrawRecord&)> damage;
        std::string german;
        std::string english;
    };
    const std::vector<Case> cases{
        {"NaN date", [](DrawRecord& r) { r.date = std::nan(""); },
         "das Datum ist keine Tageszahl von 1 bis " + lastDay,
         "the date is not a day number from 1 to " + lastDay},
        {"infinite date", [](DrawRecord& r) { r.date = INFINITY; }, "das Datum ist keine Tageszahl",
         "the date is not a day number"},
        {"huge date", [](DrawRecord& r) { r.date = 1e308; }, "das Datum ist keine Tageszahl",
         "the date is not a day number"},
        {"date 0", [](DrawRecord& r) { r.date = 0; }, "das Datum ist keine Tageszahl",
         "the date is not a day number"},
        {"white 0", [](DrawRecord& r) { r.numbers[2] = 0; },
         "die weiße Zahl 0 liegt am 2015-10-10 außerhalb von 1..69",
         "the white number 0 lies outside 1..69 on 2015-10-10"},
        {"white 255", [](DrawRecord& r) { r.numbers[4] = 255; },
         "die weiße Zahl 255 liegt am 2015-10-10 außerhalb von 1..69",
         "the white number 255 lies outside 1..69 on 2015-10-10"},
        {"sixth slot", [](DrawRecord& r) { r.numbers[5] = 3; },
         "das sechste Zahlenfeld enthält 3 statt 0", "the sixth number slot holds 3 instead of 0"},
        {"Powerball 200", [](DrawRecord& r) { r.numbers[6] = 200; },
         "der Powerball 200 liegt am 2015-10-10 außerhalb von 1..26",
         "the Powerball 200 lies outside 1..26 on 2015-10-10"},
        {"Power Play 99", [](DrawRecord& r) { r.numbers[7] = 99; },
         "das Power Play am 2015-10-10 ist eines von 0, 2, 3, 4, 5, 10, nicht 99",
         "the Power Play on 2015-10-10 is one of 0, 2, 3, 4, 5, 10, not 99"},
        // The rule of the record's own day: what no draw of that day can have.
        {"five times the 5",
         [](DrawRecord& r) {
             r.setNumbers({5, 5, 5, 5, 5}, 40, 11);
         },
         "die weiße Zahl 5 steht zweimal in der Ziehung", "the white number 5 appears twice"},
        {"a white number twice",
         [](DrawRecord& r) {
             r.setNumbers({7, 19, 33, 7, 60}, 12, 3);
         },
         "die weiße Zahl 7 steht zweimal in der Ziehung", "the white number 7 appears twice"},
        {"Powerball 40 of an older drum", [](DrawRecord& r) { r.numbers[6] = 40; },
         "der Powerball 40 liegt am 2015-10-10 außerhalb von 1..26",
         "the Powerball 40 lies outside 1..26 on 2015-10-10"},
        {"Power Play 11", [](DrawRecord& r) { r.numbers[7] = 11; },
         "das Power Play am 2015-10-10 ist eines von 0, 2, 3, 4, 5, 10, nicht 11",
         "the Power Play on 2015-10-10 is one of 0, 2, 3, 4, 5, 10, not 11"},
        {"Power Play 1 after 2002", [](DrawRecord& r) { r.numbers[7] = 1; },
         "das Power Play am 2015-10-10 ist eines von 0, 2, 3, 4, 5, 10, nicht 1",
         "the Power Play on 2015-10-10 is one of 0, 2, 3, 4, 5, 10, not 1"},
        {"white 50 in 1999",
         [](DrawRecord& r) {
             // The value ranges depend on the record's own day: whites 1..49 in 1999 against 1..69
             // in 2015, and the Powerball 1..39 in 2010 against 1..26 in 2015.
             r = draw("1999-03-03", {1, 2, 3, 4, 50}, 6, 0);
         },
         "die weiße Zahl 50 liegt am 1999-03-03 außerhalb von 1..49",
         "the white number 50 lies outside 1..49 on 1999-03-03"},
        {"Powerball 40 in 2010",
         [](DrawRecord& r) {
             r = draw("2010-03-03", {1, 2, 3, 4, 59}, 40, 2);
         },
         "der Powerball 40 liegt am 2010-03-03 außerhalb von 1..39",
         "the Powerball 40 lies outside 1..39 on 2010-03-03"},
        {"a Power Play before there was one",
         [](DrawRecord& r) {
             r = draw("2000-03-01", {1, 2, 3, 4, 5}, 6, 2);
         },
         "das Power Play am 2000-03-01 ist eines von 0, nicht 2",
         "the Power Play on 2000-03-01 is one of 0, not 2"},
        {"a multiplier while Power Play paid fixed prizes",
         [](DrawRecord& r) {
             r = draw("2013-03-02", {1, 2, 3, 4, 5}, 6, 3);
         },
         "das Power Play am 2013-03-02 ist eines von 0, nicht 3",
         "the Power Play on 2013-03-02 is one of 0, not 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // records[1] is the draw of 10 October, the second record, so the message says "Datensatz
        // 2", counted from one.
        auto records = powerball::testing::threeOctoberDraws();
        c.damage(records[1]);
        writeDrawFile(folder, records);
        try {
            history().readAll();
            ADD_FAILURE() << "read as a draw";
        } catch (const DrawFileError& error) {
            EXPECT_EQ(error.entry(), Msg::DrawRecordUnusable);
            const std::string told = error.what();
            // The message must start with the record's position, the file and the fault, so the
            // check asks for the text at position 0.
            EXPECT_EQ(told.find("Datensatz 2 von \"" + folder.file("Powerball.dat").string() +
                                "\" ist unbrauchbar: " + c.german),
                      0u)
                << told;
        }
        // The English text carries no file or position; value_or("") makes a record without a
        // problem fail this check.
        EXPECT_EQ(DrawValidation::recordProblem(records[1]).value_or("").find(c.english), 0u);
        // Locating a draw also refuses the damaged file.
        EXPECT_THROW(history().locateByDate(day("2015-10-10")), DrawFileError);
    }
}

TEST_F(DrawHistoryTest, FailedRewriteLeavesTheDrawFileIntact) {
    const auto before = folder.readBytes("Powerball.dat");
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The root user ignores folder permissions, so for root a file size limit takes their place.
    if (::geteuid() == 0) {
        // Root ignores folder permissions; a file size limit makes the temporary file's
        // write fail instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = limit;
        // Worked: 2 × 32 = 64 bytes is less than the 96 bytes of the three stored draws, so
        // copying them into the temporary file fails.
        small.rlim_cur = 2 * DrawRecord::kSize;
        ::setrlimit(RLIMIT_FSIZE, &small);
    } else {
        ::chmod(folder.path().c_str(), 0555);
    }
    EXPECT_THROW(history().insertOrReplace(draw("2015-10-17", {1, 2, 3, 4, 5}, 6)), DrawFileError);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::chmod(folder.path().c_str(), 0755);
    // The refused rewrite leaves the draw file as it was.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
}

// A disk that fills up in the middle of an appended record: the part that went out is cut
// off again, so the file keeps only whole records and the next writer can change it.
TEST_F(DrawHistoryTest, AnAppendThatFailsHalfwayLeavesNoPartOfItsRecord) {
    const auto before = folder.readBytes("Powerball.dat");
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Ignoring SIGXFSZ makes an oversize write fail with an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    {
        DrawAppender appender = history().openForAppend();
        rlimit small = limit;
        // Worked: 96 bytes plus 10 leaves room for 10 of the 32 bytes of a record.
        small.rlim_cur = before.size() + 10; // room for a third of a record
        ::setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_THROW(appender.append(day("2015-10-17"), {1, 2, 3, 4, 5, 0, 6, 2}), DrawFileError);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Even with the old limit back, the appender refuses every further append after its
        // failure.
        EXPECT_THROW(appender.append(day("2015-10-21"), {1, 2, 3, 4, 5, 0, 6, 2}), DrawFileError);
        // Closing after the failures throws nothing.
        EXPECT_NO_THROW(appender.close());
    }
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
    // With only whole records left, the next writer can change the file again.
    EXPECT_NO_THROW(history().insertOrReplace(draw("2015-10-17", {1, 2, 3, 4, 5}, 6)));
    EXPECT_EQ(history().readAll().size(), 4u);
}

TEST_F(DrawHistoryTest, AWriterThatDoesNotGetTheLockChangesNothing) {
    const auto before = folder.readBytes("Powerball.dat");
    // Holds the file's lock for the whole test.
    const DrawFileLock held(history().path());
    // flock locks belong to the open file, so a second lock in this process waits as
    // another program would.
    DrawHistory waiting = history();
    // Waits only 50 ms for the lock before giving up.
    waiting.setLockWait(std::chrono::milliseconds(50));
    EXPECT_THROW(waiting.insertOrReplace(draw("2015-10-17", {1, 2, 3, 4, 5}, 6)), DrawFileBusy);
    EXPECT_THROW(waiting.removeDate(day("2015-10-10")), DrawFileBusy);
    EXPECT_THROW(waiting.openForAppend(), DrawFileBusy);
    // None of the refused writers changed a byte.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
    try {
        waiting.removeDate(day("2015-10-10"));
    } catch (const DrawFileBusy& busy) {
        EXPECT_EQ(std::string(busy.what()),
                  "Die Ziehungen in \"" + history().path().string() +
                      "\" können gerade nicht geändert werden: ein anderes Programm ändert sie. "
                      "Es wurde nichts geändert, bitte noch einmal versuchen.");
    }
}

TEST_F(DrawHistoryTest, TemporaryFilesOfAKilledRewriteAreRemoved) {
    // Leftovers of both temporary name forms are planted beside the draw file.
    folder.writeBytes("Powerball.dat~", {1, 2, 3});
    folder.writeBytes("Zahlen.da~.4711.1", {1, 2, 3});
    history().removeLeftoverTemporaries();
    EXPECT_FALSE(std::filesystem::exists(folder.file("Powerball.dat~")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Zahlen.da~.4711.1")));
    // Removing the leftovers leaves the stored records alone.
    EXPECT_EQ(history().readAll().size(), 3u);
}

TEST_F(DrawHistoryTest, AppendCarriesTheDigitGroupsOfTheLastRecord) {
    auto records = history().readAll();
    // The tail is set on the last stored record only.
    records.back().tail = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 0, 0, 0};
    writeDrawFile(folder, records);
    DrawAppender appender = history().openForAppend();
    // last() gives the newest stored record, whose tail the appended record takes.
    EXPECT_EQ(appender.last().date, day("2015-10-14"));
    appender.append(day("2015-10-17"), {1, 2, 3, 4, 5, 0, 6, 2});
    appender.close();
    const auto after = history().readAll();
    ASSERT_EQ(after.size(), 4u);
    // Only the date and numbers were given, so the tail was copied from the previous record.
    EXPECT_EQ(after.back().tail, records.back().tail);
    EXPECT_EQ(after.back().drawNumbers().powerball(), 6);
}

TEST(DrawAppenderTest, CreatesAMissingFileAndStartsFromDateZero) {
    TempFolder folder;
    DrawAppender appender = DrawHistory::inFolder(folder.path()).openForAppend();
    // On a missing file there is no previous record, and last() has date 0.
    EXPECT_EQ(appender.last().date, 0.0);
    appender.append(day("1997-11-08"), {7, 17, 21, 40, 49, 0, 37, 0});
    appender.close();
    // The file was created and holds exactly one record.
    EXPECT_EQ(folder.readBytes("Powerball.dat").size(), 32u);
}

} // namespace
