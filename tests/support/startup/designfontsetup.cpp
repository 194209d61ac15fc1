// Compiled into every test program: its windows are drawn in the program's design font, set up
// as the program sets it up, so that what a test measures does not depend on the fonts the
// machine happens to have.
#include "platform/designfonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace
{

void setUpDesignFont()
{
    // Runs inside the application's constructor; a program without windows has no fonts.
    if (!QGuiApplication::platformName().isEmpty())
        vemiro::useDesignFont();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpDesignFont)
