/*
 * Runs HTTP GETs through one reusable libcurl easy handle, one request at a time under a mutex.
 * get() resets the handle, sets it up from the HttpRequest, and points libcurl's body, header and
 * progress callbacks at a per-request Transfer. The Transfer collects the body up to a byte limit,
 * the last answer's status line, Date and ETag, and whether the caller stopped the transfer. After
 * curl_easy_perform these and libcurl's own info are folded into an HttpResponse, with a message
 * and a failure kind when something failed. libcurl's global setup runs once, before the first
 * handle is made.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <strings.h>

namespace powerball {

namespace {

// The kinds of failure a user meets, named in the user's language; the rest keep libcurl's words.
HttpFailure failureKind(CURLcode result) {
    // A refused connection gives NoConnection, each TLS-related code listed gives Tls, and every
    // other code gives Other.
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::NoConnection;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return HttpFailure::Tls;
    default:
        return HttpFailure::Other;
    }
}

void initialiseLibcurlOnce() {
    // A function-local static, so curl_global_init runs on the first call only; a stored failure
    // throws again on every later call.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        throw std::runtime_error(std::string("libcurl: ") + curl_easy_strerror(result));
}

// A header line of that name (given in lower case), whatever case the server writes.
bool hasName(std::string_view line, std::string_view name) {
    // Checks only the start of the line and folds only the line's characters, so `name` must
    // already be lower case.
    if (line.size() < name.size())
        return false;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(line[k])) != name[k])
            return false;
    return true;
}

// What arrives while one request runs.
struct Transfer {
    // The request's maxBodyBytes; receiveBody keeps the body from growing past it.
    std::size_t limit = 0;
    bool tooLarge = false;
    bool stopped = false;
    std::string body;
    std::string statusLine;
    std::optional<std::chrono::sys_seconds> serverDate;
    std::string etag;
    // Set only when the request has a progress callback; reportProgress is installed only then.
    const std::function<bool(std::uint64_t)>* progress = nullptr;
};

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Comparing against the room left, not the new size, cannot overflow, and body.size() never
    // exceeds limit, so the subtraction never wraps. With a limit of 100 and 90 bytes held, a
    // 20-byte chunk is refused.
    if (bytes > transfer.limit - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0; // anything but `bytes` breaks the transfer off
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Every answer (each redirect, a proxy's) starts with its status line; the last one counts.
std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    // Strips CR/LF so the stored values and the prefix tests see the bare line; the blank line
    // that ends the headers becomes empty and matches nothing.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        transfer.statusLine = line;
        transfer.serverDate.reset(); // a new answer after a redirect
        transfer.etag.clear();       // a redirect's ETag is not the resource's
    } else if (line.size() > 5 && strncasecmp(line.data(), "date:", 5) == 0) {
        const std::string value(line.substr(5));
        if (const time_t date = curl_getdate(value.c_str(), nullptr); date >= 0)
            transfer.serverDate = std::chrono::sys_seconds(std::chrono::seconds(date));
    } else if (hasName(line, "etag:")) {
        line.remove_prefix(5);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // Kept with its quotes, as the server sent it, so it can go back in If-None-Match
        // unchanged.
        transfer.etag = line;
    }
    return bytes;
}

int reportProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // The callback returning true lets the transfer go on.
    if ((*transfer.progress)(static_cast<std::uint64_t>(received)))
        return 0;
    transfer.stopped = true;
    return 1; // anything but 0 breaks the transfer off
}

// The validators go back as they came; an ETag is a quoted string and never holds a line
// break, but a damaged one must not add a header of its own.
std::string headerValue(const std::string& value) {
    // Drops CR, LF and NUL only; every other character passes unchanged.
    std::string clean;
    for (const char c : value)
        if (c != '\r' && c != '\n' && c != '\0')
            clean.push_back(c);
    return clean;
}

long milliseconds(std::chrono::milliseconds duration) {
    // libcurl's millisecond timeout options take a long.
    return static_cast<long>(duration.count());
}

} // namespace

CurlHttpClient::CurlHttpClient() {
    // The global setup has to come before the first easy handle.
    initialiseLibcurlOnce();
    m_handle = curl_easy_init();
    if (!m_handle)
        throw std::runtime_error("libcurl: cannot create a request handle");
}

CurlHttpClient::~CurlHttpClient() {
    curl_easy_cleanup(static_cast<CURL*>(m_handle));
}

HttpResponse CurlHttpClient::get(const HttpRequest& request) {
    const std::lock_guard lock(m_mutex);
    CURL* curl = static_cast<CURL*>(m_handle);
    // The reset drops every option of the last request, so each option this request needs is set
    // again below.
    curl_easy_reset(curl); // keeps the open connection

    Transfer transfer;
    transfer.limit = request.maxBodyBytes;
    // Zero-filled, so an empty first character after the transfer means libcurl wrote no message.
    std::array<char, CURL_ERROR_SIZE> errorText{};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Timeouts must not use signals, which a multi-threaded program cannot rely on.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "PowerBall/2.0");
    // The same two protocols are allowed after a redirect as for the first URL.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));
    // The overall limit is connect time plus read time: a 5 s connect and a 30 s read give 35000
    // ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     milliseconds(request.connectTimeout + request.readTimeout));
    // This refuses a body whose announced size is too large; receiveBody catches one sent without
    // a size.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxBodyBytes));
    // An empty string turns proxies off, proxy environment variables included.
    curl_easy_setopt(curl, CURLOPT_PROXY, request.proxyHost.c_str()); // "" = no proxy
    if (!request.proxyHost.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(request.proxyPort));
    }
    // Makes libcurl record Last-Modified, read back after the transfer as FILETIME_T.
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText.data());
    if (request.stallTimeout.count() > 0) {
        // Rounded up so that 1500 ms becomes 2 s and a short wait never becomes 0, which would
        // turn the check off; below 1 byte a second for that long aborts the transfer.
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(request.stallTimeout);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(seconds.count()));
    }
    if (request.acceptCompressed)
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, ""); // every decoding libcurl has
    if (request.ifModifiedSince) {
        // When the server answers the condition as unmet, libcurl reports it through
        // CONDITION_UNMET, read after the transfer.
        curl_easy_setopt(curl, CURLOPT_TIMECONDITION, static_cast<long>(CURL_TIMECOND_IFMODSINCE));
        curl_easy_setopt(
            curl, CURLOPT_TIMEVALUE_LARGE,
            static_cast<curl_off_t>(request.ifModifiedSince->time_since_epoch().count()));
    }
    // Freed when get returns; null when there is no ETag, so no extra header is sent.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        request.ifNoneMatch.empty()
            ? nullptr
            : curl_slist_append(nullptr,
                                ("If-None-Match: " + headerValue(request.ifNoneMatch)).c_str()),
        &curl_slist_free_all);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    if (request.progress) {
        transfer.progress = &request.progress;
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        // The progress callback runs only with NOPROGRESS off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode result = curl_easy_perform(curl);

    HttpResponse response;
    long code = 0;
    // Stays 0 when no answer arrived at all.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.statusCode = static_cast<int>(code);
    response.statusLine = std::move(transfer.statusLine);
    response.body = std::move(transfer.body);
    response.serverDate = transfer.serverDate;
    curl_off_t modified = -1;
    if (curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &modified) == CURLE_OK && modified >= 0)
        response.lastModified = std::chrono::sys_seconds(std::chrono::seconds(modified));
    response.etag = std::move(transfer.etag);
    long unmet = 0;
    curl_easy_getinfo(curl, CURLINFO_CONDITION_UNMET, &unmet);
    // Counts as not modified only when the transfer itself succeeded, either by an explicit 304 or
    // by libcurl's time condition.
    response.notModified = result == CURLE_OK && (code == 304 || unmet != 0);
    // Set both by the write callback's refusal and by libcurl's refusal of an announced size.
    response.tooLarge = transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    response.stopped = transfer.stopped;
    // Too large and stopped come first, because both end the transfer with a libcurl error whose
    // own text would hide the cause.
    if (response.tooLarge)
        response.error =
            "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    else if (response.stopped)
        response.error = "the transfer was stopped";
    else if (result != CURLE_OK)
        response.error = errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(result);
    if (!response.error.empty())
        response.failure =
            response.tooLarge || response.stopped ? HttpFailure::Other : failureKind(result);
    // The handle outlives this call, but errorText and the header list do not, so the handle must
    // not keep pointers to them.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    return response;
}

} // namespace powerball
