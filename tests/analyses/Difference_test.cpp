// Differences and zone codes: the worked example through the shared functions, the gap edge
// cases, the report's blocks (missing draws, the next draw, KENO-size codes), golden reports in
// both languages and the command line giving the same text.
#include "analyses/Difference.h"
#include "test_lottery.h"

#include "common/arrays.h"
#include "common/history.h"
#include "shell/drawsfile.h"
#include "shell/panels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace testlot;

namespace {

Lottery LoadFixture(const QString &name) { return LoadLotteryFile(DataPath(QStringLiteral("an3_draws/") + name)); }

// Compares with tests/data/an3_golden/<name> (span styles as numbers); AN3_UPDATE_GOLDEN=1
// rewrites the file instead.
void ExpectGolden(const Report &r, const QString &name)
{
    ExpectGoldenFile(GoldenText(r, SpanStyle::Number), DataPath(QStringLiteral("an3_golden/") + name),
                     "AN3_UPDATE_GOLDEN");
}

int LineIndexStartingWith(const Report &r, const QString &prefix)
{
    for (int i = 0; i < r.LineCount(); ++i)
        if (r.Lines()[i].startsWith(prefix)) return i;
    return -1;
}

} // namespace

// ---- the shared functions ----------------------------------------------------------------------

TEST(Differences, WorkedExampleSixOfFortyFive)
{
    // Gaps 8, 1, 13, 5, 11 and the wrap-around 3 + 45 - 41 = 7; the largest (13) is dropped.
    for (const iArray &combi : {iArray{3, 11, 12, 25, 30, 41}, iArray{25, 3, 41, 11, 30, 12}}) {
        const iArray diffs = GetDifferences(combi, 45, false);
        EXPECT_EQ(diffs, (iArray{1, 5, 7, 8, 11}));
        const iArray code = GetDifferencesWinCode(diffs, GetDifferenceZones(45));
        EXPECT_EQ(code, (iArray{1, 2, 2}));
        EXPECT_EQ(DifferencesWinCodeInt(code), 122);
        EXPECT_EQ(WinCodeToText(code), QStringLiteral("122"));
    }
    EXPECT_EQ(GetDifferences({3, 11, 12, 25, 30, 41}, 45, true), (iArray{1, 5, 7, 8, 11, 13}));

    // The same draw read from the draws table.
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt"));
    EXPECT_EQ(GetTiraDifferences(l, 20), (iArray{1, 5, 7, 8, 11}));
    EXPECT_EQ(GetTiraDifferencesWinCode(l, 20), (iArray{1, 2, 2}));
}

TEST(Differences, GapEdgeCases)
{
    // Three equal gaps of 10 and the wrap-around 15: the equal gaps all stay.
    EXPECT_EQ(GetDifferences({1, 11, 21, 31}, 45, false), (iArray{10, 10, 10}));
    // The largest gap occurs twice: only one of them is dropped.
    EXPECT_EQ(GetDifferences({1, 16, 31}, 45, false), (iArray{15, 15}));
    EXPECT_EQ(GetDifferences({1, 20, 21}, 40, false), (iArray{1, 19})); // the wrap-around 20 is dropped
    // Fewer than two numbers: no differences.
    EXPECT_TRUE(GetDifferences({}, 45, false).empty());
    EXPECT_TRUE(GetDifferences({7}, 45, false).empty());
    // A number above N: the neighbour gaps unsorted, nothing dropped.
    EXPECT_EQ(GetDifferences({1, 30, 32, 50}, 45, false), (iArray{29, 2, 18}));
    // Missing draws have neither differences nor a code.
    const Lottery l = MakeLottery(3, 10, {{1, 5, 9}});
    EXPECT_TRUE(GetTiraDifferences(l, 0).empty());
    EXPECT_TRUE(GetTiraDifferences(l, 2).empty());
    EXPECT_TRUE(GetTiraDifferencesWinCode(l, 2).empty());
    EXPECT_EQ(DifferencesWinCodeInt({}), -1);
    EXPECT_EQ(DifferencesWinCodeInt({1, -1, 2}), -1);
    EXPECT_EQ(DifferencesWinCodeInt({0, 0, 7}), 7);
}

