// frequency tables.
#include "tables/frequency.h"
#include "tables_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Value, count, percentage text and star count of every line.
struct Line {
    int value;
    int count;
    const char *procent;
    int stars;
};

void ExpectLines(const TFrequency &f, const std::vector<Line> &lines)
{
    ASSERT_EQ(f.Values.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const TFrequencyValue &v = f.Values[i];
        EXPECT_EQ(v.Value, lines[i].value) << i;
        EXPECT_EQ(v.Count, lines[i].count) << i;
        // Columns: value 0..15, percentage 16..23 + "%   ", count 28..31, blank, bar from 33.
        EXPECT_EQ(v.FrequencyString.mid(16, 8).trimmed(), QString::fromUtf8(lines[i].procent)) << i;
        EXPECT_EQ(v.FrequencyString.mid(28, 4).trimmed().toInt(), lines[i].count) << i;
        const QString bar = v.FrequencyString.mid(33).trimmed();
        // "." for a count of 0; Round(Count / S) may also be 0 stars (marked -1).
        const QString stars = lines[i].stars == 0 ? QStringLiteral(".") : QString(std::max(0, lines[i].stars), '*');
        EXPECT_EQ(bar, stars) << i;
        EXPECT_EQ(v.FrequencyString.size(), 70) << i;
    }
}

