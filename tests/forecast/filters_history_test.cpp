// The filters history: the incremental computation against the literal replay (SetFilters for
// every past draw with the real filter sources) on random lotteries, the report's layout (no box
// checked, groups of ten), cancelling, and golden reports in both languages.
#include "common/history.h"
#include "forecast/filters_history.h"
#include "forecast/prognoz_panel.h"
#include "forecast/prognoz_sources.h"
#include "test_lottery.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The history as the literal algorithm computes it: for each draw d = P-1 .. P-H a filter set
// made by SetFilters(d), and each kept row's test run on the balls of d.
FiltersHistory LiteralFiltersHistory(const Lottery &lot, int nextTira, int H, const ControlValues &panel,
                                     const FirstLastAutoPercents &percents)
{
    static const int kRowFilter[FiltersHistoryRows] = {1, 2, 3, 4, 5, 6, 7, 8};
    FiltersHistory h;
    h.nextTira = nextTira;
    h.history = H;
    h.kept = FiltersHistoryKeptRows(panel);
    const FilterSources sources = MakeFilterSources(lot, percents);
    for (int i = 0; i < H; ++i) {
        const int d = nextTira - 1 - i;
        TPrognozFilters f;
        h.rewritten = f.SetFilters(panel, d, lot.N, sources);
        const iArray balls = GetDrawBalls(lot, d, false);
        std::array<std::uint8_t, FiltersHistoryRows> cell{1, 1, 1, 1, 1, 1, 1, 1};
        std::uint8_t common = 1;
        for (int r = 0; r < FiltersHistoryRows; ++r) {
            if (!h.kept[size_t(r)]) continue;
            cell[size_t(r)] = f.Test(kRowFilter[r], balls);
            if (!cell[size_t(r)]) common = 0;
        }
        h.pass.push_back(cell);
        h.common.push_back(common);
    }
    return h;
}

ControlValues AllRowsOn()
{
    using namespace PrognozCtl;
    ControlValues v;
    for (const char *box : {CheckEven, CheckSleepy, CheckSum, CheckFirstBall, CheckHotCold, CheckDifferences,
                            CheckKarnauh2, CheckKarnauh3, CheckFirstLastAuto})
        v.Set(QString::fromLatin1(box), QStringLiteral("1"));
    return v;
}

