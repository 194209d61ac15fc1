#pragma once

#include <QRect>
#include <QSizeF>

namespace vemiro
{

// Positions in the program's window tables are twips: 15 twips per logical pixel.
inline constexpr double twipsPerPixel = 15.0;

inline int toPixels(double twips)
{
    return int(twips / twipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}
inline double toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}
QRect pixelRect(double left, double top, double width, double height);

// The screen's size in twips; tests may put another screen in its place.
QSizeF screenTwips();
void setScreenTwipsOverride(const QSizeF& size); // an empty size restores the real screen

} // namespace vemiro
