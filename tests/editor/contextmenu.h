#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace trelicas::editor {

// Right-clicks `window` at `inWindow` and triggers the context menu's `entry`, as a user
// would; fails where no menu opens or it has no such entry.
inline void chooseFromContextMenu(QWidget &window, QPoint inWindow, const QString &entry)
{
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inWindow);
    QApplication::processEvents();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == entry) {
            chosen = action;
        }
    }
    ASSERT_NE(chosen, nullptr) << entry.toStdString();
    menu->close();
    chosen->trigger();
}

} // namespace trelicas::editor
