#pragma once

namespace vemiro
{

// Defines the rulings, rules and templates windows over the frame's bare windows 7, 8 and 9.
void defineLibraryWindows();

} // namespace vemiro
