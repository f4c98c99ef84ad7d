#pragma once
// The forecast filters' view of the draw history: FilterSources wired to the analyses
// (hot/warm/cold classification, Karnauh auto-filter groups, first/last statistics) of one
// lottery, and the First/Last Auto percentages of the settings store.
#include "analyses/FirstLastBall.h"
#include "common/lottery.h"
#include "forecast/prognoz_filters.h"

// The percentages Filter1..3 in the forecast's form, from the form the first/last analysis
// reads ("Settings\FirstLastAuto"); both hold the same three values.
FirstLastAutoPercents ToPrognozPercents(const FirstLastAutoSettings &settings);
FirstLastAutoSettings ToFirstLastSettings(const FirstLastAutoPercents &percents);

// Filter1..3 as the window reads them when "New" is pressed: ReadIntSetting from the settings
// store, a missing value reading as 0 (which switches its sub-filter off).
FirstLastAutoPercents ReadFirstLastAutoPercents();
// The same values as the window holds them after its start sequence, which repairs every value
// <= 0 or > 100 to its default (25, 35, 40); here the repair is applied to the values read,
// without writing the store.
FirstLastAutoPercents StartupFirstLastAutoPercents();

// The sources for a forecast over `lottery`, with the given First/Last Auto percentages (the
// window passes ReadFirstLastAutoPercents(); the command line and tests pass their own). The
// result refers to `lottery`, which must outlive it; the minimum-skip test only reads the
// lottery, so the engine may call it from several threads.
FilterSources MakeFilterSources(const Lottery &lottery, const FirstLastAutoPercents &percents);
