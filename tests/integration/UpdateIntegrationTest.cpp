// The whole update: DrawUpdate with the libcurl client against powerball-server and against
// servers inside the test, all on loopback ports.
#include "CallbackPump.h"
#include "ClosedPort.h"
#include "FakeHttpServer.h"
#include "ScriptedPrompts.h"
#include "UpdateServerProcess.h"

#include "app/draws/DrawUpdate.h"
#include "app/language/LanguageChoice.h"
#include "draws/DrawImport.h"
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace powerball;
using namespace powerball::testing;
using namespace std::chrono_literals;

using powerball::testing::day;

namespace {

// Turns day numbers into the eight-digit date texts used in the Datum queries, so request lists
// compare against readable literals.
std::vector<std::string> yyyymmdd(const std::vector<DayNumber>& days) {
    std::vector<std::string> texts;
    for (const DayNumber d : days)
        texts.push_back(DrawCalendar::yyyymmdd(d));
    return texts;
}

// Picks the records of realHistory whose date lies between from and to, both ends included;
// passing the same date twice gives that one day's draws.
std::vector<DrawRecord> historyBetween(const char* from, const char* to) {
    std::vector<DrawRecord> records;
    for (const DrawRecord& record : realHistory())
        if (record.date >= day(from) && record.date <= day(to))
            records.push_back(record);
    return records;
}

// The client folder becomes the program folder, with the update server as the source and checks
// enabled. The real CurlHttpClient, scripted prompts and a callback pump are wired into ports
// once. Each test then points the update at a server of its own through update().
class UpdateIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.programFolder = client.path();
        state.internet.source = DrawSource::Server;
        state.checkEnabled = true;
        ports.http = &http;
        ports.prompts = &prompts;
        ports.events = &pump;
    }
    // Fixes the clock at today and sets the server address before each run, so one test can run
    // several updates against different servers.
    DrawUpdate::Result update(const std::string& base, const char* today,
                              const UpdateLimits& limits = {}) {
        const FixedClock clock(day(today));
        ports.clock = &clock;
        state.internet.url = base;
        return DrawUpdate::run(state, ports, limits);
    }
    std::vector<DrawRecord> stored() const { return state.drawHistory().readAll(); }
    // Replaces any server started before with one that serves the given draws file and treats
    // today as its current day.
    const UpdateServerProcess& startServer(const std::filesystem::path& draws, const char* today) {
        server = std::make_unique<UpdateServerProcess>(serverFolder, draws, today);
        return *server;
    }

    TempFolder serverFolder;
    TempFolder client;
    // Goes after the client below: a connection the client keeps open would hold up the
    // server's end.
    std::unique_ptr<UpdateServerProcess> server;
    AppState state;
    CurlHttpClient http;
    ScriptedPrompts prompts;
    CallbackPump pump;
    Ports ports;
};

// The server holds draws with one day missing, and the client already has the first two. Each draw
// day after the newest stored one is asked for in turn. The missing day answers 404 and is
// skipped, and both draws of one day are stored. The first draw day past the server's newest
// brings the server's message, which ends the walk.
TEST_F(UpdateIntegrationTest, FetchesFromTheUpdateServerUntilItsMessage) {
    const std::vector<DrawRecord> served{
        draw("2015-10-07", {1, 2, 3, 4, 5}, 6, 2),
        draw("2015-10-10", {7, 19, 33, 45, 60}, 12, 3),
        draw("2015-10-14", {1, 2, 3, 4, 5}, 6, 2),
        // 17 October is missing: 404, skipped
        draw("2015-10-21", {11, 22, 33, 44, 55}, 8, 4),
        draw("2015-10-21", {12, 23, 34, 45, 56}, 9, 5),
        draw("2015-10-24", {69, 1, 40, 2, 30}, 26, 10),
    };
    // writeCsv returns the path of the file it wrote, which becomes the server's draws file.
    startServer(writeCsv(serverFolder, "draws.csv", served), "2015-10-31");
    writeDrawFile(client, {served[0], served[1]});

    const DrawUpdate::Result result = update(server->base(), "2015-10-31");

    // 28 October is a draw day after the server's newest draw: its message ends the update.
    EXPECT_EQ(
        yyyymmdd(result.requests),
        (std::vector<std::string>{"20151014", "20151017", "20151021", "20151024", "20151028"}));
    EXPECT_EQ(result.message, "Die Ziehung vom 28.10.2015 liegt noch nicht vor.");
    // The message is shown exactly once, as the only prompt of the run.
    EXPECT_EQ(prompts.plainTexts, std::vector<std::string>{*result.message});
    EXPECT_EQ(stored(), served);
    // appended holds only the new draws, from served[2] on and in the order served; the two stored
    // beforehand are not repeated.
    EXPECT_EQ(result.appended, std::vector<DrawRecord>(served.begin() + 2, served.end()));
    EXPECT_EQ(state.status[0], "HTTP/1.1 200 OK");
    EXPECT_EQ(state.status[1], "Keine Gewähr für die Richtigkeit der Zahlen!");
    // The views follow the file: the newest draw in full, as after any locate.
    EXPECT_EQ(state.databaseDrawText, "Sa 24.10.15    69  1  40  2  30   PB: 26 PP: 10");
    EXPECT_FALSE(state.updateRunning());
    // The walk stops at the message before reaching the clock's day, so that day never appears
    // among the server's requests.
    EXPECT_EQ(server->log().find("Datum=20151031"), std::string::npos);
}

