// Pictures of the window for looking at by eye: writes PNGs of the main panels in both
// languages under the offscreen platform, with scripted prompts and a temporary settings store.
//   window_snapshots OUT_DIR [DRAWS_FILE]   (default: the bundled 5 of 36 example)
#include "bench_window.h"
#include "gui/mainform.h"
#include "shell/settings.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, because the platform plugin is chosen then;
    // offscreen lets every grab run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Numbers in the panels are formatted with the C locale, whatever the machine's locale is.
    QLocale::setDefault(QLocale::c());
    // Without OUT_DIR the run stops with exit code 2 before any window is built.
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_snapshots OUT_DIR [DRAWS_FILE]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(EXAMPLES_DIR "/5x36.txt");
    QDir().mkpath(out);
    // The settings store goes in a directory that QTemporaryDir deletes when main returns.
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("store.ini")));
    // Both settings are written before MainForm is constructed: the language is set to eng, and
    // Reopen01 holds the draws file, which defaults to 5x36.txt under EXAMPLES_DIR.
    WriteSetting(QStringLiteral("Language"), QStringLiteral("eng"));
    WriteSetting(QStringLiteral("Reopen01"), file);

    ScriptedPrompts prompts;
    MainForm form(&prompts);
    form.showNormal();
    form.resize(1200, 820);
    QApplication::processEvents();
    // Pending events are processed first so the last click is painted. The whole form is saved as
    // OUT_DIR/name.png. A failed write is reported on stderr and the run goes on, so the exit code
    // stays 0.
    auto shot = [&](const char *name) {
        QApplication::processEvents();
        const QString path = out + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        if (!form.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        else std::printf("%s\n", qPrintable(path));
    };
    shot("draws");
    form.MenuClick(QStringLiteral("menuSettings"));
    shot("settings");
    form.MenuClick(QStringLiteral("menuAbout"));
    shot("about");
    form.MenuClick(QStringLiteral("menuHotCold"));
    shot("hotcold");
    form.MenuClick(QStringLiteral("menuCalculator"));
    shot("calculator");
    form.MenuClick(QStringLiteral("menuDogon"));
    // The start button is pressed after the panel opens, so the martingale shot shows a run and
    // not an empty panel.
    form.ButtonClick(QStringLiteral("btnDogonStart"));
    shot("martingale");
    // The random generator and the filters history.
    form.MenuClick(QStringLiteral("menuRandomNumberGenerator"));
    form.ButtonClick(QStringLiteral("btnRandomNumberGenerator"));
    shot("rng");
    form.MenuClick(QStringLiteral("menuFiltersHistory"));
    form.ButtonClick(QStringLiteral("btnShowFiltersHistory"));
    shot("filters_history");
    // Every shot after the menuLanguage click is named with the _rus suffix.
    form.MenuClick(QStringLiteral("menuLanguage"));
    form.MenuClick(QStringLiteral("menuPrognozCombi"));
    shot("forecast_rus");
    form.MenuClick(QStringLiteral("menuSettings"));
    shot("settings_rus");
    form.MenuClick(QStringLiteral("menuAbout"));
    shot("about_rus");
    form.MenuClick(QStringLiteral("menuCalculator"));
    shot("calculator_rus");
    form.MenuClick(QStringLiteral("menuDogon"));
    form.ButtonClick(QStringLiteral("btnDogonStart"));
    shot("martingale_rus");
    form.MenuClick(QStringLiteral("menuEven5x36"));
    form.ButtonClick(QStringLiteral("btnEven5x36RNG"));
    shot("even5x36_rus");
    return 0;
}
