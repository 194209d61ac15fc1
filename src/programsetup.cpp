#include "programsetup.h"

#include "platform/designfonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vemiro
{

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

void prepareApplication(QApplication& app)
{
    // Sizes, dates and texts of the toolkit's dialogs are Italian too. No number of the
    // program is formatted by a locale: only by its own number layer.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    useDesignFont();
    translateToolkitDialogs(app);
}

} // namespace vemiro
