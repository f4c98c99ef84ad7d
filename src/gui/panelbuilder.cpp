#include "gui/panelbuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

namespace {
const char *kCaptionLabel = "drawmancerCaptionLabel"; // property: the label before a spin/edit

bool HasOwnCaptionLabel(const ControlDef &c)
{
    return (c.kind == CtlKind::Spin || c.kind == CtlKind::Edit || c.kind == CtlKind::Combo) && c.eng[0] != 0;
}

bool IsField(const QWidget *w)
{
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w);
}

// The widgets of a row in order, without its strut and stretch.
std::vector<QWidget *> RowWidgets(QLayout *row)
{
    std::vector<QWidget *> widgets;
    for (int i = 0; i < row->count(); ++i)
        if (QWidget *w = row->itemAt(i)->widget()) widgets.push_back(w);
    return widgets;
}

// The caption label that starts `item`'s row before a spin, edit or combo box; null for any other
// row.
QLabel *FieldCaption(QLayoutItem *item)
{
    auto *row = qobject_cast<QHBoxLayout *>(item->layout());
    if (!row) return nullptr;
    const std::vector<QWidget *> widgets = RowWidgets(row);
    if (widgets.size() < 2) return nullptr;
    auto *label = qobject_cast<QLabel *>(widgets[0]);
    return label && IsField(widgets[1]) ? label : nullptr;
}

// True for an item that heads a new group of rows: a row holding a lone label ("Available
// numbers", "FORECAST:"), or anything in the column that is not a row (a bevel, a gap).
bool StartsNewGroup(QLayoutItem *item)
{
    auto *row = qobject_cast<QHBoxLayout *>(item->layout());
    if (!row) return !item->spacerItem() || item->spacerItem()->sizeHint().height() > 0;
    const std::vector<QWidget *> widgets = RowWidgets(row);
    return widgets.size() == 1 && qobject_cast<QLabel *>(widgets[0]);
}

// Lines up the fields of each group of rows: a caption label that starts a row before a spin,
// edit or combo box takes the width of the widest such caption of its group. A group is a run of
// rows of a column up to a lone label or a bevel, so fields under a heading line up with each
// other and not with those of another section (which may be hidden). Captions change with the
// language, so this runs whenever the panel is labelled.
void AlignCaptions(QGroupBox *panel)
{
    auto *outer = qobject_cast<QBoxLayout *>(panel->layout());
    if (!outer) return;
    std::vector<QLabel *> captions;
    int width = 0;
    auto flush = [&] {
        for (QLabel *label : captions) label->setMinimumWidth(width);
        captions.clear();
        width = 0;
    };
    for (int i = 0; i < outer->count(); ++i) {
        auto *column = qobject_cast<QVBoxLayout *>(outer->itemAt(i)->layout());
        if (!column) continue;
        for (int j = 0; j < column->count(); ++j) {
            QLayoutItem *item = column->itemAt(j);
            if (StartsNewGroup(item)) flush();
            if (QLabel *label = FieldCaption(item)) {
                captions.push_back(label);
                label->setMinimumWidth(0);
                width = qMax(width, label->sizeHint().width());
            }
        }
        flush();
    }
}

QWidget *MakeControl(const ControlDef &c, QWidget *parent, QHash<QString, QButtonGroup *> &groups)
{
    const QString name = QString::fromLatin1(c.name);
    QWidget *w = nullptr;
    switch (c.kind) {
    case CtlKind::Spin: {
        auto *s = new QSpinBox(parent);
        if (c.min == 0 && c.max == 0) s->setRange(0, 0); // set at run time
        else s->setRange(c.min, c.max);
        s->setValue(QString::fromUtf8(c.def).toInt());
        s->setMinimumWidth(64);
        s->setAccelerated(true);
        w = s;
        break;
    }
    case CtlKind::Check: {
        auto *b = new QCheckBox(parent);
        b->setChecked(QString::fromUtf8(c.def).toInt() != 0);
        w = b;
        break;
    }
    case CtlKind::Edit: {
        auto *e = new QLineEdit(parent);
        e->setText(QString::fromUtf8(c.def));
        e->setCursorPosition(0);
        e->setMinimumWidth(120);
        w = e;
        break;
    }
    case CtlKind::Combo: {
        auto *cb = new QComboBox(parent);
        cb->addItems(ComboItems(c, Lang::Eng));
        cb->setCurrentIndex(qMax(0, QString::fromUtf8(c.def).toInt()));
        w = cb;
        break;
    }
    case CtlKind::Radio: {
        auto *r = new QRadioButton(parent);
        const QString group = QString::fromLatin1(c.group);
        if (!group.isEmpty()) {
            QButtonGroup *&g = groups[group];
            if (!g) {
                g = new QButtonGroup(parent);
                g->setExclusive(true);
            }
            g->addButton(r);
        }
        r->setChecked(QString::fromUtf8(c.def).toInt() != 0);
        w = r;
        break;
    }
    case CtlKind::Button: {
        auto *b = new QPushButton(parent);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case CtlKind::Label:
        w = new QLabel(parent);
        break;
    }
    w->setObjectName(name);
    if (c.disabled) w->setEnabled(false);
    return w;
}
} // namespace

