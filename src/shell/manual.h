#pragma once
// Where the manual is: "Drawmancer. Manual.pdf" beside the executable (a build) or in the
// installed documentation folder (<prefix>/share/doc/drawmancer).
#include <QString>
#include <QStringList>

inline constexpr const char *ManualFileName = "Drawmancer. Manual.pdf";

// The manual's full path for a program whose executable lies in `appDir`; empty when it is not
// found in any of the places it is looked for.
QString FindManual(const QString &appDir);
// The places FindManual looks, in order.
QStringList ManualPlaces(const QString &appDir);
