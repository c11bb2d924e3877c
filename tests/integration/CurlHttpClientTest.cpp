// The libcurl client against servers on loopback ports.
#include "ClosedPort.h"
#include "FakeHttpServer.h"
#include "UpdateServerProcess.h"

#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace powerball;
using namespace powerball::testing;
using namespace std::chrono_literals;

namespace {

// Builds a GET request for the URL with one-second connect and read time-outs, so a server that
// misbehaves costs a test at most seconds; the tests of the time-outs themselves lower both
// afterwards.
HttpRequest requestFor(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.connectTimeout = 1000ms;
    request.readTimeout = 1000ms;
    return request;
}

// Runs the real update server over a folder that holds one script file with a set modification
// time. A file that is found must report the status code, the exact status line, the body byte for
// byte and that time as lastModified. A file that is missing comes back as a 404 answer, which is
// still a finished transfer.
TEST(CurlHttpClient, StatusLineBodyAndLastModified) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("scripts"));
    // The server process is started with a draws file, here an empty one, although this test asks
    // only for scripts.
    writeCsv(folder, "draws.csv", {});
    {
        // Binary mode writes the CR LF as it stands, so the body comparison below sees exactly
        // these bytes.
        std::ofstream script(folder.file("scripts") / "Lotto.vks.txt", std::ios::binary);
        script << "KLICK 10,20\r\n";
    }
    // A whole-second instant, because the Last-Modified header carries only seconds; from_sys
    // turns it into the file clock that last_write_time takes.
    const auto changed =
        std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2015) / 10 / 10)) + 12h;
    std::filesystem::last_write_time(folder.file("scripts") / "Lotto.vks.txt",
                                     std::chrono::file_clock::from_sys(changed));
    const UpdateServerProcess server(folder, folder.file("draws.csv"), "2015-10-10",
                                     {"--scripts", folder.file("scripts").string()});
    CurlHttpClient client;

    const HttpResponse found = client.get(requestFor(server.base() + "/scripts/Lotto.vks.txt"));
    // Streaming found.error puts the client's reason into the failure output.
    EXPECT_FALSE(found.failed()) << found.error;
    EXPECT_EQ(found.statusCode, 200);
    EXPECT_EQ(found.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(found.body, "KLICK 10,20\r\n");
    EXPECT_EQ(found.lastModified, changed);

    const HttpResponse missing = client.get(requestFor(server.base() + "/scripts/Keno.vks.txt"));
    // A 404 is an answer rather than a transport failure: failed() stays false, only statusCode
    // tells the miss, and no lastModified is reported.
    EXPECT_FALSE(missing.failed());
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_EQ(missing.statusLine, "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(missing.lastModified);
}

// The route counts down: /hop/N redirects to /hop/N-1 until /hop/0 answers. So /hop/15 costs
// exactly fifteen redirects and must arrive. /hop/16 needs one more than the client follows, so it
// fails.
TEST(CurlHttpClient, FollowsAtMostFifteenRedirects) {
    FakeHttpServer fake;
    fake.routes().Get(R"(/hop/(\d+))",
                      [](const httplib::Request& request, httplib::Response& response) {
                          // The digits captured by the route pattern give the number of hops still
                          // to go.
                          const int left = std::stoi(request.matches[1].str());
                          if (left == 0)
                              response.set_content("arrived", "text/plain");
                          else
                              response.set_redirect("/hop/" + std::to_string(left - 1));
                      });
    fake.start();
    CurlHttpClient client;

    const HttpResponse fifteen = client.get(requestFor(fake.base() + "/hop/15"));
    EXPECT_FALSE(fifteen.failed()) << fifteen.error;
    EXPECT_EQ(fifteen.body, "arrived");
    EXPECT_EQ(fifteen.statusLine, "HTTP/1.1 200 OK");

    const HttpResponse sixteen = client.get(requestFor(fake.base() + "/hop/16"));
    EXPECT_TRUE(sixteen.failed());
    // statusCode keeps the last answer even on failure, here the redirect that was not followed.
    EXPECT_EQ(sixteen.statusCode, 302);
}

TEST(CurlHttpClient, OnlyHttpIsSpoken) {
    FakeHttpServer fake;
    fake.routes().Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/hostname");
    });
    fake.start();
    CurlHttpClient client;
    for (const std::string& url :
         {std::string("file:///etc/hostname"), fake.base() + "/elsewhere"}) {
        SCOPED_TRACE(url);
        const HttpResponse response = client.get(requestFor(url));
        EXPECT_TRUE(response.failed());
        EXPECT_EQ(response.body, "");
    }
}

