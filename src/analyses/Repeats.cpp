// Repeats and its Statistic.
#include "analyses/Repeats.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <algorithm>

namespace {

// Upper bound of the History spin.
constexpr int SpinMax = 9999;

// The 79-dash rule that ends each section of both reports.
QString Rule() { return QString(79, QLatin1Char('-')); }
// Fifteen blanks, passed to HistoryHeader as the prefix before its draw numbers.
QString Prefix15() { return QString(15, QLatin1Char(' ')); }

// The previous sets of many draws at once. For every row q of [lo, hi] (0-based rows, q may be
// below 0) and number x: latest[q][x] = the latest row <= q holding x. x is in the previous set
// ending at row q when latest[q][x] > q - count. One forward sweep over the rows.
class PreviousSets {
public:
    // Starts the sweep count - 1 rows before lo. That way, latest_ at row lo already reflects
    // every row of the first previous set; older rows fail the test in Contains anyway. For
    // example, with count 3 and lo 10, the sweep starts at row 8. Memory is (hi - lo + 1) × (N +
    // 1) ints, and N is clamped to 0..255.
    PreviousSets(const Lottery &lottery, qint64 lo, qint64 hi, int count)
        : lottery_(lottery), n_(std::clamp(lottery.N, 0, 255)), count_(count)
    {
        const qint64 rows = qint64(lottery.draws.size());
        lo_ = std::max<qint64>(lo, 0);
        hi_ = std::min(hi, rows - 1);
        // When nothing of the range lies in the table, latest_ stays empty. Contains then returns
        // false for every row, so every total and win is 0.
        if (hi_ < lo_) return;
        latest_.assign(size_t(hi_ - lo_ + 1) * size_t(n_ + 1), -1);
        std::vector<int> cur(size_t(n_) + 1, -1);
        for (qint64 q = std::max<qint64>(0, lo_ - count_ + 1); q <= hi_; ++q) {
            const iArray &row = lottery.draws[size_t(q)];
            // Balls are read from column 1; column 0 is skipped. Values outside 1..N are ignored.
            for (size_t b = 1; b < row.size(); ++b)
                if (row[b] >= 1 && row[b] <= n_) cur[size_t(row[b])] = int(q);
            if (q >= lo_) std::copy(cur.begin(), cur.end(), latest_.begin() + qsizetype((q - lo_) * (n_ + 1)));
        }
    }
    // Rows outside the built range, including negative rows before the table, contain nothing.
    // Example: with count 2 and q = 20, a latest row of 19 passes (19 > 18), but 18 does not.
    bool Contains(qint64 q, int x) const
    {
        if (q < lo_ || q > hi_ || x < 1 || x > n_) return false;
        const int latest = latest_[size_t((q - lo_) * (n_ + 1) + x)];
        return latest >= 0 && latest > q - count_;
    }
    // Win and total of draw d with the set ending at draw d - indent.
    RepeatsWin Of(qint64 d, int indent) const
    {
        RepeatsWin w;
        // Turns draw d into its row and steps back `indent` rows, giving the last row of the
        // previous set.
        const qint64 q = d - indent - lottery_.firstDrawNumber;
        for (int x = 1; x <= n_; ++x) w.total += Contains(q, x) ? 1 : 0;
        // A draw that is not in the table keeps win 0, but its total is still counted.
        if (const iArray *row = lottery_.Row(d))
            for (size_t b = 1; b < row->size(); ++b) w.win += Contains(q, (*row)[b]) ? 1 : 0;
        return w;
    }

private:
    const Lottery &lottery_;
    int n_ = 0, count_ = 1;
    qint64 lo_ = 0, hi_ = -1;
    std::vector<int> latest_;
};

// The win is right-aligned in two places, followed by a dot and the total, and the whole is padded
// to five. For example, win 3 and total 6 gives " 3.6 ".
QString PairText(const RepeatsWin &w) { return PadRight(5, PadLeft(2, QString::number(w.win)) + QLatin1Char('.') + QString::number(w.total)); }

} // namespace

// No range checks are made here; the reports raise count, indent, history and the number of
// indents to at least 1.
RepeatsOptions RepeatsOptions::FromValues(const ControlValues &v)
{
    RepeatsOptions o;
    o.history = v.Int(QStringLiteral("seRepeatsHistory"));
    o.count = v.Int(QStringLiteral("seRepeatsCount"));
    o.otstup = v.Int(QStringLiteral("seRepeatsOtstup"));
    o.numOtstup = v.Int(QStringLiteral("seRepeatsNumOtstup"));
    o.statSelect = v.Int(QStringLiteral("seRepeatsStatSelect"));
    o.select = v.Bool(QStringLiteral("checkRepeatsStatSelect"));
    return o;
}