// The newest stored draw lies on a Monday, entered by hand, and the walk must step from it along
// the calendar's draw days. The first day asked for adds nothing, the five after it add one draw
// each, and the clock's own day is asked for too.
TEST_F(UpdateIntegrationTest, CalendarFromAStoredMondayIntoTheMondayDraws) {
    startServer(realHistoryCsv(), "2021-09-01");
    writeDrawFile(client, {draw("2021-08-16", {1, 2, 3, 4, 5}, 6)}); // a Monday, by hand

    const DrawUpdate::Result result = update(server->base(), "2021-09-01");

    EXPECT_EQ(yyyymmdd(result.requests),
              (std::vector<std::string>{"20210820", "20210823", "20210825", "20210828", "20210830",
                                        "20210901"}));
    EXPECT_EQ(result.appended, historyBetween("2021-08-22", "2021-09-01"));
    EXPECT_EQ(result.appended.size(), 5u);
    EXPECT_FALSE(result.message);
    // currentDraw ends on the newest appended draw, and drawIndex on the last record of the six in
    // the file.
    EXPECT_EQ(DrawCalendar::isoDate(static_cast<int>(state.currentDraw.date)), "2021-09-01");
    EXPECT_EQ(state.drawIndex, 5);
}

// Answer forms from another server. Spaces around the fields are accepted, and several lines for
// one day give several records. A 404 day is skipped. A line that does not parse, here one whose
// last field is 256, turns the whole body of that day into the message. The good line before it is
// still stored, and the walk ends before the next day.
TEST_F(UpdateIntegrationTest, AnswerFormsFromAnotherServer) {
    const std::map<std::string, std::string> bodies{
        {"20151014", " 10 , 20 ,30,40,50 , 7 , 3 \r\n"},
        {"20151017", "1,2,3,4,5,6,2\r\n2,3,4,5,6,7,3\r\n"},
        // 21 October: 404
        {"20151024", "4,5,6,7,8,9,2\r\n1,2,3,4,5,6,256\r\n"},
        {"20151028", "1,2,3,4,5,6,2\r\n"},
    };
    FakeHttpServer fake;
    fake.routes().Get("/zahlen/powerball.asp",
                      [&bodies](const httplib::Request& request, httplib::Response& response) {
                          const auto found = bodies.find(request.get_param_value("Datum"));
                          if (found == bodies.end())
                              response.status = 404;
                          else
                              response.set_content(found->second, "text/plain");
                      });
    fake.start();
    writeDrawFile(client, {draw("2015-10-10", {7, 19, 33, 45, 60}, 12, 3)});

    const DrawUpdate::Result result = update(fake.base(), "2015-10-31");

    EXPECT_EQ(result.requests.size(), 4u); // the bad line ends it before 28 October
    EXPECT_EQ(result.message, "4,5,6,7,8,9,2\r\n1,2,3,4,5,6,256");
    EXPECT_EQ(prompts.plainTexts.size(), 1u);
    const std::vector<DrawRecord> records = stored();
    ASSERT_EQ(records.size(), 5u);
    // The seven fields fill the slots as five numbers, a zero, then the last two: " 10 , 20
    // ,30,40,50 , 7 , 3 " becomes {10, 20, 30, 40, 50, 0, 7, 3}.
    EXPECT_EQ(records[1].drawNumbers().slots, (std::array<int, 8>{10, 20, 30, 40, 50, 0, 7, 3}));
    EXPECT_EQ(records[2].date, day("2015-10-17"));
    EXPECT_EQ(records[3].date, day("2015-10-17"));
    EXPECT_EQ(records[4].drawNumbers().slots, (std::array<int, 8>{4, 5, 6, 7, 8, 0, 9, 2}));
}

