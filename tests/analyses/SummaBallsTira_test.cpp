// Sum of numbers and sum for bets; and the golden reports on the
// fixture tests/data/an2_fixture (report text + highlight spans, both languages, a past draw and
// the draw after the last). Set AN2_UPDATE_GOLDEN=1 to rewrite the expected files (then review
// the diff by hand: they are the documented examples, not the code's echo).
#include "analyses/SummaBallsTira.h"
#include "analyses/FirstLastBall.h"
#include "test_lottery.h"

#include "common/arrays.h"
#include "common/history.h"
#include "shell/dispatch.h"
#include "shell/drawsfile.h"
#include "shell/reports.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace testlot;

namespace {

// Joins TEST_DATA_DIR, a string literal the preprocessor concatenates, with the an2_fixture
// folder; both the lottery files and the expected/ golden files are found through it.
QString FixturePath(const QString &name) { return QStringLiteral(TEST_DATA_DIR "/an2_fixture/") + name; }

Lottery LoadFixture(const QString &name) { return LoadLotteryFile(FixturePath(name)); }

// True as soon as any span has the Hit style; the tests use it to check that nothing is red, for
// example when the draw's balls are unknown or its sum is not in the history.
bool HasHit(const Report &r)
{
    for (const Span &s : r.Spans())
        if (s.style == HlStyle::Hit) return true;
    return false;
}

// ---- the computations ----

TEST(SummaBallsTira, SumForBetsLevelWinsOnBothSides)
{
    // SumForBetsWin(sum, level, high): the level itself wins on both sides, a sum below it wins
    // only Low and a sum above it only High.
    EXPECT_EQ(SumForBetsWin(82, 82, false), 1);
    EXPECT_EQ(SumForBetsWin(82, 82, true), 1);
    EXPECT_EQ(SumForBetsWin(81, 82, false), 1);
    EXPECT_EQ(SumForBetsWin(81, 82, true), 0);
    EXPECT_EQ(SumForBetsWin(83, 82, false), 0);
    EXPECT_EQ(SumForBetsWin(83, 82, true), 1);
    EXPECT_EQ(SumForBetsWin(0, 5, false), 1); // a missing draw wins on the Low side
    // The same zero sum of a missing draw loses on the High side, since 0 is below the level 5.
    EXPECT_EQ(SumForBetsWin(0, 5, true), 0);
}

// DrawSumHistory(lot, from, depth) lists sums newest first, starting at draw from itself; here the
// table holds draws 10 to 12 summing 15, 170 and 49, so from 13 the list is 0 for draw 13, then 49
// 170 15, then zeros for draws 9 and 8.
TEST(SummaBallsTira, SumHistoryHoldsZerosOutsideTheTable)
{
    const Lottery lot = MakeLottery(5, 36, {{1, 2, 3, 4, 5}, {36, 35, 34, 33, 32}, {7, 1, 9, 2, 30}}, 10);
    EXPECT_EQ(DrawSumHistory(lot, 12, 3), (iArray{49, 170, 15}));
    EXPECT_EQ(DrawSumHistory(lot, 13, 6), (iArray{0, 49, 170, 15, 0, 0}));
    EXPECT_EQ(DrawSumHistory(lot, 9, 2), (iArray{0, 0}));
    // Depth 0 gives an empty list, and a default-constructed Lottery gives only zeros, one per
    // requested draw.
    EXPECT_TRUE(DrawSumHistory(lot, 12, 0).empty());
    EXPECT_EQ(DrawSumHistory(Lottery{}, 5, 2), (iArray{0, 0}));
    // A huge depth before the first draw costs only its zeros.
    EXPECT_EQ(DrawSumHistory(lot, 12, 9999).size(), 9999u);
}

TEST(SumReport, DrawAfterTheLastPrintsQuestionMarksAndNoRed)
{
    const Lottery lot = LoadFixture("6x45.txt"); // draws 1..12
    // With default-constructed options the title spans 20 draws, -7 to 12, ending just before the
    // next draw 13.
    const Report r = SumReport(lot, Lang::Eng, lot.nextDrawMax, {});
    const QStringList &L = r.Lines();
    EXPECT_EQ(L[0], QStringLiteral("Sum for the Draws ## -7-12"));
    // The header is 20 + 5·K + 6 characters: for K = 6 that is 20 + 30 + 6 = 56, the same 26 + 5·K
    // the extremes test expects.
    EXPECT_EQ(L[2], QStringLiteral("Draw         Balls  ") + QString(30, ' ') + QStringLiteral("   Sum"));
    // Draws -7 .. 0 are outside the table: only the number and the sum 0.
    EXPECT_EQ(L[3], QStringLiteral("    -7") + QString(4 + 12, ' ') + QStringLiteral("   0"));
    EXPECT_EQ(L[10], QStringLiteral("     0") + QString(4 + 12, ' ') + QStringLiteral("   0"));
    EXPECT_EQ(L[24], QStringLiteral("Sum in the next Draw # 13: ???"));
    EXPECT_FALSE(HasHit(r));
    // The header's "Sum" ends over the sum column.
    EXPECT_EQ(L[2].size(), L[11].size());
}

TEST(SumReport, RussianHeaderStaysAligned)
{
    const Lottery lot = LoadFixture("5x36.txt");
    const Report r = SumReport(lot, Lang::Rus, 125, {});
    const QStringList &L = r.Lines();
    // For K = 5 the gap is 25 spaces, so the Russian header keeps the width 20 + 25 + 6 = 51 of
    // the data rows.
    EXPECT_EQ(L[2], QStringLiteral("Тираж        Шары   ") + QString(25, ' ') + QStringLiteral(" Сумма"));
    EXPECT_EQ(L[2].size(), L[3].size());
    EXPECT_EQ(L[24], QStringLiteral("Сумма Шаров в следующем тираже # 125: 100"));
    // Both history labels are 29 characters.
    EXPECT_TRUE(L[28].startsWith(QStringLiteral("Сумма Шаров:                 74 58 68 124 ")));
}

TEST(SumReport, HistoryDeeperThanTheFile)
{
    const Lottery lot = LoadFixture("5x36.txt"); // 101..130
    SummaBallsOptions o;
    o.history = 9999;
    const Report r = SumReport(lot, Lang::Eng, 105, o);
    const QStringList &L = r.Lines();
    // The range label counts 9999 draws back from 104: 104 − 9999 + 1 = −9894.
    EXPECT_EQ(L[27], QString(29, ' ') + QStringLiteral("<-- <-- ## 104 - -9894. History <-- <--"));
    // mid(29) drops the 29-character label; every value is followed by one space, so 9999 spaces
    // mean exactly 9999 values, four real sums then zeros.
    const QString sums = L[28].mid(29);
    EXPECT_TRUE(sums.startsWith(QStringLiteral("120 103 62 119 0 0 ")));
    EXPECT_EQ(sums.count(QLatin1Char(' ')), 9999);
    // The frequency table counts the 9995 zeros too; the sum of draw 105 (88) is not in the
    // history, so nothing is red.
    EXPECT_TRUE(L.contains(QStringLiteral("Sum Frequency:")));
    EXPECT_FALSE(HasHit(r));
}

TEST(SumForBetsReport, Layout)
{
    const Lottery lot = LoadFixture("5x36.txt");
    SumForBetsOptions o;
    o.history = 4;
    o.level = 88;
    // History 4 before draw 130 covers draws 129 to 126 with sums 134 88 99 88; against level 88
    // on the Low side only the two 88s win, giving 0 1 0 1.
    const Report low = SumForBetsReport(lot, Lang::Eng, 130, o);
    const QStringList expectLow = {
        QStringLiteral("The \"Sum For Bets\" analisys and statistic for the draws # 126-129"),
        QString(),
        QString(),
        QString(75, '-'),
        QStringLiteral("The History of the \"Sum\" <-- <-- (129 - 126)"),
        QStringLiteral("Sum:            134 88 99 88 "),
        QString(),
        QStringLiteral("The Win/Lost History <-- <-- (129 - 126)"),
        QStringLiteral("Win/Lost Seria: 0 1 0 1 "),
        QString(),
    };
    EXPECT_EQ(low.Lines(), expectLow);
    // This layout carries no highlight spans at all, even for a draw inside the file.
    EXPECT_TRUE(low.Spans().empty());
    o.high = true;
    const Report high = SumForBetsReport(lot, Lang::Eng, 130, o);
    // On the High side 134, 88, 99 and 88 are all at or above 88, so every draw wins.
    EXPECT_EQ(high.Lines()[8], QStringLiteral("Win/Lost Seria: 1 1 1 1 "));
    // A history before the first draw: sums 0, which win on the Low side only.
    o.history = 3;
    o.high = false;
    // Before draw 102 the history is draws 101, 100 and 99; only 101 is in the file and its sum is
    // above 88, so it loses Low while the two zero sums win Low and lose High.
    EXPECT_EQ(SumForBetsReport(lot, Lang::Eng, 102, o).Lines()[8], QStringLiteral("Win/Lost Seria: 0 1 1 "));
    o.high = true;
    EXPECT_EQ(SumForBetsReport(lot, Lang::Eng, 102, o).Lines()[8], QStringLiteral("Win/Lost Seria: 1 0 0 "));
}

TEST(SummaBallsTira, OptionsFromControls)
{
    ControlValues v;
    SummaBallsOptions s = SummaBallsOptions::FromValues(v);
    EXPECT_EQ(s.history, 100);
    EXPECT_TRUE(s.sort); // checked in the form
    v.Set(QStringLiteral("seSummaBallsHistory"), QStringLiteral("20000")); // clamped to 9999
    v.Set(QStringLiteral("checkSummaBallsSort"), QStringLiteral("0"));
    // An empty ControlValues yields the form defaults; history is clamped to 9999 from above.
    s = SummaBallsOptions::FromValues(v);
    EXPECT_EQ(s.history, 9999);
    EXPECT_FALSE(s.sort);

    SumForBetsOptions b = SumForBetsOptions::FromValues(ControlValues{});
    EXPECT_EQ(b.history, 100);
    EXPECT_EQ(b.level, 82);
    EXPECT_FALSE(b.high);
    ControlValues w;
    w.Set(QStringLiteral("seSumForBetsLevel"), QStringLiteral("2")); // clamped to 5
    w.Set(QStringLiteral("rbSumForBetsLowLevel"), QStringLiteral("0"));
    // The level is clamped to at least 5.
    b = SumForBetsOptions::FromValues(w);
    EXPECT_EQ(b.level, 5);
    // High is chosen only when Low is unchecked and High is not itself set to 0; unchecking both
    // falls back to Low.
    EXPECT_TRUE(b.high); // unchecking Low alone selects High
    w.Set(QStringLiteral("rbSumForBetsHighLevel"), QStringLiteral("0"));
    EXPECT_FALSE(SumForBetsOptions::FromValues(w).high);
}

TEST(SummaBallsTira, PanelsAreRegistered)
{
    for (const char *name : {"PanelSummaBalls", "PanelSumForBets", "PanelFirstBall"})
        EXPECT_NE(FindPanelDef(QString::fromLatin1(name)), nullptr) << name;
    const PanelDef *p = nullptr;
    const ControlDef *c = FindControlDef(QStringLiteral("checkSummaBallsSort"), &p);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(p->name, "PanelSummaBalls");
    EXPECT_EQ(ControlCaption(*c, Lang::Rus), QStringLiteral("Сортировка"));
    EXPECT_EQ(PanelCaption(*p, Lang::Eng), QStringLiteral("Sum."));
    EXPECT_EQ(PanelCaption(*FindPanelDef(QStringLiteral("PanelFirstBall")), Lang::Rus),
              QStringLiteral("Первый Шар / Последний Шар."));
    // Each report name must resolve through FindReport, and its mode is checked against the value
    // listed beside it.
    for (const auto &[name, mode] : {std::pair{"sum", 11}, {"sumforbets", 19}, {"firstlast", 10}}) {
        const ReportDef *r = FindReport(QString::fromLatin1(name));
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->mode, mode) << name;
    }
}

