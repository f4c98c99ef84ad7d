// frmMain: menu, panels, layout and dispatch.
#include "gui/manualaction.h"
#include "gui/mainform.h"

#include "analyses/RangeStat.h"
#include "common/arrays.h"
#include "gui/drawsmap.h"
#include "gui/exportcontroller.h"
#include "gui/forecastcontroller.h"
#include "gui/intervalscontroller.h"
#include "gui/neuralnetcontroller.h"
#include "gui/pastmatchescontroller.h"
#include "gui/panelbuilder.h"
#include "gui/prompts_gui.h"
#include "gui/reportview.h"
#include "gui/toolscontroller.h"
#include "shell/dispatch.h"
#include "shell/language.h"
#include "shell/panels.h"
#include "tools/random_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include <algorithm>

namespace {

// The 35 analysis and tool panels fitted to the work area, in their design order.
const char *const kFittedPanels[] = {
    "PanelHotCold", "PanelSkips", "PanelSummaBalls", "Panel65sys7", "PanelLastTira", "PanelDogon",
    "PanelNeuralNet", "PanelPrognoz", "PanelIntervals", "PanelIntervalsProf", "PanelCalculator",
    "PanelEven", "PanelSleepy", "PanelFirstBall", "PanelFilterFromLast", "PanelKarusel",
    "PanelDifference", "PanelTreble", "PanelPositions", "PanelUpload", "PanelSumForBets",
    "PanelRandomNumberGenerator", "PanelTriplets", "PanelRangeStat", "PanelEven5x36", "PanelActivity",
    "PanelSlice", "PanelKarnauh", "PanelKorni", "PanelField", "PanelKENO", "PanelKadry", "PanelMarkov",
    "PanelFiltersHistory", "PanelTest"};

// The forecast block of PanelMain (ShowForecastControls).
const char *const kForecastBlock[] = {"Label99", "Label240", "btnPrognozNew", "btnPrognozShow",
                                      "cbPrognozAuto", "sePrognozNumCombiShow", "Bevel83"};

// PanelMain keeps this fixed size. ArrangePanels derives the work area from it, so every fitted
// panel shares PanelMain's top and height, and their left edge is 8 + 329 + 4 = 341.
constexpr int kMainWidth = 329;  // PanelMain, design size
constexpr int kMainHeight = 249;

// Qt reads a single '&' in an action's text as a mnemonic marker. Doubling it shows the character
// itself: "A&B" becomes "A&&B" and is displayed as "A&B", which matters for reopen captions that
// hold file paths.
QString EscapeAmpersands(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The draws memos never wrap and always show both scroll bars, so each draw stays on one line and
// the report font keeps its columns aligned. The caller owns the placement; ArrangePanels sets the
// geometry.
QPlainTextEdit *MakeMemo(const QString &name, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setWordWrapMode(QTextOption::NoWrap);
    m->setFont(ReportFont());
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

// The whole list goes in with one setPlainText call. The cursor then moves to the end and is
// scrolled into view, so the last lines are visible. An empty list leaves an empty memo.
void FillMemo(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
}

// The Settings panel's filter fields. The arrows keep to 1..100, but the field takes whatever
// up to three digits the user types, an empty field included, and keeps it when the focus moves
// on: Save stores the first number of the text as it stands (the default when there is none),
// and the start sequence that follows repairs values outside 1..100.
class FilterSpin : public QSpinBox {
public:
    // The range starts at kEmpty (-1) so that an emptied field still has a value to hold. The 999
    // ceiling lets any three typed digits stand, and the length limit of 3 stops a fourth digit.
    explicit FilterSpin(QWidget *parent) : QSpinBox(parent)
    {
        setRange(kEmpty, 999);
        lineEdit()->setMaxLength(3);
        setAccelerated(true);
    }

protected:
    // Only digits are accepted, at most three. An empty text is Acceptable, so clearing the field
    // is neither refused nor reverted when the focus leaves. Typing "12a" is Invalid, so the
    // keystroke is rejected.
    QValidator::State validate(QString &text, int &) const override
    {
        for (const QChar c : text)
            if (!c.isDigit()) return QValidator::Invalid;
        return text.size() <= 3 ? QValidator::Acceptable : QValidator::Invalid;
    }
    // These two overrides are a pair: empty text maps to -1 and -1 maps back to empty text, so an
    // emptied field survives the round trip. Leading zeros are dropped, so "007" becomes 7.
    int valueFromText(const QString &text) const override { return text.isEmpty() ? kEmpty : text.toInt(); }
    QString textFromValue(int value) const override { return value == kEmpty ? QString() : QString::number(value); }
    // Stepping starts from the value clamped into 1..100. From an empty field (-1), one step up
    // gives qBound(1, 1 + 1, 100) = 2. From a typed 250, one step down gives 99. Selecting all
    // afterwards lets the next keystroke replace the number.
    void stepBy(int steps) override
    {
        setValue(qBound(kMin, Stepped() + steps, kMax));
        selectAll();
    }
    // The arrows are enabled from the clamped value, not the raw one. At 100 or above, the up
    // arrow is off; at 1, or in an empty field, the down arrow is off.
    StepEnabled stepEnabled() const override
    {
        StepEnabled e = StepNone;
        if (Stepped() < kMax) e |= StepUpEnabled;
        if (Stepped() > kMin) e |= StepDownEnabled;
        return e;
    }

private:
    static constexpr int kEmpty = -1, kMin = 1, kMax = 100;
    // The value the arrows start from: the field's number brought into 1..100.
    int Stepped() const { return qBound(kMin, value(), kMax); }
};

// The About picture: a few lottery balls.
QPixmap AboutPicture(int w, int h)
{
    // The pixmap starts transparent, so the panel's background shows between the balls.
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    struct Ball {
        int x, y, r, n;
        QColor c;
    };
    // For each ball: x and y are the top-left of its bounding square, r is the radius, n is the
    // printed number and c is the colour. Each ball spans 2r, so the third ball reaches 104 + 48 =
    // 152 across and the last reaches 92 + 36 = 128 down. Both fit the 160 x 136 picture that
    // BuildAboutPanel requests.
    const Ball balls[] = {{14, 20, 26, 7, QColor(220, 40, 40)},  {72, 8, 22, 17, QColor(40, 90, 220)},
                          {104, 52, 24, 25, QColor(240, 170, 20)}, {40, 74, 22, 31, QColor(40, 160, 70)},
                          {4, 92, 18, 36, QColor(150, 60, 190)}};
    for (const Ball &b : balls) {
        // The ball's centre is at x + r, y + r. The gradient centre sits up and to the left of it,
        // lighter there and fading to the base colour at 1.2r, which gives each ball a highlight.
        QRadialGradient g(b.x + b.r * 0.7, b.y + b.r * 0.6, b.r * 1.2);
        g.setColorAt(0, b.c.lighter(170));
        g.setColorAt(1, b.c);
        p.setBrush(g);
        p.setPen(b.c.darker(140));
        p.drawEllipse(b.x, b.y, 2 * b.r, 2 * b.r);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        // The white disc's radius is 11/20 of the ball's, in integer arithmetic: r = 26 gives 286
        // / 20 = 14. The number's pixel size equals that radius so it fits inside the disc.
        const int ir = b.r * 11 / 20;
        p.drawEllipse(QPoint(b.x + b.r, b.y + b.r), ir, ir);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(ir);
        p.setFont(f);
        p.setPen(Qt::black);
        // The text is centred in the ball's bounding square, which shares its centre with the
        // white disc.
        p.drawText(QRect(b.x, b.y, 2 * b.r, 2 * b.r), Qt::AlignCenter, QString::number(b.n));
    }
    return pm;
}

} // namespace

// Without external prompts, the window creates and owns a GuiPrompts, and shell_ is bound to it.
// That binding needs ownPrompts_ to be declared before shell_, so that it is already constructed
// when shell_ is initialised.
MainForm::MainForm(Prompts *prompts, QWidget *parent)
    : QMainWindow(parent),
      ownPrompts_(prompts ? nullptr : std::make_unique<GuiPrompts>(this)),
      shell_(prompts ? *prompts : *ownPrompts_),
      busy_(this)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Drawmancer 3.13"));
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central_);
    // The order matters. The Help menu must exist before ManualAction looks it up by name. The
    // panels must exist before RegisterShellActions and the controllers look up controls.
    // WireControls runs after the controllers, so any widget they add by then is connected too.
    BuildMenu();
    if (auto *help = menuBar()->findChild<QMenu *>(QStringLiteral("menuHelp")))
        manual_ = new ManualAction(help, this, [this](const QString &text) { shell_.Ask().Message(text); });
    BuildPanels();
    RegisterShellActions();
    auto *forecast = new ForecastController(*this); // the forecast buttons; a child of the window
    new ExportController(*this, *forecast);         // File > Export
    new ToolsController(*this);                     // the calculator
    new DrawsMapController(*this);                  // the draws map on PanelTiraMap
    new IntervalsController(*this);                 // interval sets, frames' width steps
    new NeuralNetController(*this);                 // the neural network panel
    new PastMatchesController(*this);               // past matches: source, filter, clipboard
    WireControls();
    // Captions are set last; ApplyLanguage ends by laying out the panels for the new text sizes.
    ApplyLanguage();
    // FormCreate: left 0, top 0, 340 x 600.
    move(0, 0);
    // StartUp replaces this initial geometry with the maximised window or the screen's work area.
    resize(340, 600);
}

