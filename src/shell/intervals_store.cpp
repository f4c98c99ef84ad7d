// The stored interval sets.
#include "shell/intervals_store.h"

#include "common/arrays.h"
#include "shell/settings.h"

namespace {
constexpr int kEditMaxLength = 32767; // what a one-line edit holds
}

QString IntervalsSetKey(int setNo)
{
    // The set number is clamped and then padded to two digits: 3 gives "Intervals\Set03", -1 gives
    // Set00 and 12 gives Set09.
    return QStringLiteral("Intervals\\Set%1").arg(qBound(0, setNo, IntervalSetCount - 1), 2, 10, QLatin1Char('0'));
}

// Value names are padded the same way, so 1 gives "Interval_01".
static QString ValueName(int i) { return QStringLiteral("Interval_%1").arg(i, 2, 10, QLatin1Char('0')); }

IntervalTexts LoadIntervalsSet(int setNo)
{
    IntervalTexts t;
    const QString key = IntervalsSetKey(setNo);
    // i counts from 1 but the array is 0-based, so "Interval_01" fills t[0].
    for (int i = 1; i <= IntervalCount; ++i) t[size_t(i - 1)] = ReadSetting(ValueName(i), key).left(kEditMaxLength);
    return t;
}

IntervalsSetSaved SaveIntervalsSet(int setNo, const IntervalTexts &texts, int lottoN, Lang lang)
{
    IntervalsSetSaved saved;
    QList<QPair<QString, QString>> values;
    for (int i = 1; i <= IntervalCount; ++i) {
        // The normal form is both written and returned, so the store and the edits end up holding
        // the same text.
        saved.texts[size_t(i - 1)] = ParseNumbersEdit(texts[size_t(i - 1)], lottoN).text;
        values.append({ValueName(i), saved.texts[size_t(i - 1)]});
    }
    // All twelve values go in one write. When it fails, the normal forms are still returned for
    // the edits, and the message is joined to the store's error by a carriage return.
    const QString error = WriteSettingsChecked(IntervalsSetKey(setNo), values);
    if (!error.isEmpty())
        saved.error = Tr(lang, "The interval set %1 was not saved.", "Набор интервалов %1 не сохранен.").arg(setNo) +
                      QLatin1Char('\r') + error;
    return saved;
}

std::vector<std::pair<QString, QString>> IntervalsSetControlValues(int setNo)
{
    std::vector<std::pair<QString, QString>> v;
    const IntervalTexts t = LoadIntervalsSet(setNo);
    // Pairs follow edit order 1..IntervalCount, so applying them in order fills each edit from its
    // stored value.
    for (int i = 1; i <= IntervalCount; ++i) v.push_back({IntervalEditName(i), t[size_t(i - 1)]});
    return v;
}
