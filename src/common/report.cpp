// The report model and the padding/format helpers.
#include "common/report.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

// ---- Report

void Report::Clear()
{
    // Lines, spans and charts are emptied together, so a reused report carries no highlights or
    // charts from its earlier content.
    lines_.clear();
    spans_.clear();
    charts_.clear();
}

int Report::Add(const QString &line)
{
    lines_.append(line);
    // The new line's index is the old count, e.g. a report with 3 lines returns 3.
    return int(lines_.size()) - 1;
}

int Report::Insert(int line, const QString &text)
{
    line = std::clamp(line, 0, LineCount());
    lines_.insert(line, text);
    // Spans at or below the insertion point shift down one line so they keep covering the same
    // text; spans above it keep their index.
    for (Span &s : spans_)
        if (s.line >= line) ++s.line;
    return line;
}

void Report::Load(const QStringList &lines)
{
    // Only lines and spans are replaced; charts_ is left as it is.
    lines_ = lines;
    spans_.clear();
}

void Report::Append(const Report &other)
{
    // Appending a report to itself would read other's containers while they grow, so a copy is
    // appended instead.
    if (&other == this) {
        const Report copy = other;
        Append(copy);
        return;
    }
    const int offset = LineCount();
    charts_.insert(charts_.end(), other.charts_.begin(), other.charts_.end());
    lines_.append(other.lines_);
    for (Span s : other.spans_) {
        s.line += offset;
        spans_.push_back(s);
    }
}

void Report::HighlightText(int line, int col, int len, HlStyle style)
{
    // Spans on lines that do not exist, or with zero or negative length, are dropped without a
    // trace.
    if (line < 0 || line >= LineCount() || len <= 0) return;
    const qint64 length = lines_[line].size();
    // The end is computed in qint64 so col + len cannot overflow int; e.g. col -3, len 5 on a
    // 10-character line clips to col 0, len 2.
    qint64 start = col, end = qint64(col) + len;
    start = std::max<qint64>(start, 0);
    end = std::min(end, length);
    // A span that starts at or past the end of the text clips to nothing and is not stored.
    if (end <= start) return;
    spans_.push_back(Span{line, int(start), int(end - start), style});
}

void Report::HighlightNumbers(const iArray &numbers, int line, int columnOffset, const QString &lineText,
                              HlStyle style)
{
    for (int n : numbers) {
        // FindNumberInText gives the last whole-number match in lineText; columnOffset maps that
        // position into the full line. The span width is the decimal length of n, and numbers that
        // are not found are skipped.
        const int p = FindNumberInText(n, lineText);
        if (p >= 0) HighlightText(line, columnOffset + p, int(QString::number(n).size()), style);
    }
}

void Report::HighlightLine(int line, HlStyle style)
{
    if (line < 0 || line >= LineCount()) return;
    HighlightText(line, 0, int(lines_[line].size()), style);
}

