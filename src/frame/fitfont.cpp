#include "fitfont.h"

#include <QFontMetrics>
#include <QLabel>

namespace vemiro
{

void shrinkToFit(QLabel* label)
{
    if (label->wordWrap() || label->text().isEmpty())
        return;
    QFont font = label->font();
    const int available = label->contentsRect().width();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > available)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace vemiro
