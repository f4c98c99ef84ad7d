// Checked output and option numbers of drawmancer-cli.
#include "cli/cli_checks.h"

#include "common/controls.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// Which of the descriptors 0, 1 and 2 were found closed when GuardStandardDescriptors ran.
// WriteChecked reads the entries for stdout and stderr and refuses to write to them when they are
// set.
bool closedAtStart[3] = {false, false, false};
} // namespace

void GuardStandardDescriptors()
{
#ifndef Q_OS_WIN
    for (int fd = 0; fd < 3; ++fd) {
        // fcntl(F_GETFD) fails with EBADF only when the descriptor is not open. Any other result
        // leaves the descriptor untouched.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        closedAtStart[fd] = true;
        // open returns the lowest free descriptor, so the lowest closed one takes /dev/null
        // directly. Otherwise dup2 places /dev/null on fd and the extra descriptor is closed.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
#endif
}

bool WriteChecked(std::FILE *f, const QString &text, QString *why)
{
    // Only stdout and stderr map to a descriptor. Any other stream gets -1 and skips the
    // closed-at-start check.
    const int fd = f == stdout ? 1 : f == stderr ? 2 : -1;
    if (fd > 0 && closedAtStart[fd]) {
        if (why) *why = QString::fromLocal8Bit(std::strerror(EBADF));
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // errno is cleared first so that a failure which sets no errno is reported as EIO rather than
    // as a stale value.
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    // A short write, a failed flush and the stream's error flag each count as failure.
    const bool ok = written == size_t(bytes.size()) && std::fflush(f) == 0 && !std::ferror(f);
    if (!ok && why) *why = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
    return ok;
}

bool ParseFirstLastAutoOption(const QString &text, FirstLastAutoPercents *percents)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 3) return false;
    int v[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString &p = parts[i];
        // A leading sign is refused before the number is read, so "+50" and "-0" both fail.
        if (p.startsWith(QLatin1Char('+')) || p.startsWith(QLatin1Char('-'))) return false;
        if (!ParseIntSaturating(p, &v[i]) || v[i] < 0 || v[i] > 100) return false;
    }
    *percents = {v[0], v[1], v[2]};
    return true;
}
