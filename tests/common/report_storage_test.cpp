// The report's compact line storage: ASCII lines as bytes, others as UTF-16, in one block;
// every way of adding, inserting, appending and reading gives back the same text and spans.
#include "common/report.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {
QString U(const char *s) { return QString::fromUtf8(s); }

QString Streamed(const Report &r)
{
    QByteArray out;
    WriteRenderedText(r, [&](const char *d, qsizetype n) { out.append(d, n); });
    return QString::fromUtf8(out);
}
} // namespace

TEST(ReportStorage, MixedLinesRoundTrip)
{
    Report r;
    const QStringList lines = {U("Skips Frequency:"), U("Частота выпадения Пропусков:"), QString(), U("é and ü"),
                               U("  ###   Combinations")};
    for (const QString &l : lines) r.Add(l);
    char *p = r.AddAsciiLine(5);
    std::memcpy(p, "12345", 5);
    ASSERT_EQ(r.LineCount(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.Line(i), lines[i]);
        EXPECT_EQ(r.LineLength(i), lines[i].size());
    }
    EXPECT_EQ(r.Line(5), U("12345"));
    EXPECT_EQ(r.Line(6), QString());
    EXPECT_EQ(r.Lines(), lines + QStringList{U("12345")});
    EXPECT_EQ(r.Text(), (lines + QStringList{U("12345")}).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(Streamed(r), r.Text());
    // The list made by Lines() follows later additions.
    const QStringList &cached = r.Lines();
    r.Add(U("Ещё"));
    EXPECT_EQ(cached.size(), 7);
    EXPECT_EQ(r.Lines().last(), U("Ещё"));
}

TEST(ReportStorage, InsertAppendLoadAndCopies)
{
    Report r;
    r.Add(U("a"));
    r.Add(U("Б"));
    r.Add(U("c"));
    r.HighlightText(2, 0, 1, HlStyle::Hit);
    r.Insert(1, U("Вставка"));
    r.Insert(0, U("top"));
    EXPECT_EQ(r.Lines(), (QStringList{U("top"), U("a"), U("Вставка"), U("Б"), U("c")}));
    EXPECT_EQ(r.Spans().front().line, 4); // the span moved with its text
    Report copy = r;
    copy.Add(U("only in the copy"));
    EXPECT_EQ(r.LineCount(), 5);
    EXPECT_EQ(copy.LineCount(), 6);
    Report other;
    other.Add(U("x"));
    other.HighlightLine(0, HlStyle::Grey);
    r.Append(other);
    EXPECT_EQ(r.Line(5), U("x"));
    EXPECT_EQ(r.Spans().back(), (Span{5, 0, 1, HlStyle::Grey}));
    r.Append(r);
    EXPECT_EQ(r.LineCount(), 12);
    EXPECT_EQ(r.Line(8), U("Вставка"));
    EXPECT_EQ(r.Line(9), U("Б"));
    r.Load({U("one"), U("два")});
    EXPECT_EQ(r.Lines(), (QStringList{U("one"), U("два")}));
    EXPECT_TRUE(r.Spans().empty());
    Report moved = std::move(r);
    EXPECT_EQ(moved.LineCount(), 2);
    EXPECT_EQ(r.LineCount(), 0); // NOLINT: a moved-from report is empty
    // Highlights are clipped to the line's length in UTF-16 units.
    moved.HighlightText(1, 1, 10, HlStyle::Hit);
    EXPECT_EQ(moved.Spans().back(), (Span{1, 1, 2, HlStyle::Hit}));
}
