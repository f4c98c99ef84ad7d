#pragma once
// The neural network (panel PanelNeuralNet): a small fully connected feed-forward network
// without bias terms, trained by back-propagation with momentum, that estimates for every number
// whether it is drawn in the next draw. Its input is the frame of the number (analyses/Kadry.h):
// Width x Height cells of the draws map ending with the draw before the one predicted.
//
// Two forms share one layer store (NeuralLayers):
//  - the working network (TNeuralNetOld: created, trained, shown, asked for a forecast);
//  - the network object (TNeuralNet: created and shown, never trained).
//
// Topology, L = HiddenLayers + 2 layers: layer 1 NumInput neurons with HiddenNeurons weights
// each; layers 2 .. L-2 HiddenNeurons neurons with HiddenNeurons weights; layer L-1
// HiddenNeurons neurons with NumOutput weights; layer L NumOutput neurons without weights.
//
// Speed without changing one result: the weights from one layer to the next are one contiguous
// row-major matrix (row = neuron of the lower layer, column = neuron of the upper one), and every
// floating-point sum is taken in the order of the per-neuron algorithm (the forward sum over
// the lower neurons in order, the hidden delta over the upper neurons in order), so the results
// are the same bit for bit as a literal per-neuron network (kept in the tests).
//
// Nothing here reads a widget or a global: the window and drawmancer-cli keep the networks as
// their own state and pass them in.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ControlValues;
struct PanelDef;

// One layer: the per-neuron values and the weights to the next layer (none for the last).
struct NeuralLayer {
    int count = 0;                // neurons
    int next = 0;                 // neurons of the next layer (weights per neuron); 0 for the last
    std::vector<double> input;    // Input (set on the input layer by training and forecasts)
    std::vector<double> summator; // Summator
    std::vector<double> output;   // Output
    std::vector<double> deltaOut; // DeltaOut
    std::vector<double> weight;   // count x next, row-major: weight[k * next + j] is k -> j
    std::vector<double> deltaW;   // the last change of each weight, same layout

    double Weight(int k, int j) const { return weight[size_t(k) * size_t(next) + size_t(j)]; }
};

// The layer store and the two passes.
class NeuralLayers {
public:
    std::vector<NeuralLayer> Layers;

    // Builds the topology above with all values 0 (no layers when a size is not positive).
    void Build(int numInput, int hiddenLayers, int hiddenNeurons, int numOutput);
    int LayerCount() const { return int(Layers.size()); }
    qint64 WeightCount() const;
    // Weight initialisation: the generator is seeded once with `seed`; for every weight of
    // every neuron (layers, neurons and weights in order) a = Random(99) and b = Random(100) are
    // drawn, and the weight is b / 800, negated when a < 50. Every change is set to 0.
    void InitWeights(std::uint32_t seed);

    // The activation 1 / (1 + exp(-x * rSigmoid * 0.1)); for |x| >= 38 it is 1 when x >= 38
    // and 0 otherwise.
    static double Activation(double x, double rSigmoid);
    // Forward pass: Summator of layer 1 = Input, of later layers the sum over the lower neurons
    // k in order of weight(k -> j) * Output(k); then Output = f(Summator) on every layer.
    void ForwardPass(double rSigmoid, const std::function<void()> &poll = {});
    // Backward pass to the targets (one per output neuron), from the output layer down to
    // layer 2: DeltaOut = o(1-o)(t-o) on the output layer, s * o(1-o) on a hidden one with
    // s = the sum over the upper neurons j in order of weight(i -> j) * DeltaOut(j), taken with
    // the weights already changed above; the weights into each neuron then change by
    // deltaW = rEducation * Output(k) * DeltaOut + rMoment * deltaW. `poll` (may be empty) is
    // called between layers of a large network so that the window keeps painting.
    void BackwardPass(const double *targets, double rEducation, double rMoment,
                      const std::function<void()> &poll = {});
};

// ---- the working network --------------------------------------------------------------------

// What the panel's controls give (PanelNeuralNet).
struct NeuralNetOptions {
    int okno = 30;        // seNetOkno: past draws of the training examples, 1..9999
    int epochs = 50;      // seEpochs, 1..1000
    int sigmoid = 50;     // seSigmoid: rSigmoid = value / 100, 1..99
    int moment = 30;      // seMoment: rMoment = value / 100
    int education = 70;   // seEducation: rEducation (learning rate) = value / 100
    int hiddenLayers = 2; // seHiddenLayers, 1..20
    int kadrHeight = 5;   // seNetKadrHeight, 1..20
    int kadrWidth = 5;    // seNetKadrWidth, 3..25
    int kadrMass = 5;     // seNetKadrMass: least mass of an example, 0..20
    int netType = 0;      // comboNetType: 0 = "Повторы x4"
    int repeatsNum = 10;  // seRepeatsNumOtstup of the Repeats panel ("Num"): outputs of the object

    double RSigmoid() const { return sigmoid / 100.0; }
    double RMoment() const { return moment / 100.0; }
    double REducation() const { return education / 100.0; }
    static NeuralNetOptions FromValues(const ControlValues &values);
};

