#pragma once
// The forecast filters' view of the draw history: FilterSources wired to the analyses
// (hot/warm/cold classification, Karnauh auto-filter groups, first/last statistics) of one
// lottery, and the First/Last Auto percentages passed in.
#include "analyses/FirstLastBall.h"
#include "common/lottery.h"
#include "forecast/prognoz_filters.h"

// The percentages Filter1..3 in the forecast's form, from the form the first/last analysis
// reads ("Settings\FirstLastAuto"); both hold the same three values.
FirstLastAutoPercents ToPrognozPercents(const FirstLastAutoSettings &settings);
FirstLastAutoSettings ToFirstLastSettings(const FirstLastAutoPercents &percents);

// The sources for a forecast over `lottery`, with the given First/Last Auto percentages (the
// window and the command line read them from the settings store; tests pass their own). The
// result refers to `lottery`, which must outlive it; the minimum-skip test only reads the
// lottery, so the engine may call it from several threads.
FilterSources MakeFilterSources(const Lottery &lottery, const FirstLastAutoPercents &percents);
