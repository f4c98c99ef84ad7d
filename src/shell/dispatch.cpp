// The window's dispatch tables.
#include "shell/dispatch.h"

namespace {
// The two panels most menu commands show next to their own panel; kMain also stands as the panel
// of the main-panel buttons in table B.
constexpr const char *kMain = "PanelMain";
constexpr const char *kResult = "PanelShowResult";
} // namespace

// ---- Table A ---------------------------------------------------------------------------------
// Items without a row (menuCodes, menuFotons, menuCaterpillar, ...) run only prHideAll.
const std::vector<MenuCommand> &MenuTable()
{
    // Built once, on the first call (a function-local static, initialised thread-safely by the
    // language), and never changed, so the pointers FindMenuCommand hands out stay valid for the
    // rest of the program. Fields go in declaration order: menu, mode, panels, runs, flags; a row
    // that stops early keeps the defaults (mode KeepMode, runs "", flags 0). A report row's mode
    // is the one table D maps back to the same report, so menuHotCold sets 2 and a later option
    // change re-runs hotcold; menuIntervals sets 4, which table D leaves without a report.
    static const std::vector<MenuCommand> table = {
        {"menuLottoNew", KeepMode, {}, "ReopenFile0"},
        {"menuReopen01", KeepMode, {}, "ReopenFile1"},
        {"menuReopen02", KeepMode, {}, "ReopenFile2"},
        {"menuReopen03", KeepMode, {}, "ReopenFile3"},
        {"menuReopen04", KeepMode, {}, "ReopenFile4"},
        {"menuExportClipBoard", KeepMode, {}, "ExportClipboard"},
        {"menuExportExcel", KeepMode, {}, "ExportExcel"},
        {"menuExportWord", KeepMode, {}, "ExportWord"},
        {"menuExportCsv", KeepMode, {}, "ExportCsv"},
        {"menuExit", KeepMode, {}, "Exit"},
        {"menuTirazhi", KeepMode, {"PanelTirazhi"}},
        {"menuTiraMap", 1, {kMain, "PanelEmpty", "PanelTiraMap"}, "tiramap", SetsNextMax},
        {"menuHotCold", 2, {kMain, kResult, "PanelHotCold"}, "hotcold", SetsNextMax},
        {"menuEven", 7, {kMain, kResult, "PanelEven"}, "even", SetsNextMax},
        {"menuSleepy", 9, {kMain, kResult, "PanelSleepy"}, "sleepy", SetsNextMax},
        {"menuFirstBall", 10, {kMain, kResult, "PanelFirstBall"}, "firstlast", SetsNextMax},
        {"menuKarnauh", 5, {kMain, "PanelKarnauh", kResult}, "karnauh"},
        {"menuSummaBalls", 11, {kMain, kResult, "PanelSummaBalls"}, "sum", SetsNextMax},
        {"menuKadry", 20, {kMain, kResult, "PanelKadry"}, "frames"},
        {"menuIntervals", 4, {kMain, kResult, "PanelIntervals"}, "intervals", SetsNextMax},
        {"menuRepeats", 8, {kMain, kResult, "PanelLastTira"}, "repeats", SetsNextMax},
        {"menuDifference", 13, {kMain, kResult, "PanelDifference"}, "differences", SetsNextMax},
        {"menuPrognozCombi", 0, {kMain, "PanelPrognoz", kResult}, "", SetsNextMax | ForecastControls},
        {"menuRandomNumberGenerator", 0, {kMain, kResult, "PanelRandomNumberGenerator"}, "", ClearsAgain},
        {"menuCalculator", KeepMode, {kMain, kResult, "PanelCalculator"}, "calculator"},
        {"menuDogon", KeepMode, {kMain, kResult, "PanelDogon"}},
        {"menuSkips", 24, {kMain, kResult, "PanelSkips"}, "", SetsNextMax | ClearsAgain},
        {"menuRangeStat", 0, {kMain, kResult, "PanelRangeStat"}, "", SetsNextMax | ClearsAgain},
        {"menuMarkovChains", 0, {kMain, kResult, "PanelMarkov"}, "", SetsNextMax | ClearsAgain},
        {"menuSettings", KeepMode, {"PanelSettings"}, "ShowSettingsPanel"},
        {"menuBasesUpload", KeepMode, {kMain, "PanelUpload", kResult}},
        {"menuTriplets", KeepMode, {kMain, kResult, "PanelTriplets"}, "", SetsNextMax | ClearsAgain},
        {"menuKorni", KeepMode, {kMain, kResult, "PanelKorni"}},
        {"menuKENO", KeepMode, {kMain, kResult, "PanelKENO"}},
        {"menuSlice", 0, {kMain, kResult, "PanelSlice"}, "", ClearsAgain},
        {"menuField", KeepMode, {kMain, "PanelEmpty", "PanelField"}},
        {"menuNeuralNet", KeepMode, {kMain, "PanelNeuralNet", kResult}},
        {"menuTreble", 75, {kMain, kResult, "PanelTreble"}, "", SetsNextMax},
        {"menuPositions", 18, {kMain, kResult, "PanelPositions"}, "", SetsNextMax},
        {"menuFilterFromLast", 72, {kMain, kResult, "PanelFilterFromLast"}, "", SetsNextMax},
        {"menuSumForBets", 19, {kMain, kResult, "PanelSumForBets"}, "sumforbets"},
        {"menuIntervalsProf", 23, {kMain, kResult, "PanelIntervalsProf"}, "", SetsNextMax},
        {"menuTest", 99, {kMain, "PanelTest", kResult}},
        {"menuEven5x36", KeepMode, {kMain, kResult, "PanelEven5x36"}, "", SetsNextMax},
        {"menuActivity", KeepMode, {kMain, kResult, "PanelActivity"}, "", SetsNextMax},
        {"menuFiltersHistory", 0, {kMain, kResult, "PanelFiltersHistory"}, "", ClearsAgain},
        {"menuAbout", KeepMode, {"PanelAbout"}},
        {"menuLanguage", KeepMode, {}, "SwitchLanguage"},
        // menuKarusel ("Wheeling systems") is disabled in the design: no row, PanelKarusel
        // is never shown.
    };
    // Rows with mode 0 (menuPrognozCombi, menuSlice, menuFiltersHistory, ...) set AnalysisMode to
    // 0, which RunsOfMode maps to an empty name, so after them a table C control re-runs nothing;
    // KeepMode rows such as menuCalculator leave the previous mode, and with it the previous
    // report, in force.
    return table;
}

