#pragma once

#include "frame/registrocondominio.h"
#include "platform/datafile.h"

#include <QString>

#include <optional>
#include <variant>

namespace vemiro
{

// Writes the register file: the condominium line, then each unit 1 to N followed by its rooms
// 1 to R, in the order the old program wrote them.
void scrivifiledati(ItemWriter& writer, const registrocondominio& reg);

// Saves the register atomically; a failed save leaves the previous file intact.
std::optional<FileError> salvafiledati(const QString& path, const registrocondominio& reg);

// A register read whole from a file, or why it could not be read.
using RegisterRead = std::variant<registrocondominio, FileError>;

// Reads register items into a fresh register, checking counts and items; the file name only
// serves the messages.
RegisterRead leggidati(ItemReader& reader, const QString& path);

// Reads the register file. Nothing in memory changes: the caller commits the register only on
// success, so a bad file leaves the open register as it was.
RegisterRead leggifiledati(const QString& path);

} // namespace vemiro
