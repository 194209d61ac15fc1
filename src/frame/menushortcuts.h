#pragma once

class QWidget;

namespace vemiro::frame
{

// Lets Ctrl+A .. Ctrl+I reach the menu of a main window even while one of its text boxes has
// the focus (a text box would otherwise keep them for select-all, copy and the like).
void giveMenuShortcutsPriority();

} // namespace vemiro::frame
