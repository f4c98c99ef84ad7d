// The neural network: the contiguous-matrix network against a literal per-neuron one (bit for
// bit over several epochs and after a cancel), the training set, the texts of the reports and
// the number format.
#include "analyses/Kadry.h"
#include "common/arrays.h"
#include "common/history.h"
#include "forecast/prognoz_engine.h"
#include "test_lottery.h"
#include "tools/neuralnet.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// ---- the literal network: an object per neuron, every step as the algorithm states it

struct LitNeuron {
    double Input = 0, Summator = 0;
    std::vector<double> mWeight, mDeltaW;
    double Output = 0, DeltaOut = 0;
};

struct LitNet {
    std::vector<std::vector<LitNeuron>> Layers;
    double rSigmoid = 0, rEducation = 0, rMoment = 0;

    double F(double x) const
    {
        if (std::fabs(x) >= 38) return x >= 38 ? 1 : 0;
        return 1 / (1 + std::exp(-x * rSigmoid * 0.1));
    }

    void Create(int numInput, int hiddenLayers, int numOutput, std::uint32_t seed)
    {
        const int hidden = 2 * numInput, L = hiddenLayers + 2;
        Layers.assign(size_t(L), {});
        for (int l = 0; l < L; ++l) {
            const int count = l == 0 ? numInput : l == L - 1 ? numOutput : hidden;
            const int sinaps = l == L - 1 ? 0 : l == L - 2 ? numOutput : hidden;
            Layers[size_t(l)].resize(size_t(count));
            for (LitNeuron &n : Layers[size_t(l)]) {
                n.mWeight.assign(size_t(sinaps), 0);
                n.mDeltaW.assign(size_t(sinaps), 0);
            }
        }
        Lcg32 rng(seed);
        for (auto &layer : Layers)
            for (LitNeuron &n : layer)
                for (double &w : n.mWeight) {
                    const std::uint32_t a = rng.Random(99);
                    const std::uint32_t b = rng.Random(100);
                    w = b / 800.0;
                    if (a < 50) w = -w;
                }
    }

    void Forward()
    {
        for (size_t l = 0; l < Layers.size(); ++l)
            for (size_t j = 0; j < Layers[l].size(); ++j) {
                LitNeuron &n = Layers[l][j];
                if (l == 0) {
                    n.Summator = n.Input;
                } else {
                    n.Summator = 0;
                    for (const LitNeuron &k : Layers[l - 1]) n.Summator = n.Summator + k.mWeight[j] * k.Output;
                }
                n.Output = F(n.Summator);
            }
    }

    void ChangeWeightsInto(size_t l, size_t i)
    {
        const double delta = Layers[l][i].DeltaOut;
        for (LitNeuron &k : Layers[l - 1]) {
            k.mDeltaW[i] = rEducation * k.Output * delta + rMoment * k.mDeltaW[i];
            k.mWeight[i] = k.mWeight[i] + k.mDeltaW[i];
        }
    }

    void Backward(double target)
    {
        const size_t L = Layers.size();
        for (size_t i = 0; i < Layers[L - 1].size(); ++i) {
            LitNeuron &n = Layers[L - 1][i];
            const double o = n.Output;
            n.DeltaOut = o * (1 - o) * (target - o);
            ChangeWeightsInto(L - 1, i);
        }
        for (size_t l = L - 2; l >= 1; --l) {
            for (size_t i = 0; i < Layers[l].size(); ++i) {
                LitNeuron &n = Layers[l][i];
                double s = 0;
                for (size_t j = 0; j < Layers[l + 1].size(); ++j) s = s + n.mWeight[j] * Layers[l + 1][j].DeltaOut;
                const double o = n.Output;
                n.DeltaOut = s * o * (1 - o);
                ChangeWeightsInto(l, i);
            }
        }
    }

