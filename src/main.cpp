#include "expenses/conduttore.h"
#include "frame/esciprogramma.h"
#include "frame/finestraprincipale.h"
#include "frame/frmsplash.h"
#include "frame/frmtip.h"
#include "frame/informa.h"
#include "frame/modvemiro.h"
#include "frame/scelta.h"
#include "frame/supportoclienti.h"
#include "platform/forms.h"
#include "register/registerwindows.h"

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

void defineFrameWindows()
{
    Forms& forms = Forms::instance();
    forms.define(QStringLiteral("frmSplash"), [] { return new frmSplash; });
    forms.define(QStringLiteral("scelta"), [] { return new scelta; });
    forms.define(QStringLiteral("frmTip"), [] { return new frmTip; });
    forms.define(QStringLiteral("informa"), [] { return new informa; });
    forms.define(QStringLiteral("supportoclienti"), [] { return new supportoclienti; });

    // The nine main windows with the frame alone; a subsystem defines its own windows over
    // these names afterwards.
    const char* const principali[] = {"dati",      "spese",       "conduttore",
                                      "pagamenti", "assemblea",   "convocazione",
                                      "sentenze",  "regolamento", "modelli"};
    for (int k = 1; k <= 9; ++k)
        forms.define(QString::fromLatin1(principali[k - 1]),
                     [k] { return new finestraprincipale(k); });
}

// The subsystems' own windows replace the bare frames defined above.
void defineSubsystemWindows()
{
    defineRegisterWindows();
    defineConduttoreWindow();
}

void runOn(const char* window, const char* handler)
{
    if (auto* form = Forms::instance().load<finestraprincipale>(QString::fromLatin1(window)))
        form->run(QString::fromLatin1(handler));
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

    defineFrameWindows();
    defineSubsystemWindows();

    finestraprincipale::exitProcedure = esciprogramma;
    scelta::apriRegistro = [] { runOn("dati", "apri_Click"); };
    scelta::apriSpese = [] { runOn("spese", "apri_Click"); };

    // Hidden windows must not keep a program alive that the user can no longer see.
    Forms::instance().setEndWhenNoneVisible(true);
    Forms::instance().show(QStringLiteral("frmSplash"));
    return app.exec();
}