// Linear search in table order, returning the first row whose name matches exactly, case included,
// compared as Latin-1. The pointer refers into the static table and must not be freed.
const MenuCommand *FindMenuCommand(const QString &menu)
{
    for (const MenuCommand &c : MenuTable())
        if (menu == QLatin1String(c.menu)) return &c;
    return nullptr;
}

// ---- Table B ---------------------------------------------------------------------------------
const std::vector<ButtonCommand> &ButtonTable()
{
    // Fields: button, panel, mode, runs. A row sets AnalysisMode only when its mode is not
    // KeepMode: btnKarnauhRefresh sets 5 (karnauh, as menuKarnauh does), while
    // btnFiltersShowHistory, btnKarnauhWinTotalHistory and btnShowFiltersHistory set 0, so later
    // table C changes re-run nothing. Two buttons may run one report: btnTrebleForecast and
    // btnKENOTriplets both run keno-triplets. The inert rows stop after the panel and keep runs at
    // "", and the BitBtn and imprint rows have "" as their panel.
    static const std::vector<ButtonCommand> table = {
        {"btnSaveTirazhi", "PanelTirazhi", KeepMode, "SaveDrawsFile"},
        {"btnSharyEnableClear", kMain, KeepMode, "SharyEnableClear"},
        {"btnSharyEnableAll", kMain, KeepMode, "SharyEnableAll"},
        {"btnPrognozNew", kMain, KeepMode, "forecast-new"},
        {"btnPrognozShow", kMain, KeepMode, "forecast-show"},
        {"btnPrognozFiltersClear", "PanelPrognoz", KeepMode, "ForecastFiltersClear"},
        {"btnFiltersShowHistory", "PanelPrognoz", 0, "filters-history"},
        {"btnAboutOK", "PanelAbout", KeepMode, "AboutOK"},
        {"btnSettingsSave", "PanelSettings", KeepMode, "SaveSettings"},
        {"btnSettingsCancel", "PanelSettings", KeepMode, "CancelSettings"},
        {"btnKarnauhRefresh", "PanelKarnauh", 5, "karnauh"},
        {"btnKarnauhWinTotalHistory", "PanelKarnauh", 0, "karnauh-history"},
        {"btnRepeatsStatistic", "PanelLastTira", KeepMode, "repeats-statistic"},
        {"btnIntervalsRefresh", "PanelIntervals", KeepMode, "intervals"},
        {"btnIntervalsSetSave", "PanelIntervals", KeepMode, "IntervalsSetSave"},
        {"btnSkipsParsec", "PanelSkips", KeepMode, "SkipsParsec"},
        {"btnSkipsRefresh", "PanelSkips", KeepMode, "skips"},
        {"btnSkipsFrequency", "PanelSkips", KeepMode, "skips-frequency"},
        {"btnKENOTriplets", "PanelKENO", KeepMode, "keno-triplets"},
        {"btnKENOTripletSkipsStatistic", "PanelKENO", KeepMode, "keno-triplet-skips"},
        {"btnKENOPrognozAuto", "PanelKENO", KeepMode, "keno-forecast"},
        {"btnKENORepeatsStatistic", "PanelKENO", KeepMode, "keno-repeats"},
        {"btnTrebleForecast", "PanelTreble", KeepMode, "keno-triplets"},
        {"btnKadryShow", "PanelKadry", KeepMode, "frames"},
        {"btnRangeStatClear", "PanelRangeStat", KeepMode, "RangeStatClear"},
        {"btnRangeStatReverse", "PanelRangeStat", KeepMode, "RangeStatReverse"},
        {"btnRangeStatRefresh", "PanelRangeStat", KeepMode, "rangestat"},
        {"btnMarkovClearRange1", "PanelMarkov", KeepMode, "MarkovClearRange1"},
        {"btnMarkovReversRange1", "PanelMarkov", KeepMode, "MarkovReverseRange1"},
        {"btnMarkovClearRange2", "PanelMarkov", KeepMode, "MarkovClearRange2"},
        {"btnMarkovReversRange2", "PanelMarkov", KeepMode, "MarkovReverseRange2"},
        {"btnMarkovRefresh", "PanelMarkov", KeepMode, "markov-ranges"},
        {"btnSliceShow", "PanelSlice", KeepMode, "slice"},
        {"btnSliceTotalWinHistory", "PanelSlice", KeepMode, "slice-history"},
        {"btnTripletsShow", "PanelTriplets", KeepMode, "triplets"},
        {"btnTripletsWinHistory", "PanelTriplets", KeepMode, "triplets-history"},
        {"btnKorniShow", "PanelKorni", KeepMode, "roots"},
        {"btnRandomNumberGenerator", "PanelRandomNumberGenerator", KeepMode, "rng"},
        {"btnEven5x36RNG", "PanelEven5x36", KeepMode, "even5x36"},
        {"btnFilterFromLastFromClipboard", "PanelFilterFromLast", KeepMode, "PastMatchesFromClipboard"},
        {"btnFilterFromLastFromPrognoz", "PanelFilterFromLast", KeepMode, "pastmatches-from-forecast"},
        {"btnFilterFromLastToClipboard", "PanelFilterFromLast", KeepMode, "PastMatchesToClipboard"},
        {"btnFilterFromLastRefresh", "PanelFilterFromLast", KeepMode, "pastmatches"},
        {"btnFilterFromLastShowHistory", "PanelFilterFromLast", KeepMode, "pastmatches-history"},
        {"btnDogonStart", "PanelDogon", KeepMode, "martingale"},
        {"btnNetOldCreate", "PanelNeuralNet", KeepMode, "net-old-create"},
        {"btnNetOldEducate", "PanelNeuralNet", KeepMode, "net-old-educate"},
        {"btnNetOldShow", "PanelNeuralNet", KeepMode, "net-old-show"},
        {"btnNetPrognoz", "PanelNeuralNet", KeepMode, "net-forecast"},
        {"btnNetNewCreate", "PanelNeuralNet", KeepMode, "net-new-create"},
        {"btnNetShow", "PanelNeuralNet", KeepMode, "net-show"},
        {"btnGoTest", "PanelTest", KeepMode, "test"},
        {"btnTestPrintBonusTable", "PanelTest", KeepMode, "bonus-table"},
        {"btnBasesRecognize", "PanelUpload", KeepMode, "BasesRecognize"},
        // The filters history panel's "Show" runs the history of the forecast panel's filters.
        {"btnShowFiltersHistory", "PanelFiltersHistory", 0, "filters-history"},
        // Inert buttons: a click does nothing.
        {"btnBasesUpload", "PanelUpload"},
        {"btnNetSave", "PanelNeuralNet"},
        {"btnNetLoad", "PanelNeuralNet"},
        {"btnNetEducation", "PanelNeuralNet"},
        {"btnNetEducationNext", "PanelNeuralNet"},
        {"btnNetEducationStop", "PanelNeuralNet"},
        {"btnKaruselGenerator", "PanelKarusel"},
        {"btnKaruselTest", "PanelKarusel"},
        {"btnTrebleShagiSeria", "PanelTreble"},
        {"btnTrebleAnalysis", "PanelTreble"},
        {"btnTripletsKarnauh", "PanelTriplets"},
        {"BitBtn2", ""},
        {"BitBtn3", ""},
        {"BitBtn4", ""},
        {"BitBtn5", ""},
        {"BitBtn6", ""},
        {"btnGenerateBalancedTira", "PanelEven5x36"},
        {"btnImprintsFrequency", ""},
        {"btnImprintsPoolCreate", ""},
        {"btnIntervalsAnalysys", "PanelIntervals"},
        {"btnKENORandomNumberGenerator", "PanelKENO"},
        {"btnBallsFrequencyFromTable", ""},
        {"btnKENOSmartForecast", "PanelKENO"},
    };
    // Same lifetime as MenuTable: built on first use and never changed, so FindButtonCommand's
    // pointers stay valid.
    return table;
}

