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

} // namespace vemiro
