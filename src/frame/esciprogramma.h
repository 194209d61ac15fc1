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
// closing the last window in sight (the start-up window behind the menu does not count) runs
// the exit procedure, whose No brings the main menu back; at the start and after the exit
// procedure the program ends when nothing is left in sight.
void endWithTheLastWindow();

} // namespace vemiro
