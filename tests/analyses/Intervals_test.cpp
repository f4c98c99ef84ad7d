// Intervals: reading the edits (bad input included), the report's blocks at a past draw and at
// the next draw, golden reports in both languages, and the stored sets of the settings store.
#include "analyses/Intervals.h"
#include "fake_prompts.h"
#include "test_lottery.h"

#include "common/history.h"
#include "shell/intervals_store.h"
#include "shell/reports.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testlot;

namespace {

Lottery Fixture() { return LoadLotteryFile(DataPath(QStringLiteral("an3_draws/5x36.txt"))); }

void ExpectGolden(const Report &r, const QString &name)
{
    ExpectGoldenFile(GoldenText(r), DataPath(QStringLiteral("iv_golden/") + name), "IV_UPDATE_GOLDEN");
}

IntervalsOptions Options(std::initializer_list<std::pair<int, const char *>> texts, int history = 100,
                         bool markov = false)
{
    IntervalsOptions o;
    o.history = history;
    o.markov = markov;
    for (const auto &[i, t] : texts) o.texts[size_t(i - 1)] = QString::fromUtf8(t);
    return o;
}

int LineStartingWith(const Report &r, const QString &prefix, int from = 0)
{
    for (int i = from; i < r.LineCount(); ++i)
        if (r.Lines()[i].startsWith(prefix)) return i;
    return -1;
}

std::vector<Span> SpansOfLine(const Report &r, int line)
{
    std::vector<Span> s;
    for (const Span &sp : r.Spans())
        if (sp.line == line) s.push_back(sp);
    return s;
}

} // namespace

