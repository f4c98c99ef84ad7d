// Hot, warm and cold numbers: the rule at its window boundaries, the sliding history against the
// plain classification, the report's blocks and marks, and golden reports in both languages.
#include "analyses/HotCold.h"
#include "analyses/an1_fixture.h"

#include "common/arrays.h"
#include "common/history.h"
#include "shell/panels.h"

#include <QProcess>

using namespace an1;

namespace {

// 5 of 36, draws 1..40, analysed draw 41: long window 40..5, short window 40..34. Numbers 1..6
// are placed at chosen draws; the other balls are filled from 10..36.
Lottery BoundaryLottery()
{
    const std::vector<std::pair<int, iArray>> placed = {
        {1, {10, 15, 20, 25, 30, 35}}, // 6 in the long window, draw 35 in the short one: hot
        {2, {4, 5, 10, 15, 20, 25, 30}}, // 6 in the long window (draw 4 is outside), none short: warm
        {3, {1, 4, 6, 11, 16, 21, 26}},// 5 in the long window, none short: cold
        {4, {7, 12, 17, 22, 40}},      // 5 in the long window, draw 40 in the short one: warm
        {5, {5, 9, 13, 17, 21, 34}},   // 6, with both window edges (draws 5 and 34): hot
        {6, {4, 8, 12, 16, 20, 33}},   // 5 inside (draw 4 outside), draw 33 just outside R: cold
    };
    iArray2D rows(40);
    for (const auto &[v, draws] : placed)
        for (int d : draws) rows[size_t(d - 1)].push_back(v);
    int filler = 10;
    for (iArray &row : rows) {
        while (row.size() < 5) {
            row.push_back(filler);
            filler = filler == 36 ? 10 : filler + 1;
        }
    }
    return MakeLottery(5, 36, rows);
}

bool Contains(const iArray &a, int v) { return std::find(a.begin(), a.end(), v) != a.end(); }

void ExpectPartition(const HotWarmCold &g, int n)
{
    iArray all = g.hot;
    all.insert(all.end(), g.warm.begin(), g.warm.end());
    all.insert(all.end(), g.cold.begin(), g.cold.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, AllNumbers(n));
    EXPECT_TRUE(std::is_sorted(g.hot.begin(), g.hot.end()));
    EXPECT_TRUE(std::is_sorted(g.warm.begin(), g.warm.end()));
    EXPECT_TRUE(std::is_sorted(g.cold.begin(), g.cold.end()));
}

int LineOf(const Report &r, const QString &text)
{
    const QStringList &lines = r.Lines();
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return -1;
}

int CountLines(const Report &r, const QString &text)
{
    return int(std::count(r.Lines().begin(), r.Lines().end(), text));
}

} // namespace

TEST(HotColdRule, WindowsScaleWithTheLottery)
{
    struct Case {
        int K, N, scale, longWindow, shortWindow;
    } cases[] = {{5, 36, 72, 36, 7}, {6, 45, 75, 38, 8}, {7, 49, 70, 35, 7}, {20, 80, 40, 20, 4}, {6, 49, 82, 41, 8},
                   {2, 9, 45, 22, 4}}; // 22.5 and 4.5 round to even
    for (const Case &c : cases) {
        Lottery l;
        l.K = c.K;
        l.N = c.N;
        const HotColdWindows w = HotColdWindowsOf(l);
        EXPECT_EQ(w.scale, c.scale) << c.K << " of " << c.N;
        EXPECT_EQ(w.longWindow, c.longWindow) << c.K << " of " << c.N;
        EXPECT_EQ(w.shortWindow, c.shortWindow) << c.K << " of " << c.N;
        EXPECT_EQ(HotColdOknoDefault(l), c.scale);
    }
    EXPECT_EQ(HotColdOknoDefault(Lottery{}), 21); // no lottery: the form's value
}

