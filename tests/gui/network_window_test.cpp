// The neural network and past matches in the window under the offscreen platform: every button
// gives what the core and drawmancer-cli give for the same controls and seeds; "Обучить" without
// a network does nothing; Cancel keeps the network trained so far and leaves the window usable;
// the clipboard in and out.
#include "common/arrays.h"
#include "forecast/past_matches.h"
#include "gui/forecastcontroller.h"
#include "gui/mainform.h"
#include "gui/neuralnetcontroller.h"
#include "gui/panelbuilder.h"
#include "gui/pastmatchescontroller.h"
#include "gui/reportview.h"
#include "tools/neuralnet.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class NetworkWindow : public WindowTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (HasFatalFailure()) return;
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", QStringLiteral(TEST_DATA_DIR "/fwin/5x36.txt"));
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
        net = form->findChild<NeuralNetController *>();
        past = form->findChild<PastMatchesController *>();
        ASSERT_NE(net, nullptr);
        ASSERT_NE(past, nullptr);
        net->SetSeedSource([this] { return seed++; });
    }
    QWidget *W(const QString &name) const
    {
        QWidget *w = form->Control(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void Set(const QString &name, const QString &value) { ASSERT_TRUE(SetWidgetValueText(W(name), value)) << name.toStdString(); }
    void Click(const char *name) { form->ButtonClick(QLatin1String(name)); }
    QString ViewText() const { return form->ResultView()->PlainText(); }
    const Lottery &Lot() const { return form->State().lottery; }
    std::string EnabledStates() const
    {
        QStringList s;
        for (QWidget *w : form->centralWidget()->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                s << w->objectName() + (w->isEnabled() ? "+" : "-");
        s << QStringLiteral("menu") + (form->menuBar()->isEnabled() ? "+" : "-");
        return s.join(' ').toStdString();
    }
    // drawmancer-cli over the same file with the given controls; standard input `input`.
    QString Cli(const QStringList &commandArgs, const QList<QPair<QString, QString>> &set, const QByteArray &input = {}) const
    {
        QStringList args = {"--format", "text"};
        for (const auto &[name, value] : set) args << "--set" << name + "=" + value;
        args << QStringLiteral(TEST_DATA_DIR "/fwin/5x36.txt") << commandArgs;
        QProcess p;
        p.start(QStringLiteral(CLI_PATH), args);
        if (!input.isEmpty()) p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString Text(const Report &r) { return r.Lines().join('\n'); }

    NeuralNetController *net = nullptr;
    PastMatchesController *past = nullptr;
    std::uint32_t seed = 500;
};

} // namespace

TEST_F(NetworkWindow, NeuralNetButtonsGiveTheCoreAndCommandLineReports)
{
    form->MenuClick("menuNeuralNet");
    EXPECT_TRUE(W("PanelNeuralNet")->isVisible());
    // Without a network "Обучить" and "Показать" do nothing; the object's "Показать" says so.
    Click("btnNetOldEducate");
    Click("btnNetOldShow");
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(ViewText(), QString());
    Click("btnNetShow");
    EXPECT_EQ(prompts.messages, QStringList{"Сеть не создана или не загружена."});
    EXPECT_EQ(ViewText(), QString());
    prompts.messages.clear();

    const QList<QPair<QString, QString>> set = {{"seEpochs", "3"}, {"seNetKadrWidth", "3"}, {"seNetKadrHeight", "2"},
                                                {"seHiddenLayers", "1"}, {"seNetKadrMass", "2"}, {"seNetOkno", "20"}};
    for (const auto &[name, value] : set) Set(name, value);
    const NeuralNetOptions o = NeuralNetOptions::FromValues(form->CurrentValues());
    ASSERT_EQ(o.epochs, 3);

    // "Создать": the message; the view holds one empty line. "Показать": the new network's state.
    Click("btnNetOldCreate");
    const auto examples = BuildTrainingSet(Lot(), Lot().nextDrawMax, 20, 3, 2, 2);
    EXPECT_EQ(prompts.messages, QStringList{NetCreateMessage(examples)});
    EXPECT_EQ(ViewText(), QString());
    Click("btnNetOldShow");
    TNeuralNetOld core;
    core.Create(o, 500);
    EXPECT_EQ(ViewText(), Text(NetStateReport(core)));
    EXPECT_EQ(Cli({"nn-show", "--seed", "500"}, set), NetStateReport(core).Text());
    EXPECT_EQ(Cli({"nn-create", "--seed", "1"}, set), NetCreateMessage(examples).replace('\r', '\n') + '\n');

    // "Обучить" trains the network that "Создать" made.
    Click("btnNetOldEducate");
    TrainWorkingNet(core, Lot(), examples, o);
    Click("btnNetOldShow");
    EXPECT_EQ(ViewText(), Text(NetStateReport(core)));

    // "Прогноз": a new network (the next seed), trained, and its forecast.
    prompts.messages.clear();
    Click("btnNetPrognoz");
    EXPECT_TRUE(prompts.messages.isEmpty());
    TNeuralNetOld fresh;
    const std::optional<Report> forecast = NetForecast(fresh, Lot(), Lot().nextDrawMax, o, 501);
    ASSERT_TRUE(forecast);
    EXPECT_EQ(ViewText(), Text(*forecast));
    EXPECT_EQ(Cli({"nn-forecast", "--seed", "501"}, set), forecast->Text());

    // The object: "Новая", then "Показать".
    Click("btnNetNewCreate");
    Click("btnNetShow");
    TNeuralNet object;
    object.Create(TNetParameters::FromOptions(o), 502);
    EXPECT_EQ(ViewText(), Text(NetObjectReport(&object).report));
    EXPECT_EQ(Cli({"nn-object", "--seed", "502"}, set), NetObjectReport(&object).report.Text());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Cancel while "Обучить" runs: the network keeps the examples trained so far (it is no longer
// the new one), the window says so and every control is as enabled as before.
TEST_F(NetworkWindow, CancelKeepsTheNetworkTrainedSoFar)
{
    form->MenuClick("menuNeuralNet");
    Set("seEpochs", "1000");
    Set("seNetOkno", "2000");
    Set("seNetKadrMass", "0");
    Click("btnNetOldCreate");
    prompts.messages.clear();
    const std::vector<double> created = net->WorkingNet().Layers[0].weight;
    const std::string states = EnabledStates();
    int cancels = 0;
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *d = form->findChild<QProgressDialog *>("ProgressDialog")) {
            d->cancel();
            ++cancels;
        }
    });
    timer.start();
    Click("btnNetOldEducate");
    timer.stop();
    EXPECT_GE(cancels, 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("Training cancelled after 0 of 1000 epochs."));
    EXPECT_NE(net->WorkingNet().Layers[0].weight, created);
    EXPECT_FALSE(form->Busy().IsBusy());
    EXPECT_EQ(EnabledStates(), states);
}

TEST_F(NetworkWindow, PastMatchesFromClipboardAndForecast)
{
    form->MenuClick("menuFilterFromLast");
    EXPECT_TRUE(W("PanelFilterFromLast")->isVisible());
    EXPECT_EQ(form->AnalysisMode(), PastMatchesAnalysisMode);

    // "из Прогноза" before any forecast.
    Click("btnFilterFromLastFromPrognoz");
    EXPECT_EQ(ViewText(), QStringLiteral("Прогноз не рассчитывался. Подходящей таблицы для фильтрации нет."));

    // "из Буфера", "Показать" with the filter, "в Буфер"; the command line reads the same text
    // from standard input.
    const QString clip = QStringLiteral("1 2 3 4 5\r\n\r\n6 7 8 9 10\r\nx 11 12 13 14 15 16\r\n30 31 32 33 34\r\n");
    QGuiApplication::clipboard()->setText(clip);
    Click("btnFilterFromLastFromClipboard");
    const iArray2D source = PastMatchesTableFromText(clip).rows;
    ASSERT_EQ(source.size(), 4u);
    EXPECT_EQ(ViewText(), Text(ShowFilterSource(source, PastMatchesOrigin::Clipboard)));
    const QList<QPair<QString, QString>> set = {{"seFilterFromLastOkno", "25"}, {"checkFilterFromLastFilter", "1"},
                                                {"poleFilterFromLastFilter", "/ 0 .. 12"}};
    EXPECT_EQ(Cli({"past-matches", "--source", "-"}, set, clip.toUtf8()),
              ShowFilterSource(source, PastMatchesOrigin::Clipboard).Text());
    for (const auto &[name, value] : set) Set(name, value);
    Click("btnFilterFromLastRefresh");
    const auto filtered = FilterByPastMatches(Lot(), Lot().nextDrawMax, source,
                                              PastMatchesOptions::FromValues(form->CurrentValues()));
    ASSERT_TRUE(filtered);
    EXPECT_EQ(ViewText(), Text(filtered->report));
    EXPECT_EQ(WidgetValueText(W("poleFilterFromLastFilter")), *filtered->filterText);
    EXPECT_EQ(Cli({"past-matches-filter", "--source", "-"}, set, clip.toUtf8()), filtered->report.Text());
    Click("btnFilterFromLastToClipboard");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), TableToText(filtered->filtered, QStringLiteral("\r\n")));

    // The history report, as the command line prints it.
    Click("btnFilterFromLastShowHistory");
    const Report history = PastMatchesHistoryReport(Lot(), Lot().nextDrawMax, PastMatchesOptions::FromValues(form->CurrentValues()));
    EXPECT_EQ(ViewText(), Text(history));
    EXPECT_EQ(Cli({"past-matches-history"}, set), history.Text());

    // "из Прогноза" after a forecast: the table it showed (the automatic choice here).
    form->MenuClick("menuPrognozCombi");
    auto *forecast = form->findChild<ForecastController *>();
    ASSERT_NE(forecast, nullptr);
    forecast->SetSeedSource([] { return 77u; });
    Set("cbPrognozAuto", "1");
    Click("btnPrognozNew");
    const iArray2D shown = forecast->Prognoz().ExportTable();
    ASSERT_EQ(shown.size(), 20u);
    form->MenuClick("menuFilterFromLast");
    Click("btnFilterFromLastFromPrognoz");
    EXPECT_EQ(past->Source(), shown);
    EXPECT_EQ(ViewText(), Text(ShowFilterSource(shown, PastMatchesOrigin::Forecast)));
    EXPECT_EQ(Cli({"past-matches", "--seed", "77"}, {{"cbPrognozAuto", "1"}}),
              ShowFilterSource(shown, PastMatchesOrigin::Forecast).Text());
}
