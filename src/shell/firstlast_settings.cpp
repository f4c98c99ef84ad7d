/*
 * Reads the three First/Last Auto percentages from the FirstLastAuto settings key and converts
 * them to the forecast's form. The start-up variant then replaces any value outside 1..100 with
 * the default for that filter number.
 */
#include "shell/firstlast_settings.h"

#include "forecast/prognoz_sources.h"
#include "shell/settings.h"

FirstLastAutoSettings ReadFirstLastAutoSettings()
{
    const QString key = QString::fromLatin1(FirstLastAutoKey);
    FirstLastAutoSettings p;
    p.filter1 = ReadIntSetting(QStringLiteral("Filter1"), key);
    p.filter2 = ReadIntSetting(QStringLiteral("Filter2"), key);
    p.filter3 = ReadIntSetting(QStringLiteral("Filter3"), key);
    return p;
}

FirstLastAutoPercents ReadFirstLastAutoPercents() { return ToPrognozPercents(ReadFirstLastAutoSettings()); }

FirstLastAutoPercents StartupFirstLastAutoPercents()
{
    FirstLastAutoPercents p = ReadFirstLastAutoPercents();
    // Pointers to the three fields let one loop repair them all. i + 1 is the filter's number, so
    // a stored 0 for Filter2 becomes FirstLastAutoDefault(2).
    int *values[3] = {&p.filter1, &p.filter2, &p.filter3};
    for (int i = 0; i < 3; ++i)
        if (*values[i] <= 0 || *values[i] > 100) *values[i] = FirstLastAutoDefault(i + 1);
    return p;
}