TEST(HotColdRule, CountsAtTheWindowEdges)
{
    const Lottery l = BoundaryLottery();
    const HotWarmCold g = ClassifyHotWarmCold(l, 41);
    ExpectPartition(g, 36);
    EXPECT_TRUE(Contains(g.hot, 1));
    EXPECT_TRUE(Contains(g.warm, 2));
    EXPECT_TRUE(Contains(g.cold, 3));
    EXPECT_TRUE(Contains(g.warm, 4));
    EXPECT_TRUE(Contains(g.hot, 5));
    EXPECT_TRUE(Contains(g.cold, 6));
    for (int v : {7, 8, 9}) EXPECT_TRUE(Contains(g.cold, v)) << v; // never drawn

    const int s = HotColdScale(l);
    EXPECT_TRUE(IsHotNumber(l, 1, 41, s));
    EXPECT_FALSE(IsColdNumber(l, 1, 41, s));
    EXPECT_FALSE(IsHotNumber(l, 2, 41, s));
    EXPECT_FALSE(IsColdNumber(l, 2, 41, s));
    EXPECT_TRUE(IsColdNumber(l, 3, 41, s));
    EXPECT_FALSE(IsHotNumber(l, 4, 41, s));
    EXPECT_FALSE(IsColdNumber(l, 4, 41, s));

    // The analysed draw's own balls never count: draw 40 holds 4, so seen from draw 40 number 4
    // has no recent draw and is cold.
    EXPECT_TRUE(Contains(ClassifyHotWarmCold(l, 40).cold, 4));
}

TEST(HotColdRule, NoHistoryMeansEverythingCold)
{
    const Lottery l = RandomLottery(5, 36, 10, 7);
    for (int d : {l.firstDrawNumber, l.firstDrawNumber - 5, -1000}) {
        const HotWarmCold g = ClassifyHotWarmCold(l, d);
        EXPECT_TRUE(g.hot.empty());
        EXPECT_TRUE(g.warm.empty());
        EXPECT_EQ(g.cold, AllNumbers(36));
    }
    EXPECT_EQ(ClassifyHotWarmCold(Lottery{}, 5), HotWarmCold{});
}

// The sliding history, HeatOfNumbers and the two single-number tests agree with the plain
// classification for every draw, including draws before the first one and windows that reach
// before it, for several lotteries (K = 20 included) and a file not starting at draw 1.
TEST(HotColdRule, SlidingHistoryMatchesPlainClassification)
{
    const Lottery lotteries[] = {RandomLottery(5, 36, 90, 1), RandomLottery(6, 45, 60, 2, 1000),
                                 RandomLottery(20, 80, 50, 3), BoundaryLottery()};
    for (const Lottery &l : lotteries) {
        const int newest = l.nextDrawMax;
        const int count = int(l.draws.size()) + 8;
        const std::vector<HotWarmCold> history = ClassifyHotWarmColdHistory(l, newest, count);
        ASSERT_EQ(int(history.size()), count);
        const int s = HotColdScale(l);
        for (int n = 0; n < count; ++n) {
            const int d = newest - n;
            const HotWarmCold plain = ClassifyHotWarmCold(l, d);
            ASSERT_EQ(history[size_t(n)], plain) << "draw " << d;
            ExpectPartition(plain, l.N);
            const std::vector<Heat> heat = HeatOfNumbers(l, d);
            for (int v = 1; v <= l.N; ++v) {
                const Heat expected = Contains(plain.hot, v) ? Heat::Hot : Contains(plain.cold, v) ? Heat::Cold : Heat::Warm;
                ASSERT_EQ(heat[size_t(v)], expected) << "draw " << d << " number " << v;
                ASSERT_EQ(IsHotNumber(l, v, d, s), expected == Heat::Hot);
                ASSERT_EQ(IsColdNumber(l, v, d, s), expected == Heat::Cold);
            }
        }
    }
    EXPECT_TRUE(ClassifyHotWarmColdHistory(lotteries[0], 50, 0).empty());
}

// ---- the report ---------------------------------------------------------------------------------

TEST(HotColdReport, PastDrawMarksItsBallsAndWinsAddUpToK)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    const int d = 35;
    const Report r = HotColdReport(l, Lang::Eng, d, HotColdOptions{});
    const iArray balls = GetDrawBalls(l, d);
    const HotWarmCold g = ClassifyHotWarmCold(l, d);
    const iArray *groups[3] = {&g.hot, &g.warm, &g.cold};
    int winSum = 0, hits = 0;
    for (int i = 0; i < 3; ++i) {
        const QString &line = r.Lines()[3 + i];
        const int win = CountMatches(*groups[i], balls);
        winSum += win;
        EXPECT_EQ(line.mid(26, 5), WinTotalCell(win, int(groups[i]->size())));
        for (const Span &s : r.Spans()) {
            if (s.line != 3 + i) continue;
            EXPECT_EQ(s.style, HlStyle::Hit);
            EXPECT_GE(s.col, 26 + 5 + 8);
            EXPECT_TRUE(Contains(balls, line.mid(s.col, s.len).toInt()));
            ++hits;
        }
    }
    EXPECT_EQ(winSum, 5);
    EXPECT_EQ(hits, 5);
}

