#pragma once

namespace vemiro
{

// Defines the guide's windows in the window registry: the fifteen chapter windows, the
// contents window "sommario" and the price list "prodotti".
void defineGuideWindows();

} // namespace vemiro
