#pragma once
// Panels as data: each option panel is described once as a table of controls. The window
// builds widgets from it, the language switch relabels from it, the command line accepts every
// control by name (--set NAME=VALUE), and analyses read their options from a ControlValues map.
#include "common/types.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

enum class CtlKind { Spin, Check, Edit, Combo, Radio, Button, Label };

struct ControlDef {
    const char *name;          // objectName of the widget (seHotColdHistory, ...)
    CtlKind kind;
    int min = 0;               // spin range
    int max = 0;
    const char *def = "";      // default value as text: spin number, check/radio "0"/"1",
                               // edit text, combo index
    const char *eng = "";      // caption (check box, radio, button, label; the label before a
    const char *rus = "";      // spin or edit)
    const char *hintEng = "";
    const char *hintRus = "";
    const char *itemsEng = ""; // combo items separated by '|'
    const char *itemsRus = "";
    const char *group = "";    // radio group name
    bool sameRow = false;      // placed on the row of the previous control (a label before or
                               // after a spin, two buttons side by side)
};
// A spin with min == max == 0 has its range set at run time (seNextTira): no clamping.

struct PanelDef {
    const char *name;          // PanelHotCold, ...
    const char *eng;           // panel caption
    const char *rus;
    std::vector<ControlDef> controls;
};

// Every panel described as data, in one list (panels.cpp, AllPanelDefs: one line per panel).
const std::vector<const PanelDef *> &AllPanelDefs();

// ---- Panel tables. Each unit defines its panel's table in its own unit and declares it here.
const PanelDef &MainPanelDef();     // PanelMain
const PanelDef &SettingsPanelDef(); // PanelSettings
const PanelDef &HotColdPanelDef();  // PanelHotCold (analyses/HotCold)
const PanelDef &EvenPanelDef();     // PanelEven (analyses/ChetnieAndSleepy)
const PanelDef &SleepyPanelDef();   // PanelSleepy (analyses/ChetnieAndSleepy)
const PanelDef &FirstBallPanelDef();  // PanelFirstBall (analyses/FirstLastBall)
const PanelDef &SummaBallsPanelDef(); // PanelSummaBalls (analyses/SummaBallsTira)
const PanelDef &SumForBetsPanelDef(); // PanelSumForBets (analyses/SummaBallsTira)
const PanelDef &KarnauhPanelDef();    // PanelKarnauh (analyses/Karnauh)
const PanelDef &DifferencePanelDef(); // PanelDifference (analyses/Difference)

const PanelDef *FindPanelDef(const QString &name);
// The panel and control of a control name; nullptr when unknown.
const ControlDef *FindControlDef(const QString &controlName, const PanelDef **panel = nullptr);
QString ControlCaption(const ControlDef &c, Lang lang);
QString PanelCaption(const PanelDef &p, Lang lang);
QStringList ComboItems(const ControlDef &c, Lang lang);

// Name -> value map of control values (as text). Unknown names read as their default when the
// control is described, otherwise as empty / 0 / false.
class ControlValues {
public:
    void Set(const QString &name, const QString &value) { values_[name] = value; }
    void SetInt(const QString &name, int value) { values_[name] = QString::number(value); }
    void SetBool(const QString &name, bool value) { values_[name] = value ? QStringLiteral("1") : QStringLiteral("0"); }
    bool Has(const QString &name) const { return values_.contains(name); }
    QString Text(const QString &name) const;
    int Int(const QString &name) const;    // spins are clamped to their described range
    bool Bool(const QString &name) const;
    const QHash<QString, QString> &All() const { return values_; }

private:
    QHash<QString, QString> values_;
};

// Checks NAME=VALUE against the panel tables: known control, spin value an integer (clamped
// into range), check 0/1. Returns an error text, or empty when accepted.
QString ValidateControlValue(const QString &name, const QString &value);
