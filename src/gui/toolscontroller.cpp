/*
 * Fills the calculator label from its three spins. The constructor registers UpdateCalculator
 * under CalculatorCommand. Each run reads seCalculatorDraw, seCalculatorLotto and
 * seCalculatorBalls into CalculatorOptions and writes CalculatorText into lbNumbOfCombi.
 */
#include "gui/toolscontroller.h"

#include "gui/mainform.h"
#include "tools/Calculator.h"

#include <QLabel>
#include <QSpinBox>

ToolsController::ToolsController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("ToolsController"));
    form_.RegisterAction(QLatin1String(CalculatorCommand), [this] { UpdateCalculator(); });
}

void ToolsController::UpdateCalculator()
{
    auto value = [this](const char *name, int def) {
        auto *spin = qobject_cast<QSpinBox *>(form_.Control(QLatin1String(name)));
        // A missing spin keeps CalculatorOptions' default for that field.
        return spin ? spin->value() : def;
    };
    CalculatorOptions o;
    o.K = value("seCalculatorDraw", o.K);
    o.N = value("seCalculatorLotto", o.N);
    o.M = value("seCalculatorBalls", o.M);
    if (auto *label = qobject_cast<QLabel *>(form_.Control(QStringLiteral("lbNumbOfCombi"))))
        label->setText(CalculatorText(o, form_.State().lang));
}
