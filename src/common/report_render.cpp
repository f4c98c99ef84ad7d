// Renderers of a report: plain text, ANSI terminal colours, a standalone HTML page and JSON.
#include "common/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

namespace {

// Character attributes as a rich-text view holds them. A highlight sets attributes on the
// characters it covers, so where spans overlap the later one wins for what it sets:
// Hit/Marked set text colour, bold and a white background; Grey sets only the background.
enum class Fg : unsigned char { Default, Red, Blue };
// Default stands for the view's white background, so a plain run needs no background code or
// property.
enum class Bg : unsigned char { Default, Grey }; // Default = the view's white
struct Attr {
    Fg fg = Fg::Default;
    Bg bg = Bg::Default;
    bool bold = false;
    bool operator==(const Attr &) const = default;
    // Plain means no attribute differs from the defaults; renderers then emit the text bare.
    bool Plain() const { return *this == Attr{}; }
};

// Order matters where spans overlap: Hit or Marked after Grey clears the grey background, while
// Grey after Hit keeps red bold text and only adds the grey background.
void ApplyStyle(Attr &a, HlStyle s)
{
    switch (s) {
    case HlStyle::Hit:
        a.fg = Fg::Red;
        a.bg = Bg::Default;
        a.bold = true;
        break;
    case HlStyle::Marked:
        a.fg = Fg::Blue;
        a.bg = Bg::Default;
        a.bold = true;
        break;
    case HlStyle::Grey:
        a.bg = Bg::Grey;
        break;
    }
}

struct Run {
    // start and len count UTF-16 units of the line, as QStringView::mid expects.
    qsizetype start;
    qsizetype len;
    Attr attr;
};

// Per line: the runs of equal attributes, in order, covering the whole line.
std::vector<std::vector<Run>> LineRuns(const Report &r)
{
    const QStringList &lines = r.Lines();
    // A line's attribute vector stays empty until a span touches it, so lines without spans
    // allocate nothing.
    std::vector<std::vector<Attr>> attrs(size_t(lines.size()));
    for (const Span &s : r.Spans()) {
        if (s.line < 0 || s.line >= lines.size()) continue;
        std::vector<Attr> &a = attrs[size_t(s.line)];
        const qsizetype length = lines[s.line].size();
        if (a.empty()) a.resize(size_t(length));
        // Clipping is repeated here in qsizetype, so col + len cannot overflow even for spans that
        // never passed through HighlightText.
        const qsizetype from = std::max<qsizetype>(0, s.col);
        const qsizetype to = std::min<qsizetype>(length, qsizetype(s.col) + s.len);
        for (qsizetype i = from; i < to; ++i) ApplyStyle(a[size_t(i)], s.style);
    }
    std::vector<std::vector<Run>> runs(size_t(lines.size()));
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const qsizetype length = lines[l].size();
        const std::vector<Attr> &a = attrs[size_t(l)];
        std::vector<Run> &out = runs[size_t(l)];
        // An empty line gets no runs; the renderers still write its newline.
        if (length == 0) continue;
        if (a.empty()) {
            out.push_back(Run{0, length, Attr{}});
            continue;
        }
        qsizetype start = 0;
        // Running i up to length flushes the final run. For "abcde" with one Hit span at col 1,
        // len 2, the runs are [0,1 plain], [1,2 hit], [3,2 plain].
        for (qsizetype i = 1; i <= length; ++i) {
            if (i == length || !(a[size_t(i)] == a[size_t(start)])) {
                out.push_back(Run{start, i - start, a[size_t(start)]});
                start = i;
            }
        }
    }
    return runs;
}

QString AnsiCodes(const Attr &a)
{
    QStringList codes;
    // The SGR codes are joined with ';': Hit gives "1;31", and Grey on default text gives
    // "30;48;5;254", black on a light 256-colour background.
    if (a.bold) codes << QStringLiteral("1");
    if (a.fg == Fg::Red) codes << QStringLiteral("31");
    if (a.fg == Fg::Blue) codes << QStringLiteral("34");
    if (a.bg == Bg::Grey) {
        // The view's text is black; keep grey rows readable on dark terminals too.
        if (a.fg == Fg::Default) codes << QStringLiteral("30");
        codes << QStringLiteral("48;5;254");
    }
    return codes.join(QLatin1Char(';'));
}

