// The expense file reader on arbitrary bytes, read as either kind: it never crashes or hangs, a
// file it accepts holds at most 500 units with every unit's fields, and once committed and
// written again it reads back as the same expense, field by field, and writes again to the same
// bytes.
#include "fuzzchecks.h"

#include "expenses/filespesa.h"

using namespace vemiro;
using namespace vemiro::fuzz;

namespace
{

constexpr Value SpesaLetta::*headerFields[] = {
    &SpesaLetta::nomecondominio, &SpesaLetta::importospesa, &SpesaLetta::descrizionespesa,
    &SpesaLetta::datespesa, &SpesaLetta::tipocalcolo};

constexpr Value SpesaLetta::Unita::*unitFields[] = {
    &SpesaLetta::Unita::partecipa,     &SpesaLetta::Unita::nomecondomino,
    &SpesaLetta::Unita::indirizzo,     &SpesaLetta::Unita::percentuale,
    &SpesaLetta::Unita::millesimi,     &SpesaLetta::Unita::piano,
    &SpesaLetta::Unita::riscaldamento, &SpesaLetta::Unita::unterzo,
    &SpesaLetta::Unita::dueterzi,      &SpesaLetta::Unita::quota,
    &SpesaLetta::Unita::pagato,        &SpesaLetta::Unita::sollecito};

std::optional<SpesaLetta> read(const QByteArray& bytes, const QString& gestione)
{
    ItemReader reader(bytes);
    LetturaSpesa result = leggispesa(reader, QStringLiteral("fuzz"), gestione, true);
    if (const auto* error = std::get_if<FileError>(&result)) {
        require(!error->message.isEmpty(), "a refused expense says why");
        return std::nullopt;
    }
    return std::move(std::get<SpesaLetta>(result));
}

// The expense committed into an empty state, as opening its file does, then saved.
QByteArray committedAndWritten(const SpesaLetta& letta, const QString& gestione)
{
    seriespese s;
    registrocondominio reg;
    applicaspesa(letta, s, reg, 1);
    ItemWriter writer;
    scrivispesa(writer, s, reg, 1, gestione);
    const ItemWriter::Encoded written = writer.encoded();
    require(!written.unencodable, "an expense read saves without refusal");
    return written.bytes;
}

void requireSameAsWritten(const SpesaLetta& back, const SpesaLetta& letta)
{
    require(back.numerocondomini == letta.numerocondomini, "unit count read back");
    require(back.pagamenti == letta.pagamenti, "payment lines read back");
    for (const auto field : headerFields)
        require(back.*field == asWritten(letta.*field), "header field read back",
                (letta.*field).toText());
    for (int k = 1; k <= letta.numerocondomini; ++k) {
        for (const auto field : unitFields)
            require(back.unita[k].*field == asWritten(letta.unita[k].*field),
                    "unit field read back", (letta.unita[k].*field).toText());
    }
}

void check(const QByteArray& bytes, const QString& gestione)
{
    const std::optional<SpesaLetta> letta = read(bytes, gestione);
    if (!letta)
        return;
    require(letta->numerocondomini >= 0 && letta->numerocondomini <= seriespese::maxcondomini &&
                int(letta->unita.size()) == letta->numerocondomini + 1,
            "unit count within the register");
    const QByteArray first = committedAndWritten(*letta, gestione);
    const std::optional<SpesaLetta> back = read(first, gestione);
    require(back.has_value(), "a saved expense reads back");
    requireSameAsWritten(*back, *letta);
    require(committedAndWritten(*back, gestione) == first, "a saved expense saves again the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    check(bytes, gestionespese);
    check(bytes, gestionepreventivi);
    return 0;
}
