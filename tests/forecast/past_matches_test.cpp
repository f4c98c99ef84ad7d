// Past matches: the source table from text (with its caps), the bit-mask counts against the
// literal CountMatches histograms, the filter groups, and the texts of the reports.
#include "common/arrays.h"
#include "common/history.h"
#include "forecast/past_matches.h"
#include "test_lottery.h"

#include <gtest/gtest.h>
#include <random>

namespace {

PastMatchesOptions Options(int okno, const char *filter = nullptr)
{
    PastMatchesOptions o;
    o.okno = okno;
    if (filter) {
        o.filter = true;
        o.filterText = QString::fromUtf8(filter);
    }
    return o;
}

// The literal filter: GetMatchHistogram and TestMatchHistogram per row.
iArray2D LiteralKept(const Lottery &lot, int next, const iArray2D &source, int w, const iArray2D &groups)
{
    iArray2D kept;
    for (const iArray &row : source) {
        const iArray h = GetMatchHistogram(lot, row, next - 1, std::min(lot.K, int(row.size())), w);
        if (TestMatchHistogram(h, groups)) kept.push_back(row);
    }
    return kept;
}

} // namespace

TEST(PastMatches, TableFromText)
{
    const PastMatchesSource s =
        PastMatchesTableFromText(QStringLiteral("1 2 3\r\n\r\n4, 5;6\rx y\n99999999999 7\n\n8-9 "));
    EXPECT_EQ(s.rows, (iArray2D{{1, 2, 3}, {4, 5, 6}, {7}, {8, 9}}));
    EXPECT_FALSE(s.rowsCapped);
    EXPECT_FALSE(s.numbersCapped);
    EXPECT_TRUE(PastMatchesCapMessage(s, Lang::Eng).isEmpty());
    // Pieces split anywhere (in a number, between CR and LF) give the same table.
    PastMatchesTextReader reader;
    for (const char *piece : {"1 2", " 3\r", "\n\r\n4, 5;", "6\rx y\n999999", "99999 7\n\n8-9 "})
        reader.Feed(QString::fromLatin1(piece));
    EXPECT_EQ(reader.Finish().rows, s.rows);
    // A long line keeps its first 64 numbers.
    QString longLine;
    for (int i = 1; i <= 100; ++i) longLine += QString::number(i) + QLatin1Char(' ');
    const PastMatchesSource cut = PastMatchesTableFromText(longLine);
    ASSERT_EQ(cut.rows.size(), 1u);
    EXPECT_EQ(cut.rows[0].size(), 64u);
    EXPECT_EQ(cut.rows[0].back(), 64);
    EXPECT_TRUE(cut.numbersCapped);
    EXPECT_FALSE(PastMatchesCapMessage(cut, Lang::Rus).isEmpty());
}

// A million lines are taken whole; one more line of numbers is cut off with the message, and
// lines without numbers after the limit do not count.
TEST(PastMatches, RowsCappedAtTheExportLimit)
{
    QString text;
    text.reserve(PastMatchesRowsLimit * 3 + 16);
    for (qint64 i = 0; i < PastMatchesRowsLimit; ++i) text += QStringLiteral("7\n");
    text += QStringLiteral("\n--\n");
    const PastMatchesSource full = PastMatchesTableFromText(text);
    EXPECT_EQ(qint64(full.rows.size()), PastMatchesRowsLimit);
    EXPECT_FALSE(full.rowsCapped);
    text += QStringLiteral("1 2\n3\n");
    const PastMatchesSource over = PastMatchesTableFromText(text);
    EXPECT_EQ(qint64(over.rows.size()), PastMatchesRowsLimit);
    EXPECT_TRUE(over.rowsCapped);
    EXPECT_EQ(PastMatchesCapMessage(over, Lang::Eng),
              QStringLiteral("The text has more than 1.000.000 lines of numbers: the first 1.000.000 are taken."));
}

