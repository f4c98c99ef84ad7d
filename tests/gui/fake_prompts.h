/*
 * Implements Prompts for the window tests. Each call appends a line to log, "msg:" plus the text
 * for a message and a fixed tag for the others, and Message also keeps the bare text in messages.
 * The three asking calls pop the front of their queue; an empty queue gives "eng" for the language
 * and an empty string for a file name.
 */
#pragma once
// Scripted prompts for the window tests: answers are taken in order, every call is logged.
#include "shell/restart.h"

#include <QStringList>
#include <deque>

class FakePrompts : public Prompts {
public:
    void Message(const QString &text) override
    {
        log << QStringLiteral("msg:") + text;
        messages << text;
    }
    QString AskLanguage() override
    {
        log << QStringLiteral("language");
        return Take(languages, QStringLiteral("eng"));
    }
    QString OpenFileName(Lang) override
    {
        log << QStringLiteral("open");
        return Take(opens, QString());
    }
    QString SaveFileName(Lang) override
    {
        log << QStringLiteral("save");
        return Take(saves, QString());
    }
    std::deque<QString> languages, opens, saves;
    QStringList log, messages;

private:
    static QString Take(std::deque<QString> &q, const QString &def)
    {
        if (q.empty()) return def;
        QString v = q.front();
        q.pop_front();
        return v;
    }
};
