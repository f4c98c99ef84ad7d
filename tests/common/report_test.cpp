// the report model, the padding/format helpers and the renderers.
#include "common/report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Sets the default locale for one test and restores the previous one.
class LocaleGuard {
public:
    // The member initializer runs before the body, so saved_ holds the old default locale before
    // setDefault replaces it.
    explicit LocaleGuard(const QLocale &l) : saved_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }

private:
    // The locale that the destructor puts back, so a test's locale does not leak into later tests.
    QLocale saved_;
};

// The source literals hold UTF-8 bytes, so fromUtf8 is needed for the Cyrillic labels to become
// the right UTF-16 text.
QString U(const char *s) { return QString::fromUtf8(s); }

} // namespace

// ---- padding and formatting (edge cases)

TEST(ReportFormat, Padding)
{
    // A width smaller than the text leaves the text whole; nothing is cut.
    EXPECT_EQ(PadLeft(3, U("12345")), U("12345"));
    EXPECT_EQ(PadLeft(5, U("12")), U("   12"));
    EXPECT_EQ(PadRight(5, U("12")), U("12   "));
    EXPECT_EQ(PadRight(1, U("12")), U("12"));
    // Lengths count UTF-16 units: Russian labels line up with English ones.
    EXPECT_EQ(PadRight(26, U("Горячие:")).size(), PadRight(26, U("Hot:")).size());
    // "Горячие:" is 8 UTF-16 units, so 18 spaces bring it to 26.
    EXPECT_EQ(PadRight(26, U("Горячие:")), U("Горячие:                  "));
}

TEST(ReportFormat, FormatInt)
{
    // With the third argument true, a positive value gets a '+', zero gets no sign, and the result
    // is padded on the left to width 3.
    EXPECT_EQ(FormatInt(3, 7, true), U(" +7"));
    EXPECT_EQ(FormatInt(3, 0, true), U("  0"));
    EXPECT_EQ(FormatInt(3, -7, true), U(" -7"));
    EXPECT_EQ(FormatInt(2, 12345), U("12345"));
    EXPECT_EQ(FormatInt(0, 5), U("5"));
    // 8637487551 does not fit in 32 bits, so the value travels as a 64-bit integer; 10 digits
    // padded to 12.
    EXPECT_EQ(FormatInt(12, 8637487551LL), U("  8637487551"));
    EXPECT_EQ(FormatIntZeros(3, 7), U("007"));
    EXPECT_EQ(FormatIntZeros(3, 1234), U("1234"));
    // The minus sign counts toward the width, and the zeros go between the sign and the digits.
    EXPECT_EQ(FormatIntZeros(3, -7), U("-07"));
    EXPECT_EQ(RepeatText(3, U("ab")), U("ababab"));
    // A zero or negative count gives a null string rather than an error.
    EXPECT_EQ(RepeatText(0, U("ab")), QString());
    EXPECT_EQ(RepeatText(-2, U("ab")), QString());
}

TEST(ReportFormat, FormatNumbersPresenceMatches)
{
    EXPECT_EQ(FormatNumbers(3, {1, 12}), U("  1 12"));
    // Width 0 switches from left-padded numbers joined by spaces to each number followed by one
    // space, so a trailing space remains.
    EXPECT_EQ(FormatNumbers(0, {1, 12}), U("1 12 "));
    EXPECT_EQ(FormatNumbers(2, {100}), U("100"));
    EXPECT_EQ(FormatNumbers(3, {}), QString());
    // Zero entries print as dots. Here the true flag puts a space before the eleventh entry, while
    // false runs it on.
    EXPECT_EQ(FormatPresence({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5}, true), U("1.2....... 5"));
    EXPECT_EQ(FormatPresence({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5}, false), U("1.2.......5"));
    // A negative entry prints as a dot, like zero.
    EXPECT_EQ(FormatPresence({-3, 12}, false), U(".12"));
    // Entries equal to the last argument print as numbers; the rest print as dots, each padded to
    // the width, or followed by a space at width 0.
    EXPECT_EQ(FormatMatchesOnly(3, {1, 2, 1}, 1), U("  1  .  1"));
    EXPECT_EQ(FormatMatchesOnly(0, {1, 2, 1}, 1), U("1 . 1 "));
}

