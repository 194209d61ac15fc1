#include "programwindows.h"

#include "expenses/conduttore.h"
#include "expenses/spese.h"
#include "frame/finestraprincipale.h"
#include "frame/frmsplash.h"
#include "frame/frmtip.h"
#include "frame/informa.h"
#include "frame/scelta.h"
#include "frame/supportoclienti.h"
#include "guide/guidewindows.h"
#include "library/librarywindows.h"
#include "meeting/meetingwindows.h"
#include "payments/pagamenti.h"
#include "platform/forms.h"
#include "register/registerwindows.h"

namespace vemiro
{

namespace
{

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
    for (int k = 1; k <= 9; ++k)
        forms.define(finestraprincipale::windowName(k), [k] { return new finestraprincipale(k); });
}

// The subsystems' own windows replace the bare frames defined above.
void defineSubsystemWindows()
{
    defineRegisterWindows();
    defineConduttoreWindow();
    defineSpeseWindow();
    definePaymentsWindows();
    defineMeetingWindows();
    defineGuideWindows();
    defineLibraryWindows();
}

} // namespace

void defineProgramWindows()
{
    defineFrameWindows();
    defineSubsystemWindows();
}

} // namespace vemiro