// The pump callback asks to stop as soon as the current draw reaches the first new day. The answer
// already received is kept and nothing more is asked for: one request, one appended day, that day
// selected and the stop button hidden again.
TEST_F(UpdateIntegrationTest, StopEndsTheWalkAfterTheCurrentAnswer) {
    startServer(realHistoryCsv(), "2016-01-01");
    writeDrawFile(client, historyBetween("2015-10-01", "2015-10-10"));
    // Called through ports.events while the run is going, so stop takes effect in the middle of
    // the walk.
    pump.onPump = [this] {
        if (state.currentDraw.date == day("2015-10-14"))
            DrawUpdate::stop(state);
    };

    const DrawUpdate::Result result = update(server->base(), "2015-12-31");

    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(yyyymmdd(result.requests), std::vector<std::string>{"20151014"});
    EXPECT_EQ(result.appended, historyBetween("2015-10-14", "2015-10-14"));
    EXPECT_EQ(DrawCalendar::isoDate(static_cast<int>(state.selectedDate)), "2015-10-14");
    EXPECT_FALSE(state.stopButtonVisible());
}

// A server that accepts but never answers: with 150 ms time-outs the first day costs one time-out
// and fails the walk. The error is prompted once, the first status line carries the library's
// time-out text, and the file keeps its single record.
TEST_F(UpdateIntegrationTest, ServerThatNeverAnswersCostsOneTimeOutAndIsReported) {
    FakeHttpServer silent;
    silent.routes().Get(".*",
                        [&silent](const httplib::Request&, httplib::Response&) { silent.hang(); });
    silent.start();
    writeDrawFile(client, {draw("2015-10-10", {7, 19, 33, 45, 60}, 12, 3)});
    UpdateLimits limits;
    limits.connectTimeout = 150ms;
    limits.readTimeout = 150ms;

    const DrawUpdate::Result result = update(silent.base(), "2015-10-17", limits);

    EXPECT_EQ(result.requests.size(), 1u); // the walk stops at the day that failed
    EXPECT_TRUE(result.appended.empty());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(prompts.plainTexts, std::vector<std::string>{*result.errorText});
    EXPECT_NE(state.status[0].find("timed out"), std::string::npos) << state.status[0];
    EXPECT_EQ(stored().size(), 1u);
}

// A failed transfer inside a Russian box was English: the reason is said in the language,
// the library's words after it.
TEST_F(UpdateIntegrationTest, AFailedTransferIsSaidInTheLanguageWithTheLibrarysWords) {
    // The language data is copied under the program folder before the language these expected
    // texts are written in is loaded.
    std::filesystem::copy(std::filesystem::path(POWERBALL_SOURCE_DIR) / "data" / "Land",
                          client.file("Land"));
    ASSERT_TRUE(loadLanguage(state, 6));
    writeDrawFile(client, {draw("2015-10-10", {7, 19, 33, 45, 60}, 12, 3)});
    FakeHttpServer silent;
    silent.routes().Get(".*",
                        [&silent](const httplib::Request&, httplib::Response&) { silent.hang(); });
    silent.start();
    const ClosedPort closed;
    UpdateLimits limits;
    limits.connectTimeout = 150ms;
    limits.readTimeout = 150ms;
    // A refused port and a silent server give the two kinds of failure; each reason text ends in
    // an opening bracket that the library's words follow.
    const struct {
        std::string base;
        std::string reason;
    } cases[] = {{closed.base(), "нет соединения с сервером ("},
                 {silent.base(), "сервер не ответил вовремя ("}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const DrawUpdate::Result result = update(c.base, "2015-10-17", limits);
        ASSERT_TRUE(result.errorText);
        const std::string& text = *result.errorText;
        // rfind with start 0 returns 0 only when text begins with the prefix.
        EXPECT_EQ(text.rfind("Тиражи за 14.10.2015 не удаётся загрузить с сервера обновлений: ", 0),
                  0u)
            << text;
        const std::size_t at = text.find(c.reason);
        ASSERT_NE(at, std::string::npos) << text;
        // The library's words follow in brackets, as the log keeps them.
        const std::string words =
            text.substr(at + c.reason.size(), text.size() - at - c.reason.size() - 1);
        EXPECT_FALSE(words.empty());
        EXPECT_NE(result.error->find(words), std::string::npos) << *result.error;
        EXPECT_EQ(text.back(), ')');
    }
}

