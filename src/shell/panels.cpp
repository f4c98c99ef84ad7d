// Panels as data: the registry of every panel table, look-ups, captions and the control values.
#include "shell/panels.h"

#include "forecast/prognoz_panel.h"

#include <QHash>
#include <algorithm>
#include <climits>

// ---------------------------------------------------------------------------------------------
// The registry: ONE list of every panel described as data. A unit that adds a panel defines
// `const PanelDef &XxxPanelDef();` in its own unit (next to its analysis), declares it in
// panels.h (section "Panel tables") and adds one line below. Order is only the order of --help.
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

// ---- look-ups ---------------------------------------------------------------------------------

namespace {
struct Index {
    QHash<QString, const PanelDef *> panels;
    QHash<QString, std::pair<const PanelDef *, const ControlDef *>> controls;
};

const Index &TheIndex()
{
    static const Index index = [] {
        Index ix;
        for (const PanelDef *p : AllPanelDefs()) {
            ix.panels.insert(QString::fromLatin1(p->name), p);
            for (const ControlDef &c : p->controls) {
                const QString n = QString::fromLatin1(c.name);
                if (!ix.controls.contains(n)) ix.controls.insert(n, {p, &c});
            }
        }
        return ix;
    }();
    return index;
}

bool ParseIntStrict(const QString &text, int *value)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) return false;
    *value = int(std::clamp<qlonglong>(v, INT_MIN, INT_MAX));
    return true;
}
} // namespace

const PanelDef *FindPanelDef(const QString &name)
{
    return TheIndex().panels.value(name, nullptr);
}

const ControlDef *FindControlDef(const QString &controlName, const PanelDef **panel)
{
    const auto &controls = TheIndex().controls;
    const auto it = controls.constFind(controlName);
    if (it == controls.constEnd()) {
        if (panel) *panel = nullptr;
        return nullptr;
    }
    if (panel) *panel = it->first;
    return it->second;
}

QString ControlCaption(const ControlDef &c, Lang lang) { return Tr(lang, c.eng, c.rus); }
QString PanelCaption(const PanelDef &p, Lang lang) { return Tr(lang, p.eng, p.rus); }

QStringList ComboItems(const ControlDef &c, Lang lang)
{
    const QString items = Tr(lang, c.itemsEng, c.itemsRus);
    if (items.isEmpty()) return {};
    return items.split(QLatin1Char('|'));
}

// ---- control values ---------------------------------------------------------------------------

QString ControlValues::Text(const QString &name) const
{
    const auto it = values_.constFind(name);
    if (it != values_.constEnd()) return *it;
    if (const ControlDef *c = FindControlDef(name)) return QString::fromUtf8(c->def);
    return QString();
}

int ControlValues::Int(const QString &name) const
{
    const ControlDef *c = FindControlDef(name);
    int v = 0;
    if (!ParseIntStrict(Text(name), &v)) {
        if (!c || !ParseIntStrict(QString::fromUtf8(c->def), &v)) v = 0;
    }
    if (c && c->kind == CtlKind::Spin && !(c->min == 0 && c->max == 0)) v = qBound(c->min, v, c->max);
    return v;
}

bool ControlValues::Bool(const QString &name) const
{
    const QString t = Text(name).trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    int v = 0;
    return ParseIntStrict(t, &v) && v != 0;
}

QString ValidateControlValue(const QString &name, const QString &value)
{
    const ControlDef *c = FindControlDef(name);
    if (!c) return QStringLiteral("unknown control \"%1\"").arg(name);
    int v = 0;
    switch (c->kind) {
    case CtlKind::Spin:
        if (!ParseIntStrict(value, &v))
            return QStringLiteral("%1 takes a whole number, not \"%2\"").arg(name, value);
        return QString(); // clamped into range when read
    case CtlKind::Check:
    case CtlKind::Radio:
        if (value.trimmed() != QLatin1String("0") && value.trimmed() != QLatin1String("1"))
            return QStringLiteral("%1 takes 0 or 1, not \"%2\"").arg(name, value);
        return QString();
    case CtlKind::Combo: {
        const int count = int(ComboItems(*c, Lang::Eng).size());
        if (!ParseIntStrict(value, &v) || v < 0 || (count > 0 && v >= count))
            return QStringLiteral("%1 takes an item index 0..%2, not \"%3\"")
                .arg(name)
                .arg(qMax(0, count - 1))
                .arg(value);
        return QString();
    }
    case CtlKind::Edit:
        return QString();
    case CtlKind::Button:
    case CtlKind::Label:
        break;
    }
    return QStringLiteral("%1 is not an option control").arg(name);
}