QString HtmlEscape(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        // These four characters are the ones special in element text and in the double-quoted
        // style attribute used below.
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString HtmlStyle(const Attr &a)
{
    QString s;
    if (a.fg == Fg::Red) s += QLatin1String("color:#ff0000;");
    if (a.fg == Fg::Blue) s += QLatin1String("color:#0000ff;");
    if (a.bg == Bg::Grey) s += QLatin1String("background-color:#e6e6e6;");
    else if (a.fg != Fg::Default) s += QLatin1String("background-color:#ffffff;");
    if (a.bold) s += QLatin1String("font-weight:bold;");
    return s;
}

QString StyleName(HlStyle s)
{
    switch (s) {
    case HlStyle::Hit: return QStringLiteral("hit");
    case HlStyle::Marked: return QStringLiteral("marked");
    case HlStyle::Grey: return QStringLiteral("grey");
    }
    // This is reached only for a value outside the enumerators and yields an empty name.
    return QString();
}

} // namespace

// Plain text ignores spans and charts entirely.
QString RenderText(const Report &r) { return r.Text(); }

QString RenderAnsi(const Report &r)
{
    const QStringList &lines = r.Lines();
    const auto runs = LineRuns(r);
    QString out;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        for (const Run &run : runs[size_t(l)]) {
            const QStringView text = QStringView(lines[l]).mid(run.start, run.len);
            if (run.attr.Plain()) {
                out += text;
            } else {
                // Each styled run ends with a full reset, so its colours never spill into the next
                // run or line.
                out += QLatin1String("\x1b[") + AnsiCodes(run.attr) + QLatin1Char('m');
                out += text;
                out += QLatin1String("\x1b[0m");
            }
        }
        // Every line, the last included, ends in '\n', as in Report::Text; an empty report renders
        // as an empty string.
        out += QLatin1Char('\n');
    }
    return out;
}

QString RenderHtml(const Report &r, const QString &title)
{
    const QStringList &lines = r.Lines();
    const auto runs = LineRuns(r);
    QString out;
    out += QLatin1String("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    // An empty title falls back to the program name; any title is escaped like the body text.
    out += HtmlEscape(title.isEmpty() ? QStringLiteral("Drawmancer") : title);
    out += QLatin1String("</title>\n</head>\n<body style=\"background-color:#ffffff;color:#000000\">\n"
                         "<pre style=\"font-family:'Courier New',monospace\">");
    for (qsizetype l = 0; l < lines.size(); ++l) {
        for (const Run &run : runs[size_t(l)]) {
            const QStringView text = QStringView(lines[l]).mid(run.start, run.len);
            if (run.attr.Plain()) {
                out += HtmlEscape(text);
            } else {
                out += QLatin1String("<span style=\"") + HtmlStyle(run.attr) + QLatin1String("\">");
                out += HtmlEscape(text);
                out += QLatin1String("</span>");
            }
        }
        out += QLatin1Char('\n');
    }
    out += QLatin1String("</pre>\n</body>\n</html>\n");
    return out;
}

QString RenderJson(const Report &r)
{
    QJsonArray lines;
    for (const QString &l : r.Lines()) lines.append(l);
    QJsonArray spans;
    // Spans are written as stored, not as merged runs, so overlapping spans all appear in order,
    // and a reader must apply them in that order for the later one to win.
    for (const Span &s : r.Spans()) {
        QJsonObject o;
        o.insert(QStringLiteral("line"), s.line);
        o.insert(QStringLiteral("col"), s.col);
        o.insert(QStringLiteral("len"), s.len);
        o.insert(QStringLiteral("style"), StyleName(s.style));
        spans.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("lines"), lines);
    root.insert(QStringLiteral("spans"), spans);
    // Charts only where the report has some, so that the output of other reports is unchanged.
    if (!r.Charts().empty()) {
        QJsonArray charts;
        for (const ReportChart &c : r.Charts()) {
            QJsonObject o;
            o.insert(QStringLiteral("title"), c.title);
            o.insert(QStringLiteral("kind"), ChartKindName(c.kind));
            o.insert(QStringLiteral("categories"), QJsonArray::fromStringList(c.categories));
            QJsonArray series;
            for (const ChartSeries &s : c.series) {
                QJsonArray values;
                for (double v : s.values) values.append(v);
                series.append(QJsonObject{{QStringLiteral("name"), s.name}, {QStringLiteral("values"), values}});
            }
            o.insert(QStringLiteral("series"), series);
            QJsonArray marked;
            for (int m : c.marked) marked.append(m);
            o.insert(QStringLiteral("marked"), marked);
            charts.append(o);
        }
        root.insert(QStringLiteral("charts"), charts);
    }
    // Compact JSON keeps the whole report on one line, followed by a newline.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}
