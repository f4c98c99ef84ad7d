// The range statistic and the Markov chains of two ranges: how a typed range is read, the edit
// buttons, ranges of different lengths, hostile texts (huge numbers, letters, dense tables,
// many values), golden reports in both languages and the command line's clicks in order.
#include "analyses/RangeStat.h"
#include "research_fixture.h"

#include "common/controls.h"
#include "shell/reports.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

using namespace research;

namespace {

RangeStatOptions Source(const QString &text, bool markov = false)
{
    RangeStatOptions o;
    o.source = text;
    o.markov = markov;
    return o;
}

} // namespace

TEST(RangeStat, ReadsEveryDigitRunAsTyped)
{
    const Report r = RangeStatReport(Lang::Eng, Source(QStringLiteral("5, 12-3; 7")));
    EXPECT_EQ(r.Lines()[2], QStringLiteral("<-- <-- Source Range <-- <--"));
    EXPECT_EQ(r.Lines()[3], QStringLiteral("5 12 3 7 "));
    EXPECT_EQ(r.Lines()[5], QStringLiteral("Numbers total = 4"));
    EXPECT_EQ(r.Lines()[6], QString(110, QLatin1Char('-')));
    EXPECT_EQ(r.Lines()[9], QStringLiteral("Numbers Frequency:"));
    // Ten value lines, then an empty line (InsertSpace 10), then the frequency order.
    const Report many = RangeStatReport(Lang::Eng, Source(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 11")));
    EXPECT_TRUE(many.Lines()[11 + 9].startsWith(QStringLiteral("      10")));
    EXPECT_TRUE(many.Lines()[11 + 10].isEmpty());
    EXPECT_TRUE(many.Lines()[11 + 11].startsWith(QStringLiteral("      11")));
    EXPECT_EQ(many.Lines().last(), QStringLiteral("11 1 2 3 4 5 6 7 8 9 10 "));
}

TEST(RangeStat, EmptyEditGivesZeroAndAnEmptyTable)
{
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const Report r = RangeStatReport(lang, Source(QStringLiteral("no digits here"), true));
        EXPECT_EQ(r.Lines()[3], QString());
        EXPECT_EQ(r.Lines()[5], Tr(lang, "Numbers total = 0", "Число Шаров = 0"));
        // The frequency table's title and heading only, then the Markov block: its title and an
        // empty line for the empty table.
        EXPECT_EQ(r.Lines()[9], Tr(lang, "Numbers Frequency:", "Частота выпадения Шаров:"));
        EXPECT_EQ(r.Lines()[11], QString());
        EXPECT_EQ(r.Lines()[12], MarkovText(80, lang));
        EXPECT_EQ(r.Lines()[13], QString());
        EXPECT_EQ(r.LineCount(), 17);
    }
}

TEST(RangeStat, EditButtonsRewriteTheirEdit)
{
    ControlValues v;
    v.Set(QStringLiteral("poleRangeStatSource"), QStringLiteral("1 2 3"));
    v.Set(QStringLiteral("poleMarkovRange2"), QStringLiteral("x7,8;;99999999999 9"));
    using Rewrites = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(ButtonEditValues(QStringLiteral("btnRangeStatReverse"), v),
              (Rewrites{{QStringLiteral("poleRangeStatSource"), QStringLiteral(" 3 2 1 ")}}));
    EXPECT_EQ(ButtonEditValues(QStringLiteral("btnRangeStatClear"), v),
              (Rewrites{{QStringLiteral("poleRangeStatSource"), QString()}}));
    // A digit run above 2^31 - 1 is skipped, as the number syntax does.
    EXPECT_EQ(ButtonEditValues(QStringLiteral("btnMarkovReversRange2"), v),
              (Rewrites{{QStringLiteral("poleMarkovRange2"), QStringLiteral(" 9 8 7 ")}}));
    EXPECT_EQ(ButtonEditValues(QStringLiteral("btnMarkovReversRange1"), v),
              (Rewrites{{QStringLiteral("poleMarkovRange1"), QStringLiteral(" ")}}));
    EXPECT_EQ(ButtonEditValues(QStringLiteral("btnMarkovClearRange1"), v),
              (Rewrites{{QStringLiteral("poleMarkovRange1"), QString()}}));
    EXPECT_TRUE(ButtonEditValues(QStringLiteral("btnRangeStatRefresh"), v).empty());
    EXPECT_TRUE(IsEditButton(QStringLiteral("btnMarkovClearRange2")));
    EXPECT_FALSE(IsEditButton(QStringLiteral("btnSharyEnableClear")));
}

TEST(RangesMarkov, PairsOnlyTheCommonPrefixAndPrintsBothRanges)
{
    RangesMarkovOptions o;
    o.range1 = QStringLiteral("1 2 3 1 2");
    o.range2 = QStringLiteral("10 2 3");
    const Report r = RangesMarkovReport(Lang::Eng, o);
    // The widest number has two digits: each number in three columns.
    EXPECT_EQ(r.Lines()[2], QStringLiteral("First Range:       1  2  3  1  2"));
    EXPECT_EQ(r.Lines()[3], QStringLiteral("Balls count = 5"));
    EXPECT_EQ(r.Lines()[4], QStringLiteral("Second Range:     10  2  3"));
    EXPECT_EQ(r.Lines()[5], QStringLiteral("Balls count = 3"));
    EXPECT_EQ(r.Lines()[7], QStringLiteral("Markov Chains:"));
    EXPECT_EQ(r.Lines()[8].left(15), QStringLiteral(" Second Range |"));
    // Rows 1..3 (the pairs (1,10), (2,2), (3,3)); nothing marked.
    EXPECT_TRUE(r.Lines()[11].startsWith(QStringLiteral("    1         |")));
    EXPECT_TRUE(r.Lines()[13].startsWith(QStringLiteral("    3         |")));
    EXPECT_EQ(r.Lines()[14], r.Lines()[9]);
    EXPECT_TRUE(r.Spans().empty());
    // Two empty ranges: one column each, an empty table.
    const Report empty = RangesMarkovReport(Lang::Rus, RangesMarkovOptions());
    EXPECT_EQ(empty.Lines()[2], QStringLiteral("Первый Ряд:      "));
    EXPECT_EQ(empty.Lines()[3], QStringLiteral("Число Шаров = 0"));
    EXPECT_EQ(empty.Lines()[7], QStringLiteral("Цепи Маркова:"));
    EXPECT_EQ(empty.Lines()[8], QString());
}

// Any text: huge numbers, dense spans and many values end in a bounded report, with the tables'
// own refusals where a table would be absurd.
TEST(RangeStat, HostileTextsStayBounded)
{
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        SCOPED_TRACE(int(lang));
        // Values spanning two billion: the frequency table is sparse, the Markov table refused.
        const Report r = RangeStatReport(lang, Source(QStringLiteral("1 2000000000 5 99999999999999 2147483647"), true));
        EXPECT_EQ(r.Lines()[3], QStringLiteral("1 2000000000 5 2147483647 "));
        EXPECT_EQ(LineStartingWith(r, QStringLiteral("  2147483647")), -1); // title wider than 8: as is
        EXPECT_GT(LineStartingWith(r, QStringLiteral("2147483647  ")), 0);
        TMarkovTable dense;
        dense.CreateMarkovTable(iArray{1, 2000000000, 5, 2147483647});
        ASSERT_TRUE(dense.Refused());
        EXPECT_EQ(r.Lines()[r.LineCount() - 4], dense.RefusalMessage(lang));
        EXPECT_TRUE(r.Lines()[r.LineCount() - 4].contains(Tr(lang, "refused", "не построена")));

        // Two ranges whose values span millions: refused with the same message.
        RangesMarkovOptions o;
        o.range1 = QStringLiteral("1 3000000");
        o.range2 = QStringLiteral("7 5000000 9");
        const Report m = RangesMarkovReport(lang, o);
        TMarkovTable pairs;
        pairs.CreateMarkovTable(iArray{1, 3000000}, iArray{7, 5000000});
        ASSERT_TRUE(pairs.Refused());
        EXPECT_EQ(m.Lines()[8], pairs.RefusalMessage(lang));
    }
    // Ten thousand distinct values with series and steps: the frequency text would exceed its
    // limit, so the table is refused; the rest of the report stands.
    QString text;
    for (int i = 0; i < 10000; ++i) text += QString::number(i * 7) + QStringLiteral(", ");
    RangeStatOptions o = Source(text + QStringLiteral("abc"), true);
    o.series = true;
    o.steps = true;
    const Report big = RangeStatReport(Lang::Eng, o);
    EXPECT_EQ(big.Lines()[5], QStringLiteral("Numbers total = 10000"));
    EXPECT_TRUE(big.Lines()[10].startsWith(QStringLiteral("Frequency table refused"))) << big.Lines()[10].toStdString();
    // A digit run of a million digits is one skipped number, in linear time.
    const Report run = RangeStatReport(Lang::Eng, Source(QString(1000000, QLatin1Char('9')) + QStringLiteral(" 4")));
    EXPECT_EQ(run.Lines()[3], QStringLiteral("4 "));
}

