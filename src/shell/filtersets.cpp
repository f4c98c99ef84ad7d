/*
 * Keeps named filter sets: the values of the forecast panel's controls, held as name/value text
 * pairs in a fixed order, written to files as JSON and stored together in the settings.
 * MakeFilterSet gathers the values in FilterSetControls' order, and FilterSetToJson writes them
 * with that order kept. FilterSetFromJson reads them back with OrderedJson and refuses the set if
 * any control is unknown or its value invalid. The settings hold one JSON array of such texts;
 * ReadFilterSets parses each one as a file would be parsed, and SaveFilterSet and DeleteFilterSet
 * rewrite the whole array from what it returned.
 */
#include "shell/filtersets.h"

#include "common/controls.h"
#include "forecast/prognoz_panel.h"
#include "shell/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

// The name and key of the one setting that holds the array of all sets, passed to both ReadSetting
// and WriteSetting.
const char *const kStoreKey = "FilterSets";
const char *const kStoreName = "All";

// A small JSON reader that keeps the order of object members (QJsonObject sorts them), for
// the "controls" object whose order is the order of application. Values are read as text: a
// string as it is, a number as written, true/false as 1/0.
class OrderedJson {
public:
    // The text is read once, front to back, from pos_; each reading method returns false at the
    // first unexpected character and leaves pos_ there, so Fail reports that position.
    explicit OrderedJson(const QString &text) : s_(text) {}

    // Reads the top-level object into name -> (value text or nested members).
    bool ReadSet(QString *name, ControlList *controls, QString *error)
    {
        Skip();
        if (!Eat(QLatin1Char('{'))) return Fail(error, "an object {...}");
        bool first = true;
        for (;;) {
            Skip();
            if (Eat(QLatin1Char('}'))) break;
            if (!first && !Eat(QLatin1Char(','))) return Fail(error, "\",\" or \"}\"");
            first = false;
            Skip();
            QString key;
            if (!String(&key)) return Fail(error, "a member name in quotes");
            Skip();
            if (!Eat(QLatin1Char(':'))) return Fail(error, "\":\"");
            Skip();
            // A second "name" member overwrites the first; a second "controls" member appends its
            // pairs after those of the first, since Members only adds.
            if (key == QLatin1String("name")) {
                if (!String(name)) return Fail(error, "the set's name in quotes");
            } else if (key == QLatin1String("controls")) {
                if (!Members(controls, error)) return false;
            } else if (!SkipValue(0)) {
                return Fail(error, "a value");
            }
        }
        Skip();
        // Only whitespace may follow the closing brace: "{...} x" fails at the position of the x.
        if (pos_ != s_.size()) return Fail(error, "the end of the file");
        return true;
    }

private:
    bool Members(ControlList *out, QString *error)
    {
        if (!Eat(QLatin1Char('{'))) return Fail(error, "the controls as an object {...}");
        bool first = true;
        for (;;) {
            Skip();
            if (Eat(QLatin1Char('}'))) return true;
            if (!first && !Eat(QLatin1Char(','))) return Fail(error, "\",\" or \"}\"");
            first = false;
            Skip();
            QString key, value;
            if (!String(&key)) return Fail(error, "a control name in quotes");
            Skip();
            if (!Eat(QLatin1Char(':'))) return Fail(error, "\":\"");
            Skip();
            if (!Scalar(&value)) return Fail(error, "a text, number, true or false");
            // Pairs are kept in file order, duplicates included; names and values are checked
            // later, in FilterSetFromJson.
            out->emplace_back(key, value);
        }
    }
    bool Scalar(QString *out)
    {
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('"')) return String(out);
        // The literals true and false become "1" and "0"; null is not accepted as a control's
        // value.
        for (const char *word : {"true", "false"})
            if (s_.mid(pos_, int(qstrlen(word))) == QLatin1String(word)) {
                pos_ += int(qstrlen(word));
                *out = word[0] == 't' ? QStringLiteral("1") : QStringLiteral("0");
                return true;
            }
        // Any run of digits, signs, dots and e/E is taken as written, without checking its form:
        // 1.5e3 gives "1.5e3". An empty run fails.
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('-') || s_[pos_] == QLatin1Char('+')
                                    || s_[pos_] == QLatin1Char('.') || s_[pos_] == QLatin1Char('e')
                                    || s_[pos_] == QLatin1Char('E')))
            ++pos_;
        *out = s_.mid(start, pos_ - start);
        return pos_ > start;
    }
    bool String(QString *out)
    {
        if (!Eat(QLatin1Char('"'))) return false;
        out->clear();
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_++];
            // An unescaped quote ends the string; reaching the end of the text without one fails.
            if (c == QLatin1Char('"')) return true;
            if (c != QLatin1Char('\\')) {
                out->append(c);
                continue;
            }
            if (pos_ >= s_.size()) return false;
            const QChar e = s_[pos_++];
            switch (e.unicode()) {
            case '"': out->append(QLatin1Char('"')); break;
            case '\\': out->append(QLatin1Char('\\')); break;
            case '/': out->append(QLatin1Char('/')); break;
            case 'b': out->append(QChar(8)); break;
            case 'f': out->append(QChar(12)); break;
            case 'n': out->append(QLatin1Char('\n')); break;
            case 'r': out->append(QLatin1Char('\r')); break;
            case 't': out->append(QLatin1Char('\t')); break;
            case 'u': {
                bool ok = false;
                const uint code = s_.mid(pos_, 4).toUInt(&ok, 16);
                if (!ok || pos_ + 4 > s_.size()) return false;
                pos_ += 4;
                out->append(QChar(char16_t(code)));
                break;
            }
            // Any other escape character is refused.
            default: return false;
            }
        }
        return false;
    }
    // Skips any value, nested ones included (members other than name and controls), at most 64
    // levels deep.
    bool SkipValue(int depth)
    {
        Skip();
        // Depth is checked before anything is read, so nesting beyond 64 levels fails instead of
        // recursing further.
        if (depth > 64) return false;
        if (pos_ >= s_.size()) return false;
        const QChar c = s_[pos_];
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
            ++pos_;
            bool first = true;
            for (;;) {
                Skip();
                // The closing bracket is tried first, so an empty {} or [] passes; after a comma
                // the next item must follow.
                if (Eat(close)) return true;
                if (!first && !Eat(QLatin1Char(','))) return false;
                first = false;
                Skip();
                if (c == QLatin1Char('{')) {
                    QString k;
                    if (!String(&k)) return false;
                    Skip();
                    if (!Eat(QLatin1Char(':'))) return false;
                }
                if (!SkipValue(depth + 1)) return false;
            }
        }
        QString v;
        // null is accepted only in skipped members; anything else goes through Scalar, which
        // consumes a string, a number, true or false.
        if (s_.mid(pos_, 4) == QLatin1String("null")) {
            pos_ += 4;
            return true;
        }
        return Scalar(&v);
    }
    void Skip()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }
    bool Eat(QChar c)
    {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Fail(QString *error, const char *expected)
    {
        // The position is 1-based, counted in UTF-16 units of the decoded text.
        if (error) *error = QStringLiteral("expected %1 at character %2").arg(QLatin1String(expected)).arg(pos_ + 1);
        return false;
    }

    QString s_;
    qsizetype pos_ = 0;
};

} // namespace

