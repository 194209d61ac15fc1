#pragma once

#include <QByteArray>
#include <QStringView>

namespace vemiro
{

// Appends text as UTF-8 XML character data: markup characters escaped, and the characters
// XML 1.0 cannot hold (controls other than tab, LF and CR, lone surrogates, U+FFFE and
// U+FFFF) dropped. Tab, LF and CR are dropped too: documents write them as elements.
void appendXmlText(QByteArray& out, QStringView text);

} // namespace vemiro