iArray Repeat(int value, int times) { return iArray(size_t(times), value); }
iArray Join(iArray a, const iArray &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(Frequency, CountingCases)
{
    struct Case {
        const char *name;
        iArray source;
        bool delZero, sort, sortUp;
        int procentRazr;
        std::vector<Line> lines;
        iArray order;
    } cases[] = {
        // Source [3, 1, 3, 3] with defaults: 1 (25.00) and 3 (75.00) in value order.
        {"defaults", {3, 1, 3, 3}, true, false, false, 2, {{1, 1, "25.00", 1}, {3, 3, "75.00", 3}}, {3, 1}},
        // DelZero off: every value of the span; zero lines show "." as percentage and bar.
        {"zeros kept", {2, 5, 2}, false, false, false, 2,
         {{2, 2, "66.67", 2}, {3, 0, ".", 0}, {4, 0, ".", 0}, {5, 1, "33.33", 1}}, {2, 5}},
        // Equal counts with Sort on keep ascending value order.
        {"stable sort", {4, 1, 4, 1}, true, true, false, 2, {{1, 2, "50.00", 2}, {4, 2, "50.00", 2}}, {1, 4}},
        {"sort down", {1, 2, 2, 3, 3, 3}, true, true, false, 2,
         {{3, 3, "50.00", 3}, {2, 2, "33.33", 2}, {1, 1, "16.67", 1}}, {3, 2, 1}},
        {"sort up", {2, 3, 3, 1, 3, 2}, true, true, true, 2,
         {{1, 1, "16.67", 1}, {2, 2, "33.33", 2}, {3, 3, "50.00", 3}}, {3, 2, 1}},
        // SortUp without Sort changes nothing.
        {"sortUp alone", {2, 3, 3}, true, false, true, 2, {{2, 1, "33.33", 1}, {3, 2, "66.67", 2}}, {3, 2}},
        // Zero lines sort to the end (descending) and keep their value order.
        {"sort with zeros", {5, 1, 5}, false, true, false, 1,
         {{5, 2, "66.7", 2}, {1, 1, "33.3", 1}, {2, 0, ".", 0}, {3, 0, ".", 0}, {4, 0, ".", 0}}, {5, 1}},
        // A series of one value: one line with 100 percent.
        {"one value", {7}, true, false, false, 2, {{7, 1, "100.00", 1}}, {7}},
        // Percentages round halves to even: 12.5 -> 12, 87.5 -> 88.
        {"half even", Join({1}, Repeat(2, 7)), true, false, false, 0, {{1, 1, "12", 1}, {2, 7, "88", 7}}, {2, 1}},
        {"3 decimals", {1, 2, 2}, true, false, false, 3, {{1, 1, "33.333", 1}, {2, 2, "66.667", 2}}, {2, 1}},
        {"bad decimals print 2", {1, 2, 2}, true, false, false, 7, {{1, 1, "33.33", 1}, {2, 2, "66.67", 2}}, {2, 1}},
        // Exact halves of the percentage round to even on the quotient of the counts: 23 of 160
        // is 14.375 -> "14.38", 137 of 160 is 85.625 -> "85.62"; 23 of 40 is 57.5 -> "58".
        {"exact halves", Join(Repeat(1, 23), Repeat(2, 137)), true, false, false, 2,
         {{1, 23, "14.38", 5}, {2, 137, "85.62", 27}}, {2, 1}},
        {"exact halves, no decimals", Join(Repeat(1, 17), Repeat(2, 23)), true, false, false, 0,
         {{1, 17, "42", 17}, {2, 23, "58", 23}}, {2, 1}},
        // MaxFreq 45: S = 2; 45 -> Round(22.5) = 22 stars, 3 -> Round(1.5) = 2 stars.
        {"stars", Join(Repeat(1, 45), Repeat(2, 3)), true, false, false, 2,
         {{1, 45, "93.75", 22}, {2, 3, "6.25", 2}}, {1, 2}},
        // MaxFreq 31: S = 2; 31 -> Round(15.5) = 16 stars; a count of 1 rounds 0.5 to 0 stars
        // (the bar is then empty); 1 of 32 is 3.125 percent -> "3.12" (halves to even).
        {"round to zero stars", Join(Repeat(1, 31), {2}), true, false, false, 2,
         {{1, 31, "96.88", 16}, {2, 1, "3.12", -1}}, {1, 2}},
        // Negative values and a value at INT_MIN/INT_MAX: counted sparsely.
        {"negative", {-3, 0, -3}, true, false, false, 2, {{-3, 2, "66.67", 2}, {0, 1, "33.33", 1}}, {-3, 0}},
        {"extremes", {INT_MAX, INT_MIN, INT_MAX}, true, false, false, 2,
         {{INT_MIN, 1, "33.33", 1}, {INT_MAX, 2, "66.67", 2}}, {INT_MAX, INT_MIN}},
        {"empty", {}, true, false, false, 2, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TFrequency f;
        f.Otbor.DelZero = c.delZero;
        f.Otbor.Sort = c.sort;
        f.Otbor.SortUp = c.sortUp;
        f.Otbor.ProcentRazr = c.procentRazr;
        f.CreateFrequencyTable(c.source);
        ExpectLines(f, c.lines);
        EXPECT_EQ(f.RangeFrequencyOrder, c.order);
        EXPECT_FALSE(f.Refused());
    }
}

TEST(Frequency, LineLayout)
{
    // Value 5, count 13 of 100, largest count 20.
    TFrequency f;
    TFrequencyValue v;
    v.Value = 5;
    v.Count = 13;
    v.Procent = 0.13;
    v.ProcentString = FormatPercent(2, 0.13);
    v.MaxFreq = 20;
    EXPECT_EQ(f.PrintValueFrequency(v), QString("       5           13.00%     13 *************").leftJustified(70));

    // Zero count: "." for both percentage and bar.
    v.Count = 0;
    v.Procent = 0;
    EXPECT_EQ(f.PrintValueFrequency(v), QString("       5               .%      0 .").leftJustified(70));

    // A value title wider than 8 columns takes room from the blanks after it.
    v.Value = 123456789;
    v.Count = 1;
    v.Procent = 0.5;
    v.ProcentString = "50.00";
    v.MaxFreq = 1;
    EXPECT_EQ(f.PrintValueFrequency(v), QString("123456789          50.00%      1 *").leftJustified(70));

    // The bar is at most about 30 stars: count 100 of largest 100 -> S = 4 -> 25 stars.
    v.Count = 100;
    v.MaxFreq = 100;
    EXPECT_EQ(f.PrintValueFrequency(v).mid(33).trimmed(), QString(25, '*'));
    // A bar longer than 70 columns is not cut.
    v.Count = 10000;
    v.MaxFreq = 10000; // S = 334 -> Round(29.94) = 30
    EXPECT_EQ(f.PrintValueFrequency(v).mid(33).trimmed(), QString(30, '*'));
}

TEST(Frequency, StepsAndSeries)
{
    // Steps of 7 in [1, 7, 2, 7, 7] are [2, 2, 1]; with SortSteps: «    2   ..   1 2         »
    // padded to at least 30; the series of 7 is «.1.11».
    TFrequency f;
    f.Otbor.PrintSteps = true;
    f.Otbor.PrintSeries = true;
    f.CreateFrequencyTable(iArray{1, 7, 2, 7, 7});
    ASSERT_EQ(f.Values.size(), 3u);
    const TFrequencyValue &seven = f.Values[2];
    EXPECT_EQ(seven.Value, 7);
    EXPECT_EQ(seven.Steps, (iArray{2, 2, 1}));
    EXPECT_EQ(seven.StepsString, QString("    2   ..   1 2         ").leftJustified(30));
    EXPECT_EQ(seven.SeriesString, ".1.11");
    EXPECT_EQ(f.Values[0].Steps, (iArray{1}));
    EXPECT_EQ(f.Values[0].StepsString, QString("    1   ..           ").leftJustified(30));
    EXPECT_EQ(f.Values[0].SeriesString, "1....");

    // Without SortSteps the gaps keep their order.
    f.Otbor.SortSteps = false;
    f.CreateFrequencyTable(iArray{1, 7, 2, 7, 7});
    EXPECT_EQ(f.Values[2].StepsString, QString("    2   ..   2 1         ").leftJustified(30));

    // Steps strings are padded to the longest one when it exceeds 30.
    f.Otbor.SortSteps = true;
    iArray longSeries;
    for (int i = 0; i < 40; ++i) longSeries.push_back(i % 4 == 0 ? 1 : 2);
    f.CreateFrequencyTable(longSeries);
    const int width = int(f.Values[0].StepsString.size());
    EXPECT_GT(width, 30);
    for (const TFrequencyValue &v : f.Values) EXPECT_EQ(v.StepsString.size(), width);
    EXPECT_EQ(f.Values[0].StepsString.trimmed(), "1   ..   4 4 4 4 4 4 4 4 4");

    // The series string has a blank after every ten positions, also after the last ten.
    f.CreateFrequencyTable(iArray{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(f.Values[1].SeriesString, "1......... 1......... ");
    EXPECT_EQ(f.Values[1].SeriesString, FormatPresence({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true));

    // DelZero off: zero lines have no steps (empty, padded) and an all-"." series.
    f.Otbor.DelZero = false;
    f.CreateFrequencyTable(iArray{3, 1});
    ASSERT_EQ(f.Values.size(), 3u);
    EXPECT_TRUE(f.Values[1].Steps.empty());
    EXPECT_EQ(f.Values[1].StepsString, Blanks(30));
    EXPECT_EQ(f.Values[1].SeriesString, "..");

    // The table form computes neither steps nor series.
    f.CreateFrequencyTable(iArray2D{{1, 2}, {2}});
    ASSERT_EQ(f.Values.size(), 2u);
    EXPECT_TRUE(f.Values[1].Steps.empty());
    EXPECT_TRUE(f.Values[1].StepsString.isEmpty());
    EXPECT_TRUE(f.Values[1].SeriesString.isEmpty());
    EXPECT_EQ(f.Values[1].Count, 2);
    EXPECT_EQ(f.Values[1].ProcentString, "66.67");
}

TEST(Frequency, PrintOptions)
{
    // MaxPrint 3 with InsertSpace 3 prints three lines and no empty line after them.
    TFrequency f;
    f.Otbor.TableTitle = "T";
    f.Otbor.MaxPrint = 3;
    f.Otbor.InsertSpace = 3;
    f.CreateFrequencyTable(iArray{1, 2, 3, 4, 5});
    Report r;
    f.Print(r, Lang::Eng);
    ASSERT_EQ(r.LineCount(), 5);
    EXPECT_TRUE(r.Lines()[4].startsWith("       3 "));

    // InsertSpace 2 without MaxPrint: an empty line after lines 2 and 4.
    f.Otbor.MaxPrint = 0;
    f.Otbor.InsertSpace = 2;
    r.Clear();
    f.Print(r, Lang::Eng);
    QStringList shape;
    for (const QString &l : r.Lines()) shape << (l.isEmpty() ? "-" : l.trimmed().left(1));
    EXPECT_EQ(shape.join(""), "T%12-34-5");

    // Frequency order after the table, also when MaxPrint stops early; SelectRed marks the
    // line (first 70 characters) and the value in the order line.
    f.Otbor.InsertSpace = 0;
    f.Otbor.MaxPrint = 1;
    f.Otbor.PrintFreqOrder = true;
    f.Otbor.SelectRed = {2, 40};
    f.CreateFrequencyTable(iArray{2, 2, 1, 12});
    r.Clear();
    f.Print(r, Lang::Eng);
    ASSERT_EQ(r.LineCount(), 6);
    EXPECT_EQ(r.Lines()[3], "");
    EXPECT_EQ(r.Lines()[4], "In order of frequency of occurrence: ");
    EXPECT_EQ(r.Lines()[5], "2 1 12 ");
    EXPECT_EQ(r.Spans(), (std::vector<Span>{{5, 0, 1, HlStyle::Hit}}));
    f.Otbor.MaxPrint = 0;
    r.Clear();
    f.Print(r, Lang::Eng);
    // The 2 of "12" is not taken for the value 2: FindNumberInText matches whole numbers.
    EXPECT_EQ(r.Spans(), (std::vector<Span>{{3, 0, 70, HlStyle::Hit}, {7, 0, 1, HlStyle::Hit}}));

    // SelectRed -1 marks a line of value -1 but cannot mark it in the order line.
    f.Otbor.SelectRed = {-1};
    f.CreateFrequencyTable(iArray{-1, 0});
    r.Clear();
    f.Print(r, Lang::Eng);
    EXPECT_EQ(r.Spans(), (std::vector<Span>{{2, 0, 70, HlStyle::Hit}}));
}

TEST(Frequency, Heading)
{
    TFrequency f;
    f.Otbor.TableTitle = "Balls Frequency:";
    f.Otbor.ValueTitle = "Ball";
    Report r;
    // Empty source: only the title and the heading (not padded: there is no first line).
    f.Otbor.PrintFreqOrder = true;
    f.CreateFrequencyTable(iArray{});
    f.Print(r, Lang::Eng);
    EXPECT_EQ(r.Lines(), (QStringList{"Balls Frequency:", "    Ball             %%          Frequency"}));
    r.Clear();
    f.Print(r, Lang::Rus);
    EXPECT_EQ(r.Lines(), (QStringList{"Balls Frequency:", "    Ball             %%          Частота"}));

    // With lines, the heading is padded to the first line's length.
    f.CreateFrequencyTable(iArray{1});
    r.Clear();
    f.Print(r, Lang::Eng);
    EXPECT_EQ(r.Lines()[1], QString("    Ball             %%          Frequency").leftJustified(70));

    // Steps and series headings.
    f.Otbor.PrintSteps = true;
    f.Otbor.PrintSeries = true;
    f.CreateFrequencyTable(iArray{1});
    r.Clear();
    f.Print(r, Lang::Eng);
    EXPECT_EQ(r.Lines()[1], QString("    Ball             %%          Frequency").leftJustified(70) +
                                QString(" Skip   ..   Steps").leftJustified(30) + "<-- <-- Series <-- <--");
    r.Clear();
    f.Print(r, Lang::Rus);
    EXPECT_EQ(r.Lines()[1], QString("    Ball             %%          Частота").leftJustified(70) +
                                QString("Пропуск ..   Шаги").leftJustified(30) + "<-- <-- Серия <-- <--");
    EXPECT_EQ(r.Lines()[2], f.Values[0].FrequencyString + f.Values[0].StepsString + "1");
    EXPECT_EQ(r.Lines()[4], "В порядке частоты выпадения: ");
}

TEST(Frequency, WinCodeTitles)
{
    TFrequencyWinCode f;
    EXPECT_EQ(f.GetValueTitle(12), "012");
    EXPECT_EQ(f.GetValueTitle(-1), "xxx");
    EXPECT_EQ(f.GetValueTitle(212), "212");
    f.CreateFrequencyTable(iArray{212, -1, 12, 212});
    ASSERT_EQ(f.Values.size(), 3u);
    EXPECT_TRUE(f.Values[0].FrequencyString.startsWith("     xxx        "));
    EXPECT_TRUE(f.Values[1].FrequencyString.startsWith("     012        "));
    EXPECT_TRUE(f.Values[2].FrequencyString.startsWith("     212        "));
    TFrequency plain;
    EXPECT_EQ(plain.GetValueTitle(-1), "-1");
}

TEST(Frequency, RebuildWithSameObject)
{
    TFrequency f;
    f.Otbor.PrintSteps = true;
    f.CreateFrequencyTable(iArray{1, 1, 2});
    f.Otbor.PrintSteps = false;
    f.Otbor.Sort = true;
    f.CreateFrequencyTable(iArray{5, 6, 6});
    ASSERT_EQ(f.Values.size(), 2u);
    EXPECT_EQ(f.Values[0].Value, 6);
    EXPECT_TRUE(f.Values[0].Steps.empty());
    EXPECT_TRUE(f.Values[0].StepsString.isEmpty());
    EXPECT_EQ(f.RangeFrequencyOrder, (iArray{6, 5}));
}

// Fault mended: a series typed by a user can hold 0 and 2,000,000,000. Counting is sparse, so
// the default table (DelZero on) is built without allocating per value of the span; with
// DelZero off the table would need one line per value and is refused with a message.
TEST(Frequency, HugeSpans)
{
    TFrequency f;
    f.Otbor.TableTitle = "Numbers Frequency:";
    f.Otbor.PrintSteps = true;
    f.Otbor.PrintSeries = true;
    f.Otbor.PrintFreqOrder = true;
    f.CreateFrequencyTable(iArray{0, 2000000000, 0});
    EXPECT_FALSE(f.Refused());
    ASSERT_EQ(f.Values.size(), 2u);
    EXPECT_EQ(f.Values[1].Value, 2000000000);
    EXPECT_EQ(f.Values[1].Steps, (iArray{2}));
    EXPECT_EQ(f.Values[1].SeriesString, ".1.");
    EXPECT_EQ(f.RangeFrequencyOrder, (iArray{0, 2000000000}));
    EXPECT_EQ(CountFrequency(iArray{0, 2000000000}).Span, 2000000001);
    EXPECT_EQ(CountFrequency(iArray{INT_MIN, INT_MAX}).Span, 4294967296LL); // no 32-bit overflow
    EXPECT_EQ(CountFrequency(iArray2D{{INT_MAX}, {}, {INT_MIN}}).Span, 4294967296LL);

    f.Otbor.DelZero = false;
    f.CreateFrequencyTable(iArray{0, 2000000000, 0});
    EXPECT_TRUE(f.Refused());
    EXPECT_TRUE(f.Values.empty());
    Report r;
    f.Print(r, Lang::Eng);
    EXPECT_EQ(r.Lines(), (QStringList{"Numbers Frequency:",
                                      "Frequency table refused: its values span 2.000.000.001 numbers, "
                                      "more than 100.000 lines."}));
    r.Clear();
    f.Print(r, Lang::Rus);
    EXPECT_EQ(r.Lines()[1], "Таблица частоты не построена: значения охватывают 2.000.000.001 чисел, больше 100.000 строк.");
    f.CreateFrequencyTable(iArray{INT_MIN, INT_MAX});
    EXPECT_TRUE(f.RefusalMessage(Lang::Eng).contains("4.294.967.296"));

    // The largest span still allowed, and a rebuild clears the refusal.
    f.Otbor.PrintSteps = f.Otbor.PrintSeries = false;
    f.CreateFrequencyTable(iArray{1, int(MaxFrequencyLines)});
    EXPECT_FALSE(f.Refused());
    EXPECT_EQ(qint64(f.Values.size()), MaxFrequencyLines);
    f.CreateFrequencyTable(iArray{0, int(MaxFrequencyLines)});
    EXPECT_TRUE(f.Refused());
    EXPECT_TRUE(f.RefusalMessage(Lang::Eng).contains("100.001"));
}

TEST(Frequency, ConvenienceAndTexts)
{
    Report a, b;
    PrintFrequencyTable(a, Lang::Eng, {3, 1, 3}, "Title", "Win", {3}, true, 0, false, false, true);
    TFrequency f;
    f.Otbor.TableTitle = "Title";
    f.Otbor.ValueTitle = "Win";
    f.Otbor.SelectRed = {3};
    f.Otbor.PrintFreqOrder = true;
    f.Otbor.DelZero = false;
    f.Otbor.Sort = true;
    f.CreateFrequencyTable(iArray{3, 1, 3});
    f.Print(b, Lang::Eng);
    EXPECT_EQ(a.Lines(), b.Lines());
    EXPECT_EQ(a.Spans(), b.Spans());
    EXPECT_EQ(a.Lines()[2].left(8), "       3");
    EXPECT_EQ(a.Lines()[4].left(8), "       2");

    EXPECT_EQ(FrequencyText(FrequencyTextId::Frequency, Lang::Eng), "Frequency");
    EXPECT_EQ(FrequencyText(FrequencyTextId::FreqOrder, Lang::Rus), "В порядке частоты выпадения: ");
}

TEST(Frequency, FormatCountPercent)
{
    struct Case {
        int decimals;
        qint64 count, total;
        const char *text;
    } cases[] = {
        {2, 23, 160, "14.38"},   // 14.375: the 7 rounds up to even
        {2, 137, 160, "85.62"},  // 85.625: the 2 stays
        {0, 23, 40, "58"},       // 57.5
        {0, 1, 8, "12"},         // 12.5
        {3, 7, 40000, "0.018"},  // 0.0175
        {3, 1, 3, "33.333"},
        {3, 2, 3, "66.667"},
        {1, 1, 1, "100.0"},
        {9, 1, 3, "33.33"},      // other decimals print 2
        {-1, 1, 3, "33.33"},
        {2, 0, 5, "0.00"},
        {2, 3, 0, "0.00"},       // nothing counted
        {2, -1, 8, "-12.50"},
        {3, 2147483647, 2147483647, "100.000"},
        {2, 1, 2147483647, "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.total << " " << c.decimals);
        EXPECT_EQ(FormatCountPercent(c.decimals, c.count, c.total), QString::fromUtf8(c.text));
    }
}

TEST(Frequency, DecimalSeparatorOfTheLocale)
{
    ScopedLocale de(QLocale(QLocale::German, QLocale::Germany));
    TFrequency f;
    f.CreateFrequencyTable(iArray{1, 2, 2});
    EXPECT_EQ(f.Values[0].ProcentString, "33,33");
    EXPECT_EQ(f.Values[0].FrequencyString.mid(16, 8), "   33,33");
    EXPECT_EQ(FormatCountPercent(3, 7, 40000), "0,018");
}

// Golden text and spans in each language.
TEST(Frequency, Golden)
{
    for (const auto &[lang, file] : {std::pair{Lang::Eng, "tables_frequency_eng.txt"},
                                     std::pair{Lang::Rus, "tables_frequency_rus.txt"}}) {
        SCOPED_TRACE(file);
        TFrequency f;
        f.Otbor.TableTitle = lang == Lang::Rus ? "Частота выпадения Четных:" : "Even Frequency:";
        f.Otbor.ValueTitle = lang == Lang::Rus ? "Четные" : "Even";
        f.Otbor.DelZero = false;
        f.Otbor.PrintSteps = true;
        f.Otbor.PrintSeries = true;
        f.Otbor.PrintFreqOrder = true;
        f.Otbor.SelectRed = {3};
        f.Otbor.InsertSpace = 2;
        f.CreateFrequencyTable(iArray{3, 1, 3, 3, 5, 1, 0, 3, 5, 3, 1, 3});
        Report r;
        r.Add("above");
        f.Print(r, lang);
        EXPECT_EQ(r.Text(), "above\n" + ReadGolden(file));
        // The line of 3 (line 7 of the report) red over its frequency part; 3 in the order line.
        EXPECT_EQ(r.Spans(), (std::vector<Span>{{7, 0, 70, HlStyle::Hit}, {14, 0, 1, HlStyle::Hit}}));
    }
}

// Fault mended: series strings are as long as the series and steps strings are padded to the
// longest, on every line; a pasted series of many distinct values would need gigabytes. Such a
// table is refused by its text size before any string is built.
TEST(Frequency, HugeTextIsRefused)
{
    iArray distinct(20000);
    for (int i = 0; i < 20000; ++i) distinct[size_t(i)] = i * 3;
    TFrequency f;
    f.Otbor.TableTitle = "Numbers Frequency:";
    f.Otbor.PrintSeries = true; // 20.000 lines x (70 + 22.000) characters
    f.CreateFrequencyTable(distinct);
    EXPECT_TRUE(f.Refused());
    EXPECT_TRUE(f.Values.empty());
    EXPECT_EQ(f.RefusalMessage(Lang::Eng),
              "Frequency table refused: its text would take 441.400.000 characters, more than 50.000.000.");
    EXPECT_EQ(f.RefusalMessage(Lang::Rus),
              "Таблица частоты не построена: её текст занял бы 441.400.000 символов, больше 50.000.000.");
    Report r;
    f.Print(r, Lang::Eng);
    EXPECT_EQ(r.LineCount(), 2);

    // Steps: one value 10.000 times (gaps "1 ", a steps string of 20.019 characters that every
    // line is padded to) and 1.000 other values; with zero lines kept: 19.001 lines.
    iArray steps(10000, 0);
    for (int i = 1; i <= 1000; ++i) steps.push_back(i * 19);
    f.Otbor.PrintSeries = false;
    f.Otbor.PrintSteps = true;
    f.Otbor.DelZero = false;
    f.CreateFrequencyTable(steps);
    EXPECT_TRUE(f.Refused());
    // The same series without steps, and with zero lines dropped, is fine.
    f.Otbor.PrintSteps = false;
    f.CreateFrequencyTable(steps);
    EXPECT_FALSE(f.Refused());
    f.Otbor.PrintSteps = true;
    f.Otbor.DelZero = true;
    f.CreateFrequencyTable(steps);
    EXPECT_FALSE(f.Refused());
    EXPECT_EQ(f.Values[0].StepsString.size(), 5 + 8 + 2 * 9999 + 8);

    // Without series or steps, the same distinct series builds normally.
    f.Otbor.PrintSteps = false;
    f.CreateFrequencyTable(distinct);
    EXPECT_FALSE(f.Refused());
    EXPECT_EQ(f.Values.size(), 20000u);
}