MainForm::~MainForm() = default;

// ---- building ----------------------------------------------------------------------------------

void MainForm::BuildMenu()
{
    // The menu table is a flat list with a depth on each row; a row is a submenu header when the
    // next row is deeper. Example: File(0), Open(1), Recent(1), R1(2), Exit(1). File and Recent
    // become menus. At R1 the stack is [File, Recent], and at Exit it is cut back to [File].
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    const auto &tree = MenuTree();
    std::vector<QMenu *> stack; // stack[d] = menu at depth d+1
    for (size_t i = 0; i < tree.size(); ++i) {
        const MenuItemDef &item = tree[i];
        const int depth = item.depth;
        // Shrinking the stack to the row's depth drops the menus of deeper levels that have just
        // ended, so stack.back() is always the parent of the current row.
        stack.resize(size_t(depth));
        const bool header = i + 1 < tree.size() && tree[i + 1].depth > depth;
        const QString name = QString::fromLatin1(item.name);
        // Separators are added only inside menus; at the bar level they are skipped. They never
        // enter menuActions_.
        if (name == QLatin1String("-")) {
            if (depth > 0) stack.back()->addSeparator();
            continue;
        }
        QAction *action = nullptr;
        // Headers get no triggered connection; only leaf items dispatch, each to MenuClick under
        // its own name.
        if (header) {
            QMenu *menu = depth == 0 ? bar->addMenu(QString()) : stack.back()->addMenu(QString());
            menu->setObjectName(name);
            action = menu->menuAction();
            stack.push_back(menu);
        } else {
            action = new QAction(this);
            if (depth == 0) bar->addAction(action);
            else stack.back()->addAction(action);
            connect(action, &QAction::triggered, this, [this, name] { MenuClick(name); });
        }
        action->setObjectName(name);
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        // Actions are stored by name for ApplyLanguage and for enabling items. A repeated name
        // replaces the earlier entry.
        menuActions_.insert(name, action);
    }
}

// An unknown name gives null. HideAll and ArrangePanels use the result without checking, so every
// name they use must have been inserted by BuildPanels.
QWidget *MainForm::Panel(const QString &name) const { return panels_.value(name, nullptr); }

// Lookups are cached by name; a cached entry that reads null is searched for again. Names that are
// not found are never cached, so repeated misses search the whole widget tree below central_ each
// time.
QWidget *MainForm::Control(const QString &name) const
{
    auto it = controlCache_.constFind(name);
    if (it != controlCache_.constEnd() && *it) return *it;
    QWidget *w = central_->findChild<QWidget *>(name);
    if (w) controlCache_.insert(name, w);
    return w;
}