TEST(HotColdReport, NextDrawHasNoHits)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    const Report r = HotColdReport(l, Lang::Eng, l.nextDrawMax, HotColdOptions{});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Lines()[3 + i].mid(26, 2), QStringLiteral(" 0"));
    for (const Span &s : r.Spans()) EXPECT_GT(s.line, 5) << "no mark in the current lines";
    // Nothing is red in the Win frequency tables either (the current Win is -1).
    EXPECT_TRUE(r.Spans().empty());
}

TEST(HotColdReport, DefaultTablesOnlyWithoutOptions)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    const QString titles[] = {QStringLiteral("Hot Balls Frequency:"), QStringLiteral("Warm Balls Frequency:"),
                              QStringLiteral("Cold Balls Frequency:")};
    const Report plain = HotColdReport(l, Lang::Eng, 30, HotColdOptions{});
    for (const QString &t : titles) EXPECT_EQ(CountLines(plain, t), 1) << t.toStdString();

    for (int option = 0; option < 3; ++option) {
        HotColdOptions o;
        o.frequency = option == 0;
        o.markov = option == 1;
        o.winCode = option == 2;
        const Report r = HotColdReport(l, Lang::Eng, 30, o);
        for (const QString &t : titles) EXPECT_EQ(CountLines(r, t), 0) << option;
    }
}

TEST(HotColdReport, BlocksComeInTheirFixedOrder)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    HotColdOptions o;
    o.frequency = o.markov = o.winCode = true;
    o.history = 20;
    const Report r = HotColdReport(l, Lang::Eng, 36, o);
    const int history = LineOf(r, HistoryHeader(35, 16, QStringLiteral(". Win.Total History <-- <--")));
    const int markov = LineOf(r, QStringLiteral("Markov Chains: Hot Balls."));
    const int winCodes = LineOf(r, QStringLiteral("WinCodes"));
    const int balls = LineOf(r, QStringLiteral("Balls Frequency:"));
    EXPECT_GT(history, 5);
    EXPECT_GT(markov, history);
    EXPECT_GT(winCodes, markov);
    EXPECT_GT(balls, winCodes);
    EXPECT_EQ(LineOf(r, QStringLiteral("Markov Chains: Cold Balls.")) > LineOf(r, QStringLiteral("Markov Chains: Warm Balls.")), true);
}

TEST(HotColdReport, WinCodesPackTheThreeWins)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    HotColdOptions o;
    o.winCode = true;
    o.history = 25;
    const Report r = HotColdReport(l, Lang::Eng, 41, o);
    const int hot = LineOf(r, QStringLiteral("WinCodes")) + 2;
    iArray wins[3];
    for (int g = 0; g < 3; ++g) {
        const QString row = r.Lines()[hot + g];
        EXPECT_EQ(row.size(), 27 + 3 * 25);
        wins[g] = ParseNumbers(row.mid(27));
        ASSERT_EQ(wins[g].size(), 25u);
    }
    // Every history draw before the file's end is a 5-ball draw: its three Wins add up to 5, and
    // its code line of the WinCode table exists.
    for (int n = 0; n < 25; ++n) {
        EXPECT_EQ(wins[0][size_t(n)] + wins[1][size_t(n)] + wins[2][size_t(n)], 5);
        const QString code = WinCodeText(CodeFromDigits(wins[0][size_t(n)], wins[1][size_t(n)], wins[2][size_t(n)]));
        const bool found = std::any_of(r.Lines().begin(), r.Lines().end(),
                                       [&](const QString &line) { return line.startsWith(PadLeft(8, code)); });
        EXPECT_TRUE(found) << code.toStdString();
    }
}

// A history deeper than the file, the largest window and K = 20 on a 30-draw file, with the first
// draw as D: every row still has H cells, every number is cold, nothing crashes.
TEST(HotColdReport, DeepHistoryOnShortFile)
{
    const Lottery l = LoadFixture(QStringLiteral("20x80.txt"));
    HotColdOptions o;
    o.history = 9999;
    o.okno = 9999;
    o.frequency = o.markov = o.winCode = o.sort = true;
    for (int d : {l.firstDrawNumber, l.nextDrawMax}) {
        const Report r = HotColdReport(l, Lang::Rus, d, o);
        const int header = LineOf(r, HistoryHeader(d - 1, d - 9999, HotColdText(189, Lang::Rus)));
        ASSERT_GE(header, 0);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(r.Lines()[header + 1 + g].size(), 28 + 9999 * 7);
    }
    const Report first = HotColdReport(l, Lang::Eng, l.firstDrawNumber, o);
    EXPECT_TRUE(first.Lines()[5].startsWith(HotColdText(185, Lang::Eng) + QStringLiteral("20.80  ...   1 2 3 ")));
}