// Each size is served twice: once with a Content-Length, and once chunked with no length
// announced. The sizes are exactly the cap, one byte over and four times over. At the cap the
// fetch succeeds and above it the fetch fails; in every case the body kept stays within the cap.
TEST(CurlHttpClient, BodyIsCappedAtOneMebibyte) {
    FakeHttpServer fake;
    fake.routes().Get(R"(/sized/(\d+))", [](const httplib::Request& request,
                                            httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1].str()), 'x'), "text/plain");
    });
    // Without a length announced: the client has to count for itself.
    fake.routes().Get(
        R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t total = std::stoul(request.matches[1].str());
            response.set_chunked_content_provider(
                "text/plain",
                [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    // Each call sends at most 64 KiB, and never more than is left, so total - sent
                    // cannot wrap. For example, 100 KiB goes out as 64 KiB and then 36 KiB, after
                    // which sent equals total and done() ends the stream.
                    const std::string piece(std::min<std::size_t>(64 * 1024, total - sent), 'x');
                    sink.write(piece.data(), piece.size());
                    sent += piece.size();
                    if (sent == total)
                        sink.done();
                    return true;
                });
        });
    fake.start();
    CurlHttpClient client;
    // Taken from HttpRequest, so the test follows the client's own limit.
    const std::size_t cap = HttpRequest::kMaxBodyBytes;
    for (const char* route : {"/sized/", "/chunked/"}) {
        for (const std::size_t size : {cap, cap + 1, 4 * cap}) {
            SCOPED_TRACE(route + std::to_string(size));
            const HttpResponse response =
                client.get(requestFor(fake.base() + route + std::to_string(size)));
            // Failure exactly when size > cap: the size equal to the cap must pass, cap + 1 must
            // fail.
            EXPECT_EQ(response.failed(), size > cap) << response.error;
            EXPECT_LE(response.body.size(), cap);
        }
    }
}

// Two ways of never finishing: a handler that never answers, and a stream that sends one byte
// every 50 ms forever. With both time-outs at 200 ms, each must end as TimedOut with "timed out"
// in the error. The drip's bytes arrive well inside 200 ms, so a time-out that only watched for
// silence would never fire on it.
TEST(CurlHttpClient, SilentOrDrippingServerRunsIntoTheTimeOut) {
    FakeHttpServer fake;
    // The handler calls hang() on the server instead of filling the response.
    fake.routes().Get("/silent",
                      [&fake](const httplib::Request&, httplib::Response&) { fake.hang(); });
    fake.routes().Get("/drip", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "text/plain", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(50ms);
                // Returning the result of write lets the provider stop once writing fails, for
                // example after the client has hung up.
                return sink.write("1", 1); // a byte now and then, for ever
            });
    });
    fake.start();
    CurlHttpClient client;
    for (const char* path : {"/silent", "/drip"}) {
        SCOPED_TRACE(path);
        HttpRequest request = requestFor(fake.base() + path);
        request.connectTimeout = 200ms;
        request.readTimeout = 200ms;
        const HttpResponse response = client.get(request);
        EXPECT_TRUE(response.failed());
        EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
        EXPECT_EQ(response.failure, HttpFailure::TimedOut);
    }
}

// Nothing listens on the closed port, so the connection is refused before any HTTP exchange:
// NoConnection, status 0 and no status line.
TEST(CurlHttpClient, RefusedConnectionFailsWithoutStatus) {
    const ClosedPort closed;
    CurlHttpClient client;
    const HttpResponse response = client.get(requestFor(closed.base() + "/"));
    EXPECT_TRUE(response.failed());
    EXPECT_EQ(response.failure, HttpFailure::NoConnection);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_EQ(response.statusLine, "");
}

// Proxies come from the program's own setting only, never from the environment.
TEST(CurlHttpClient, ProxyOfTheSettingNotOfTheEnvironment) {
    // The proxy notes every request target and answers with a marker body, so a body of "via
    // proxy" proves the request went through it.
    FakeHttpServer proxy;
    std::vector<std::string> seen;
    proxy.routes().Get(".*", [&seen](const httplib::Request& request, httplib::Response& response) {
        seen.push_back(request.target);
        response.set_content("via proxy", "text/plain");
    });
    proxy.start();
    FakeHttpServer direct;
    direct.routes().Get("/here", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("direct", "text/plain");
    });
    direct.start();
    CurlHttpClient client;

    // Asked directly, the address would refuse: only the proxy can answer for it.
    const ClosedPort nothingListens;
    // The target's port refuses direct connections, so only the proxy can answer. The proxy
    // receives the full absolute URL as its request target, and seen compares it in full.
    const std::string target = nothingListens.base() + "/zahlen/x?Datum=20151014";
    HttpRequest viaProxy = requestFor(target);
    viaProxy.proxyHost = "127.0.0.1";
    viaProxy.proxyPort = proxy.port();
    EXPECT_EQ(client.get(viaProxy).body, "via proxy");
    EXPECT_EQ(seen, std::vector<std::string>{target});

    const std::string proxyAddress = proxy.base();
    // The variables are cleared straight after the one request, so they reach no other test.
    for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        ::setenv(variable, proxyAddress.c_str(), 1);
    const HttpResponse response = client.get(requestFor(direct.base() + "/here"));
    for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(variable);
    EXPECT_EQ(response.body, "direct");
    // A single entry in seen shows the second request never passed the proxy, although every proxy
    // variable pointed at it.
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace
