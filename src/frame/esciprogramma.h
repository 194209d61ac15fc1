#pragma once

#include <QStringList>

namespace vemiro
{

// The windows the exit procedure unloads, in its order.
const QStringList& ordineScaricamento();

// The exit procedure of every exit command: asks, unloads every window and brings the start-up
// window back with its music.
void esciprogramma();

// Creates the main menu if needed and shows it in front.
void mostramenu();

// Makes the program, not the toolkit, decide when it ends: once the main menu has been opened,
// the close box of the last window in sight (the start-up window behind the menu does not
// count) runs the exit procedure before the window closes, and its No leaves the window open as
// it was; a last window that goes by a command of its own runs it afterwards, and its No brings
// the main menu back. At the start and after the exit procedure the program ends when nothing is
// left in sight.
void endWithTheLastWindow();

} // namespace vemiro
