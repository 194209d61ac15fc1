#include "designfonts.h"

#include <QApplication>

namespace vemiro
{

namespace
{

struct StandIn {
    const char* programFamily;
    const char* screenFamily;
};

// Every font the program names, on screen or in its printouts. Liberation Sans stands in for the
// platform's sans-serif fonts, URW Gothic for its geometric ones.
const StandIn standIns[] = {{"MS Sans Serif", "Liberation Sans"},
                            {"Arial Black", "Liberation Sans"},
                            {"Simpson", "URW Gothic"},
                            {"Century Gothic", "URW Gothic"}};

const char sansSerifStandIn[] = "Liberation Sans";

QString screenFamily(const QString& programFamily)
{
    for (const StandIn& standIn : standIns) {
        if (programFamily.compare(QLatin1String(standIn.programFamily), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(standIn.screenFamily);
    }
    return QString::fromLatin1(sansSerifStandIn);
}

} // namespace

QFont screenFont(const QString& programFamily, double points, bool bold)
{
    QFont font(screenFamily(programFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QStringList screenFamilies()
{
    QStringList families;
    for (const StandIn& standIn : standIns) {
        const QString family = QString::fromLatin1(standIn.screenFamily);
        if (!families.contains(family))
            families << family;
    }
    return families;
}

QFont designFont()
{
    return screenFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void useDesignFont()
{
    QApplication::setFont(designFont());
}

} // namespace vemiro
