#pragma once
// Frequency tables: how often each value of a series occurred, with its share,
// a bar of stars, optionally its steps (first position and gaps) and its series pattern.
//
// Usual order: construct, set Otbor, CreateFrequencyTable, Print; the options may be changed
// and the table rebuilt and printed again with the same object.
//
// Counting is sparse: a series holding 0 and 2,000,000,000 costs memory by its length, not by
// its span. Only with DelZero off does the table hold one line per value of the span; a span
// above MaxFrequencyLines is then refused (Refused() is true, Print writes the title and a
// message instead of the lines). A table whose text would exceed MaxFrequencyChars (series
// strings are as long as the series, on every line) is refused the same way.
#include "common/report.h"
#include "common/types.h"
#include <QString>
#include <vector>

// Largest number of lines of a table with DelZero off (one line per value of the span).
constexpr qint64 MaxFrequencyLines = 100000;
// Largest text of a table in characters (lines x (value part + steps + series)), ~100 MB.
constexpr qint64 MaxFrequencyChars = 50000000;

// Options of a frequency table; the defaults are those of TFrequency's construction.
struct TOtborFrequency {
    QString TableTitle;        // first line printed
    QString ValueTitle;        // heading of the value column
    int MaxPrint = 0;          // > 0: only the first MaxPrint value lines are printed
    bool DelZero = true;       // values with count 0 are left out
    int ProcentRazr = 2;       // decimals of the percentage (0..3; others print 2)
    bool Sort = false;         // lines by count instead of by value (stable: ties by value)
    bool SortUp = false;       // with Sort: smallest count first
    bool SortSteps = true;     // the gaps after the first step are printed sorted ascending
    bool PrintSteps = false;   // steps are computed and printed
    bool PrintSeries = false;  // series strings are computed and printed
    bool PrintFreqOrder = false; // the values in order of frequency are printed after the table
    int InsertSpace = 0;       // > 0: an empty line after every InsertSpace value lines
    iArray SelectRed;          // values whose lines (and frequency-order entries) are red
};

// One line of the table.
struct TFrequencyValue {
    int Value = 0;
    int Count = 0;
    double Procent = 0;        // Count / total count (0 for an empty series)
    QString ProcentString;     // Procent as a percentage: FormatCountPercent(ProcentRazr, Count, total)
    iArray Steps;              // 1-based first position, then the gaps (PrintSteps only)
    int Skip = 0;              // part of the record, never filled
    int MaxFreq = 0;           // largest count of the table
    QString FrequencyString;   // the formatted line (PrintValueFrequency), 70+ characters
    QString SeriesString;      // occurrence pattern "." / "1", blank every ten (PrintSeries only)
    QString StepsString;       // formatted steps, padded to a common width >= 30 (PrintSteps only)
};

// Sparse count of a series.
struct ValueCount {
    int value = 0;
    int count = 0;
    bool operator==(const ValueCount &) const = default;
};
struct TFrequencyTable {
    std::vector<ValueCount> Table; // every value that occurs, ascending
    int TotalCount = 0;            // number of elements counted
    int MaxFreq = 0;               // largest count (0 for an empty series)
    iArray RangeFrequencyOrder;    // occurring values by decreasing count, ties ascending
    qint64 Span = 0;               // largest - smallest + 1 (0 for an empty series)
};
// Counts a series / every element of every row of a table. No allocation per value of the span.
TFrequencyTable CountFrequency(const iArray &source);
TFrequencyTable CountFrequency(const iArray2D &source);

class TFrequency {
public:
    TFrequency() = default;
    virtual ~TFrequency() = default;

    TOtborFrequency Otbor;
    std::vector<TFrequencyValue> Values; // the lines, in table order
    int TotalCount = 0;                  // part of the record; not used
    iArray RangeFrequencyOrder;

    // Builds the lines from a series (values newest first or in any order the caller uses;
    // positions for steps and series count from the first element).
    void CreateFrequencyTable(const iArray &source);
    // Builds from all elements of all rows; steps and series are not computed (strings empty).
    void CreateFrequencyTable(const iArray2D &source);
    // Builds from a count made elsewhere (a series too long to hold); no steps or series.
    void CreateFrequencyTable(const TFrequencyTable &counted);
    // Appends the table to the report: title, heading, lines (red SelectRed lines), optional
    // frequency order. An empty table prints only the title and the heading.
    void Print(Report &r, Lang lang) const;
    // Formats one line: value title, percentage, count, bar of stars, padded to 70.
    QString PrintValueFrequency(const TFrequencyValue &v) const;
    // The text shown for a value: its decimal text.
    virtual QString GetValueTitle(int value) const;

    // True when the last build was refused (DelZero off and a span above MaxFrequencyLines,
    // or a text above MaxFrequencyChars).
    bool Refused() const { return refusedSpan_ > 0 || refusedChars_ > 0; }
    // The refusal message in the given language (empty when not refused).
    QString RefusalMessage(Lang lang) const;

private:
    void Build(const TFrequencyTable &t, const iArray *series);
    qint64 refusedSpan_ = 0;
    qint64 refusedChars_ = 0;
};

// A frequency table of WinCodes: values print as three characters (12 -> "012", -1 -> "xxx").
class TFrequencyWinCode : public TFrequency {
public:
    QString GetValueTitle(int value) const override;
};

// count / total as a percentage with `decimals` places (0..3; other values print 2), rounded
// half to even on the exact quotient of the two integers, with the locale's decimal separator:
// 23 of 160 is 14.375 percent and prints "14.38". Going through a double fraction would print
// "14.37" (0.14375 * 100 is 14.374999...). A total of 0 or less prints 0.
QString FormatCountPercent(int decimals, qint64 count, qint64 total);

// Bilingual texts of the frequency tables: "Frequency", " Skip   ..   Steps",
// "<-- <-- Series <-- <--", "In order of frequency of occurrence: ".
enum class FrequencyTextId { Frequency, Steps, Series, FreqOrder };
QString FrequencyText(FrequencyTextId id, Lang lang);

// Creates a TFrequency, sets these options (the others keep their defaults), builds from
// `source`, prints into `r` and frees it.
void PrintFrequencyTable(Report &r, Lang lang, const iArray &source, const QString &tableTitle,
                         const QString &valueTitle, const iArray &selectRed, bool printFreqOrder,
                         int maxPrint, bool delZero, bool sortUp, bool sort);
