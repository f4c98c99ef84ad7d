/*
 * Counts how often each integer value occurs and prints the result as report lines and a bar
 * chart. CountWith turns the values into a TFrequencyTable: ascending value/count pairs, the span,
 * the total and the values ordered by count. TFrequency::Build turns that table into one
 * TFrequencyValue per printed line. Depending on Otbor, it adds zero-count filler rows, sorts the
 * rows, and builds step and series strings from the positions in a one-dimensional series. Build
 * refuses a table whose span or estimated text size passes a limit and records why; Print then
 * shows that reason instead of the lines. PrintFrequencyTable sets up one TFrequency, builds it
 * and prints it in a single call.
 */
#include "tables/frequency.h"

#include "common/history.h"

#include <algorithm>
#include <cmath>

namespace {

// Counts the values of [begin, end): one entry per occurring value, ascending. A small span
// is counted in a dense array (bounded by the length, never by the span), otherwise by sorting.
template <typename Fill> TFrequencyTable CountWith(qint64 n, Fill fill)
{
    TFrequencyTable t;
    // This early return keeps minmax_element and order.front() from running on an empty array.
    if (n <= 0) return t;
    iArray all;
    all.reserve(size_t(n));
    fill(all);
    const auto [mn, mx] = std::minmax_element(all.begin(), all.end());
    const qint64 lo = *mn, hi = *mx;
    t.Span = hi - lo + 1;
    t.TotalCount = int(all.size());
    // Dense counting uses at most max(1024, 4n) ints. Example: 10 values in 1..49 give a span of
    // 49 and are counted densely, while 3 values spread over a span of a million are sorted
    // instead.
    if (t.Span <= std::max<qint64>(1024, 4 * n)) {
        std::vector<int> counts(size_t(t.Span), 0);
        // v - lo lies in [0, Span) because lo is the minimum.
        for (int v : all) ++counts[size_t(v - lo)];
        for (qint64 i = 0; i < t.Span; ++i)
            if (counts[size_t(i)] > 0) t.Table.push_back({int(lo + i), counts[size_t(i)]});
    } else {
        std::sort(all.begin(), all.end());
        // After sorting, each run of equal values becomes one entry, so both branches yield the
        // same ascending table.
        for (size_t i = 0; i < all.size();) {
            size_t j = i + 1;
            while (j < all.size() && all[j] == all[i]) ++j;
            t.Table.push_back({all[i], int(j - i)});
            i = j;
        }
    }
    std::vector<ValueCount> order = t.Table;
    // The sort is stable, so values with equal counts stay in ascending order. Example: {3:2, 7:5,
    // 9:2} gives the order 7, 3, 9. order is not empty because n > 0.
    std::stable_sort(order.begin(), order.end(),
                     [](const ValueCount &a, const ValueCount &b) { return a.count > b.count; });
    t.MaxFreq = order.front().count;
    t.RangeFrequencyOrder.reserve(order.size());
    for (const ValueCount &vc : order) t.RangeFrequencyOrder.push_back(vc.value);
    return t;
}

// Index of `value` in the ascending table, or -1.
qsizetype IndexOf(const std::vector<ValueCount> &table, int value)
{
    // This is a binary search, so it relies on the table being ascending by value, as CountWith
    // builds it.
    auto it = std::lower_bound(table.begin(), table.end(), value,
                               [](const ValueCount &a, int v) { return a.value < v; });
    return it != table.end() && it->value == value ? it - table.begin() : -1;
}

} // namespace

TFrequencyTable CountFrequency(const iArray &source)
{
    return CountWith(qint64(source.size()),
                     [&](iArray &all) { all.insert(all.end(), source.begin(), source.end()); });
}

TFrequencyTable CountFrequency(const iArray2D &source)
{
    qint64 n = 0;
    for (const iArray &row : source) n += qint64(row.size());
    // The rows are flattened in order into one array after n is summed, so the reserve covers
    // every value.
    return CountWith(n, [&](iArray &all) {
        for (const iArray &row : source) all.insert(all.end(), row.begin(), row.end());
    });
}

