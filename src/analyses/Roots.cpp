// Roots: the neighbourhood of each number in the draw before.
#include "analyses/Roots.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"

// Flags draw-1's balls that lie in 1..N, then sums three flags on the circle for each x. For
// example, with N = 80 and draw-1 holding 1 and 80, x = 1 counts 80, 1 and 2, giving 2. With N ≤ 0
// the table is empty.
iArray GetRootsTable(const Lottery &lottery, int draw)
{
    const int n = std::max(0, lottery.N);
    iArray table(size_t(n), 0);
    if (n == 0) return table;
    std::vector<bool> drawn(size_t(n) + 1, false);
    for (int b : GetDrawBalls(lottery, qint64(draw) - 1))
        if (b >= 1 && b <= n) drawn[size_t(b)] = true;
    for (int x = 1; x <= n; ++x) {
        const int before = x == 1 ? n : x - 1;
        const int after = x == n ? 1 : x + 1;
        table[size_t(x - 1)] = int(drawn[size_t(before)]) + int(drawn[size_t(x)]) + int(drawn[size_t(after)]);
    }
    return table;
}

// A number outside 1..N, or beyond the table's size, gets 0 before sorting.
iArray GetDrawRoots(const iArray &numbers, const iArray &table)
{
    iArray roots;
    roots.reserve(numbers.size());
    for (int x : numbers) roots.push_back(x >= 1 && size_t(x) <= table.size() ? table[size_t(x - 1)] : 0);
    SortArray(roots, true);
    return roots;
}

// Lists draws t-20 to t-1. Each line builds its own table from the draw before it, so 20 tables
// are built.
Report RootsReport(const Lottery &lottery, Lang lang, int draw)
{
    const qint64 t = draw;
    Report r;
    r.Add(Tr(lang, "Korni. Draws # ", "Корни. Тиражи # ") + QString::number(t - 20) + QLatin1Char('-') +
          QString::number(t - 1));
    r.Add(QString());
    // The 5 × K blanks match the width-5 number columns, so "Korni" heads the roots.
    r.Add(Tr(lang, "Draw #       Numbers", "Тираж        Шары   ") + QString(5 * std::max(0, lottery.K), QLatin1Char(' ')) +
          Tr(lang, "  Korni", "  Корни"));
    for (qint64 d = t - 20; d <= t - 1; ++d) {
        const iArray numbers = GetDrawBalls(lottery, d, true);
        const iArray roots = GetDrawRoots(numbers, GetRootsTable(lottery, int(d)));
        r.Add(FormatInt(6, d) + QString(4, QLatin1Char(' ')) + FormatNumbers(5, numbers) +
              QString(12, QLatin1Char(' ')) + FormatNumbers(2, roots));
    }
    r.Add(QString());
    r.Add(QString(79, QLatin1Char('-')));
    r.Add(QString());
    r.Add(QString(45, QLatin1Char('-')));
    return r;
}

const PanelDef &KorniPanelDef()
{
    static const PanelDef def{
        "PanelKorni", "Корни", "Корни",
        {
            {.name = "btnKorniShow", .kind = CtlKind::Button, .eng = "Show", .rus = "Show"},
        }};
    return def;
}
