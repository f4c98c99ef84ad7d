// Atomic, checked replacement of a file (see safe_write.h).
#include "shell/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString Why(const QString &path, const QString &text) { return path + QStringLiteral(": ") + text; }

#ifndef Q_OS_WIN
QString SystemText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

// Every byte written, retrying after interruptions and short writes; errno on failure.
bool WriteAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Flushes a folder's entries (the rename) to the disk. File systems that cannot sync a folder
// say EINVAL; that is not a failure of ours.
int SyncFolder(const QString &folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) err = errno;
    ::close(fd);
    return err;
}
#endif

} // namespace

SaveTarget ResolveSaveTarget(const QString &path)
{
    SaveTarget t;
    t.path = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
    const QFileInfo info(t.path);
    t.exists = info.exists();
    if (info.isDir()) t.error = Why(path, QStringLiteral("Is a directory"));
    else if (t.exists && !info.isFile()) t.error = Why(path, QStringLiteral("Not a regular file"));
    return t;
#else
    // Follow the chain of links by hand, so that a link to a name that does not exist yet is
    // written through (the link stays a link) and a loop is reported, not replaced.
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(Native(t.path).constData(), &st) != 0) {
            if (errno == ENOENT) {
                // A new name: its folder must exist and be a folder (otherwise its own error).
                struct stat dir {};
                const QString folder = QFileInfo(t.path).absolutePath();
                if (::stat(Native(folder).constData(), &dir) != 0) t.error = Why(path, SystemText(errno));
                else if (!S_ISDIR(dir.st_mode)) t.error = Why(path, SystemText(ENOTDIR));
                return t;
            }
            t.error = Why(path, SystemText(errno)); // no search permission, a name too long ...
            return t;
        }
        if (S_ISLNK(st.st_mode)) {
            if (hops >= 40) {
                t.error = Why(path, SystemText(ELOOP));
                return t;
            }
            const QString target = QFile::symLinkTarget(t.path);
            if (target.isEmpty()) {
                t.error = Why(path, SystemText(ELOOP));
                return t;
            }
            t.path = QDir::cleanPath(target);
            continue;
        }
        t.exists = true;
        if (S_ISDIR(st.st_mode)) t.error = Why(path, SystemText(EISDIR));
        else if (!S_ISREG(st.st_mode)) t.error = Why(path, QStringLiteral("Not a regular file"));
        return t;
    }
#endif
}

bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [&](const QString &text) {
        if (error) *error = text;
        return false;
    };
    const SaveTarget target = ResolveSaveTarget(path);
    if (!target.error.isEmpty()) return fail(target.error);
    // A read-only file is left alone, as a direct write to it would fail.
    if (target.exists && !QFileInfo(target.path).isWritable()) return fail(Why(path, QStringLiteral("Permission denied")));

#ifdef Q_OS_WIN
    QSaveFile file(target.path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return fail(Why(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(Why(path, why));
    }
    if (!file.commit()) return fail(Why(path, file.errorString()));
#else
    const QFileInfo info(target.path);
    const QString folder = info.absolutePath();
    QByteArray temp = Native(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(Why(path, SystemText(errno)));
    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temp.constData());
        return fail(Why(path, SystemText(err)));
    };
    // The permissions of the file it replaces, or those a new file would get (0666 less umask).
    mode_t mode = 0;
    struct stat old {};
    if (target.exists && ::stat(Native(target.path).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
        if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid); // keep the owner when we can
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return abandon(errno);
    if (!WriteAll(fd, bytes.constData(), bytes.size())) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(Why(path, SystemText(err)));
    }
    if (::rename(temp.constData(), Native(target.path).constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(Why(path, SystemText(err)));
    }
    if (const int err = SyncFolder(folder)) return fail(Why(path, SystemText(err)));
#endif
    if (error) error->clear();
    return true;
}
