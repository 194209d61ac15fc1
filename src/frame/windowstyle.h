#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QRadioButton;
class QWidget;

namespace vemiro
{

class TextBox;

// The colours the program's windows paint their labels and grids with.
inline constexpr QColor yellow(0xFF, 0xFF, 0x00);
inline constexpr QColor lightYellow(0xFF, 0xFF, 0xC0);
inline constexpr QColor cyan(0x00, 0xFF, 0xFF);
inline constexpr QColor darkBlue(0x00, 0x00, 0xC0);

// The windows' sans-serif font at the size given.
QFont sansSerifFont(double points, bool bold = false);

// Names a control of a row or column as the program addresses it: "nomcond(3)".
void setIndexedName(QWidget* control, const char* name, int index);

// A text box of a grid in the design font, its text centred or not.
TextBox* gridCell(QWidget* parent, bool centred);

// A small button of a grid ("C", "S") in the design font.
QPushButton* gridButton(QWidget* parent, const QString& caption);

// Unchecks an option of a set that is exclusive by its parent, which by itself refuses to leave
// none of its options checked.
void uncheckOption(QRadioButton* option);

// A button with its name and tool tip, for a window to place.
QPushButton* namedButton(const QString& name, const QString& caption, const QString& toolTip = {});

} // namespace vemiro
