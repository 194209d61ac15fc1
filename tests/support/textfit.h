#pragma once

#include <QStringList>

class QFont;
class QWidget;

namespace vemiro::testing
{

// The controls inside `root` (itself included) whose text does not show whole at their present
// size and font, measured with the fonts on screen, one line each: "name: reason 'text'".
// Labels, push buttons, option buttons, check boxes and frame captions are measured; a label
// with a dot leader needs its item, three dots and its value on one line. A label that would
// read its text as markup (not plain text) is reported too, and so is a text drawn in a font
// that is not one of the program's own. Hidden controls are skipped.
QStringList textsCut(const QWidget* root);

// The family the system draws the font in, without the foundry Qt may add to its name.
QString drawnFamily(const QFont& font);

// The menu-bar entries of a window that the bar cannot show (pushed into its overflow), and a
// corner widget that lies outside the window.
QStringList menuEntriesHidden(const QWidget* window);

} // namespace vemiro::testing
