#pragma once

#include "frame/printoutsteps.h"

#include <QString>

// Steps the library's printouts share: a new document under the heading with the open
// condominium's name, and handing it to the desktop.
namespace vemiro::stampalibreria
{

// Shows `loading` in the window's guidance line, opens a new document in `font` and writes the
// 20-point heading "Condominio: " and the condominium's name followed by `after`. Returns the
// text the guidance line had.
QString inizia(const GuidanceLine& window, const QString& loading, const QString& font,
               const QString& after);

// Justifies the document and hands it to the desktop under `document`; the guidance line shows
// `success` only when that worked, otherwise `previous` again (the user has been told why).
void concludi(const GuidanceLine& window, const QString& previous, const QString& document,
              const QString& success);

} // namespace vemiro::stampalibreria
