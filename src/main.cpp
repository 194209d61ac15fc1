#include "displaycheck/displaycheck.h"
#include "frame/esciprogramma.h"
#include "platform/forms.h"
#include "programsetup.h"
#include "programwindows.h"

#include <QApplication>
#include <cstdio>
#include <memory>

using namespace vemiro;

int main(int argc, char* argv[])
{
    if (dataCheckAsked(argc, argv)) {
        QCoreApplication app(argc, argv);
        return printDataFiles();
    }
    // Without a display the toolkit would abort with a trace that tells the user nothing.
    auto display = std::make_unique<DisplayCheck>(argc, argv);
    if (display->missing()) {
        std::fputs(display->message().toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The toolkit is connected: the check's own connection may go now without the X server
    // seeing the program leave.
    display.reset();
    prepareApplication(app);

    defineProgramWindows();

    endWithTheLastWindow();
    Forms::instance().show(QStringLiteral("frmSplash"));
    return app.exec();
}
