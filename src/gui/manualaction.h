#pragma once
// Help > Manual (F1): opens "Drawmancer. Manual.pdf" (beside the program in a build, in the
// documentation folder once installed) with the desktop's PDF viewer; a missing manual or a
// desktop without a viewer gives a message naming where it was looked for.
#include "common/types.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

class ManualAction : public QObject {
    Q_OBJECT
public:
    // Adds the item (objectName "menuManual", shortcut F1) at the top of `help`; `message` shows
    // a message box.
    ManualAction(QMenu *help, QWidget *window, std::function<void(const QString &)> message);
    void Relabel(Lang lang);
    void Open();
    QAction *Action() const { return action_; }
    // Opens a file with the desktop's application; tests replace it.
    std::function<bool(const QString &path)> openFile;

private:
    QAction *action_ = nullptr;
    std::function<void(const QString &)> message_;
    Lang lang_ = Lang::Eng;
};
