/*
 * Builds the Random Number Generator report and the Even 5x36 report, and defines both panels. The
 * generator report gets its sizes from the panel's controls through FromValues and makes a
 * TRandomPool over the available numbers. It draws each row with its own reseed, scores the rows
 * against the draw, and writes the win statistic, the deviation line and the pool. The Even report
 * writes fixed headings only. The panel definitions supply the control names and ranges that the
 * FromValues methods read.
 */
#include "tools/random_pool.h"

#include "common/arrays.h"
#include "common/history.h"
#include "tables/statistic.h"

#include <optional>

void TRandomPool::LoadTable(const SeedSource &seeds)
{
    // Each row takes one seed from seeds, so with SeedSequence(N) row k is drawn from seed N + k;
    // a row longer than SourceRange stays empty.
    for (TSmartRange &r : Ranges) r.Range = GetRandomNumbers(r.RangeSize, SourceRange, true, true, seeds);
    Synchronize(true);
}

RandomGeneratorOptions RandomGeneratorOptions::FromValues(const ControlValues &v)
{
    RandomGeneratorOptions o;
    // These names are the spin boxes of RandomNumberGeneratorPanelDef, which limit the row length
    // to 4..25 and the pool to 1..9999.
    o.rangeSize = v.Int(QStringLiteral("seRNGRangeSize"));
    o.poolSize = v.Int(QStringLiteral("seRNGPoolSize"));
    return o;
}

Even5x36Options Even5x36Options::FromValues(const ControlValues &v)
{
    Even5x36Options o;
    // These names are those of Even5x36PanelDef, which limits the row length to 5..18 and the pool
    // to 1..9999.
    o.rangeSize = v.Int(QStringLiteral("seEven5x36RangeSize"));
    o.poolSize = v.Int(QStringLiteral("seEven5x36PoolSize"));
    return o;
}

std::optional<Report> RandomGeneratorReport(const Lottery &lottery, Lang lang, int draw, const iArray &available,
                                            const RandomGeneratorOptions &options, const SeedSource &seeds,
                                            const ProgressFn &progress)
{
    const iArray balls = GetDrawBalls(lottery, draw, false);
    Report r;
    r.Add(Tr(lang, "Random Number Generator.", "Генератор Случайных Чисел."));
    r.Add(QString());
    r.Add(QString());

    TRandomPool pool;
    pool.PoolSize = options.poolSize;
    pool.RangeSize = options.rangeSize;
    pool.PrintPoolType = 2;
    pool.Next = draw;
    // Empty available means every number 1..N.
    pool.SourceRange = available.empty() ? AllNumbers(lottery.N) : available;
    // After this, Ranges holds PoolSize empty rows of length RangeSize, which the loop below
    // fills.
    pool.CreateTable();
    // The rows in slices, so that a long pool can report progress and be cancelled; progress
    // counts the rows made, then the rows printed.
    const qint64 rows = qint64(pool.Ranges.size());
    constexpr size_t kSlice = 1024;
    for (size_t from = 0; from < pool.Ranges.size(); from += kSlice) {
        // Progress runs over 2 * rows: e.g. 3000 rows report 0, 1024 and 2048 of 6000 while
        // drawing, 3000 before the statistics, and 3000 plus the printed rows while printing. A
        // false return drops the whole report.
        if (progress && !progress(qint64(from), 2 * rows)) return std::nullopt;
        const size_t to = std::min(pool.Ranges.size(), from + kSlice);
        for (size_t i = from; i < to; ++i)
            pool.Ranges[i].Range = GetRandomNumbers(pool.Ranges[i].RangeSize, pool.SourceRange, true, true, seeds);
    }
    // PoolTable must hold the drawn rows before the win statistic and Deviation read it.
    pool.Synchronize(true);
    pool.SetWin(balls);

    if (progress && !progress(rows, 2 * rows)) return std::nullopt;
    TWinStatistic stat;
    stat.ReLoad(pool.PoolTable, balls);
    stat.Zagolovok = Tr(lang, "Pool Win Statistic:", "Статистика выигрышей Пула:");
    stat.Print(r, -1, lang);
    r.Add(QString());
    r.Add(PoolDeviationLine(pool.Deviation(lottery.N), lang));
    r.Add(QString(22, QLatin1Char('.')));
    r.Add(QString());
    // Shifts the printing count by the rows already drawn, so the progress continues from halfway
    // instead of starting again at 0.
    const ProgressFn printing = progress ? ProgressFn([&](qint64 done, qint64) { return progress(rows + done, 2 * rows); })
                                         : ProgressFn();
    // Uses layout 2, set above: blank for no win, a dot for a win of one.
    if (!pool.PrintPool(r, balls, lang, printing)) return std::nullopt;
    return r;
}

