// Even and consecutive numbers: the counters, the listed draws with their blue marks, the count
// line of the analysed draw, the short-file edge, and golden reports in both languages.
#include "analyses/ChetnieAndSleepy.h"
#include "analyses/an1_fixture.h"

#include "common/history.h"
#include "shell/panels.h"

#include <QProcess>

using namespace an1;

namespace {

// Returns the index of the first report line that begins with `prefix`, or -1 when no line does;
// callers treat any result of 0 or more as "the line is present".
int LineStartingWith(const Report &r, const QString &prefix)
{
    for (int i = 0; i < r.LineCount(); ++i)
        if (r.Lines()[i].startsWith(prefix)) return i;
    return -1;
}

// Collects the spans whose `line` equals the given index, in the report's own span order, so a
// test can count or inspect the marks of one printed row.
std::vector<Span> SpansOfLine(const Report &r, int line)
{
    std::vector<Span> out;
    for (const Span &s : r.Spans())
        if (s.line == line) out.push_back(s);
    return out;
}

} // namespace

TEST(EvenConsecutiveCounters, Examples)
{
    EXPECT_EQ(EvenCount({2, 7, 10, 33, 36}), 3);
    EXPECT_EQ(EvenCount({}), 0);
    EXPECT_EQ(EvenCount({36, 2, 10}), 3); // drawing order does not matter

    // Each case gives the balls, N, the expected pair count and the expected sorted members. A
    // ball is listed once per pair it belongs to: {3, 4, 5, 20, 30} has the pairs (3,4) and (4,5),
    // so the count is 2 and 4 appears twice.
    struct Case {
        iArray balls;
        int n;
        int count;
        iArray numbers;
    } cases[] = {
        {{3, 4, 5, 20, 30}, 36, 2, {3, 4, 4, 5}},
        {{30, 5, 20, 4, 3}, 36, 2, {3, 4, 4, 5}},  // unsorted draw
        {{1, 9, 17, 25, 36}, 36, 1, {1, 36}},      // N and 1 are neighbours
        {{1, 2, 36}, 36, 2, {1, 1, 2, 36}},
        {{36, 1, 35}, 36, 2, {1, 35, 36, 36}},
        {{1, 9, 17, 25, 36}, 45, 0, {}},           // no wrap when the largest is not N
        {{}, 36, 0, {}},
        {{7}, 36, 0, {}},
    };
    // The unsorted twin of the first case must give the same answer, so both counters have to sort
    // the balls themselves.
    for (const Case &c : cases) {
        EXPECT_EQ(ConsecutiveCount(c.balls, c.n), c.count);
        EXPECT_EQ(ConsecutiveNumbers(c.balls, c.n), c.numbers);
    }
}

TEST(EvenConsecutiveReport, ListedDrawsAndBlueMarks)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    // With the 5x36 fixture and d = 38, the header reads "Draws ## 18-37", so the listing covers
    // the 20 draws before d.
    const int d = 38;
    const Report even = EvenReport(l, Lang::Eng, d, EvenOptions{});
    const Report sleepy = ConsecutiveReport(l, Lang::Eng, d, ConsecutiveOptions{});
    EXPECT_EQ(even.Lines()[0], QStringLiteral("Even Numbers statistics. Draws ## 18-37"));
    EXPECT_EQ(even.Lines()[2], QStringLiteral("Draw #       Numbers") + QString(25, QLatin1Char(' ')) + QStringLiteral("   Even "));
    EXPECT_EQ(sleepy.Lines()[2], QStringLiteral("Draw #       Numbers") + QString(25, QLatin1Char(' ')) +
                                     QStringLiteral("Consecutive Numbers"));
    int sleepyMarks = 0;
    // Row 3 + i shows draw d - 20 + i, oldest first. For d = 38, i = 0 is draw 18 and i = 19 is
    // draw 37.
    for (int i = 0; i < EvenConsecutiveListedDraws; ++i) {
        const int draw = d - 20 + i;
        const iArray balls = GetDrawBalls(l, draw, true);
        const QString line = even.Lines()[3 + i];
        EXPECT_EQ(line, FormatInt(6, draw) + QStringLiteral("    ") + FormatNumbers(5, balls) + QString(12, QLatin1Char(' ')) +
                            FormatInt(4, EvenCount(balls)));
        // One blue mark of two characters per even ball, over the ball's text.
        const std::vector<Span> marks = SpansOfLine(even, 3 + i);
        EXPECT_EQ(int(marks.size()), EvenCount(balls)) << draw;
        for (const Span &s : marks) {
            EXPECT_EQ(s.style, HlStyle::Marked);
            EXPECT_EQ(s.len, 2);
            EXPECT_EQ(line.mid(s.col, s.len).trimmed().toInt() % 2, 0);
        }
        // The consecutive marks cover each member of a pair once.
        iArray members = ConsecutiveNumbers(balls, 36);
        // A ball in two pairs is listed twice, and the cases above show the list is sorted.
        // `unique` therefore leaves one entry per distinct member, matching one span per marked
        // ball.
        members.erase(std::unique(members.begin(), members.end()), members.end());
        const std::vector<Span> cons = SpansOfLine(sleepy, 3 + i);
        EXPECT_EQ(cons.size(), members.size()) << draw;
        EXPECT_TRUE(sleepy.Lines()[3 + i].endsWith(FormatInt(4, ConsecutiveCount(balls, 36))));
        sleepyMarks += int(cons.size());
    }
    // Without this check, a fixture with no consecutive pairs would pass the span checks above
    // trivially.
    EXPECT_GT(sleepyMarks, 0) << "the fixture should hold consecutive pairs";
}