void MainForm::BuildPanels()
{
    // Every panel built through this lambda is registered in panels_ under its object name, which
    // is how Panel and the layout code find it.
    auto add = [this](const QString &name) {
        QGroupBox *p = MakePanel(name, central_);
        panels_.insert(name, p);
        return p;
    };

    // PanelMain: the shared inputs, built from its table.
    {
        QGroupBox *p = add(QStringLiteral("PanelMain"));
        BuildPanelControls(p, MainPanelDef(), 8);
        // The bevel of the forecast block, above "FORECAST:".
        auto *bevel = new QFrame(p);
        bevel->setObjectName(QStringLiteral("Bevel83"));
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        // This walks PanelMain's layout: the outer box, its first column, and then the row that
        // holds Label99. It inserts the bevel at that row's index and then a 6-pixel spacing at
        // the same index, giving the order spacing, bevel, Label99's row. If the layout has any
        // other shape, nothing is inserted and the bevel stays an unmanaged child.
        if (auto *outer = qobject_cast<QBoxLayout *>(p->layout()))
            if (auto *col = qobject_cast<QVBoxLayout *>(outer->itemAt(0)->layout()))
                for (int i = 0; i < col->count(); ++i)
                    if (auto *row = col->itemAt(i)->layout())
                        if (row->indexOf(p->findChild<QWidget *>(QStringLiteral("Label99"))) >= 0) {
                            col->insertWidget(i, bevel);
                            col->insertSpacing(i, 6);
                            break;
                        }
        // Both controls come from PanelMain's table. poleSharyEnable_ is used on the very next
        // line without a check, so the table must define it.
        seNextTira_ = p->findChild<QSpinBox *>(QStringLiteral("seNextTira"));
        poleSharyEnable_ = p->findChild<QLineEdit *>(QStringLiteral("poleSharyEnable"));
        poleSharyEnable_->setMinimumWidth(180);
        poleSharyEnable_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The column takes the panel's width (the forecast block shown or not), and the field
        // the width its row leaves.
        if (auto *outer = qobject_cast<QBoxLayout *>(p->layout()))
            if (outer->count() > 0 && outer->itemAt(outer->count() - 1)->spacerItem())
                delete outer->takeAt(outer->count() - 1);
        // Removing the trailing spacer of the row that holds the field lets the field expand into
        // the space up to its buttons.
        for (QLayout *row : p->findChildren<QLayout *>())
            if (row->indexOf(poleSharyEnable_) >= 0 && row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem())
                delete row->takeAt(row->count() - 1);
        for (const char *n : {"btnSharyEnableClear", "btnSharyEnableAll"})
            if (auto *b = p->findChild<QPushButton *>(QString::fromLatin1(n))) {
                b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                // Clear is fixed at 28 pixels and All at 48, so the field takes every change in
                // width.
                b->setFixedWidth(QLatin1String(n).endsWith(QLatin1String("Clear")) ? 28 : 48);
            }
        seNextTira_->setMinimumWidth(90);
        if (auto *l = p->findChild<QLabel *>(QStringLiteral("Label99"))) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        p->setFixedSize(kMainWidth, kMainHeight);
    }
    add(QStringLiteral("PanelEmpty"));
    BuildResultPanel();
    BuildDrawsPanel();
    {
        QGroupBox *p = add(QStringLiteral("PanelSettings"));
        BuildPanelControls(p, SettingsPanelDef(), 8);
        for (const char *n : {"seSettingsFilter1", "seSettingsFilter2", "seSettingsFilter3"})
            if (auto *s = p->findChild<QSpinBox *>(QString::fromLatin1(n))) {
                // Each table-built spin is swapped for a FilterSpin with the same name and value;
                // the -1..999 range holds any value of the old spin. replaceWidget returns the
                // layout item it removed, which is deleted along with the old spin. WireControls
                // runs later and finds controls by name, so it connects the new widget.
                auto *f = new FilterSpin(p);
                f->setObjectName(s->objectName());
                f->setValue(s->value());
                f->setMinimumWidth(56); // three digits; leaves the longer Russian note room
                delete p->layout()->replaceWidget(s, f);
                delete s;
            }
        // The Settings panel lies over PanelMain's corner: keep it on top.
        p->raise();
    }
    BuildAboutPanel();
    {
        QGroupBox *p = add(QStringLiteral("PanelTiraMap"));
        auto *check = new QCheckBox(p);
        check->setObjectName(QStringLiteral("checkTiraMapShowNext"));
    }
    add(QStringLiteral("PanelImage"));
    for (const char *n : kFittedPanels) {
        const QString name = QString::fromLatin1(n);
        QGroupBox *p = add(name);
        // A fitted panel without a table definition stays an empty group box; it is still
        // registered and laid out.
        if (const PanelDef *def = FindPanelDef(name)) BuildPanelControls(p, *def);
    }
    // Siblings created later stack above earlier ones, so Settings and About are raised again
    // after every panel exists.
    panels_.value(QStringLiteral("PanelSettings"))->raise();
    panels_.value(QStringLiteral("PanelAbout"))->raise();
}

void MainForm::BuildResultPanel()
{
    // The result panel is a plain frame rather than a group box, hidden until a command shows it.
    // ArrangePanels places its ReportView.
    auto *p = new QFrame(central_);
    p->setObjectName(QStringLiteral("PanelShowResult"));
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    p->hide();
    resultView_ = new ReportView(p);
    panels_.insert(p->objectName(), p);
}

void MainForm::BuildDrawsPanel()
{
    QGroupBox *p = MakePanel(QStringLiteral("PanelTirazhi"), central_);
    panels_.insert(p->objectName(), p);
    auto *lb = new QLabel(p);
    lb->setObjectName(QStringLiteral("lbTirazhi"));
    auto *lbUp = new QLabel(p);
    lbUp->setObjectName(QStringLiteral("lbTirazhiUp"));
    memo_ = MakeMemo(QStringLiteral("MemoTirazhi"), p);
    memoUp_ = MakeMemo(QStringLiteral("MemoTirazhiUp"), p);
    // The lower memo holds the editable draws that SaveDrawsFile stores. The upper memo is for
    // display only.
    memoUp_->setReadOnly(true);
    auto *save = new QPushButton(p);
    save->setObjectName(QStringLiteral("btnSaveTirazhi"));
    save->setAutoDefault(false);
    save->setMinimumWidth(90);
}

