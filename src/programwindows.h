#pragma once

namespace vemiro
{

// Defines every window of the program in the window registry: the frame's own windows, the nine
// main windows and the subsystems' windows over them. The program and the tests that need the
// program's real windows share it.
void defineProgramWindows();

} // namespace vemiro