TEST(RangeStat, Golden)
{
    const QString series = QStringLiteral(" 3 5 3 1 0 3 7 5 5 2 3 12 3 5 1 1 3 0 7 3 3 5 ");
    struct Case {
        const char *golden;
        Lang lang;
        bool sort, seriesOn, steps, stepsSort, markov;
    };
    const Case cases[] = {
        {"rangestat_eng_plain.txt", Lang::Eng, false, false, false, false, false},
        {"rangestat_eng_all.txt", Lang::Eng, true, true, true, true, true},
        {"rangestat_rus_all.txt", Lang::Rus, false, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        RangeStatOptions o = Source(series, c.markov);
        o.sort = c.sort;
        o.series = c.seriesOn;
        o.steps = c.steps;
        o.stepsSort = c.stepsSort;
        ExpectGolden(RangeStatReport(c.lang, o), QString::fromLatin1(c.golden));
    }
    RangesMarkovOptions m;
    m.range1 = series;
    m.range2 = QStringLiteral("1 1 0 2 1 0 3 2 2 1 0 1 2 3 1 0 1 1 2 2 0 1 4 4");
    ExpectGolden(RangesMarkovReport(Lang::Eng, m), QStringLiteral("markov_ranges_eng.txt"));
    ExpectGolden(RangesMarkovReport(Lang::Rus, m), QStringLiteral("markov_ranges_rus.txt"));
}

// --set applies in command-line order: a Reverse click reverses what the edit holds at that
// point, and a later --set replaces it.
TEST(RangeStatCli, ClicksApplyAtTheirPlaceOnTheCommandLine)
{
    const QString file = FixturePath(QStringLiteral("6x45.txt"));
    const QString set = QStringLiteral("--set");
    const CliResult reversed = RunCli({"--lang", "rus", set, "poleRangeStatSource=1 2, 3x4", set,
                                       "btnRangeStatReverse=1", "--markov", "--show-steps", file, "rangestat"});
    EXPECT_EQ(reversed.exitCode, 0) << reversed.err.toStdString();
    RangeStatOptions o = Source(QStringLiteral(" 4 3 2 1 "), true);
    o.steps = true;
    EXPECT_EQ(reversed.out, RangeStatReport(Lang::Rus, o).Text());

    const CliResult replaced = RunCli({set, "btnRangeStatReverse=1", set, "poleRangeStatSource=1 2", file, "rangestat"});
    EXPECT_EQ(replaced.out, RangeStatReport(Lang::Eng, Source(QStringLiteral("1 2"))).Text());

    RangesMarkovOptions m;
    m.range1 = QStringLiteral(" 9 8 ");
    m.range2 = QString();
    const CliResult markov = RunCli({set, "poleMarkovRange1=8 9", set, "poleMarkovRange2=1 2 3", set,
                                     "btnMarkovReversRange1=1", set, "btnMarkovClearRange2=1", file, "markov-ranges"});
    EXPECT_EQ(markov.exitCode, 0) << markov.err.toStdString();
    EXPECT_EQ(markov.out, RangesMarkovReport(Lang::Eng, m).Text());

    const CliResult bad = RunCli({set, "btnRangeStatReverse=2", file, "rangestat"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("is a button: 1 clicks it"))) << bad.err.toStdString();
    const CliResult inert = RunCli({set, "btnRangeStatRefresh=1", file, "rangestat"});
    EXPECT_EQ(inert.exitCode, 2);
}