void MainForm::BuildAboutPanel()
{
    QGroupBox *p = MakePanel(QStringLiteral("PanelAbout"), central_);
    panels_.insert(p->objectName(), p);
    // The style rule is scoped to the panel itself by its object name. Each child below gets an
    // explicit font derived from the application font, so its size does not depend on that rule.
    p->setStyleSheet(QStringLiteral("QGroupBox#PanelAbout { font-family: Tahoma, 'DejaVu Sans', sans-serif; "
                                    "font-size: 12pt; font-weight: bold; }"));
    QFont normal = QApplication::font();
    auto *image = new QLabel(p);
    image->setObjectName(QStringLiteral("ImageAbout"));
    image->setPixmap(AboutPicture(160, 136));
    image->setGeometry(12, 30, 160, 136);
    // Link labels are rich text with mouse and keyboard link activation. Plain labels keep the
    // normal font at the given point size, with bold turned off.
    auto label = [&](const char *name, int points, bool link) {
        auto *l = new QLabel(p);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = normal;
        f.setPointSize(points);
        f.setBold(false);
        l->setFont(f);
        if (link) {
            l->setTextFormat(Qt::RichText);
            l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
            l->setOpenExternalLinks(true); // QDesktopServices::openUrl: the desktop's handler
            l->setCursor(Qt::PointingHandCursor);
        }
        return l;
    };
    label("labelWebSite", 10, false);
    label("labelEMail", 10, false);
    QLabel *notice = label("labelNotice", 8, false);
    notice->setWordWrap(true);
    const QString linkStyle = QStringLiteral("style=\"color:#0000ff; text-decoration:underline;\"");
    QLabel *web = label("labelWebSiteLink", 10, true);
    web->setText(QStringLiteral("<a href=\"%1\" %2>%3</a>")
                     .arg(QLatin1String(AboutWebAddress), linkStyle,
                          QString::fromLatin1(AboutWebAddress).remove(QStringLiteral("https://"))));
    QLabel *mail = label("labelEMailLink", 10, true);
    mail->setText(QStringLiteral("<a href=\"%1\" %2>%3</a>").arg(AboutMailUrl(), linkStyle, QLatin1String(AboutEMail)));
    auto *ok = new QPushButton(p);
    ok->setObjectName(QStringLiteral("btnAboutOK"));
    ok->setAutoDefault(false);
    ok->setFont(normal);
}

// ---- wiring --------------------------------------------------------------------------------------

void MainForm::WireControls()
{
    // The property marks connected widgets, so a second call adds no duplicate connections. When
    // several table rows name the same control, the last matching event wins.
    const char *wired = "drawmancerWired";
    const auto widgets = central_->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QString name = w->objectName();
        if (name.isEmpty() || w->property(wired).toBool()) continue;
        QString event;
        for (const ControlEvent &e : ControlEventTable())
            if (name == QLatin1String(e.control)) event = QString::fromLatin1(e.runs);
        const bool refresh = IsRefreshControl(name);
        bool isCheckRule = false;
        for (const CheckBoxRule &r : CheckBoxTable())
            if (name == QLatin1String(r.check)) isCheckRule = true;
        // Spins and combos can carry both a refresh and an event; the refresh is connected first
        // and so runs first on a change.
        if (auto *s = qobject_cast<QSpinBox *>(w)) {
            if (refresh) connect(s, &QSpinBox::valueChanged, this, [this] { RefreshResults(); });
            if (!event.isEmpty()) connect(s, &QSpinBox::valueChanged, this, [this, event] { OnControlEvent(event); });
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (refresh) connect(c, &QComboBox::currentIndexChanged, this, [this] { RefreshResults(); });
            if (!event.isEmpty())
                connect(c, &QComboBox::currentIndexChanged, this, [this, event] { OnControlEvent(event); });
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Checkable buttons route toggled to the rule and the refresh, which also fire on
            // programmatic changes. The event is routed from clicked, which fires only on user
            // action.
            if (b->isCheckable()) {
                if (isCheckRule) connect(b, &QAbstractButton::toggled, this, [this, name] { CheckBoxClick(name); });
                if (refresh) connect(b, &QAbstractButton::toggled, this, [this] { RefreshResults(); });
                if (!event.isEmpty()) connect(b, &QAbstractButton::clicked, this, [this, event] { OnControlEvent(event); });
            } else {
                // Every plain push button is routed to ButtonClick, whatever the tables say;
                // ButtonClick ignores names that have no command.
                connect(b, &QAbstractButton::clicked, this, [this, name] { ButtonClick(name); });
            }
        } else {
            // Other widget types are not marked, so each later call examines them again.
            continue;
        }
        w->setProperty(wired, true);
    }
}

// Inserting under an existing name replaces the earlier action, so an action registered later
// overrides one registered before it.
void MainForm::RegisterAction(const QString &name, Action action) { actions_.insert(name, std::move(action)); }