TEST(EvenConsecutiveReport, CountLineOfTheAnalysedDraw)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    const int d = 38;
    // The count line is computed from draw 38's own balls, so the analysed draw must exist in the
    // fixture.
    const iArray balls = GetDrawBalls(l, d, true);
    const Report even = EvenReport(l, Lang::Eng, d, EvenOptions{});
    const Report sleepy = ConsecutiveReport(l, Lang::Rus, d, ConsecutiveOptions{});
    EXPECT_GE(LineStartingWith(even, QStringLiteral("The count of Even Numbers in the next Draw #38: ") +
                                         FormatInt(3, EvenCount(balls))),
              0);
    EXPECT_GE(LineStartingWith(sleepy, QStringLiteral("Число \"Слипов\" в следующем тираже #38: ") +
                                           QString::number(ConsecutiveCount(balls, 36))),
              0);

    // Not drawn yet: "???", nothing red in the frequency table, no win mark in the Markov table.
    const Report next = EvenReport(l, Lang::Eng, l.nextDrawMax, EvenOptions{});
    EXPECT_GE(LineStartingWith(next, QStringLiteral("The count of Even Numbers in the next Draw #41: ???")), 0);
    // An undrawn draw produces no Hit span anywhere. The past draw below must produce at least
    // one, so the Hit style does depend on the draw having balls.
    for (const Span &s : next.Spans()) EXPECT_NE(s.style, HlStyle::Hit);
    const Report past = EvenReport(l, Lang::Eng, d, EvenOptions{});
    EXPECT_TRUE(std::any_of(past.Spans().begin(), past.Spans().end(), [](const Span &s) { return s.style == HlStyle::Hit; }));
}

// D = the first draw + 5: the top list still has 20 lines, the first 15 without balls and with
// count 0; a history deeper than the file fills the series with zeros.
TEST(EvenConsecutiveReport, ShortFileEdge)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    // With d = first + 5, the 20 listed rows run from d - 20 to d - 1. The first 15 of them lie
    // before the file, and row 3 + 15 is the file's first draw.
    const int d = l.firstDrawNumber + 5;
    EvenOptions o;
    o.history = 9999;
    const Report r = EvenReport(l, Lang::Eng, d, o);
    // A row for a draw outside the file shows only its number, 16 blanks and a count of 0.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(r.Lines()[3 + i], FormatInt(6, d - 20 + i) + QString(16, QLatin1Char(' ')) + QStringLiteral("   0"));
    // The ball text uses the sorted balls while the count uses the default order. EvenCount
    // ignores order, so both forms give the same count.
    EXPECT_EQ(r.Lines()[3 + 15], FormatInt(6, l.firstDrawNumber) + QStringLiteral("    ") +
                                     FormatNumbers(5, GetDrawBalls(l, l.firstDrawNumber, true)) +
                                     QString(12, QLatin1Char(' ')) +
                                     FormatInt(4, EvenCount(GetDrawBalls(l, l.firstDrawNumber))));
    // The line right after the 20 listed rows is blank.
    EXPECT_EQ(r.Lines()[3 + 20], QString());
    const int row = LineStartingWith(r, QStringLiteral("Even:                      "));
    ASSERT_GE(row, 0);
    // The series line is a 27-character label plus 3 characters per history draw: 27 + 3 * 9999 =
    // 30024. Draws beyond the start of the file print as "  0".
    EXPECT_EQ(r.Lines()[row].size(), 27 + 3 * 9999);
    EXPECT_TRUE(r.Lines()[row].endsWith(QStringLiteral("  0  0  0")));

    const Report k20 = ConsecutiveReport(LoadFixture(QStringLiteral("20x80.txt")), Lang::Rus, 1, ConsecutiveOptions{});
    // Analysing draw 1 of the 20x80 fixture shows that the header range reaches negative draw
    // numbers (-19 .. 0) without clamping.
    EXPECT_EQ(k20.Lines()[0], QStringLiteral("Статистика выпадения \"Слипов\". Тиражи ## -19-0"));
}