// Every edit is read with the range syntax, only 1..N, without duplicates, and written back in
// the compact form; hostile texts give the defined result without blowing up.
TEST(Intervals, EditsAreNormalisedAndBadInputIsDropped)
{
    const struct {
        const char *typed;
        iArray numbers;
        const char *text;
    } cases[] = {
        {"1 .. 9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, " 1 ... 9"},
        {"9, 3, 3, 40, 36, 0", {3, 9, 36}, " 3 9 36"},
        {"1 .. 2000000000", {1}, " 1"},                   // the fill is refused, the ends stay
        {"abc", {}, ""},
        {"-5 .. -1, 7", {1, 2, 3, 4, 5, 7}, " 1 ... 5 7"}, // "-" separates: 5 .. 1 and 7
        {"99999999999999999999 12", {12}, " 12"},         // too large for an integer: skipped
        {"", {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        IntervalsOptions o;
        o.texts[0] = QString::fromUtf8(c.typed);
        const auto read = ReadIntervals(o, 36);
        EXPECT_EQ(read[0].numbers, c.numbers);
        EXPECT_EQ(read[0].text, QString::fromUtf8(c.text));
    }
    // A megabyte of digits and separators is parsed within the fill limit.
    IntervalsOptions big;
    big.texts[0] = QString(500000, QLatin1Char('7')) + QStringLiteral(" 1 .. 36 ") + QStringLiteral("5 ").repeated(200000);
    EXPECT_EQ(ReadIntervals(big, 36)[0].numbers, AllNumbers(36));
}

TEST(Intervals, AllEditsEmptyGiveOnlyTheTitle)
{
    const Lottery l = Fixture();
    const Report r = IntervalsReport(l, Lang::Eng, 50, Options({{3, " x y "}}));
    EXPECT_EQ(r.Lines(), QStringList({"Intervals. The Draw # 50", "", QString(110, QLatin1Char('-')), ""}));
    EXPECT_TRUE(r.Spans().empty());
}

// A past draw: its numbers are highlighted in the interval line, Win.Total counts them, the
// frequency table marks the current Win and the Markov table its cell; at the next draw
// nothing is marked and Win.Total shows 0.
TEST(Intervals, PastAndNextDraw)
{
    const Lottery l = Fixture();
    const iArray balls = GetDrawBalls(l, 60);
    const iArray interval = {balls[0], balls[1], 1, 2, 3};
    QString text;
    for (int v : interval) text += QString::number(v) + QLatin1Char(' ');
    IntervalsOptions o = Options({}, 10, true);
    o.texts[4] = text; // interval 5
    std::array<QString, IntervalCount> normal;
    const Report past = IntervalsReport(l, Lang::Eng, 60, o, &normal);
    iArray set = interval;
    NormalizeNumbers(set, 36);
    EXPECT_EQ(normal[4], FormatRange(set));
    EXPECT_TRUE(normal[0].isEmpty());

    const int head = LineStartingWith(past, QStringLiteral("Interval  5:     "));
    ASSERT_GE(head, 0);
    const int win = CountMatches(set, balls);
    EXPECT_EQ(past.Lines()[head + 1], QStringLiteral("Win.Total:  %1.%2").arg(win).arg(set.size()));
    EXPECT_EQ(int(SpansOfLine(past, head).size()), win);
    for (const Span &s : SpansOfLine(past, head)) {
        EXPECT_EQ(s.style, HlStyle::Hit);
        EXPECT_TRUE(InArray(past.Lines()[head].mid(s.col, s.len).toInt(), balls));
    }
    EXPECT_EQ(past.Lines()[head + 3],
              QStringLiteral("                             <-- <-- ## 59 - 50. Win History <-- <--"));
    iArray history;
    for (int d = 59; d >= 50; --d) history.push_back(MatchesWithDraw(l, set, d));
    EXPECT_EQ(past.Lines()[head + 4], QStringLiteral("Interval  5:               ") + FormatNumbers(3, history));
    const int markov = LineStartingWith(past, QStringLiteral("Markov Chains:"), head);
    ASSERT_GT(markov, head);
    EXPECT_GE(past.Spans().size(), size_t(win) + 2); // + the frequency line and the Markov cell

    const Report next = IntervalsReport(l, Lang::Eng, l.nextDrawMax, o);
    const int nhead = LineStartingWith(next, QStringLiteral("Interval  5:     "));
    EXPECT_EQ(next.Lines()[nhead + 1], QStringLiteral("Win.Total:  0.%1").arg(set.size()));
    for (const Span &s : next.Spans()) EXPECT_EQ(s.style, HlStyle::Grey) << s.line; // only the current state
}

// A history deeper than the file counts the missing draws as draws without numbers.
TEST(Intervals, HistoryDeeperThanTheFile)
{
    const Lottery l = Fixture();
    const iArray h = IntervalWinHistory(l, {1, 2, 3}, 5, 9999);
    ASSERT_EQ(h.size(), 9999u);
    EXPECT_TRUE(std::all_of(h.begin() + 4, h.end(), [](int v) { return v == 0; }));
    const Report r = IntervalsReport(l, Lang::Eng, 5, Options({{1, "1..3"}}, 9999, true));
    EXPECT_GT(r.LineCount(), 10);
}

TEST(Intervals, GoldenReports)
{
    const Lottery l = Fixture();
    const IntervalsOptions o = Options({{1, "1 .. 9"}, {2, "10 ... 18"}, {4, "2 4 6 8 10 12 14 16 18 20"}, {12, "36 35"}},
                                       30, true);
    ExpectGolden(IntervalsReport(l, Lang::Eng, 80, o), QStringLiteral("intervals_eng_past.txt"));
    ExpectGolden(IntervalsReport(l, Lang::Rus, 80, o), QStringLiteral("intervals_rus_past.txt"));
    ExpectGolden(IntervalsReport(l, Lang::Rus, l.nextDrawMax, Options({{7, "30..36"}}, 12)),
                 QStringLiteral("intervals_rus_next.txt"));
}

// ---- the stored sets --------------------------------------------------------------------------

using IntervalSets = StoreTest;

TEST_F(IntervalSets, SaveLoadAndTheStartValues)
{
    IntervalTexts typed;
    typed[0] = QStringLiteral("9 7 99");
    typed[11] = QStringLiteral("1..3");
    const IntervalsSetSaved saved = SaveIntervalsSet(4, typed, 36, Lang::Eng);
    EXPECT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
    EXPECT_EQ(saved.texts[0], QStringLiteral(" 7 9"));
    EXPECT_EQ(saved.texts[11], QStringLiteral(" 1 ... 3"));
    EXPECT_EQ(ReadSetting(QStringLiteral("Interval_01"), QStringLiteral("Intervals\\Set04")), QStringLiteral(" 7 9"));
    EXPECT_EQ(ReadSetting(QStringLiteral("Interval_05"), QStringLiteral("Intervals\\Set04")), QString());
    EXPECT_EQ(LoadIntervalsSet(4), saved.texts);
    // A set never saved gives twelve empty edits.
    EXPECT_EQ(LoadIntervalsSet(7), IntervalTexts{});
    EXPECT_EQ(IntervalsSetKey(0), QStringLiteral("Intervals\\Set00"));
    EXPECT_EQ(IntervalsSetKey(9), QStringLiteral("Intervals\\Set09"));

    // The start sequence loads set 0; seIntervalsSet's handler loads its set.
    SaveIntervalsSet(0, typed, 36, Lang::Eng);
    const Lottery l = Fixture();
    bool found = false;
    for (const auto &[name, value] : StartControlValues(l))
        if (name == QLatin1String("editInterval01")) {
            EXPECT_EQ(value, QStringLiteral(" 7 9"));
            found = true;
        }
    EXPECT_TRUE(found);
    ControlValues v;
    v.SetInt(QStringLiteral("seIntervalsSet"), 4);
    const auto handler = ControlHandlerValues(QStringLiteral("seIntervalsSet"), v, l);
    ASSERT_EQ(handler.size(), 12u);
    EXPECT_EQ(handler[11], std::pair(QStringLiteral("editInterval12"), QStringLiteral(" 1 ... 3")));
}

// Whatever the store holds is text for the edits, never a crash: lists, huge values, numbers.
TEST_F(IntervalSets, GarbageInTheStore)
{
    {
        QSettings s(SettingsLocation(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Intervals/Set03/Interval_01"), QStringList{"a", "b"});
        s.setValue(QStringLiteral("Intervals/Set03/Interval_02"), QString(100000, QLatin1Char('9')));
        s.setValue(QStringLiteral("Intervals/Set03/Interval_03"), 12345);
        s.setValue(QStringLiteral("Intervals/Set03/Interval_04"), QStringLiteral("\x01\x02 1 .. 2000000000 \xff"));
    }
    const IntervalTexts t = LoadIntervalsSet(3);
    EXPECT_EQ(t[0], QStringLiteral("a, b")); // a list reads as the text it was written from
    EXPECT_EQ(t[1].size(), 32767);           // cut where an edit would cut it
    EXPECT_EQ(t[2], QStringLiteral("12345"));
    IntervalsOptions o;
    for (int i = 0; i < IntervalCount; ++i) o.texts[size_t(i)] = t[size_t(i)];
    const auto read = ReadIntervals(o, 36);
    EXPECT_TRUE(read[1].numbers.empty());
    EXPECT_TRUE(read[2].numbers.empty());
    EXPECT_EQ(read[3].numbers, iArray{1});
    const Report r = IntervalsReport(Fixture(), Lang::Eng, 50, o);
    EXPECT_GT(r.LineCount(), 4);
}

// A store that cannot be written: the set is reported as not saved, with the system's reason.
TEST_F(IntervalSets, UnwritableStoreReportsTheSystemsError)
{
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UseSettingsFile(dir.filePath(QStringLiteral("blocker/store.ini"))); // below a plain file
    IntervalTexts typed;
    typed[0] = QStringLiteral("1 2 3");
    const IntervalsSetSaved saved = SaveIntervalsSet(2, typed, 36, Lang::Eng);
    EXPECT_TRUE(saved.error.startsWith(QStringLiteral("The interval set 2 was not saved.\r"))) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains(QStringLiteral("Not a directory"))) << saved.error.toStdString();
    EXPECT_EQ(saved.texts[0], QStringLiteral(" 1 ... 3"));
    EXPECT_TRUE(SaveIntervalsSet(2, typed, 36, Lang::Rus).error.startsWith(QStringLiteral("Набор интервалов 2 не сохранен.")));
}
