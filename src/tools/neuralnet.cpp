// The neural network: layers as contiguous matrices, the two passes, training, the reports and
// the panel.
#include "tools/neuralnet.h"

#include "analyses/Kadry.h"
#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "forecast/prognoz_engine.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
// A network of more weights than this lets the window paint between its layers.
constexpr qint64 kPollWeights = 1000000;
// Input vectors of a training set are kept in memory up to this many bytes, else rebuilt per
// example (a window of 9999 draws of a 20 x 25 frame would need gigabytes).
constexpr qint64 kInputCacheBytes = 64 * 1024 * 1024;

// Per-neuron vectors get `count` zeros. weight and deltaW are row-major count x next: row k holds
// neuron k's links to every neuron of the layer above, and the output layer (next 0) gets none.
void SizeValues(NeuralLayer &l)
{
    const size_t n = size_t(l.count);
    l.summator.assign(n, 0.0);
    l.output.assign(n, 0.0);
    l.deltaOut.assign(n, 0.0);
    l.input.assign(n, 0.0);
    l.weight.assign(n * size_t(l.next), 0.0);
    l.deltaW.assign(n * size_t(l.next), 0.0);
}

// The hot loops are built twice, for AVX2 and for the baseline, and picked at load time. Every
// element is computed by the same IEEE operations in the same order either way (no fused
// multiply-add: AVX2 does not include it), so the results do not depend on the processor.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define DM_HOT_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define DM_HOT_CLONES
#endif

// The changes of the weights into the neurons of `upper` from `lower`:
// deltaW = rEducation * Output(k) * DeltaOut(i) + rMoment * deltaW; weight += deltaW.
DM_HOT_CLONES void UpdateWeights(NeuralLayer &lower, const NeuralLayer &upper, double rEducation, double rMoment)
{
    // lower.next equals upper.count by construction in Build, so row k of lower's weights lines up
    // with upper.deltaOut.
    const int n = lower.next;
    for (int k = 0; k < lower.count; ++k) {
        // The factor rEducation * output[k] is the same for a whole row, so it is computed once
        // per lower neuron.
        const double a = rEducation * lower.output[size_t(k)];
        double *w = lower.weight.data() + size_t(k) * size_t(n);
        double *dw = lower.deltaW.data() + size_t(k) * size_t(n);
        const double *delta = upper.deltaOut.data();
        for (int i = 0; i < n; ++i) {
            // The new deltaW carries the previous change scaled by rMoment (momentum) and is added
            // to the weight in the same step.
            dw[i] = a * delta[i] + rMoment * dw[i];
            w[i] += dw[i];
        }
    }
}
// sum[j] += w[k][j] * out[k] for k = 0 .. rows-1 in order: every sum adds its terms in the
// order of the lower neurons.
DM_HOT_CLONES void AccumulateRows(const double *weight, const double *out, int rows, int n, double *sum)
{
    // The lower neuron is the outer loop so each weight row is read contiguously. The caller must
    // zero `sum` first, because terms are only added.
    for (int k = 0; k < rows; ++k) {
        const double o = out[k];
        const double *w = weight + size_t(k) * size_t(n);
        for (int j = 0; j < n; ++j) sum[j] += w[j] * o;
    }
}
} // namespace

// ---- the layer store ---------------------------------------------------------------------------

void NeuralLayers::Build(int numInput, int hiddenLayers, int hiddenNeurons, int numOutput)
{
    // Clearing first means invalid sizes leave the network with no layers at all.
    Layers.clear();
    if (numInput <= 0 || hiddenLayers <= 0 || hiddenNeurons <= 0 || numOutput <= 0) return;
    // Input layer, the hidden layers, then the output layer. For example 25 inputs, 2 hidden of 50
    // and 1 output give counts 25, 50, 50, 1 and next values 50, 50, 1, 0.
    const int L = hiddenLayers + 2;
    Layers.resize(size_t(L));
    for (int l = 0; l < L; ++l) {
        NeuralLayer &layer = Layers[size_t(l)];
        layer.count = l == 0 ? numInput : l == L - 1 ? numOutput : hiddenNeurons;
        layer.next = l == L - 1 ? 0 : l == L - 2 ? numOutput : hiddenNeurons;
        SizeValues(layer);
    }
}

