// The register file reader on arbitrary bytes: a file it accepts computes only finite tables,
// saves without refusal, and what it saves reads back and saves again to the same bytes.
#include "fuzzchecks.h"

#include "frame/registrocondominio.h"
#include "platform/itemfile.h"
#include "register/filedati.h"
#include "register/millesimi.h"

#include <optional>

using namespace vemiro;
using namespace vemiro::fuzz;

namespace
{

void checkComputedRegister(const registrocondominio& reg)
{
    for (int i = 1; i <= reg.unitsInUse(); ++i) {
        if (const double* m = reg.millesimi[i].numberIf())
            require(std::isfinite(*m), "unit millesimi finite");
        require(std::isfinite(reg.superficievirtualecondomino[i]), "unit virtual surface");
        require(std::isfinite(reg.millesimiuso[i]), "use millesimi finite");
        require(std::isfinite(reg.millesimiscale[i]), "stairs millesimi finite");
        for (int j = 1; j <= reg.roomsInUse(i); ++j) {
            for (const RoomField& field : roomFields) {
                if (const double* n = (reg.*field.values)(i, j).numberIf()) {
                    require(std::isfinite(*n), "room value finite");
                    require(onlyNumberCharacters((reg.*field.values)(i, j).toText()),
                            "room value shown");
                }
            }
        }
    }
}

QByteArray written(const registrocondominio& reg)
{
    ItemWriter writer;
    scrivifiledati(writer, reg);
    const ItemWriter::Encoded encoded = writer.encoded();
    require(!encoded.unencodable, "register saves without refusal");
    return encoded.bytes;
}

std::optional<registrocondominio> read(const QByteArray& bytes)
{
    ItemReader reader(bytes);
    RegisterRead result = leggidati(reader, QStringLiteral("fuzz"));
    if (std::holds_alternative<FileError>(result))
        return std::nullopt;
    return std::move(std::get<registrocondominio>(result));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<registrocondominio> reg = read(bytesOf(data, size));
    if (!reg)
        return 0;
    calcolamillesimi(*reg);
    checkComputedRegister(*reg);
    for (int i = 1; i <= reg->unitsInUse(); ++i)
        require(!roomFrameCaption(*reg, i).isEmpty(), "caption");
    const QByteArray first = written(*reg);
    const std::optional<registrocondominio> again = read(first);
    require(again.has_value(), "a saved register reads back");
    require(written(*again) == first, "a saved register saves again the same");
    return 0;
}
