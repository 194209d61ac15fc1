#pragma once

class QLabel;

namespace vemiro
{

// The fonts on screen stand in for the program's own and may run wider: a one-line label whose
// text would be cut at its design width gets a slightly smaller font instead.
void shrinkToFit(QLabel* label);

// The same for a word-wrapped label whose lines would not all fit its height. Each call starts
// again from the size the label had at its first call, so a shorter text shows at that size.
void shrinkWrappedToFit(QLabel* label);

} // namespace vemiro
