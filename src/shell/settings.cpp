// The settings store over QSettings.
#include "shell/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <memory>

namespace {
// overridePath is written only by UseSettingsFile and read only by OpenStore, both under
// overrideMutex; an empty path selects the normal per-user store.
QMutex overrideMutex;
QString overridePath; // guarded by overrideMutex

// Each call builds a fresh QSettings, so each public function opens the store once and closes it
// when the returned pointer leaves its scope. A non-empty override wins. The lock is released
// before the platform store is built.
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
    // QSettings separates groups with "/", so the backslashes of a registry-style subKey become
    // group separators. Leading and trailing separators are stripped, so "" or "\" gives the root.
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.endsWith(QLatin1Char('/'))) g.chop(1);
    while (g.startsWith(QLatin1Char('/'))) g.remove(0, 1);
    return g;
}

QString KeyPath(const QString &name, const QString &subKey)
{
    const QString g = GroupPath(subKey);
    // Example: ("Filter1", "Settings\FirstLastAuto") gives "Settings/FirstLastAuto/Filter1", and
    // an empty subKey gives "Filter1" at the root.
    return g.isEmpty() ? name : g + QLatin1Char('/') + name;
}
} // namespace

QString ReadSetting(const QString &name, const QString &subKey)
{
    const auto s = OpenStore();
    const QVariant v = s->value(KeyPath(name, subKey));
    // A missing key reads as an empty text, the same as a stored empty text.
    if (!v.isValid()) return QString();
    // An INI file edited by hand may hold a text with commas unquoted, which reads as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void WriteSetting(const QString &name, const QString &value, const QString &subKey)
{
    const auto s = OpenStore();
    s->setValue(KeyPath(name, subKey), value);
    // sync writes the value out at once instead of when the store is destroyed.
    s->sync();
}

int ReadIntSetting(const QString &name, const QString &subKey)
{
    const auto s = OpenStore();
    const QVariant v = s->value(KeyPath(name, subKey));
    // A missing key or a text that does not parse as an integer after trimming reads as 0.
    if (!v.isValid()) return 0;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok) return 0;
    // A DWORD read back as a 32-bit signed integer.
    return int(quint32(quint64(n) & 0xFFFFFFFFu));
}

void WriteIntSetting(const QString &name, int value, const QString &subKey)
{
    const auto s = OpenStore();
    s->setValue(KeyPath(name, subKey), value);
    s->sync();
}

// Any n outside 1..3 gives 0.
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
        // A stored 0 also covers a missing or unparsable value, so these get repaired too.
        // Example: a Filter2 of 150 becomes 35, while 1..100 are kept.
        if (v <= 0 || v > 100) WriteIntSetting(name, FirstLastAutoDefault(i), sub);
    }
}

void UseSettingsFile(const QString &iniPath)
{
    QMutexLocker lock(&overrideMutex);
    // This applies from the next OpenStore call on, because each function opens its own store.
    overridePath = iniPath;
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
    // The status is read after sync, so a failure to write the file itself is also caught.
    if (s->status() == QSettings::NoError) return QString();
    // QSettings says only "access error"; ask the file system what is wrong with the file.
    const QString path = s->fileName();
    const QFileInfo info(path);
    QString reason;
    if (info.isDir()) {
        reason = QStringLiteral("Is a directory");
    } else {
        QFile f(path);
        // Append mode tests write access without truncating the file.
        if (!f.open(QIODevice::ReadWrite | QIODevice::Append)) reason = f.errorString();
        else if (!QFileInfo(info.absolutePath()).isWritable()) reason = QStringLiteral("Permission denied");
    }
    // When the file system finds nothing wrong, the reason falls back to the QSettings status.
    if (reason.isEmpty())
        reason = s->status() == QSettings::FormatError ? QStringLiteral("The file is not a valid settings file")
                                                        : QStringLiteral("Access error");
    return path + QStringLiteral(": ") + reason;
}
