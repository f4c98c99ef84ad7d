// The range statistic and the Markov chains of two ranges.
#include "analyses/RangeStat.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <algorithm>

namespace {

// One bilingual text. RangeStatText finds it by its id and Tr picks the English or the Russian
// string.
struct TextRow {
    int id;
    const char *eng;
    const char *rus;
};
// The ids run from 1 to 14. RangeStatText scans the rows in order and returns the first row whose
// id matches. Any id not listed here comes back as an empty QString.
constexpr TextRow kTexts[] = {
    {1, "The Range statistic.", "Статистика Ряда."},
    {2, "<-- <-- Source Range <-- <--", "<-- <-- Исходный Ряд <-- <--"},
    {3, "Numbers total = ", "Число Шаров = "},
    {4, "Numbers Frequency:", "Частота выпадения Шаров:"},
    {5, "Number", "Шар"},
    {6, "Markov Chains:", "Цепи Маркова:"},
    {7, "Previous", "Последнее"},
    {8, "Next", "Следующее"},
    {9, "Markov Chains.", "Цепи Маркова."},
    {10, "First Range:     ", "Первый Ряд:      "},
    {11, "Second Range:    ", "Второй Ряд:      "},
    {12, "Balls count = ", "Число Шаров = "},
    {13, "First Range", "Первый Ряд"},
    {14, "Second Range", "Второй Ряд"},
};

// The 110-dash rule. Both reports use it to close their Markov section.
QString Rule110() { return QString(110, QLatin1Char('-')); }

// Decimal digits of a non-negative number (1 for 0).
int DigitsOf(int m)
{
    // Counts the decimal digits by repeated division. For example, 0 and 9 give 1, 10 gives 2 and
    // 250 gives 3. RangesMarkovReport uses the result to size its number column.
    int d = 1;
    for (; m >= 10; m /= 10) ++d;
    return d;
}

} // namespace

// Linear search over kTexts. Because the first match wins, ids must stay unique. An unknown id
// gives an empty line rather than an error.
QString RangeStatText(int id, Lang lang)
{
    for (const TextRow &t : kTexts)
        if (t.id == id) return Tr(lang, t.eng, t.rus);
    return {};
}

// Reads the panel's controls by name. These names must match the controls in RangeStatPanelDef, or
// the values will not reach the report.
RangeStatOptions RangeStatOptions::FromValues(const ControlValues &values)
{
    RangeStatOptions o;
    o.source = values.Text(QStringLiteral("poleRangeStatSource"));
    o.sort = values.Bool(QStringLiteral("checkRangeStatSort"));
    o.series = values.Bool(QStringLiteral("checkRangeStatSeries"));
    o.steps = values.Bool(QStringLiteral("checkRangeStatSteps"));
    o.stepsSort = values.Bool(QStringLiteral("checkRangeStatStepsSort"));
    o.markov = values.Bool(QStringLiteral("checkRangeStatMarkov"));
    return o;
}

RangesMarkovOptions RangesMarkovOptions::FromValues(const ControlValues &values)
{
    // Aggregate initialisation in member order: the first edit fills range1 and the second fills
    // range2.
    return {values.Text(QStringLiteral("poleMarkovRange1")), values.Text(QStringLiteral("poleMarkovRange2"))};
}

