// The register file reader on arbitrary bytes: reading leaves the open register as it was, a
// file it accepts computes only finite tables, saves without refusal, and what it saves reads
// back and saves again to the same bytes.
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
    if (const auto* error = std::get_if<FileError>(&result)) {
        require(!error->message.isEmpty(), "a refused register says why");
        return std::nullopt;
    }
    return std::move(std::get<registrocondominio>(result));
}

// What the register holds, typed and computed, as text: equal texts, equal registers.
QString contents(const registrocondominio& reg)
{
    QString text = QString::fromLatin1(written(reg));
    for (int i = 1; i <= reg.unitsInUse(); ++i) {
        for (const double n : {reg.superficievirtualecondomino[i], reg.totalepiano[i],
                               reg.millesimiuso[i], reg.millesimiscale[i]})
            text += fileNumberText(n) + u',';
        for (int j = 1; j <= reg.roomsInUse(i); ++j)
            text += reg.superficievirtuale(i, j).toText() + u',' +
                    reg.millesimiparziali(i, j).toText() + u',';
    }
    return text;
}

// Opens a small register, two units on two floors, computed, as the program's open one.
void openRegister()
{
    std::optional<registrocondominio> reg =
        read("\"Aurora\",2,1\r\n"
             "\"Rossi\",\"via Po\",\"1\",1,600\r\n"
             "\"Cucina\",\"12,5\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"30\"\r\n"
             "\"Bianchi\",\"via Po\",\"2\",1,400\r\n"
             "\"Soggiorno\",\"20,5\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"30\"\r\n");
    require(reg.has_value(), "the open register reads");
    calcolamillesimi(*reg);
    replaceRegister(std::move(*reg));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString before = [] {
        openRegister();
        return contents(registro());
    }();
    std::optional<registrocondominio> reg = read(bytesOf(data, size));
    // Reading commits nothing: the program replaces the open register only with a file that
    // passed, so a refused one leaves it as it was.
    require(contents(registro()) == before, "reading leaves the open register as it was");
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
