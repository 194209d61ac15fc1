#include "frame/modvemiro.h"
#include "platform/forms.h"
#include "programwindows.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

using namespace vemiro;

namespace
{

// The program names the fonts of its own platform; these free fonts stand in for them.
void substituteFonts()
{
    const char* const pairs[][2] = {{"MS Sans Serif", "Liberation Sans"},
                                    {"Arial", "Liberation Sans"},
                                    {"Arial Black", "Liberation Sans"},
                                    {"Simpson", "URW Gothic"},
                                    {"Century Gothic", "URW Gothic"}};
    for (const auto& pair : pairs)
        QFont::insertSubstitution(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
}

// The windows were laid out for their platform's small sans-serif font.
void setDesignFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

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