// First exact match in table order, or nullptr for a name the table lacks. An inert button is
// found too, with an empty runs, so a found row does not by itself mean anything runs.
const ButtonCommand *FindButtonCommand(const QString &button)
{
    for (const ButtonCommand &b : ButtonTable())
        if (button == QLatin1String(b.button)) return &b;
    return nullptr;
}

// ---- Table C ---------------------------------------------------------------------------------
const std::vector<const char *> &RefreshControls()
{
    // Names of the option controls; for IsRefreshControl only membership counts, so their order is
    // free. seNextTira is the control whose maximum the SetsNextMax flag resets.
    static const std::vector<const char *> table = {
        "seNextTira",
        "seHotColdOkno", "seHotColdHistory", "checkHotColdFrequencyTable", "checkHotColdSort",
        "checkHotColdMarkov", "checkHotColdWinCode",
        "seSummaBallsHistory", "checkSummaBallsSort",
        "se65sys7Otstup", "se65sys7TiraCount", "se65sys7History", "se65sys7Sovpad",
        "seEvenHistory",
        "seSleepyHistory",
        "seFirstBallHistory", "checkFirstBallSort", "checkFirstBallSeriesShow", "checkFirstBallMarkov",
        "seDifferenceHistory", "checkDifferenceSource", "checkDifferenceWinCode",
        "sePositionsHistory", "sePositionsNumber", "checkPositionsSort",
        "seSumForBetsHistory", "CheckBox5",
        "checkRangeStatSort", "checkRangeStatStepsSort", "checkRangeStatSeries", "checkRangeStatSteps",
        "checkRangeStatMarkov",
        "seActivityHistory", "seActivityType", "cbActivityLevel",
        "seSliceHistory",
        "checkKarnauhShowWin", "comboKarnauhHotCold", "checkKarnauhWinSort",
        "seKENONumTiraStat", "seKENOIndentStat",
        "seRepeatsCount", "seRepeatsHistory", "seRepeatsOtstup",
        "seKadryHeight", "seKadryWidth", "seKadryMass",
    };
    return table;
}