QString FormatCountPercent(int decimals, qint64 count, qint64 total)
{
    // unit becomes 10^decimals: 1, 10, 100 or 1000.
    if (decimals < 0 || decimals > 3) decimals = 2;
    qint64 unit = 1; // 10^decimals
    for (int i = 0; i < decimals; ++i) unit *= 10;
    qint64 units = 0; // the percentage in units of 10^-decimals
    if (total > 0) {
        // Whole part first, so that only the remainder (below total) is scaled.
        const qint64 scale = 100 * unit;
        const bool negative = count < 0;
        const qint64 c = negative ? -count : count;
        // Example: count 1, total 3, decimals 2: scale 10000, rest 10000, units 3333, twice 2;
        // nothing is added, so the text is "33.33". Splitting off the whole part keeps count *
        // scale from overflowing for large counts.
        const qint64 rest = (c % total) * scale;
        units = (c / total) * scale + rest / total;
        const qint64 twice = 2 * (rest % total);
        // Exact halves round to even. Example: 1 of 8 with 0 decimals is 12.5; units is 12, twice
        // equals total and 12 is even, so the result is "12".
        if (twice > total || (twice == total && (units & 1))) ++units;
        // Rounding works on the magnitude, so -count gives exactly the negated text of count.
        if (negative) units = -units;
    }
    // units / 10^decimals prints back as the same units (FormatFixed rounds to the nearest).
    return FormatFixed(double(units) / double(unit), decimals);
}

QString FrequencyText(FrequencyTextId id, Lang lang)
{
    switch (id) {
    case FrequencyTextId::Frequency: return Tr(lang, "Frequency", "Частота");
    case FrequencyTextId::Steps: return Tr(lang, " Skip   ..   Steps", "Пропуск ..   Шаги");
    case FrequencyTextId::Series: return Tr(lang, "<-- <-- Series <-- <--", "<-- <-- Серия <-- <--");
    case FrequencyTextId::FreqOrder:
        return Tr(lang, "In order of frequency of occurrence: ", "В порядке частоты выпадения: ");
    }
    return {};
}

QString TFrequency::GetValueTitle(int value) const { return QString::number(value); }

QString TFrequencyWinCode::GetValueTitle(int value) const { return WinCodeText(value); }

QString TFrequency::RefusalMessage(Lang lang) const
{
    // Build records at most one refusal per run, so the size refusal is reported first. When
    // neither is set, the text is empty.
    if (refusedChars_ > 0)
        return Tr(lang, "Frequency table refused: its text would take ",
                  "Таблица частоты не построена: её текст занял бы ") +
               GroupThousands(refusedChars_) + Tr(lang, " characters, more than ", " символов, больше ") +
               GroupThousands(MaxFrequencyChars) + QLatin1Char('.');
    if (refusedSpan_ <= 0) return {};
    return Tr(lang, "Frequency table refused: its values span ", "Таблица частоты не построена: значения охватывают ") +
           GroupThousands(refusedSpan_) +
           Tr(lang, " numbers, more than ", " чисел, больше ") + GroupThousands(MaxFrequencyLines) +
           Tr(lang, " lines.", " строк.");
}

// Only this overload passes the series, so steps and series strings exist only for a
// one-dimensional source.
void TFrequency::CreateFrequencyTable(const iArray &source) { Build(CountFrequency(source), &source); }

void TFrequency::CreateFrequencyTable(const iArray2D &source) { Build(CountFrequency(source), nullptr); }

