/*
 * Checks the saved sets of forecast filter values. A set's JSON form must give back its name and
 * its name-value pairs in the file's order, and a faulty file is refused with an error that names
 * the bad control or the parse fault. The store keeps one set per name. A new set must cover every
 * control that FilterSetControls lists. Each test runs on the StoreTest fixture, named FilterSets
 * here, so it works on that fixture's store.
 */
#include "shell/filtersets.h"

#include "fake_prompts.h"
#include "common/controls.h"

#include <gtest/gtest.h>

namespace {
using FilterSets = StoreTest;

// The name holds quotes, a slash and non-Latin letters, so the JSON escaping is exercised. The
// controls are not in name order, and some values keep leading and trailing spaces that must
// survive.
FilterSet Sample()
{
    FilterSet s{QStringLiteral("Sum \"and\" even / \u0447\u0451\u0442"), {}};
    s.controls = {{"checkFilterFirstBall", "1"}, {"checkFilterFirstLastAuto", "1"}, {"poleFilterChetnie", " 2 .. 5"},
                  {"checkFilterEven", "1"}, {"poleSharyEnable", " 1 2 3 "}, {"sePrognozNumCombiShow", "30"}};
    return s;
}
} // namespace

TEST_F(FilterSets, JsonRoundTripKeepsNameValuesAndOrder)
{
    const FilterSet s = Sample();
    QString error;
    const auto back = FilterSetFromJson(FilterSetToJson(s), Lang::Eng, &error);
    ASSERT_TRUE(back) << qPrintable(error);
    EXPECT_EQ(back->name, s.name);
    EXPECT_EQ(back->controls, s.controls); // the file's order, not sorted by name
}

TEST_F(FilterSets, FilesWithFaultsAreRefusedNamingThem)
{
    struct Case { const char *json; const char *mentions; };
    // Each case must be refused, and its error must contain the given word: an unknown control, a
    // checkbox given 2, the seHotColdHistory value, cut-off JSON, a top-level array and empty
    // input.
    for (const Case &c : {Case{R"({"name": "x", "controls": {"checkFilterEven": "1", "noSuchBox": "1"}})", "noSuchBox"},
                          Case{R"({"name": "x", "controls": {"checkFilterEven": "2"}})", "checkFilterEven"},
                          Case{R"({"name": "x", "controls": {"seHotColdHistory": "5"}})", "seHotColdHistory"},
                          Case{R"({"name": "x", "controls": {"checkFilterEven": "1",)", "expected"},
                          Case{"[1, 2]", "expected"}, Case{"", "expected"}}) {
        QString error;
        EXPECT_FALSE(FilterSetFromJson(QByteArray(c.json), Lang::Eng, &error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.mentions))) << qPrintable(error);
    }
    // Numbers and booleans are read as the text a user would type; other members are ignored.
    QString error;
    // The version member, with its nested array and null, is skipped. true must come back as "1"
    // and 25 as "25", in the file's order.
    const auto ok = FilterSetFromJson(
        R"({"version": [1, {"a": null}], "name": "n", "controls": {"checkFilterEven": true, "sePrognozNumCombiShow": 25}})",
        Lang::Eng, &error);
    ASSERT_TRUE(ok) << qPrintable(error);
    EXPECT_EQ(ok->controls, (ControlList{{"checkFilterEven", "1"}, {"sePrognozNumCombiShow", "25"}}));
}

TEST_F(FilterSets, StoreSavesReplacesAndDeletes)
{
    QString error;
    FilterSet a = Sample();
    FilterSet b{QStringLiteral("Another"), {{"checkFilterSleepy", "1"}}};
    // Saving b does not touch a, and the second save of a overwrites the first.
    ASSERT_TRUE(SaveFilterSet(a, &error)) << qPrintable(error);
    ASSERT_TRUE(SaveFilterSet(b, &error));
    a.controls.push_back({"poleFilterSumBalls", " 90 .. 130"});
    ASSERT_TRUE(SaveFilterSet(a, &error)); // same name: replaced
    std::vector<FilterSet> sets = ReadFilterSets();
    // Two sets remain, not three, and the stored a carries the pushed-back range, so the later
    // save under that name won.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "Another");
    EXPECT_EQ(sets[1].controls, a.controls);
    // Deleting by name removes only that set.
    ASSERT_TRUE(DeleteFilterSet(QStringLiteral("Another"), &error));
    sets = ReadFilterSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].name, a.name);
}

TEST_F(FilterSets, SetHoldsTheWholeForecastPanel)
{
    // The set covers the filters, the auto choices and the shown count, but not buttons, labels or
    // the history spin.
    const QStringList &names = FilterSetControls();
    for (const char *n : {"checkFilterEven", "poleFilterAnyRange9Win", "checkKarnauhAutoFilter3",
                          "checkFilterFirstLastAuto", "poleSharyEnable", "sePrognozNumCombiShow", "cbPrognozAuto"})
        EXPECT_TRUE(names.contains(QLatin1String(n))) << n;
    for (const char *n : {"btnPrognozFiltersClear", "lbKarnauhAutoFilter", "seFiltersHistory"})
        EXPECT_FALSE(names.contains(QLatin1String(n))) << n;
    // MakeFilterSet reads each listed control through the given function, here the name plus "!".
    // The result has one pair per listed name, and the first pair holds the first name's value.
    const FilterSet s = MakeFilterSet("n", [](const QString &c) { return c + QStringLiteral("!"); });
    EXPECT_EQ(int(s.controls.size()), names.size());
    EXPECT_EQ(s.controls.front().second, names.front() + "!");
}
