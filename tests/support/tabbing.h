#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vemiro::testing
{

// Presses Tab, as the user does, until `target` has the focus; false when the Tab key never
// reaches it. The target's window must be active.
inline bool tabTo(QWidget* target)
{
    for (int stops = 0; stops < 200; ++stops) {
        if (QApplication::focusWidget() == target)
            return true;
        QWidget* current = QApplication::focusWidget();
        QTest::keyClick(current ? current : target->window(), Qt::Key_Tab);
    }
    return false;
}

} // namespace vemiro::testing
