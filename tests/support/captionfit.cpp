#include "captionfit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace vemiro::testing
{

QStringList captionsThatDoNotFit(QWidget* client, const QList<const QWidget*>& skip)
{
    QStringList tooSmall;
    for (QLabel* label : client->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || skip.contains(label))
            continue;
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            tooSmall << label->objectName() + u' ' + label->text();
    }
    for (QAbstractButton* button : client->findChildren<QAbstractButton*>()) {
        const QString caption = QString(button->text()).remove(u'&');
        if (caption.isEmpty() || skip.contains(button))
            continue;
        // Option buttons need their mark beside the caption; command buttons a small margin.
        const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
        const int needed = option ? button->sizeHint().width()
                                  : button->fontMetrics().horizontalAdvance(caption) + 6;
        if (needed > button->width())
            tooSmall << button->objectName() + u' ' + caption;
    }
    return tooSmall;
}

} // namespace vemiro::testing
