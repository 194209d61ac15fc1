// The price-list reader on any bytes: it returns, never more than the limit of products, and a
// refused file always says why.
#include "guide/listino.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString fault;
    const std::optional<vemiro::guide::Listino> listino =
        vemiro::guide::leggilistino(bytes, &fault);
    if (listino && listino->prodotti.size() > std::size_t(vemiro::guide::maxProdotti))
        std::abort();
    if (!listino && fault.isEmpty())
        std::abort();
    return 0;
}
