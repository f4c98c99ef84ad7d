// The real message boxes of the prompts, answered by simulated keys and clicks.
#include "gui/prompts_gui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs `answer` on the modal box once it is open.
void WhenModal(std::function<void(QWidget *)> answer)
{
    // The timer has no parent and deletes itself with deleteLater once a modal box appears, so it
    // outlives the return of WhenModal. It polls every 10 ms.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // This stays null until the box opens. The prompt call blocks in the box's own event loop,
        // and that loop is what fires this timer.
        if (QWidget *w = QApplication::activeModalWidget()) {
            // Stopping before answering keeps the handler from running a second time while the
            // click or key is closing the same box.
            timer->stop();
            timer->deleteLater();
            answer(w);
        }
    });
    timer->start();
}
} // namespace

TEST(GuiPrompts, LanguageBoxEnglishButton)
{
    GuiPrompts p(nullptr);
    // The answer must be armed before AskLanguage, because that call does not return until the box
    // is closed.
    WhenModal([](QWidget *box) {
        EXPECT_EQ(box->windowTitle(), "Drawmancer");
        EXPECT_TRUE(qobject_cast<QMessageBox *>(box)->text().contains(QString::fromUtf8("Выберите язык:")));
        box->findChild<QPushButton *>("btnEnglish")->click();
    });
    EXPECT_EQ(p.AskLanguage(), "eng");
}

TEST(GuiPrompts, LanguageBoxEscapeChoosesRussian)
{
    GuiPrompts p(nullptr);
    WhenModal([](QWidget *box) {
        // Escape gives the same result as closing the box: Russian.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &esc);
    });
    EXPECT_EQ(p.AskLanguage(), "rus");
}

TEST(GuiPrompts, LanguageBoxCloseChoosesRussian)
{
    GuiPrompts p(nullptr);
    WhenModal([](QWidget *box) { box->close(); });
    EXPECT_EQ(p.AskLanguage(), "rus");
}

TEST(GuiPrompts, MessageShowsSentencesOnLines)
{
    GuiPrompts p(nullptr);
    QString shown;
    WhenModal([&](QWidget *box) {
        shown = qobject_cast<QMessageBox *>(box)->text();
        // Without a name, this takes the first push button found in the box.
        box->findChild<QPushButton *>()->click();
    });
    // A '\r' between sentences must show as a line break, as the expected text below shows.
    p.Message("First.\rSecond.");
    EXPECT_EQ(shown, "First.\nSecond.");
}
