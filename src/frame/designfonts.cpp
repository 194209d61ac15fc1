#include "designfonts.h"

#include <QApplication>
#include <QFont>

namespace vemiro
{

void substituteFonts()
{
    const char* const pairs[][2] = {{"MS Sans Serif", "Liberation Sans"},
                                    {"Arial", "Liberation Sans"},
                                    {"Arial Black", "Liberation Sans"},
                                    {"Simpson", "URW Gothic"},
                                    {"Century Gothic", "URW Gothic"}};
    for (const auto& pair : pairs)
        QFont::insertSubstitution(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
}

void setDesignFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

} // namespace vemiro