    // Trains on frames built one by one with BuildKadr; stops after `limit` examples.
    void Train(const Lottery &lot, const std::vector<std::pair<int, int>> &examples, int width, int height, int epochs,
               qint64 limit = -1)
    {
        qint64 done = 0;
        for (int e = 0; e < epochs; ++e)
            for (const auto &[ball, tira] : examples) {
                if (limit >= 0 && done >= limit) return;
                TKadr k;
                k.Ball = ball;
                k.NumBallTira = tira;
                k.Width = width;
                k.Height = height;
                BuildKadr(lot, k);
                for (size_t i = 0; i < Layers[0].size(); ++i) Layers[0][i].Input = k.InputVector[i];
                Forward();
                Backward(k.Output);
                ++done;
            }
    }
};

// The literal set: draws newest first, numbers ascending, mass at least the minimum.
std::vector<std::pair<int, int>> LiteralSet(const Lottery &lot, int next, int okno, int width, int height, int mass)
{
    std::vector<std::pair<int, int>> set;
    for (int c = 0; c < okno; ++c)
        for (int b = 1; b <= lot.N; ++b) {
            TKadr k;
            k.Ball = b;
            k.NumBallTira = next - 1 - c;
            k.Width = width;
            k.Height = height;
            BuildKadr(lot, k);
            if (k.Mass >= mass) set.push_back({b, k.NumBallTira});
        }
    return set;
}

void ExpectSameBits(const TNeuralNetOld &fast, const LitNet &lit)
{
    ASSERT_EQ(size_t(fast.LayerCount()), lit.Layers.size());
    for (size_t l = 0; l < lit.Layers.size(); ++l) {
        const NeuralLayer &layer = fast.Layers[l];
        ASSERT_EQ(size_t(layer.count), lit.Layers[l].size());
        for (int k = 0; k < layer.count; ++k) {
            const LitNeuron &n = lit.Layers[l][size_t(k)];
            SCOPED_TRACE(testing::Message() << "layer " << l << " neuron " << k);
            EXPECT_EQ(layer.summator[size_t(k)], n.Summator);
            EXPECT_EQ(layer.output[size_t(k)], n.Output);
            if (l > 0) {
                EXPECT_EQ(layer.deltaOut[size_t(k)], n.DeltaOut);
            }
            for (int j = 0; j < layer.next; ++j) {
                ASSERT_EQ(layer.Weight(k, j), n.mWeight[size_t(j)]) << "weight to " << j;
                ASSERT_EQ(layer.deltaW[size_t(k) * size_t(layer.next) + size_t(j)], n.mDeltaW[size_t(j)]);
            }
        }
    }
}

NeuralNetOptions SmallOptions()
{
    NeuralNetOptions o;
    o.okno = 12;
    o.epochs = 4;
    o.kadrWidth = 3;
    o.kadrHeight = 2;
    o.kadrMass = 1;
    o.hiddenLayers = 3;
    o.sigmoid = 90;
    o.moment = 40;
    o.education = 85;
    return o;
}

} // namespace

// The matrix network trains exactly as the per-neuron one: same weights, changes, sums and
// outputs bit for bit after four epochs, for several seeds and sizes (one hidden layer too).
TEST(NeuralNet, MatrixNetworkEqualsLiteralBitForBit)
{
    const Lottery lot = testlot::RandomLottery(5, 20, 60, 11);
    for (int hiddenLayers : {1, 3})
        for (std::uint32_t seed : {1u, 77u, 4000000000u}) {
            SCOPED_TRACE(testing::Message() << "hidden " << hiddenLayers << " seed " << seed);
            NeuralNetOptions o = SmallOptions();
            o.hiddenLayers = hiddenLayers;
            TNeuralNetOld fast;
            fast.Create(o, seed);
            const std::vector<NetExample> set = BuildTrainingSet(lot, 55, o.okno, 3, 2, o.kadrMass);
            EXPECT_EQ(TrainWorkingNet(fast, lot, set, o), o.epochs);

            LitNet lit;
            lit.rSigmoid = 0.9;
            lit.rMoment = 0.4;
            lit.rEducation = 0.85;
            lit.Create(6, hiddenLayers, 1, seed);
            const auto examples = LiteralSet(lot, 55, o.okno, 3, 2, o.kadrMass);
            ASSERT_EQ(examples.size(), set.size());
            lit.Train(lot, examples, 3, 2, o.epochs);
            ExpectSameBits(fast, lit);
        }
}