TEST(Differences, ZonesAndKenoCodes)
{
    const DifferenceZones z = GetDifferenceZones(45);
    EXPECT_EQ(z.zone1, (iArray{1, 2, 3}));
    EXPECT_EQ(z.zone2, (iArray{4, 5, 6, 7}));
    EXPECT_EQ(z.zone3.size(), 38u);
    EXPECT_EQ(z.zone3.front(), 8);
    EXPECT_EQ(z.zone3.back(), 45);
    EXPECT_EQ(GetDifferenceZones(6).zone3, (iArray{8}));

    // 20 of 80: gaps twelve 1s, 7, five 10s, 5 and the wrap-around 6; one 10 is dropped, leaving
    // 19 differences: zone 1 counts 12 (stored as -1), zone 2 three, zone 3 four.
    const iArray keno = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 30, 40, 50, 60, 70, 75};
    const iArray diffs = GetDifferences(keno, 80, false);
    EXPECT_EQ(diffs.size(), 19u);
    const iArray code = GetDifferencesWinCode(diffs, GetDifferenceZones(80));
    EXPECT_EQ(code, (iArray{-1, 3, 4}));
    EXPECT_EQ(WinCodeToText(code), QStringLiteral("x34"));
    EXPECT_EQ(DifferencesWinCodeInt(code), -1);
}

// ---- the report -----------------------------------------------------------------------------------

TEST(DifferencesReport, HeaderWidthsFollowK)
{
    const Lottery l = MakeLottery(5, 36, {{1, 2, 3, 4, 5}});
    const Report r = DifferencesReport(l, Lang::Eng, 2, DifferenceOptions());
    // 5 of 36: nine blanks after the first title, ten before the four blanks and "WinCode".
    EXPECT_EQ(r.Lines()[2], QStringLiteral(" Draw #      Balls                ") + QString(9, QLatin1Char(' ')) +
                                QStringLiteral("   Differences") + QString(10 + 4, QLatin1Char(' ')) +
                                QStringLiteral("WinCode"));
    const Report rr = DifferencesReport(l, Lang::Rus, 2, DifferenceOptions());
    EXPECT_EQ(rr.Lines()[2].size(), r.Lines()[2].size());
    // K = 2: at least one blank each.
    const Lottery two = MakeLottery(2, 10, {{1, 2}});
    EXPECT_EQ(DifferencesReport(two, Lang::Eng, 2, DifferenceOptions()).Lines()[2],
              QStringLiteral(" Draw #      Balls                 ") + QStringLiteral("   Differences ") +
                  QStringLiteral("    WinCode"));
}