// A chain of 301, 302 and 307 redirects, the last one to the update server's port, each carrying
// the query along. The update must follow the whole chain, store the days from the update server
// and show the final 200 status line.
TEST_F(UpdateIntegrationTest, RedirectChainLeadsToTheUpdateServer) {
    startServer(realHistoryCsv(), "2016-01-01");
    FakeHttpServer hops;
    const std::string target = server->base();
    hops.routes().Get(R"(/(zahlen|hop1|hop2)/powerball.asp)",
                      [target](const httplib::Request& request, httplib::Response& response) {
                          // The query, from '?' on, is passed along at every hop, so the day asked
                          // for survives the chain.
                          const std::string query = request.target.substr(request.target.find('?'));
                          const std::string step = request.matches[1].str();
                          if (step == "zahlen")
                              response.set_redirect("/hop1/powerball.asp" + query, 301);
                          else if (step == "hop1")
                              response.set_redirect("/hop2/powerball.asp" + query, 302);
                          else
                              response.set_redirect(target + "/zahlen/powerball.asp" + query, 307);
                      });
    hops.start();
    writeDrawFile(client, historyBetween("2015-10-01", "2015-10-10"));

    const DrawUpdate::Result result = update(hops.base(), "2015-10-17");

    EXPECT_EQ(result.appended, historyBetween("2015-10-14", "2015-10-17"));
    EXPECT_EQ(state.status[0], "HTTP/1.1 200 OK");
}

TEST_F(UpdateIntegrationTest, GoesThroughTheProxyOfTheInternetOptions) {
    startServer(realHistoryCsv(), "2016-01-01");
    FakeHttpServer proxy; // forwards to the update server whatever host was asked for
    std::vector<std::string> targets;
    const std::string forwardTo = server->base();
    CurlHttpClient forwarder;
    // The proxy notes each target, takes its path from "/zahlen/" on, and fetches that from the
    // update server with a second client. It passes the status and body back.
    proxy.routes().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        targets.push_back(request.target);
        HttpRequest forwarded;
        forwarded.url = forwardTo + request.target.substr(request.target.find("/zahlen/"));
        const HttpResponse answer = forwarder.get(forwarded);
        response.status = answer.statusCode;
        response.set_content(answer.body, "text/plain");
    });
    proxy.start();
    writeDrawFile(client, historyBetween("2015-10-01", "2015-10-10"));
    state.internet.proxyHost = "127.0.0.1";
    // The internet options keep the proxy port as text.
    state.internet.proxyPort = std::to_string(proxy.port());

    // Asked directly, the address would refuse: only the proxy can answer for it.
    const ClosedPort nothingListens;
    const DrawUpdate::Result result = update(nothingListens.base(), "2015-10-14");

    // The proxy sees the absolute URL built from the configured address, path and query, which
    // shows the update asked through the proxy and never connected to that address itself.
    EXPECT_EQ(targets, std::vector<std::string>{nothingListens.base() +
                                                "/zahlen/powerball.asp?Programm=PowerBall&"
                                                "Datum=20151014"});
    EXPECT_EQ(result.appended, historyBetween("2015-10-14", "2015-10-14"));
}

} // namespace
