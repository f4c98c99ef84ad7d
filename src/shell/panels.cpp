// The list of every panel table and the shell's own panels (PanelMain, PanelSettings).
#include "shell/panels.h"

#include "analyses/ChetnieAndSleepy.h"
#include "analyses/Difference.h"
#include "analyses/DrawsMap.h"
#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Intervals.h"
#include "analyses/Kadry.h"
#include "analyses/Karnauh.h"
#include "analyses/Keno.h"
#include "analyses/Repeats.h"
#include "analyses/Skips.h"
#include "analyses/RangeStat.h"
#include "analyses/Roots.h"
#include "analyses/Slice.h"
#include "analyses/Triplets.h"
#include "analyses/SummaBallsTira.h"
#include "forecast/filters_history.h"
#include "forecast/past_matches.h"
#include "forecast/prognoz_panel.h"
#include "tools/random_pool.h"
#include "tools/Calculator.h"
#include "tools/Dogon.h"
#include "tools/neuralnet.h"

// ---------------------------------------------------------------------------------------------
// The registry: ONE list of every panel described as data. A unit that adds a panel defines
// `const PanelDef &XxxPanelDef();` in its own unit (next to its analysis), declares it in its
// own header and adds one line below. Order is only the order of --help.
// ---------------------------------------------------------------------------------------------
const std::vector<const PanelDef *> &AllPanelDefs()
{
    static const std::vector<const PanelDef *> all = {
        &MainPanelDef(),       // shell: next draw, available numbers, forecast block
        &SettingsPanelDef(),   // shell: stored settings
        &FirstBallPanelDef(),  // analyses/FirstLastBall
        &SummaBallsPanelDef(), // analyses/SummaBallsTira
        &SumForBetsPanelDef(), // analyses/SummaBallsTira
        &HotColdPanelDef(),  // analyses/HotCold
        &EvenPanelDef(),     // analyses/ChetnieAndSleepy
        &SleepyPanelDef(),   // analyses/ChetnieAndSleepy
        &KarnauhPanelDef(),    // analyses/Karnauh
        &DifferencePanelDef(), // analyses/Difference
        &PrognozPanelDef(),    // forecast/prognoz_panel
        &RepeatsPanelDef(),    // analyses/Repeats (PanelLastTira)
        &SkipsPanelDef(),      // analyses/Skips
        &KenoPanelDef(),       // analyses/Keno
        &TreblePanelDef(),     // analyses/Skips (the Forecast button)
        &FiltersHistoryPanelDef(),        // forecast/filters_history
        &RandomNumberGeneratorPanelDef(), // tools/random_pool
        &Even5x36PanelDef(),              // tools/random_pool
        // Research reports.
        &RangeStatPanelDef(), // analyses/RangeStat
        &MarkovPanelDef(),    // analyses/RangeStat
        &SlicePanelDef(),     // analyses/Slice
        &TripletsPanelDef(),  // analyses/Triplets
        &KorniPanelDef(),     // analyses/Roots
        &CalculatorPanelDef(), // tools/Calculator
        &DogonPanelDef(),      // tools/Dogon
        &IntervalsPanelDef(),  // analyses/Intervals
        &KadryPanelDef(),      // analyses/Kadry
        &TiraMapPanelDef(),    // analyses/DrawsMap (the option of the draws map)
        &PastMatchesPanelDef(), // forecast/past_matches
        &NeuralNetPanelDef(),   // tools/neuralnet
    };
    return all;
}

// ---- the shell's own panels ------------------------------------------------------------------

const PanelDef &MainPanelDef()
{
    static const PanelDef def{
        "PanelMain", "", "",
        {
            {.name = "lbTirazhNext", .kind = CtlKind::Label, .eng = "Next Draw", .rus = "Тираж"},
            // Range set at run time: FirstDrawNumber .. NextDrawMax.
            {.name = "seNextTira", .kind = CtlKind::Spin, .min = 0, .max = 0, .def = "0",
             .hintEng = "The draw for which the analyses are computed",
             .hintRus = "Тираж, для которого выполняется анализ", .sameRow = true},
            {.name = "lbSharyEnable", .kind = CtlKind::Label, .eng = "Available numbers",
             .rus = "Доступные Шары"},
            {.name = "poleSharyEnable", .kind = CtlKind::Edit, .def = "",
             .hintEng = "Numbers the analyses and the forecast use; empty means all",
             .hintRus = "Шары для анализа и прогноза; пусто - все"},
            {.name = "btnSharyEnableClear", .kind = CtlKind::Button, .eng = "X", .rus = "X",
             .sameRow = true},
            {.name = "btnSharyEnableAll", .kind = CtlKind::Button, .eng = "All", .rus = "Все",
             .sameRow = true},
            // The forecast block (ShowForecastControls).
            {.name = "Label99", .kind = CtlKind::Label, .eng = "FORECAST:", .rus = "ПРОГНОЗ:"},
            {.name = "Label240", .kind = CtlKind::Label, .eng = "Forecasts number",
             .rus = "Число прогнозов"},
            {.name = "sePrognozNumCombiShow", .kind = CtlKind::Spin, .min = 1, .max = 500,
             .def = "20", .sameRow = true},
            {.name = "cbPrognozAuto", .kind = CtlKind::Check, .def = "0", .eng = "Auto choise",
             .rus = "Автовыбор", .sameRow = true},
            {.name = "btnPrognozNew", .kind = CtlKind::Button, .eng = "New", .rus = "Новый"},
            {.name = "btnPrognozShow", .kind = CtlKind::Button, .eng = "Show", .rus = "Показать",
             .sameRow = true},
        }};
    return def;
}

const PanelDef &SettingsPanelDef()
{
    static const PanelDef def{
        "PanelSettings", "Settings.", "Настройки.",
        {
            {.name = "Label73", .kind = CtlKind::Label, .eng = "First/Last Ball Auto",
             .rus = "Первый/Последний Шар Авто"},
            {.name = "Label69", .kind = CtlKind::Label, .eng = "Filter 1", .rus = "Фильтр 1"},
            {.name = "seSettingsFilter1", .kind = CtlKind::Spin, .min = 1, .max = 100, .def = "25",
             .sameRow = true},
            {.name = "Label72", .kind = CtlKind::Label, .eng = "Transparency % (1..99; 100)",
             .rus = "Прозрачность % (1..99; 100)", .sameRow = true},
            {.name = "Label70", .kind = CtlKind::Label, .eng = "Filter 2", .rus = "Фильтр 2"},
            {.name = "seSettingsFilter2", .kind = CtlKind::Spin, .min = 1, .max = 100, .def = "35",
             .sameRow = true},
            {.name = "Label74", .kind = CtlKind::Label, .eng = "Transparency % (1..99; 100)",
             .rus = "Прозрачность % (1..99; 100)", .sameRow = true},
            {.name = "Label71", .kind = CtlKind::Label, .eng = "Filter 3", .rus = "Фильтр 3"},
            {.name = "seSettingsFilter3", .kind = CtlKind::Spin, .min = 1, .max = 100, .def = "40",
             .sameRow = true},
            {.name = "Label75", .kind = CtlKind::Label, .eng = "Transparency % (1..99; 100)",
             .rus = "Прозрачность % (1..99; 100)", .sameRow = true},
            {.name = "btnSettingsSave", .kind = CtlKind::Button, .eng = "Save", .rus = "Сохранить"},
            {.name = "btnSettingsCancel", .kind = CtlKind::Button, .eng = "Cancel", .rus = "Отмена",
             .sameRow = true},
        }};
    return def;
}
