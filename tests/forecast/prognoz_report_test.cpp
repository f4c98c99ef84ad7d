// The forecast report: the combination list and its marks and colours, both layouts, the win
// statistic blocks, the filter statistics, the filter sources wired to the analyses, and the
// command line `forecast`.
#include "analyses/an1_fixture.h"

#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Karnauh.h"
#include "common/history.h"
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "shell/settings.h"
#include "tables/statistic.h"
#include "shell/firstlast_settings.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString FcrPath(const QString &name) { return QStringLiteral(TEST_DATA_DIR "/fcr/") + name; }

Lottery LoadFcr(const QString &name) { return an1::LoadLotteryFile(FcrPath(name)); }

// Compares with tests/data/fcr/<name> (the shared golden helper, pointed at this folder;
// AN1_UPDATE_GOLDEN=1 rewrites the file).
void ExpectGolden(const Report &r, const QString &name) { an1::ExpectGolden(r, QStringLiteral("../fcr/") + name); }

// Inclusive range lo..hi, empty when lo > hi.
iArray Range(int lo, int hi)
{
    iArray a;
    for (int v = lo; v <= hi; ++v) a.push_back(v);
    return a;
}

// Even count 2 or 3, at most one of 1..3, and the hot/warm/cold codes of the history: a few
// dozen combinations of 1..10 on the 5-of-20 fixture.
ControlValues FixtureFilters(bool autoChoice)
{
    ControlValues v;
    v.Set("checkFilterEven", "1");
    v.Set("poleFilterChetnie", "2 3");
    v.Set("checkFilterAnyRange0", "1");
    v.Set("poleFilterAnyRange0", "1 .. 3");
    // Any range 0 counts the combination's numbers that fall in 1..3 and accepts a count of 0 or
    // 1.
    v.Set("poleFilterAnyRange0Win", "0 1");
    v.Set("checkFilterHotCold", "1");
    v.Set("poleFilterHotCold", "X1X  XX2  2");
    v.SetBool("cbPrognozAuto", autoChoice);
    // Seven rows are picked when the automatic choice is on, matching the command line's --count 7
    // below.
    v.SetInt("sePrognozNumCombiShow", 7);
    return v;
}

} // namespace

// ---- the pieces of the list

TEST(PrognozReport, MarksAndHeadFollowTheWinCount)
{
    // Every mark starts after eight spaces. Wins 0 and 1 share the dot, and 5 and 6 give ten and
    // twelve exclamation marks.
    const QString lead(8, QLatin1Char(' '));
    const struct {
        int wins;
        QString mark;
    } cases[] = {
        {0, lead + "."},        {1, lead + "."},          {2, lead + "**"},
        {3, lead + "3 --*"},    {4, lead + "4 ====*"},    {5, lead + QString(10, QLatin1Char('!'))},
        {6, lead + QString(12, QLatin1Char('!'))},
    };
    for (const auto &c : cases) EXPECT_EQ(PrognozWinMark(c.wins), c.mark) << c.wins;

    EXPECT_EQ(PrognozTableHead(5, Lang::Eng), "      ###        Numbers                 Win");
    // For K = 5 the head is 44 characters, checked as the sum 9 + 29 + 6.
    EXPECT_EQ(PrognozTableHead(5, Lang::Eng).size(), 9 + 29 + 6);
    // For K = 6 the Russian label is padded with 21 spaces before the three spaces and Win.
    EXPECT_EQ(PrognozTableHead(6, Lang::Rus), "      ###        Шары" + QString(21, QLatin1Char(' ')) + "   Win");
}