TEST(EvenConsecutivePanels, DescribedAsData)
{
    // Both history controls are checked for the same range (1 .. 9999) and the same default text
    // "100".
    for (const char *name : {"seEvenHistory", "seSleepyHistory"}) {
        const PanelDef *panel = nullptr;
        const ControlDef *c = FindControlDef(QLatin1String(name), &panel);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->min, 1);
        EXPECT_EQ(c->max, 9999);
        EXPECT_STREQ(c->def, "100");
    }
    EXPECT_EQ(PanelCaption(*FindPanelDef(QStringLiteral("PanelSleepy")), Lang::Eng), QStringLiteral("Consecutive numbers."));
    EXPECT_EQ(PanelCaption(*FindPanelDef(QStringLiteral("PanelEven")), Lang::Rus), QStringLiteral("Четные."));
    ControlValues v;
    v.Set(QStringLiteral("seSleepyHistory"), QStringLiteral("0"));
    // "0" is raised to the minimum of 1. EvenOptions reads only its own control, so it keeps the
    // default of 100.
    EXPECT_EQ(ConsecutiveOptions::FromValues(v).history, 1);
    EXPECT_EQ(EvenOptions::FromValues(v).history, 100);
    // Only the lengths of the two language versions are compared, not their text.
    for (int id : {155, 175}) EXPECT_EQ(EvenConsecutiveText(id, Lang::Eng).size(), EvenConsecutiveText(id, Lang::Rus).size());
    EXPECT_EQ(EvenConsecutiveText(151, Lang::Rus).size(), EvenConsecutiveText(151, Lang::Eng).size());
}

TEST(EvenConsecutiveReport, Golden)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    struct Case {
        const char *golden;
        bool even;
        Lang lang;
        int draw;
        int history;
    };
    // Past draw 38 with history 30 and next draw 41 with history 100, each checked in one
    // language.
    const Case cases[] = {
        {"even_eng_past.txt", true, Lang::Eng, 38, 30},
        {"even_rus_next.txt", true, Lang::Rus, 41, 100},
        {"sleepy_eng_past.txt", false, Lang::Eng, 38, 30},
        {"sleepy_rus_next.txt", false, Lang::Rus, 41, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        // The brace form initialises the first member of the options struct, which the test relies
        // on being `history`.
        const Report r = c.even ? EvenReport(l, c.lang, c.draw, EvenOptions{c.history})
                                : ConsecutiveReport(l, c.lang, c.draw, ConsecutiveOptions{c.history});
        ExpectGolden(r, QString::fromLatin1(c.golden));
    }
}

TEST(EvenConsecutiveCli, PrintsTheSameReports)
{
    const Lottery l = LoadFixture(QStringLiteral("5x36.txt"));
    const QString file = DataPath(QStringLiteral("an1_draws/5x36.txt"));
    struct Case {
        const char *command;
        QStringList args;
        Report expected;
    };
    // The first case sets the draw explicitly. The second omits `--draw`, so its expected report
    // uses `nextDrawMax`, and it sets the history through `--set` with the control's name.
    const Case cases[] = {
        {"even", {QStringLiteral("--draw"), QStringLiteral("30"), QStringLiteral("--history"), QStringLiteral("12")},
         EvenReport(l, Lang::Eng, 30, EvenOptions{12})},
        {"sleepy", {QStringLiteral("--lang"), QStringLiteral("rus"), QStringLiteral("--set"), QStringLiteral("seSleepyHistory=25")},
         ConsecutiveReport(l, Lang::Rus, l.nextDrawMax, ConsecutiveOptions{25})},
    };
    for (const Case &c : cases) {
        QProcess cli;
        QStringList args = c.args;
        // Options come first, then the draws file, then the command name. `--format text` makes
        // the output comparable with RenderText.
        args << QStringLiteral("--format") << QStringLiteral("text") << file << QLatin1String(c.command);
        cli.start(QStringLiteral(CLI_PATH), args);
        // ASSERT ends the test if the process does not finish within 60 seconds, so the output is
        // never read from a process still running.
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), RenderText(c.expected)) << c.command;
    }
}
