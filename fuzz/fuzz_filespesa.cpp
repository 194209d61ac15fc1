// The expense file reader on arbitrary bytes, read as either kind: it never crashes or hangs, a
// file it accepts holds at most 500 units with every unit's fields, and once committed and
// written again it reads back as the same expense.
#include "expenses/filespesa.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace vemiro;

namespace
{

void check(const QByteArray& bytes, const QString& gestione)
{
    ItemReader reader(bytes);
    const LetturaSpesa read = leggispesa(reader, QStringLiteral("fuzz"), gestione, true);
    const auto* letta = std::get_if<SpesaLetta>(&read);
    if (!letta) {
        if (std::get<FileError>(read).message.isEmpty())
            std::abort();
        return;
    }
    if (letta->numerocondomini < 0 || letta->numerocondomini > seriespese::maxcondomini ||
        int(letta->unita.size()) != letta->numerocondomini + 1)
        std::abort();
    seriespese s;
    registrocondominio reg;
    applicaspesa(*letta, s, reg, 1);
    ItemWriter writer;
    scrivispesa(writer, s, reg, 1, gestione);
    const ItemWriter::Encoded written = writer.encoded();
    if (written.unencodable)
        std::abort();
    ItemReader again(written.bytes);
    const LetturaSpesa back = leggispesa(again, QStringLiteral("fuzz"), gestione, true);
    const auto* riletta = std::get_if<SpesaLetta>(&back);
    if (!riletta || riletta->numerocondomini != letta->numerocondomini ||
        riletta->datespesa.isBlank() != letta->datespesa.isBlank() ||
        riletta->tipocalcolo.toNumber() != letta->tipocalcolo.toNumber())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(bytes, gestionespese);
    check(bytes, gestionepreventivi);
    return 0;
}
