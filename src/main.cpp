#include "frame/designfonts.h"
#include "frame/modvemiro.h"
#include "platform/forms.h"
#include "programwindows.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace vemiro;

namespace
{

// The toolkit's own dialogs (file and colour choosers) speak Italian like the program.
void translateToolkitDialogs(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    inizializza();
    substituteFonts();
    setDesignFont();
    translateToolkitDialogs(app);

    defineProgramWindows();

    // Hidden windows must not keep a program alive that the user can no longer see.
    Forms::instance().setEndWhenNoneVisible(true);
    Forms::instance().show(QStringLiteral("frmSplash"));
    return app.exec();
}
