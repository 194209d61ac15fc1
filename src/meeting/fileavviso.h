#pragma once

#include "platform/datafile.h"
#include "platform/value.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <variant>

namespace vemiro
{

// A meeting notice as its file holds it: the twelve fields in file order and the twenty agenda
// items. An item never set is kept apart from an empty one, because the file writes them
// differently.
struct Avviso {
    static constexpr int campi = 12;
    static constexpr int punti = 20;

    // The fields' places, in file order.
    enum Campo { oggett, numer, test, dat1, or1, luog1, dat2, or2, luog2, discut, dat0, notes };
    std::array<QString, campi> campo;
    // Items 1 to 20; place 0 is never used.
    std::array<Value, punti + 1> ordinedelgiorno;

    bool operator==(const Avviso&) const = default;
};

// The notice file: line 1 the twelve fields in double quotes joined by commas, then one line
// per agenda item, the item in double quotes or an empty line for an item never set; CR LF,
// Windows-1252.
ItemWriter scrivifileavviso(const Avviso& avviso);

// Saves the notice atomically; a failed save leaves the previous file intact.
std::optional<FileError> salvafileavviso(const QString& path, const Avviso& avviso);

// A notice read whole from a file, or why the file is not one.
using AvvisoRead = std::variant<Avviso, FileError>;

// Reads notice bytes. Only a file of exactly 21 lines with the twelve quoted fields on the
// first and a quoted item or nothing on every other is a notice: anything else (a register or
// an expense file chosen by mistake) is refused, so that a later save cannot overwrite it. The
// file name only serves the message.
AvvisoRead leggiavviso(const QByteArray& bytes, const QString& path);

// Reads the notice file; nothing in memory changes here, the caller commits on success.
AvvisoRead leggifileavviso(const QString& path);

} // namespace vemiro
