#pragma once
// Scripted prompts for the start-sequence and window tests, and a test fixture that gives each
// test its own settings store in a temporary folder.
#include "shell/restart.h"
#include "shell/settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

// Scripted prompts: answers are taken in order; every call is logged.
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

// A settings store (store.ini) and draws files in a temporary folder, and scripted prompts.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        UseSettingsFile(dir.filePath(QStringLiteral("store.ini")));
    }
    void TearDown() override { UseSettingsFile(QString()); }

    // Writes `lines` with CR LF line ends to the file `name` of the folder; returns its path.
    QString MakeFile(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        return path;
    }
    QString Valid5x36(const QString &name = QStringLiteral("5x36.txt"))
    {
        return MakeFile(name, {"1 1 2 3 4 5", "2 6 7 8 9 10", "3 36 35 34 33 32"});
    }
    // The four reopen slots of the store.
    QStringList Slots() const
    {
        QStringList s;
        for (int i = 1; i <= 4; ++i) s << ReadSetting(QStringLiteral("Reopen0%1").arg(i));
        return s;
    }

    QTemporaryDir dir;
    FakePrompts prompts;
};
