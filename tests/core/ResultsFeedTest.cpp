// The public results file as the update's source, and the draw rule it shares with every
// other way a draw gets in: draw days and number ranges of each era, no date after today.
#include "draws/ResultsFeed.h"

#include "app/draws/DrawUpdate.h"
#include "base/MessageTable.h"
#include "draws/DrawImport.h"
#include "draws/DrawValidation.h"

#include "CallbackPump.h"
#include "ScriptedHttpClient.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace powerball;
using namespace powerball::testing;

namespace {

// Expected message texts come from a default MessageTable, so these tests follow whatever texts it
// holds.
std::string m(int index) {
    return MessageTable().text(index);
}

// Builds a body in the public results format: the three-column header line, then each given line
// ending in a newline.
std::string publicFile(const std::vector<std::string>& lines) {
    std::string text = "Draw Date,Winning Numbers,Multiplier\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Each case pairs a date with the numbers of one draw; the rule must accept or reject it by the
// weekday and by the number ranges of that date's era.
TEST(DrawRule, DrawDaysAndNumberRangesOfEachEra) {
    struct Case {
        const char* date;
        std::array<int, 5> white;
        int powerball;
        bool valid;
    };
    const Case cases[] = {
        // Today's game since 7 October 2015: white 1..69, Powerball 1..26. A Powerball of
        // 42 in 2020 used to pass, since the rule knew only the widest drum.
        {"2020-09-26", {11, 21, 27, 36, 62}, 24, true},
        {"2020-09-26", {11, 21, 27, 36, 62}, 42, false},
        {"2020-09-26", {11, 21, 27, 36, 62}, 27, false},
        {"2015-10-07", {18, 30, 40, 48, 52}, 9, true},
        {"2015-10-03", {65, 30, 40, 48, 52}, 9, false}, // a white number of the next era
        {"2015-10-03", {18, 30, 40, 48, 52}, 35, true},
        {"2013-06-05", {18, 30, 40, 48, 59}, 36, false}, // 2012..2015: Powerball 1..35
        {"2010-05-05", {18, 30, 40, 48, 59}, 39, true},  // 2009..2012: 1..59 and 1..39
        {"2010-05-05", {18, 30, 40, 48, 60}, 39, false},
        {"2007-03-03", {1, 2, 3, 4, 55}, 42, true}, // 2005..2009: 1..55 and 1..42
        {"2007-03-03", {1, 2, 3, 4, 56}, 42, false},
        {"2003-03-01", {1, 2, 3, 4, 53}, 42, true}, // 2002..2005: 1..53
        {"1998-01-03", {1, 2, 3, 4, 49}, 42, true}, // from 1997: 1..49 and 1..42
        {"1998-01-03", {1, 2, 3, 4, 50}, 42, false},
        // Draw days: Wednesday and Saturday, Monday too from 23 August 2021.
        {"2020-09-27", {11, 21, 27, 36, 62}, 24, false}, // a Sunday
        {"2020-09-25", {11, 21, 27, 36, 62}, 24, false}, // a Friday
        {"2021-08-16", {11, 21, 27, 36, 62}, 24, false}, // a Monday before the first
        {"2021-08-23", {11, 21, 27, 36, 62}, 24, true},  // the first Monday draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " PB " + std::to_string(c.powerball));
        // newDrawProblem yields nothing for an acceptable draw, so its negation is true exactly
        // when the case is valid.
        EXPECT_EQ(!DrawValidation::newDrawProblem(draw(c.date, c.white, c.powerball)), c.valid);
    }
    // The reason text must also name the weekday, so a rejected date can be understood from its
    // message alone.
    const auto sunday = DrawValidation::newDrawProblem(draw("2020-09-27", {1, 2, 3, 4, 5}, 6));
    ASSERT_TRUE(sunday);
    EXPECT_NE(sunday->find("Sunday, no draw day"), std::string::npos) << *sunday;
}

// The Power Play of each era: 0 (none recorded) on any day, otherwise a value the game had.
TEST(DrawRule, PowerPlayOfEachEra) {
    struct Case {
        const char* date;
        int powerPlay;
        bool valid;
    };
    const Case cases[] = {
        {"2001-03-03", 0, true},  {"2001-03-03", 2, false}, // before the first Power Play
        {"2001-03-07", 5, true},  {"2001-03-07", 1, true},  {"2001-03-07", 10, false},
        {"2002-10-09", 1, false}, {"2002-10-09", 10, true}, {"2012-01-14", 5, true},
        {"2012-01-18", 2, false}, {"2012-01-18", 0, true}, // fixed Power Play prizes
        {"2014-01-18", 2, false}, {"2014-01-22", 3, true},  {"2026-08-05", 10, true},
        {"2026-08-05", 0, true},  {"2026-08-05", 6, false}, {"2026-08-05", 11, false},
    };
    // The Power Play rule must hold both for records already stored, through recordProblem, and
    // for draws about to be added, through newDrawProblem.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " PP " + std::to_string(c.powerPlay));
        const DrawRecord record = draw(c.date, {1, 2, 3, 4, 5}, 6, c.powerPlay);
        EXPECT_EQ(!DrawValidation::recordProblem(record), c.valid);
        EXPECT_EQ(!DrawValidation::newDrawProblem(record), c.valid);
    }
}

TEST(DrawRule, TheBundledHistoryKeepsIt) {
    // Every record of the bundled history must pass the rule for new draws, and their count is
    // fixed at 3261.
    const std::vector<DrawRecord> history = realHistory(); // read through the rule
    for (const DrawRecord& record : history)
        ASSERT_FALSE(DrawValidation::newDrawProblem(record)) << iso(record.date);
    EXPECT_EQ(history.size(), 3261u);
}

TEST(DrawRule, AnImportSkipsNoDrawDaysAndDaysAfterToday) {
    std::istringstream input("date,white1,white2,white3,white4,white5,powerball,power_play\n"
                             "2026-08-05,14,20,59,60,61,25,2\n"
                             "2026-08-09,1,2,3,4,5,6,2\n"    // a Sunday
                             "2062-08-09,1,2,3,4,5,6,2\n"    // a Wednesday, after today
                             "2026-08-08,1,2,3,4,5,42,2\n"); // a Powerball of another era
    // Today is passed in as 2026-12-11, which makes the draw of 2062 a day after today.
    const DrawCsvContent content = readAnyDrawCsv(input, "draws.csv", day("2026-12-11"));
    ASSERT_EQ(content.draws.size(), 1u);
    // Skipped lines are reported in file order, one entry for each of the three rejected lines.
    ASSERT_EQ(content.skipped.size(), 3u);
    EXPECT_EQ(content.skipped[0].kind, SkipKind::NoDrawDay);
    EXPECT_EQ(content.skipped[0].excerpt, "\"2026-08-09\"");
    EXPECT_EQ(content.skipped[1].kind, SkipKind::AfterToday);
    EXPECT_EQ(content.skipped[1].line, 4);
    EXPECT_EQ(content.skipped[2].kind, SkipKind::InvalidDraw);
    // The reason of an invalid draw names the Powerball range of its era, 1..26 for 2026.
    EXPECT_NE(content.skipped[2].reason.find("1..26"), std::string::npos);
}

TEST(ResultsFeedRead, OnlyThePublicFormIsRead) {
    const std::string good = publicFile({"08/05/2026,14 20 59 60 61 25,2"});
    struct Case {
        const char* name;
        std::string body;
        bool publicForm;
    };
    // Accepted are the plain form and the same form with a byte-order mark, quoted fields and CR
    // LF endings; rejected are other formats, other columns, the program's own header, an empty
    // body and a line of 5000 characters.
    const Case cases[] = {
        {"the public form", good, true},
        {"a byte-order mark, quotes and CR LF",
         "\xEF\xBB\xBF\"Draw Date\",\"Winning Numbers\",\"Multiplier\"\r\n"
         "\"08/05/2026\",\"14 20 59 60 61 25\",\"2\"\r\n",
         true},
        {"an HTML page", "<!DOCTYPE html>\n<html><body>Sign in to the Wi-Fi</body></html>\n",
         false},
        {"JSON", R"([{"draw_date":"2026-08-05","winning_numbers":"14 20 59 60 61 25"}])", false},
        {"another game's columns",
         "Draw Date,Winning Numbers,Mega Ball,Multiplier\n08/05/2026,14 20 59 60 61,25,2\n", false},
        {"the program's own form", "date,white1,white2,white3,white4,white5,powerball,power_play\n",
         false},
        {"nothing", "", false},
        {"a line no file of draws has",
         "Draw Date,Winning Numbers,Multiplier\n" + std::string(5000, '9') + "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // read yields a value only for the public form; any other body gives no content at all.
        EXPECT_EQ(ResultsFeed::read(c.body, day("2026-12-11")).has_value(), c.publicForm);
    }
}

// Two lines for 08/05 with different Powerballs discard that date entirely, while the repeated
// 08/01 draw, its white numbers in another order, is not reported as a conflict.
TEST(ResultsFeedRead, ADateGivenTwiceWithDifferentNumbersIsBelievedInNeitherLine) {
    const auto content =
        ResultsFeed::read(publicFile({
                              "08/05/2026,14 20 59 60 61 25,2", "08/03/2026,8 30 41 48 54 04,2",
                              "08/05/2026,14 20 59 60 61 26,2", "08/01/2026,1 2 3 4 5 06,3",
                              "08/01/2026,5 4 3 2 1 06,3", // the same draw
                          }),
                          day("2026-12-11"));
    ASSERT_TRUE(content);
    // The draws keep the file's order, so 08/03, on the second line of data, comes first.
    ASSERT_EQ(content->draws.size(), 3u);
    EXPECT_EQ(iso(content->draws[0].date), "2026-08-03");
    ASSERT_EQ(content->skipped.size(), 1u);
    EXPECT_EQ(content->skipped[0].line, 4);
    EXPECT_EQ(content->skipped[0].kind, SkipKind::DateTwice);
    EXPECT_EQ(content->skipped[0].excerpt, "\"08/05/2026\"");
}

TEST(ResultsFeedValidators, WrittenAndReadBackAndDamagedOnesCountAsNone) {
    ResultsFeed::Validators validators;
    validators.url = "https://example.invalid/rows.csv";
    validators.etag = "W/\"1f-abc\"";
    validators.lastModified = std::chrono::sys_seconds(std::chrono::seconds(1786000000));
    validators.drawCount = 3261;
    validators.newestDraw = day("2026-08-05");
    // Formatting and parsing again must give back every field unchanged, the quoted weak ETag
    // included.
    EXPECT_EQ(ResultsFeed::parseValidators(ResultsFeed::formatValidators(validators)), validators);
    // Each damaged text, whether it lacks the newest draw, holds a negative count, an impossible
    // date or no key at all, must parse to an empty Validators rather than a partial one.
    for (const char* damaged : {"url=x\ndraws=12\n", "url=x\ndraws=-1\nnewest=2026-08-05\n",
                                "newest=2026-02-30\n", "garbage", "\0\0\0"})
        EXPECT_EQ(ResultsFeed::parseValidators(damaged), ResultsFeed::Validators{}) << damaged;
}

// An HTTP client that answers every request with the next scripted answer and records it.
class FeedClient : public HttpClient {
public:
    // Keeps every request so tests can inspect URLs and conditional headers afterwards.
    HttpResponse get(const HttpRequest& request) override {
        requests.push_back(request);
        // With a progress callback the transfer reports 1000 and then 2000 bytes; a false answer
        // ends it as a stopped response without using up a scripted answer.
        if (request.progress)
            for (std::uint64_t received : {1000u, 2000u})
                if (!request.progress(received)) {
                    HttpResponse stopped;
                    stopped.error = "the transfer was stopped";
                    stopped.stopped = true;
                    return stopped;
                }
        // answers must hold at least one entry; the last one is never removed, so it answers every
        // later request.
        HttpResponse response = answers.front();
        if (answers.size() > 1)
            answers.erase(answers.begin());
        return response;
    }
    std::vector<HttpResponse> answers;
    std::vector<HttpRequest> requests;
};

// A 304 answer with the notModified flag set, as a conditional request gets when the file is
// unchanged.
HttpResponse notModified() {
    HttpResponse response = httpAnswer("", 304, "HTTP/1.1 304 Not Modified");
    response.notModified = true;
    return response;
}

// Each test starts from three stored draws in a temporary program folder, the feed chosen as the
// source and every port pointing at a scripted double.
class FeedUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        stored = {draw("2026-07-29", {6, 12, 26, 35, 50}, 10, 3),
                  draw("2026-08-01", {8, 20, 33, 41, 48}, 4, 2),
                  draw("2026-08-03", {8, 30, 41, 48, 54}, 4, 2)};
        stored.back().tail[0] = 7; // the digit groups new records carry over
        // The draw file is written before state.programFolder points at it, so the update reads
        // these three records.
        writeDrawFile(folder, stored);
        state.programFolder = folder.path();
        state.internet.source = DrawSource::Feed;
        // The address is only recorded in requests; every answer comes from the FeedClient given
        // as the HTTP port.
        state.internet.feedUrl = "http://127.0.0.1:9/rows.csv";
        ports.http = &client;
        ports.events = &pump;
        ports.prompts = &prompts;
        ports.clock = &clock;
    }
    // Reads the draw file through the state's history, showing what the update actually stored.
    std::vector<DrawRecord> fileRecords() const { return state.drawHistory().readAll(); }

