// Interface language tables.
#include "shell/language.h"

// Tr chooses between the row's English and Russian texts by lang. A row whose two texts are equal
// reads the same in either language.
QString CaptionText(const CaptionRow &row, Lang lang) { return Tr(lang, row.eng, row.rus); }

// Callers read the rows in the listed order. WindowCaption stops at the first Text row that names
// a control, so if a control were listed twice, only its first caption would be found there.
const std::vector<CaptionRow> &LanguageTable()
{
    using P = CaptionProp;
    // Each row is {control, property, English, Russian}. The vector is built once, on the first
    // call, as a function-local static, so the returned reference stays valid for the rest of the
    // program. The language guarantees that this first initialisation runs only once, even when
    // several threads call at the same time. PanelMain and PanelEmpty carry empty texts in both
    // languages, so WindowCaption gives them an empty string, just as it does for an unlisted
    // control.
    static const std::vector<CaptionRow> table = {
        // The Draws panel.
        {"PanelTirazhi", P::Text, "Draws result.", "Результаты тиражей."},
        {"lbTirazhi", P::Text, "In draw order", "В порядке выпадения"},
        {"lbTirazhiUp", P::Text, "In numerical order", "Упорядоченные"},
        {"btnSaveTirazhi", P::Text, "Save", "Сохранить"},
        // The draws map panel.
        {"PanelTiraMap", P::Text, "Draws map.", "Карта тиражей."},
        {"checkTiraMapShowNext", P::Text, "Show next", "Показывать следующие"},
        // Captions of the analysis and tool panels (their controls are in their panel tables).
        {"PanelHotCold", P::Text, "Hot. Warm. Cold.", "Горячие. Теплые. Холодные."},
        {"PanelEven", P::Text, "Even.", "Четные."},
        {"PanelSleepy", P::Text, "Consecutive numbers.", "Слипы."},
        {"PanelFirstBall", P::Text, "First Ball / Last Ball.", "Первый Шар / Последний Шар."},
        {"PanelSummaBalls", P::Text, "Sum.", "Сумма Шаров."},
        {"PanelLastTira", P::Text, "Repeats.", "Повторы."},
        {"PanelIntervals", P::Text, "Intervals.", "Интервалы."},
        {"PanelDifference", P::Text, "Differences.", "Разницы."},
        {"PanelKarnauh", P::Text, "Karnauh.", "Карнаух."},
        {"PanelKadry", P::Text, "Frames.", "Кадры."},
        {"PanelSkips", P::Text, "Skips.", "Пропуски."},
        {"PanelRangeStat", P::Text, "Range statistic.", "Статистика ряда."},
        {"PanelMarkov", P::Text, "Markov Chains.", "Цепи Маркова."},
        {"PanelRandomNumberGenerator", P::Text, "Random Number Generator.", "Генератор Случайных Чисел."},
        // PanelMain: empty in both languages. The Settings panel: its panel table.
        {"PanelMain", P::Text, "", ""},
        {"PanelEmpty", P::Text, "", ""},
        // The About panel (texts are ours).
        {"PanelAbout", P::Text, "Drawmancer", "Drawmancer"},
        {"labelWebSite", P::Text, "WWW:", "WWW:"},
        {"labelEMail", P::Text, "E-mail:", "E-mail:"},
        {"labelNotice", P::Text, "Version 3.13. Draw statistics and forecasts for lotteries of K numbers out of N.",
         "Версия 3.13. Статистика тиражей и прогнозы для лотерей K из N."},
        {"btnAboutOK", P::Text, "OK", "OK"},
        // Hints.
        {"btnSkipsParsec", P::Hint, "Parsec", "Парсек"},
        {"btnPrognozFiltersClear", P::Hint, "Clear Filters", "Очистить Фильтры"},
    };
    return table;
}

// A linear scan of LanguageTable that looks only at Text rows. Hint rows are skipped, so
// "btnSkipsParsec" yields an empty caption even though it is listed. For example, "PanelEven"
// asked for in Russian returns "Четные.", and in English "Even.".
QString WindowCaption(const QString &control, Lang lang)
{
    // Control names are compared case-sensitively against the row's Latin-1 name. The first
    // matching Text row wins.
    for (const CaptionRow &r : LanguageTable())
        if (r.prop == CaptionProp::Text && control == QLatin1String(r.control)) return CaptionText(r, lang);
    // An empty result cannot tell an unlisted control from one listed with an empty caption, such
    // as PanelMain.
    return QString();
}

