#pragma once

#include <QString>
#include <QUrl>

namespace vemiro
{

// Hands documents and addresses to the desktop; tests install a recording one.
class Desktop
{
public:
    virtual ~Desktop() = default;
    // Opens a document with the desktop's default application; false when none did.
    virtual bool openDocument(const QString& path) = 0;
    // Opens a web or mail address; false when nothing opened it.
    virtual bool openUrl(const QUrl& url) = 0;
};

Desktop& desktop();
void setDesktop(Desktop* replacement); // nullptr restores the real desktop

// Opens an https or mailto address configured at build time. An empty address tells the user
// that none is configured; any other scheme is refused. Returns true when the address opened.
bool openConfiguredAddress(const QString& address);

} // namespace vemiro