TEST(ReportFormat, GroupThousands)
{
    struct Case {
        const char *in, *out;
    };
    // The separator is always '.', the sign stays outside the groups, and an empty string stays
    // empty.
    const Case cases[] = {{"999", "999"}, {"1000", "1.000"}, {"1234567", "1.234.567"}, {"", ""},
                          {"100000", "100.000"}, {"-1234", "-1.234"}};
    for (const Case &c : cases) EXPECT_EQ(GroupThousands(U(c.in)), U(c.out)) << c.in;
    EXPECT_EQ(GroupThousands(qint64(1000000)), U("1.000.000"));
    EXPECT_EQ(GroupThousands(qint64(0)), U("0"));
    EXPECT_EQ(GroupThousands(qint64(-999)), U("-999"));
    // The largest qint64 has 19 digits: one leading digit plus six groups of three.
    EXPECT_EQ(GroupThousands(std::numeric_limits<qint64>::max()), U("9.223.372.036.854.775.807"));
}

TEST(ReportFormat, FormatPercentDotLocale)
{
    // The C locale uses '.' as the decimal point.
    LocaleGuard g(QLocale::c());
    struct Case {
        int decimals;
        double fraction;
        const char *out;
    };
    // Halves round to even (12.5 to 12, 37.5 to 38). Decimals of 7 or -1 fall back to two places.
    // A negative value that rounds to zero loses its sign. Shares above 1 print without grouping.
    const Case cases[] = {
        {2, 0.125, "12.50"}, {0, 0.125, "12"},  {0, 0.375, "38"},   {1, 0.00125, "0.1"},
        {1, 0.0125, "1.2"},  {3, 1.0 / 3, "33.333"}, {7, 0.5, "50.00"}, {-1, 0.5, "50.00"},
        {0, 0.0, "0"},       {2, -0.125, "-12.50"}, {0, -0.001, "0"}, {2, 0.0, "0.00"},
        {1, 10.0, "1000.0"},
        // Shares that are exact halves in decimal but not in binary round to even like the
        // decimal value; a share just off the half does not snap.
        {2, 23.0 / 160, "14.38"}, {0, 23.0 / 40, "58"}, {3, 7.0 / 40000, "0.018"},
        {3, 39993.0 / 40000, "99.982"}, {2, 1437499.0 / 10000000, "14.37"},
    };
    // The values after << are printed only when the check fails, to name the failing case.
    for (const Case &c : cases) EXPECT_EQ(FormatPercent(c.decimals, c.fraction), U(c.out)) << c.decimals << " " << c.fraction;
    // 2.5 rounds to even, to 2; -0.04 at one place prints "0.0" without a minus.
    EXPECT_EQ(FormatFixed(2.5, 0), U("2"));
    EXPECT_EQ(FormatFixed(3.14159, 3), U("3.142"));
    EXPECT_EQ(FormatFixed(-0.04, 1), U("0.0"));
}

TEST(ReportFormat, FormatPercentCommaLocale)
{
    // The German locale switches the decimal point to a comma.
    LocaleGuard g(QLocale(QLocale::German));
    EXPECT_EQ(FormatPercent(2, 0.125), U("12,50"));
    EXPECT_EQ(FormatPercent(1, 0.5), U("50,0"));
    EXPECT_EQ(FormatPercent(0, 0.5), U("50"));
    EXPECT_EQ(FormatPercent(3, 0.123456), U("12,346"));
    // no grouping separator is added for large values
    EXPECT_EQ(FormatPercent(1, 12.34), U("1234,0"));
    // 1.25 rounds to even, to 1,2.
    EXPECT_EQ(FormatFixed(1.25, 1), U("1,2"));
}