void TFrequency::Build(const TFrequencyTable &t, const iArray *series)
{
    Values.clear();
    // The results and refusal state are reset on every build, so a rebuild after a refusal starts
    // clean. RangeFrequencyOrder is kept even when the lines are later refused.
    refusedSpan_ = refusedChars_ = 0;
    RangeFrequencyOrder = t.RangeFrequencyOrder;
    if (t.Table.empty()) return;

    // Lines: the occurring values, or every value of the span with DelZero off.
    std::vector<ValueCount> rows;
    // Without DelZero, the gaps between min and max become zero-count rows. Example: values {2, 5}
    // give rows 2, 3, 4, 5, with 3 and 4 at zero. The span limit is checked before those rows are
    // allocated.
    if (Otbor.DelZero) {
        rows = t.Table;
    } else {
        if (t.Span > MaxFrequencyLines) {
            refusedSpan_ = t.Span;
            return;
        }
        rows.reserve(size_t(t.Span));
        size_t k = 0;
        const qint64 lo = t.Table.front().value, hi = t.Table.back().value;
        for (qint64 v = lo; v <= hi; ++v) {
            if (k < t.Table.size() && t.Table[k].value == v) rows.push_back(t.Table[k++]);
            else rows.push_back({int(v), 0});
        }
    }
    // A stable sort keeps equal counts in ascending value order.
    if (Otbor.Sort) {
        if (Otbor.SortUp)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const ValueCount &a, const ValueCount &b) { return a.count < b.count; });
        else
            std::stable_sort(rows.begin(), rows.end(),
                             [](const ValueCount &a, const ValueCount &b) { return a.count > b.count; });
    }

    // Positions of every occurring value in the series, grouped by value (ascending positions).
    const bool steps = series && Otbor.PrintSteps;
    const bool seriesText = series && Otbor.PrintSeries;
    std::vector<int> offsets, positions;
    if (steps || seriesText) {
        // offsets are prefix sums of the counts, so the occurrences of table entry i fill
        // positions[offsets[i]..offsets[i+1]). Scanning the series in order keeps each group
        // ascending. Example: the series {4, 7, 4} gives offsets {0, 2, 3} and positions {0, 2,
        // 1}. Every series value is in the table, so IndexOf finds each one.
        offsets.resize(t.Table.size() + 1, 0);
        for (size_t i = 0; i < t.Table.size(); ++i) offsets[i + 1] = offsets[i] + t.Table[i].count;
        positions.resize(series->size());
        std::vector<int> next(offsets.begin(), offsets.end() - 1);
        for (size_t i = 0; i < series->size(); ++i)
            positions[size_t(next[size_t(IndexOf(t.Table, (*series)[i]))]++)] = int(i);
    }
    // The text size: every line holds the value part, the steps padded to the longest and the
    // series string, so an absurd table is refused before its strings are built.
    const qint64 seriesWidth = seriesText ? qint64(series->size()) + qint64(series->size()) / 10 : 0;
    qint64 stepsWidth = 0;
    if (steps) {
        auto digits = [](qint64 x) { // decimal digits of a positive number
            qint64 d = 1;
            for (; x >= 10; x /= 10) ++d;
            return d;
        };
        // Each estimate follows the steps text built below: the first step takes at least 5
        // characters, the " .. " separator 8 and the trailing pad 8, and each later gap takes its
        // digits plus a space. The floor of 30 matches longestSteps.
        stepsWidth = 30;
        for (size_t i = 0; i < t.Table.size(); ++i) {
            const int *pb = positions.data() + offsets[i], *pe = positions.data() + offsets[i + 1];
            qint64 len = std::max<qint64>(5, digits(pb[0] + 1)) + 8 + 8;
            for (const int *p = pb + 1; p < pe; ++p) len += digits(p[0] - p[-1]) + 1;
            stepsWidth = std::max(stepsWidth, len);
        }
    }
    // 70 is the padded width of PrintValueFrequency's part. The estimate is made before any string
    // exists, and a refusal leaves Values empty.
    const qint64 chars = qint64(rows.size()) * (70 + stepsWidth + seriesWidth);
    if (chars > MaxFrequencyChars) {
        refusedChars_ = chars;
        return;
    }

    // The empty series pattern: "." per position, a blank after every tenth.
    QString emptySeries;
    if (seriesText) {
        const qsizetype n = qsizetype(series->size());
        emptySeries.fill(QLatin1Char('.'), n + n / 10);
        // Example: n = 25 gives 27 characters with blanks at indexes 10 and 21. Position p is
        // later written at p + p/10, so position 10 goes to index 11.
        for (qsizetype g = 1; g <= n / 10; ++g) emptySeries[g * 11 - 1] = QLatin1Char(' ');
    }

    Values.resize(rows.size());
    qsizetype longestSteps = 30;
    for (size_t r = 0; r < rows.size(); ++r) {
        TFrequencyValue &v = Values[r];
        v.Value = rows[r].value;
        v.Count = rows[r].count;
        // Procent is a fraction from 0 to 1, while ProcentString is a percentage.
        v.Procent = t.TotalCount > 0 ? double(v.Count) / double(t.TotalCount) : 0.0;
        v.ProcentString = FormatCountPercent(Otbor.ProcentRazr, v.Count, t.TotalCount);
        v.MaxFreq = t.MaxFreq;
        v.FrequencyString = PrintValueFrequency(v);
        if (!steps && !seriesText) continue;
        // Zero-count filler rows have no positions: pb stays null, Steps stays empty and the
        // series stays all dots.
        const qsizetype idx = v.Count > 0 ? IndexOf(t.Table, v.Value) : -1;
        const int *pb = idx >= 0 ? positions.data() + offsets[size_t(idx)] : nullptr;
        const int *pe = idx >= 0 ? positions.data() + offsets[size_t(idx) + 1] : nullptr;
        if (steps && pb) {
            v.Steps.reserve(size_t(pe - pb));
            // The first step is the 1-based position of the first occurrence, and the others are
            // gaps between occurrences. Example: positions {2, 5, 9} give Steps {3, 3, 4}.
            // SortSteps sorts only the text, not Steps.
            v.Steps.push_back(pb[0] + 1);
            for (const int *p = pb + 1; p < pe; ++p) v.Steps.push_back(p[0] - p[-1]);
            iArray rest(v.Steps.begin() + 1, v.Steps.end());
            if (Otbor.SortSteps) std::sort(rest.begin(), rest.end());
            QString s = FormatInt(5, v.Steps[0]) + QLatin1String("   ..   ");
            for (int x : rest) {
                s += QString::number(x);
                s += QLatin1Char(' ');
            }
            s += QString(8, QLatin1Char(' '));
            longestSteps = std::max(longestSteps, s.size());
            v.StepsString = s;
        }
        if (seriesText) {
            v.SeriesString = emptySeries;
            for (const int *p = pb; p && p < pe; ++p) v.SeriesString[*p + *p / 10] = QLatin1Char('1');
        }
    }
    // All steps strings are padded to the longest one so that the series column lines up.
    if (steps)
        for (TFrequencyValue &v : Values) v.StepsString = PadRight(int(longestSteps), v.StepsString);
}