// The bit-mask counts agree with CountMatches for every kind of ticket: repeated numbers, numbers
// outside 1..N, more numbers than K, fewer; N below and above 64; windows before the first draw.
TEST(PastMatches, MaskCountsEqualLiteralHistograms)
{
    std::mt19937 gen(42);
    for (auto [K, N] : {std::pair{6, 49}, std::pair{20, 80}, std::pair{5, 255}}) {
        const Lottery lot = testlot::RandomLottery(K, N, 120, unsigned(K * N));
        iArray2D source;
        for (int i = 0; i < 300; ++i) {
            const int len = 1 + int(gen() % unsigned(K + 4));
            iArray row;
            for (int j = 0; j < len; ++j) row.push_back(int(gen() % unsigned(N + 3))); // 0 .. N + 2
            if (i % 3 == 0) row.push_back(row.front());                                  // a repeat
            source.push_back(row);
        }
        for (int w : {1, 30, 150}) {
            for (const char *filter : {"", "0 .. 500 / 1 .. 200", "/ / 0 .. 3", "7 / / 2", "0"}) {
                SCOPED_TRACE(testing::Message() << K << "/" << N << " w " << w << " filter " << filter);
                const PastMatchesOptions o = Options(w, filter);
                const auto out = FilterByPastMatches(lot, 110, source, o);
                ASSERT_TRUE(out);
                const iArray2D groups = ParseRangeGroupsControl(QString::fromUtf8(filter)).value;
                EXPECT_EQ(out->filtered, LiteralKept(lot, 110, source, w, groups));
                // Every listed line ends with its row's literal histogram.
                int line = 2;
                for (const iArray &row : out->filtered) {
                    const iArray h = GetMatchHistogram(lot, row, 109, std::min(K, int(row.size())), w);
                    QString tail;
                    for (int c : h) tail += PadLeft(4, QString::number(c));
                    ASSERT_TRUE(out->report.Lines()[line++].endsWith(tail));
                }
            }
        }
    }
}

