#pragma once
// Builds an option panel's widgets from its PanelDef (panels.h): every widget's objectName is the
// control's name. Relabels a built panel for a language, and reads/writes control values by name.
#include "shell/panels.h"
#include <QGroupBox>

class QWidget;

// A panel: a group box whose title is the panel caption.
QGroupBox *MakePanel(const QString &name, QWidget *parent);
// Fills `panel` with the controls of `def` in rows (sameRow joins the previous row), flowing
// into a new column after `rowsPerColumn` rows.
void BuildPanelControls(QGroupBox *panel, const PanelDef &def, int rowsPerColumn = 7);
// Captions, hints and combo items of `def` in `lang`. Combo boxes whose items differ by language
// get their items anew, with the first selected.
void RelabelPanel(QGroupBox *panel, const PanelDef &def, Lang lang);

// The value of a control widget as text (spin: its text; check/radio: "1"/"0"; combo: index;
// edit: text). Empty for an unknown widget.
QString WidgetValueText(const QWidget *w);
// Sets a control widget from text; returns false when the widget cannot take it.
bool SetWidgetValueText(QWidget *w, const QString &value);
// Every described control found under `root`, with its current value.
ControlValues ReadControlValues(const QWidget *root);