TEST(DifferencesReport, NextDrawAndMissingDraws)
{
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt")); // draws 1 .. 40
    const Report next = DifferencesReport(l, Lang::Eng, 41, DifferenceOptions());
    EXPECT_EQ(next.Lines()[3 + 10 + 1], QStringLiteral("WinCode for the Draw # 41: ???"));
    for (int i = 0; i < 10; ++i) {
        const int d = 31 + i; // the ten last draws, oldest first
        const iArray balls = GetDrawBalls(l, d, true);
        const iArray diffs = GetDifferences(balls, 45, false);
        EXPECT_EQ(next.Lines()[3 + i], FormatInt(6, d) + QStringLiteral("    ") + FormatNumbers(5, balls) +
                                           QStringLiteral("  ...  ") + FormatNumbers(5, diffs) +
                                           QStringLiteral("   ...     ") +
                                           WinCodeToText(GetDifferencesWinCode(diffs, GetDifferenceZones(45))));
    }

    // T = 4: the rows of draws -6 .. 0 show only their number and "xxx".
    DifferenceOptions o;
    o.winCode = true;
    o.history = 6;
    const Report early = DifferencesReport(l, Lang::Eng, 4, o);
    EXPECT_EQ(early.Lines()[3], QStringLiteral("    -6    ") + QStringLiteral("  ...  ") + QStringLiteral("   ...     xxx"));
    EXPECT_EQ(early.Lines()[3 + 6], QStringLiteral("     0      ...     ...     xxx"));
    EXPECT_TRUE(early.Lines()[3 + 7].startsWith(QStringLiteral("     1    ")));
    EXPECT_TRUE(early.Lines()[3 + 11].startsWith(QStringLiteral("WinCode for the Draw # 4: ")));
    EXPECT_FALSE(early.Lines()[3 + 11].endsWith(QStringLiteral("???")));
    // The zone-code history of draws 3 .. -2: three known codes, then "  x" for missing draws.
    const int z1 = LineIndexStartingWith(early, QStringLiteral("WinCode (Win in Zone1):"));
    ASSERT_GT(z1, 0);
    EXPECT_EQ(early.Lines()[z1 - 1], QStringLiteral("                             <-- <-- ## 3 - -2. Win History <-- <--"));
    for (int z = 0; z < 3; ++z) {
        const QString &line = early.Lines()[z1 + z];
        EXPECT_EQ(line.size(), 27 + 3 * 6);
        EXPECT_TRUE(line.endsWith(QStringLiteral("  x  x  x"))) << line.toStdString();
        for (int c = 0; c < 3; ++c) {
            const iArray code = GetTiraDifferencesWinCode(l, 3 - c);
            EXPECT_EQ(line.mid(27 + 3 * c, 3), FormatInt(3, code[size_t(z)]));
        }
    }
    // The missing draws count as the code -1 ("xxx") in the frequency table.
    const int xxx = LineIndexStartingWith(early, QStringLiteral("     xxx"));
    ASSERT_GT(xxx, z1);
    EXPECT_TRUE(early.Lines()[xxx].contains(QStringLiteral("50.00%"))) << early.Lines()[xxx].toStdString();
}

TEST(DifferencesReport, KenoCountsOfTenOrMorePrintAsX)
{
    // Both draws have twelve differences of 1: "x" in the zone line and the text form "x34".
    const iArray keno = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 30, 40, 50, 60, 70, 75};
    const Lottery l = MakeLottery(20, 80, {keno, keno});
    DifferenceOptions o;
    o.winCode = true;
    o.history = 2;
    const Report r = DifferencesReport(l, Lang::Eng, 3, o);
    EXPECT_TRUE(r.Lines()[3 + 9].endsWith(QStringLiteral("   ...     x34"))) << r.Lines()[3 + 9].toStdString();
    const int z1 = LineIndexStartingWith(r, QStringLiteral("WinCode (Win in Zone1):"));
    ASSERT_GT(z1, 0);
    EXPECT_EQ(r.Lines()[z1], QStringLiteral("WinCode (Win in Zone1):      x  x"));
    EXPECT_EQ(r.Lines()[z1 + 1], QStringLiteral("WinCode (Win in Zone2):      3  3"));
    EXPECT_EQ(r.Lines()[z1 + 2], QStringLiteral("WinCode (Win in Zone3):      4  4"));
    EXPECT_GT(LineIndexStartingWith(r, QStringLiteral("     xxx          100.00%")), z1);
}

