#include "frame/esciprogramma.h"
#include "platform/forms.h"
#include "programsetup.h"
#include "programwindows.h"

#include <QApplication>

using namespace vemiro;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    defineProgramWindows();

    endWithTheLastWindow();
    Forms::instance().show(QStringLiteral("frmSplash"));
    return app.exec();
}
