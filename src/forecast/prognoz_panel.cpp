/*
 * Describes the forecast filter panel as a control list, and supplies the pure helpers that name
 * the free-range controls, list the values the clear button writes and pick the first/last box to
 * uncheck. PrognozPanelDef builds its definition once and hands out a reference to it.
 * ANY_RANGE_ROW expands each free range into four controls: box, range text, label and Win text.
 * It is undefined straight after the definition so it cannot reach later code. The name helpers
 * build the same strings the macro spells by stringizing, so the two must stay in step for the
 * cleared values to reach real controls.
 */
#include "forecast/prognoz_panel.h"

namespace {

// One row of a free range: box, range text, "Win" label, Win text.
#define ANY_RANGE_ROW(I, LABEL)                                                                   \
    {.name = "checkFilterAnyRange" #I, .kind = CtlKind::Check, .def = "0",                        \
     .eng = "Any range " #I, .rus = "Произвольный ряд " #I},                                      \
        {.name = "poleFilterAnyRange" #I, .kind = CtlKind::Edit, .def = "", .sameRow = true},     \
        {.name = LABEL, .kind = CtlKind::Label, .eng = "Win", .rus = "Win", .sameRow = true},     \
        {.name = "poleFilterAnyRange" #I "Win", .kind = CtlKind::Edit, .def = "", .sameRow = true}

} // namespace

// The definition is a function-local static, so it is built on the first call only, with
// initialization that C++ makes thread-safe. The returned reference stays valid for the rest of
// the program.
const PanelDef &PrognozPanelDef()
{
    // Controls are listed in panel order. Every check box defaults to "0" (unchecked), and each
    // text defaults to a sample range or code. Per the filters header, SetFilters uses that
    // default when a control is missing from the panel values, so changing a default here changes
    // the filter applied in that case.
    static const PanelDef def{
        "PanelPrognoz", "", "",
        {
            {.name = "checkFilterEven", .kind = CtlKind::Check, .def = "0", .eng = "Even",
             .rus = "Четные"},
            {.name = "poleFilterChetnie", .kind = CtlKind::Edit, .def = " 1 .. 4", .sameRow = true},
            {.name = "checkFilterSleepy", .kind = CtlKind::Check, .def = "0", .eng = "Consecutive",
             .rus = "Слипы"},
            {.name = "poleFilterSleepy", .kind = CtlKind::Edit, .def = " 0 1", .sameRow = true},
            {.name = "checkFilterSumBalls", .kind = CtlKind::Check, .def = "0", .eng = "Sum",
             .rus = "Сумма Шаров"},
            {.name = "poleFilterSumBalls", .kind = CtlKind::Edit, .def = " 72 .. 107 120 .. 124",
             .sameRow = true},
            {.name = "checkFilterFirstBall", .kind = CtlKind::Check, .def = "0",
             .eng = "First / Last Ball", .rus = "Первый / Последний Шар"},
            {.name = "poleFilterFirstBall", .kind = CtlKind::Edit, .def = " 1 .. 10 / 25 .. 36",
             .sameRow = true},
            {.name = "checkFilterFirstLastAuto", .kind = CtlKind::Check, .def = "0", .eng = "Auto",
             .rus = "Авто", .sameRow = true},
            {.name = "checkFilterHotCold", .kind = CtlKind::Check, .def = "0",
             .eng = "Hot / Warm / Cold", .rus = "Горячие / Теплые / Холодные"},
            {.name = "poleFilterHotCold", .kind = CtlKind::Edit, .def = "212  122  0XX ",
             .sameRow = true},
            {.name = "checkFilterDifferences", .kind = CtlKind::Check, .def = "0",
             .eng = "Differences", .rus = "Разницы"},
            {.name = "poleFilterDifferences", .kind = CtlKind::Edit, .def = "211  121  0XX",
             .sameRow = true},
            {.name = "lbKarnauhAutoFilter", .kind = CtlKind::Label, .eng = "Karnauh AutoFilter",
             .rus = "Карнаух АвтоФильтр"},
            {.name = "checkKarnauhAutoFilter2", .kind = CtlKind::Check, .def = "0", .eng = "= 2",
             .rus = "= 2", .sameRow = true},
            {.name = "checkKarnauhAutoFilter3", .kind = CtlKind::Check, .def = "0", .eng = "= 3+",
             .rus = "= 3+", .sameRow = true},
            {.name = "btnPrognozFiltersClear", .kind = CtlKind::Button, .eng = "X", .rus = "X",
             .hintEng = "Clear Filters", .hintRus = "Очистить Фильтры", .sameRow = true},
            // The filters history (used by the bonus table / filters history report).
            {.name = "lbFiltersHistory", .kind = CtlKind::Label, .eng = "Filters History",
             .rus = "История Фильтров"},
            {.name = "seFiltersHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999,
             .def = "100", .sameRow = true},
            {.name = "btnFiltersShowHistory", .kind = CtlKind::Button, .eng = "Show",
             .rus = "Show", .sameRow = true},
            ANY_RANGE_ROW(0, "Label108"),
            ANY_RANGE_ROW(1, "Label107"),
            ANY_RANGE_ROW(2, "Label109"),
            ANY_RANGE_ROW(3, "Label110"),
            ANY_RANGE_ROW(4, "Label8"),
            ANY_RANGE_ROW(5, "Label111"),
            ANY_RANGE_ROW(6, "Label112"),
            ANY_RANGE_ROW(7, "Label114"),
            ANY_RANGE_ROW(8, "Label113"),
            ANY_RANGE_ROW(9, "Label131"),
        }};
    return def;
}

#undef ANY_RANGE_ROW

// For i = 3 this gives checkFilterAnyRange3, the same name ANY_RANGE_ROW(3, …) spells. i is not
// range-checked, so 10 yields a name no control in the panel has.
QString AnyRangeCheckName(int i) { return QStringLiteral("checkFilterAnyRange") + QString::number(i); }
QString AnyRangeEditName(int i) { return QStringLiteral("poleFilterAnyRange") + QString::number(i); }
// The Win name is the edit name with "Win" appended, e.g. poleFilterAnyRange3Win, matching the
// fourth control of each macro row.
QString AnyRangeWinName(int i) { return AnyRangeEditName(i) + QStringLiteral("Win"); }

// Builds 45 pairs in this order: the nine fixed boxes, the ten range boxes, the six fixed texts,
// the ten range texts, then the ten Win texts. Boxes are set to "0" and texts to an empty string.
// The panel's labels, spin box and buttons are not included, so the filters-history count keeps
// its value.
QList<QPair<QString, QString>> PrognozFiltersClearedValues()
{
    using namespace PrognozCtl;
    QList<QPair<QString, QString>> v;
    const QString off = QStringLiteral("0");
    for (const char *box : {CheckEven, CheckSleepy, CheckSum, CheckFirstBall, CheckFirstLastAuto,
                            CheckHotCold, CheckDifferences, CheckKarnauh2, CheckKarnauh3})
        v.append({QString::fromLatin1(box), off});
    for (int i = 0; i < 10; ++i) v.append({AnyRangeCheckName(i), off});
    // Only six texts are cleared here, because the first/last auto box and the two Karnauh boxes
    // have no text of their own.
    for (const char *edit : {EditEven, EditSleepy, EditSum, EditFirstBall, EditHotCold, EditDifferences})
        v.append({QString::fromLatin1(edit), QString()});
    for (int i = 0; i < 10; ++i) v.append({AnyRangeEditName(i), QString()});
    for (int i = 0; i < 10; ++i) v.append({AnyRangeWinName(i), QString()});
    return v;
}

// Only checking a box moves its partner. Unchecking either box, or clicking any other box, returns
// an empty name. The two first/last boxes are the only pair, so at most one of them stays checked
// after a click.
QString FirstLastBoxToUncheck(const QString &clickedBox, bool nowChecked)
{
    if (!nowChecked) return {};
    if (clickedBox == QLatin1String(PrognozCtl::CheckFirstBall))
        return QString::fromLatin1(PrognozCtl::CheckFirstLastAuto);
    if (clickedBox == QLatin1String(PrognozCtl::CheckFirstLastAuto))
        return QString::fromLatin1(PrognozCtl::CheckFirstBall);
    return {};
}