// The drawn numbers are coloured where they stand among the row's numbers: never inside a longer
// number (3 in 13) and never in the mark ("3 --*" holds a 3, "4 ====*" a 4).
TEST(PrognozReport, RowsColourTheDrawnNumbersInTheirColumns)
{
    Report r;
    const iArray balls{13, 4, 3};
    // The balls are given unsorted, so the colouring must not depend on their order.
    PrintPrognozTable(r, {{3, 4, 13, 23, 30}, {1, 2, 5, 6, 7}, {4, 6, 8, 10, 33}}, balls, Lang::Eng);
    // There are five lines: an empty line, the head, then one line per row.
    ASSERT_EQ(r.LineCount(), 5);
    EXPECT_EQ(r.Lines()[0], "");
    EXPECT_EQ(r.Lines()[2], "       1         3   4  13  23  30        3 --*");
    EXPECT_EQ(r.Lines()[3], "       2         1   2   5   6   7        .");
    EXPECT_EQ(r.Lines()[4], "       3         4   6   8  10  33        .");
    // Each span is line, column, length and style. Row 1's 3 sits at column 17, its 4 at 21 and
    // its 13 at 24 with length 2. The spans come in the order of the balls, not of the columns.
    const std::vector<Span> expected = {
        {2, 24, 2, HlStyle::Hit}, {2, 21, 1, HlStyle::Hit}, {2, 17, 1, HlStyle::Hit}, // 13, 4, 3
        {4, 17, 1, HlStyle::Hit},                                                     // 4
    };
    EXPECT_EQ(r.Spans(), expected);

    // The draw not yet drawn: no wins, nothing coloured.
    Report next;
    PrintPrognozTable(next, {{3, 4, 13, 23, 30}}, {}, Lang::Eng);
    EXPECT_EQ(next.Lines()[2], "       1         3   4  13  23  30        .");
    EXPECT_TRUE(next.Spans().empty());

    // An empty table prints nothing.
    Report none;
    PrintPrognozTable(none, {}, balls, Lang::Eng);
    EXPECT_EQ(none.LineCount(), 0);
}

TEST(PrognozReport, ListsAbove8000RowsAreNotColoured)
{
    // 8000 rows is the largest list still coloured: at 8000 each row gets one span for its 1, at
    // 8001 none do.
    for (const int rows : {8000, 8001}) {
        iArray2D table(size_t(rows), iArray{1, 2, 3, 4, 5});
        Report r;
        PrintPrognozTable(r, table, {1}, Lang::Eng);
        EXPECT_EQ(r.LineCount(), rows + 2);
        // .arg(rows, 8) right-aligns the row number in eight characters.
        EXPECT_EQ(r.Lines().back(), QStringLiteral("%1         1   2   3   4   5        .").arg(rows, 8));
        EXPECT_EQ(qint64(r.Spans().size()), rows == 8000 ? 8000 : 0) << rows;
    }
}

// ---- the filter statistic lines

TEST(PrognozReport, FilterStatisticLines)
{
    const struct {
        FilterStat stat;
        Lang lang;
        QString line;
    } cases[] = {
        {{375992, 1000}, Lang::Eng, "   Accepted=       1.000       Denied=     375.992     -99.7 %"},
        {{375992, 1000}, Lang::Rus, "   Принято=        1.000    Отклонено=     375.992     -99.7 %"},
        {{0, 0}, Lang::Eng, "   Accepted=           0       Denied=           0"},
        {{0, 376992}, Lang::Eng, "   Accepted=     376.992       Denied=           0"},
        {{5, 0}, Lang::Eng, "   Accepted=           0       Denied=           5    -100.0 %"},
        {{1, 7}, Lang::Eng, "   Accepted=           7       Denied=           1     -12.5 %"}, // 12.5 exactly
    };
    // A FilterStat is built as {Denied, Accepted}. The percentage is -Denied / (Accepted +
    // Denied): 375992 of 376992 gives -99.7 %, and 1 of 8 gives -12.5 %. A zero Denied prints no
    // percentage, and the thousands are grouped with dots.
    for (const auto &c : cases) EXPECT_EQ(FilterStatisticLine(c.stat, c.lang), c.line);

    // The decimal separator is the user's.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(FilterStatisticLine({375992, 1000}, Lang::Eng).endsWith("-99,7 %"));
    // Restoring the C locale keeps the later tests' numbers in the format they expect.
    QLocale::setDefault(QLocale::c());

    // Filters 1 to 8 and 10 to 19 have labels padded to 46 characters, while 0, 9 and 20 get an
    // empty label.
    for (int no = 0; no <= 20; ++no) {
        const bool known = (no >= 1 && no <= 8) || (no >= 10 && no <= 19);
        for (Lang lang : {Lang::Eng, Lang::Rus})
            EXPECT_EQ(FilterStatisticLabel(no, lang).size(), known ? 46 : 0) << no;
    }
    EXPECT_EQ(FilterStatisticLabel(13, Lang::Eng), "Filter statistic 13 (Any range 3):            ");
    EXPECT_EQ(FilterStatisticLabel(19, Lang::Rus), "Статистика фильтра 19 (Произвольный ряд 9):   ");
}

