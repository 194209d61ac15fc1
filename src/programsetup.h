#pragma once

class QApplication;

namespace vemiro
{

// What the program sets before its first window: its name and icon, Italian as the default
// locale whatever the system's, the windows' design font (in the free font standing in for the
// program's own) and the toolkit's dialogs in Italian. The program and the tests that look at its
// real windows share it.
void prepareApplication(QApplication& app);

} // namespace vemiro