void MainForm::RegisterShellActions()
{
    // The loop registers ReopenFile0 to ReopenFile4. Each runs through ShellCommand, so a quit or
    // a restart after the reopen is handled.
    for (int i = 0; i <= 4; ++i)
        RegisterAction(QStringLiteral("ReopenFile%1").arg(i), [this, i] { ShellCommand([this, i] { shell_.ReopenFile(i); }); });
    RegisterAction(QStringLiteral("Exit"), [this] { EndProgram(); });
    RegisterAction(QStringLiteral("SwitchLanguage"), [this] { ShellCommand([this] { shell_.SwitchLanguage(); }); });
    RegisterAction(QStringLiteral("ShowSettingsPanel"), [this] { ShowSettingsPanel(); });
    RegisterAction(QStringLiteral("SaveSettings"), [this] { SaveSettings(); });
    RegisterAction(QStringLiteral("CancelSettings"), [this] { Panel(QStringLiteral("PanelSettings"))->hide(); });
    RegisterAction(QStringLiteral("SaveDrawsFile"), [this] { SaveDrawsFile(); });
    RegisterAction(QStringLiteral("SharyEnableClear"), [this] { poleSharyEnable_->clear(); });
    // All resets the field to the text listing every number from 1 to the lottery's N.
    RegisterAction(QStringLiteral("SharyEnableAll"),
                   [this] { poleSharyEnable_->setText(ResetAvailableNumbersText(State().lottery.N)); });
    RegisterAction(QStringLiteral("AboutOK"), [this] { Panel(QStringLiteral("PanelAbout"))->hide(); });
    // The Karnauh parsec spin sets the window to parsec * 10N/K (the same rule the command line
    // applies), then re-runs the current analysis.
    RegisterAction(QStringLiteral("KarnauhParsec"), [this] {
        const QString parsec = QStringLiteral("seKarnauhParsec");
        for (const auto &[name, value] : ControlHandlerValues(parsec, CurrentValues(), State().lottery))
            if (QWidget *w = Control(name)) SetWidgetValueText(w, value);
        RefreshResults();
    });
    // Parsec of the Skips panel: History := the mean waiting time of the group type (no re-run).
    RegisterAction(QStringLiteral("SkipsParsec"), [this] {
        for (const auto &[name, value] : ControlHandlerValues(QStringLiteral("btnSkipsParsec"), CurrentValues(), State().lottery))
            if (QWidget *w = Control(name)) SetWidgetValueText(w, value);
    });
    // The range tools' edits take long pasted ranges; their "X" and "Reverse" rewrite them, as
    // --set BUTTON=1 does.
    for (const RangeEditButton &b : RangeEditButtons())
        if (auto *e = qobject_cast<QLineEdit *>(Control(QLatin1String(b.edit)))) {
            e->setMaxLength(RangeEditMaxLength);
            e->setMinimumWidth(480);
        }
    // Each edit button's command name gets an action that computes new texts from the current
    // values and writes each one into its control.
    for (const ButtonCommand &b : ButtonTable())
        if (IsEditButton(QLatin1String(b.button)))
            RegisterAction(QLatin1String(b.runs), [this, button = QString::fromLatin1(b.button)] {
                for (const auto &[name, text] : ButtonEditValues(button, CurrentValues()))
                    if (QWidget *w = Control(name)) SetWidgetValueText(w, text);
            });
}

// ---- start, restart, language ----------------------------------------------------------------

void MainForm::SetStartFile(const QString &path)
{
    // The path is made absolute now, so a relative path resolves against the current working
    // directory at the time it is set.
    startFile_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

// The first Show or WindowActivate queues StartUp on a zero timer, so it runs after this event is
// handled. Both events can arrive and queue it twice; StartUp's own check keeps it to one run.
bool MainForm::event(QEvent *e)
{
    if (!started_ && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show))
        QTimer::singleShot(0, this, [this] { StartUp(); });
    return QMainWindow::event(e);
}

void MainForm::StartUp()
{
    if (started_) return; // once, at the first activation; never in a loop
    started_ = true;
    HideAll();
    // Maximised; without a window manager to honour that, the screen's work area.
    if (QScreen *sc = screen()) setGeometry(sc->availableGeometry());
    showMaximized();
    if (!startFile_.isEmpty()) shell_.OpenOnNextRestart(startFile_);
    // The opening reopen runs through ShellCommand, so a quit ends the program and a restart
    // applies the new state.
    ShellCommand([this] { shell_.ReopenFile(1); });
}

// After the operation, a quit ends the program. Otherwise the shell's restart counter is compared
// with the last one applied, and ApplyState runs only when it has changed. Operations that do not
// restart leave the widgets alone.
void MainForm::ShellCommand(const std::function<void()> &op)
{
    if (ended_) return;
    op();
    if (shell_.State().quit) {
        EndProgram(); // a refused file name: nothing more of the start sequence runs
        return;
    }
    if (shell_.State().restarts != appliedRestarts_) {
        appliedRestarts_ = shell_.State().restarts;
        ApplyState();
    }
}

void MainForm::ApplyState()
{
    const ShellState &s = shell_.State();
    // The flag makes RefreshResults return early while this method sets values; without it,
    // setting seNextTira_ below could start a report halfway through the update.
    applyingState_ = true; // option controls set here do not re-run the current analysis
    setWindowTitle(s.title);
    // 7. seNextTira.
    seNextTira_->setRange(s.nextMin, s.nextMax);
    seNextTira_->setValue(s.nextValue);
    // 9. SetUpAfterLoad: captions, menu enabling, the lottery-dependent values.
    ApplyLanguage();
    auto enable = [this](const char *name, bool on) {
        if (QAction *a = menuActions_.value(QString::fromLatin1(name))) a->setEnabled(on);
    };
    enable("menuCaterpillar", s.menuCaterpillar);
    enable("menu49s", s.menu49s);
    enable("menuPrognozCombi", s.menuPrognozCombi);
    enable("menuFilterFromLast", s.menuFilterFromLast);
    for (const auto &[name, max] : s.spinMax)
        if (auto *spin = qobject_cast<QSpinBox *>(Control(name))) spin->setMaximum(max);
    for (const auto &[name, value] : s.afterLoadValues)
        if (QWidget *w = Control(name)) SetWidgetValueText(w, value);
    // The Draws panel's memos (filled by LoadDrawsFile).
    // The memos take the texts over: a large file's line lists do not stay beside them, and each
    // goes as soon as its memo is filled.
    FillMemo(memo_, std::exchange(shell_.State().memoLines, {}));
    FillMemo(memoUp_, std::exchange(shell_.State().memoUpLines, {}));
    // 10. The draws map (registered by the draws map unit).
    if (actions_.contains(QStringLiteral("TiraMapRebuild"))) actions_.value(QStringLiteral("TiraMapRebuild"))();
    // 11. "All".
    poleSharyEnable_->setText(s.availableText);
    poleSharyEnable_->setCursorPosition(0);
    // The flag is cleared before the menu dispatch, so the draws command can run its report.
    applyingState_ = false;
    // 12.
    MenuClick(QStringLiteral("menuTirazhi"));
}

