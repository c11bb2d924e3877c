/*
 * Turns SIGTERM and SIGHUP into Qt signals. catchSignals opens a non-blocking pipe and installs a
 * handler that writes each signal's number into it. A TerminationSignals object watches the read
 * end and, on the event loop, emits received once per byte read.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace powerball::ui {

namespace {

// Read end at index 0, write end at index 1; both stay -1 until catchSignals has opened the pipe.
int g_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int number) {
    // write may change errno, and the interrupted code may be about to read it, so the handler
    // puts it back.
    const int saved = errno;
    // Only the low byte travels, which holds both SIGTERM and SIGHUP.
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request to end; nothing more is needed.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void TerminationSignals::catchSignals() {
    // A second call does nothing. If pipe2 fails, no handler is installed and the constructor
    // makes no notifier.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = &onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    catchSignals();
    if (g_pipe[0] < 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

void TerminationSignals::readPipe() {
    unsigned char bytes[16];
    ssize_t count = 0;
    // The loop drains the pipe until read returns 0 or -1 (EAGAIN once the non-blocking pipe is
    // empty), so a burst of signals is all emitted in one activation.
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t k = 0; k < count; ++k)
            Q_EMIT received(bytes[k]);
}

} // namespace powerball::ui
