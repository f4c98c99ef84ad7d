/*
 * Checks the registry of panels and their controls. Panel and control names are unique, and a
 * control is found together with the panel that holds it. Captions follow the language.
 * ControlValues answers defaults, clamps spin values to their fixed range and validates typed text
 * by the kind of control.
 */
#include "shell/panels.h"

#include <QSet>
#include <gtest/gtest.h>

// A control name must be unique over all panels, not only within one, because FindControlDef looks
// a control up by its name alone.
TEST(Panels, RegistryHasUniqueNames)
{
    QSet<QString> panels, controls;
    for (const PanelDef *p : AllPanelDefs()) {
        EXPECT_FALSE(panels.contains(QString::fromLatin1(p->name))) << p->name;
        panels.insert(QString::fromLatin1(p->name));
        for (const ControlDef &c : p->controls) {
            EXPECT_FALSE(controls.contains(QString::fromLatin1(c.name))) << c.name;
            controls.insert(QString::fromLatin1(c.name));
        }
    }
    EXPECT_TRUE(panels.contains("PanelMain"));
    EXPECT_TRUE(panels.contains("PanelSettings"));
}

TEST(Panels, FindControlGivesItsPanel)
{
    // The first lookup sets p to PanelSettings. The failed lookup later must set it back to null,
    // not leave the earlier panel in it.
    const PanelDef *p = nullptr;
    const ControlDef *c = FindControlDef("seSettingsFilter2", &p);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "PanelSettings");
    EXPECT_EQ(c->min, 1);
    EXPECT_EQ(c->max, 100);
    EXPECT_EQ(FindControlDef("noSuchControl", &p), nullptr);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(FindPanelDef("PanelMain"), &MainPanelDef());
}

TEST(Panels, CaptionsFollowLanguage)
{
    EXPECT_EQ(PanelCaption(SettingsPanelDef(), Lang::Eng), "Settings.");
    EXPECT_EQ(PanelCaption(SettingsPanelDef(), Lang::Rus), QString::fromUtf8("Настройки."));
    // PanelMain has no caption, so it yields an empty string.
    EXPECT_EQ(PanelCaption(MainPanelDef(), Lang::Rus), "");
    EXPECT_EQ(ControlCaption(*FindControlDef("btnSharyEnableAll"), Lang::Rus), QString::fromUtf8("Все"));
    EXPECT_EQ(ControlCaption(*FindControlDef("cbPrognozAuto"), Lang::Eng), "Auto choise");
}

TEST(Panels, ValuesReadDefaultsAndClampSpins)
{
    // A fresh ControlValues answers from defaults: 20 for the shown count, false for the checkbox,
    // and empty text or 0 for an unknown name.
    ControlValues v;
    EXPECT_EQ(v.Int("sePrognozNumCombiShow"), 20); // default
    v.SetInt("sePrognozNumCombiShow", 900);
    // 500 is the spin's maximum, so 900 comes back as 500.
    EXPECT_EQ(v.Int("sePrognozNumCombiShow"), 500); // clamped
    v.Set("sePrognozNumCombiShow", "abc");
    EXPECT_EQ(v.Int("sePrognozNumCombiShow"), 20); // not a number: the default
    v.SetInt("seNextTira", 123456);                 // run-time range: not clamped
    EXPECT_EQ(v.Int("seNextTira"), 123456);
    EXPECT_FALSE(v.Bool("cbPrognozAuto"));
    v.SetBool("cbPrognozAuto", true);
    EXPECT_TRUE(v.Bool("cbPrognozAuto"));
    EXPECT_EQ(v.Text("unknown"), "");
    EXPECT_EQ(v.Int("unknown"), 0);
}

TEST(Panels, ValidateControlValue)
{
    // Validation checks only the form of the text. A number out of range passes because SetInt
    // clamps it. A non-number fails, a checkbox takes 1 but not 2, and buttons, labels and unknown
    // names are refused.
    EXPECT_EQ(ValidateControlValue("sePrognozNumCombiShow", "30"), "");
    EXPECT_EQ(ValidateControlValue("sePrognozNumCombiShow", "9999"), ""); // clamped later
    EXPECT_NE(ValidateControlValue("sePrognozNumCombiShow", "x"), "");
    EXPECT_EQ(ValidateControlValue("cbPrognozAuto", "1"), "");
    EXPECT_NE(ValidateControlValue("cbPrognozAuto", "2"), "");
    EXPECT_EQ(ValidateControlValue("poleSharyEnable", "1 2 3"), "");
    EXPECT_NE(ValidateControlValue("btnPrognozNew", "1"), "");
    EXPECT_NE(ValidateControlValue("Label99", "1"), "");
    EXPECT_NE(ValidateControlValue("nothing", "1"), "");
}