// Cancel keeps the network as trained so far: after the example in hand, nothing more.
TEST(NeuralNet, CancelKeepsTheExamplesTrainedSoFar)
{
    const Lottery lot = testlot::RandomLottery(5, 20, 40, 5);
    const NeuralNetOptions o = SmallOptions();
    TNeuralNetOld fast;
    fast.Create(o, 9);
    const std::vector<NetExample> set = BuildTrainingSet(lot, 41, o.okno, 3, 2, o.kadrMass);
    ASSERT_GT(set.size(), 10u);
    const qint64 stopAt = qint64(set.size()) + 7; // inside the second epoch
    qint64 calls = 0;
    const int epochs = TrainWorkingNet(fast, lot, set, o, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, qint64(o.epochs) * qint64(set.size()));
        ++calls;
        return done < stopAt;
    });
    EXPECT_EQ(epochs, 1);
    EXPECT_EQ(calls, stopAt);

    LitNet lit;
    lit.rSigmoid = 0.9;
    lit.rMoment = 0.4;
    lit.rEducation = 0.85;
    lit.Create(6, o.hiddenLayers, 1, 9);
    lit.Train(lot, LiteralSet(lot, 41, o.okno, 3, 2, o.kadrMass), 3, 2, o.epochs, stopAt);
    ExpectSameBits(fast, lit);
}

