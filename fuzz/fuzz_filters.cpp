// The forecast filter panel with arbitrary texts and boxes, and fake history sources fed from the
// input: SetFilters, then a forecast of 5 of 20 with the fast engine. The counters must add up
// along the chain, and the fast engine must agree with the literal enumeration.
#include "common/arrays.h"
#include "forecast/prognoz_engine.h"
#include "forecast/prognoz_panel.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <cstdint>
#include <memory>

namespace {

constexpr int K = 5;
constexpr int N = 20;

QString Text(FuzzedDataProvider &fdp) { return QString::fromStdString(fdp.ConsumeRandomLengthString(64)); }

iArray SmallSet(FuzzedDataProvider &fdp, int lo, int hi)
{
    iArray a;
    const int n = fdp.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < n; ++i) a.push_back(fdp.ConsumeIntegralInRange(lo, hi));
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    using namespace PrognozCtl;

    ControlValues values;
    for (const char *box : {CheckEven, CheckSleepy, CheckSum, CheckFirstBall, CheckFirstLastAuto, CheckHotCold,
                            CheckDifferences, CheckKarnauh2, CheckKarnauh3})
        values.SetBool(QString::fromLatin1(box), fdp.ConsumeBool());
    for (int i = 0; i < 10; ++i) values.SetBool(AnyRangeCheckName(i), fdp.ConsumeBool());
    // A field absent from the values reads as its panel default.
    for (const char *edit : {EditEven, EditSleepy, EditSum, EditFirstBall, EditHotCold, EditDifferences})
        if (fdp.ConsumeBool()) values.Set(QString::fromLatin1(edit), Text(fdp));
    for (int i = 0; i < 10; ++i) {
        if (fdp.ConsumeBool()) values.Set(AnyRangeEditName(i), Text(fdp));
        if (fdp.ConsumeBool()) values.Set(AnyRangeWinName(i), Text(fdp));
    }

    // Fake history: small sets within and around 1..N, fixed for this input.
    auto hwc = std::make_shared<FilterSources::HotWarmColdSets>();
    hwc->hot = SmallSet(fdp, 0, N + 1);
    hwc->warm = SmallSet(fdp, 0, N + 1);
    hwc->cold = SmallSet(fdp, 0, N + 1);
    auto groups = std::make_shared<iArray2D>();
    for (int g = fdp.ConsumeIntegralInRange(0, 4); g > 0; --g) groups->push_back(SmallSet(fdp, 0, N + 1));
    const FirstLastAutoPercents percents{fdp.ConsumeIntegralInRange(-5, 120), fdp.ConsumeIntegralInRange(-5, 120),
                                         fdp.ConsumeIntegralInRange(-5, 120)};
    const int minSkip = fdp.ConsumeIntegralInRange(-2, 10);
    auto sizes = std::make_shared<iArray>(SmallSet(fdp, -2, N + 2));
    auto distances = std::make_shared<iArray>(SmallSet(fdp, -2, 2 * N));
    auto previous = std::make_shared<iArray>(SmallSet(fdp, 0, N + 1));
    const int skipSalt = fdp.ConsumeIntegralInRange(1, 7);

    FilterSources sources;
    sources.hotWarmCold = [hwc](int) { return *hwc; };
    sources.karnauhAutoFilter = [groups](int, int size) {
        iArray2D out;
        for (const iArray &g : *groups)
            if (int(g.size()) >= size) out.push_back(g);
        return out;
    };
    sources.firstLastAutoPercents = [percents] { return percents; };
    sources.firstLastMinSkip = [minSkip](int) { return minSkip; };
    sources.firstLastSizeAuto = [sizes](int, int) { return *sizes; };
    sources.firstLastDistanceAuto = [distances](int, int) { return *distances; };
    sources.drawBalls = [previous](int) { return *previous; };
    sources.testFirstLastMinSkip = [skipSalt](int, int first, int last, int skip) {
        return (first * 7 + last + skip) % (skipSalt + 1) != 0;
    };

    NewPrognozRequest rq;
    rq.lottoK = K;
    rq.lottoN = N;
    rq.nextTira = 100;
    rq.sourceRange = GetAvailableNumbers(Text(fdp), N).value;
    rq.panel = values;
    rq.sources = sources;
    rq.engine.threads = 1;

    TMainPrognoz fast;
    const NewPrognozResult result = NewPrognoz(fast, rq);
    FUZZ_CHECK(result.run == PrognozRun::Done);
    FUZZ_CHECK(fast.NumCombTotal == BinomialInt(K, int(rq.sourceRange.size())));

    // Along the chain, each filter sees exactly what the one before accepted.
    qint64 before = fast.NumCombTotal;
    for (int no : PrognozFilterNumbers) {
        const FilterStat &s = fast.FiltersStatistics[size_t(no)];
        FUZZ_CHECK(s.Accepted >= 0 && s.Denied >= 0);
        FUZZ_CHECK(s.Accepted + s.Denied == before);
        before = s.Accepted;
    }
    FUZZ_CHECK(before == fast.NumCombFiltered);
    FUZZ_CHECK(fast.PrognozTable.Count() == fast.NumCombFiltered);

    // The literal enumeration with the same filters gives the same counters and rows.
    TMainPrognoz literal;
    literal.NextTira = rq.nextTira;
    literal.CombiSize = K;
    literal.SourceRange = rq.sourceRange;
    literal.Filters = fast.Filters;
    FUZZ_CHECK(literal.ReCalculateLiteral({}, rq.engine) == PrognozRun::Done);
    FUZZ_CHECK(literal.FiltersStatistics == fast.FiltersStatistics);
    FUZZ_CHECK(literal.PrognozTable.ToTable() == fast.PrognozTable.ToTable());
    return 0;
}