// Which controls re-run the report at once, and which menu commands raise the next-draw limit.
// The level and the Low/High pair of Sum for Bets take effect only at the next reprint; Sum for
// Bets leaves the next-draw limit as it was.
TEST(SummaBallsTira, ReRunControlsAndNextDrawLimit)
{
    // Each control name paired with whether IsRefreshControl reports it as re-running the report
    // at once.
    const std::pair<const char *, bool> controls[] = {
        {"seSummaBallsHistory", true},   {"checkSummaBallsSort", true},
        {"seSumForBetsHistory", true},   {"seSumForBetsLevel", false},
        {"rbSumForBetsLowLevel", false}, {"rbSumForBetsHighLevel", false},
        {"seFirstBallHistory", true},    {"checkFirstBallSort", true},
        {"checkFirstBallSeriesShow", true}, {"checkFirstBallMarkov", true},
    };
    for (const auto &[name, reruns] : controls)
        EXPECT_EQ(IsRefreshControl(QString::fromLatin1(name)), reruns) << name;
    // Each menu command paired with whether its flags include SetsNextMax.
    const std::pair<const char *, bool> menus[] = {
        {"menuSummaBalls", true}, {"menuSumForBets", false}, {"menuFirstBall", true}};
    for (const auto &[menu, setsNextMax] : menus) {
        const MenuCommand *m = FindMenuCommand(QString::fromLatin1(menu));
        ASSERT_NE(m, nullptr) << menu;
        EXPECT_EQ((m->flags & SetsNextMax) != 0, setsNextMax) << menu;
    }
}

