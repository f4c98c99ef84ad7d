#pragma once
// The draws map in the window: ONE widget that paints the whole 30 x N grid (picture/
// drawsmap_paint.h) instead of a control per cell. Restart gives it the grid size (Rebuild);
// every change of the next draw or of "Show next" only hands it new content (ShowContent) and
// repaints. Its context menu saves the picture as PNG.
#include "analyses/DrawsMap.h"
#include "picture/drawsmap_paint.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <functional>

class MainForm;

class DrawsMap : public QWidget {
    Q_OBJECT
public:
    explicit DrawsMap(QWidget *parent = nullptr);

    // BuildDrawsMap: the grid for N (30 columns without a lottery), cleared.
    void Rebuild(int lottoN);
    // ShowDrawsMap's result: recolours and relabels, nothing else.
    void ShowContent(const DrawsMapContent &content);
    const DrawsMapGrid &Grid() const { return grid_; }
    const DrawsMapContent &Content() const { return content_; }
    // The picture as the command line writes it.
    QImage Picture() const { return DrawsMapImage(grid_, content_); }

    // The context menu: "Show next" (mirrors checkTiraMapShowNext, which lies below the
    // window's edge on short screens) and "Save image...".
    struct MenuItems {
        QString showNextCaption;
        bool showNext = true;
        std::function<void(bool)> setShowNext;
        QString saveCaption;
        std::function<void()> save;
    };
    void SetMenu(MenuItems items) { menu_ = std::move(items); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    DrawsMapGrid grid_;
    DrawsMapContent content_;
    DrawsMapPainter painter_;
    MenuItems menu_;
};

// The window's side of the map: puts a DrawsMap (in a scroll area, for screens narrower than a
// 20-of-80 grid) on PanelTiraMap, checks "Show next", and registers the actions the dispatch
// tables run: "tiramap" (ShowDrawsMap: menuTiraMap, mode 1 re-runs, checkTiraMapShowNext),
// "TiraMapRebuild" (Restart step 10) and "TiraMapSaveImage" (the context menu).
class DrawsMapController : public QObject {
    Q_OBJECT
public:
    explicit DrawsMapController(MainForm &form);
    DrawsMap *Map() const { return map_; }
    void Show();
    void Rebuild();
    void SaveImage();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Place();
    MainForm &form_;
    QPointer<QWidget> panel_;
    QPointer<QWidget> host_; // the panel's parent: its height bounds the visible map
    QPointer<QScrollArea> scroll_;
    DrawsMap *map_ = nullptr;
};
