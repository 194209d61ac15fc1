// Windows-1252 on arbitrary bytes: every byte string reads and writes back byte for byte.
#include "fuzzchecks.h"

#include "platform/cp1252.h"

using namespace vemiro;
using namespace vemiro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString text = fromCp1252(bytes);
    require(text.size() == bytes.size(), "one character per byte");
    const Cp1252Result back = toCp1252(text);
    require(!back.unencodable, "every byte read writes back");
    require(back.bytes == bytes, "bytes write back unchanged");
    return 0;
}