qint64 NeuralLayers::WeightCount() const
{
    qint64 n = 0;
    // For the 25-50-50-1 example this is 25*50 + 50*50 + 50*1 = 3800.
    for (const NeuralLayer &l : Layers) n += qint64(l.weight.size());
    return n;
}

void NeuralLayers::InitWeights(std::uint32_t seed)
{
    // Two draws per weight in a fixed order, so the same seed always rebuilds the same weights.
    Lcg32 rng(seed);
    for (NeuralLayer &l : Layers) {
        for (double &w : l.weight) {
            const std::uint32_t a = rng.Random(99);
            const std::uint32_t b = rng.Random(100);
            // The magnitude comes from the second draw, and the first draw decides the sign.
            w = double(b) / 800.0;
            if (a < 50) w = -w;
        }
        // Clearing deltaW keeps momentum from a previous network out of the first update.
        std::fill(l.deltaW.begin(), l.deltaW.end(), 0.0);
    }
}

double NeuralLayers::Activation(double x, double rSigmoid)
{
    // The cutoff tests the raw x before scaling by rSigmoid * 0.1, and returns exactly 1 or 0
    // there. Below the cutoff the value is a logistic curve, with Activation(0) = 0.5.
    if (std::fabs(x) >= 38) return x >= 38 ? 1.0 : 0.0;
    return 1.0 / (1.0 + std::exp(-x * rSigmoid * 0.1));
}

void NeuralLayers::ForwardPass(double rSigmoid, const std::function<void()> &poll)
{
    // With no layers, for example after Build rejected its sizes, nothing is computed.
    if (Layers.empty()) return;
    NeuralLayer &first = Layers.front();
    // The inputs are frame cells, 0 or 1: their activations are computed once (the same value
    // every time).
    const double f0 = Activation(0.0, rSigmoid), f1 = Activation(1.0, rSigmoid);
    for (int j = 0; j < first.count; ++j) {
        const double x = first.input[size_t(j)];
        // The input layer's summator holds the raw input, while its output is the activation, so
        // an input cell of 0 feeds 0.5 upward.
        first.summator[size_t(j)] = x;
        first.output[size_t(j)] = x == 0.0 ? f0 : x == 1.0 ? f1 : Activation(x, rSigmoid);
    }
    for (size_t l = 1; l < Layers.size(); ++l) {
        const NeuralLayer &lower = Layers[l - 1];
        NeuralLayer &layer = Layers[l];
        double *sum = layer.summator.data();
        // AccumulateRows only adds, so the sums must start at zero for each pass.
        std::fill(layer.summator.begin(), layer.summator.end(), 0.0);
        // Row by row: every sum still adds the lower neurons k in order.
        const int n = layer.count;
        AccumulateRows(lower.weight.data(), lower.output.data(), lower.count, n, sum);
        for (int j = 0; j < n; ++j) layer.output[size_t(j)] = Activation(sum[j], rSigmoid);
        // poll may be empty; it runs between layers so a long pass can yield to the window.
        if (poll) poll();
    }
}

void NeuralLayers::BackwardPass(const double *targets, double rEducation, double rMoment,
                                const std::function<void()> &poll)
{
    // A network needs an input and an output layer before there is anything to learn.
    const int L = LayerCount();
    if (L < 2) return;
    // The output layer.
    NeuralLayer &out = Layers[size_t(L - 1)];
    for (int i = 0; i < out.count; ++i) {
        const double o = out.output[size_t(i)];
        // The output delta is o * (1 - o) * (target - o), using the output from the last
        // ForwardPass, which must run first.
        out.deltaOut[size_t(i)] = o * (1 - o) * (targets[i] - o);
    }
    UpdateWeights(Layers[size_t(L - 2)], out, rEducation, rMoment);
    if (poll) poll();
    // The hidden layers downwards, each with the weights above it already changed.
    for (int l = L - 2; l >= 1; --l) {
        NeuralLayer &layer = Layers[size_t(l)];
        const NeuralLayer &upper = Layers[size_t(l + 1)];
        const int n = layer.next;
        const double *delta = upper.deltaOut.data();
        // Four neurons at a time: four independent sums, each still over j in order.
        int i = 0;
        // For example a 25-neuron layer runs six blocks of four; the remaining neuron goes through
        // the single-neuron loop below.
        for (; i + 4 <= layer.count; i += 4) {
            const double *w0 = layer.weight.data() + size_t(i) * size_t(n);
            const double *w1 = w0 + n, *w2 = w1 + n, *w3 = w2 + n;
            double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            for (int j = 0; j < n; ++j) {
                const double d = delta[j];
                s0 += w0[j] * d;
                s1 += w1[j] * d;
                s2 += w2[j] * d;
                s3 += w3[j] * d;
            }
            const double s[4] = {s0, s1, s2, s3};
            for (int q = 0; q < 4; ++q) {
                const double o = layer.output[size_t(i + q)];
                layer.deltaOut[size_t(i + q)] = s[q] * o * (1 - o);
            }
        }
        for (; i < layer.count; ++i) {
            const double *w = layer.weight.data() + size_t(i) * size_t(n);
            double s = 0;
            for (int j = 0; j < n; ++j) s += w[j] * delta[j];
            const double o = layer.output[size_t(i)];
            layer.deltaOut[size_t(i)] = s * o * (1 - o);
        }
        // The loop stops at l = 1: the input layer needs no delta, and its outgoing weights are
        // updated here from layer 1's deltas.
        UpdateWeights(Layers[size_t(l - 1)], layer, rEducation, rMoment);
        if (poll) poll();
    }
}

