/*
 * Watches the draw file's folder and the file itself. It folds each burst of watcher events into
 * one `maybeChanged` that is emitted from the event loop.
 */
#include "DrawFileWatch.h"

#include <QFileInfo>
#include <QTimer>

namespace powerball::ui {

DrawFileWatch::DrawFileWatch(const std::filesystem::path& file, QObject* parent)
    : QObject(parent), m_file(QString::fromStdString(file.string())) {
    // The folder's watch never ends, so a file renamed into place is always seen.
    m_watcher.addPath(QFileInfo(m_file).absolutePath());
    watchFile();
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DrawFileWatch::seen);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DrawFileWatch::seen);
}

void DrawFileWatch::watchFile() {
    // Adds the file only when it exists and is not already watched, so repeated events never add
    // it twice.
    if (!m_watcher.files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
}

void DrawFileWatch::seen() {
    // A renamed-over file is a new one: its watch starts again here.
    watchFile();
    // While a signal is pending, further events only renew the file's watch.
    if (m_signalDue)
        return;
    m_signalDue = true;
    // The timer's context is `this`, so the lambda never runs after the watch is gone.
    QTimer::singleShot(0, this, [this] {
        m_signalDue = false;
        Q_EMIT maybeChanged();
    });
}

} // namespace powerball::ui
