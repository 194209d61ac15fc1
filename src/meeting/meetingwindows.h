#pragma once

namespace vemiro
{

// Defines the meeting subsystem's windows in the window registry: the majorities window
// "assemblea" and the convocation window "convocazione".
void defineMeetingWindows();

} // namespace vemiro
