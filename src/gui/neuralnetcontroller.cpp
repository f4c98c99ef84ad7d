/*
 * Connects the neural-network panel to the main window. The constructor registers six window
 * actions that call this controller's methods, and it adjusts a few of the panel's controls. Every
 * action returns early while the form is busy, and Create, Educate and Forecast also need a
 * lottery with positive K and N. Educate and Forecast run through RunTraining. It disables the
 * training controls, runs the work as the form's long work, and then restores each control's
 * earlier enabled state. Seeds come from an injected source or from the clock.
 */
#include "gui/neuralnetcontroller.h"

#include "forecast/prognoz_engine.h"
#include "gui/mainform.h"
#include "gui/reportview.h"

#include <QComboBox>
#include <QPointer>
#include <QSpinBox>
#include <vector>

namespace {
// This is the panel that long work and the busy guards mark.
const QString kPanel = QStringLiteral("PanelNeuralNet");

// The controls of the boxes "Параметры обучения нейронной сети", "Load/Save" and "Сеть" and the
// forecast button: disabled while the network trains (the box "Нейронная Сеть" stays enabled).
const char *const kTrainingControls[] = {
    "seNetOkno", "seEpochs", "seSigmoid", "seMoment", "seEducation", "btnNetOldEducate", "seHiddenLayers",
    "seNetKadrHeight", "seNetKadrWidth", "seNetKadrMass", "btnNetOldCreate", "btnNetOldShow", "btnNetPrognoz",
    "seNetNumber", "btnNetSave", "btnNetLoad", "RichEditShowResult"};
} // namespace

