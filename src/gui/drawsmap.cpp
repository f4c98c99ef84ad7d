/*
 * Shows the draws map as one widget that paints a grid and its content, plus a controller that
 * puts that widget in a scroll area on the form's map panel and connects the form's actions to it.
 * The controller's Rebuild gives the widget a new grid for the lottery's N and clears its content.
 * Show then computes content for that grid and sets the menu items the widget's context menu
 * reads. Resize events of the panel and of its parent reach the event filter and place the scroll
 * area again. SaveImage asks for a path and writes the widget's picture as PNG.
 */
#include "gui/drawsmap.h"

#include "gui/mainform.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>

// ---- the widget ----------------------------------------------------------------------------------

DrawsMap::DrawsMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawsMap"));
    // Qt does not erase the background before each paint, so the widget relies on Paint covering
    // its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus); // so the keyboard's menu key opens the context menu too
    // N = 0 gives the widget a grid, a size and empty content before any lottery is loaded.
    Rebuild(0);
}

void DrawsMap::Rebuild(int lottoN)
{
    grid_ = BuildDrawsMapGrid(lottoN);
    // The old content belongs to the old grid, so it is cleared rather than painted on a grid of
    // another size.
    content_ = DrawsMapContent();
    // The fixed size equals the picture's size; the scroll area does not resize its widget, so it
    // scrolls the map instead of stretching it.
    setFixedSize(DrawsMapPictureSize(grid_));
    update();
}

void DrawsMap::ShowContent(const DrawsMapContent &content)
{
    // Only the content changes and the size stays, so the content must be computed for the current
    // Grid().
    content_ = content;
    update();
}

QSize DrawsMap::sizeHint() const { return DrawsMapPictureSize(grid_); }

void DrawsMap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The device pixel ratio is passed so the painter can draw at the screen's physical
    // resolution.
    painter_.Paint(p, grid_, content_, devicePixelRatioF());
}

void DrawsMap::contextMenuEvent(QContextMenuEvent *e)
{
    // No menu appears until SetMenu has supplied a save callback, which Show does.
    if (!menu_.save) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("DrawsMapMenu"));
    QAction *next = menu.addAction(menu_.showNextCaption);
    next->setObjectName(QStringLiteral("actionDrawsMapShowNext"));
    next->setCheckable(true);
    // The check mark shows the value taken at the last Show, not the check box's current state.
    next->setChecked(menu_.showNext);
    QAction *save = menu.addAction(menu_.saveCaption);
    save->setObjectName(QStringLiteral("actionDrawsMapSaveImage"));
    // exec blocks until the user picks an item or dismisses the menu; on dismissal chosen is null
    // and neither branch runs.
    QAction *chosen = menu.exec(e->globalPos());
    // A checkable action toggles itself when clicked, so isChecked() already holds the new state
    // that is passed on.
    if (chosen == save) menu_.save();
    else if (chosen == next && menu_.setShowNext) menu_.setShowNext(next->isChecked());
}

// ---- the window's side ---------------------------------------------------------------------------

DrawsMapController::DrawsMapController(MainForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("DrawsMapController"));
    panel_ = form_.Panel(QStringLiteral("PanelTiraMap"));
    scroll_ = new QScrollArea(panel_);
    scroll_->setObjectName(QStringLiteral("DrawsMapScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // Not resizable keeps the map at its fixed size, so scroll bars appear when the panel is
    // smaller.
    scroll_->setWidgetResizable(false);
    map_ = new DrawsMap;
    scroll_->setWidget(map_);
    // "Show next" is checked at start.
    if (auto *check = qobject_cast<QAbstractButton *>(panel_->findChild<QWidget *>(QStringLiteral("checkTiraMapShowNext"))))
        check->setChecked(true);
    // Both the panel and its parent are watched, because a resize of either changes the space that
    // Place computes.
    panel_->installEventFilter(this);
    host_ = panel_->parentWidget();
    if (host_) host_->installEventFilter(this);
    form_.RegisterAction(QStringLiteral("tiramap"), [this] { Show(); });
    form_.RegisterAction(QStringLiteral("TiraMapRebuild"), [this] { Rebuild(); });
    form_.RegisterAction(QStringLiteral("TiraMapSaveImage"), [this] { SaveImage(); });
}

bool DrawsMapController::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Resize && watched && (watched == panel_ || watched == host_)) Place();
    return QObject::eventFilter(watched, e);
}

void DrawsMapController::Place()
{
    if (!panel_ || !scroll_) return;
    // Below the panel's caption, above the check box that the layout puts 16 pixels above the
    // panel's bottom.
    const int top = panel_->fontMetrics().height() + 4;
    int bottom = panel_->height() - 4;
    if (QWidget *check = panel_->findChild<QWidget *>(QStringLiteral("checkTiraMapShowNext")))
        bottom = check->y() - 4;
    // On a screen shorter than the panel, only the part inside the window: the map scrolls there
    // instead of running off the window's edge.
    if (host_) bottom = qMin(bottom, host_->height() - panel_->y() - 4);
    // Example: a font height of 14 gives top 18; a check box at y 370 gives bottom 366; a
    // 600-pixel host with the panel at y 300 limits bottom to 296, so the height is 278. qMax
    // keeps the height at 0 when bottom falls above top.
    scroll_->setGeometry(0, top, panel_->width(), qMax(0, bottom - top));
}

void DrawsMapController::Rebuild()
{
    map_->Rebuild(form_.State().lottery.N);
    Place();
}

void DrawsMapController::Show()
{
    const ShellState &s = form_.State();
    const auto *next = qobject_cast<QSpinBox *>(form_.Control(QStringLiteral("seNextTira")));
    auto *check = qobject_cast<QAbstractButton *>(form_.Control(QStringLiteral("checkTiraMapShowNext")));
    // The guarded pointer makes the stored callback do nothing if the check box has been deleted
    // by the time the menu is used.
    QPointer<QAbstractButton> checkBox(check);
    map_->SetMenu({Tr(s.lang, "Show next", "Показывать следующие"), check ? check->isChecked() : true,
                   [checkBox](bool on) {
                       if (checkBox) checkBox->setChecked(on); // its click rule repaints the map
                   },
                   Tr(s.lang, "Save image...", "Сохранить картинку..."), [this] { SaveImage(); }});
    // When a control is missing, the map uses the lottery's nextDrawMax and shows the next draws.
    map_->ShowContent(ShowDrawsMap(s.lottery, map_->Grid(), next ? next->value() : s.lottery.nextDrawMax,
                                   check ? check->isChecked() : true));
}

void DrawsMapController::SaveImage()
{
    const Lang lang = form_.State().lang;
    QString path = form_.TheShell().Ask().SaveFileName(lang);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // A name without a suffix gets ".png", so "map" becomes "map.png", while "map.jpg" keeps its
    // name.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    QString error;
    if (!SaveDrawsMapPng(map_->Picture(), path, &error))
        form_.TheShell().Ask().Message(Tr(lang, "The picture was not saved.", "Картинка не сохранена.") +
                                       QLatin1Char('\r') + path + QStringLiteral(": ") + error);
}