// ---- the working network -----------------------------------------------------------------------

NeuralNetOptions NeuralNetOptions::FromValues(const ControlValues &v)
{
    // These are the raw spin integers; the rates come from RSigmoid, RMoment and REducation when
    // used.
    NeuralNetOptions o;
    o.okno = v.Int(QStringLiteral("seNetOkno"));
    o.epochs = v.Int(QStringLiteral("seEpochs"));
    o.sigmoid = v.Int(QStringLiteral("seSigmoid"));
    o.moment = v.Int(QStringLiteral("seMoment"));
    o.education = v.Int(QStringLiteral("seEducation"));
    o.hiddenLayers = v.Int(QStringLiteral("seHiddenLayers"));
    o.kadrHeight = v.Int(QStringLiteral("seNetKadrHeight"));
    o.kadrWidth = v.Int(QStringLiteral("seNetKadrWidth"));
    o.kadrMass = v.Int(QStringLiteral("seNetKadrMass"));
    o.netType = v.Int(QStringLiteral("comboNetType"));
    // The "Num" spin of the Repeats panel; its default while that panel is not described.
    const QString num = QStringLiteral("seRepeatsNumOtstup");
    // Without a value or a control definition, the member's default is kept.
    if (v.Has(num) || FindControlDef(num)) o.repeatsNum = v.Int(num);
    return o;
}

void TNeuralNetOld::Create(const NeuralNetOptions &o, std::uint32_t seed)
{
    KadrWidth = o.kadrWidth;
    KadrHeight = o.kadrHeight;
    KadrMass = o.kadrMass;
    rSigmoid = o.RSigmoid();
    rMoment = o.RMoment();
    rEducation = o.REducation();
    HiddenLayers = o.hiddenLayers;
    // One input per frame cell: a 5 x 5 frame gives 25 inputs, 50 hidden neurons per layer and one
    // output.
    NumInput = KadrWidth * KadrHeight;
    NumOutput = 1;
    HiddenNeurons = 2 * NumInput;
    Build(NumInput, HiddenLayers, HiddenNeurons, NumOutput);
    InitWeights(seed);
}

std::vector<NetExample> BuildTrainingSet(const Lottery &lottery, int nextDraw, int okno, int width, int height,
                                         int minMass)
{
    std::vector<NetExample> set;
    if (okno <= 0 || lottery.N <= 0) return set;
    const int newest = nextDraw - 1;
    // The window is draws nextDraw - okno through nextDraw - 1. With nextDraw 100 and okno 30 that
    // is 70..99.
    const qint64 oldest = qint64(nextDraw) - okno;
    const std::optional<std::vector<iArray>> masses = KadrMasses(lottery, int(oldest), newest, height, width);
    if (!masses) return set;
    for (int c = 0; c < okno; ++c) {
        const int t = newest - c;
        // masses starts at the oldest draw, so draw 99 in that example is index 29.
        const iArray &m = (*masses)[size_t(t - oldest)];
        const iArray balls = GetDrawBalls(lottery, t);
        for (int b = 1; b <= lottery.N; ++b)
            if (m[size_t(b - 1)] >= minMass) set.push_back({b, t, InArray(b, balls) ? 1 : 0});
    }
    return set;
}