TEST(ReportFormat, FindNumberInText)
{
    struct Case {
        int value;
        const char *text;
        int expect;
    };
    // The result is the start index of the last whole-number match. For 3 in " 13 3 33 3" that is
    // 9, not a digit inside 13 or 33. The token "07" matches 7, the minus sign is not part of a
    // number, and an overlong digit run does not stop the search.
    const Case cases[] = {
        {3, " 13 3 33 3", 9}, {4, " 13 3 33 3", -1}, {13, " 13 3 33 3", 1}, {33, " 13 3 33 3", 6},
        {3, "", -1},          {0, "10 0", 3},         {7, "x07", 1},          {-3, "-3", -1},
        {5, "99999999999999999999 5", 21},
    };
    for (const Case &c : cases) EXPECT_EQ(FindNumberInText(c.value, U(c.text)), c.expect) << c.value << " in " << c.text;
}

TEST(ReportFormat, FixedLines)
{
    Report r;
    // A section break is three lines: blank, 122 '=' signs, blank.
    AddSectionBreak(r);
    ASSERT_EQ(r.LineCount(), 3);
    EXPECT_EQ(r.Lines()[0], QString());
    EXPECT_EQ(r.Lines()[1], QString(122, QLatin1Char('=')));
    EXPECT_EQ(r.Lines()[2], QString());
    EXPECT_EQ(HistoryHeader(120, 101, U(". Win.Total History <-- <--")),
              U("                             <-- <-- ## 120 - 101. Win.Total History <-- <--"));
    // The fourth argument replaces the default run of leading spaces.
    EXPECT_EQ(HistoryHeader(5, 1, U("."), U("  ")), U("  <-- <-- ## 5 - 1."));
}

// ---- the report model

TEST(ReportModel, AddTextAndClear)
{
    Report r;
    EXPECT_EQ(r.Text(), QString());
    // Add returns the new line's index, and an empty string still counts as a line; Text ends
    // every line with '\n', so it gives "a\n\n".
    EXPECT_EQ(r.Add(U("a")), 0);
    EXPECT_EQ(r.Add(U("")), 1);
    EXPECT_EQ(r.Text(), U("a\n\n"));
    // A span is added first so that Clear can be seen dropping spans as well as lines.
    r.HighlightLine(0, HlStyle::Hit);
    r.Clear();
    EXPECT_EQ(r.LineCount(), 0);
    EXPECT_TRUE(r.Spans().empty());
}

TEST(ReportModel, InsertShiftsLaterSpans)
{
    Report r;
    r.Add(U("line0"));
    r.Add(U("line1"));
    r.Add(U("line2"));
    r.HighlightText(0, 0, 2, HlStyle::Hit);
    r.HighlightText(1, 1, 2, HlStyle::Marked);
    r.HighlightText(2, 2, 3, HlStyle::Grey);
    EXPECT_EQ(r.Insert(1, U("new")), 1);
    EXPECT_EQ(r.Lines(), (QStringList{U("line0"), U("new"), U("line1"), U("line2")}));
    const std::vector<Span> want{{0, 0, 2, HlStyle::Hit}, {2, 1, 2, HlStyle::Marked}, {3, 2, 3, HlStyle::Grey}};
    EXPECT_EQ(r.Spans(), want);
    // spans still cover the same characters
    for (const Span &s : r.Spans()) EXPECT_EQ(r.Lines()[s.line].mid(s.col, s.len).size(), s.len);
    EXPECT_EQ(r.Lines()[2].mid(1, 2), U("in"));

    // insert at the end appends and moves nothing; out-of-range indexes are clamped
    EXPECT_EQ(r.Insert(4, U("end")), 4);
    EXPECT_EQ(r.Insert(99, U("end2")), 5);
    EXPECT_EQ(r.Insert(-3, U("first")), 0);
    EXPECT_EQ(r.Spans()[0].line, 1);
    EXPECT_EQ(r.Spans()[2].line, 4);
}

