/*
 * Tests the settings store helpers against a fresh INI file in a temporary folder for each test:
 * missing values read as empty text or zero, and written values read back under
 * backslash-separated sub keys with or without a trailing backslash. They also check that
 * InitSettings keeps filter values within 1..100 and writes the defaults 25, 35 and 40 for the
 * rest.
 */
#include "shell/settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Points user-scope INI files at the temporary folder, so a store opened by its default
        // path also lands there and not in the user's own configuration.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        UseSettingsFile(dir.filePath(QStringLiteral("Drawmancer.ini")));
    }
    void TearDown() override { UseSettingsFile(QString()); }
    QTemporaryDir dir;
};
} // namespace

TEST_F(SettingsStore, MissingValuesReadEmptyAndZero)
{
    EXPECT_EQ(ReadSetting("Language"), "");
    EXPECT_EQ(ReadIntSetting("Filter1", "Settings\\FirstLastAuto"), 0);
    EXPECT_EQ(ReadSetting("Interval_01", "Intervals\\Set05"), "");
    // Reading never creates the store.
    EXPECT_FALSE(QFile::exists(dir.filePath("Drawmancer.ini")));
}

TEST_F(SettingsStore, WritesAndReadsBackBelowSubKeys)
{
    WriteSetting("Language", "rus");
    WriteSetting("Reopen01", "/tmp/5x36.txt", "");
    WriteIntSetting("Filter2", 77, "Settings\\FirstLastAuto");
    WriteSetting("Interval_03", " 1 .. 4 ", "Intervals\\Set09\\"); // trailing backslash
    EXPECT_EQ(ReadSetting("Language"), "rus");
    EXPECT_EQ(ReadSetting("Reopen01"), "/tmp/5x36.txt");
    EXPECT_EQ(ReadIntSetting("Filter2", "Settings\\FirstLastAuto\\"), 77);
    EXPECT_EQ(ReadSetting("Interval_03", "Intervals\\Set09"), " 1 .. 4 ");
    // A value of another key is not seen from the root.
    EXPECT_EQ(ReadIntSetting("Filter2"), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("Drawmancer.ini")));
}

TEST_F(SettingsStore, InitSettingsRepairsFiltersOutside1To100)
{
    const QString key = "Settings\\FirstLastAuto";
    WriteIntSetting("Filter1", 0, key);
    WriteIntSetting("Filter2", 100, key);
    WriteIntSetting("Filter3", 101, key);
    // 0 for Filter1 and 101 for Filter3 lie outside 1..100 and become 25 and 40; 100 for Filter2
    // is the upper edge and stays.
    InitSettings();
    EXPECT_EQ(ReadIntSetting("Filter1", key), 25);
    EXPECT_EQ(ReadIntSetting("Filter2", key), 100);
    EXPECT_EQ(ReadIntSetting("Filter3", key), 40);
    // A negative value is also outside the range, so Filter2 falls back to its default 35.
    WriteIntSetting("Filter2", -5, key);
    InitSettings();
    EXPECT_EQ(ReadIntSetting("Filter2", key), 35);
}

TEST_F(SettingsStore, InitSettingsOnEmptyStoreWritesDefaults)
{
    InitSettings();
    EXPECT_EQ(ReadIntSetting("Filter1", "Settings\\FirstLastAuto"), 25);
    EXPECT_EQ(ReadIntSetting("Filter2", "Settings\\FirstLastAuto"), 35);
    EXPECT_EQ(ReadIntSetting("Filter3", "Settings\\FirstLastAuto"), 40);
}

TEST_F(SettingsStore, NonNumberReadsAsZero)
{
    // Text stored where a number is expected reads as 0, the same as a missing value.
    WriteSetting("Filter1", "abc", "Settings\\FirstLastAuto");
    EXPECT_EQ(ReadIntSetting("Filter1", "Settings\\FirstLastAuto"), 0);
}