    // Newest first, as the export comes: two new draws, one that differs from the stored
    // one (Powerball 5 instead of 4), two equal ones.
    HttpResponse exportAnswer() const {
        HttpResponse answer = httpAnswer(publicFile({
            "08/08/2026,03 17 29 44 68 11,2",
            "08/05/2026,14 20 59 60 61 25,2",
            "08/03/2026,08 30 41 48 54 04,2",
            "08/01/2026,08 20 33 41 48 05,2",
            "07/29/2026,06 12 26 35 50 10,3",
        }));
        // The ETag lets the next run ask conditionally with If-None-Match.
        answer.etag = "\"export-1\"";
        return answer;
    }

    TempFolder folder;
    std::vector<DrawRecord> stored;
    AppState state;
    FeedClient client;
    CallbackPump pump;
    ScriptedPrompts prompts;
    // Today is 2026-08-10, two days after the newest draw of the export.
    FixedClock clock{day("2026-08-10")};
    Ports ports;
};

TEST_F(FeedUpdateTest, AddsTheNewDrawsNamesTheChangedOnesAndAsksConditionallyNextTime) {
    // The first run gets the export; the second, conditional run gets the 304.
    client.answers = {exportAnswer(), notModified()};
    DrawUpdate::Result result = DrawUpdate::run(state, ports);

    EXPECT_FALSE(result.error);
    // The new draws are appended in date order although the export lists them newest first.
    ASSERT_EQ(result.appended.size(), 2u);
    EXPECT_EQ(iso(result.appended[0].date), "2026-08-05");
    EXPECT_EQ(iso(result.appended[1].date), "2026-08-08");
    ASSERT_EQ(result.changed.size(), 1u);
    EXPECT_EQ(iso(result.changed[0].date), "2026-08-01");
    // 07/29 and 08/03 match the stored records exactly; 08/01 differs in its Powerball and is only
    // reported, not rewritten.
    EXPECT_EQ(result.unchanged, 2);
    std::vector<DrawRecord> expected = stored;
    DrawRecord added1 = draw("2026-08-05", {14, 20, 59, 60, 61}, 25, 2);
    DrawRecord added2 = draw("2026-08-08", {3, 17, 29, 44, 68}, 11, 2);
    // New records take the tail of the newest stored record, here the one whose first entry was
    // set to 7.
    added1.tail = added2.tail = stored.back().tail;
    expected.push_back(added1);
    expected.push_back(added2);
    EXPECT_EQ(fileRecords(), expected); // the differing stored draw stays as it was
    EXPECT_EQ(state.status[0], "2 neue Ziehungen");
    ASSERT_EQ(prompts.plainTexts.size(), 1u);
    // The single prompt names the changed draw by its date in the day.month.year form.
    EXPECT_NE(prompts.plainTexts[0].find("01.08.2026"), std::string::npos) << prompts.plainTexts[0];
    EXPECT_EQ(iso(state.currentDraw.date), "2026-08-08"); // the newest draw is shown

    const HttpRequest& first = client.requests[0];
    EXPECT_EQ(first.url, "http://127.0.0.1:9/rows.csv");
    EXPECT_TRUE(first.acceptCompressed);
    EXPECT_EQ(first.maxBodyBytes, ResultsFeed::kMaxBodyBytes);
    // The first fetch has no validators to send, so it asks for the whole file.
    EXPECT_TRUE(first.ifNoneMatch.empty());

    result = DrawUpdate::run(state, ports);
    EXPECT_TRUE(result.notModified);
    EXPECT_FALSE(result.error);
    // The second request carries the ETag of the first answer, and a 304 leaves the file as it
    // was.
    EXPECT_EQ(client.requests[1].ifNoneMatch, "\"export-1\"");
    EXPECT_EQ(state.status[0], "Keine neuen Ziehungen: die Ergebnisdatei ist unverändert");
    EXPECT_EQ(fileRecords(), expected);

    // A draw deleted since: the file no longer is as the fetch left it, so the whole
    // export is asked for again and the draw comes back.
    state.drawHistory().removeDate(day("2026-08-05"));
    client.answers = {exportAnswer()};
    result = DrawUpdate::run(state, ports);
    // Deleting a draw means the stored file no longer matches the one the validators were written
    // for, so the conditional header is dropped and the full export is fetched again.
    EXPECT_TRUE(client.requests[2].ifNoneMatch.empty());
    ASSERT_EQ(result.appended.size(), 1u);
    EXPECT_EQ(fileRecords(), expected);
}