NeuralNetController::NeuralNetController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("NeuralNetController"));
    // Registering under the dispatch table's `runs` names makes the panel's buttons reach these
    // methods.
    form_.RegisterAction(QStringLiteral("net-old-create"), [this] { Create(); });
    form_.RegisterAction(QStringLiteral("net-old-educate"), [this] { Educate(); });
    form_.RegisterAction(QStringLiteral("net-old-show"), [this] { ShowNet(); });
    form_.RegisterAction(QStringLiteral("net-forecast"), [this] { Forecast(); });
    form_.RegisterAction(QStringLiteral("net-new-create"), [this] { NewObject(); });
    form_.RegisterAction(QStringLiteral("net-show"), [this] { ShowObject(); });
    // The frame width goes 3, 5, ... 25 like that of the Frames panel.
    if (auto *width = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seNetKadrWidth")))) width->setSingleStep(2);
    // The titles of the panel's boxes in bold; the type combo as wide as its item.
    for (const char *title : {"lbNetEducationBox", "lbNetBox", "lbNeuralNetBox", "lbNetLoadSaveBox"})
        if (QWidget *label = form_.Control(QString::fromLatin1(title))) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
    if (auto *combo = qobject_cast<QComboBox *>(form_.Control(QStringLiteral("comboNetType"))))
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

bool NeuralNetController::HasLottery() const
{
    const Lottery &l = form_.State().lottery;
    // While no lottery is loaded, K or N is zero, and the methods that build frames from draws do
    // nothing.
    return l.K > 0 && l.N > 0;
}

int NeuralNetController::NextDraw() const
{
    auto *spin = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seNextTira")));
    // Without the spin box, the lottery's nextDrawMax is used instead.
    return spin ? spin->value() : form_.State().lottery.nextDrawMax;
}

std::uint32_t NeuralNetController::NextSeed() { return seedSource_ ? seedSource_() : Lcg32::ClockSeed(); }

bool NeuralNetController::RunTraining(const std::function<void(const ProgressFn &)> &work)
{
    // Each control keeps its own earlier state, so a control that was already disabled stays
    // disabled afterwards. QPointer lets the restore step skip a control that was destroyed during
    // the work.
    std::vector<std::pair<QPointer<QWidget>, bool>> saved;
    for (const char *name : kTrainingControls)
        if (QWidget *w = form_.Control(QString::fromLatin1(name))) {
            saved.push_back({w, w->isEnabled()});
            w->setEnabled(false);
        }
    const bool done = form_.RunLongWork(form_.Panel(kPanel),
                                        Tr(form_.State().lang, "Training the neural network", "Обучение нейронной сети"),
                                        work);
    for (const auto &[w, enabled] : saved)
        if (w) w->setEnabled(enabled);
    return done;
}

void NeuralNetController::Create()
{
    if (form_.Busy().IsBusy() || !HasLottery()) return;
    const NeuralNetOptions o = NeuralNetOptions::FromValues(form_.CurrentValues());
    // Create sizes the network's frame fields, and the training set then reads them. The set is
    // built only to count its examples for the message.
    net_.Create(o, NextSeed());
    const std::vector<NetExample> set =
        BuildTrainingSet(form_.State().lottery, NextDraw(), o.okno, net_.KadrWidth, net_.KadrHeight, net_.KadrMass);
    form_.TheShell().Ask().Message(NetCreateMessage(set));
    // A report of one empty line clears the view.
    Report empty;
    empty.Add(QString());
    form_.ResultView()->ShowReport(empty);
}

void NeuralNetController::Educate()
{
    if (form_.Busy().IsBusy() || !HasLottery() || !net_.Exists()) return;
    const Lottery &lottery = form_.State().lottery;
    const NeuralNetOptions o = NeuralNetOptions::FromValues(form_.CurrentValues());
    // The frames take the network's own width and height: its inputs were sized by them.
    const std::vector<NetExample> set =
        BuildTrainingSet(lottery, NextDraw(), o.okno, net_.KadrWidth, net_.KadrHeight, o.kadrMass);
    // The cancel message reports this value, returned by TrainWorkingNet inside the work, against
    // o.epochs, for example "after 40 of 100 epochs".
    int epochs = 0;
    const bool done = RunTraining([&](const ProgressFn &progress) { epochs = TrainWorkingNet(net_, lottery, set, o, progress); });
    if (!done)
        form_.TheShell().Ask().Message(Tr(form_.State().lang,
                                          "Training cancelled after %1 of %2 epochs. The network keeps what it has learnt.",
                                          "Обучение прервано после %1 эпох из %2. Сеть сохраняет то, чему обучилась.")
                                           .arg(epochs)
                                           .arg(o.epochs));
}

void NeuralNetController::ShowNet()
{
    if (form_.Busy().IsBusy() || !net_.Exists()) return;
    // The guard keeps the panel marked busy while the report is shown.
    BusyGuard busy(form_.Busy(), form_.Panel(kPanel));
    form_.ResultView()->ShowReport(NetStateReport(net_));
}

void NeuralNetController::Forecast()
{
    if (form_.Busy().IsBusy() || !HasLottery()) return;
    const Lottery &lottery = form_.State().lottery;
    const NeuralNetOptions o = NeuralNetOptions::FromValues(form_.CurrentValues());
    // The draw and the seed are fixed before the work starts, so the lambda reads no controls
    // while it runs.
    const int draw = NextDraw();
    const std::uint32_t seed = NextSeed();
    std::optional<Report> report;
    const bool done = RunTraining([&](const ProgressFn &progress) { report = NetForecast(net_, lottery, draw, o, seed, progress); });
    // A cancel and an empty report both leave the view unchanged and give the same message.
    if (!done || !report) {
        form_.TheShell().Ask().Message(Tr(form_.State().lang,
                                          "Cancelled. The network keeps what it has learnt; the previous results are kept.",
                                          "Отменено. Сеть сохраняет то, чему обучилась; прежние результаты сохранены."));
        return;
    }
    form_.ResultView()->ShowReport(*report);
}

void NeuralNetController::NewObject()
{
    if (form_.Busy().IsBusy()) return;
    const NeuralNetOptions o = NeuralNetOptions::FromValues(form_.CurrentValues());
    auto object = std::make_unique<TNeuralNet>();
    // The new object is fully built before it replaces object_, so the old one stays until then.
    object->Create(TNetParameters::FromOptions(o), NextSeed());
    object_ = std::move(object);
}

void NeuralNetController::ShowObject()
{
    if (form_.Busy().IsBusy()) return;
    // object_ is null before the first NewObject, and it is passed on as it is.
    const NetObjectShow s = NetObjectReport(object_.get());
    for (const QString &m : s.messages) form_.TheShell().Ask().Message(m);
    BusyGuard busy(form_.Busy(), form_.Panel(kPanel));
    form_.ResultView()->ShowReport(s.report);
}