// Computes one draw directly from the table, without PreviousSets. It gives a single value where
// the reports use the batched sweep.
RepeatsWin RepeatsWinOf(const Lottery &lottery, qint64 d, int indent, int count)
{
    const iArray set = GetDrawsNumbers(lottery, d - indent, count, false);
    return {CountMatches(GetDrawBalls(lottery, d), set), int(set.size())};
}

Report RepeatsReport(const Lottery &lottery, Lang lang, int draw, const RepeatsOptions &o)
{
    const int T = ClampAnalysedDraw(lottery, draw);
    const int H = std::max(1, o.history), C = std::max(1, o.count), I = std::max(1, o.otstup);
    const qint64 first = lottery.firstDrawNumber;
    // Covers exactly the rows queried below. The current draw needs row T - I - first, and the
    // oldest history entry needs row T - H - I - first. For example, with T = 1000, H = 100, I = 1
    // and first = 1, the rows are 898..998.
    const PreviousSets sets(lottery, qint64(T) - H - I - first, qint64(T) - I - first, C);
    // Highlights, the red frequency mark and ShowWin are used only when draw T's balls are in the
    // table.
    const bool known = IsDrawKnown(lottery, T);

    Report r;
    r.Add(Tr(lang, "Repeats. Previous ", "Повторы предыдущих ") + QString::number(C) +
          Tr(lang, " Draws.", " тиражей."));
    r.Add(QString());
    r.Add(Tr(lang, "          Win.Total    The Balls for the Draw # ", "          Win.Total    Шары для тиража # ") +
          QString::number(T));
    const RepeatsWin now = sets.Of(T, I);
    const iArray setT = GetDrawsNumbers(lottery, qint64(T) - I, C, false);
    const QString head = Tr(lang, "Repeats:   ", "Повторы:   ") + PairText(now) + QStringLiteral("  ...  ");
    const QString list = FormatNumbers(0, setT);
    // The highlight starts at the head's length, so the positions index into the printed list and
    // not into the label.
    const int line = r.Add(head + list);
    if (known) r.HighlightNumbers(GetDrawBalls(lottery, T), line, int(head.size()), list, HlStyle::Hit);
    r.Add(QString());
    r.Add(Rule());

    iArray wins, totals;
    wins.reserve(size_t(H));
    totals.reserve(size_t(H));
    QString pairs;
    // Newest first: wins[0] belongs to draw T-1, and wins[H-1] belongs to draw T-H.
    for (int j = 1; j <= H; ++j) {
        const RepeatsWin w = sets.Of(qint64(T) - j, I);
        wins.push_back(w.win);
        totals.push_back(w.total);
        pairs += PairText(w);
    }
    const QString indent = QString::number(I) + QLatin1Char(')');
    r.Add(HistoryHeader(T - 1, T - H,
                        Tr(lang, ". Win.Total History <-- <-- (Indent = ", ". История Win.Total <-- <-- (Отступ = ") +
                            indent,
                        Prefix15()));
    r.Add(Tr(lang, "Repeats:      ", "Повторы:      ") + pairs);
    r.Add(QString());
    r.Add(HistoryHeader(T - 1, T - H,
                        Tr(lang, ". Win History <-- <-- (Indent = ", ". История Win <-- <-- (Отступ = ") + indent,
                        Prefix15()));
    r.Add(Tr(lang, "Repeats:     ", "Повторы:     ") + FormatNumbers(3, wins));
    r.Add(QString());
    r.Add(QString());
    r.Add(Rule());

    TFrequency f;
    f.Otbor.TableTitle = Tr(lang, "Repeats Frequency:", "Частота выпадения Повторов:");
    f.Otbor.ValueTitle = QStringLiteral("Win");
    f.Otbor.DelZero = false;
    f.Otbor.Sort = false;
    f.Otbor.PrintSteps = false;
    f.Otbor.SortSteps = false;
    f.Otbor.PrintSeries = true;
    // Marks the row of the current win in red.
    if (known) f.Otbor.SelectRed = {now.win};
    f.CreateFrequencyTable(wins);
    f.Print(r, lang);
    r.Add(QString());
    r.Add(Rule());

    TMarkovTable m;
    m.Otbor.TableTitle = Tr(lang, "Markov Chains:", "Цепи Маркова:");
    // With one previous draw, the table chains each win to the next. With more draws, it pairs
    // each total with its win, and ShowNext points at the current set's size.
    if (C == 1) {
        m.Otbor.NameMaster = Tr(lang, "Previous", "Последнее");
        m.Otbor.NameSlave = Tr(lang, "Next", "Следующее");
        m.CreateMarkovTable(wins);
        m.Otbor.ShowNext.Show = true;
    } else {
        m.Otbor.NameMaster = QStringLiteral("Total");
        m.Otbor.NameSlave = QStringLiteral("Win");
        m.Otbor.ShowNext.Show = true;
        m.Otbor.ShowNext.Value = now.total;
        m.CreateMarkovTable(totals, wins);
    }
    if (known) {
        m.Otbor.ShowWin.Show = true;
        m.Otbor.ShowWin.Value = now.win;
    }
    m.Print(r, lang);
    r.Add(QString());
    r.Add(Rule());
    return r;
}

