#pragma once

#include "datafile.h"
#include "worddocument.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vemiro
{

// Style ids of the tables: the coloured format with a shaded, bold heading row, and the
// plain grid every other table gets.
inline constexpr char shadedHeaderStyleId[] = "Tabellacolorata2";
inline constexpr char plainTableStyleId[] = "Grigliatabella";

// The WordprocessingML body of a document (word/document.xml).
QByteArray documentXml(const WordDocument& document);

// The whole .docx package in memory; empty with a reason when the archive could not be made.
std::optional<QByteArray> packDocx(const WordDocument& document, QString* reason = nullptr);

// Writes the document as a .docx file, atomically: a failure leaves any earlier file intact
// and returns a message naming the path.
std::optional<FileError> saveDocx(const WordDocument& document, const QString& path);

} // namespace vemiro
