#pragma once

#include <QString>

class QLabel;

// Steps the library's printouts share: a new document under the heading with the open
// condominium's name, and handing it to the desktop.
namespace vemiro::stampalibreria
{

inline const QChar fineparagrafo(13);

// Writes a guidance or progress text into `passo`, in a smaller font where its lines would not
// all fit the label.
void impostapasso(QLabel* passo, const QString& text);

// Shows `loading` in `passo`, opens a new document in `font` and writes the 20-point heading
// "Condominio: " and the condominium's name followed by `after`. Returns the text `passo` had.
QString inizia(QLabel* passo, const QString& loading, const QString& font, const QString& after);

// Hands the document to the desktop under `document`; `passo` shows `success` only when that
// worked, otherwise `failed` (the user has been told why).
void concludi(QLabel* passo, const QString& document, const QString& success,
              const QString& failed);

} // namespace vemiro::stampalibreria
