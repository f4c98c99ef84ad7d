#pragma once
// Panels as data: each option panel is described once as a table of controls. The window
// builds widgets from it, the language switch relabels from it, the command line accepts every
// control by name (--set NAME=VALUE), and analyses read their options from a ControlValues map.
// An analysis declares its own panel table (`const PanelDef &XxxPanelDef();`) in its own header.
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
    bool disabled = false;     // shown disabled: the user cannot change or click it (and the
                               // command line refuses to check it)
};
// A spin with min == max == 0 has its range set at run time (seNextTira): no clamping.

struct PanelDef {
    const char *name;          // PanelHotCold, ...
    const char *eng;           // panel caption
    const char *rus;
    std::vector<ControlDef> controls;
};

// Every panel of the program, in one list. The list belongs to the application shell, which
// knows every panel (src/shell/panels.cpp); the look-ups below search it. Code on this floor and
// the analyses never need the list itself: an analysis only describes its own panel.
const std::vector<const PanelDef *> &AllPanelDefs();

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

// A whole number: optional blanks around, an optional sign, then ASCII digits only. A number
// beyond the int range, however long, saturates to INT_MIN / INT_MAX (as a spin clamps what is
// typed), so 2^31 and 10^30 are treated alike. False for anything else.
bool ParseIntSaturating(const QString &text, int *value);

// Checks NAME=VALUE against the panel tables: known control, spin value an integer (clamped
// into range), check 0/1. Returns an error text, or empty when accepted.
QString ValidateControlValue(const QString &name, const QString &value);
