#pragma once

#include <QObject>

class QSocketNotifier;

namespace powerball::ui {

// SIGTERM and SIGHUP (a logout, a service manager, `kill`) end the program the way closing
// its window does, with everything saved: the handler only writes the signal's number into a
// pipe, whose other end the event loop reads and turns into `received`.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Catches the signals from now on; what arrives before a watcher exists waits in the
    // pipe. Call it first thing, before the program is slow to start.
    static void catchSignals();

    // Watches the pipe; needs the application object.
    explicit TerminationSignals(QObject* parent = nullptr);

Q_SIGNALS:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace powerball::ui
