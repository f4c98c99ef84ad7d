#pragma once
// The report model: lines of text plus highlight spans, and the padding/format helpers that
// give reports their columns. Renderers turn a report into plain text, ANSI, HTML or JSON.
#include "common/report_chart.h"
#include "common/types.h"
#include <QString>
#include <QStringList>
#include <vector>

// Named colour roles of a highlight:
//  Hit     red (255,0,0) bold on white: the analysed draw's values, selected rows, current cell;
//  Marked  blue (0,0,255) bold on white: even or consecutive numbers in draw lines;
//  Grey    background (230,230,230), text colour and style unchanged: current-state row.
enum class HlStyle { Hit, Marked, Grey };

struct Span {
    int line = 0;
    int col = 0;
    int len = 0;
    HlStyle style = HlStyle::Hit;
    bool operator==(const Span &) const = default;
};

class Report {
public:
    void Clear();
    int LineCount() const { return int(lines_.size()); }
    // Appends a line and returns its index.
    int Add(const QString &line);
    // Inserts a line before index `line` (line == LineCount() appends); spans of later lines move
    // down with their text. Returns the index of the new line.
    int Insert(int line, const QString &text);
    // Replaces the whole content by the given lines in one step (spans are dropped).
    void Load(const QStringList &lines);
    // Appends another report's lines and spans.
    void Append(const Report &other);
    // Highlights len characters of line from col; spans outside the text are clipped, empty
    // ones are ignored.
    void HighlightText(int line, int col, int len, HlStyle style);
    // For every number: colour its last occurrence in lineText, which starts at columnOffset.
    void HighlightNumbers(const iArray &numbers, int line, int columnOffset, const QString &lineText,
                          HlStyle style);
    // Highlights the whole line.
    void HighlightLine(int line, HlStyle style);

    const QStringList &Lines() const { return lines_; }
    const std::vector<Span> &Spans() const { return spans_; }
    // The charts beside the text, in the order the report shows their tables.
    void AddChart(ReportChart chart) { charts_.push_back(std::move(chart)); }
    const std::vector<ReportChart> &Charts() const { return charts_; }
    QString Text() const; // lines joined with "\n", ending with "\n" when not empty

private:
    QStringList lines_;
    std::vector<Span> spans_;
    std::vector<ReportChart> charts_;
};

// ---- padding and formatting helpers (lengths count UTF-16 units)
QString PadLeft(int width, const QString &text);
QString PadRight(int width, const QString &text);
QString FormatInt(int width, qint64 value, bool plusSign = false);
QString FormatIntZeros(int width, qint64 value);
QString RepeatText(int count, const QString &text);
QString FormatNumbers(int width, const iArray &a);
QString FormatPresence(const iArray &a, bool groupBy10);
QString FormatMatchesOnly(int width, const iArray &a, int value);
QString GroupThousands(const QString &digits);
QString GroupThousands(qint64 value);
// Fraction*100 with 0..3 decimals (other values: 2), the user's decimal separator
// (QLocale() default), halves to even.
QString FormatPercent(int decimals, double fraction);
// Formats a value with a fixed number of decimals and the user's decimal separator.
QString FormatFixed(double value, int decimals);
int FindNumberInText(int value, const QString &text);

// Common fixed lines.
void AddSectionBreak(Report &r); // empty line, 122 "=", empty line
// "                             <-- <-- ## " + newest + " - " + oldest + ending, with the
// leading blanks given by `prefix` (29 blanks by default).
QString HistoryHeader(int newest, int oldest, const QString &ending,
                      const QString &prefix = QString(29, QLatin1Char(' ')));

// ---- renderers
QString RenderText(const Report &r);
QString RenderAnsi(const Report &r);
QString RenderHtml(const Report &r, const QString &title = QString());
QString RenderJson(const Report &r);
