#include "fitfont.h"

#include "platform/fittext.h"

#include <QLabel>

namespace vemiro
{

void shrinkToFit(QLabel* label)
{
    fitFont(label);
}

void shrinkWrappedToFit(QLabel* label)
{
    fitFont(label);
}

} // namespace vemiro
