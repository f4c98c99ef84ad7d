/*
 * Keeps a pool's rows in two forms, Ranges with their scores and PoolTable with the bare numbers,
 * and fills, scores, orders and prints them. CreateTable sizes both, a LoadTable fills Ranges and
 * copies it into PoolTable through Synchronize(true), and SetWin and SetBonus write per-row scores
 * into Ranges only. SortByBonus reorders Ranges and then copies it back into PoolTable. PrintPool
 * reads Ranges, while Deviation reads PoolTable, so the deviation reflects Ranges only as of the
 * last Synchronize(true).
 */
#include "tools/pool.h"

#include "common/arrays.h"
#include "common/combi_counters.h"
#include "forecast/bonus_table.h"

#include <algorithm>
#include <utility>

void TPool::CreateTable()
{
    const size_t n = size_t(std::max(0, PoolSize));
    if (Ranges.size() != n) Ranges.assign(n, TSmartRange{});
    for (TSmartRange &r : Ranges) {
        // Every entry is reset, even when the vector was kept, so no Range or score from an
        // earlier run survives.
        r = TSmartRange{};
        r.RangeSize = RangeSize;
    }
    PoolTable.assign(n, iArray());
}

void TPool::LoadTable(const SeedSource &) { Synchronize(true); }

void TPool::Synchronize(bool toTable)
{
    if (toTable) {
        PoolTable.resize(Ranges.size());
        // Plain copies of the numbers; Win and the bonuses stay only in Ranges.
        for (size_t i = 0; i < Ranges.size(); ++i) PoolTable[i] = Ranges[i].Range;
        return;
    }
    const size_t n = std::min(PoolTable.size(), Ranges.size());
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < Ranges.size(); ++j)
            if (Ranges[j].Range == PoolTable[i]) std::swap(Ranges[j], Ranges[i]);
}

void TPool::SetWin(const iArray &balls)
{
    for (TSmartRange &r : Ranges) r.Win = CountMatches(balls, r.Range);
}

void TPool::SetBonus(TBonusTable &bonus, const Lottery &lottery)
{
    bonus.SetNext(lottery, Next);
    for (TSmartRange &r : Ranges) {
        // Example: BonusEven 3, BonusCons -2 and a held Karnauh pair give BonusTotal 3 - 2 - 100 =
        // -99.
        r.BonusEven = bonus.EvenBonus(CountEven(r.Range));
        r.BonusCons = bonus.ConsecutiveBonus(CountSleepy(r.Range, lottery.N));
        r.BonusKarnauh = bonus.HoldsKarnauhPair(r.Range) ? -100 : 0;
        r.BonusTotal = r.BonusEven + r.BonusCons + r.BonusKarnauh;
    }
}

void TPool::SortByBonus(bool up)
{
    // The bonus as an extra last column, a stable sort by it, the column removed; then Ranges
    // follows the table's order. Rows that are equal carry equal bonuses, so the exchange of
    // Synchronize(false) cannot mix their fields up.
    PoolTable.resize(Ranges.size());
    for (size_t i = 0; i < Ranges.size(); ++i) {
        PoolTable[i] = Ranges[i].Range;
        PoolTable[i].push_back(Ranges[i].BonusTotal);
    }
    // Sort the row indexes rather than the rows, so that the stable order is by position even
    // where rows of different lengths would put the bonus in different columns.
    std::vector<size_t> order(Ranges.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // Only the appended last element is compared, so rows of any length sort by bonus alone;
        // up = false puts the largest first.
        return up ? PoolTable[a].back() < PoolTable[b].back() : PoolTable[a].back() > PoolTable[b].back();
    });
    std::vector<TSmartRange> sorted;
    sorted.reserve(Ranges.size());
    for (size_t i : order) sorted.push_back(std::move(Ranges[i]));
    Ranges = std::move(sorted);
    // Rewrites every PoolTable row from its Range, which drops the bonus column appended above and
    // leaves the table in the new order.
    Synchronize(true);
}

bool TPool::PrintPool(Report &r, const iArray &balls, Lang lang, const ProgressFn &progress) const
{
    // For any other layout the head is one empty line and the rows carry no Bonus or Win columns.
    const bool known = PrintPoolType >= 0 && PrintPoolType <= 2;
    // The pool heading is padded to 3 * RangeSize + 10 characters, e.g. 28 for rows of 6 numbers.
    r.Add(known ? PadRight(3 * RangeSize + 10, Tr(lang, "   ##       Pool:     ", "   ##       Пул:      ")) +
                      Tr(lang, "        Bonus    Win", "        Бонус    Win")
                : QString());
    iArray hits;
    for (size_t i = 0; i < Ranges.size(); ++i) {
        // Checked at rows 1023, 2047 and so on, so a pool of fewer than 1024 rows never calls
        // progress; the count passed is the number of rows already printed.
        if (progress && i % 1024 == 1023 && !progress(qint64(i), qint64(Ranges.size()))) return false;
        const TSmartRange &e = Ranges[i];
        const QString numbers = FormatNumbers(3, e.Range);
        QString line;
        line.reserve(numbers.size() + 32);
        line += FormatInt(5, qint64(i) + 1);
        line += QStringLiteral("     ");
        line += numbers;
        line += QStringLiteral("        ");
        const QString bonus = FormatInt(5, e.BonusTotal) + QStringLiteral("  ");
        switch (PrintPoolType) {
        case 0: line += bonus + FormatInt(5, e.Win); break;
        // Layout 1 shows a zero win as a dot; layout 2 shows zero as blanks and one as a dot, e.g.
        // wins 0, 1 and 3 print as five blanks, "    ." and "    3".
        case 1: line += bonus + (e.Win == 0 ? PadLeft(5, QStringLiteral(".")) : FormatInt(5, e.Win)); break;
        case 2:
            line += bonus + (e.Win == 0   ? QString(5, QLatin1Char(' '))
                             : e.Win == 1 ? PadLeft(5, QStringLiteral("."))
                                          : FormatInt(5, e.Win));
            break;
        default: break;
        }
        const int at = r.Add(line);
        // Only the balls the row holds can be found in its numbers.
        hits.clear();
        for (int b : balls)
            if (InArray(b, e.Range)) hits.push_back(b);
        // Column 10 is where numbers starts in the line: the five-character row number plus five
        // blanks.
        r.HighlightNumbers(hits, at, 10, numbers, HlStyle::Hit);
    }
    return true;
}

double TPool::Deviation(int lottoN) const { return PoolBalanceRatio(PoolTable, lottoN); }

QString PoolDeviationLine(double deviation, const QString &label)
{
    // An exact 0, which Deviation returns when the smallest counts sum to 0, prints as the
    // placeholder instead of 0.000.
    return label + (deviation == 0 ? QStringLiteral("x.xxx") : FormatFixed(deviation, 3));
}

QString PoolDeviationLine(double deviation, Lang lang)
{
    return PoolDeviationLine(deviation, Tr(lang, "Pool Deviation = ", "Разброс Шаров Пула = "));
}
