#pragma once
// Basic value types shared by every layer.
#include <QString>
#include <QStringList>
#include <vector>

using iArray = std::vector<int>;
using iArray2D = std::vector<iArray>;
using bArray = std::vector<bool>;
using sArray = QStringList;

// Interface and report language. "rus" selects Russian, anything else English.
enum class Lang { Eng, Rus };

inline Lang LangFromCode(const QString &code) { return code == QLatin1String("rus") ? Lang::Rus : Lang::Eng; }
inline QString LangCode(Lang l) { return l == Lang::Rus ? QStringLiteral("rus") : QStringLiteral("eng"); }

// Picks the text of the given language.
inline QString Tr(Lang l, const char *eng, const char *rus)
{
    return l == Lang::Rus ? QString::fromUtf8(rus) : QString::fromUtf8(eng);
}

// Progress/cancel callback for long work: gets done and total, returns false to cancel.
// Called at a coarse grain (not per combination).
#include <functional>
using ProgressFn = std::function<bool(qint64 done, qint64 total)>;
