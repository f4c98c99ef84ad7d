#pragma once
// The First/Last Auto percentages Filter1..3 of the settings store ("Settings\FirstLastAuto"),
// read here at the edge and handed to the first/last analysis and the forecast as values.
#include "analyses/FirstLastBall.h"
#include "forecast/prognoz_filters.h"

// As stored: ReadIntSetting, a missing value reading as 0 (which switches its sub-filter off).
FirstLastAutoSettings ReadFirstLastAutoSettings();
// The same values in the forecast's form, as the window reads them when "New" is pressed.
FirstLastAutoPercents ReadFirstLastAutoPercents();
// The same values as the window holds them after its start sequence, which repairs every value
// <= 0 or > 100 to its default (25, 35, 40); here the repair is applied to the values read,
// without writing the store.
FirstLastAutoPercents StartupFirstLastAutoPercents();
