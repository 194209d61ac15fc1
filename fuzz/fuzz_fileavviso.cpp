// The notice file reader on arbitrary bytes: it never crashes or hangs, and a file it accepts
// is a whole notice that writes back into a file read as the same notice.
#include "meeting/fileavviso.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace vemiro;

namespace
{

// The writer stores a straight double quote as the closing one.
Avviso asWritten(Avviso avviso)
{
    for (QString& field : avviso.campo)
        field.replace(u'"', QChar(0x201D));
    for (Value& item : avviso.ordinedelgiorno)
        if (const QString* text = item.textIf())
            item = Value(QString(*text).replace(u'"', QChar(0x201D)));
    return avviso;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const AvvisoRead read = leggiavviso(bytes, QStringLiteral("fuzz"));
    const auto* avviso = std::get_if<Avviso>(&read);
    if (!avviso) {
        if (std::get<FileError>(read).message.isEmpty())
            std::abort();
        return 0;
    }
    const ItemWriter::Encoded written = scrivifileavviso(*avviso).encoded();
    if (written.unencodable)
        std::abort();
    const AvvisoRead again = leggiavviso(written.bytes, QStringLiteral("fuzz"));
    const auto* back = std::get_if<Avviso>(&again);
    if (!back || *back != asWritten(*avviso))
        std::abort();
    return 0;
}
