/*
 * Runs each GET of a wrapped client on a worker thread while the calling thread keeps turning the
 * Qt event loop. The wrapped client is made by the factory at the first request and then kept. If
 * making it throws, the request returns a response that carries the message instead of throwing.
 * Progress passes between the worker's callback and the caller's callback through two atomics.
 */
#include "QtHttpClient.h"

#include "AdapterModule.h"
#include "base/MessageError.h"
#include "platform/http/CurlHttpModule.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <future>
#include <stdexcept>
#include <string>
#include <utility>

namespace powerball::ui {

QtHttpClient::QtHttpClient(Factory makeClient) : m_makeClient(std::move(makeClient)) {
    // The default factory loads the curl module's entry and turns a null client into an exception
    // carrying the module's error text.
    if (!m_makeClient)
        m_makeClient = [] {
            const auto make =
                AdapterModule::entry<MakeCurlClient>(kCurlModuleFile, kCurlModuleEntry);
            std::string error;
            std::unique_ptr<HttpClient> client(make(&error));
            if (!client)
                throw std::runtime_error(error);
            return client;
        };
}

QtHttpClient::~QtHttpClient() = default;

HttpResponse QtHttpClient::get(const HttpRequest& request) {
    // A failed start leaves m_client empty, so the next request tries again.
    if (!m_client) {
        try {
            m_client = m_makeClient();
        } catch (const std::exception& failure) {
            HttpResponse response;
            const MessageError cannotStart(Msg::InternetCannotStart, {failure.what()});
            response.error = m_messages ? cannotStart.text(*m_messages) : cannotStart.what();
            return response;
        }
    }
    using namespace std::chrono_literals;
    HttpClient& client = *m_client;
    // The caller's progress runs here on the user-interface thread; the worker only leaves
    // the count of bytes and learns whether to go on.
    std::atomic<std::uint64_t> received{0};
    std::atomic<bool> goOn{true};
    // The worker gets a copy whose callback touches only the atomics; the caller's callback runs
    // on this thread alone.
    HttpRequest work = request;
    if (request.progress)
        work.progress = [&received, &goOn](std::uint64_t bytes) {
            received = bytes;
            return goOn.load();
        };
    std::future<HttpResponse> answer =
        std::async(std::launch::async, [&client, &work] { return client.get(work); });
    // Every 10 ms pending events are handled and the latest byte count goes to the caller. Once
    // the caller answers false, goOn stays false and the worker's callback asks the transfer to
    // stop. The loop ends only when the worker has returned, so the references it holds into this
    // frame stay valid.
    while (answer.wait_for(10ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (request.progress && goOn && !request.progress(received))
            goOn = false;
    }
    return answer.get();
}

} // namespace powerball::ui