QString NetCreateMessage(const std::vector<NetExample> &set)
{
    const qint64 ones = std::count_if(set.begin(), set.end(), [](const NetExample &e) { return e.Target == 1; });
    const qint64 zeros = qint64(set.size()) - ones;
    // "\r" separates the total, the count of 0 targets and the count of 1 targets.
    return QStringLiteral("Всего обучающих примеров %1\r0= %2\r1= %3").arg(qint64(set.size())).arg(zeros).arg(ones);
}

int TrainWorkingNet(TNeuralNetOld &net, const Lottery &lottery, const std::vector<NetExample> &set,
                    const NeuralNetOptions &options, const ProgressFn &progress)
{
    // The rates are set before the early return, so a later forecast uses the current options even
    // when nothing is trained.
    net.rSigmoid = options.RSigmoid();
    net.rMoment = options.RMoment();
    net.rEducation = options.REducation();
    if (!net.Exists() || set.empty()) return 0;
    const int epochs = std::max(0, options.epochs);
    const size_t inputs = size_t(net.NumInput);
    // This is the denominator reported to progress: every example of every epoch.
    const qint64 total = qint64(epochs) * qint64(set.size());

    // The frames' input vectors, built once when they fit in memory.
    TKadr kadr;
    kadr.Height = net.KadrHeight;
    kadr.Width = net.KadrWidth;
    // One TKadr is reused, so the returned reference holds only until the next call to frame.
    auto frame = [&](const NetExample &e) -> const iArray & {
        kadr.Ball = e.Ball;
        kadr.NumBallTira = e.Tira;
        BuildKadr(lottery, kadr);
        return kadr.InputVector;
    };
    std::vector<std::uint8_t> cache;
    // One byte per input cell: for example 30 draws x 36 balls x 25 cells is 27000 bytes. Frame
    // vectors shorter than the input count leave the zeros from resize.
    if (qint64(set.size()) * qint64(inputs) <= kInputCacheBytes) {
        cache.resize(set.size() * inputs);
        for (size_t s = 0; s < set.size(); ++s) {
            const iArray &v = frame(set[s]);
            for (size_t i = 0; i < inputs && i < v.size(); ++i) cache[s * inputs + i] = std::uint8_t(v[i]);
        }
    }

    bool stop = false;
    qint64 done = 0;
    std::function<void()> poll;
    // The per-layer poll is used only for large networks. It just sets stop, and stop is checked
    // after the backward pass.
    if (progress && net.WeightCount() > kPollWeights)
        poll = [&] {
            if (!stop && !progress(done, total)) stop = true;
        };
    // Layers are not rebuilt during training, so this reference stays valid.
    std::vector<double> &in = net.Layers.front().input;
    for (int epoch = 0; epoch < epochs; ++epoch) {
        for (size_t s = 0; s < set.size(); ++s) {
            if (!cache.empty()) {
                const std::uint8_t *c = cache.data() + s * inputs;
                for (size_t i = 0; i < inputs; ++i) in[i] = c[i];
            } else {
                const iArray &v = frame(set[s]);
                for (size_t i = 0; i < inputs; ++i) in[i] = i < v.size() ? v[i] : 0;
            }
            net.ForwardPass(net.rSigmoid, poll);
            const double target = set[s].Target;
            net.BackwardPass(&target, net.rEducation, net.rMoment, poll);
            ++done;
            // On a stop, `epoch` is the number of fully finished epochs; the interrupted one does
            // not count.
            if (stop || (progress && !progress(done, total))) return epoch;
        }
    }
    return epochs;
}

