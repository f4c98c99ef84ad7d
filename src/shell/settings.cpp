// The settings store over QSettings.
#include "shell/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QVariant>
#include <climits>
#include <memory>
#include <utility>

namespace {
QMutex overrideMutex;
QString overridePath; // guarded by overrideMutex

// Values the store refused to keep (its file cannot be written): they still hold for the rest of
// the run, so the program works on; the first refusal is reported once.
QMutex unsavedMutex;
QHash<QString, QVariant> unsaved; // key path -> value, guarded by unsavedMutex
QString storeProblem;             // why the store refused, until taken
bool storeProblemReported = false;

std::unique_ptr<QSettings> OpenStore()
{
    {
        QMutexLocker lock(&overrideMutex);
        if (!overridePath.isEmpty())
            return std::make_unique<QSettings>(overridePath, QSettings::IniFormat);
    }
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Drawmancer"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Drawmancer"), QStringLiteral("Drawmancer"));
#endif
}

// "Settings\FirstLastAuto\" -> "Settings/FirstLastAuto"
QString GroupPath(const QString &subKey)
{
    QString g = subKey;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.endsWith(QLatin1Char('/'))) g.chop(1);
    while (g.startsWith(QLatin1Char('/'))) g.remove(0, 1);
    return g;
}

QString KeyPath(const QString &name, const QString &subKey)
{
    const QString g = GroupPath(subKey);
    return g.isEmpty() ? name : g + QLatin1Char('/') + name;
}

// Why the store's file cannot be written, in the system's words where it has them.
QString StoreWriteError(const QSettings &s)
{
    const QString file = s.fileName();
    const QFileInfo info(file);
    if (info.isDir()) return file + QStringLiteral(": Is a directory");
    QFile probe(file); // opening for appending changes nothing that is there
    if (!probe.open(QIODevice::Append)) return file + QStringLiteral(": ") + probe.errorString();
    return file + QStringLiteral(": ") +
           (s.status() == QSettings::FormatError ? QStringLiteral("The file is not a settings file")
                                                 : QStringLiteral("Cannot be written"));
}

// Stores key=value and reports whether the store kept it; a refused value is kept for the run.
bool Store(const QString &key, const QVariant &value)
{
    const auto s = OpenStore();
    s->setValue(key, value);
    s->sync();
    QMutexLocker lock(&unsavedMutex);
    if (s->status() == QSettings::NoError) {
        unsaved.remove(key);
        return true;
    }
    unsaved.insert(key, value);
    if (storeProblem.isEmpty() && !storeProblemReported) storeProblem = StoreWriteError(*s);
    return false;
}

QVariant Value(const QString &key)
{
    {
        QMutexLocker lock(&unsavedMutex);
        const auto it = unsaved.constFind(key);
        if (it != unsaved.constEnd()) return *it;
    }
    return OpenStore()->value(key);
}
} // namespace

QString ReadSetting(const QString &name, const QString &subKey)
{
    const QVariant v = Value(KeyPath(name, subKey));
    if (!v.isValid()) return QString();
    // An INI file edited by hand may hold a text with commas unquoted, which reads as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool WriteSetting(const QString &name, const QString &value, const QString &subKey)
{
    return Store(KeyPath(name, subKey), value);
}

int ReadIntSetting(const QString &name, const QString &subKey)
{
    const QVariant v = Value(KeyPath(name, subKey));
    if (!v.isValid()) return 0;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok) return 0;
    // A DWORD read back as a 32-bit signed integer: 0..4294967295 (what a DWORD holds) or, as
    // written by this program, -2147483648..-1. Anything else is no DWORD and reads as 0 (like
    // a value that is not a number), so that InitSettings repairs it instead of keeping only
    // its low 32 bits.
    if (n < qlonglong(INT_MIN) || n > qlonglong(UINT_MAX)) return 0;
    return int(quint32(quint64(n) & 0xFFFFFFFFu));
}

bool WriteIntSetting(const QString &name, int value, const QString &subKey)
{
    return Store(KeyPath(name, subKey), value);
}

int FirstLastAutoDefault(int n)
{
    switch (n) {
    case 1: return 25;
    case 2: return 35;
    case 3: return 40;
    default: return 0;
    }
}

void InitSettings()
{
    {
        // The root "key" of an INI file exists once the file does; make sure it does.
        const auto s = OpenStore();
        s->sync();
    }
    const QString sub = QString::fromLatin1(FirstLastAutoKey);
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("Filter%1").arg(i);
        const int v = ReadIntSetting(name, sub);
        if (v <= 0 || v > 100) WriteIntSetting(name, FirstLastAutoDefault(i), sub);
    }
}

void UseSettingsFile(const QString &iniPath)
{
    {
        QMutexLocker lock(&overrideMutex);
        overridePath = iniPath;
    }
    QMutexLocker lock(&unsavedMutex);
    unsaved.clear();
    storeProblem.clear();
    storeProblemReported = false;
}

QString TakeSettingsStoreProblem()
{
    QMutexLocker lock(&unsavedMutex);
    if (storeProblem.isEmpty()) return QString();
    storeProblemReported = true;
    return std::exchange(storeProblem, QString());
}

QString SettingsLocation()
{
    return OpenStore()->fileName();
}

// ---- checked writes ------------------------------------------------------------------------------

QString WriteSettingsChecked(const QString &subKey, const QList<QPair<QString, QString>> &values)
{
    const auto s = OpenStore();
    for (const auto &[name, value] : values) s->setValue(KeyPath(name, subKey), value);
    s->sync();
    if (s->status() == QSettings::NoError) return QString();
    // QSettings says only "access error"; ask the file system what is wrong with the file.
    const QString path = s->fileName();
    const QFileInfo info(path);
    QString reason;
    if (info.isDir()) {
        reason = QStringLiteral("Is a directory");
    } else {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite | QIODevice::Append)) reason = f.errorString();
        else if (!QFileInfo(info.absolutePath()).isWritable()) reason = QStringLiteral("Permission denied");
    }
    if (reason.isEmpty())
        reason = s->status() == QSettings::FormatError ? QStringLiteral("The file is not a valid settings file")
                                                        : QStringLiteral("Access error");
    return path + QStringLiteral(": ") + reason;
}