// Every menu item's caption is rebuilt from the table in the current language. Reopen items
// instead take their caption from the shell's list of reopen captions.
void MainForm::ApplyLanguage()
{
    const Lang lang = shell_.State().lang;
    const QStringList &reopen = shell_.State().reopenCaptions;
    for (const MenuItemDef &item : MenuTree()) {
        QAction *a = menuActions_.value(QString::fromLatin1(item.name));
        if (!a) continue;
        const QString name = a->objectName();
        if (name.startsWith(QLatin1String("menuReopen0"))) {
            // The last character of the name is the slot, counted from 1: "menuReopen03" reads
            // index 2. A missing caption falls back to "3: ".
            const int i = name.right(1).toInt() - 1;
            a->setText(EscapeAmpersands(reopen.value(i, QStringLiteral("%1: ").arg(i + 1))));
        } else {
            a->setText(EscapeAmpersands(MenuCaption(item, lang)));
        }
    }
    if (manual_) manual_->Relabel(lang);
    // Hint rows set tooltips. Text rows set a group box's title or a button's or label's text.
    // Other widget types and other properties are left unchanged.
    for (const CaptionRow &row : LanguageTable()) {
        QWidget *w = Control(QString::fromLatin1(row.control));
        if (!w) continue;
        const QString text = CaptionText(row, lang);
        if (row.prop == CaptionProp::Hint) {
            w->setToolTip(text);
        } else if (row.prop == CaptionProp::Text) {
            if (auto *g = qobject_cast<QGroupBox *>(w)) g->setTitle(text);
            else if (auto *b = qobject_cast<QAbstractButton *>(w)) b->setText(text);
            else if (auto *l = qobject_cast<QLabel *>(w)) l->setText(text);
        }
    }
    for (const PanelDef *def : AllPanelDefs())
        if (auto *g = qobject_cast<QGroupBox *>(Panel(QString::fromLatin1(def->name)))) RelabelPanel(g, *def, lang);
    ArrangePanels(); // captions change sizes
}

void MainForm::EndProgram()
{
    // ended_ is set before the signal and close(), so a second call during shutdown returns at
    // once. ShellCommand also checks this flag and stops running operations.
    if (ended_) return;
    ended_ = true;
    emit ExitRequested();
    close();
}