TEST(ReportModel, LoadDropsSpansAndAppendShifts)
{
    Report r;
    r.Add(U("x"));
    r.HighlightLine(0, HlStyle::Hit);
    // Load replaces all lines and discards every span.
    r.Load({U("a"), U("b")});
    EXPECT_EQ(r.LineCount(), 2);
    EXPECT_TRUE(r.Spans().empty());

    Report other;
    other.Add(U("c12"));
    other.HighlightText(0, 1, 2, HlStyle::Marked);
    r.Append(other);
    ASSERT_EQ(r.Spans().size(), 1u);
    EXPECT_EQ(r.Spans()[0], (Span{2, 1, 2, HlStyle::Marked}));
    // Appending to itself doubles 3 lines to 6 and copies only the one span that existed before,
    // at 2 + 3 = 5.
    r.Append(r); // to itself
    EXPECT_EQ(r.LineCount(), 6);
    ASSERT_EQ(r.Spans().size(), 2u);
    EXPECT_EQ(r.Spans()[1], (Span{5, 1, 2, HlStyle::Marked}));
}

TEST(ReportModel, HighlightClipping)
{
    Report r;
    r.Add(U("abcdef"));
    // Spans are clipped to the line's 6 characters. Column 4 with length 10 keeps 2. Column -2
    // with length 3 keeps only column 0. INT_MAX column or length does not overflow; column 2 with
    // INT_MAX keeps 4.
    r.HighlightText(0, 4, 10, HlStyle::Hit);  // clipped to the line
    r.HighlightText(0, -2, 3, HlStyle::Hit);  // clipped at the start
    r.HighlightText(0, 6, 1, HlStyle::Hit);   // past the end: ignored
    r.HighlightText(0, 1, 0, HlStyle::Hit);   // empty: ignored
    r.HighlightText(1, 0, 1, HlStyle::Hit);   // no such line
    r.HighlightText(-1, 0, 1, HlStyle::Hit);
    r.HighlightText(0, INT_MAX, INT_MAX, HlStyle::Hit);
    r.HighlightText(0, 2, INT_MAX, HlStyle::Grey);
    const std::vector<Span> want{{0, 4, 2, HlStyle::Hit}, {0, 0, 1, HlStyle::Hit}, {0, 2, 4, HlStyle::Grey}};
    EXPECT_EQ(r.Spans(), want);
    r.Add(QString());
    // An empty line has no characters, so HighlightLine adds no span.
    r.HighlightLine(1, HlStyle::Grey); // empty line: nothing to highlight
    EXPECT_EQ(r.Spans().size(), 3u);
}

TEST(ReportModel, HighlightNumbersColoursLastOccurrence)
{
    Report r;
    const QString label = U("Hot:  ");
    const QString nums = U(" 13 3 33 3 7");
    r.Add(label + nums);
    // The spans follow the order of the values and sit at the offset plus the last match in nums:
    // 3 at 6+9, 13 at 6+1, 7 at 6+11. The absent 4 adds nothing.
    r.HighlightNumbers({3, 4, 13, 7}, 0, int(label.size()), nums, HlStyle::Hit);
    const std::vector<Span> want{{0, 6 + 9, 1, HlStyle::Hit}, {0, 6 + 1, 2, HlStyle::Hit}, {0, 6 + 11, 1, HlStyle::Hit}};
    EXPECT_EQ(r.Spans(), want);
}

// ---- renderers

namespace {

Report SampleReport()
{
    Report r;
    r.Add(U("ab 12 3"));
    r.Add(U("x<&>"));
    r.Add(QString());
    r.HighlightText(0, 3, 2, HlStyle::Hit);
    r.HighlightText(0, 6, 1, HlStyle::Marked);
    r.HighlightLine(1, HlStyle::Grey);
    return r;
}

} // namespace

TEST(ReportRender, Text)
{
    EXPECT_EQ(RenderText(SampleReport()), U("ab 12 3\nx<&>\n\n"));
    EXPECT_EQ(RenderText(Report()), QString());
}