TEST_F(FeedUpdateTest, TheStopButtonStopsTheTransferAndNothingIsStored) {
    const std::vector<unsigned char> before = folder.readBytes("Powerball.dat");
    client.answers = {exportAnswer()};
    // The event pump's callback asks the running update to stop, as the stop button does.
    pump.onPump = [this] { DrawUpdate::stop(state); };
    const DrawUpdate::Result result = DrawUpdate::run(state, ports);
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(result.appended.empty());
    // A stopped transfer must leave the draw file byte for byte unchanged, raise no prompt and end
    // with no update running.
    EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
    EXPECT_EQ(state.status[0], "Laden der Ergebnisdatei gestoppt; es wurde nichts gespeichert.");
    EXPECT_TRUE(prompts.plainTexts.empty());
    EXPECT_FALSE(state.updateRunning());
}

TEST_F(FeedUpdateTest, AFailureSaysWhyInTheUsersLanguageAndStoresNothing) {
    const std::vector<unsigned char> before = folder.readBytes("Powerball.dat");
    HttpResponse tooLarge;
    // 4194304 bytes is 4 × 1024 × 1024, the 4 MiB the expected message names.
    tooLarge.error = "the answer is larger than 4194304 bytes";
    tooLarge.tooLarge = true;
    // Each failing answer is paired with the exact text the user must see: a body not in the
    // public form, an HTTP error status and an answer over the size limit.
    const std::vector<std::pair<HttpResponse, std::string>> cases{
        {httpAnswer("<html>captive portal</html>"), m(Msg::FeedNotPublicForm)},
        {httpAnswer("Not found", 404, "HTTP/1.1 404 Not Found"),
         "Die Ergebnisdatei kann nicht geladen werden: HTTP/1.1 404 Not Found. Es wurde nichts "
         "gespeichert."},
        {tooLarge, "Die Ergebnisdatei ist größer als 4 MiB; es wurde nichts gespeichert."},
    };
    for (const auto& [answer, text] : cases) {
        SCOPED_TRACE(text);
        client.answers = {answer};
        prompts.plainTexts.clear();
        const DrawUpdate::Result result = DrawUpdate::run(state, ports);
        EXPECT_TRUE(result.error);
        // The reason is shown once as a prompt and also stands in the first status field.
        EXPECT_EQ(prompts.plainTexts, std::vector<std::string>{text});
        EXPECT_EQ(state.status[0], text);
        EXPECT_EQ(folder.readBytes("Powerball.dat"), before);
        // A failed fetch must write no validator file, so the next run does not ask conditionally
        // against a file never stored.
        EXPECT_FALSE(
            std::filesystem::exists(ResultsFeed::validatorFile(folder.file("Powerball.dat"))));
    }
}

} // namespace
