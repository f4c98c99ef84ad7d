/*
 * Lists three candidate places for the manual, in order: beside the executable, in
 * ../share/doc/drawmancer relative to it, and under /usr/share/doc/drawmancer. FindManual returns
 * the first that is an existing regular file.
 */
#include "shell/manual.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QStringList ManualPlaces(const QString &appDir)
{
    const QString name = QString::fromUtf8(ManualFileName);
    const QDir dir(appDir);
    // cleanPath folds the "../" step, so the second place is a normalised absolute or relative
    // path rather than one with a literal parent step.
    return {dir.filePath(name), QDir::cleanPath(dir.filePath(QStringLiteral("../share/doc/drawmancer/") + name)),
            QStringLiteral("/usr/share/doc/drawmancer/") + name};
}

QString FindManual(const QString &appDir)
{
    for (const QString &path : ManualPlaces(appDir))
        if (QFileInfo(path).isFile()) return path;
    return QString();
}
