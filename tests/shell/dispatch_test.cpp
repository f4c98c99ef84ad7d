// The dispatch tables agree with each other and with the reports and panel tables.
#include "shell/dispatch.h"
#include "shell/language.h"
#include "shell/panels.h"
#include "shell/reports.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Dispatch, EveryReportModeIsTableD)
{
    for (const ReportDef &r : AllReports()) {
        if (r.mode < 0) continue;
        EXPECT_EQ(RunsOfMode(r.mode), QString::fromLatin1(r.name)) << r.name;
    }
    EXPECT_EQ(RunsOfMode(0), "");
    EXPECT_EQ(RunsOfMode(24), "");
    EXPECT_EQ(RunsOfMode(2), "hotcold");
}

TEST(Dispatch, MenuRowsHaveMenuItemsAndReportsTheirMode)
{
    QSet<QString> seen;
    for (const MenuCommand &c : MenuTable()) {
        EXPECT_NE(FindMenuItem(QString::fromLatin1(c.menu)), nullptr) << c.menu;
        EXPECT_FALSE(seen.contains(c.menu)) << c.menu;
        seen.insert(c.menu);
        // A command that runs a report of table D sets that report's mode.
        if (const ReportDef *r = FindReport(QString::fromLatin1(c.runs)))
            if (r->mode >= 0) EXPECT_EQ(c.mode, r->mode) << c.menu;
    }
    EXPECT_EQ(FindMenuCommand("menuCodes"), nullptr);
    const MenuCommand *hot = FindMenuCommand("menuHotCold");
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->mode, 2);
    EXPECT_TRUE(hot->flags & SetsNextMax);
    EXPECT_FALSE(FindMenuCommand("menuKarnauh")->flags & SetsNextMax);
    EXPECT_TRUE(FindMenuCommand("menuSkips")->flags & ClearsAgain);
    EXPECT_TRUE(FindMenuCommand("menuPrognozCombi")->flags & ForecastControls);
}

TEST(Dispatch, ButtonsAndRefreshControls)
{
    EXPECT_EQ(QString(FindButtonCommand("btnSaveTirazhi")->runs), "SaveDrawsFile");
    EXPECT_EQ(FindButtonCommand("btnKarnauhRefresh")->mode, 5);
    EXPECT_EQ(FindButtonCommand("btnFiltersShowHistory")->mode, 0);
    EXPECT_EQ(QString(FindButtonCommand("btnNetSave")->runs), ""); // inert
    EXPECT_TRUE(IsRefreshControl("seNextTira"));
    EXPECT_TRUE(IsRefreshControl("seHotColdHistory"));
    EXPECT_FALSE(IsRefreshControl("seKarnauhParsec"));
    // A button that names a report names one that exists, once its feature is built: names of the
    // reports table are lower-case, window actions CamelCase.
    for (const ButtonCommand &b : ButtonTable()) {
        const QString runs = QString::fromLatin1(b.runs);
        if (runs.isEmpty() || runs.front().isUpper()) continue;
        EXPECT_EQ(runs, runs.toLower()) << b.button;
    }
}

TEST(Dispatch, MenuTreeIsWellFormed)
{
    const auto &tree = MenuTree();
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front().depth, 0);
    for (size_t i = 1; i < tree.size(); ++i) EXPECT_LE(tree[i].depth, tree[i - 1].depth + 1) << tree[i].name;
    EXPECT_STREQ(tree.back().name, "menuLanguage");
    EXPECT_EQ(MenuCaption(*FindMenuItem("menuLanguage"), Lang::Eng), QString::fromUtf8("Русский"));
    EXPECT_EQ(MenuCaption(*FindMenuItem("menuLanguage"), Lang::Rus), "English");
    EXPECT_EQ(MenuCaption(*FindMenuItem("menuHotCold"), Lang::Rus), QString::fromUtf8("Горячие / Теплые / Холодные"));
}
