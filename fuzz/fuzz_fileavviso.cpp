// The notice file reader on arbitrary bytes: it never crashes or hangs, and a file it accepts
// is a whole notice that writes back into a file read as the same notice.
#include "fuzzchecks.h"

#include "meeting/fileavviso.h"

using namespace vemiro;
using namespace vemiro::fuzz;

namespace
{

Avviso asWritten(Avviso avviso)
{
    for (QString& field : avviso.campo)
        field = fuzz::asWritten(field);
    for (Value& item : avviso.ordinedelgiorno)
        item = fuzz::asWritten(item);
    return avviso;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AvvisoRead read = leggiavviso(bytesOf(data, size), QStringLiteral("fuzz"));
    const auto* avviso = std::get_if<Avviso>(&read);
    if (!avviso) {
        require(!std::get<FileError>(read).message.isEmpty(), "a refused notice says why");
        return 0;
    }
    const ItemWriter::Encoded written = scrivifileavviso(*avviso).encoded();
    require(!written.unencodable, "a notice read saves without refusal");
    const AvvisoRead again = leggiavviso(written.bytes, QStringLiteral("fuzz"));
    const auto* back = std::get_if<Avviso>(&again);
    require(back && *back == asWritten(*avviso), "a saved notice reads back the same");
    return 0;
}