Report NetForecastLines(TNeuralNetOld &net, const Lottery &lottery, int draw)
{
    Report r;
    const iArray balls = GetDrawBalls(lottery, draw);
    TKadr kadr;
    kadr.NumBallTira = draw;
    kadr.Height = net.KadrHeight;
    kadr.Width = net.KadrWidth;
    for (int b = 1; b <= lottery.N; ++b) {
        kadr.Ball = b;
        BuildKadr(lottery, kadr);
        QString line = PadLeft(3, QString::number(b)) + QStringLiteral("   ");
        // A frame below the mass threshold, or a missing network, is shown as a dot without
        // running the net.
        if (kadr.Mass < net.KadrMass || !net.Exists()) {
            line += QLatin1Char('.');
        } else {
            std::vector<double> &in = net.Layers.front().input;
            // Input cells beyond the frame vector are filled with 0.
            for (size_t i = 0; i < in.size(); ++i) in[i] = i < kadr.InputVector.size() ? kadr.InputVector[i] : 0;
            net.ForwardPass(net.rSigmoid);
            const NeuralLayer &out = net.Layers.back();
            line += PadRight(20, NetFloatText(out.output[0])) + QStringLiteral("     Summator=  ") +
                    NetFloatText(out.summator[0]);
            // The input vector starts at column 60 whatever the length of the numbers before it.
            line = PadRight(60, line) + QStringLiteral(".    InputVector=  ");
            for (int v : kadr.InputVector) line += PadLeft(2, QString::number(v));
        }
        const int at = r.Add(line);
        if (InArray(b, balls)) {
            const int digits = int(QString::number(b).size());
            // The ball is right-aligned in three columns, so a two-digit ball is highlighted from
            // position 1 for two characters.
            r.HighlightText(at, 3 - std::min(3, digits), std::min(3, digits), HlStyle::Hit);
        }
    }
    return r;
}

std::optional<Report> NetForecast(TNeuralNetOld &net, const Lottery &lottery, int draw, const NeuralNetOptions &options,
                                  std::uint32_t seed, const ProgressFn &progress)
{
    // Create replaces any earlier network and its weights with fresh ones from `seed`.
    net.Create(options, seed);
    const std::vector<NetExample> set =
        BuildTrainingSet(lottery, draw, options.okno, net.KadrWidth, net.KadrHeight, net.KadrMass);
    const int epochs = TrainWorkingNet(net, lottery, set, options, progress);
    // An interrupted training gives no forecast. An empty training set still gives one, computed
    // with the untrained weights.
    if (epochs < options.epochs && !set.empty()) return std::nullopt;
    return NetForecastLines(net, lottery, draw);
}

namespace {
// The lines of one neuron of the state reports.
void AddNeuronLines(Report &r, const NeuralLayer &layer, int m, bool object)
{
    r.Add(QStringLiteral("    Нейрон # ") + PadLeft(2, QString::number(m + 1)));
    // Output-layer neurons have no outgoing weights, so their weight lines are omitted.
    if (layer.next > 0) {
        QString w = QStringLiteral("               mWeight:     ");
        QString d = QStringLiteral("               mDeltaW:     ");
        for (int j = 0; j < layer.next; ++j) {
            // This is the row-major index of the link from neuron m to upper neuron j.
            const size_t at = size_t(m) * size_t(layer.next) + size_t(j);
            w += QStringLiteral("  ") + NetFloatText(layer.weight[at]);
            d += QStringLiteral("  ") + NetFloatText(layer.deltaW[at]);
        }
        r.Add(w);
        r.Add(d);
    }
    const size_t i = size_t(m);
    // The object form prints DeltaOut before Output and omits Summator.
    if (object) {
        r.Add(QStringLiteral("               DeltaOut:    ") + NetFloatText(layer.deltaOut[i]));
        r.Add(QStringLiteral("               Output:      ") + NetFloatText(layer.output[i]));
    } else {
        r.Add(QStringLiteral("               Summator     ") + NetFloatText(layer.summator[i]));
        r.Add(QStringLiteral("               Output:      ") + NetFloatText(layer.output[i]));
        r.Add(QStringLiteral("               DeltaOut:    ") + NetFloatText(layer.deltaOut[i]));
    }
}

// The state report shared by both forms; `counts` are the neuron counts printed per layer.
Report StateReport(const NeuralLayers &net, const std::vector<int> &counts, bool object)
{
    Report r;
    const int L = net.LayerCount();
    r.Add(QStringLiteral("Состояние Нейронной сети."));
    r.Add(QStringLiteral("Число слоев сети - ") + QString::number(L));
    for (int n = 1; n <= L; ++n) {
        const NeuralLayer &layer = net.Layers[size_t(n - 1)];
        const QString kind = n == 1 ? QStringLiteral(" (Вход). ") : n == L ? QStringLiteral(" (Выход). ")
                                                                           : QStringLiteral(" (Скрытый). ");
        r.Add(PadRight(25, QStringLiteral("Слой #") + PadLeft(3, QString::number(n)) + kind) +
              QStringLiteral("Число нейронов = ") + PadLeft(4, QString::number(counts[size_t(n - 1)])) +
              QStringLiteral(".  ") + QStringLiteral("Число синапсов нейрона = ") +
              PadLeft(4, QString::number(layer.count > 0 ? layer.next : 0)));
    }
    r.Add(QString());
    r.Add(QStringLiteral("Состояние сети:"));
    r.Add(QString());
    if (L > 0) {
        const NeuralLayer &first = net.Layers.front();
        for (int i = 0; i < first.count; ++i)
            r.Add(QStringLiteral("Вход # ") + PadLeft(3, QString::number(i + 1)) + QStringLiteral(" = ") +
                  NetFloatText(first.input[size_t(i)]));
    }
    r.Add(QString());
    for (int n = 1; n <= L; ++n) {
        const NeuralLayer &layer = net.Layers[size_t(n - 1)];
        r.Add(QStringLiteral("Слой # ") + PadLeft(2, QString::number(n)));
        for (int m = 0; m < layer.count; ++m) AddNeuronLines(r, layer, m, object);
    }
    r.Add(QString());
    return r;
}
} // namespace