// ---- whole reports on the 5-of-20 fixture (draw 40 is the last of the file)

TEST(PrognozReport, GoldenReports)
{
    const Lottery lot = LoadFcr("5x20.txt");
    const struct {
        bool autoChoice;
        Lang lang;
        int draw;
        const char *golden;
    } cases[] = {
        {false, Lang::Eng, 40, "all_eng_past.txt"},
        {true, Lang::Rus, 40, "auto_rus_past.txt"},
        {true, Lang::Eng, 41, "auto_eng_next.txt"},
        {false, Lang::Rus, 41, "all_rus_next.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        // Draw 40 is the last drawn, so its balls can be marked, while draw 41 has no balls yet.
        // The fixed seed makes the automatic choice repeatable, as the golden files require.
        const PrognozRunOutput out =
            RunPrognoz(lot, c.lang, c.draw, Range(1, 10), FixtureFilters(c.autoChoice), {}, 20240607u);
        EXPECT_TRUE(out.messages.isEmpty());
        ExpectGolden(out.report, QString::fromLatin1(c.golden));
    }
}

// All rows of a long forecast come as one uncoloured list, the same text as the row printer;
// only the filter statistics keep their colours. The statistics count every kept row.
TEST(PrognozReport, AllLayoutOfALongForecast)
{
    const Lottery lot = LoadFcr("5x20.txt");
    TMainPrognoz p;
    const PrognozNewOutput made =
        RunNewPrognoz(p, lot, Lang::Eng, 40, Range(1, 20), ControlValues(), MakeFilterSources(lot, {}));
    // With all 20 numbers and no filters, every 5-of-20 combination is kept: C(20, 5) = 15504.
    ASSERT_EQ(p.PrognozTable.Count(), 15504);
    EXPECT_EQ(made.headLine.Lines(), QStringList{"The Draw # 40 lotto prediction:"});
    const PrognozShowOutput shown = RunShowPrognoz(p, lot, Lang::Eng, 20, false, 1, made.filtersStatistic);
    EXPECT_TRUE(shown.messages.isEmpty());

    // The expected report is rebuilt from its parts: the draw number, a blank line, the total win
    // statistic, the rows, then the filter statistics.
    const iArray balls = GetDrawBalls(lot, 40, false);
    Report rows;
    PrintPrognozTable(rows, p.PrognozTable.ToTable(), balls, Lang::Eng);
    TWinStatistic all;
    all.ReLoad(p.PrognozTable.ToTable(), balls);
    all.Zagolovok = "Total filtered statistic:";
    Report expected;
    expected.Add("40");
    expected.Add("");
    all.Print(expected, -1, Lang::Eng);
    expected.Append(rows);
    expected.Append(made.filtersStatistic);
    EXPECT_EQ(shown.report.Lines(), expected.Lines());
    EXPECT_EQ(shown.report.Spans(), expected.Spans());
    // Every span lies in the trailing filter-statistics lines, which leaves the row list
    // uncoloured.
    for (const Span &s : shown.report.Spans())
        EXPECT_GE(s.line, shown.report.LineCount() - made.filtersStatistic.LineCount());
    // Every 5 of 20 is here once: C(5,m) * C(15,5-m) rows have m wins.
    EXPECT_EQ(all.WinStat, (iArray{3003, 6825, 4550, 1050, 75, 1}));
    EXPECT_EQ(p.ExportTable().size(), size_t(15504));
}

// The statistics of the filters: totals, the common line and the number lines.
TEST(PrognozReport, FiltersStatisticBlock)
{
    const Lottery lot = LoadFcr("5x20.txt");
    TMainPrognoz p;
    // Nine available numbers give C(9, 5) = 126 combinations.
    const PrognozNewOutput made = RunNewPrognoz(p, lot, Lang::Eng, 40, iArray{1, 2, 3, 4, 5, 6, 7, 9, 12},
                                                FixtureFilters(false), MakeFilterSources(lot, {}));
    const QStringList &l = made.filtersStatistic.Lines();
    // The block is 28 lines: two heading lines, three number lines, a blank line and the total.
    // Then come 18 lines, as many as the labelled filter numbers, and finally the rule, the common
    // line and a closing blank.
    ASSERT_EQ(l.size(), 2 + 3 + 1 + 1 + 18 + 1 + 1 + 1);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Filters statistic:");
    EXPECT_EQ(l[2], "Available numbers:       1  2  3  4  5  6  7  9 12");
    EXPECT_EQ(l[3], "Unavailable numbers:     8 10 11 13 14 15 16 17 18 19 20");
    EXPECT_TRUE(l[4].startsWith("Used numbers:          "));
    EXPECT_EQ(l[5], " ");
    EXPECT_EQ(l[6], "Total combinations:                                                126");
    EXPECT_EQ(l[25], QString(43, QLatin1Char('-')));
    const FilterStat common = p.CommonStatistic();
    // The common statistic accepts exactly the kept combinations, and its two counts add up to all
    // 126.
    EXPECT_EQ(common.Accepted, p.NumCombFiltered);
    EXPECT_EQ(common.Accepted + common.Denied, 126);
    EXPECT_EQ(l[26], "Common statistic:                             " + FilterStatisticLine(common, Lang::Eng));
    EXPECT_EQ(l[27], "");
    // Draw 40 is 9 16 6 12 15: coloured in the available, unavailable and used lines.
    const std::vector<Span> numbersSpans(made.filtersStatistic.Spans().begin(),
                                         made.filtersStatistic.Spans().begin() + 5);
    const std::vector<Span> expected = {
        {2, 46, 1, HlStyle::Hit}, {2, 40, 1, HlStyle::Hit}, {2, 48, 2, HlStyle::Hit}, // 9 6 12
        {3, 42, 2, HlStyle::Hit}, {3, 39, 2, HlStyle::Hit},                           // 16 15
    };
    EXPECT_EQ(numbersSpans, expected);
}

// "Show" without a forecast, above the show-all limit, and a refused "New".
TEST(PrognozReport, ShowMessages)
{
    const Lottery lot = LoadFcr("5x20.txt");
    {   // An empty Win set rejects everything: message 109, nothing printed.
        ControlValues v;
        v.Set("checkFilterAnyRange3", "1");
        // Every combination has all five of its numbers in 1..20, and no win counts are given, so
        // none passes.
        v.Set("poleFilterAnyRange3", "1 .. 20");
        const PrognozRunOutput out = RunPrognoz(lot, Lang::Eng, 41, Range(1, 20), v, {}, 1);
        EXPECT_EQ(out.messages, QStringList{ShowPrognozMessage(109, Lang::Eng, TMainPrognoz())});
        EXPECT_EQ(out.report.LineCount(), 0);
    }
    {   // More than 100,000,000 combinations: the Russian refusal whatever the language, then 109.
        Lottery big = an1::RandomLottery(7, 60, 30, 5);
        // With 60 available numbers this makes 386,206,920 combinations, which is C(60, 7).
        const PrognozRunOutput out = RunPrognoz(big, Lang::Eng, 31, Range(1, 60), ControlValues(), {}, 1);
        ASSERT_EQ(out.messages.size(), 2);
        EXPECT_EQ(out.messages[0], PrognozRefusalMessage(386206920));
        EXPECT_TRUE(out.messages[0].startsWith(QStringLiteral("Всего возможных комбинаций: 386.206.920")));
        EXPECT_EQ(out.messages[1], ShowPrognozMessage(109, Lang::Eng, TMainPrognoz()));
        EXPECT_EQ(out.report.LineCount(), 0);
    }
    {   // 1,107,568 kept rows without the automatic choice: message 108, then 20 random rows.
        Lottery six = an1::RandomLottery(6, 33, 30, 6);
        // C(33, 6) = 1,107,568, and with no filters set every combination is kept.
        const PrognozRunOutput out = RunPrognoz(six, Lang::Eng, 31, Range(1, 33), ControlValues(), {}, 99);
        ASSERT_EQ(out.messages.size(), 1);
        EXPECT_TRUE(out.messages[0].startsWith("Total possible combinations: 1.107.568\rFiltered 1.107.568\r"));
        EXPECT_TRUE(out.messages[0].endsWith("Random 20 combinations will be shown."));
        EXPECT_EQ(out.report.Lines()[0], "The Draw # 31");
        // Row 20, the last one listed, lies 20 lines after the head, and a blank line follows it.
        const qsizetype head = out.report.Lines().indexOf(PrognozTableHead(6, Lang::Eng));
        ASSERT_GT(head, 0);
        EXPECT_TRUE(out.report.Lines()[head + 20].startsWith("      20        ")) << out.report.Lines()[head + 20].toStdString();
        EXPECT_EQ(out.report.Lines()[head + 21], ""); // the filter statistics follow
    }
}

// ---- the filter sources

TEST(PrognozSources, FiltersTakeTheAnalysesOfTheDraw)
{
    const Lottery lot = an1::RandomLottery(5, 36, 900, 11);
    const int draw = 880;
    ControlValues v;
    v.Set("checkKarnauhAutoFilter2", "1");
    v.Set("checkKarnauhAutoFilter3", "1");
    v.Set("checkFilterFirstLastAuto", "1");
    const FirstLastAutoPercents percents{25, 35, 40};
    TPrognozFilters f;
    // SetFilters fills the hot, warm and cold sets, the Karnauh groups and the first/last
    // sub-filters from the analyses of the given draw.
    f.SetFilters(v, draw, lot.N, MakeFilterSources(lot, percents));

    const HotWarmCold h = ClassifyHotWarmCold(lot, draw);
    EXPECT_EQ(f.Hot, h.hot);
    EXPECT_EQ(f.Warm, h.warm);
    EXPECT_EQ(f.Cold, h.cold);
    iArray2D groups = CreateKarnauhAutoFilter(lot, draw, 2);
    const iArray2D three = CreateKarnauhAutoFilter(lot, draw, 3);
    // The groups of two come first, followed by the groups of three.
    groups.insert(groups.end(), three.begin(), three.end());
    EXPECT_EQ(f.KarnauhAutoFilter, groups);
    const FirstLastAutoFilter fl = GetFirstLastAutoFilter(lot, draw, ToFirstLastSettings(percents));
    EXPECT_EQ(f.FirstLastMinSkip, fl.minSkip);
    EXPECT_EQ(f.FirstLastMinSkip, 108);
    EXPECT_EQ(f.FirstLastSize, fl.sizes);
    EXPECT_EQ(f.FirstLastDistance, fl.distances);
    // The previous draw's balls feed the distance sub-filter.
    EXPECT_EQ(f.FirstLastPreviousTira, GetDrawBalls(lot, draw - 1, false));
    EXPECT_FALSE(f.FirstLastSize.empty());
    // The minimum-skip test reads the history: the pair of the previous draw is refused.
    ASSERT_TRUE(f.MinSkipTest);
    EXPECT_FALSE(f.MinSkipTest(draw, GetFirstBall(lot, draw - 1), GetLastBall(lot, draw - 1), 1));

    // Percentages 0 and 100 switch the three sub-filters off.
    for (const FirstLastAutoPercents off : {FirstLastAutoPercents{0, 0, 0}, FirstLastAutoPercents{100, 100, 100}}) {
        TPrognozFilters g;
        g.SetFilters(v, draw, lot.N, MakeFilterSources(lot, off));
        EXPECT_EQ(g.FirstLastMinSkip, 0);
        EXPECT_TRUE(g.FirstLastSize.empty());
        EXPECT_TRUE(g.FirstLastDistance.empty());
    }
}

TEST(PrognozSources, StoredPercentagesAsTheWindowHoldsThem)
{
    QTemporaryDir dir;
    // A temporary settings file keeps the user's stored values out of the test.
    UseSettingsFile(dir.filePath("Drawmancer.ini"));
    const QString key = QString::fromLatin1(FirstLastAutoKey);
    // With nothing stored, the startup values are 25, 35 and 40, while a plain read gives 0.
    const FirstLastAutoPercents missing = StartupFirstLastAutoPercents();
    EXPECT_EQ(missing.filter1, 25);
    EXPECT_EQ(missing.filter2, 35);
    EXPECT_EQ(missing.filter3, 40);
    EXPECT_EQ(ReadFirstLastAutoPercents().filter1, 0); // nothing was written
    WriteIntSetting("Filter1", 50, key);
    // 101 lies outside 0..100, so that filter alone falls back to 35, while 100 is kept.
    WriteIntSetting("Filter2", 101, key);
    WriteIntSetting("Filter3", 100, key);
    const FirstLastAutoPercents p = StartupFirstLastAutoPercents();
    EXPECT_EQ(p.filter1, 50);
    EXPECT_EQ(p.filter2, 35);
    EXPECT_EQ(p.filter3, 100);
    // An empty path is set so later tests stop using the temporary file.
    UseSettingsFile(QString());
}

// ---- the command line

namespace {
struct CliResult {
    // code stays -1 when the process does not finish.
    int code = -1;
    QString out, err;
};
CliResult RunForecastCli(const QStringList &args)
{
    QTemporaryDir config; // the stored percentages never come from the user's store
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    CliResult r;
    // A run longer than 60 seconds returns code -1 and no output.
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

TEST(PrognozCli, SeededForecastRepeatsAndEqualsTheCoreReport)
{
    const QStringList args = {"--format", "json", "--lang", "rus", "--draw", "40", "--available",
                              "1 2 3 4 5 6 7 8 9 10", FcrPath("5x20.txt"), "forecast", "--seed", "20240607",
                              "--auto", "--count", "7", "--firstlast-auto", "25,0,0",
                              "--set", "checkFilterEven=1", "--set", "poleFilterChetnie=2 3",
                              "--set", "checkFilterAnyRange0=1", "--set", "poleFilterAnyRange0=1 .. 3",
                              "--set", "poleFilterAnyRange0Win=0 1", "--set", "checkFilterHotCold=1",
                              "--set", "poleFilterHotCold=X1X  XX2  2", "--set", "checkFilterFirstLastAuto=1"};
    // Two runs with the same seed must print the same output.
    const CliResult a = RunForecastCli(args), b = RunForecastCli(args);
    ASSERT_EQ(a.code, 0) << a.err.toStdString();
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out, b.out);

    const Lottery lot = LoadFcr("5x20.txt");
    ControlValues v = FixtureFilters(true);
    v.Set("checkFilterFirstLastAuto", "1");
    // The core run uses the same filters, percentages and seed, so its JSON rendering must equal
    // the command line's output.
    const PrognozRunOutput core = RunPrognoz(lot, Lang::Rus, 40, Range(1, 10), v, {25, 0, 0}, 20240607u);
    EXPECT_EQ(a.out, RenderJson(core.report));
    // More than 40 lines rules out a match between two near-empty reports.
    EXPECT_GT(core.report.LineCount(), 40);
}

TEST(PrognozCli, MessagesAndUsageErrors)
{
    // Fewer available numbers than K: message 109 on standard error, nothing printed, and the
    // status of a forecast that kept nothing.
    const CliResult few = RunForecastCli({"--available", "1 2 3", FcrPath("5x20.txt"), "forecast", "--seed", "1"});
    // Exit status 3 marks a forecast that kept nothing.
    EXPECT_EQ(few.code, 3);
    EXPECT_EQ(few.out, "");
    EXPECT_TRUE(few.err.startsWith("No forecast was made or no combinations for the marked filters.\n"));

    // A non-numeric or negative seed, a two-value percentage list, and the first-ball filter
    // together with the first/last auto filter are each usage errors with status 2.
    for (const QStringList &bad : {QStringList{"--seed", "x"}, QStringList{"--seed", "-1"},
                                   QStringList{"--firstlast-auto", "25,35"},
                                   QStringList{"--set", "checkFilterFirstBall=1", "--set", "checkFilterFirstLastAuto=1"}}) {
        const CliResult r = RunForecastCli(QStringList{FcrPath("5x20.txt"), "forecast"} + bad);
        EXPECT_EQ(r.code, 2) << bad.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
    }
}