void MainForm::closeEvent(QCloseEvent *e)
{
    // While long work runs, the window refuses to close. It sets cancelRequested_ instead, which
    // the progress callback reads at its next throttled check.
    if (busy_.IsBusy()) {
        cancelRequested_ = true; // ask the running work to stop; the window stays
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

// ---- dispatch ------------------------------------------------------------------------------------

void MainForm::MenuClick(const QString &menu)
{
    // The screen is cleared before the lookup, so an item without a command leaves only the empty
    // window.
    if (busy_.IsBusy() || ended_) return;
    HideAll();
    const MenuCommand *c = FindMenuCommand(menu);
    if (!c) return; // an item without a command leaves the empty window
    // KeepMode leaves the current analysis mode, which RefreshResults later reruns, as it was.
    if (c->mode != KeepMode) shell_.State().analysisMode = c->mode;
    if (!c->panels.empty()) ArrangePanels();
    if (c->flags & SetsNextMax) {
        // The blocker stops the value change from running the old mode's report through
        // RefreshResults.
        const QSignalBlocker block(seNextTira_); // the command runs its own report below
        seNextTira_->setMaximum(shell_.State().lottery.nextDrawMax);
        seNextTira_->setValue(seNextTira_->value());
    }
    for (const char *p : c->panels)
        if (QWidget *w = Panel(QString::fromLatin1(p))) w->show();
    if (c->flags & ForecastControls) ShowForecastControls(false);
    if (c->flags & ClearsAgain) resultView_->ClearView();
    // An empty runs string means the command only shows panels.
    if (c->runs[0]) Run(QString::fromLatin1(c->runs));
}

void MainForm::ButtonClick(const QString &button)
{
    if (busy_.IsBusy() || ended_) return;
    const ButtonCommand *b = FindButtonCommand(button);
    // A button with no command, or with an empty runs string, does nothing. Otherwise its runs
    // name is looked up by Run, first among the registered actions.
    if (!b || !b->runs[0]) return;
    if (b->mode != KeepMode) shell_.State().analysisMode = b->mode;
    Run(QString::fromLatin1(b->runs));
}

void MainForm::RefreshResults()
{
    if (busy_.IsBusy() || applyingState_ || ended_) return;
    // The current mode maps to a runs name; an empty name means the mode has nothing to rerun.
    const QString runs = RunsOfMode(shell_.State().analysisMode);
    if (!runs.isEmpty()) Run(runs);
}

void MainForm::CheckBoxClick(const QString &check)
{
    if (busy_.IsBusy() || ended_) return;
    for (const CheckBoxRule &r : CheckBoxTable()) {
        if (check != QLatin1String(r.check)) continue;
        auto *self = qobject_cast<QAbstractButton *>(Control(check));
        // Checking this box clears its partner. The partner's own toggled signal then re-enters
        // the dispatch for the partner and can run its rule and refresh in turn.
        if (r.unchecks[0] && self && self->isChecked())
            if (auto *other = qobject_cast<QAbstractButton *>(Control(QString::fromLatin1(r.unchecks))))
                other->setChecked(false);
        if (r.runs[0]) Run(QString::fromLatin1(r.runs));
    }
}

void MainForm::OnControlEvent(const QString &runs)
{
    if (busy_.IsBusy() || ended_) return;
    Run(runs);
}

// Registered actions are tried before reports, so an action shadows a report with the same name.
// The result tells whether anything ran.
bool MainForm::Run(const QString &runs)
{
    if (runs.isEmpty()) return false;
    const auto it = actions_.constFind(runs);
    if (it != actions_.constEnd()) {
        (*it)();
        return true;
    }
    if (const ReportDef *def = FindReport(runs)) {
        RunReport(*def);
        return true;
    }
    return false; // nothing registered under this name yet
}

// ---- layout --------------------------------------------------------------------------------------

void MainForm::HideAll()
{
    // The named panels are hidden first and then every registered panel. The forecast block is
    // hidden (true means hide), and the result view is cleared.
    Panel(QStringLiteral("PanelMain"))->hide();
    ShowForecastControls(true);
    for (const char *n : {"PanelTirazhi", "PanelEmpty", "PanelAbout", "PanelShowResult"})
        Panel(QString::fromLatin1(n))->hide();
    resultView_->ClearView();
    for (QWidget *p : std::as_const(panels_)) p->hide();
}

// The parameter is inverted: true hides the block and false shows it.
void MainForm::ShowForecastControls(bool hide)
{
    for (const char *n : kForecastBlock)
        if (QWidget *w = Control(QString::fromLatin1(n))) w->setVisible(!hide);
}

void MainForm::ArrangePanels()
{
    // Sizes come from the frame geometry, which includes the window frame. At the initial 340 x
    // 600, the Draws panel is 316 x 544, and the work area's width is nonNeg(340 - 329 - 28) = 0.
    // The fitted panels get room only once the window is larger, for example 923 pixels at a width
    // of 1280.
    const QRect frame = frameGeometry();
    const int W = frame.width(), H = frame.height();
    auto nonNeg = [](int v) { return qMax(0, v); };

    // The Draws panel.
    QWidget *tirazhi = Panel(QStringLiteral("PanelTirazhi"));
    tirazhi->setGeometry(8, 8, nonNeg(W - 24), nonNeg(H - 56));
    auto *save = tirazhi->findChild<QPushButton *>(QStringLiteral("btnSaveTirazhi"));
    save->adjustSize();
    // The save button is at least 90 pixels wide. The lower memo takes the panel's height less the
    // top margin, the button and the gaps.
    const QSize saveSize(qMax(save->width(), 90), save->height());
    memo_->setGeometry(24, 32, 580, nonNeg(tirazhi->height() - 32 - saveSize.height() - 16));
    // Both memos are 580 pixels wide and equally tall; the second sits 24 pixels to the right of
    // the first.
    memoUp_->setGeometry(memo_->x() + memo_->width() + 24, memo_->y(), memo_->width(), memo_->height());
    for (auto [label, memo] : {std::pair{QStringLiteral("lbTirazhi"), static_cast<QWidget *>(memo_)},
                               std::pair{QStringLiteral("lbTirazhiUp"), static_cast<QWidget *>(memoUp_)}}) {
        auto *l = tirazhi->findChild<QLabel *>(label);
        l->adjustSize();
        // Each label is right-aligned with its memo and placed 4 pixels above it.
        l->move(memo->x() + memo->width() - l->width(), memo->y() - l->height() - 4);
    }
    save->setGeometry(memo_->x(), memo_->y() + memo_->height() + 8, saveSize.width(), saveSize.height());

    // PanelMain, PanelEmpty and the work area.
    QWidget *main = Panel(QStringLiteral("PanelMain"));
    main->setGeometry(8, 8, kMainWidth, kMainHeight);
    const QRect work(main->x() + main->width() + 4, main->y(), nonNeg(W - main->width() - 28), main->height());
    Panel(QStringLiteral("PanelEmpty"))->setGeometry(work);
    for (const char *n : kFittedPanels) Panel(QString::fromLatin1(n))->setGeometry(work); // FitToWorkArea

    // The results.
    QWidget *result = Panel(QStringLiteral("PanelShowResult"));
    // Results start 8 pixels below PanelMain, at y = 265, and leave 96 pixels at the bottom of the
    // frame.
    const int resultTop = main->y() + main->height() + 8;
    result->setGeometry(main->x(), resultTop, nonNeg(W - 24), nonNeg(H - resultTop - 96));
    resultView_->setGeometry(8, 8, nonNeg(result->width() - 16), nonNeg(result->height() - 16));

    // Settings overlaps PanelMain's lower right, offset 82 pixels from its corner.
    Panel(QStringLiteral("PanelSettings"))->setGeometry(main->x() + 82, main->y() + 82, 329, 215);

    QWidget *map = Panel(QStringLiteral("PanelTiraMap"));
    // The draws map covers the results area's width, with a fixed height of 700.
    map->setGeometry(result->x(), result->y(), result->width(), 700);
    if (auto *check = map->findChild<QCheckBox *>(QStringLiteral("checkTiraMapShowNext"))) {
        check->adjustSize();
        check->move(50, map->height() - check->height() - 16);
    }

    // The About panel and its labels.
    QWidget *about = Panel(QStringLiteral("PanelAbout"));
    about->setGeometry(300, 300, 400, 177);
    auto *web = about->findChild<QLabel *>(QStringLiteral("labelWebSite"));
    auto *mail = about->findChild<QLabel *>(QStringLiteral("labelEMail"));
    auto *webLink = about->findChild<QLabel *>(QStringLiteral("labelWebSiteLink"));
    auto *mailLink = about->findChild<QLabel *>(QStringLiteral("labelEMailLink"));
    auto *notice = about->findChild<QLabel *>(QStringLiteral("labelNotice"));
    auto *ok = about->findChild<QPushButton *>(QStringLiteral("btnAboutOK"));
    web->adjustSize();
    mail->adjustSize();
    web->move(184, 56);
    mail->move(184, web->y() + web->height() + 8);
    // The links in 10 points, smaller only where the panel's width would cut them.
    for (auto [title, link] : {std::pair{web, webLink}, std::pair{mail, mailLink}}) {
        const int left = title->x() + title->width() + 8;
        const int room = about->width() - left - 6;
        QFont f = link->font();
        for (int pt = 10; pt >= 7; --pt) {
            f.setPointSize(pt);
            link->setFont(f);
            link->adjustSize();
            if (link->width() <= room) break;
        }
        link->move(left, title->y());
    }
    ok->adjustSize();
    // OK sits in the bottom-right corner, 78 pixels wide, starting at x = 400 - 88 = 312.
    ok->setGeometry(about->width() - 88, about->height() - ok->height() - 10, 78, ok->height());
    // The notice fills from y = 107 down to 2 pixels above OK, with a width of 400 - 184 - 8 =
    // 208.
    notice->setGeometry(184, 107, about->width() - 184 - 8, qMax(0, ok->y() - 107 - 2));
}

void MainForm::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // Every resize recomputes all the panel geometries, since they follow the frame size.
    ArrangePanels();
}

// ---- the shell's panels --------------------------------------------------------------------------

void MainForm::ShowSettingsPanel()
{
    // A missing text gives an empty string, which FilterSpin shows as an empty field.
    const QStringList texts = shell_.SettingsPanelTexts();
    for (int i = 0; i < 3; ++i)
        if (QWidget *w = Control(QStringLiteral("seSettingsFilter%1").arg(i + 1))) SetWidgetValueText(w, texts.value(i));
    Panel(QStringLiteral("PanelSettings"))->show();
}

void MainForm::SaveSettings()
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i) {
        QWidget *w = Control(QStringLiteral("seSettingsFilter%1").arg(i));
        // A filter control that cannot be found contributes an empty text, so the shell always
        // receives three entries.
        texts << (w ? WidgetValueText(w) : QString());
    }
    Panel(QStringLiteral("PanelSettings"))->hide();
    ShellCommand([this, texts] { shell_.SaveSettings(texts); });
}