Report NetStateReport(const TNeuralNetOld &net)
{
    std::vector<int> counts;
    // The working net prints its own layer sizes; the object form passes NeuronsInSloy instead.
    for (const NeuralLayer &l : net.Layers) counts.push_back(l.count);
    return StateReport(net, counts, false);
}

// ---- the network object ------------------------------------------------------------------------

TNetParameters TNetParameters::FromOptions(const NeuralNetOptions &o)
{
    TNetParameters p;
    p.rSigmoid = o.RSigmoid();
    p.rMoment = o.RMoment();
    p.rEducation = o.REducation();
    // Only type 0 sets the sizes. For example repeatsNum 5 gives 20 inputs, hidden layers of 40
    // and 5 outputs; other types keep TNetParameters' defaults.
    if (o.netType == 0) {
        p.NetType = 20;
        p.NumOutput = o.repeatsNum;
        p.NumInput = 4 * p.NumOutput;
        p.NumHiddenLayers = o.hiddenLayers;
        p.NumHiddenNeurons = 2 * p.NumInput;
    }
    return p;
}

void TNeuralNet::Create(const TNetParameters &p, std::uint32_t seed)
{
    Parameters = p;
    Build(p.NumInput, p.NumHiddenLayers, p.NumHiddenNeurons, p.NumOutput);
    NeuronsInSloy.clear();
    // This mirrors the built counts, so it is empty when Build rejected the sizes.
    for (const NeuralLayer &l : Layers) NeuronsInSloy.push_back(l.count);
    InitWeights(seed);
}

NetObjectShow NetObjectReport(const TNeuralNet *net)
{
    NetObjectShow s;
    // Without a network, the result is a message and a report of one empty line.
    if (!net) {
        s.messages << QStringLiteral("Сеть не создана или не загружена.");
        s.report.Add(QString());
        return s;
    }
    s.report = StateReport(*net, net->NeuronsInSloy, true);
    return s;
}

// ---- numbers -------------------------------------------------------------------------------------

QString NetFloatText(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde±x.
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    const QString point = QLocale().decimalPoint();
    QString out;
    // Plain notation is used for exponents -5..14. For example 0.000123 gives digits "123" and
    // exponent -4, which becomes "0" + point + "000" + "123".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out = QStringLiteral("0") + point + QString(-exponent - 1, QLatin1Char('0')) + digits;
        } else {
            const int intDigits = exponent + 1;
            // Whole numbers are padded with zeros: 1500 gives digits "15" and 4 integer digits, so
            // "1500". A value of 1234.5 becomes "1234" + point + "5".
            if (digits.size() <= intDigits) out = digits + QString(intDigits - digits.size(), QLatin1Char('0'));
            else out = digits.left(intDigits) + point + digits.mid(intDigits);
        }
    } else {
        // Outside that range the output is scientific with a capital E, for example 1e20 printed
        // as "1E20".
        out = digits.left(1);
        if (digits.size() > 1) out += point + digits.mid(1);
        out += QLatin1Char('E') + QString::number(exponent);
    }
    return value < 0 ? QLatin1Char('-') + out : out;
}

// ---- the panel -----------------------------------------------------------------------------------

