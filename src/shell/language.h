#pragma once
// Interface language tables: the menu tree with its captions, and the captions of the
// window's hand-made panels (Draws, draws map, About, ...). The option panels described as data
// (panels.h) carry their own captions. "rus" selects Russian, anything else English.
#include "common/types.h"
#include <QString>
#include <vector>

enum class CaptionProp { Text, Hint, Items };

// One row of ApplyLanguage: the control, the property it goes to, and the two texts.
struct CaptionRow {
    const char *control;
    CaptionProp prop;
    const char *eng;
    const char *rus;
};
// Rows for the hand-made panels and for the panels' own captions, in the order.
const std::vector<CaptionRow> &LanguageTable();
QString CaptionText(const CaptionRow &row, Lang lang);
// The caption of a control from LanguageTable (Text property); empty when not listed.
QString WindowCaption(const QString &control, Lang lang);

// The menu tree: items in order with their depth (0 = menu bar). An item followed by a deeper
// one is a sub-menu header. name "-" is a separator. Items not translated keep one
// caption in both languages.
struct MenuItemDef {
    const char *name;
    int depth;
    const char *eng;
    const char *rus;
    bool enabled = true;
    bool visible = true;
};
const std::vector<MenuItemDef> &MenuTree();
const MenuItemDef *FindMenuItem(const QString &name);
QString MenuCaption(const MenuItemDef &item, Lang lang);

// The About panel's texts (ours; short enough to show whole in 10 points beside their titles).
inline constexpr const char *AboutWebAddress = "https://drawmancer.test";
inline constexpr const char *AboutEMail = "mail@drawmancer.test";
QString AboutMailUrl(); // "mailto:" + address + "?subject=about_Drawmancer"
