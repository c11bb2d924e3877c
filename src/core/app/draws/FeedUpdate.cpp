/*
 * Runs the update from the public results file and reports it afterwards. `run` builds one
 * download request from the page's options and the update's limits. While the transfer runs, its
 * progress callback lets events run, shows the bytes received in the status bar, and answers false
 * once the stop button has been pressed. ResultsFeed::update does the download and the storing.
 * After it, the selection moves to the draw day after the newest stored draw. `report` is called
 * afterwards with that Run, and turns its outcome into a status line and, when there is something
 * to say, a box.
 */
#include "app/draws/FeedUpdate.h"

#include "app/draws/DrawMaintenance.h"
#include "app/draws/DrawUpdate.h"
#include "base/HttpReason.h"
#include "base/MessageTable.h"

#include <algorithm>
#include <cmath>

namespace powerball {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The request of the download: the proxy of the page; the connect time-out as for a day of
// the walk; the whole transfer within what is left of the update's deadline, and broken
// off when nothing arrives for the read time-out.
HttpRequest feedRequest(const InternetOptions& options, const UpdateLimits& limits) {
    HttpRequest request;
    request.url = options.feedUrl;
    DrawUpdate::applyProxy(options, request);
    // With the defaults, the connect time-out is 5000 ms and the transfer gets 600000 − 5000 =
    // 595000 ms. The floor of 1 ms keeps the read time-out positive even when the deadline is no
    // longer than the connect time-out.
    request.connectTimeout = std::min(limits.connectTimeout, limits.overallDeadline);
    request.readTimeout =
        std::max(limits.overallDeadline - request.connectTimeout, std::chrono::milliseconds(1));
    // The read time-out of a day of the walk becomes the longest pause allowed between arrivals.
    request.stallTimeout = limits.readTimeout;
    request.maxRedirects = limits.maxRedirects;
    return request;
}

std::string dateList(const TextFormat& format, const std::vector<DrawRecord>& draws) {
    std::string list;
    for (const DrawRecord& draw : draws)
        list += (list.empty() ? "" : ", ") + format.date(DrawCalendar::roundToDay(draw.date));
    return list;
}

// The failure in the user's language; the library's words of a failed transfer follow.
std::string failureText(const MessageTable& m, const ResultsFeed::Outcome& outcome,
                        std::chrono::milliseconds deadline, bool pastDeadline) {
    using Failure = ResultsFeed::Failure;
    switch (outcome.failure) {
    case Failure::TooLarge:
        // The limit is shown in whole megabytes, rounded down by integer division.
        return fillPlaceholders(m.text(Msg::FeedTooLarge),
                                {std::to_string(ResultsFeed::kMaxBodyBytes / (1024 * 1024))});
    case Failure::NotPublicForm:
        return m.text(Msg::FeedNotPublicForm);
    case Failure::Stopped:
        return m.text(Msg::FeedStopped);
    case Failure::TimedOut:
        // Only a time-out at the update's own deadline names the deadline, in seconds rounded up,
        // for example 600000 ms gives 600. Any other time-out reads like a failed transfer.
        if (pastDeadline)
            return fillPlaceholders(
                m.text(Msg::FeedTimedOut),
                {std::to_string(std::chrono::ceil<std::chrono::seconds>(deadline).count())});
        [[fallthrough]];
    case Failure::Transfer:
        return fillPlaceholders(m.text(Msg::FeedCannotLoad),
                                {httpReason(outcome.transfer, outcome.reason, m)});
    case Failure::Status:
        // For an error status, the reason is shown exactly as the outcome gives it.
        return fillPlaceholders(m.text(Msg::FeedCannotLoad), {outcome.reason});
    case Failure::None:
        break;
    }
    return {};
}

} // namespace

FeedUpdate::Run FeedUpdate::run(AppState& state, const Ports& ports, const UpdateLimits& limits) {
    // The deadline is taken on steady_clock here and is used only to decide `pastDeadline` below.
    const SteadyClock::time_point deadline = SteadyClock::now() + limits.overallDeadline;
    HttpRequest request = feedRequest(state.internet, limits);
    const MessageTable& m = state.messages;
    std::uint64_t shown = 0;
    // `shown` remembers the count last put on the status bar, so repeated callbacks with the same
    // count do not repaint it.
    const auto showReceived = [&state, &m, &shown](std::uint64_t received) {
        state.status[0] =
            fillPlaceholders(m.text(Msg::FeedReceived),
                             {state.textFormat().count(static_cast<long long>(received))});
        state.changed();
        shown = received;
    };
    request.progress = [&](std::uint64_t received) {
        ports.eventPump().processEvents();
        if (received != shown)
            showReceived(received);
        return state.update != RunPhase::StopRequested;
    };
    // The status bar shows zero received before the transfer starts.
    showReceived(0);
    state.say(m.text(Msg::NoWarranty));
    const DrawHistory history = state.drawHistory();
    Run result;
    result.outcome =
        ResultsFeed::update(history, ports.httpClient(), request, ports.systemClock().today());
    const ResultsFeed::Outcome& outcome = result.outcome;
    // libcurl's clock may end the transfer a hair before ours reaches the deadline.
    result.pastDeadline = outcome.failure == ResultsFeed::Failure::TimedOut &&
                          SteadyClock::now() >= deadline - std::chrono::milliseconds(100);

    // The newest stored draw is shown afterwards, as after the walk of the update server.
    const std::vector<DrawRecord> stored =
        history.exists() ? history.readAll() : std::vector<DrawRecord>{};
    // With an empty or missing file the selection stays where it was. `scanFromDate` moves only
    // when draws were added.
    if (!stored.empty()) {
        const DayNumber newest = DrawCalendar::roundToDay(stored.back().date);
        state.selectedDate = DrawCalendar::nextDrawDay(newest);
        if (!outcome.added.empty())
            state.scanFromDate = outcome.added.back().date;
    }
    return result;
}

void FeedUpdate::report(AppState& state, const Ports& ports, const Run& run,
                        const UpdateLimits& limits) {
    const MessageTable& m = state.messages;
    const ResultsFeed::Outcome& outcome = run.outcome;
    if (outcome.failed()) {
        const std::string text = failureText(m, outcome, limits.overallDeadline, run.pastDeadline);
        state.status[0] = text;
        state.changed();
        // A stop is shown only in the status bar, while every other failure also gets a box.
        if (outcome.failure != ResultsFeed::Failure::Stopped)
            ports.userPrompts().showPlainText(text);
        return;
    }
    // The status bar says either that the file is unchanged or how many draws were added.
    state.status[0] =
        outcome.notModified
            ? m.text(Msg::FeedNotModified)
            : fillPlaceholders(m.text(Msg::FeedNewDraws), {std::to_string(outcome.added.size())});
    state.changed();
    std::string text;
    // A box appears only for changed draws or skipped lines, and when both exist they are
    // separated by a blank line.
    if (!outcome.changed.empty())
        text = fillPlaceholders(m.text(Msg::FeedChanged),
                                {dateList(state.textFormat(), outcome.changed)});
    if (!outcome.skipped.empty())
        text += (text.empty() ? "" : "\n\n") + DrawMaintenance::skippedText(m, outcome.skipped);
    if (!text.empty())
        ports.userPrompts().showPlainText(text);
}

} // namespace powerball
