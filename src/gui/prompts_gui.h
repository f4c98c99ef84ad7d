#pragma once
// The window's prompts: plain message boxes, the two-button language question and the file
// dialogs (Prompts of shell/restart.h).
#include "shell/restart.h"

class QWidget;

class GuiPrompts : public Prompts {
public:
    explicit GuiPrompts(QWidget *parent) : parent_(parent) {}
    void Message(const QString &text) override;
    QString AskLanguage() override;
    QString OpenFileName(Lang lang) override;
    QString SaveFileName(Lang lang) override;

private:
    QWidget *parent_;
};
