// Panels as data: look-ups over the list of every panel, captions and the control values.
#include "common/controls.h"

#include <QHash>
#include <algorithm>
#include <climits>

// ---- look-ups ---------------------------------------------------------------------------------

namespace {
// Name look-ups into the panel tables; the stored pointers point into each PanelDef and its
// controls vector, so those tables must not change once the first look-up has run.
struct Index {
    QHash<QString, const PanelDef *> panels;
    QHash<QString, std::pair<const PanelDef *, const ControlDef *>> controls;
};

const Index &TheIndex()
{
    // Built once on the first look-up; C++ makes this function-local static initialization
    // thread-safe.
    static const Index index = [] {
        Index ix;
        for (const PanelDef *p : AllPanelDefs()) {
            ix.panels.insert(QString::fromLatin1(p->name), p);
            for (const ControlDef &c : p->controls) {
                const QString n = QString::fromLatin1(c.name);
                // When two panels describe the same control name, the first panel in AllPanelDefs
                // order wins.
                if (!ix.controls.contains(n)) ix.controls.insert(n, {p, &c});
            }
        }
        return ix;
    }();
    return index;
}

// Accepts exactly what ParseIntSaturating accepts, so out-of-range text saturates rather than
// failing.
bool ParseIntStrict(const QString &text, int *value) { return ParseIntSaturating(text, value); }
} // namespace

bool ParseIntSaturating(const QString &text, int *value)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    // Empty text and a sign alone, such as "-" or "  +  ", are rejected.
    if (i == t.size()) return false;
    // Since v stops growing at about INT_MAX + 1 (about 2.1e9), v * 10 + 9 always fits in qint64.
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return false;
        if (v <= qint64(INT_MAX) + 1) v = v * 10 + (c - u'0'); // past the int range it only saturates
    }
    // "-2147483648" gives exactly INT_MIN; "-99999999999" saturates past it and is clamped to
    // INT_MIN.
    if (negative) v = -v;
    *value = int(std::clamp<qint64>(v, INT_MIN, INT_MAX));
    return true;
}

const PanelDef *FindPanelDef(const QString &name)
{
    return TheIndex().panels.value(name, nullptr);
}

const ControlDef *FindControlDef(const QString &controlName, const PanelDef **panel)
{
    const auto &controls = TheIndex().controls;
    const auto it = controls.constFind(controlName);
    if (it == controls.constEnd()) {
        if (panel) *panel = nullptr;
        return nullptr;
    }
    if (panel) *panel = it->first;
    return it->second;
}

QString ControlCaption(const ControlDef &c, Lang lang) { return Tr(lang, c.eng, c.rus); }
QString PanelCaption(const PanelDef &p, Lang lang) { return Tr(lang, p.eng, p.rus); }

QStringList ComboItems(const ControlDef &c, Lang lang)
{
    const QString items = Tr(lang, c.itemsEng, c.itemsRus);
    if (items.isEmpty()) return {};
    // Empty items are kept, so "a||b" gives three items and indices stay aligned with the text.
    return items.split(QLatin1Char('|'));
}

// ---- control values ---------------------------------------------------------------------------

QString ControlValues::Text(const QString &name) const
{
    // Lookup order: the stored value, then the described default, then an empty string.
    const auto it = values_.constFind(name);
    if (it != values_.constEnd()) return *it;
    if (const ControlDef *c = FindControlDef(name)) return QString::fromUtf8(c->def);
    return QString();
}

int ControlValues::Int(const QString &name) const
{
    const ControlDef *c = FindControlDef(name);
    int v = 0;
    // An unparseable stored value falls back to the default, then to 0: "abc" on a spin whose
    // default is "10" reads 10.
    if (!ParseIntStrict(Text(name), &v)) {
        if (!c || !ParseIntStrict(QString::fromUtf8(c->def), &v)) v = 0;
    }
    // Example: a spin with range 1..50 set to "99" reads 50; a saturated INT_MAX is clamped the
    // same way.
    if (c && c->kind == CtlKind::Spin && !(c->min == 0 && c->max == 0)) v = qBound(c->min, v, c->max);
    return v;
}

bool ControlValues::Bool(const QString &name) const
{
    const QString t = Text(name).trimmed();
    // Anything else must be a nonzero integer: "2" is true, "yes" and "0" are false.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    int v = 0;
    return ParseIntStrict(t, &v) && v != 0;
}

QString ValidateControlValue(const QString &name, const QString &value)
{
    const ControlDef *c = FindControlDef(name);
    if (!c) return QStringLiteral("unknown control \"%1\"").arg(name);
    int v = 0;
    switch (c->kind) {
    case CtlKind::Spin:
        if (!ParseIntStrict(value, &v))
            return QStringLiteral("%1 takes a whole number, not \"%2\"").arg(name, value);
        return QString(); // clamped into range when read
    case CtlKind::Check:
    case CtlKind::Radio:
        if (value.trimmed() != QLatin1String("0") && value.trimmed() != QLatin1String("1"))
            return QStringLiteral("%1 takes 0 or 1, not \"%2\"").arg(name, value);
        // A disabled check or radio may still be set to 0.
        if (c->disabled && value.trimmed() == QLatin1String("1"))
            return QStringLiteral("%1 is disabled and cannot be selected").arg(name);
        return QString();
    case CtlKind::Combo: {
        // Counts the English items only; a combo with no items accepts any non-negative index.
        const int count = int(ComboItems(*c, Lang::Eng).size());
        if (!ParseIntStrict(value, &v) || v < 0 || (count > 0 && v >= count))
            return QStringLiteral("%1 takes an item index 0..%2, not \"%3\"")
                .arg(name)
                .arg(qMax(0, count - 1))
                .arg(value);
        return QString();
    }
    case CtlKind::Edit:
        // Edit text is accepted as is.
        return QString();
    case CtlKind::Button:
    case CtlKind::Label:
        // Buttons and labels hold no value, so they fall through to the refusal below.
        break;
    }
    return QStringLiteral("%1 is not an option control").arg(name);
}
