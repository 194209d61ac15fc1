#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace vemiro
{

namespace
{
QSizeF screenOverride;
}

QRect pixelRect(double left, double top, double width, double height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, std::max(0, toPixels(left + width) - x),
                 std::max(0, toPixels(top + height) - y));
}

QSizeF screenTwips()
{
    if (!screenOverride.isEmpty())
        return screenOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSizeF(1024 * twipsPerPixel, 768 * twipsPerPixel);
    const QSize size = screen->geometry().size();
    return QSizeF(size.width() * twipsPerPixel, size.height() * twipsPerPixel);
}

void setScreenTwipsOverride(const QSizeF& size)
{
    screenOverride = size;
}

} // namespace vemiro
