#pragma once
// The neural network in the window (PanelNeuralNet): keeps the working network and the network
// object for the program's life and serves the panel's buttons of the dispatch table:
//  - "net-old-create" ("Создать"): a new working network, its training examples counted in a
//    message; the view then holds one empty line;
//  - "net-old-educate" ("Обучить"): trains the working network as long work with progress and
//    Cancel, which keeps the network as trained so far; without a network it does nothing;
//  - "net-old-show" ("Показать" of the box "Сеть"): the working network's state (nothing without
//    a network);
//  - "net-forecast" ("Прогноз"): a new working network, trained, then its output for every
//    number of the next draw;
//  - "net-new-create" / "net-show" ("Новая" / "Показать"): the network object.
// The computing is core code (tools/neuralnet.h).
#include "tools/neuralnet.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

class MainForm;

class NeuralNetController : public QObject {
    Q_OBJECT
public:
    explicit NeuralNetController(MainForm &form);

    void Create();
    void Educate();
    void ShowNet();
    void Forecast();
    void NewObject();
    void ShowObject();

    const TNeuralNetOld &WorkingNet() const { return net_; }
    const TNeuralNet *Object() const { return object_.get(); }
    // The seeds of the weight initialisation; the clock by default. Tests fix them.
    void SetSeedSource(std::function<std::uint32_t()> source) { seedSource_ = std::move(source); }

private:
    bool HasLottery() const;
    int NextDraw() const;
    std::uint32_t NextSeed();
    // Trains as long work; false when cancelled. The panel's boxes are disabled meanwhile.
    bool RunTraining(const std::function<void(const ProgressFn &)> &work);

    MainForm &form_;
    TNeuralNetOld net_;
    std::unique_ptr<TNeuralNet> object_;
    std::function<std::uint32_t()> seedSource_;
};
