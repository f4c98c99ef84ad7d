/*
 * Formats the forecast results as reports. One part is the filters statistic block with its bar
 * chart. The other is the combination list of the auto-choice pool or of all kept rows, headed by
 * win statistics against the numbers drawn in the forecast draw. RunPrognoz chains the steps:
 * RunNewPrognoz filters into a TMainPrognoz and prints its filter statistics, then RunShowPrognoz
 * plans which list to show and lays it out, putting that statistics report at the end. Lists up to
 * PrognozDirectRowsMax rows are added line by line with the drawn numbers highlighted. Longer ones
 * are built as a string list, uncoloured, and loaded in one step.
 */
#include "forecast/prognoz_report.h"

#include "common/arrays.h"
#include "common/history.h"
#include "forecast/prognoz_sources.h"
#include "tables/statistic.h"

#include <algorithm>
#include <array>

namespace {

// Membership of the drawn numbers, for counting the wins of many rows. Numbers of a checked
// lottery are 1..255; anything else never matches a row.
class BallSet {
public:
    // Values outside 0..255 are skipped instead of indexing past the array. Duplicate drawn
    // numbers set the same flag, so a number drawn twice still counts once per row entry.
    explicit BallSet(const iArray &balls)
    {
        for (int b : balls)
            if (b >= 0 && b <= 255) in_[size_t(b)] = true;
    }
    // Counts how many of the first k entries of a row are drawn numbers. It works for int rows and
    // for the uint8_t rows of the kept table. A row that repeats a number counts each repeat, e.g.
    // row {5,5,9} with 5 drawn gives 2.
    template <class T> int Wins(const T *row, int k) const
    {
        int w = 0;
        for (int i = 0; i < k; ++i) {
            const int v = int(row[i]);
            if (v >= 0 && v <= 255 && in_[size_t(v)]) ++w;
        }
        return w;
    }

private:
    std::array<bool, 256> in_{};
};

// Writes `value` right-aligned in `width` characters ending before `end`; longer values take
// the room they need to the left (the caller reserves it). Returns the first written position.
char16_t *PutRight(char16_t *end, int width, qint64 value)
{
    // Holds up to 20 digits, the most a 64-bit magnitude has, plus a sign.
    char16_t digits[24];
    int n = 0;
    const bool negative = value < 0;
    // The negation is done in unsigned arithmetic, so the most negative qint64 does not overflow:
    // its magnitude 2^63 fits in quint64.
    quint64 u = negative ? quint64(0) - quint64(value) : quint64(value);
    // Digits come out least significant first. The do-while makes 0 produce a single "0".
    do {
        digits[n++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative) digits[n++] = u'-';
    char16_t *p = end;
    // The digits were collected in reverse, so writing them backwards from end puts them in
    // reading order, e.g. 42 with width 4 gives "  42". Padding only fills up to width and never
    // cuts a longer value.
    for (int i = 0; i < n; ++i) *--p = digits[i];
    while (end - p < width) *--p = u' ';
    return p;
}

int DigitsOf(qint64 value)
{
    // The sign counts as one character, so -5 gives 2 and 0 gives 1. This must match what PutRight
    // writes, because RowLine sizes its string from these counts.
    int n = value < 0 ? 2 : 1;
    quint64 u = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    while (u >= 10) {
        u /= 10;
        ++n;
    }
    return n;
}

// One row of the combination list, built in one allocation:
// FormatInt(8, no) + 6 blanks + FormatInt(4, n) per number + the win mark.
template <class T> QString RowLine(qint64 no, const T *row, int k, const QString &mark)
{
    // Each field takes its nominal width and grows only when the value needs it, so the string
    // size is exact and every character gets written. For example, no = 123 and row {7, 15} with a
    // 9-character mark give 8 + 6 + 4 + 4 + 9 = 31 characters.
    const int noWidth = std::max(8, DigitsOf(no));
    int numbersWidth = 0;
    for (int i = 0; i < k; ++i) numbersWidth += std::max(4, DigitsOf(qint64(row[i])));
    // Qt::Uninitialized leaves the contents undefined, so every position from d to the end must be
    // written below.
    QString line(noWidth + 6 + numbersWidth + mark.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(line.data());
    char16_t *p = d + noWidth;
    // PutRight fills leftward from p, covering exactly d..p because noWidth came from the same
    // digit count.
    PutRight(p, 8, no);
    for (int i = 0; i < 6; ++i) *p++ = u' ';
    for (int i = 0; i < k; ++i) {
        const int w = std::max(4, DigitsOf(qint64(row[i])));
        // Each number's field ends at p + w and is filled right to left, so the number sits
        // right-aligned in a field of at least four characters.
        PutRight(p + w, 4, qint64(row[i]));
        p += w;
    }
    // The mark fills the last mark.size() characters, which completes the string.
    std::copy(mark.utf16(), mark.utf16() + mark.size(), p);
    return line;
}

// The marks by win count, made once per list.
class Marks {
public:
    // Caches the marks for 0..k wins, the counts a row of k distinct numbers can reach. A negative
    // k keeps only the mark for 0.
    explicit Marks(int k)
    {
        for (int w = 0; w <= std::max(k, 0); ++w) marks_.append(PrognozWinMark(w));
    }
    // A count outside the cache, such as one raised by repeated numbers, builds its mark on the
    // spot.
    QString Of(int wins) const { return wins >= 0 && wins < marks_.size() ? marks_[wins] : PrognozWinMark(wins); }

private:
    QStringList marks_;
};

// A row of the list: its numbers and how many there are.
template <class T> struct RowRef {
    const T *numbers;
    int count;
};

// The list of `rows` combinations (row i given by rowAt(i)): into the report directly, with the
// drawn numbers coloured red, up to PrognozDirectRowsMax rows; longer lists uncoloured, into
// `list` when given (to be loaded in one step) or else into the report.
template <class RowAt>
void PutTable(Report &view, QStringList *list, qint64 rows, int k, const RowAt &rowAt, const iArray &balls,
              Lang lang)
{
    // An empty list adds nothing, not even the blank line and the head.
    if (rows <= 0) return;
    const BallSet set(balls);
    const Marks marks(k);
    const QString head = PrognozTableHead(k, lang);
    const bool direct = rows <= PrognozDirectRowsMax;
    // For a long list with a target list, the blank line, the head and all rows go into the list
    // and the report is left untouched. The reserve covers the rows plus those two lines.
    if (!direct && list) {
        list->reserve(list->size() + rows + 2);
        list->append(QString());
        list->append(head);
        for (qint64 i = 0; i < rows; ++i) {
            const auto row = rowAt(i);
            list->append(RowLine(i + 1, row.numbers, row.count, marks.Of(set.Wins(row.numbers, row.count))));
        }
        return;
    }
    view.Add(QString());
    view.Add(head);
    // Colouring needs a short list and drawn numbers to mark. Rows with no win stay plain, so only
    // winning rows pay for highlighting.
    const bool colour = direct && !balls.empty();
    for (qint64 i = 0; i < rows; ++i) {
        const auto row = rowAt(i);
        const int wins = set.Wins(row.numbers, row.count);
        const QString mark = marks.Of(wins);
        // Add returns the index of the new line, which is needed to read its text back and
        // highlight it.
        const int line = view.Add(RowLine(i + 1, row.numbers, row.count, mark));
        if (colour && wins > 0) {
            // The numbers part with the three blanks before it, from column 11 up to the mark.
            const QString &text = view.Lines()[line];
            view.HighlightNumbers(balls, line, 11, text.mid(11, text.size() - 11 - mark.size()), HlStyle::Hit);
        }
    }
}

// The win statistic of all kept rows, as TWinStatistic::ReLoad counts it, without copying the
// rows into a table.
TWinStatistic KeptWinStatistic(const KeptRows &rows, const iArray &balls)
{
    // Counts the kept rows per win count in slots 0..min(K, number of drawn balls), e.g. K = 6
    // with 6 drawn gives 7 slots. A count above the last slot is skipped.
    TWinStatistic ws;
    // An empty table goes through ReLoad, so its result is whatever ReLoad gives for no rows.
    if (rows.Empty()) {
        ws.ReLoad({}, balls);
        return ws;
    }
    const BallSet set(balls);
    const size_t m = std::min(size_t(rows.K()), balls.size());
    iArray stat(m + 1, 0);
    rows.ForEach([&](const std::uint8_t *row) {
        const size_t w = size_t(set.Wins(row, rows.K()));
        if (w <= m) ++stat[w];
    });
    ws.WinStat = std::move(stat);
    // The 64-bit row count is clipped to INT32_MAX before narrowing to int, so huge tables cannot
    // wrap to a negative total.
    ws.TotalComb = int(std::min<qint64>(rows.Count(), INT32_MAX));
    return ws;
}

QString TotalStatisticTitle(Lang lang)
{
    return Tr(lang, "Total filtered statistic:", "Статистика выигрышей всех отфильтрованных комбинаций:");
}

// The statistic block's lines (title, total, one per win count).
QStringList StatisticLines(TWinStatistic ws, const QString &title, Lang lang)
{
    // ws arrives by value, so setting its title here leaves the caller's object unchanged. The
    // lines are printed into a scratch report and returned.
    ws.Zagolovok = title;
    Report r;
    ws.Print(r, -1, lang);
    return r.Lines();
}

// A layout: the head lines, then the list of `rows` rows, then the filter statistics.
template <class RowAt>
Report Layout(const QStringList &headLines, qint64 rows, int k, const RowAt &rowAt, const iArray &balls, Lang lang,
              const Report &filtersStatistic)
{
    // The threshold here matches PutTable's direct test, so a long list always takes the list
    // path. Its head lines, blank line, table head and rows are loaded in one step. A short list
    // is added line by line so PutTable can highlight it.
    Report view;
    if (rows > PrognozDirectRowsMax) {
        QStringList list;
        list.reserve(headLines.size() + rows + 2);
        list.append(headLines);
        PutTable(view, &list, rows, k, rowAt, balls, lang);
        view.Load(list);
    } else {
        for (const QString &l : headLines) view.Add(l);
        PutTable(view, nullptr, rows, k, rowAt, balls, lang);
    }
    // The filters statistic always ends the layout, after the list.
    view.Append(filtersStatistic);
    return view;
}

} // namespace

// Every mark starts with eight blanks. Zero wins, one win and any negative count share the dot.
// Five or more wins pass the count with "!!" to RepeatText.
QString PrognozWinMark(int wins)
{
    const QString lead(8, QLatin1Char(' '));
    switch (wins) {
    case 0:
    case 1: return lead + QLatin1Char('.');
    case 2: return lead + QStringLiteral("**");
    case 3: return lead + QStringLiteral("3 --*");
    case 4: return lead + QStringLiteral("4 ====*");
    default: return wins < 0 ? lead + QLatin1Char('.') : lead + RepeatText(wins, QStringLiteral("!!"));
    }
}

// The title is padded to 4*k + 9 characters, which ties the head's width to the k four-character
// number columns of RowLine.
QString PrognozTableHead(int k, Lang lang)
{
    return QStringLiteral("      ###") + PadRight(4 * k + 9, Tr(lang, "        Numbers", "        Шары")) +
           QStringLiteral("   Win");
}

void PrintPrognozTable(Report &view, const iArray2D &table, const iArray &balls, Lang lang)
{
    // An empty table prints nothing. k comes from the first row, but each row passes its own size
    // to RowLine.
    if (table.empty()) return;
    PutTable(view, nullptr, qint64(table.size()), int(table.front().size()),
             [&](qint64 i) { return RowRef<int>{table[size_t(i)].data(), int(table[size_t(i)].size())}; }, balls, lang);
}

QString FilterStatisticLine(const FilterStat &stat, Lang lang)
{
    QString s = Tr(lang, "   Accepted= ", "   Принято=  ") + PadLeft(11, GroupThousands(stat.Accepted)) +
                Tr(lang, "       Denied= ", "    Отклонено= ") + PadLeft(11, GroupThousands(stat.Denied));
    // The denied share appears only when something was denied, which also keeps the division off a
    // zero total. For example, 250 accepted and 750 denied gives 0.75, passed to FormatPercent
    // with a leading minus.
    if (stat.Denied > 0) {
        const double share = double(stat.Denied) / double(stat.Accepted + stat.Denied);
        s += QStringLiteral("   ") + PadLeft(9, QLatin1Char('-') + FormatPercent(1, share) + QStringLiteral(" %"));
    }
    return s;
}

QString FilterStatisticLabel(int filterNo, Lang lang)
{
    switch (filterNo) {
    case 1: return Tr(lang, "Filter statistic 01 (Even):                   ", "Статистика фильтра 01 (Четные):               ");
    case 2: return Tr(lang, "Filter statistic 02 (Consecutive numbers):    ", "Статистика фильтра 02 (Слипы):                ");
    case 3: return Tr(lang, "Filter statistic 03 (Sum):                    ", "Статистика фильтра 03 (Сумма Шаров):          ");
    case 4: return Tr(lang, "Filter statistic 04 (First/Last ball):        ", "Статистика фильтра 04 (Первый/Последний Шар): ");
    case 5: return Tr(lang, "Filter statistic 05 (Hot/Cold):               ", "Статистика фильтра 05 (Горячие/Холодные):     ");
    case 6: return Tr(lang, "Filter statistic 06 (Differences):            ", "Статистика фильтра 06 (Разницы):              ");
    case 7: return Tr(lang, "Filter statistic 07 (Karnauh AutoFilter):     ", "Статистика фильтра 07 (Карнаух АвтоФильтр):   ");
    case 8: return Tr(lang, "Filter statistic 08 (First/Last Auto):        ", "Статистика фильтра 08 (Перв./Посл. Шар Авто): ");
    default: break;
    }
    // Filter 9 and any number outside 10..19 get an empty label. Numbers 10..19 name free range
    // filterNo − 10, e.g. 13 is Any range 3. They are padded to 46 characters to line up with the
    // fixed labels.
    if (filterNo < 10 || filterNo > 19) return {};
    const QString i = QString::number(filterNo - 10);
    const QString no = QString::number(filterNo);
    const QString text = lang == Lang::Rus ? QStringLiteral("Статистика фильтра ") + no + QStringLiteral(" (Произвольный ряд ") + i + QStringLiteral("):")
                                           : QStringLiteral("Filter statistic ") + no + QStringLiteral(" (Any range ") + i + QStringLiteral("):");
    return PadRight(46, text);
}

Report PrintFiltersStatistic(const TMainPrognoz &p, int lottoN, const iArray &balls, Lang lang)
{
    Report r;
    r.Add(QString());
    r.Add(Tr(lang, "Filters statistic:", "Статистика фильтров:"));
    auto numbersLine = [&](const QString &label, const iArray &numbers) {
        const QString text = FormatNumbers(3, numbers);
        const int line = r.Add(label + text);
        r.HighlightNumbers(balls, line, int(label.size()), text, HlStyle::Hit);
    };
    numbersLine(Tr(lang, "Available numbers:     ", "Доступные Шары:        "), p.SourceRange);
    iArray unavailable;
    // Unavailable numbers are those in 1..lottoN that are missing from SourceRange, found with one
    // linear search per number.
    for (int v = 1; v <= lottoN; ++v)
        if (std::find(p.SourceRange.begin(), p.SourceRange.end(), v) == p.SourceRange.end()) unavailable.push_back(v);
    numbersLine(Tr(lang, "Unavailable numbers:   ", "Недоступные Шары:      "), unavailable);
    numbersLine(Tr(lang, "Used numbers:          ", "Использованные Шары:   "), p.UsedNumbers());
    r.Add(QStringLiteral(" "));
    // Filter 01 runs first in PrognozFilterNumbers, so its accepted plus denied count stands for
    // all combinations tested.
    const FilterStat &first = p.FiltersStatistics[1];
    r.Add(Tr(lang, "Total combinations:                                        ",
             "Всего комбинаций:                                          ") +
          PadLeft(11, GroupThousands(first.Accepted + first.Denied)));
    ReportChart chart;
    chart.title = Tr(lang, "Filters statistic", "Статистика фильтров");
    chart.kind = ChartKind::Bars;
    chart.series = {ChartSeries{Tr(lang, "Accepted", "Принято"), {}}, ChartSeries{Tr(lang, "Denied", "Отклонено"), {}}};
    // Adds one text line and one accepted/denied bar pair per filter, in test order. The
    // categories are zero-padded two-digit numbers such as 01 and 13.
    for (int no : PrognozFilterNumbers) {
        const FilterStat &stat = p.FiltersStatistics[size_t(no)];
        r.Add(FilterStatisticLabel(no, lang) + FilterStatisticLine(stat, lang));
        chart.categories << QString::number(no).rightJustified(2, QLatin1Char('0'));
        chart.series[0].values.push_back(double(stat.Accepted));
        chart.series[1].values.push_back(double(stat.Denied));
    }
    r.AddChart(std::move(chart));
    r.Add(QString(43, QLatin1Char('-')));
    r.Add(Tr(lang, "Common statistic:                             ", "Общая статистика:                             ") +
          FilterStatisticLine(p.CommonStatistic(), lang));
    r.Add(QString());
    return r;
}

Report PrintPrognozAuto(const TMainPrognoz &p, const iArray &balls, Lang lang, const Report &filtersStatistic)
{
    // The auto table is computed once and used for both its statistic and its rows. The row lambda
    // borrows it, which holds because Layout finishes before the table goes out of scope.
    const iArray2D autoTable = p.AutoTable();
    TWinStatistic autoStat;
    autoStat.ReLoad(autoTable, balls);
    QStringList head;
    head << Tr(lang, "The Draw # ", "Прогноз Шаров для тиража № ") + QString::number(p.NextTira) << QString();
    head << StatisticLines(KeptWinStatistic(p.PrognozTable, balls), TotalStatisticTitle(lang), lang);
    head << QString();
    head << StatisticLines(autoStat, Tr(lang, "AutoChoise Pool statistic:", "Статистика выигрышей Пула Автовыбор:"), lang);
    // An empty pool gives k = 0 and zero rows, so PutTable adds no list.
    const int k = autoTable.empty() ? 0 : int(autoTable.front().size());
    return Layout(
        head, qint64(autoTable.size()), k,
        [&](qint64 i) { return RowRef<int>{autoTable[size_t(i)].data(), int(autoTable[size_t(i)].size())}; }, balls,
        lang, filtersStatistic);
}

Report PrintPrognozAll(const TMainPrognoz &p, const iArray &balls, Lang lang, const Report &filtersStatistic)
{
    QStringList head;
    head << QString::number(p.NextTira) << QString();
    head << StatisticLines(KeptWinStatistic(p.PrognozTable, balls), TotalStatisticTitle(lang), lang);
    const KeptRows &rows = p.PrognozTable;
    // Rows are read in order, so walk the blocks instead of searching for every row.
    std::vector<const std::uint8_t *> ptrs;
    // One pass collects a pointer per kept row, so rowAt(i) becomes a plain index instead of a
    // search through the blocks.
    ptrs.reserve(size_t(rows.Count()));
    rows.ForEach([&](const std::uint8_t *row) { ptrs.push_back(row); });
    return Layout(
        head, rows.Count(), rows.K(), [&](qint64 i) { return RowRef<std::uint8_t>{ptrs[size_t(i)], rows.K()}; }, balls,
        lang, filtersStatistic);
}

PrognozNewOutput RunNewPrognoz(TMainPrognoz &prognoz, const Lottery &lottery, Lang lang, int nextTira,
                               const iArray &available, const ControlValues &values, const FilterSources &sources,
                               const ProgressFn &progress, const EngineOptions &engine)
{
    // The request carries the lottery size, the forecast draw, the available numbers, the panel
    // values, the sources, the progress callback and the engine options. A cancelled run returns
    // only the head line, the run state and the rewritten texts, with no messages or statistics
    // report.
    PrognozNewOutput out;
    out.headLine.Add(NewPrognozHeadLine(nextTira, lang));
    NewPrognozRequest rq;
    rq.lottoK = lottery.K;
    rq.lottoN = lottery.N;
    rq.nextTira = nextTira;
    rq.sourceRange = available;
    rq.panel = values;
    rq.sources = sources;
    rq.progress = progress;
    rq.engine = engine;
    NewPrognozResult r = NewPrognoz(prognoz, rq);
    out.run = r.run;
    out.rewritten = std::move(r.rewritten);
    if (r.run == PrognozRun::Cancelled) return out;
    if (!r.message.isEmpty()) out.messages << r.message;
    out.filtersStatistic = PrintFiltersStatistic(prognoz, lottery.N, GetDrawBalls(lottery, nextTira, false), lang);
    return out;
}

PrognozShowOutput RunShowPrognoz(TMainPrognoz &prognoz, const Lottery &lottery, Lang lang, int numCombAuto,
                                 bool autoChoice, std::uint32_t seed, const Report &filtersStatistic)
{
    PrognozShowOutput out;
    // The plan picks the layout and may carry a message; messageId 0 means none. Layout None
    // leaves the report empty.
    out.plan = PlanShowPrognoz(prognoz, numCombAuto, autoChoice, seed);
    if (out.plan.messageId != 0) out.messages << ShowPrognozMessage(out.plan.messageId, lang, prognoz);
    const iArray balls = GetDrawBalls(lottery, prognoz.NextTira, false);
    switch (out.plan.layout) {
    case ShowPrognozPlan::Layout::Auto:
        out.report = PrintPrognozAuto(prognoz, balls, lang, filtersStatistic);
        break;
    case ShowPrognozPlan::Layout::All:
        out.report = PrintPrognozAll(prognoz, balls, lang, filtersStatistic);
        break;
    case ShowPrognozPlan::Layout::None:
        break;
    }
    return out;
}

PrognozRunOutput RunPrognoz(const Lottery &lottery, Lang lang, int nextTira, const iArray &available,
                            const ControlValues &values, const FirstLastAutoPercents &percents, std::uint32_t seed,
                            const EngineOptions &engine)
{
    // Runs a whole forecast without a window: a fresh TMainPrognoz, no progress callback, and
    // sources made from the lottery and the given percentages. The show count and the auto-choice
    // flag are read from the panel values. The statistics report of the new run is passed on so it
    // ends the shown report.
    PrognozRunOutput out;
    TMainPrognoz prognoz;
    const PrognozNewOutput made = RunNewPrognoz(prognoz, lottery, lang, nextTira, available, values,
                                                MakeFilterSources(lottery, percents), {}, engine);
    out.messages << made.messages;
    PrognozShowOutput shown =
        RunShowPrognoz(prognoz, lottery, lang, values.Int(QStringLiteral("sePrognozNumCombiShow")),
                       values.Bool(QStringLiteral("cbPrognozAuto")), seed, made.filtersStatistic);
    out.messages << shown.messages;
    out.report = std::move(shown.report);
    return out;
}
