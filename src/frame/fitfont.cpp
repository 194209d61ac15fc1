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

void shrinkWrappedToFit(QLabel* label)
{
    static const char* const designSize = "designPointSize";
    if (!label->property(designSize).isValid())
        label->setProperty(designSize, label->font().pointSizeF());
    QFont font = label->font();
    font.setPointSizeF(label->property(designSize).toDouble());
    const QRect area = label->contentsRect();
    const auto needed = [&] {
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, label->text())
            .height();
    };
    while (font.pointSizeF() > 6 && needed() > area.height())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace vemiro
