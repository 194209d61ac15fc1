// The item reader on arbitrary bytes: every item read writes back, and written items read and
// write again to the same bytes.
#include "fuzzchecks.h"

#include "platform/itemfile.h"

#include <QList>

using namespace vemiro;
using namespace vemiro::fuzz;

namespace
{

QByteArray writtenItems(const QList<Value>& items)
{
    ItemWriter writer;
    for (const Value& item : items)
        writer.value(item);
    writer.endLine();
    const ItemWriter::Encoded encoded = writer.encoded();
    require(!encoded.unencodable, "items save without refusal");
    return encoded.bytes;
}

QList<Value> readItems(const QByteArray& bytes)
{
    ItemReader reader(bytes);
    QList<Value> items;
    while (const std::optional<Value> item = reader.next())
        items << *item;
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<Value> items = readItems(bytesOf(data, size));
    for (const Value& item : items) {
        if (const double* n = item.numberIf())
            require(std::isfinite(*n), "bare item finite");
    }
    const QByteArray first = writtenItems(items);
    require(writtenItems(readItems(first)) == first, "written items write again the same");
    return 0;
}
