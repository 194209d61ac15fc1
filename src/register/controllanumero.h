#pragma once

#include <QString>

namespace vemiro
{

// The number filter's input and result.
extern QString datodigitato;
extern QString datocorretto;

// Keeps only digits, ',' and '-' of datodigitato in datocorretto. A text whose last character
// is not allowed, or a lone "-", gets the warning and an empty result; "," alone is emptied
// silently.
void controllanumero();

} // namespace vemiro