// Builds the report in this order: the parsed series as typed (newest first), its count, the
// frequency table, and then the optional Markov table. The source text is parsed only once, so
// every section sees the same series.
Report RangeStatReport(Lang lang, const RangeStatOptions &options)
{
    const iArray series = ParseNumbers(options.source);
    Report r;
    r.Add(RangeStatText(1, lang));
    r.Add(QString());
    r.Add(RangeStatText(2, lang));
    r.Add(FormatNumbers(0, series));
    r.Add(QString());
    // The count includes repeats, since every parsed value is kept.
    r.Add(RangeStatText(3, lang) + QString::number(qint64(series.size())));
    r.Add(Rule110());
    r.Add(QString());
    r.Add(QString());

    // The frequency table is sorted only when the Sort box is checked, and never upward. DelZero
    // is set and PrintFreqOrder is always on. The series and steps sections follow their own check
    // boxes.
    TFrequency f;
    f.Otbor.TableTitle = RangeStatText(4, lang);
    f.Otbor.ValueTitle = RangeStatText(5, lang);
    f.Otbor.Sort = options.sort;
    f.Otbor.SortUp = false;
    f.Otbor.DelZero = true;
    f.Otbor.PrintSeries = options.series;
    f.Otbor.PrintSteps = options.steps;
    f.Otbor.SortSteps = options.stepsSort;
    f.Otbor.PrintFreqOrder = true;
    f.Otbor.InsertSpace = 10;
    // CreateFrequencyTable must run before Print, because Print writes the table that it builds.
    f.CreateFrequencyTable(series);
    f.Print(r, lang);

    // The Markov section appears only when its box is checked. It is framed by a blank line before
    // and a rule after.
    if (options.markov) {
        r.Add(QString());
        PrintMarkovChain(r, lang, series, RangeStatText(6, lang), RangeStatText(7, lang), RangeStatText(8, lang), true);
        r.Add(QString());
        r.Add(Rule110());
        r.Add(QString());
    }
    return r;
}

Report RangesMarkovReport(Lang lang, const RangesMarkovOptions &options)
{
    const iArray r1 = ParseNumbers(options.range1);
    const iArray r2 = ParseNumbers(options.range2);
    // ParseNumbers never gives a negative number; an empty range counts 0.
    const int m = std::max(r1.empty() ? 0 : ArrayExtreme(r1, true), r2.empty() ? 0 : ArrayExtreme(r2, true));
    // Every number in both ranges gets the same width. For example, with ranges "3 17" and "250",
    // m = 250 and w = 4, so 3 prints right-aligned in four characters. When both ranges are empty,
    // w = 2.
    const int w = DigitsOf(m) + 1;

    Report r;
    r.Add(RangeStatText(9, lang));
    r.Add(QString());
    r.Add(RangeStatText(10, lang) + FormatNumbers(w, r1));
    // Text 12 labels the count under each range. The count is taken after parsing, so separators
    // and non-digits are not counted.
    r.Add(RangeStatText(12, lang) + QString::number(qint64(r1.size())));
    r.Add(RangeStatText(11, lang) + FormatNumbers(w, r2));
    r.Add(RangeStatText(12, lang) + QString::number(qint64(r2.size())));
    r.Add(QString());
    // The two series are passed separately, with text 6 as the title and texts 13 and 14 as the
    // names of the two ranges. The last argument is false here, whereas RangeStatReport passes
    // true.
    PrintMarkovPairs(r, lang, r1, r2, RangeStatText(6, lang), RangeStatText(13, lang), RangeStatText(14, lang), false);
    r.Add(QString());
    r.Add(Rule110());
    r.Add(QString());
    return r;
}

// ---- the edit buttons ---------------------------------------------------------------------------

const std::vector<RangeEditButton> &RangeEditButtons()
{
    // Built once on first call; function-local static initialisation is thread-safe in C++11. Each
    // edit has one clear button (reverse false) and one reverse button (reverse true).
    static const std::vector<RangeEditButton> buttons = {
        {"btnRangeStatClear", "poleRangeStatSource", false},
        {"btnRangeStatReverse", "poleRangeStatSource", true},
        {"btnMarkovClearRange1", "poleMarkovRange1", false},
        {"btnMarkovReversRange1", "poleMarkovRange1", true},
        {"btnMarkovClearRange2", "poleMarkovRange2", false},
        {"btnMarkovReversRange2", "poleMarkovRange2", true},
    };
    return buttons;
}

