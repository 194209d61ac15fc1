#pragma once

#include <QStringList>

class QWidget;

namespace vemiro::testing
{

// The captions of a window's client area that do not fit their controls at the size they
// have: one-line labels and buttons in their width, wrapped labels in their height, option
// buttons with their mark beside the caption. Each as "objectName caption". Labels listed in
// `skip` (such as the guidance line) are left out.
QStringList captionsThatDoNotFit(QWidget* client, const QList<const QWidget*>& skip = {});

} // namespace vemiro::testing
