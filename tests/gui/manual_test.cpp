// Help > Manual (F1): opens the manual found beside the program, or says where it looked.
#include "window_fixture.h"

#include "gui/manualaction.h"
#include "shell/manual.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace {
class ManualItem : public WindowTest {};
} // namespace

TEST_F(ManualItem, OpensTheManualOrSaysWhereItLooked)
{
    // The language is written before the form is built, so the menu text checked below is the
    // English "Manual".
    WriteSetting("Language", "eng");
    form = std::make_unique<MainForm>(&prompts);
    auto *action = form->findChild<QAction *>("menuManual");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(action->text(), "Manual");
    auto *manual = form->findChild<ManualAction *>();
    ASSERT_NE(manual, nullptr);
    QStringList opened;
    // Swapping in a recorder that returns true means no viewer is ever launched, and each path the
    // action tries to open is kept for the check.
    manual->openFile = [&opened](const QString &path) {
        opened << path;
        return true;
    };
    // The expected place is found the same way the action finds it, so the test passes both where
    // a manual is installed and where none is.
    const QString found = FindManual(QCoreApplication::applicationDirPath());
    action->trigger();
    if (found.isEmpty()) {
        ASSERT_FALSE(prompts.log.isEmpty());
        // With no manual found, the single message must name the file that was searched for.
        EXPECT_TRUE(prompts.log.last().contains(QString::fromUtf8(ManualFileName))) << qPrintable(prompts.log.last());
    } else {
        EXPECT_EQ(opened, QStringList{found});
    }
    // No viewer for the file: a message names it.
    manual->openFile = [](const QString &) { return false; };
    // The log is cleared so the size check counts only the message from this second trigger.
    prompts.log.clear();
    action->trigger();
    EXPECT_EQ(prompts.log.size(), 1);
}

TEST(Manual, IsLookedForBesideTheProgramThenInTheDocumentationFolder)
{
    // For "/opt/dm/bin" the first place is the program's own folder and the second is share/doc
    // under that folder's parent.
    const QStringList places = ManualPlaces("/opt/dm/bin");
    EXPECT_EQ(places.value(0), "/opt/dm/bin/Drawmancer. Manual.pdf");
    EXPECT_EQ(places.value(1), "/opt/dm/share/doc/drawmancer/Drawmancer. Manual.pdf");
    // An empty result is required only when no manual sits in the system documentation folder,
    // since the lookup may also find that one.
    EXPECT_TRUE(FindManual("/nonexistent/dir").isEmpty() || QFile::exists("/usr/share/doc/drawmancer/Drawmancer. Manual.pdf"));
}
