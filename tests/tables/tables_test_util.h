#pragma once
// Helpers shared by the table tests.
#include "common/report.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <ostream>

// Readable QString values in test failures (file-local: other test files may have their own).
static inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// The text of a golden file in tests/data (UTF-8, "\n" line ends).
inline QString ReadGolden(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromUtf8(name));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing golden file %1>").arg(QString::fromUtf8(name));
    return QString::fromUtf8(f.readAll());
}

// Sets the default locale for the scope of a test and restores the C locale afterwards.
struct ScopedLocale {
    explicit ScopedLocale(const QLocale &l) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(QLocale::c()); }
};
