#pragma once
// The report model: lines of text plus highlight spans, and the padding/format helpers that
// give reports their columns. Renderers turn a report into plain text, ANSI, HTML or JSON.
#include "common/report_chart.h"
#include "common/types.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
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

// Lines are stored compactly: a line of ASCII text takes one byte a character (followed by a
// line feed, so that runs of such lines print in one write), any other line its UTF-16 units;
// a report of 1.5 million lines of 160 characters takes about 260 MB instead of 600 MB as
// QStrings. Copies share the storage until one of them changes (implicit sharing).
class Report {
public:
    Report() = default;
    Report(const Report &other);
    Report(Report &&other) noexcept;
    Report &operator=(const Report &other);
    Report &operator=(Report &&other) noexcept;

    void Clear();
    int LineCount() const { return int(ends_.size()); }
    // Appends a line and returns its index.
    int Add(const QString &line);
    // Appends an ASCII line of `length` characters and returns where to write them (valid until
    // the next change of the report); the caller fills exactly `length` bytes below 128. The
    // fast path of reports with millions of lines: no QString per line.
    char *AddAsciiLine(qsizetype length);
    // Room for `lines` more lines of `chars` more characters in all (a hint).
    void Reserve(qsizetype lines, qsizetype chars);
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

    // Line i (empty outside 0 .. LineCount()-1) and its length in UTF-16 units.
    QString Line(int i) const;
    qsizetype LineLength(int i) const;
    // All lines as a list, made on first use and kept up to date by Add (for small reports and
    // tests; large ones are read with Line or written with WriteText).
    const QStringList &Lines() const;
    const std::vector<Span> &Spans() const { return spans_; }
    // The charts beside the text, in the order the report shows their tables.
    void AddChart(ReportChart chart) { charts_.push_back(std::move(chart)); }
    const std::vector<ReportChart> &Charts() const { return charts_; }
    QString Text() const; // lines joined with "\n", ending with "\n" when not empty
    // Calls sink(data, size) with the UTF-8 text of Text() in pieces, without building it whole.
    void WriteText(const std::function<void(const char *, qsizetype)> &sink) const;
    // Bytes held by the lines (for measurements).
    qsizetype StorageBytes() const { return bytes_.size() + qsizetype(ends_.size() * sizeof(quint64)); }

private:
    static constexpr quint64 kWide = quint64(1) << 63; // the line is stored as UTF-16
    qsizetype StartOf(int i) const { return i == 0 ? 0 : qsizetype(ends_[size_t(i) - 1] & ~kWide); }
    void Store(const QString &line, QByteArray &bytes, std::vector<quint64> &ends) const;
    void DropCache() const;

    QByteArray bytes_;          // the lines' text, one after the other
    std::vector<quint64> ends_; // per line: end offset in bytes_, kWide for UTF-16 lines
    std::vector<Span> spans_;
    std::vector<ReportChart> charts_;
    // Lines() as a list, made on demand; guarded for reads from several threads.
    mutable QStringList cache_;
    mutable bool cacheValid_ = false;
    mutable std::mutex cacheMutex_;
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
// RenderText in pieces of UTF-8 (Report::WriteText), for reports too large to hold twice.
void WriteRenderedText(const Report &r, const std::function<void(const char *, qsizetype)> &sink);
QString RenderAnsi(const Report &r);
QString RenderHtml(const Report &r, const QString &title = QString());
QString RenderJson(const Report &r);