// The working network (TNeuralNet_Old).
class TNeuralNetOld : public NeuralLayers {
public:
    int NumInput = 0, NumOutput = 0, KadrWidth = 0, KadrHeight = 0, KadrMass = 0, HiddenLayers = 0,
        HiddenNeurons = 0;
    double rSigmoid = 0, rEducation = 0, rMoment = 0;

    // CreateWorkingNet: sizes from the options (NumInput = Width * Height, NumOutput = 1,
    // HiddenNeurons = 2 * NumInput), the layers built and the weights initialised with `seed`.
    void Create(const NeuralNetOptions &o, std::uint32_t seed);
    bool Exists() const { return !Layers.empty(); }
};

// One training example: the frame of Ball at draw Tira (its input vector is built when used,
// so that a large window does not hold every vector at once) and the target.
struct NetExample {
    int Ball = 0;
    int Tira = 0;
    int Target = 0; // the frame's Output: 1 when Ball is drawn in Tira
};

// BuildTrainingSet: for c = 0 .. okno-1 (draw t = nextDraw-1-c, newest first) and b = 1..N
// ascending, the frame of b at t (width x height); frames with mass >= minMass are the set.
std::vector<NetExample> BuildTrainingSet(const Lottery &lottery, int nextDraw, int okno, int width, int height,
                                         int minMass);

// The "Создать" message: "Всего обучающих примеров " + count, "0= " + targets 0, "1= " +
// targets 1, joined by a carriage return.
QString NetCreateMessage(const std::vector<NetExample> &set);

// TrainWorkingNet: rSigmoid, rMoment and rEducation are taken from the options (they may have
// changed since the creation), then `epochs` epochs over the set in order. For each example:
// the inputs = its frame's input vector (the network's width and height), forward pass,
// backward pass to [its target]. `progress`(done examples, epochs * set size) is called after
// every example (and between layers of a large network); when it returns false the training
// stops after the example in hand, so the network is kept as trained so far. Returns the
// number of whole epochs run.
int TrainWorkingNet(TNeuralNetOld &net, const Lottery &lottery, const std::vector<NetExample> &set,
                    const NeuralNetOptions &options, const ProgressFn &progress = {});

// The forecast lines (PrintNetForecast step 3) of a trained network for draw `draw`: for
// b = 1..N, PadLeft(3, b) + three blanks, then "." when the frame's mass is below the network's
// minimum, otherwise the output as text padded to 20, "     Summator=  " and the summator, the
// line so far padded to 60, ".    InputVector=  " and every entry PadLeft(2). The number is red
// when it is drawn in `draw`. Runs the forward pass, so the network's values change.
Report NetForecastLines(TNeuralNetOld &net, const Lottery &lottery, int draw);

// "Прогноз" as one function: creates the network anew (seeded once from `seeds`), trains it
// and writes the forecast. The network is left as trained so far in every case; std::nullopt
// when the training was cancelled.
std::optional<Report> NetForecast(TNeuralNetOld &net, const Lottery &lottery, int draw, const NeuralNetOptions &options,
                                  std::uint32_t seed, const ProgressFn &progress = {});

// The state report of the working network ("Показать" of the box "Сеть").
Report NetStateReport(const TNeuralNetOld &net);

// ---- the network object ---------------------------------------------------------------------

struct TNetParameters {
    int NetType = 0, NumInput = 0, NumOutput = 0, NumHiddenLayers = 0, NumHiddenNeurons = 0;
    double rSigmoid = 0, rEducation = 0, rMoment = 0;
    // From the controls: type 0 ("Повторы x4") gives NetType 20, NumOutput = the Repeats
    // panel's "Num", NumInput = 4 * NumOutput, NumHiddenNeurons = 2 * NumInput; any other type
    // gives NetType 0 and all sizes 0.
    static TNetParameters FromOptions(const NeuralNetOptions &o);
};

// The network object (TNeuralNet): its layers record their neuron counts (NeuronsInSloy).
class TNeuralNet : public NeuralLayers {
public:
    TNetParameters Parameters;
    std::vector<int> NeuronsInSloy;

    // "Новая": the topology of the parameters, weights initialised with `seed`.
    void Create(const TNetParameters &p, std::uint32_t seed);
};

// "Показать" of the box "Нейронная Сеть": the state report of the object, or for no object the
// message "Сеть не создана или не загружена." and a view of one empty line.
struct NetObjectShow {
    Report report;
    QStringList messages;
};
NetObjectShow NetObjectReport(const TNeuralNet *net);

// A floating-point value as the reports print it: the general format with up to 15 significant
// digits (fixed notation from 1E-5 to below 1E15, otherwise d.dddE[-]x), no trailing zeros, and
// the user's decimal separator (QLocale()).
QString NetFloatText(double value);

// ---- the panel ------------------------------------------------------------------------------

// PanelNeuralNet as data ("Нейронная сеть"): the boxes "Параметры обучения нейронной сети",
// "Сеть", "Нейронная Сеть" and "Load/Save" as columns headed by their titles.
const PanelDef &NeuralNetPanelDef();

// drawmancer-cli command names.
inline constexpr const char *NetCreateCommand = "nn-create";
inline constexpr const char *NetForecastCommand = "nn-forecast";
inline constexpr const char *NetShowCommand = "nn-show";
inline constexpr const char *NetObjectCommand = "nn-object";
