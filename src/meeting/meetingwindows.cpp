#include "meetingwindows.h"

#include "assemblea.h"
#include "convocazione.h"

#include "platform/forms.h"

namespace vemiro
{

void defineMeetingWindows()
{
    Forms& forms = Forms::instance();
    forms.define(QStringLiteral("assemblea"), [] { return new assemblea; });
    forms.define(QStringLiteral("convocazione"), [] { return new convocazione; });
}

} // namespace vemiro
