#include "frame/modvemiro.h"
#include "platform/forms.h"
#include "programsetup.h"
#include "programwindows.h"

#include <QApplication>

using namespace vemiro;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    inizializza();
    prepareApplication(app);

    defineProgramWindows();

    // Hidden windows must not keep a program alive that the user can no longer see.
    Forms::instance().setEndWhenNoneVisible(true);
    Forms::instance().show(QStringLiteral("frmSplash"));
    return app.exec();
}