// Random lotteries (5 of 36, 6 of 45, 20 of 80, 3 of 10), random panels and percentages, draws
// inside, at the end of and before the table, histories reaching far before the first draw.
TEST(FiltersHistory, IncrementalEqualsTheLiteralReplay)
{
    using namespace PrognozCtl;
    struct Lot {
        int K, N, draws;
    } lots[] = {{5, 36, 160}, {6, 45, 120}, {20, 80, 90}, {3, 10, 200}};
    std::mt19937 gen(12);
    int compared = 0;
    for (const Lot &lt : lots) {
        const Lottery lot = testlot::RandomLottery(lt.K, lt.N, lt.draws, 100u + unsigned(lt.N), 1 + lt.K);
        for (int round = 0; round < 6; ++round) {
            ControlValues panel = AllRowsOn();
            // Some rows off, each Karnauh box alone, the first/last text with one or two groups.
            for (const char *box : {CheckEven, CheckSleepy, CheckSum, CheckHotCold, CheckDifferences, CheckKarnauh2,
                                    CheckKarnauh3})
                if (gen() % 4 == 0) panel.Set(QString::fromLatin1(box), QStringLiteral("0"));
            if (round % 2) {
                panel.Set(QString::fromLatin1(CheckFirstBall), QStringLiteral("0"));
            } else {
                panel.Set(QString::fromLatin1(CheckFirstLastAuto), QStringLiteral("0"));
                panel.Set(QString::fromLatin1(EditFirstBall), round == 2 ? QStringLiteral(" 1 .. 5") : QStringLiteral(" 1 .. 9 / 20 .. 80"));
            }
            panel.Set(QString::fromLatin1(EditEven), QStringLiteral(" 1 .. %1").arg(lt.K - 1));
            panel.Set(QString::fromLatin1(EditSum), QStringLiteral(" 10 .. %1").arg(lt.K * lt.N / 2));
            panel.Set(QString::fromLatin1(EditHotCold), QStringLiteral("2XX  X1X  XX0 1 "));
            const FirstLastAutoPercents pc{int(gen() % 101), int(gen() % 101), int(gen() % 101)};
            const int H = 1 + int(gen() % 260);
            const int P = lot.firstDrawNumber + int(gen() % unsigned(lt.draws + 1)); // up to NextDrawMax
            SCOPED_TRACE(QStringLiteral("%1x%2 P=%3 H=%4 pc=%5,%6,%7").arg(lt.K).arg(lt.N).arg(P).arg(H)
                             .arg(pc.filter1).arg(pc.filter2).arg(pc.filter3).toStdString());
            const std::optional<FiltersHistory> fast = ComputeFiltersHistory(lot, P, H, panel, pc);
            ASSERT_TRUE(fast);
            const FiltersHistory literal = LiteralFiltersHistory(lot, P, H, panel, pc);
            EXPECT_EQ(fast->kept, literal.kept);
            EXPECT_EQ(fast->rewritten, literal.rewritten);
            ASSERT_EQ(fast->pass.size(), literal.pass.size());
            for (size_t i = 0; i < literal.pass.size(); ++i)
                ASSERT_EQ(fast->pass[i], literal.pass[i]) << "draw " << P - 1 - int(i);
            EXPECT_EQ(fast->common, literal.common);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 24);
}

TEST(FiltersHistory, NoBoxCheckedAndGroupsOfTen)
{
    const Lottery lot = testlot::RandomLottery(5, 36, 40, 3);
    const std::optional<FiltersHistory> none = ComputeFiltersHistory(lot, 41, 23, ControlValues{}, {});
    ASSERT_TRUE(none);
    EXPECT_EQ(PrintFiltersHistory(*none, Lang::Eng).Text().toStdString(),
              "Filters History for the Draw #41\n"
              "\n"
              "In common:       (  23)      1111111111 1111111111 111\n");
    EXPECT_EQ(PrintFiltersHistory(*none, Lang::Rus).Lines().last(),
              QStringLiteral("Совместно:       (  23)      1111111111 1111111111 111"));

    // One row that every draw fails except the ones with an even count of 0 (none in this
    // lottery's made-up rows): "x" per draw, a blank after every 10, the common count 0.
    ControlValues even;
    even.Set(QStringLiteral("checkFilterEven"), QStringLiteral("1"));
    even.Set(QStringLiteral("poleFilterChetnie"), QStringLiteral("9"));
    const std::optional<FiltersHistory> h = ComputeFiltersHistory(lot, 41, 20, even, {});
    ASSERT_TRUE(h);
    const QStringList lines = PrintFiltersHistory(*h, Lang::Eng).Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("Even:                        xxxxxxxxxx xxxxxxxxxx "));
    EXPECT_EQ(lines[3], QStringLiteral("In common:       (   0)      .......... .......... "));
    EXPECT_EQ(h->rewritten.value(QStringLiteral("poleFilterChetnie")), QStringLiteral(" 9"));
}

TEST(FiltersHistory, CancelGivesNothing)
{
    const Lottery lot = testlot::RandomLottery(5, 36, 40, 3);
    int calls = 0;
    const auto cancel = [&](qint64, qint64) { return ++calls < 2; };
    EXPECT_FALSE(ComputeFiltersHistory(lot, 41, 2000, AllRowsOn(), {}, cancel));
    EXPECT_FALSE(FiltersHistoryReport(lot, Lang::Eng, 41, AllRowsOn(), {}, [](qint64, qint64) { return false; }).report);
}

// The report with every row on, at a past draw, in both languages.
TEST(FiltersHistory, GoldenReports)
{
    const Lottery l = testlot::LoadLotteryFile(testlot::DataPath("an3_draws/5x36.txt"));
    ControlValues panel = AllRowsOn();
    panel.Set(QStringLiteral("checkFilterFirstBall"), QStringLiteral("0"));
    panel.Set(QStringLiteral("seFiltersHistory"), QStringLiteral("60"));
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const FiltersHistoryOutput out = FiltersHistoryReport(l, lang, l.firstDrawNumber + 80, panel, {25, 35, 40});
        ASSERT_TRUE(out.report);
        testlot::ExpectGoldenFile(testlot::GoldenText(*out.report),
                                  testlot::DataPath(QStringLiteral("bonus/filters_history_%1.txt").arg(LangCode(lang))),
                                  "UPDATE_GOLDEN");
    }
}

} // namespace