TEST(NeuralNet, ActivationAndWeights)
{
    EXPECT_EQ(NeuralLayers::Activation(38, 0.5), 1.0);
    EXPECT_EQ(NeuralLayers::Activation(-38, 0.5), 0.0);
    EXPECT_EQ(NeuralLayers::Activation(0, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(NeuralLayers::Activation(37.5, 0.5), 1 / (1 + std::exp(-37.5 * 0.05)));
    // Weights in -0.12375 .. 0.12375 in steps of 1/800, changes 0; the topology of the defaults.
    TNeuralNetOld net;
    net.Create(NeuralNetOptions{}, 123);
    ASSERT_EQ(net.LayerCount(), 4);
    EXPECT_EQ(net.NumInput, 25);
    EXPECT_EQ(net.HiddenNeurons, 50);
    const int counts[] = {25, 50, 50, 1}, nexts[] = {50, 50, 1, 0};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(net.Layers[size_t(l)].count, counts[l]);
        EXPECT_EQ(net.Layers[size_t(l)].next, nexts[l]);
        for (double w : net.Layers[size_t(l)].weight) {
            EXPECT_LE(std::fabs(w), 0.12375);
            EXPECT_EQ(w, std::round(w * 800) / 800);
        }
    }
    EXPECT_EQ(net.WeightCount(), 25 * 50 + 50 * 50 + 50);
}

// The training set: newest draw first, numbers ascending; a minimum mass of 0 takes every frame,
// one above W * H none; the message counts the targets.
TEST(NeuralNet, TrainingSetAndCreateMessage)
{
    const Lottery lot = testlot::RandomLottery(6, 45, 50, 3);
    const std::vector<NetExample> all = BuildTrainingSet(lot, 51, 30, 5, 5, 0);
    ASSERT_EQ(all.size(), size_t(30 * 45));
    EXPECT_EQ(all.front().Tira, 50);
    EXPECT_EQ(all.front().Ball, 1);
    EXPECT_EQ(all[45].Tira, 49);
    qint64 ones = 0;
    for (const NetExample &e : all) {
        EXPECT_EQ(e.Target, InArray(e.Ball, GetDrawBalls(lot, e.Tira)) ? 1 : 0);
        ones += e.Target;
    }
    EXPECT_EQ(ones, 30 * 6);
    EXPECT_EQ(NetCreateMessage(all), QStringLiteral("Всего обучающих примеров 1350\r0= 1170\r1= 180"));
    EXPECT_TRUE(BuildTrainingSet(lot, 51, 30, 5, 5, 26).empty());
    EXPECT_EQ(NetCreateMessage({}), QStringLiteral("Всего обучающих примеров 0\r0= 0\r1= 0"));
    // With the defaults the set holds the frames of mass 5 or more, as BuildKadr counts them.
    const std::vector<NetExample> set = BuildTrainingSet(lot, 51, 30, 5, 5, 5);
    EXPECT_EQ(set.size(), LiteralSet(lot, 51, 30, 5, 5, 5).size());
    // A window reaching before the first draw: those frames are partly empty.
    EXPECT_EQ(BuildTrainingSet(lot, 3, 30, 5, 5, 0).size(), size_t(30 * 45));
}

// The forecast lines: the number, "." below the minimum mass, else the output padded to 20, the
// summator, the line padded to 60 and the input vector; the drawn numbers are red.
TEST(NeuralNet, ForecastLines)
{
    QLocale::setDefault(QLocale::c());
    const Lottery lot = testlot::RandomLottery(5, 20, 40, 8);
    NeuralNetOptions o = SmallOptions();
    o.epochs = 2;
    TNeuralNetOld net;
    const std::optional<Report> r = NetForecast(net, lot, 40, o, 5);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->LineCount(), 20);
    const iArray balls = GetDrawBalls(lot, 40);
    int dots = 0;
    for (int b = 1; b <= 20; ++b) {
        const QString line = r->Lines()[b - 1];
        EXPECT_TRUE(line.startsWith(PadLeft(3, QString::number(b)) + QStringLiteral("   "))) << line.toStdString();
        if (line.size() == 7) {
            EXPECT_EQ(line.mid(6), QStringLiteral("."));
            ++dots;
            continue;
        }
        EXPECT_EQ(line.mid(26, 16), QStringLiteral("     Summator=  "));
        // The part before the input vector is padded to 60 (a long summator can pass it).
        const qsizetype vector = line.indexOf(QStringLiteral(".    InputVector=  "));
        EXPECT_GE(vector, 60);
        EXPECT_EQ(line.size(), vector + 19 + 2 * 6);
        const double out = line.mid(6, 20).trimmed().toDouble();
        EXPECT_GT(out, 0);
        EXPECT_LT(out, 1);
    }
    EXPECT_LT(dots, 20);
    int red = 0;
    for (const Span &s : r->Spans()) {
        EXPECT_TRUE(InArray(r->Lines()[s.line].left(3).trimmed().toInt(), balls));
        ++red;
    }
    EXPECT_EQ(red, 5);
    // The draw after the last one: nothing is red. A minimum mass above W * H: every line ".".
    o.kadrMass = 7;
    const std::optional<Report> next = NetForecast(net, lot, 41, o, 5);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->Spans().empty());
    for (const QString &line : next->Lines()) EXPECT_TRUE(line.endsWith(QStringLiteral("   .")));
}

