#pragma once
// The settings store: string and integer values below one per-user key. On Windows
// the registry key HKEY_CURRENT_USER\Software\Drawmancer; elsewhere an INI file in the user's
// configuration folder (QSettings IniFormat, UserScope, "Drawmancer/Drawmancer.ini"), which tests
// redirect with QSettings::setPath or UseSettingsFile. Every call opens the store, does its one
// read or write and closes it again.
#include <QList>
#include <QPair>
#include <QString>

// subKey: "" for the root, otherwise a path such as "Settings\FirstLastAuto" (backslashes or
// slashes; a trailing backslash makes no difference).
QString ReadSetting(const QString &name, const QString &subKey = QString());
void WriteSetting(const QString &name, const QString &value, const QString &subKey = QString());
int ReadIntSetting(const QString &name, const QString &subKey = QString());
void WriteIntSetting(const QString &name, int value, const QString &subKey = QString());

// Creates the root key when missing and repairs Filter1..3 of "Settings\FirstLastAuto"
// (values <= 0 or > 100 become 25, 35, 40).
void InitSettings();

inline constexpr const char *FirstLastAutoKey = "Settings\\FirstLastAuto";
// Default of FilterN (n = 1..3): 25, 35, 40.
int FirstLastAutoDefault(int n);

// Redirects the store to an INI file at this path (empty: back to the normal store). For tests
// and for running from a portable folder; never needed in normal use.
void UseSettingsFile(const QString &iniPath);
// Where the store lives now (a registry key or the INI file's path), for messages and help.
QString SettingsLocation();

// ---- checked writes
// Writes several string values under one sub-key in one opening of the store and reports
// whether they reached it: an empty text on success, otherwise the system's error text (for
// an INI file, what the file system said about it). Nothing is half-reported as saved.
QString WriteSettingsChecked(const QString &subKey, const QList<QPair<QString, QString>> &values);
