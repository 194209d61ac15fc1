#pragma once

namespace vemiro
{

// Defines the register subsystem's windows in the window registry: the register window "dati"
// and the seven coefficient windows.
void defineRegisterWindows();

} // namespace vemiro