const PanelDef &NeuralNetPanelDef()
{
    // The panel's texts are Russian in both languages, as the window's design has them.
    static const PanelDef def{
        "PanelNeuralNet", "Нейронная сеть", "Нейронная сеть",
        {
            // Box "Параметры обучения нейронной сети".
            {.name = "lbNetEducationBox", .kind = CtlKind::Label, .eng = "Параметры обучения нейронной сети",
             .rus = "Параметры обучения нейронной сети"},
            {.name = "seNetOkno", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "30", .eng = "Окно",
             .rus = "Окно", .hintEng = "Past draws of the training examples",
             .hintRus = "Число прошедших тиражей для обучающих примеров"},
            {.name = "seEpochs", .kind = CtlKind::Spin, .min = 1, .max = 1000, .def = "50", .eng = "Эпохи",
             .rus = "Эпохи"},
            {.name = "seSigmoid", .kind = CtlKind::Spin, .min = 1, .max = 99, .def = "50", .eng = "Сигмоид",
             .rus = "Сигмоид"},
            {.name = "seMoment", .kind = CtlKind::Spin, .min = 1, .max = 99, .def = "30", .eng = "Момент",
             .rus = "Момент"},
            {.name = "seEducation", .kind = CtlKind::Spin, .min = 1, .max = 99, .def = "70", .eng = "Скорость",
             .rus = "Скорость"},
            {.name = "btnNetOldEducate", .kind = CtlKind::Button, .eng = "Обучить", .rus = "Обучить"},
            // Box "Сеть".
            {.name = "lbNetBox", .kind = CtlKind::Label, .eng = "Сеть", .rus = "Сеть"},
            {.name = "seHiddenLayers", .kind = CtlKind::Spin, .min = 1, .max = 20, .def = "2", .eng = "Скрытые слои",
             .rus = "Скрытые слои"},
            {.name = "seNetKadrHeight", .kind = CtlKind::Spin, .min = 1, .max = 20, .def = "5", .eng = "Высота",
             .rus = "Высота"},
            {.name = "seNetKadrWidth", .kind = CtlKind::Spin, .min = 3, .max = 25, .def = "5", .eng = "Ширина",
             .rus = "Ширина"},
            {.name = "seNetKadrMass", .kind = CtlKind::Spin, .min = 0, .max = 20, .def = "5", .eng = "Масса",
             .rus = "Масса"},
            {.name = "btnNetOldCreate", .kind = CtlKind::Button, .eng = "Создать", .rus = "Создать"},
            {.name = "btnNetOldShow", .kind = CtlKind::Button, .eng = "Показать", .rus = "Показать", .sameRow = true},
            // The forecast button of the panel.
            {.name = "btnNetPrognoz", .kind = CtlKind::Button, .eng = "Прогноз", .rus = "Прогноз"},
            // Box "Нейронная Сеть": the network object.
            {.name = "lbNeuralNetBox", .kind = CtlKind::Label, .eng = "Нейронная Сеть", .rus = "Нейронная Сеть"},
            {.name = "comboNetType", .kind = CtlKind::Combo, .def = "0", .eng = "Тип Сети", .rus = "Тип Сети",
             .itemsEng = "Повторы x4", .itemsRus = "Повторы x4"},
            {.name = "btnNetNewCreate", .kind = CtlKind::Button, .eng = "Новая", .rus = "Новая"},
            {.name = "btnNetShow", .kind = CtlKind::Button, .eng = "Показать", .rus = "Показать", .sameRow = true},
            {.name = "btnNetEducation", .kind = CtlKind::Button, .eng = "Обучить", .rus = "Обучить"},
            {.name = "btnNetEducationNext", .kind = CtlKind::Button, .eng = "Дообучить", .rus = "Дообучить",
             .sameRow = true},
            {.name = "btnNetEducationStop", .kind = CtlKind::Button, .eng = "Прервать", .rus = "Прервать"},
            // Box "Load/Save" (no action).
            {.name = "lbNetLoadSaveBox", .kind = CtlKind::Label, .eng = "Load/Save", .rus = "Load/Save"},
            {.name = "seNetNumber", .kind = CtlKind::Spin, .min = 0, .max = 9, .def = "0"},
            {.name = "btnNetSave", .kind = CtlKind::Button, .eng = "Save", .rus = "Save", .sameRow = true},
            {.name = "btnNetLoad", .kind = CtlKind::Button, .eng = "Load", .rus = "Load", .sameRow = true},
        }};
    // Built once on first call; every caller shares this definition.
    return def;
}