TEST(PastMatches, FilterReportTexts)
{
    // Draws 1..4 of 3 of 10.
    const Lottery lot = testlot::MakeLottery(3, 10, {{1, 2, 3}, {1, 4, 5}, {2, 3, 9}, {7, 8, 10}});
    // No rows: only the first line.
    auto out = FilterByPastMatches(lot, 5, {}, Options(3));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->report.Lines(), QStringList{QStringLiteral(
                                       "Фильтрация исходной Таблицы по совпадению в прошедших 3 тиражах. Тиражи №4 - 2.")});
    // Filter off: every row, numbered 1, 2, 3 in both columns; a short row gets counters up to
    // its own length.
    const iArray2D source = {{1, 2, 3}, {2, 3}, {7, 11, 12, 13}, {3, 9, 10, 5}, {1, 2, 7}};
    auto row = [](int listed, int index, const char *numbers, const char *counts) {
        return PadLeft(6, QString::number(listed)) + QStringLiteral("   ") + PadLeft(6, QString::number(index)) +
               QStringLiteral("   ") + PadRight(3 * 4 + 11, QString::fromLatin1(numbers)) + QStringLiteral("      ") +
               QString::fromLatin1(counts);
    };
    out = FilterByPastMatches(lot, 5, source, Options(3));
    ASSERT_TRUE(out);
    const QStringList &l = out->report.Lines();
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[1], PadRight(32, QStringLiteral("   п/п      исх.   Ряд:")) +
                        QStringLiteral("    совпадения:   0   1   2   3"));
    // Row 1 = [1 2 3] against draws 4, 3, 2: 0, 2 and 1 matches.
    EXPECT_EQ(l[2], row(1, 1, "  1  2  3", "   1   1   1   0"));
    EXPECT_EQ(l[3], row(2, 2, "  2  3", "   2   0   1"));
    EXPECT_EQ(l[4], row(3, 3, "  7 11 12 13", "   2   1   0   0"));
    EXPECT_EQ(l[5], row(4, 4, "  3  9 10  5", "   0   2   1   0"));
    EXPECT_EQ(l[6], row(5, 5, "  1  2  7", "   0   3   0   0"));
    EXPECT_EQ(out->filtered, source);
    EXPECT_FALSE(out->filterText);
    // Group 0 = {0}, group 1 empty, group 2 = {1}: the tickets that met every draw and matched 2
    // numbers in exactly one; the field is written back in its normal form.
    out = FilterByPastMatches(lot, 5, source, Options(3, "0/ /1"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->filtered, (iArray2D{{3, 9, 10, 5}}));
    EXPECT_EQ(out->report.Lines()[2], row(1, 4, "  3  9 10  5", "   0   2   1   0"));
    ASSERT_TRUE(out->filterText);
    EXPECT_EQ(*out->filterText, QStringLiteral(" 0 /  /  1"));
    // A group beyond a row's counters rejects the row.
    out = FilterByPastMatches(lot, 5, source, Options(3, "/ / / 0 .. 5"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->filtered, (iArray2D{{1, 2, 3}, {7, 11, 12, 13}, {3, 9, 10, 5}, {1, 2, 7}}));
    // Cancel.
    EXPECT_FALSE(FilterByPastMatches(lot, 5, source, Options(3), [](qint64, qint64) { return false; }));
}

TEST(PastMatches, SourceTexts)
{
    EXPECT_EQ(ShowFilterSource({}, PastMatchesOrigin::Clipboard).Lines(),
              QStringList{QStringLiteral("Подходящей таблицы для фильтрации в Буфере обмена нет.")});
    EXPECT_EQ(ShowFilterSource({}, PastMatchesOrigin::Forecast).Lines(),
              QStringList{QStringLiteral("Прогноз не рассчитывался. Подходящей таблицы для фильтрации нет.")});
    iArray2D t(1234, iArray{1, 22, 333});
    const Report r = ShowFilterSource(t, PastMatchesOrigin::Forecast);
    ASSERT_EQ(r.LineCount(), 1235);
    EXPECT_EQ(r.Lines()[0], QStringLiteral("Исходная таблица для фильтрации из Прогноза. Всего строк 1.234."));
    EXPECT_EQ(r.Lines()[1], QStringLiteral("   1  22 333"));
}

TEST(PastMatches, HistoryReport)
{
    QLocale::setDefault(QLocale::c());
    const Lottery lot = testlot::MakeLottery(3, 10, {{3, 1, 2}, {1, 4, 5}, {2, 3, 9}, {7, 8, 10}});
    PastMatchesOptions o = Options(2);
    o.history = 3;
    const Report r = PastMatchesHistoryReport(lot, 5, o);
    const QStringList &l = r.Lines();
    EXPECT_EQ(l[0], QStringLiteral("Совпадения в прошедших 2 тиражах."));
    EXPECT_EQ(l[1], PadRight(29, QStringLiteral("  п/п       Тираж     Шары:")) +
                        QStringLiteral("       совпадения:   0   1   2   3"));
    EXPECT_EQ(l[2], QString(29, QLatin1Char(' ')) + QStringLiteral("                     -   -   -   -"));
    // Draws 2, 3, 4, oldest first; draw 2 against draws 1 and 0 (missing: 0 matches).
    auto row = [](int i, int d, const char *balls, const char *counts) {
        return PadLeft(4, QString::number(i)) + QStringLiteral("       ") + PadLeft(6, QString::number(d)) +
               PadRight(20, QStringLiteral("    ") + QString::fromLatin1(balls)) + QString(10, QLatin1Char(' ')) +
               QString::fromLatin1(counts);
    };
    EXPECT_EQ(l[3], row(1, 2, "  1  4  5", "   1   1   0   0"));
    EXPECT_EQ(l[4], row(2, 3, "  2  3  9", "   1   0   1   0"));
    EXPECT_EQ(l[5], row(3, 4, "  7  8 10", "   2   0   0   0"));
    EXPECT_EQ(l[6], QString());
    // Columns 0, 1, 2 have values; column 3 is all zeros and has no block.
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[8], QString(75, QLatin1Char('-')));
    EXPECT_EQ(l[9], QStringLiteral("<-- История совпадений 0 <--"));
    EXPECT_EQ(l[10], QStringLiteral("   2   1   1"));
    EXPECT_EQ(l[11], QStringLiteral("  Сч.        Частота"));
    EXPECT_EQ(l[12], QStringLiteral("    1              2     66.7 %"));
    EXPECT_EQ(l[13], QStringLiteral("    2              1     33.3 %"));
    EXPECT_FALSE(r.Text().contains(QStringLiteral("История совпадений 3 ")));
    EXPECT_TRUE(r.Text().contains(QStringLiteral("История совпадений 2 ")));
}