TEST(DifferencesReport, SourceUsesTheLastW10Draws)
{
    const Lottery l = LoadFixture(QStringLiteral("6x45.txt"));
    DifferenceOptions o;
    o.source = true;
    const Report r = DifferencesReport(l, Lang::Eng, 41, o);
    // 40 draws of 6 of 45 before draw 41 (W10 = 75 reaches before the first): 40 * 5 values.
    iArray all;
    for (int d = 1; d <= 40; ++d) AppendArray(all, GetTiraDifferences(l, d));
    ASSERT_EQ(all.size(), 200u);
    const int head = LineIndexStartingWith(r, QStringLiteral("Differences Frequency:"));
    ASSERT_GT(head, 0);
    const int count1 = int(std::count(all.begin(), all.end(), 1));
    EXPECT_TRUE(r.Lines()[head + 2].startsWith(QStringLiteral("       1    ")));
    EXPECT_TRUE(r.Lines()[head + 2].contains(FormatInt(4, count1) + QStringLiteral(" *"))) << r.Lines()[head + 2].toStdString();
    EXPECT_EQ(r.Lines()[r.LineCount() - 3], QStringLiteral("Zone1=   1  2  3"));
    EXPECT_EQ(r.Lines()[r.LineCount() - 2], QStringLiteral("Zone2=   4  5  6  7"));
    EXPECT_TRUE(r.Lines()[r.LineCount() - 1].startsWith(QStringLiteral("Zone3=   8  9 10")));
    EXPECT_TRUE(r.Lines()[r.LineCount() - 1].endsWith(QStringLiteral(" 44 45")));
}

TEST(DifferencesReport, Golden)
{
    struct Case {
        const char *golden;
        const char *file;
        Lang lang;
        int draw, history;
        bool winCode, source;
    };
    const Case cases[] = {
        {"differences_eng_plain.txt", "6x45.txt", Lang::Eng, 41, 100, false, false},
        {"differences_eng_all.txt", "6x45.txt", Lang::Eng, 24, 30, true, true},
        {"differences_rus_all.txt", "6x45.txt", Lang::Rus, 24, 30, true, true},
        {"differences_rus_keno.txt", "20x80.txt", Lang::Rus, 15, 14, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        DifferenceOptions o;
        o.history = c.history;
        o.winCode = c.winCode;
        o.source = c.source;
        ExpectGolden(DifferencesReport(LoadFixture(QString::fromLatin1(c.file)), c.lang, c.draw, o),
                     QString::fromLatin1(c.golden));
    }
}

TEST(DifferencesPanel, ControlsAndDefaults)
{
    const PanelDef &p = DifferencePanelDef();
    EXPECT_EQ(FindPanelDef(QStringLiteral("PanelDifference")), &p);
    EXPECT_EQ(PanelCaption(p, Lang::Eng), QStringLiteral("Differences."));
    EXPECT_EQ(PanelCaption(p, Lang::Rus), QStringLiteral("Разницы."));
    const DifferenceOptions d = DifferenceOptions::FromValues(ControlValues());
    EXPECT_EQ(d.history, 100);
    EXPECT_FALSE(d.winCode);
    EXPECT_FALSE(d.source);
    ControlValues v;
    v.Set(QStringLiteral("seDifferenceHistory"), QStringLiteral("5000")); // 1..2000
    v.Set(QStringLiteral("checkDifferenceWinCode"), QStringLiteral("1"));
    v.Set(QStringLiteral("checkDifferenceSource"), QStringLiteral("1"));
    const DifferenceOptions o = DifferenceOptions::FromValues(v);
    EXPECT_EQ(o.history, 2000);
    EXPECT_TRUE(o.winCode);
    EXPECT_TRUE(o.source);
}

TEST(DifferencesCli, SameTextAsTheCore)
{
    const QString file = DataPath(QStringLiteral("an3_draws/6x45.txt"));
    QProcess p;
    p.start(QStringLiteral(CLI_PATH), {"--lang", "rus", "--format", "text", "--draw", "30", "--history", "12",
                                       "--wincode", "--zones", file, "differences"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    DifferenceOptions o;
    o.history = 12;
    o.winCode = true;
    o.source = true;
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              RenderText(DifferencesReport(LoadFixture(QStringLiteral("6x45.txt")), Lang::Rus, 30, o)));
}
