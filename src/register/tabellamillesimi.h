#pragma once

namespace vemiro
{

// Appends the millesimal table (N + 2 rows x 7 columns, size 8) at the end of the document.
void tabellamillesimi();

} // namespace vemiro
