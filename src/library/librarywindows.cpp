#include "librarywindows.h"

#include "modelli.h"
#include "regolamento.h"
#include "sentenze.h"

#include "platform/forms.h"

namespace vemiro
{

void defineLibraryWindows()
{
    Forms& forms = Forms::instance();
    forms.define(QStringLiteral("sentenze"), [] { return new sentenze; });
    forms.define(QStringLiteral("regolamento"), [] { return new regolamento; });
    forms.define(QStringLiteral("modelli"), [] { return new modelli; });
}

} // namespace vemiro