// ---- golden reports ----

struct GoldenCase {
    const char *file;     // expected file in tests/data/an2_fixture/expected (.txt and .spans)
    const char *command;  // report name (AllReports) = CLI command
    const char *fixture;
    Lang lang;
    int draw;             // 0: the draw after the last
    // Name and value pairs, set into ControlValues for the core report and passed as --set
    // name=value on the command line.
    std::vector<std::pair<const char *, const char *>> controls;
};

// A function-local static, built once on first call, so the instantiation below and every test
// body index the same vector.
const std::vector<GoldenCase> &GoldenCases()
{
    static const std::vector<GoldenCase> cases = {
        {"sum_eng_past", "sum", "5x36.txt", Lang::Eng, 128, {{"seSummaBallsHistory", "12"}}},
        {"sum_rus_next", "sum", "5x36.txt", Lang::Rus, 0,
         {{"seSummaBallsHistory", "15"}, {"checkSummaBallsSort", "0"}}},
        {"sum_eng_next_6x45", "sum", "6x45.txt", Lang::Eng, 0, {}},
        {"sumforbets_past", "sumforbets", "5x36.txt", Lang::Rus, 125,
         {{"seSumForBetsHistory", "30"}, {"seSumForBetsLevel", "99"}, {"rbSumForBetsHighLevel", "1"}}},
        {"sumforbets_next", "sumforbets", "5x36.txt", Lang::Eng, 0, {{"seSumForBetsHistory", "8"}}},
        {"firstlast_eng_past", "firstlast", "5x36.txt", Lang::Eng, 128,
         {{"seFirstBallHistory", "20"}, {"checkFirstBallSeriesShow", "1"}, {"checkFirstBallMarkov", "1"}}},
        {"firstlast_rus_past", "firstlast", "5x36.txt", Lang::Rus, 124,
         {{"seFirstBallHistory", "12"}, {"checkFirstBallSort", "1"}, {"checkFirstBallMarkov", "1"}}},
        {"firstlast_eng_next", "firstlast", "5x36.txt", Lang::Eng, 0, {{"seFirstBallHistory", "40"}}},
        {"firstlast_rus_first", "firstlast", "6x45.txt", Lang::Rus, 1, {{"seFirstBallHistory", "3"}}},
    };
    return cases;
}

