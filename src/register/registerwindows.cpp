#include "registerwindows.h"

#include "coefficientwindow.h"
#include "dati.h"

#include "platform/forms.h"

namespace vemiro
{

void defineRegisterWindows()
{
    Forms::instance().define(QStringLiteral("dati"), [] { return new dati; });
    defineCoefficientWindows();
}

} // namespace vemiro
