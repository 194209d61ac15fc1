#pragma once

class QLabel;

namespace vemiro
{

// The fonts on screen stand in for the program's own and may run wider: a one-line label whose
// text would be cut at its design width gets a slightly smaller font instead.
void shrinkToFit(QLabel* label);

} // namespace vemiro
