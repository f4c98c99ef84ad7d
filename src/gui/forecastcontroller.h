#pragma once
// The forecast in the window: owns the one forecast object (MainPrognoz) for the program's life
// and serves the forecast buttons of the dispatch table: "New" (btnPrognozNew: filters from
// PanelPrognoz, the enumeration with progress and Cancel, then "Show"), "Show"
// (btnPrognozShow: the report of the kept combinations with the filter statistics) and "X"
// (btnPrognozFiltersClear). Every Restart clears the forecast.
//
// The computing is core code (forecast/prognoz_report.h); this class only reads the controls,
// runs it as long work and puts the results into the window.
#include "common/report.h"
#include "forecast/prognoz_engine.h"

#include <QObject>
#include <cstdint>
#include <functional>

class MainForm;

class ForecastController : public QObject {
    Q_OBJECT
public:
    // Registers the actions with `form` and the Restart step with its shell; a child of `form`.
    explicit ForecastController(MainForm &form);

    // The forecast of the last finished "New" (empty after Restart); its ExportTable() is the
    // table shown last.
    TMainPrognoz &Prognoz() { return prognoz_; }
    const TMainPrognoz &Prognoz() const { return prognoz_; }
    // The filter statistics of the last finished "New", appended to every "Show".
    const Report &FiltersStatistic() const { return filtersStatistic_; }

    void New();
    void Show();
    void ClearFilters();

    // The seed of the automatic choice; the clock by default. Tests fix it to compare reports.
    void SetSeedSource(std::function<std::uint32_t()> source) { seedSource_ = std::move(source); }
    // Engine tuning (threads, split); results never depend on it.
    void SetEngineOptions(const EngineOptions &options) { engine_ = options; }

private:
    bool HasLottery() const;

    MainForm &form_;
    TMainPrognoz prognoz_;
    Report filtersStatistic_;
    std::function<std::uint32_t()> seedSource_;
    EngineOptions engine_;
};