TEST(HotColdReport, LabelsKeepColumnsInBothLanguages)
{
    for (int id = 183; id <= 197; ++id) {
        if (id >= 189 && id <= 194) continue;
        EXPECT_EQ(HotColdText(id, Lang::Eng).size(), HotColdText(id, Lang::Rus).size()) << id;
    }
    EXPECT_EQ(HotColdText(183, Lang::Eng).size(), 26);
    EXPECT_EQ(HotColdText(186, Lang::Eng).size(), 28);
    EXPECT_EQ(HotColdText(195, Lang::Eng).size(), 27);
    EXPECT_TRUE(HotColdText(179, Lang::Eng).isEmpty());
    EXPECT_TRUE(HotColdText(206, Lang::Rus).isEmpty());
}

TEST(HotColdPanel, DescribedAsDataAndReadIntoOptions)
{
    const PanelDef *p = FindPanelDef(QStringLiteral("PanelHotCold"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(PanelCaption(*p, Lang::Rus), QStringLiteral("Горячие. Теплые. Холодные."));
    const ControlDef *okno = FindControlDef(QStringLiteral("seHotColdOkno"));
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->min, 1);
    EXPECT_EQ(okno->max, 9999);
    EXPECT_STREQ(okno->def, "21");

    const HotColdOptions defaults = HotColdOptions::FromValues(ControlValues{});
    EXPECT_EQ(defaults.okno, 21);
    EXPECT_EQ(defaults.history, 100);
    EXPECT_FALSE(defaults.frequency || defaults.sort || defaults.markov || defaults.winCode);

    ControlValues v;
    v.Set(QStringLiteral("seHotColdHistory"), QStringLiteral("20000")); // clamped to the spin's range
    v.SetBool(QStringLiteral("checkHotColdSort"), true);
    v.SetBool(QStringLiteral("checkHotColdWinCode"), true);
    const HotColdOptions o = HotColdOptions::FromValues(v);
    EXPECT_EQ(o.history, 9999);
    EXPECT_TRUE(o.sort && o.winCode);
    EXPECT_FALSE(o.markov || o.frequency);
}

// ---- golden reports on the small fixture --------------------------------------------------------

TEST(HotColdReport, Golden)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    struct Case {
        const char *golden;
        Lang lang;
        int draw;
        HotColdOptions options;
    };
    HotColdOptions all;
    all.history = 30;
    all.okno = 72;
    all.frequency = all.sort = all.markov = all.winCode = true;
    HotColdOptions shortHistory;
    shortHistory.history = 12;
    const Case cases[] = {
        {"hotcold_eng_past.txt", Lang::Eng, 38, shortHistory},
        {"hotcold_rus_next.txt", Lang::Rus, 41, HotColdOptions{}},
        {"hotcold_eng_all_past.txt", Lang::Eng, 38, all},
        {"hotcold_rus_all_next.txt", Lang::Rus, 41, all},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        ExpectGolden(HotColdReport(l, c.lang, c.draw, c.options), QString::fromLatin1(c.golden));
    }
}

// The command line prints exactly the report of the core for the same draw, language and controls;
// its window defaults to 10*N/K as after the window's start sequence.
TEST(HotColdCli, PrintsTheSameReport)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    const QString file = DataPath(QStringLiteral("an1_draws/5x36.txt"));
    struct Case {
        QStringList args;
        Lang lang;
        int draw;
        HotColdOptions options;
    };
    HotColdOptions window72;
    window72.okno = 72;
    window72.frequency = true;
    window72.history = 15;
    HotColdOptions markov;
    markov.markov = true;
    markov.history = 7;
    const Case cases[] = {
        {{QStringLiteral("--draw"), QStringLiteral("38"), QStringLiteral("--set"), QStringLiteral("checkHotColdFrequencyTable=1"),
          QStringLiteral("--history"), QStringLiteral("15")},
         Lang::Eng, 38, window72},
        {{QStringLiteral("--lang"), QStringLiteral("rus"), QStringLiteral("--set"), QStringLiteral("checkHotColdMarkov=1"),
          QStringLiteral("--set"), QStringLiteral("seHotColdHistory=7")},
         Lang::Rus, l.nextDrawMax, markov},
    };
    for (const Case &c : cases) {
        QProcess cli;
        QStringList args = c.args;
        args << QStringLiteral("--format") << QStringLiteral("text") << file << QStringLiteral("hotcold");
        cli.start(QStringLiteral(CLI_PATH), args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), RenderText(HotColdReport(l, c.lang, c.draw, c.options)));
    }
}