// One line per span as line, column, length and style; any style other than Hit or Marked is
// written as grey.
QString SpansText(const Report &r)
{
    QString out;
    for (const Span &s : r.Spans())
        out += QStringLiteral("%1 %2 %3 %4\n")
                   .arg(s.line)
                   .arg(s.col)
                   .arg(s.len)
                   .arg(s.style == HlStyle::Hit ? "hit" : s.style == HlStyle::Marked ? "marked" : "grey");
    return out;
}

QString ReadUtf8(const QString &path)
{
    QFile f(path);
    // A missing file yields a marker text naming the path, so the comparison fails with a readable
    // message instead of stopping.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

void WriteUtf8(const QString &path, const QString &text)
{
    // Creates the expected folder first so a first run in update mode can write into it; the
    // ASSERT returns from this void helper on failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// The parameter is an index into GoldenCases().
class Golden : public ::testing::TestWithParam<size_t> {};

TEST_P(Golden, ReportMatches)
{
    const GoldenCase &c = GoldenCases()[GetParam()];
    const Lottery lot = LoadFixture(QString::fromLatin1(c.fixture));
    ControlValues values;
    for (const auto &[name, value] : c.controls) values.Set(QString::fromLatin1(name), QString::fromLatin1(value));
    const ReportDef *def = FindReport(QString::fromLatin1(c.command));
    ASSERT_NE(def, nullptr);
    // Draw 0 in a case means the draw after the last, resolved from the loaded lottery.
    const int draw = c.draw == 0 ? lot.nextDrawMax : c.draw;
    const AnalysisInput in{lot, c.lang, draw, AllNumbers(lot.N), values};
    const Report r = def->fn(in).report;
    const QString base = FixturePath(QStringLiteral("expected/") + QString::fromLatin1(c.file));
    // In update mode the files are rewritten before the comparisons, which then check the report
    // against what was just written.
    if (qEnvironmentVariableIsSet("AN2_UPDATE_GOLDEN")) {
        WriteUtf8(base + ".txt", r.Text());
        WriteUtf8(base + ".spans", SpansText(r));
    }
    EXPECT_EQ(r.Text().toStdString(), ReadUtf8(base + ".txt").toStdString());
    EXPECT_EQ(SpansText(r).toStdString(), ReadUtf8(base + ".spans").toStdString());
}

// drawmancer-cli prints exactly the same report for the same draw, language and controls.
TEST_P(Golden, CliPrintsTheSameReport)
{
    const GoldenCase &c = GoldenCases()[GetParam()];
    QStringList args = {QStringLiteral("--format"), QStringLiteral("text"), QStringLiteral("--lang"),
                        c.lang == Lang::Rus ? QStringLiteral("rus") : QStringLiteral("eng")};
    // --draw is passed only for a non-zero draw, so the zero cases rely on the command line's
    // default draw giving the same text as nextDrawMax in the core test.
    if (c.draw != 0) args << QStringLiteral("--draw") << QString::number(c.draw);
    for (const auto &[name, value] : c.controls)
        args << QStringLiteral("--set") << QString::fromLatin1(name) + "=" + QString::fromLatin1(value);
    args << FixturePath(QString::fromLatin1(c.fixture)) << QString::fromLatin1(c.command);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // NO_COLOR keeps colour codes out of the output so it can equal the plain .txt; only the text
    // is compared here, not the spans.
    env.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLI_PATH), args);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    const QString base = FixturePath(QStringLiteral("expected/") + QString::fromLatin1(c.file));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).toStdString(), ReadUtf8(base + ".txt").toStdString());
}

