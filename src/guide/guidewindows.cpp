#include "guidewindows.h"

#include "finestraguida.h"
#include "prodotti.h"
#include "sommario.h"

#include "platform/forms.h"

namespace vemiro
{

void defineGuideWindows()
{
    Forms& forms = Forms::instance();
    for (const guide::GuideChapter& chapter : guide::guideChapters())
        forms.define(chapter.form, [&chapter] { return new finestraguida(chapter); });
    forms.define(QStringLiteral("sommario"), [] { return new sommario; });
    forms.define(QStringLiteral("prodotti"), [] { return new prodotti; });
}

} // namespace vemiro
