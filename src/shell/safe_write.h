#pragma once
// Replacing a file without ever losing it: the new content goes into a temporary file in the
// target's folder, every write is checked, the data is flushed to the disk (fsync), and only then
// is the temporary file renamed over the target, and the folder flushed too. Any failure leaves
// the old file exactly as it was and says why in the system's own words.
#include <QByteArray>
#include <QString>

struct SaveTarget {
    QString path;     // the file actually written: symbolic links followed to their end
    bool exists = false;
    QString error;    // empty when the target may be written; otherwise "PATH: why"
};
// Follows symbolic links (a link to a missing name targets that name) and accepts a regular file
// or a name that does not exist yet in an existing folder. Refuses directories, pipes, devices
// and sockets, link loops and paths the system will not resolve, with the system's error text.
SaveTarget ResolveSaveTarget(const QString &path);

// Writes bytes to path as described above (the target is resolved with ResolveSaveTarget). The
// new file keeps the old one's permissions (a new one gets the usual ones for the user). Returns
// false with "PATH: the system's error text" on failure.
bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error);