QString TFrequency::PrintValueFrequency(const TFrequencyValue &v) const
{
    // The layout is the value right-aligned in 8 and padded to 16, the percentage in 8 ("." when
    // zero), "%   ", the count in 4, then the bar.
    QString s = PadRight(16, PadLeft(8, GetValueTitle(v.Value)));
    s += PadLeft(8, v.Procent > 0 ? v.ProcentString : QStringLiteral("."));
    s += QLatin1String("%   ");
    s += FormatInt(4, v.Count);
    s += QLatin1Char(' ');
    if (v.Count <= 0) {
        s += QLatin1Char('.');
    } else {
        // The bar is about 30 stars at most. Example: MaxFreq 75 gives scale 3, so a count of 40
        // draws round(13.33) = 13 stars.
        const int scale = std::max(1, (v.MaxFreq + 29) / 30); // Ceil(MaxFreq / 30)
        s += QString(int(std::nearbyint(double(v.Count) / scale)), QLatin1Char('*'));
    }
    return PadRight(70, s);
}

void TFrequency::Print(Report &r, Lang lang) const
{
    r.Add(Otbor.TableTitle);
    // A refused table prints only its title and the reason.
    if (Refused()) {
        r.Add(RefusalMessage(lang));
        return;
    }
    QString head = PadRight(16, PadLeft(8, Otbor.ValueTitle)) + QLatin1String("     %%") +
                   QString(10, QLatin1Char(' ')) + FrequencyText(FrequencyTextId::Frequency, lang);
    // The heading is padded to the width of the first line's value part, so the steps heading
    // starts over the steps column.
    if (!Values.empty()) head = PadRight(int(Values[0].FrequencyString.size()), head);
    if (Otbor.PrintSteps) {
        head += FrequencyText(FrequencyTextId::Steps, lang);
        if (!Values.empty())
            head = PadRight(int(Values[0].FrequencyString.size() + Values[0].StepsString.size()), head);
    }
    if (Otbor.PrintSeries) head += FrequencyText(FrequencyTextId::Series, lang);
    r.Add(head);
    if (Values.empty()) return;

    // The same lines as a bar chart: value -> count, the red values marked.
    ReportChart chart;
    chart.title = Otbor.TableTitle.trimmed();
    chart.kind = ChartKind::Bars;
    chart.series.push_back(ChartSeries{FrequencyText(FrequencyTextId::Frequency, lang).trimmed(), {}});
    int n = 0;
    // The chart gets one category per printed line, so MaxPrint limits it too. The break comes
    // before the blank line, so no blank follows the last line at MaxPrint.
    for (const TFrequencyValue &v : Values) {
        if (std::find(Otbor.SelectRed.begin(), Otbor.SelectRed.end(), v.Value) != Otbor.SelectRed.end())
            chart.marked.push_back(int(chart.categories.size()));
        chart.categories << GetValueTitle(v.Value).trimmed();
        chart.series.front().values.push_back(v.Count);
        QString line = v.FrequencyString;
        if (Otbor.PrintSteps) line += v.StepsString;
        if (Otbor.PrintSeries) line += v.SeriesString;
        const int at = r.Add(line);
        if (!Otbor.SelectRed.empty() &&
            std::find(Otbor.SelectRed.begin(), Otbor.SelectRed.end(), v.Value) != Otbor.SelectRed.end())
            r.HighlightText(at, 0, int(v.FrequencyString.size()), HlStyle::Hit);
        ++n;
        if (Otbor.MaxPrint > 0 && n == Otbor.MaxPrint) break;
        if (Otbor.InsertSpace > 0 && n % Otbor.InsertSpace == 0) r.Add(QString());
    }
    r.AddChart(std::move(chart));
    // The frequency order lists every occurring value, whatever MaxPrint, DelZero or the sorting
    // of the lines.
    if (Otbor.PrintFreqOrder) {
        r.Add(QString());
        r.Add(FrequencyText(FrequencyTextId::FreqOrder, lang));
        const QString order = FormatNumbers(0, RangeFrequencyOrder);
        const int at = r.Add(order);
        r.HighlightNumbers(Otbor.SelectRed, at, 0, order, HlStyle::Hit);
    }
}

void PrintFrequencyTable(Report &r, Lang lang, const iArray &source, const QString &tableTitle,
                         const QString &valueTitle, const iArray &selectRed, bool printFreqOrder,
                         int maxPrint, bool delZero, bool sortUp, bool sort)
{
    // The options not passed here keep the defaults of Otbor. Only the one-dimensional overload is
    // used.
    TFrequency f;
    f.Otbor.TableTitle = tableTitle;
    f.Otbor.ValueTitle = valueTitle;
    f.Otbor.SelectRed = selectRed;
    f.Otbor.PrintFreqOrder = printFreqOrder;
    f.Otbor.MaxPrint = maxPrint;
    f.Otbor.DelZero = delZero;
    f.Otbor.SortUp = sortUp;
    f.Otbor.Sort = sort;
    f.CreateFrequencyTable(source);
    f.Print(r, lang);
}
