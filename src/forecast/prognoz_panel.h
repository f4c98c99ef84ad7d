#pragma once
// The forecast filter panel PanelPrognoz as data: the filter boxes and texts, the Karnauh
// auto-filter boxes, the clear button, the filters-history controls and the ten free ranges.
// Also the two pieces of panel behaviour that are pure logic: clearing the filters and the
// mutual exclusion of the two first/last boxes.
#include "common/controls.h"

#include <QList>
#include <QPair>
#include <QString>

const PanelDef &PrognozPanelDef();

// Control names, spelled once.
namespace PrognozCtl {
inline constexpr const char *CheckEven = "checkFilterEven";
inline constexpr const char *EditEven = "poleFilterChetnie";
inline constexpr const char *CheckSleepy = "checkFilterSleepy";
inline constexpr const char *EditSleepy = "poleFilterSleepy";
inline constexpr const char *CheckSum = "checkFilterSumBalls";
inline constexpr const char *EditSum = "poleFilterSumBalls";
inline constexpr const char *CheckFirstBall = "checkFilterFirstBall";
inline constexpr const char *EditFirstBall = "poleFilterFirstBall";
inline constexpr const char *CheckFirstLastAuto = "checkFilterFirstLastAuto";
inline constexpr const char *CheckHotCold = "checkFilterHotCold";
inline constexpr const char *EditHotCold = "poleFilterHotCold";
inline constexpr const char *CheckDifferences = "checkFilterDifferences";
inline constexpr const char *EditDifferences = "poleFilterDifferences";
inline constexpr const char *CheckKarnauh2 = "checkKarnauhAutoFilter2";
inline constexpr const char *CheckKarnauh3 = "checkKarnauhAutoFilter3";
inline constexpr const char *ButtonClear = "btnPrognozFiltersClear";
inline constexpr const char *SpinFiltersHistory = "seFiltersHistory";
inline constexpr const char *ButtonFiltersHistory = "btnFiltersShowHistory";
} // namespace PrognozCtl

// Names of the free-range controls, i = 0..9: checkFilterAnyRange<i>, poleFilterAnyRange<i>,
// poleFilterAnyRange<i>Win.
QString AnyRangeCheckName(int i);
QString AnyRangeEditName(int i);
QString AnyRangeWinName(int i);

// The control values that the clear button (btnPrognozFiltersClear) sets: every filter box
// unchecked ("0") and every filter text empty. The First/Last Auto percentages in the settings
// store are not touched.
QList<QPair<QString, QString>> PrognozFiltersClearedValues();

// checkFilterFirstBall and checkFilterFirstLastAuto exclude each other: when `clickedBox` has
// just been checked, the name of the box to uncheck; empty otherwise (unchecking changes nothing,
// other boxes have no partner).
QString FirstLastBoxToUncheck(const QString &clickedBox, bool nowChecked);