Report Even5x36Report(const Lottery &lottery, int draw, const iArray &available, const Even5x36Options &options)
{
    Report r;
    // The headings are written as they stand, in both languages, since this report takes no
    // language.
    for (const char *line : {"Генератор Случайных Чисел (Random Number Generator)", "", "",
                             "Статистика выигрышей Пула (Pools Win Statistic)",
                             "  Win           %%          Частота (Frequency)", "", "",
                             "Статистика Чисел Пула (Pools Number Statistic)", "", "", "Пул (Pool):"})
        r.Add(QString::fromUtf8(line));
    // Its pool is set up but never given rows: nothing follows the last heading.
    TPool pool;
    pool.Next = draw;
    pool.SourceRange = available.empty() ? AllNumbers(lottery.N) : available;
    pool.RangeSize = options.rangeSize;
    pool.PoolSize = options.poolSize;
    return r;
}

// ---- panels ----------------------------------------------------------------------------------

const PanelDef &RandomNumberGeneratorPanelDef()
{
    // Built once, on the first call, and returned by reference every time after.
    static const PanelDef def{
        "PanelRandomNumberGenerator", "Random Number Generator.", "Генератор Случайных Чисел.",
        {
            {.name = "lbRNGRangeSize", .kind = CtlKind::Label, .eng = "Range Size", .rus = "Длина Ряда"},
            {.name = "seRNGRangeSize", .kind = CtlKind::Spin, .min = 4, .max = 25, .def = "6", .sameRow = true},
            {.name = "lbRNGPoolSize", .kind = CtlKind::Label, .eng = "Pool Size", .rus = "Размер Пула"},
            {.name = "seRNGPoolSize", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "10", .sameRow = true},
            {.name = "radioRandomGenerator", .kind = CtlKind::Radio, .def = "1", .eng = "Random Number Generator",
             .rus = "Генератор Случайных Чисел", .group = "RNGType"},
            {.name = "radioSmartRangeGenerator", .kind = CtlKind::Radio, .def = "0", .eng = "Smart Range Generator",
             .rus = "Генератор Умных Рядов", .group = "RNGType", .disabled = true},
            {.name = "radioTicketsGenerator", .kind = CtlKind::Radio, .def = "0", .eng = "Tickets Generator",
             .rus = "Генератор Билетов", .group = "RNGType", .disabled = true},
            {.name = "radioWheelsGenerator", .kind = CtlKind::Radio, .def = "0", .eng = "Wheeling Systems Generator",
             .rus = "Генератор Карусели", .group = "RNGType", .disabled = true},
            {.name = "radioTableTestGenerator", .kind = CtlKind::Radio, .def = "0", .eng = "Table Test",
             .rus = "Тест Таблицы", .group = "RNGType", .disabled = true},
            {.name = "btnRandomNumberGenerator", .kind = CtlKind::Button, .eng = "Go!", .rus = "Go!"},
        }};
    return def;
}

const PanelDef &Even5x36PanelDef()
{
    static const PanelDef def{
        "PanelEven5x36", "Четные для 5х36", "Четные для 5х36",
        {
            {.name = "lbEven5x36RNG", .kind = CtlKind::Label, .eng = "Random Number Generator",
             .rus = "Генератор Случайных Чисел"},
            {.name = "lbEven5x36RangeSize", .kind = CtlKind::Label, .eng = "Длина Ряда (Range Size)",
             .rus = "Длина Ряда (Range Size)"},
            {.name = "seEven5x36RangeSize", .kind = CtlKind::Spin, .min = 5, .max = 18, .def = "5", .sameRow = true},
            {.name = "lbEven5x36PoolSize", .kind = CtlKind::Label, .eng = "Размер Пула (Pool Size)",
             .rus = "Размер Пула (Pool Size)"},
            {.name = "seEven5x36PoolSize", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "10", .sameRow = true},
            {.name = "btnEven5x36RNG", .kind = CtlKind::Button, .eng = "Go!", .rus = "Go!"},
            // The second block is shown disabled.
            {.name = "lbEven5x36Balanced", .kind = CtlKind::Label, .eng = "Balanced Range Generator",
             .rus = "Генератор Сбалансированных Рядов", .disabled = true},
            {.name = "btnGenerateBalancedTira", .kind = CtlKind::Button, .eng = "Go!", .rus = "Go!",
             .disabled = true},
        }};
    return def;
}
