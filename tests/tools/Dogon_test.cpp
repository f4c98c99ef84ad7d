// The martingale table: the worked example, rows without progress, the integer edits and the
// odds as typed, and the stop before 64-bit overflow.
#include "tools/Dogon.h"

#include <gtest/gtest.h>

namespace {

ControlValues Values(std::initializer_list<std::pair<const char *, const char *>> set)
{
    ControlValues v;
    for (const auto &[name, value] : set) v.Set(QString::fromLatin1(name), QString::fromUtf8(value));
    return v;
}

TEST(Martingale, DefaultsGiveTheWorkedExample)
{
    const MartingaleOutput out = MartingaleTable(ControlValues(), Lang::Eng);
    const QStringList &lines = out.report.Lines();
    ASSERT_EQ(lines.size(), 34); // header, empty line, 32 steps
    EXPECT_EQ(lines[0], "Step       Stake      Total       Cost        Win     Profit");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "   1         23         23          23       1035       1012");
    EXPECT_EQ(lines[3], "   2         23         23          46       1035        989");
    EXPECT_EQ(lines[4], "   3         24         24          70       1080       1010");
    EXPECT_TRUE(out.messages.isEmpty());
    EXPECT_EQ(MartingaleTable(ControlValues(), Lang::Rus).report.Lines()[0],
              " Шаг      Ставка      Всего     Затраты    Выигрыш     Навар");
    EXPECT_EQ(MartingaleText(150, Lang::Eng), lines[0]);
    EXPECT_EQ(MartingaleText(151, Lang::Eng), "");
}

TEST(Martingale, RowsWithoutProgressAndOneStep)
{
    // O - B = 0: every row shows L 0, H 0, C = C0, G 0.
    const MartingaleOutput flat = MartingaleTable(
        Values({{"editDogonNumStakes", "2"}, {"editDogonOdds", "2"}, {"editDogonCost", "150"}, {"seDogonSteps", "3"}}),
        Lang::Eng);
    ASSERT_EQ(flat.report.LineCount(), 5);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(flat.report.Lines()[i], PadLeft(4, QString::number(i - 1)) + "          0          0         150          0       -150");
    const MartingaleOutput one = MartingaleTable(Values({{"seDogonSteps", "1"}}), Lang::Eng);
    EXPECT_EQ(one.report.LineCount(), 3);
    // A start stake above the computed one is the stake.
    const MartingaleResult high = ComputeMartingale(2, 100, 1, 0, 1000, 45.0);
    EXPECT_EQ(high.rows[0], (MartingaleRow{1, 100, 100, 100, 4500}));
    EXPECT_EQ(high.rows[1], (MartingaleRow{2, 100, 100, 200, 4500}));
}

TEST(Martingale, IntegerEditsAndOdds)
{
    struct Case {
        const char *text;
        qint64 value;
    } ints[] = {{"20", 20}, {"20 euros", 20}, {"-20", 20}, {"abc", 0}, {"", 0}, {"x7y8", 7}, {"99999999999 5", 5}};
    for (const Case &c : ints) {
        const Edited<qint64> e = ReadIntEdit(QString::fromUtf8(c.text));
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.text, QString::number(c.value)) << c.text;
    }
    EXPECT_EQ(ParseOdds("45,0"), 45.0);
    EXPECT_EQ(ParseOdds(" 45.5 "), 45.5);
    EXPECT_EQ(ParseOdds("45"), 45.0);
    for (const char *bad : {"", "abc", "45,0,0", "1,000.5", "45 0", "inf", "nan", "1e999", "45x"})
        EXPECT_FALSE(ParseOdds(bad).has_value()) << bad;

    // The edits come back in their normal form; "45.0" and "45,0" give the same table.
    const MartingaleOutput out = MartingaleTable(
        Values({{"editDogonStartStake", "20 euros"}, {"editDogonNumStakes", "one"}, {"editDogonOdds", "45.0"}}), Lang::Eng);
    EXPECT_EQ(out.rewrite, (std::vector<std::pair<QString, QString>>{{"editDogonStartStake", "20"},
                                                                      {"editDogonNumStakes", "0"},
                                                                      {"editDogonCost", "0"},
                                                                      {"editDogonProfit", "1000"}}));
    // B = 0: L = Round(1000 / 45) = 22, nothing is spent.
    EXPECT_EQ(out.report.Lines()[2], "   1         22          0           0        990        990");

    // Odds that are not a number: one message, no table, the edits still rewritten.
    const MartingaleOutput bad = MartingaleTable(Values({{"editDogonOdds", "forty"}, {"editDogonCost", "5 $"}}), Lang::Eng);
    EXPECT_EQ(bad.report.LineCount(), 0);
    EXPECT_EQ(bad.messages, QStringList{"\"forty\" is not a valid number for the odds.\rType a decimal number, for example 45,0 or 45.0."});
    EXPECT_EQ(bad.rewrite.size(), 4u);
    EXPECT_EQ(bad.rewrite[2].second, "5");
    EXPECT_TRUE(MartingaleTable(Values({{"editDogonOdds", "x"}}), Lang::Rus).messages.first().startsWith("\"x\" - неверное"));
}

// Small O - B over many steps makes the sums grow geometrically: the table stops at the step
// whose figures would leave the 64-bit range and says so, in both languages.
TEST(Martingale, StopsBeforeSixtyFourBitOverflow)
{
    const MartingaleResult r = ComputeMartingale(500, 20, 1, 0, 1000, 1.0001);
    ASSERT_GT(r.overflowStep, 1);
    EXPECT_EQ(int(r.rows.size()), r.overflowStep - 1);
    for (size_t i = 1; i < r.rows.size(); ++i) {
        EXPECT_GT(r.rows[i].C, r.rows[i - 1].C); // no wrap-around: the totals only grow
        EXPECT_GE(r.rows[i].G - r.rows[i].C, 0);
    }
    const MartingaleOutput out = MartingaleTable(Values({{"seDogonSteps", "500"}, {"editDogonOdds", "1,0001"}}), Lang::Eng);
    EXPECT_EQ(out.report.Lines().last(), QStringLiteral("Step %1: the sums exceed the range of 64-bit integers; the table "
                                                        "stops here.").arg(r.overflowStep));
    EXPECT_EQ(out.report.LineCount(), 2 + r.overflowStep);
    EXPECT_EQ(MartingaleOverflowLine(4, Lang::Rus), "Шаг 4: суммы выходят за пределы 64-битных целых; таблица остановлена.");
    // Huge odds overflow the win at the first step; a series that fits is never stopped.
    EXPECT_EQ(ComputeMartingale(3, 20, 1, 0, 1000, 1e300).overflowStep, 1);
    EXPECT_EQ(ComputeMartingale(500, 20, 1, 0, 1000, 45.0).overflowStep, 0);
}

} // namespace
