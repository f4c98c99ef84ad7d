/*
 * Tallies combinations by how many of their values are among the drawn balls, and prints the tally
 * with its shares. ReLoad counts into a local array and replaces WinStat and TotalComb only after
 * every row is done, so a cancelled reload keeps the old results. Print reads those fields and
 * appends or inserts lines.
 */
#include "tables/statistic.h"

#include "tables/frequency.h"

#include <algorithm>
#include <cstdint>
#include <utility>

QString WinStatisticText(WinStatisticTextId id, Lang lang)
{
    switch (id) {
    case WinStatisticTextId::TotalCombinations:
        return Tr(lang, "Total Combinations    = ", "Всего Комбинаций      = ");
    case WinStatisticTextId::CountMatches: return Tr(lang, "Count matches ", "Совпадений    ");
    }
    return {};
}

bool TWinStatistic::ReLoad(const iArray2D &table, const iArray &balls, const ProgressFn &progress)
{
    size_t longest = 0;
    for (const iArray &row : table) longest = std::max(longest, row.size());
    // A row whose matches exceed m, which is possible when a value repeats in the row, is not
    // tallied.
    const size_t m = std::min(longest, balls.size());
    iArray stat(m + 1, 0);

    // Membership of the balls: a 256-bit mask for 0..255, a scan for anything else.
    std::uint64_t mask[4] = {0, 0, 0, 0};
    bool outside = false;
    for (int b : balls) {
        // b >> 6 picks the word and b & 63 the bit, so 130 sets bit 2 of word 2.
        if (b >= 0 && b <= 255) mask[b >> 6] |= std::uint64_t(1) << (b & 63);
        else outside = true;
    }
    const qint64 rows = qint64(table.size());
    for (qint64 i = 0; i < rows; ++i) {
        size_t matches = 0;
        for (int v : table[size_t(i)]) {
            if (v >= 0 && v <= 255) matches += (mask[v >> 6] >> (v & 63)) & 1;
            else if (outside) matches += std::find(balls.begin(), balls.end(), v) != balls.end();
        }
        if (matches <= m) ++stat[matches];
        // Progress is reported after every 4096 rows (i = 4095, 8191, ...). Cancelling returns
        // before the fields are assigned.
        if (progress && (i & 4095) == 4095 && !progress(i + 1, rows)) return false;
    }
    WinStat = std::move(stat);
    // The row count is clamped so that it fits the int field.
    TotalComb = int(std::min<qint64>(rows, INT32_MAX));
    return true;
}

void TWinStatistic::Print(Report &r, int iLine, Lang lang) const
{
    // An insert position past the end is clamped to the line count, which appends.
    int at = iLine < 0 ? -1 : std::min(iLine, r.LineCount());
    auto put = [&](const QString &text) {
        if (at < 0) r.Add(text);
        else r.Insert(at++, text);
    };
    put(Zagolovok);
    put(WinStatisticText(WinStatisticTextId::TotalCombinations, lang) +
        PadLeft(11, GroupThousands(qint64(TotalComb))));
    const iArray &stat = WinStat;
    for (size_t m = 0; m < stat.size(); ++m) {
        QString s = WinStatisticText(WinStatisticTextId::CountMatches, lang) + FormatInt(2, qint64(m)) +
                    QLatin1String("      = ") + PadLeft(11, GroupThousands(qint64(stat[m])));
        // The last line (m = M) gets no percentage, and an empty table gets none at all. For
        // example, 23 of 160 prints " 14.375%".
        if (m + 1 < stat.size() && TotalComb > 0)
            s += QLatin1String("    ") + PadLeft(6, FormatCountPercent(3, stat[m], TotalComb)) +
                 QLatin1Char('%');
        put(s);
    }
}
