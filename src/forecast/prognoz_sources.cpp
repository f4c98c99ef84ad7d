/*
 * Converts between the two three-value forms of the First/Last Auto percentages and builds the
 * FilterSources a forecast filters read. MakeFilterSources sets each source to a lambda that
 * captures a pointer to `lottery`, so every call reads the lottery as it is at that moment and
 * needs it alive. The percentages are captured by value and returned unchanged on each call.
 */
#include "forecast/prognoz_sources.h"

#include "analyses/HotCold.h"
#include "analyses/Karnauh.h"
#include "common/history.h"

FirstLastAutoPercents ToPrognozPercents(const FirstLastAutoSettings &settings)
{
    return FirstLastAutoPercents{settings.filter1, settings.filter2, settings.filter3};
}

FirstLastAutoSettings ToFirstLastSettings(const FirstLastAutoPercents &percents)
{
    return FirstLastAutoSettings{percents.filter1, percents.filter2, percents.filter3};
}

FilterSources MakeFilterSources(const Lottery &lottery, const FirstLastAutoPercents &percents)
{
    // The lambdas capture this pointer, never the Lottery object itself.
    const Lottery *lot = &lottery;
    FilterSources s;
    s.hotWarmCold = [lot](int tira) {
        HotWarmCold h = ClassifyHotWarmCold(*lot, tira);
        // The three lists are moved out of the temporary classification result into the sets the
        // filters take.
        return FilterSources::HotWarmColdSets{std::move(h.hot), std::move(h.warm), std::move(h.cold)};
    };
    s.karnauhAutoFilter = [lot](int tira, int groupSize) { return CreateKarnauhAutoFilter(*lot, tira, groupSize); };
    s.firstLastAutoPercents = [percents] { return percents; };
    s.firstLastMinSkip = [lot](int percent) { return GetFirstLastMinSkip(*lot, percent); };
    s.firstLastSizeAuto = [lot](int tira, int percent) { return GetFirstLastSizeAuto(*lot, tira, percent); };
    s.firstLastDistanceAuto = [lot](int tira, int percent) { return GetFirstLastDistanceAuto(*lot, tira, percent); };
    s.drawBalls = [lot](int tira) { return GetDrawBalls(*lot, tira, false); };
    s.testFirstLastMinSkip = [lot](int tira, int first, int last, int minSkip) {
        return TestFirstLastMinSkip(*lot, tira, first, last, minSkip);
    };
    return s;
}