// Linear scan with exact, case-sensitive comparison. A control missing here, such as
// checkIntervalsMarkov (handled by ControlEventTable), does not re-run the current report.
bool IsRefreshControl(const QString &name)
{
    for (const char *c : RefreshControls())
        if (name == QLatin1String(c)) return true;
    return false;
}

// ---- Table D ---------------------------------------------------------------------------------
const std::vector<ModeReport> &ModeTable()
{
    // Each mode appears once, so the first match RunsOfMode finds is the only one. Every mode here
    // has a table A row with the same mode and the same report, so an option change re-runs the
    // report the menu showed.
    static const std::vector<ModeReport> table = {
        {1, "tiramap"},     // draws map update (4.11)
        {2, "hotcold"},     // 4.1
        {5, "karnauh"},     // 4.5
        {7, "even"},        // 4.2
        {8, "repeats"},     // 4.6
        {9, "sleepy"},      // 4.2
        {10, "firstlast"},  // 4.4
        {11, "sum"}, // 4.3
        {13, "differences"}, // 4.7
        {19, "sumforbets"}, // 4.3
        {20, "frames"},     // 4.10
        // any other mode (0, 4, 18, 23, 24, 72, 75, 99): nothing
    };
    return table;
}

// The name is returned as a QString made from Latin-1; any unlisted mode, KeepMode (-1) included,
// gives an empty QString.
QString RunsOfMode(int mode)
{
    for (const ModeReport &m : ModeTable())
        if (m.mode == mode) return QString::fromLatin1(m.runs);
    return QString();
}