// Each instance is named after the case's file field, so a failure names the golden file.
INSTANTIATE_TEST_SUITE_P(An2, Golden, ::testing::Range<size_t>(0, GoldenCases().size()),
                         [](const ::testing::TestParamInfo<size_t> &i) {
                             return std::string(GoldenCases()[i.param].file);
                         });

} // namespace

namespace {

// The extremes of the issue: K = 20, history 9999 on a short file, the first draw of the file as
// D, and no lottery at all (a cancelled first start): short or empty results, never a crash.
TEST(An2Extremes, LargestControlsOnShortAndEmptyLotteries)
{
    iArray2D keno;
    for (int d = 0; d < 30; ++d) {
        iArray balls;
        // i·4 for i below 20 ranges over 0 to 76, all distinct modulo 80, so each draw holds 20
        // distinct numbers in 1 to 80.
        for (int i = 0; i < 20; ++i) balls.push_back(1 + (d * 7 + i * 4) % 80);
        keno.push_back(balls);
    }
    const Lottery k20 = MakeLottery(20, 80, keno);
    SummaBallsOptions s;
    s.history = 9999;
    SumForBetsOptions b;
    b.history = 9999;
    b.high = true;
    FirstLastBallOptions f;
    f.history = 9999;
    f.sort = f.series = f.markov = true;
    // The null entry selects a default-constructed Lottery, so every report is also built with no
    // draws at all.
    for (const Lottery *lot : {&k20, static_cast<const Lottery *>(nullptr)}) {
        const Lottery empty;
        const Lottery &l = lot ? *lot : empty;
        // Both the first draw of the file and the draw after the last are tried for each lottery.
        for (int draw : {l.firstDrawNumber, l.nextDrawMax}) {
            for (Lang lang : {Lang::Eng, Lang::Rus}) {
                const Report sum = SumReport(l, lang, draw, s);
                EXPECT_EQ(sum.Lines()[2].size(), 26 + 5 * l.K);
                // Even with few or no draws the sum history has one value per requested history
                // draw.
                EXPECT_EQ(sum.Lines()[28].mid(29).count(QLatin1Char(' ')), 9999); // one value per history draw
                const Report fl = FirstLastBallReport(l, lang, draw, f);
                // Each First/Last history value takes three characters after a 27-character start.
                EXPECT_EQ(fl.Lines()[8].size(), 27 + 3 * 9999);
            }
            // "Win/Lost Seria: " is 16 characters, and each of the 9999 results is a digit and a
            // space.
            EXPECT_EQ(SumForBetsReport(l, Lang::Eng, draw, b).Lines()[8].size(), 16 + 2 * 9999);
        }
    }
}

} // namespace