TEST(ReportRender, AnsiExact)
{
    // Each span gets its own SGR code and a reset: Hit is bold red, Marked is bold blue, Grey is
    // black on 256-colour 254; the empty line stays plain.
    EXPECT_EQ(RenderAnsi(SampleReport()),
              U("ab \x1b[1;31m12\x1b[0m \x1b[1;34m3\x1b[0m\n\x1b[30;48;5;254mx<&>\x1b[0m\n\n"));
    EXPECT_EQ(RenderAnsi(Report()), QString());
}

TEST(ReportRender, AnsiOverlapLaterSpanWins)
{
    Report r;
    r.Add(U("abcd"));
    r.HighlightLine(0, HlStyle::Grey);          // current-state row
    r.HighlightText(0, 1, 1, HlStyle::Hit);     // current cell: red bold on white
    r.HighlightText(0, 3, 1, HlStyle::Marked);
    r.HighlightText(0, 3, 1, HlStyle::Grey);    // grey keeps colour and bold, sets the background
    // Each character takes its style from the later span. The hit 'b' drops the grey background,
    // while 'd' keeps Marked's bold blue and adds Grey's background.
    EXPECT_EQ(RenderAnsi(r), U("\x1b[30;48;5;254ma\x1b[0m\x1b[1;31mb\x1b[0m\x1b[30;48;5;254mc\x1b[0m"
                               "\x1b[1;34;48;5;254md\x1b[0m\n"));
}

TEST(ReportRender, JsonExact)
{
    const QString json = RenderJson(SampleReport());
    // Keys come out in alphabetical order, styles are written as lowercase names, and the document
    // ends with a newline.
    EXPECT_EQ(json, U("{\"lines\":[\"ab 12 3\",\"x<&>\",\"\"],\"spans\":["
                      "{\"col\":3,\"len\":2,\"line\":0,\"style\":\"hit\"},"
                      "{\"col\":6,\"len\":1,\"line\":0,\"style\":\"marked\"},"
                      "{\"col\":0,\"len\":4,\"line\":1,\"style\":\"grey\"}]}\n"));
    EXPECT_EQ(RenderJson(Report()), U("{\"lines\":[],\"spans\":[]}\n"));
}

TEST(ReportRender, JsonColumnsAreUtf16Units)
{
    Report r;
    // "Горячие:" plus a space is 9 units, so 5 is at column 9. The non-BMP character takes columns
    // 11 and 12, putting 7 at 14.
    r.Add(U("Горячие: 5 \xf0\x9f\x8e\xb2 7")); // a non-BMP character counts as two units
    r.HighlightNumbers({5, 7}, 0, 0, r.Lines()[0], HlStyle::Hit);
    const QJsonObject o = QJsonDocument::fromJson(RenderJson(r).toUtf8()).object();
    EXPECT_EQ(o.value(U("lines")).toArray().at(0).toString(), r.Lines()[0]);
    const QJsonArray spans = o.value(U("spans")).toArray();
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans.at(0).toObject().value(U("col")).toInt(), 9);
    EXPECT_EQ(spans.at(1).toObject().value(U("col")).toInt(), 14);
}

TEST(ReportRender, HtmlEscapingAndColours)
{
    // The title is HTML-escaped like the body: <, >, & and " become entities.
    const QString html = RenderHtml(SampleReport(), U("5x36 <hot> & \"cold\""));
    EXPECT_TRUE(html.startsWith(U("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(U("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(U("<title>5x36 &lt;hot&gt; &amp; &quot;cold&quot;</title>")));
    EXPECT_TRUE(html.contains(U("font-family:'Courier New',monospace")));
    // Hit and Marked get a text colour on white in bold, while Grey sets only the background.
    EXPECT_TRUE(html.contains(
        U("ab <span style=\"color:#ff0000;background-color:#ffffff;font-weight:bold;\">12</span> "
          "<span style=\"color:#0000ff;background-color:#ffffff;font-weight:bold;\">3</span>\n"
          "<span style=\"background-color:#e6e6e6;\">x&lt;&amp;&gt;</span>\n\n</pre>")));
    EXPECT_FALSE(html.contains(U("x<&>")));
    EXPECT_TRUE(html.trimmed().endsWith(U("</html>")));
}
