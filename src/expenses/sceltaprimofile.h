#pragma once

#include <QString>

#include <optional>

namespace vemiro
{

class CommonDialog;

// Asks in the open dialog for the first file of a series of `gestione`, the kind's files listed
// first; after any other file it shows `rifiuto` and asks again. Nothing when it is cancelled.
std::optional<QString> sceglieprimofile(CommonDialog& dialog, const QString& gestione,
                                        const QString& rifiuto);

} // namespace vemiro