QString Report::Text() const
{
    // An empty report yields an empty string rather than a lone newline.
    if (lines_.isEmpty()) return QString();
    return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// ---- padding and formatting helpers

QString PadLeft(int width, const QString &text) { return text.rightJustified(width, QLatin1Char(' ')); }

QString PadRight(int width, const QString &text) { return text.leftJustified(width, QLatin1Char(' ')); }

QString FormatInt(int width, qint64 value, bool plusSign)
{
    QString s = QString::number(value);
    // Only strictly positive values get '+'; zero and negatives print as QString::number gives
    // them.
    if (plusSign && value > 0) s.prepend(QLatin1Char('+'));
    return PadLeft(width, s);
}

QString FormatIntZeros(int width, qint64 value)
{
    // Zeros go between the sign and the digits of a negative value ("-07" for width 3).
    if (value < 0) {
        const QString digits = QString::number(value).mid(1);
        return QLatin1Char('-') + digits.rightJustified(width - 1, QLatin1Char('0'));
    }
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString RepeatText(int count, const QString &text)
{
    // A zero or negative count gives an empty string instead of reaching QString::repeated.
    if (count <= 0) return QString();
    return text.repeated(count);
}

QString FormatNumbers(int width, const iArray &a)
{
    QString s;
    for (int v : a) {
        // With a positive width each value is right-aligned in its column, and a wider value is
        // not cut. With width 0 every value, including the last, is followed by one space.
        if (width > 0) {
            s += FormatInt(width, v);
        } else {
            s += QString::number(v);
            s += QLatin1Char(' ');
        }
    }
    return s;
}

QString FormatPresence(const iArray &a, bool groupBy10)
{
    QString s;
    int tokens = 0;
    for (int v : a) {
        // Values below 1 show as '.'; with groupBy10 a space follows every tenth token, e.g. 25
        // values get spaces after the 10th and 20th.
        if (v < 1) s += QLatin1Char('.');
        else s += QString::number(v);
        if (groupBy10 && ++tokens % 10 == 0) s += QLatin1Char(' ');
    }
    return s;
}

QString FormatMatchesOnly(int width, const iArray &a, int value)
{
    QString s;
    for (int v : a) {
        // Only entries equal to value are printed, the rest become '.', e.g. {3,5,3} with value 3
        // and width 0 gives "3 . 3 ".
        const QString t = v == value ? QString::number(v) : QStringLiteral(".");
        if (width > 0) {
            s += PadLeft(width, t);
        } else {
            s += t;
            s += QLatin1Char(' ');
        }
    }
    return s;
}

QString GroupThousands(const QString &digits)
{
    qsizetype signEnd = 0;
    // All leading '+' and '-' characters stay in front, untouched; only the rest is grouped.
    while (signEnd < digits.size() && (digits[signEnd] == QLatin1Char('-') || digits[signEnd] == QLatin1Char('+')))
        ++signEnd;
    const QString body = digits.mid(signEnd);
    QString out = digits.left(signEnd);
    const qsizetype n = body.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A '.' goes before each digit whose count of remaining digits is a multiple of 3:
        // "1234567" becomes "1.234.567" and "-1234" becomes "-1.234".
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += body[i];
    }
    return out;
}

QString GroupThousands(qint64 value) { return GroupThousands(QString::number(value)); }

namespace {

// value rounded half-to-even to `decimals` places, with the default locale's decimal separator.
QString FixedText(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    // Non-finite values and values whose scaled magnitude reaches 9e15 are left to QLocale's own
    // rounding. Below that bound the scaled value is below 2^53, so integer parts are exact and
    // fit in qint64.
    if (!std::isfinite(value)) return QLocale().toString(value, 'f', decimals);
    const double scaled = value * std::pow(10.0, decimals);
    if (!(std::fabs(scaled) < 9.0e15)) return QLocale().toString(value, 'f', decimals);
    double r = std::nearbyint(scaled); // halves to even under the default rounding mode
    // A share such as 23/160 = 14.375 % is an exact half in decimal but lands a hair below or
    // above it in binary; snap values within rounding noise of a half to the half, so they round
    // to even as the decimal value would. The tolerance stays far below the distance of any
    // count/total share (total under 10^8) from a true half.
    const double lo = std::floor(scaled);
    const double tol = std::max(1e-9, 8.0 * std::numeric_limits<double>::epsilon() * std::fabs(scaled));
    // Worked case: 14.375 with 2 decimals scales to about 1437.5; lo = 1437 is odd, so r = 1438
    // and the text is "14.38".
    if (std::fabs(scaled - lo - 0.5) <= tol) r = (std::fmod(lo, 2.0) == 0.0) ? lo : lo + 1.0;
    const qint64 units = qint64(r);
    QString digits = QString::number(units < 0 ? -units : units);
    if (decimals > 0) {
        // Padding to decimals + 1 digits keeps one digit before the point: units 5 with 2 decimals
        // becomes "005", then "0.05". A negative value that rounds to 0 units prints with no minus
        // sign.
        digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
        digits.insert(digits.size() - decimals, QLocale().decimalPoint());
    }
    if (units < 0) digits.prepend(QLatin1Char('-'));
    return digits;
}

} // namespace

QString FormatPercent(int decimals, double fraction)
{
    // Any decimals outside 0..3 fall back to 2.
    if (decimals < 0 || decimals > 3) decimals = 2;
    return FixedText(fraction * 100.0, decimals);
}

QString FormatFixed(double value, int decimals) { return FixedText(value, decimals); }

int FindNumberInText(int value, const QString &text)
{
    // Minus signs are never part of a digit run, so a negative value can never match.
    if (value < 0) return -1;
    int found = -1;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // The scan takes each maximal run of digits and compares its whole value, keeping the start of
    // the last match. In "12 3 123 12", 12 is found at 9, "123" never matches 12, and "07" matches
    // 7. Runs above INT_MAX are consumed but never match.
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        qint64 v = 0;
        bool tooBig = false;
        for (; i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9'; ++i) {
            if (tooBig) continue;
            v = v * 10 + (text[i].unicode() - u'0');
            if (v > std::numeric_limits<int>::max()) tooBig = true;
        }
        if (!tooBig && v == value) found = int(start);
    }
    return found;
}

void AddSectionBreak(Report &r)
{
    r.Add(QString());
    r.Add(QString(122, QLatin1Char('=')));
    r.Add(QString());
}

QString HistoryHeader(int newest, int oldest, const QString &ending, const QString &prefix)
{
    return prefix + QLatin1String("<-- <-- ## ") + QString::number(newest) + QLatin1String(" - ") +
           QString::number(oldest) + ending;
}

QString ChartKindName(ChartKind kind) { return kind == ChartKind::Lines ? QStringLiteral("lines") : QStringLiteral("bars"); }

ReportChart HistoryChart(const QString &title, int newestDraw, const std::vector<ChartSeries> &newestFirst)
{
    ReportChart c;
    c.title = title;
    c.kind = ChartKind::Lines;
    size_t n = 0;
    // n is the length of the longest series, and the category count follows it.
    for (const ChartSeries &s : newestFirst) n = std::max(n, s.values.size());
    // Categories run oldest first, e.g. newestDraw 50 and n 3 give "48", "49", "50".
    for (size_t i = n; i-- > 0;) c.categories << QString::number(qint64(newestDraw) - qint64(i));
    for (const ChartSeries &s : newestFirst) {
        // Point i (oldest first) is the series' entry n-1-i; a shorter series starts later.
        ChartSeries o{s.name, std::vector<double>(n, 0.0)};
        // A series of 2 values with n 3 fills indices 2 and 1 (newest last), and index 0 stays 0.
        for (size_t i = 0; i < s.values.size(); ++i) o.values[n - 1 - i] = s.values[i];
        c.series.push_back(std::move(o));
    }
    return c;
}
