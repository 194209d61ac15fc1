#include "frame/esciprogramma.h"
#include "platform/forms.h"
#include "programsetup.h"
#include "programwindows.h"

#include <QApplication>
#include <cstdio>

using namespace vemiro;

int main(int argc, char* argv[])
{
    if (dataCheckAsked(argc, argv)) {
        QCoreApplication app(argc, argv);
        return printDataFiles();
    }
    // Without a display the toolkit would abort with a trace that tells the user nothing.
    if (displayMissing(argc, argv)) {
        std::fputs(displayMissingMessage().toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    prepareApplication(app);

    defineProgramWindows();

    endWithTheLastWindow();
    Forms::instance().show(QStringLiteral("frmSplash"));
    return app.exec();
}