const QStringList &FilterSetControls()
{
    // Built once, on first use, from the panel definition: labels, buttons and SpinFiltersHistory
    // are skipped, then three more names are appended. This order is the one every new set gets,
    // and so the order in which its values are applied.
    static const QStringList names = [] {
        QStringList n;
        for (const ControlDef &c : PrognozPanelDef().controls) {
            if (c.kind == CtlKind::Label || c.kind == CtlKind::Button) continue;
            if (QLatin1String(c.name) == QLatin1String(PrognozCtl::SpinFiltersHistory)) continue;
            n << QString::fromLatin1(c.name);
        }
        n << QStringLiteral("poleSharyEnable") << QStringLiteral("sePrognozNumCombiShow")
          << QStringLiteral("cbPrognozAuto");
        return n;
    }();
    return names;
}

FilterSet MakeFilterSet(const QString &name, const std::function<QString(const QString &)> &valueOf)
{
    FilterSet set{name, {}};
    // valueOf is called once per control name, in FilterSetControls' order.
    for (const QString &c : FilterSetControls()) set.controls.emplace_back(c, valueOf(c));
    return set;
}

QByteArray FilterSetToJson(const FilterSet &set)
{
    // Written member by member so that the controls keep the set's order.
    QByteArray out = "{\n  \"name\": " + QJsonDocument(QJsonArray{set.name}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
                     + ",\n  \"controls\": {";
    for (size_t i = 0; i < set.controls.size(); ++i) {
        const QByteArray key = QJsonDocument(QJsonArray{set.controls[i].first}).toJson(QJsonDocument::Compact);
        const QByteArray value = QJsonDocument(QJsonArray{set.controls[i].second}).toJson(QJsonDocument::Compact);
        // The first pair starts on its own line; each later pair is preceded by a comma.
        out += (i ? ",\n    " : "\n    ") + key.mid(1).chopped(1) + ": " + value.mid(1).chopped(1);
    }
    out += "\n  }\n}\n";
    return out;
}

std::optional<FilterSet> FilterSetFromJson(const QByteArray &json, Lang lang, QString *error)
{
    FilterSet set;
    QString syntax;
    OrderedJson reader(QString::fromUtf8(json));
    // The size test comes first, so ReadSet never runs on a text over 1,000,000 bytes; both
    // failures share one message.
    if (json.size() > 1'000'000 || !reader.ReadSet(&set.name, &set.controls, &syntax)) {
        if (error)
            *error = Tr(lang, "This is not a filter set file: %1.", "Это не файл набора фильтров: %1.")
                         .arg(json.size() > 1'000'000 ? QStringLiteral("over 1 MB") : syntax);
        return std::nullopt;
    }
    // Every fault is gathered instead of stopping at the first, so one message lists them all,
    // joined by "; ". A set with no controls passes.
    QStringList faults;
    for (const auto &[name, value] : set.controls) {
        if (!FilterSetControls().contains(name)) {
            faults << Tr(lang, "unknown control \"%1\"", "неизвестный элемент \"%1\"").arg(name);
            continue;
        }
        const QString bad = ValidateControlValue(name, value);
        if (!bad.isEmpty()) faults << bad;
    }
    if (!faults.isEmpty()) {
        if (error)
            *error = Tr(lang, "The filter set was not applied: %1.", "Набор фильтров не применен: %1.")
                         .arg(faults.join(QStringLiteral("; ")));
        return std::nullopt;
    }
    return set;
}

std::vector<FilterSet> ReadFilterSets()
{
    std::vector<FilterSet> sets;
    // A missing or unparsable value gives an empty document, whose array() is empty, so no sets
    // are returned.
    const QByteArray all = ReadSetting(QString::fromLatin1(kStoreName), QString::fromLatin1(kStoreKey)).toUtf8();
    // One JSON array of the sets' own texts, so that each keeps the order of its controls.
    const QJsonArray array = QJsonDocument::fromJson(all).array();
    for (const QJsonValue &v : array) {
        // Stored sets are read the same way as files; a damaged one is skipped.
        const QByteArray one = v.toString().toUtf8();
        QString error;
        // A set that fails to parse or validate, or that has no name (no "name" member gives an
        // empty one), is left out; its error text is not used.
        if (auto set = FilterSetFromJson(one, Lang::Eng, &error); set && !set->name.isEmpty())
            sets.push_back(std::move(*set));
    }
    // Sets come back ordered by name as the locale compares them, not in stored order.
    std::sort(sets.begin(), sets.end(), [](const FilterSet &a, const FilterSet &b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return sets;
}

namespace {
bool WriteFilterSets(const std::vector<FilterSet> &sets, QString *error)
{
    QJsonArray texts;
    for (const FilterSet &set : sets) texts.append(QString::fromUtf8(FilterSetToJson(set)));
    const QString compact = QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact));
    WriteSetting(QString::fromLatin1(kStoreName), compact, QString::fromLatin1(kStoreKey));
    // The value is read back and compared, so a store that drops or alters it is reported as a
    // failure.
    if (ReadSetting(QString::fromLatin1(kStoreName), QString::fromLatin1(kStoreKey)) != compact) {
        if (error) *error = QStringLiteral("The settings cannot be stored in %1.").arg(SettingsLocation());
        return false;
    }
    return true;
}
} // namespace

bool SaveFilterSet(const FilterSet &set, QString *error)
{
    // The whole list is read, changed and written back, so stored texts that ReadFilterSets left
    // out are not written again.
    std::vector<FilterSet> sets = ReadFilterSets();
    // Names are compared exactly, case included: saving under an existing name replaces that set,
    // and the new set goes last (ReadFilterSets sorts on reading).
    sets.erase(std::remove_if(sets.begin(), sets.end(), [&](const FilterSet &s) { return s.name == set.name; }),
               sets.end());
    sets.push_back(set);
    return WriteFilterSets(sets, error);
}

bool DeleteFilterSet(const QString &name, QString *error)
{
    std::vector<FilterSet> sets = ReadFilterSets();
    // Deleting a name that is not stored still rewrites the list, and succeeds whenever the store
    // does.
    sets.erase(std::remove_if(sets.begin(), sets.end(), [&](const FilterSet &s) { return s.name == name; }),
               sets.end());
    return WriteFilterSets(sets, error);
}