// ---- prCheckBoxClick, prComboChange, other events ---------------------------------------------
const std::vector<CheckBoxRule> &CheckBoxTable()
{
    // Fields: check, runs, unchecks. The two forecast filters name each other, so checking either
    // clears the other and neither runs anything; checkTiraMapShowNext only runs tiramap, on every
    // click, checked or not.
    static const std::vector<CheckBoxRule> table = {
        {"checkTiraMapShowNext", "tiramap"},
        {"checkFilterFirstLastAuto", "", "checkFilterFirstBall"},
        {"checkFilterFirstBall", "", "checkFilterFirstLastAuto"},
        // The seven check boxes of PanelTreble have no command.
    };
    // Built once and returned by reference, like every table in this file.
    return table;
}

// Fields: control, runs. The three calculator spin boxes all run calculator, the report
// menuCalculator runs. checkIntervalsMarkov runs intervals here and is not in table C, where mode
// 4 would re-run nothing anyway. seKarnauhParsec, seIntervalsSet and cbTestTypeSelect name window
// actions (CamelCase) rather than reports.
const std::vector<ControlEvent> &ControlEventTable()
{
    static const std::vector<ControlEvent> table = {
        // prComboChange
        {"seCalculatorDraw", "calculator"},
        {"seCalculatorLotto", "calculator"},
        {"seCalculatorBalls", "calculator"},
        {"seKarnauhParsec", "KarnauhParsec"},
        // other events
        {"seIntervalsSet", "IntervalsSetLoad"},
        {"checkIntervalsMarkov", "intervals"},
        {"cbTestTypeSelect", "TestSelect"},
    };
    return table;
}
