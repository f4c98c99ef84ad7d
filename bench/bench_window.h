#pragma once
// What the window programs of bench/ share: prompts that answer by script.
#include "shell/restart.h"

#include <QStringList>

// Answers every prompt without a person: English, no file picked, messages noted.
class ScriptedPrompts : public Prompts {
public:
    void Message(const QString &text) override { messages << text.left(60); }
    QString AskLanguage() override { return QStringLiteral("eng"); }
    QString OpenFileName(Lang) override { return {}; }
    QString SaveFileName(Lang) override { return {}; }
    QStringList messages;
};
