#pragma once

namespace vemiro
{

// The program names the fonts of its own platform; the free fonts we ship stand in for them.
void substituteFonts();

// The windows were laid out for their platform's small sans-serif font.
void setDesignFont();

} // namespace vemiro