// Finds the clicked button by name, and the first matching row wins. A clear button yields the
// edit with an empty text. A reverse button passes the edit's current text through
// ReverseEditNumbers. An unknown button gets an empty vector, which tells the caller the button is
// not an edit button.
std::vector<std::pair<QString, QString>> RangeEditButtonValues(const QString &button, const ControlValues &values)
{
    for (const RangeEditButton &b : RangeEditButtons()) {
        if (button != QLatin1String(b.button)) continue;
        const QString edit = QLatin1String(b.edit);
        return {{edit, b.reverse ? ReverseEditNumbers(values.Text(edit)) : QString()}};
    }
    return {};
}

// ---- the panels ---------------------------------------------------------------------------------

const PanelDef &RangeStatPanelDef()
{
    // Built once and returned by reference. The edit, check box and button names here are the keys
    // that FromValues and RangeEditButtons look up, so renaming one means changing all three.
    static const PanelDef def{
        "PanelRangeStat", "Range statistic.", "Статистика ряда.",
        {
            {.name = "Label287", .kind = CtlKind::Label, .eng = "<-- <-- Source Range <-- <--",
             .rus = "<-- <-- Исходный ряд <-- <--"},
            {.name = "poleRangeStatSource", .kind = CtlKind::Edit, .def = "",
             .hintEng = "The series, newest value first: any numbers separated by anything",
             .hintRus = "Ряд, последнее значение первым: любые числа через любые разделители"},
            {.name = "btnRangeStatReverse", .kind = CtlKind::Button, .eng = "Reverse", .rus = "Реверс",
             .sameRow = true},
            {.name = "btnRangeStatClear", .kind = CtlKind::Button, .eng = "X", .rus = "X", .sameRow = true},
            {.name = "checkRangeStatSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort", .rus = "Сортировка"},
            {.name = "checkRangeStatSeries", .kind = CtlKind::Check, .def = "0", .eng = "Series", .rus = "Серия",
             .sameRow = true},
            {.name = "checkRangeStatSteps", .kind = CtlKind::Check, .def = "0", .eng = "Steps", .rus = "Шаги"},
            {.name = "checkRangeStatStepsSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort",
             .rus = "Сортировка", .sameRow = true},
            {.name = "checkRangeStatMarkov", .kind = CtlKind::Check, .def = "0", .eng = "Markov Chains",
             .rus = "Цепи Маркова"},
            {.name = "btnRangeStatRefresh", .kind = CtlKind::Button, .eng = "Refresh", .rus = "Обновить"},
        }};
    return def;
}

// Built once. The two range edits are the ones RangesMarkovOptions::FromValues reads, and their
// reverse and clear buttons are listed in RangeEditButtons.
const PanelDef &MarkovPanelDef()
{
    static const PanelDef def{
        "PanelMarkov", "Markov Chains.", "Цепи Маркова.",
        {
            {.name = "Label56", .kind = CtlKind::Label, .eng = "<-- <-- First Range <-- <--",
             .rus = "<-- <-- Первый Ряд <-- <--"},
            {.name = "poleMarkovRange1", .kind = CtlKind::Edit, .def = ""},
            {.name = "btnMarkovReversRange1", .kind = CtlKind::Button, .eng = "Reverse", .rus = "Реверс",
             .sameRow = true},
            {.name = "btnMarkovClearRange1", .kind = CtlKind::Button, .eng = "X", .rus = "X", .sameRow = true},
            {.name = "Label64", .kind = CtlKind::Label, .eng = "<-- <-- Second Range <-- <--",
             .rus = "<-- <-- Второй Ряд <-- <--"},
            {.name = "poleMarkovRange2", .kind = CtlKind::Edit, .def = ""},
            {.name = "btnMarkovReversRange2", .kind = CtlKind::Button, .eng = "Reverse", .rus = "Реверс",
             .sameRow = true},
            {.name = "btnMarkovClearRange2", .kind = CtlKind::Button, .eng = "X", .rus = "X", .sameRow = true},
            {.name = "btnMarkovRefresh", .kind = CtlKind::Button, .eng = "Refresh", .rus = "Обновить"},
        }};
    return def;
}