// The menu is one flat list. Nesting is given only by each item's depth relative to the item that
// follows it, so the order of the entries is what builds the menus.
const std::vector<MenuItemDef> &MenuTree()
{
    // Rows are {name, depth, English, Russian, enabled, visible}, and the last two default to
    // true. One trailing false, as on menuKarusel, leaves an item listed but disabled. Two falses,
    // as on menuHiLo, also hide it. menuReopen at depth 1 followed by menuReopen01..04 at depth 2
    // makes Reopen a sub-menu of File. menuTirazhi at depth 0 followed directly by menuAnalysis at
    // depth 0 is a bar item with no sub-menu. menuLanguage shows the language it switches to, so
    // its English caption is the Russian word and its Russian caption the English one.
    static const std::vector<MenuItemDef> tree = {
        {"menuFile", 0, "File", "Файл"},
        {"menuLottoNew", 1, "New Lottery", "Новая лотерея"},
        {"menuReopen", 1, "Reopen", "Открыть"},
        {"menuReopen01", 2, "1: ", "1: "},
        {"menuReopen02", 2, "2: ", "2: "},
        {"menuReopen03", 2, "3: ", "3: "},
        {"menuReopen04", 2, "4: ", "4: "},
        {"-", 1, "", ""},
        {"menuExport", 1, "Export", "Экспорт"},
        {"menuExportClipBoard", 2, "Clipboard", "Буфер"},
        {"menuExportExcel", 2, "Excel", "Excel"},
        {"menuExportWord", 2, "Word", "Word"},
        {"menuExportCsv", 2, "CSV file", "Файл CSV"}, // a file every system opens
        {"-", 1, "", ""},
        {"menuExit", 1, "Exit", "Выход"},
        {"menuTirazhi", 0, "Draws", "Тиражи"},
        {"menuAnalysis", 0, "Analysis", "Анализ"},
        {"menuTiraMap", 1, "Draws map", "Карта тиражей"},
        {"menuHotCold", 1, "Hot / Warm / Cold", "Горячие / Теплые / Холодные"},
        {"menuEven", 1, "Even", "Четные"},
        {"menuSleepy", 1, "Consecutive numbers", "Слипы"},
        {"menuFirstBall", 1, "First / Last Ball", "Первый / Последний Шар"},
        {"menuKarnauh", 1, "Karnauh", "Карнаух"},
        {"menuSummaBalls", 1, "Sum", "Сумма Шаров"},
        {"menuKadry", 1, "Frames", "Кадры"},
        {"menuIntervals", 1, "Intervals", "Интервалы"},
        {"menuRepeats", 1, "Repeats", "Повторы"},
        {"menuDifference", 1, "Differences", "Разницы"},
        {"menuPrognoz", 0, "Forecast", "Прогноз"},
        {"menuPrognozCombi", 1, "Combinations", "Комбинации"},
        {"menuRandomNumberGenerator", 1, "Random Number Generator", "Генератор Случайных Чисел"},
        {"menuProfi", 0, "Advanced", "Профи"},
        {"menuCalculator", 1, "Calculator", "Калькулятор"},
        {"menuKarusel", 1, "Wheeling systems", "Карусели", false},
        {"menuDogon", 1, "Martingale strategy", "Догон"},
        {"menuSkips", 1, "Skips", "Пропуски"},
        {"menuRangeStat", 1, "Range statistic", "Статистика ряда"},
        {"menuMarkovChains", 1, "Markov Chains", "Цепи Маркова"},
        {"-", 1, "", ""},
        {"menuSettings", 1, "Settings", "Настройки"},
        {"menuResearches", 0, "Researches", "Researches"},
        {"menuBasesUpload", 1, "Обновление баз", "Обновление баз"},
        {"menuTriplets", 1, "Триплеты", "Триплеты"},
        {"menuKorni", 1, "Корни", "Корни"},
        {"menuKENO", 1, "KENO", "KENO"},
        {"menuSlice", 1, "Slice", "Срезы"},
        {"menuField", 1, "Field", "Field"},
        {"menuFotons", 1, "Fotons", "Fotons"},
        {"menuNewIdeas", 1, "Идеи", "Идеи"},
        {"menuMixer", 2, "Mixer", "Mixer"},
        {"menuSpectrum", 2, "Spectrum", "Spectrum"},
        {"menuMetki", 2, "Metki", "Metki"},
        {"menuSumPairs", 2, "Sum of pairs", "Sum of pairs", false},
        {"menuAnalizHotBalls", 2, "Hot balls", "Hot balls", false},
        {"menuPopUpBalls", 2, "Pop-up balls", "Pop-up balls", false},
        {"menuAnalizHotKarnauh", 2, "Hot Karnauh", "Hot Karnauh", false},
        {"menuAnalizFields", 2, "Fields", "Fields", false},
        {"menuPairs", 2, "Pairs", "Pairs", false},
        {"menuOrdinaty", 2, "Ordinates", "Ordinates", false},
        {"menuGroups", 2, "Groups", "Groups", false},
        {"menuCaterpillar", 1, "Caterpillar", "Гусеница"},
        {"menuNeuralNet", 1, "Нейронная сеть", "Нейронная сеть"},
        {"menu49s", 1, "Lotto 49s", "Lotto 49s"},
        {"menuTotalValue", 2, "Total Value", "Total Value"},
        {"menuHiLoOddEven", 2, "HiLo / OddEven", "HiLo / OddEven"},
        {"menuBonusBallColour", 2, "Bonus Ball Colour", "Bonus Ball Colour", false},
        {"menuHiLo", 2, "HiLo", "HiLo", false, false},
        {"menu65sys7", 2, "6/5 sys 7", "6/5 sys 7", false, false},
        {"menuPrognoz65sys7", 2, "Forecast 6/5 sys 7", "Forecast 6/5 sys 7", false, false},
        {"menuAnalizOddEvenG", 2, "OddEven G", "OddEven G", false, false},
        {"menuAnalizHiLoM", 2, "HiLo M", "HiLo M", false, false},
        {"menuAnalizOddEvenM", 2, "OddEven M", "OddEven M", false, false},
        {"menuSingle", 2, "Single", "Single", false, false},
        {"menuPrognozSingle", 2, "Forecast Single", "Forecast Single", false, false},
        {"menuDoubleKarnauh", 2, "Double Karnauh", "Double Karnauh", false, false},
        {"menuGride", 2, "Gride", "Gride", false, false},
        {"menuPrognozTreble", 2, "Forecast Treble", "Forecast Treble", false, false},
        {"menuTreble", 1, "Treble", "Treble"},
        {"menuExtractor", 1, "Extractor", "Extractor"},
        {"menuPositions", 1, "Positions", "Positions"},
        {"menuPrognozKarnauh", 1, "Forecast Karnauh", "Forecast Karnauh", false, false},
        {"menuTables", 1, "Tables", "Tables"},
        {"menuCodes", 1, "Codes", "Codes"},
        {"menuSharyCount", 1, "Numbers count", "Numbers count"},
        {"menuCodesAuto", 1, "Codes Auto", "Codes Auto"},
        {"menuRain", 1, "Rain", "Rain"},
        {"menuPrognozDouble", 1, "Forecast Double", "Forecast Double"},
        {"menuFilterFromLast", 1, "Past matches", "Past matches"},
        {"menuSumForBets", 1, "Sum for Bets", "Sum for Bets"},
        {"menuIntervalsProf", 1, "Интервалы (Проф)", "Интервалы (Проф)"},
        {"menuWinCodes", 1, "WinCodes", "WinCodes"},
        {"menuTest", 1, "Test", "Test"},
        {"menuEven5x36", 1, "Четные 5х36", "Четные 5х36"},
        {"menuActivity", 1, "Activity", "Activity"},
        {"menuFiltersHistory", 1, "История Фильтров", "История Фильтров"},
        {"menuHelp", 0, "Help", "Помощь"},
        {"menuAbout", 1, "About", "О программе"},
        {"menuSpacer", 0, "         ", "         ", false},
        // Names the language it switches to.
        {"menuLanguage", 0, "Русский", "English"},
    };
    // The same static list on every call, so pointers taken from it by FindMenuItem never dangle.
    return tree;
}

// A linear search by name. It returns a pointer into the static tree, which stays valid for the
// whole program, or nullptr when no item has that name.
const MenuItemDef *FindMenuItem(const QString &name)
{
    // Every separator is named "-", so looking up "-" only ever finds the first separator, the one
    // under Reopen.
    for (const MenuItemDef &m : MenuTree())
        if (name == QLatin1String(m.name)) return &m;
    return nullptr;
}

// Picks the item's caption for lang through Tr. menuExit gives "Exit" or "Выход", and menuReopen01
// gives "1: " in both languages.
QString MenuCaption(const MenuItemDef &item, Lang lang) { return Tr(lang, item.eng, item.rus); }

QString AboutMailUrl()
{
    // The address is put in as it stands, with no percent-encoding, and is followed by a fixed
    // subject query.
    return QStringLiteral("mailto:") + QLatin1String(AboutEMail) + QStringLiteral("?subject=about_Drawmancer");
}
