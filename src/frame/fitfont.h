#pragma once

class QLabel;

namespace vemiro
{

// Fit a label's font to its text now, one line or word-wrapped, through the shared fitting of
// platform/fittext.h: each call starts again from the label's design font, so a shorter text
// shows at that size again.
void shrinkToFit(QLabel* label);
void shrinkWrappedToFit(QLabel* label);

} // namespace vemiro
