/*
 * Builds the bonus table for one draw. Refresh walks back from draw Next-1 over a window of
 * 10*MeanIntervalX10 draws and collects each draw's even count and its CountSleepy count. It turns
 * each series into [value, bonus] rows through BonusRows and fetches the Karnauh pairs. SetNext
 * recomputes only on a new draw or the first call. The lookups read the stored rows, and Print and
 * BonusTableReport render them into a Report.
 */
#include "forecast/bonus_table.h"

#include "analyses/Karnauh.h"
#include "common/arrays.h"
#include "common/combi_counters.h"
#include "common/history.h"

#include <algorithm>

namespace {

// Round(num / den), halves to even. Exact for these small integers: a quotient that is exactly
// a half is a double, and any other quotient lies too far from a half to be rounded onto one.
qint64 RoundRatio(qint64 num, qint64 den) { return RoundHalfEven(double(num) / double(den)); }

// Bounds are inclusive: P 20 gives level 0 and 21 gives 1.
int LevelOf(qint64 p)
{
    if (p <= 20) return 0;
    if (p <= 40) return 1;
    if (p <= 60) return 2;
    if (p <= 80) return 3;
    return 4;
}

int BonusOf(const iArray2D &rows, int count)
{
    // Counts without a row get 0, a neutral bonus.
    for (const iArray &r : rows)
        if (r.size() >= 2 && r[0] == count) return r[1];
    return 0;
}

void AddBonusLines(Report &r, const char *label, const iArray2D &rows)
{
    QString values = QString::fromUtf8(label), bonuses = QStringLiteral("Бонус:      ");
    for (const iArray &row : rows) {
        values += FormatInt(5, row[0]);
        bonuses += row[1] < 0 ? PadLeft(5, QStringLiteral(".")) : FormatInt(5, row[1]);
    }
    r.Add(values);
    r.Add(bonuses);
    r.Add(QString(62, QLatin1Char('-')));
    r.Add(QString());
}

} // namespace

iArray2D BonusRows(const iArray &seq, int maxValue)
{
    const int values = std::max(0, maxValue + 1);
    std::vector<qint64> c(size_t(values), 0);
    if (!seq.empty())
        for (size_t j = 0; j + 1 < seq.size(); ++j)
            if (seq[j + 1] == seq[0] && seq[j] >= 0 && seq[j] < values) ++c[size_t(seq[j])];
    qint64 s = 0;
    for (qint64 x : c) s += x;
    std::vector<qint64> p(size_t(values), 0);
    if (s != 0) {
        // In that example both P values are 500, M is 500, and both rescale to 100, which is level
        // 4. Every other value gets level 0 and C 0, so -100.
        for (int v = 0; v < values; ++v) p[size_t(v)] = RoundRatio(1000 * c[size_t(v)], s);
        const qint64 m = values ? *std::max_element(p.begin(), p.end()) : 0;
        if (m != 0)
            for (qint64 &x : p) x = RoundRatio(100 * x, m);
    }
    iArray2D rows;
    rows.reserve(size_t(values));
    for (int v = 0; v < values; ++v) {
        const int level = s == 0 ? 0 : LevelOf(p[size_t(v)]);
        qint64 cv = c[size_t(v)];
        // The 5 % cut only zeroes C, so -100 needs both a zero C and level 0.
        if (s != 0 && 20 * cv < s) cv = 0; // C(v) / S < 0.05
        rows.push_back({v, cv == 0 && level == 0 ? -100 : level});
    }
    return rows;
}

void TBonusTable::SetNext(const Lottery &lottery, int next)
{
    if (computed_ && next == Next) return;
    Next = next;
    Refresh(lottery);
}

void TBonusTable::Refresh(const Lottery &lottery)
{
    computed_ = true;
    const int k = std::max(0, lottery.K);
    const int window = 10 * MeanIntervalX10(1, 1, lottery.K, lottery.N);
    iArray even, cons;
    even.reserve(size_t(std::max(0, window)));
    cons.reserve(size_t(std::max(0, window)));
    for (int j = 0; j < window; ++j) {
        // A missing draw (Row returns nullptr) counts 0 for both kinds.
        const iArray *row = lottery.Row(qint64(Next) - 1 - j);
        if (!row) {
            even.push_back(0);
            cons.push_back(0);
            continue;
        }
        // Column 0 holds the draw number and is skipped.
        const iArray balls(row->begin() + 1, row->end());
        even.push_back(CountEven(balls));
        cons.push_back(CountSleepy(balls, lottery.N));
    }
    Even = BonusRows(even, k);
    Consecutive = BonusRows(cons, k - 1);
    Karnauh = CreateKarnauhAutoFilter(lottery, Next, 2);
}

int TBonusTable::EvenBonus(int count) const { return BonusOf(Even, count); }
int TBonusTable::ConsecutiveBonus(int count) const { return BonusOf(Consecutive, count); }

bool TBonusTable::HoldsKarnauhPair(const iArray &range) const
{
    for (const iArray &pair : Karnauh)
        if (CountMatches(pair, range) == 2) return true;
    return false;
}

void TBonusTable::Print(Report &r, const Lottery &lottery) const
{
    r.Add(QStringLiteral("Таблица Бонусов для тиража #") + QString::number(Next));
    r.Add(QString());
    AddBonusLines(r, "Четные:     ", Even);
    AddBonusLines(r, "Слипы:      ", Consecutive);
    const QString label = QStringLiteral("Карнаух:    ");
    QString pairs;
    for (const iArray &pair : Karnauh) pairs += FormatNumbers(3, pair) + QStringLiteral(" .. ");
    const int line = r.Add(label + pairs);
    // The pairs text starts after the label, so its length is the column offset.
    r.HighlightNumbers(GetDrawBalls(lottery, Next), line, int(label.size()), pairs, HlStyle::Hit);
    r.Add(QString(62, QLatin1Char('-')));
    r.Add(QString());
}

Report BonusTableReport(const Lottery &lottery, int draw)
{
    TBonusTable table;
    table.SetNext(lottery, draw);
    Report r;
    table.Print(r, lottery);
    return r;
}