void MainForm::SaveDrawsFile()
{
    // The outcome is captured by reference and written only if ShellCommand runs the operation.
    // After the program has ended, it stays Saved.
    SaveOutcome outcome = SaveOutcome::Saved;
    const QString text = memo_->toPlainText();
    ShellCommand([this, text, &outcome] { outcome = shell_.SaveDrawsFile(text); });
    if (outcome == SaveOutcome::Invalid) memoUp_->clear(); // the memo keeps the user's text
}

// ---- reports and long work -----------------------------------------------------------------------

ControlValues MainForm::CurrentValues() const { return ReadControlValues(central_); }

void MainForm::RunReport(const ReportDef &def)
{
    const ShellState &s = shell_.State();
    // If there is no valid lottery (K or N not positive), no report runs and the view is left
    // unchanged.
    if (s.lottery.K <= 0 || s.lottery.N <= 0) return; // no lottery
    // The available numbers, normalised and written back.
    const Edited<iArray> available = GetAvailableNumbers(poleSharyEnable_->text(), s.lottery.N);
    {
        // The normalised numbers are written back with signals blocked, so the edit does not start
        // a further run. The cursor returns to the start of the text.
        const QSignalBlocker block(poleSharyEnable_);
        if (poleSharyEnable_->text() != available.text) {
            poleSharyEnable_->setText(available.text);
            poleSharyEnable_->setCursorPosition(0);
        }
    }
    const ControlValues values = CurrentValues();
    const int draw = seNextTira_->value();
    // With a report seed set, each report gets a fresh sequence from that seed, so its random
    // choices repeat from run to run. Without a seed, none is passed.
    const std::function<std::uint32_t()> reseed = reportSeed_ ? SeedSequence(*reportSeed_) : nullptr;
    AnalysisOutput out;
    if (def.longWork) {
        QWidget *panel = def.panels.empty() ? nullptr : Panel(QString::fromLatin1(def.panels.front()));
        // The work lambda captures by reference and runs inside RunLongWork before it returns. The
        // first listed panel, or the whole client area, is the one marked busy.
        const bool done = RunLongWork(panel, Tr(s.lang, def.eng, def.rus), [&](const ProgressFn &progress) {
            const AnalysisInput in{s.lottery, s.lang, draw, available.value, values, progress, reseed};
            out = def.fn(in);
        });
        // On cancellation, whatever the work produced is discarded and the current results are
        // left on screen.
        if (!done) {
            shell_.Ask().Message(Tr(s.lang, "Cancelled. The previous results are kept.",
                                    "Отменено. Прежние результаты сохранены."));
            return;
        }
    } else {
        const AnalysisInput in{s.lottery, s.lang, draw, available.value, values, {}, reseed};
        out = def.fn(in);
    }
    ShowOutput(out);
}

void MainForm::ShowOutput(const AnalysisOutput &out)
{
    // Messages come first, then field rewrites with signals blocked so they start no reruns, and
    // then the report, unless the output asks to keep the view.
    for (const QString &m : out.messages) shell_.Ask().Message(m);
    for (const auto &[name, text] : out.rewrite)
        if (QWidget *w = Control(name)) {
            const QSignalBlocker block(w);
            SetWidgetValueText(w, text);
        }
    if (!out.keepView) resultView_->ShowReport(out.report, out.caretAtEnd);
}

bool MainForm::RunLongWork(QWidget *panel, const QString &label, const std::function<void(const ProgressFn &)> &work)
{
    // The guard marks the window busy for this scope, so the menu, button and refresh handlers
    // return early during the work.
    BusyGuard guard(busy_, panel ? panel : central_);
    cancelRequested_ = false;
    // The dialog counts in thousandths. Auto close and auto reset are off, so reaching 1000
    // neither hides the dialog nor clears wasCanceled. It appears only after 400 ms.
    QProgressDialog dlg(label, Tr(shell_.State().lang, "Cancel", "Отмена"), 0, 1000, this);
    dlg.setObjectName(QStringLiteral("ProgressDialog"));
    dlg.setWindowTitle(QStringLiteral("Drawmancer"));
    dlg.setWindowModality(Qt::WindowModal);
    dlg.setMinimumDuration(400);
    dlg.setAutoClose(false);
    dlg.setAutoReset(false);
    bool cancelled = false;
    QElapsedTimer clock;
    clock.start();
    // Starting at -1000 makes the first progress call update at once.
    qint64 last = -1000;
    const ProgressFn progress = [&](qint64 done, qint64 total) {
        if (cancelled) return false;
        const qint64 now = clock.elapsed();
        if (now - last >= 40) { // throttled: the window repaints, the work barely slows
            last = now;
            // Progress is scaled to thousandths and clamped: 250 of 1000 gives 250, 3 of 2 gives
            // 1000, and a total of 0 gives 0.
            const qint64 v = total > 0 ? std::clamp<qint64>(done * 1000 / total, 0, 1000) : 0;
            dlg.setValue(int(v));
            // Processing events lets the cancel button and a close request take effect during the
            // work. Once set, cancelled stays set, and every later call returns false.
            QCoreApplication::processEvents();
            if (dlg.wasCanceled() || cancelRequested_) cancelled = true;
        }
        return !cancelled;
    };
    work(progress);
    dlg.close();
    return !cancelled;
}
