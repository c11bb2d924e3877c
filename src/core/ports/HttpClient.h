#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace powerball {

// One GET as the program sends it.
struct HttpRequest {
    // Larger answers are broken off: no answer the program expects comes near this size.
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;

    std::string url;
    std::string proxyHost; // empty: no proxy, whatever the environment says
    int proxyPort = 80;
    std::chrono::milliseconds connectTimeout{5000};
    // How long the whole answer may take once the connection stands.
    std::chrono::milliseconds readTimeout{5000};
    int maxRedirects = 15;
    std::size_t maxBodyBytes = kMaxBodyBytes; // of the body as decoded
    // Once the connection stands, the request ends when nothing arrives for this long;
    // zero: only the read time-out counts.
    std::chrono::milliseconds stallTimeout{0};

    // Ask for a compressed body and decode it (gzip, deflate); the body limit counts the
    // decoded bytes, so a small compressed bomb is broken off like a large body.
    bool acceptCompressed = false;
    // A conditional request: the validators of the copy the program holds. An unchanged
    // resource answers 304 (or, without an ETag, a Last-Modified not after this time).
    std::string ifNoneMatch;
    std::optional<std::chrono::sys_seconds> ifModifiedSince;

    // Called now and then on the calling thread while the answer comes in, with the bytes
    // received so far; returning false stops the transfer (`HttpResponse::stopped`).
    std::function<bool(std::uint64_t received)> progress;
};

// What kind of failure ended a transfer, for the kinds a user meets and reads in the
// language in use (base/HttpReason); any other is `Other`, said in the library's words.
enum class HttpFailure { None, Other, NoConnection, HostNotFound, TimedOut, Tls };

struct HttpResponse {
    int statusCode = 0;     // of the last answer after redirects; 0 when none came
    std::string statusLine; // "HTTP/1.1 200 OK" of that answer, without the line break
    std::string body;       // complete only when `error` is empty
    std::optional<std::chrono::sys_seconds> lastModified;
    std::optional<std::chrono::sys_seconds> serverDate; // the answer's own "Date"
    std::string etag;                                   // the ETag header of the answer, as sent
    bool notModified = false; // 304, or a Last-Modified that met no condition
    std::string error;        // why the request failed (no connection, time-out, too large ...)
    bool tooLarge = false;    // failed: the body passed the request's limit
    bool timedOut = false;    // failed: a time-out of the request passed
    bool stopped = false;     // failed: the progress callback stopped the transfer
    HttpFailure failure = HttpFailure::None; // the kind of a failure that `error` words

    bool failed() const { return !error.empty(); }
};

// A plain blocking GET. The window's adapter runs it off the user-interface thread and lets
// events run until it is done; the core only ever calls it from that thread.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const HttpRequest& request) = 0;
};

} // namespace powerball
