#pragma once

#include <QString>
#include <optional>
#include <utility>

class QFont;
class QFontMetrics;
class QLabel;
class QRect;
class QWidget;

namespace vemiro
{

// The fonts on screen stand in for the program's own and run wider, so a text that fitted its
// control on the old platform may not fit here. Every label, button, option button and frame
// caption therefore gets the largest font, never above the one it was designed with, at which
// its text shows whole; never below smallestFittingPoints.
inline constexpr double smallestFittingPoints = 6;

// Whether the control's text shows whole in the given font at the control's present size.
// Controls without a text of their own always fit.
bool textFits(const QWidget* control, const QFont& font);

// Fits the control's font to its text and size, starting from its design font: the font the
// window gave it, remembered across fittings.
void fitFont(QWidget* control);
// Fits the control and every control inside it.
void fitFonts(QWidget* root);

// Where a label draws its text in a font of these metrics: inside its frame and margin, and
// half an "x" from its framed edges when it has a frame and no indent of its own.
QRect labelTextArea(const QLabel* label, const QFontMetrics& metrics);

// A caption as shown: "&Guida" shows "Guida", "&&" shows "&".
QString visibleText(const QString& caption);

// A scale line "1) piano scantinato......0,75" as its item and its value, split at the first
// run of three or more dots; nothing when the text has no such leader.
std::optional<std::pair<QString, QString>> dotLeaderParts(const QString& text);

} // namespace vemiro
