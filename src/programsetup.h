#pragma once

class QApplication;

namespace vemiro
{

// What the program sets before its first window: its name and icon, Italian as the default
// locale whatever the system's, the windows' design font (in the free font standing in for the
// program's own) and the toolkit's dialogs in Italian. The program and the tests that look at its
// real windows share it.
void prepareApplication(QApplication& app);

// `vemiro --verifica-dati` prints where the program finds each file it ships and reads by name
// (the tune and the tips) and ends, without a window or a display: 0 when it finds them all,
// 1 otherwise. It lets an installation be checked from any folder.
bool dataCheckAsked(int argc, char* argv[]);
// Needs the application object, for the program's own folder.
int printDataFiles();

} // namespace vemiro
