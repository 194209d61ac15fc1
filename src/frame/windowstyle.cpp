#include "windowstyle.h"

#include "platform/controls.h"
#include "platform/designfonts.h"

#include <QPushButton>
#include <QRadioButton>

namespace vemiro
{

QFont sansSerifFont(double points, bool bold)
{
    return screenFont(QStringLiteral("MS Sans Serif"), points, bold);
}

void setIndexedName(QWidget* control, const char* name, int index)
{
    control->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

TextBox* gridCell(QWidget* parent, bool centred)
{
    auto* box = new TextBox(parent);
    box->setFont(sansSerifFont(8.25));
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QPushButton* gridButton(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(sansSerifFont(8.25));
    return button;
}

void uncheckOption(QRadioButton* option)
{
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

QPushButton* namedButton(const QString& name, const QString& caption, const QString& toolTip)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

} // namespace vemiro