TEST(NeuralNet, StateReports)
{
    QLocale::setDefault(QLocale::c());
    NeuralNetOptions o = SmallOptions(); // 6 inputs, 3 hidden layers of 12, 1 output
    TNeuralNetOld net;
    net.Create(o, 1);
    const Report r = NetStateReport(net);
    const QStringList &l = r.Lines();
    ASSERT_GT(l.size(), 12);
    EXPECT_EQ(l[0], QStringLiteral("Состояние Нейронной сети."));
    EXPECT_EQ(l[1], QStringLiteral("Число слоев сети - 5"));
    EXPECT_EQ(l[2], QStringLiteral("Слой #  1 (Вход).        Число нейронов =    6.  Число синапсов нейрона =   12"));
    EXPECT_EQ(l[3], QStringLiteral("Слой #  2 (Скрытый).     Число нейронов =   12.  Число синапсов нейрона =   12"));
    EXPECT_EQ(l[5], QStringLiteral("Слой #  4 (Скрытый).     Число нейронов =   12.  Число синапсов нейрона =    1"));
    EXPECT_EQ(l[6], QStringLiteral("Слой #  5 (Выход).       Число нейронов =    1.  Число синапсов нейрона =    0"));
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[8], QStringLiteral("Состояние сети:"));
    EXPECT_EQ(l[10], QStringLiteral("Вход #   1 = 0"));
    EXPECT_EQ(l[16], QString());
    EXPECT_EQ(l[17], QStringLiteral("Слой #  1"));
    EXPECT_EQ(l[18], QStringLiteral("    Нейрон #  1"));
    EXPECT_TRUE(l[19].startsWith(QStringLiteral("               mWeight:       ")));
    EXPECT_EQ(l[19].count(QStringLiteral("  ")) >= 12, true);
    EXPECT_TRUE(l[20].startsWith(QStringLiteral("               mDeltaW:       0  0")));
    EXPECT_EQ(l[21], QStringLiteral("               Summator     0"));
    EXPECT_EQ(l[22], QStringLiteral("               Output:      0"));
    EXPECT_EQ(l[23], QStringLiteral("               DeltaOut:    0"));
    EXPECT_EQ(l.last(), QString());
    // The output layer's neuron has no weight lines.
    EXPECT_EQ(l[l.size() - 5], QStringLiteral("    Нейрон #  1"));
    EXPECT_EQ(l[l.size() - 4], QStringLiteral("               Summator     0"));

    // The object: no object gives the message and one empty line; type 0 takes the Repeats
    // panel's "Num" outputs and four times as many inputs; DeltaOut then Output, no Summator.
    const NetObjectShow none = NetObjectReport(nullptr);
    EXPECT_EQ(none.messages, QStringList{QStringLiteral("Сеть не создана или не загружена.")});
    EXPECT_EQ(none.report.Lines(), QStringList{QString()});
    o.repeatsNum = 2;
    o.hiddenLayers = 1;
    TNeuralNet object;
    object.Create(TNetParameters::FromOptions(o), 1);
    EXPECT_EQ(object.Parameters.NetType, 20);
    EXPECT_EQ(object.NeuronsInSloy, (std::vector<int>{8, 16, 2}));
    const NetObjectShow shown = NetObjectReport(&object);
    EXPECT_TRUE(shown.messages.isEmpty());
    EXPECT_EQ(shown.report.Lines()[1], QStringLiteral("Число слоев сети - 3"));
    EXPECT_EQ(shown.report.Lines().last(), QString());
    EXPECT_EQ(shown.report.Lines()[shown.report.LineCount() - 3], QStringLiteral("               DeltaOut:    0"));
    EXPECT_EQ(shown.report.Lines()[shown.report.LineCount() - 2], QStringLiteral("               Output:      0"));
    o.netType = 1;
    EXPECT_EQ(TNetParameters::FromOptions(o).NetType, 0);
    EXPECT_EQ(TNetParameters::FromOptions(o).NumInput, 0);
}

// General format, up to 15 significant digits, the user's decimal separator.
TEST(NeuralNet, FloatText)
{
    QLocale::setDefault(QLocale::c());
    const std::pair<double, const char *> cases[] = {
        {0, "0"},
        {0.5, "0.5"},
        {1, "1"},
        {-0.25, "-0.25"},
        {0.123456789012345678, "0.123456789012346"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-3.25e20, "-3.25E20"},
        {0.12375, "0.12375"},
    };
    for (const auto &[v, text] : cases) EXPECT_EQ(NetFloatText(v), QString::fromLatin1(text)) << v;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(NetFloatText(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(NetFloatText(1.5e-7), QStringLiteral("1,5E-7"));
    QLocale::setDefault(QLocale::c());
}