Report RepeatsStatisticReport(const Lottery &lottery, Lang lang, int draw, const RepeatsOptions &o)
{
    const int T = ClampAnalysedDraw(lottery, draw);
    const int H = std::max(1, o.history), C = std::max(1, o.count), M = std::max(1, o.numOtstup);
    const qint64 first = lottery.firstDrawNumber;
    // Covers every query of the loops. The largest index and indent (j = H, i = M) need row T - H
    // - M - first, and j = i = 1 needs row T - 2 - first.
    const PreviousSets sets(lottery, qint64(T) - H - M - first, qint64(T) - 2 - first, C);

    Report r;
    r.Add(Tr(lang, "Repeats. Previous ", "Повторы предыдущих ") + QString::number(C) +
          Tr(lang, " Draws. (Statistic)", " тиражей (Статистика)."));
    r.Add(QString());
    r.Add(QString());
    r.Add(Rule());
    r.Add(HistoryHeader(T - 1, T - H, Tr(lang, ". Win History. Indents 1 -  ", ". История Win. Отступы 1 -  ") +
                                          QString::number(M) + QStringLiteral(".  <-- <--"),
                        Prefix15()));
    for (int i = 1; i <= M; ++i) {
        QString line = Tr(lang, "Indent ", "Отступ ") + FormatInt(2, i) + QStringLiteral(":   ");
        line.reserve(line.size() + 3 * H);
        for (int j = 1; j <= H; ++j) {
            const int w = sets.Of(qint64(T) - j, i).win;
            // With Select checked, only wins equal to statSelect are printed. Every other entry
            // becomes "  .", which keeps the three-character columns aligned.
            line += (!o.select || w == o.statSelect) ? FormatInt(3, w) : QStringLiteral("  .");
        }
        r.Add(line);
    }
    r.Add(QString());
    r.Add(Rule());
    return r;
}

const PanelDef &RepeatsPanelDef()
{
    // Built once. Its spin names are the ones RepeatsOptions::FromValues reads.
    static const PanelDef def{
        "PanelLastTira", "Repeats.", "Повторы.",
        {
            {.name = "Label91", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seRepeatsHistory", .kind = CtlKind::Spin, .min = 1, .max = SpinMax, .def = "100",
             .sameRow = true},
            {.name = "Label90", .kind = CtlKind::Label, .eng = "Number of Draws", .rus = "Число тиражей"},
            {.name = "seRepeatsCount", .kind = CtlKind::Spin, .min = 1, .max = 99, .def = "1", .sameRow = true},
            {.name = "Label92", .kind = CtlKind::Label, .eng = "Indent", .rus = "Отступ"},
            {.name = "seRepeatsOtstup", .kind = CtlKind::Spin, .min = 1, .max = 999, .def = "1", .sameRow = true},
            {.name = "btnRepeatsStatistic", .kind = CtlKind::Button, .eng = "Statistic", .rus = "Статистика"},
            {.name = "Label44", .kind = CtlKind::Label, .eng = "Num", .rus = "Кол-во"},
            {.name = "seRepeatsNumOtstup", .kind = CtlKind::Spin, .min = 1, .max = 50, .def = "10", .sameRow = true},
            {.name = "checkRepeatsStatSelect", .kind = CtlKind::Check, .def = "0", .eng = "Select", .rus = "Выделить"},
            {.name = "seRepeatsStatSelect", .kind = CtlKind::Spin, .min = 0, .max = 20, .def = "0", .sameRow = true},
        }};
    return def;
}
