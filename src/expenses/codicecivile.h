#pragma once

#include <QString>

namespace vemiro
{

// The civil code's article on roof terraces in exclusive use, as the expense window shows it
// and the payment notices quote it.
QString testoart1126();

} // namespace vemiro
