#pragma once
// The main window over a temporary settings store and scripted prompts.
#include "fake_prompts.h"
#include "gui/mainform.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class WindowTest : public StoreTest {
protected:
    void TearDown() override
    {
        form.reset();
        StoreTest::TearDown();
    }
    // The object names of the panels shown in the central area, sorted.
    QStringList VisiblePanels() const
    {
        QStringList names;
        for (QWidget *w : form->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) names << w->objectName();
        names.sort();
        return names;
    }

    std::unique_ptr<MainForm> form;
};
