#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <filesystem>

namespace powerball::ui {

// Tells when another program may have changed the draw file (`powerball-cli enter` or
// `update`, the update server's feed). Every writer replaces the file by renaming a
// temporary over it: a watch on the file alone ends with the file it watched, so the folder
// is watched for the rename, and the file for a change in place; the file's watch is set
// again after each change. Several events of one write come as one signal, once the event
// loop runs; whether the file really changed is the core's to judge (DrawFileFollow).
class DrawFileWatch : public QObject {
    Q_OBJECT

public:
    DrawFileWatch(const std::filesystem::path& file, QObject* parent);

Q_SIGNALS:
    void maybeChanged();

private:
    void seen();
    void watchFile();

    QFileSystemWatcher m_watcher;
    QString m_file;
    bool m_signalDue = false;
};

} // namespace powerball::ui