QGroupBox *MakePanel(const QString &name, QWidget *parent)
{
    auto *p = new QGroupBox(parent);
    p->setObjectName(name);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

void BuildPanelControls(QGroupBox *panel, const PanelDef &def, int rowsPerColumn)
{
    auto *outer = new QHBoxLayout(panel);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(16);
    QHash<QString, QButtonGroup *> groups;
    QVBoxLayout *column = nullptr;
    QHBoxLayout *row = nullptr;
    int rows = 0;
    // Every row is at least as tall as a spin box, so the rows of neighbouring columns line up
    // whether they hold a field, a check box or a lone label.
    const int rowHeight = QSpinBox().sizeHint().height();
    for (const ControlDef &c : def.controls) {
        if (!row || !c.sameRow) {
            if (!column || rows >= rowsPerColumn) {
                if (column) column->addStretch(1);
                column = new QVBoxLayout;
                column->setSpacing(4);
                outer->addLayout(column);
                rows = 0;
            }
            row = new QHBoxLayout;
            row->setSpacing(6);
            row->addStrut(rowHeight);
            column->addLayout(row);
            ++rows;
        }
        if (HasOwnCaptionLabel(c)) {
            auto *label = new QLabel(panel);
            label->setObjectName(QString::fromLatin1(c.name) + QStringLiteral("Caption"));
            row->addWidget(label);
            QWidget *w = MakeControl(c, panel, groups);
            w->setProperty(kCaptionLabel, QVariant::fromValue<QObject *>(label));
            label->setBuddy(w);
            row->addWidget(w);
        } else {
            row->addWidget(MakeControl(c, panel, groups));
        }
    }
    if (column) column->addStretch(1);
    // Rows keep their controls together on the left.
    for (int i = 0; i < outer->count(); ++i)
        if (auto *col = qobject_cast<QVBoxLayout *>(outer->itemAt(i)->layout()))
            for (int j = 0; j < col->count(); ++j)
                if (auto *r = qobject_cast<QHBoxLayout *>(col->itemAt(j)->layout())) r->addStretch(1);
    outer->addStretch(1);
    RelabelPanel(panel, def, Lang::Eng);
}

void RelabelPanel(QGroupBox *panel, const PanelDef &def, Lang lang)
{
    panel->setTitle(PanelCaption(def, lang));
    for (const ControlDef &c : def.controls) {
        QWidget *w = panel->findChild<QWidget *>(QString::fromLatin1(c.name));
        if (!w) continue;
        const QString caption = ControlCaption(c, lang);
        const QString hint = Tr(lang, c.hintEng, c.hintRus);
        if (auto *b = qobject_cast<QAbstractButton *>(w)) b->setText(caption);
        else if (auto *l = qobject_cast<QLabel *>(w)) l->setText(caption);
        if (auto *label = qobject_cast<QLabel *>(w->property(kCaptionLabel).value<QObject *>()))
            label->setText(caption);
        w->setToolTip(hint);
        if (auto *cb = qobject_cast<QComboBox *>(w)) {
            if (QString::fromUtf8(c.itemsEng) != QString::fromUtf8(c.itemsRus)) {
                const QSignalBlocker block(cb);
                cb->clear();
                cb->addItems(ComboItems(c, lang));
                cb->setCurrentIndex(0);
            }
        }
    }
    AlignCaptions(panel);
}

QString WidgetValueText(const QWidget *w)
{
    if (auto *s = qobject_cast<const QSpinBox *>(w)) return s->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->isCheckable() && b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w)) return QString::number(c->currentIndex());
    return QString();
}

bool SetWidgetValueText(QWidget *w, const QString &value)
{
    if (auto *s = qobject_cast<QSpinBox *>(w)) {
        bool ok = false;
        const int v = value.trimmed().toInt(&ok);
        if (!ok) return false;
        s->setValue(v);
        return true;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (!b->isCheckable()) return false;
        b->setChecked(value.trimmed() == QLatin1String("1"));
        return true;
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(value);
        e->setCursorPosition(0); // a text longer than the field shows its start
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        bool ok = false;
        const int i = value.trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= c->count()) return false;
        c->setCurrentIndex(i);
        return true;
    }
    return false;
}

ControlValues ReadControlValues(const QWidget *root)
{
    ControlValues values;
    for (const PanelDef *p : AllPanelDefs())
        for (const ControlDef &c : p->controls) {
            if (c.kind == CtlKind::Button || c.kind == CtlKind::Label) continue;
            const QString name = QString::fromLatin1(c.name);
            if (const QWidget *w = root->findChild<QWidget *>(name)) values.Set(name, WidgetValueText(w));
        }
    return values;
}
