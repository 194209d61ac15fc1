// Fills every interface struct the windows hand to the printouts. Built as it is with everything
// else; built with LEFT_OUT_<member> defined, that member is left out of its initialiser, and the
// build must fail (see tests/program/CMakeLists.txt).
#include "expenses/expenseprintouts.h"
#include "register/registerprintouts.h"

#ifdef LEFT_OUT_passo
#define passo_given(f)
#else
#define passo_given(f) f,
#endif
#ifdef LEFT_OUT_impostapasso
#define impostapasso_given(f)
#else
#define impostapasso_given(f) f,
#endif
#ifdef LEFT_OUT_scorricondomini
#define scorricondomini_given(f)
#else
#define scorricondomini_given(f) f,
#endif
#ifdef LEFT_OUT_importo
#define importo_given(f)
#else
#define importo_given(f) f,
#endif
#ifdef LEFT_OUT_quotecorrenti
#define quotecorrenti_given(f)
#else
#define quotecorrenti_given(f) f,
#endif

namespace vemiro
{

GuidanceLine probeGuidance()
{
    GuidanceLine window{passo_given([] { return QString(); })
                            impostapasso_given([](const QString&) {})};
    return window;
}

PrintoutWindow probeRegister()
{
    PrintoutWindow window{probeGuidance(), scorricondomini_given([] {})};
    return window;
}

ExpensePrintoutWindow probeExpenses()
{
    ExpensePrintoutWindow window{
        probeGuidance(), [] { return 1; }, [](int) {}, [] { return QString(); },
        importo_given([] { return QString(); }) quotecorrenti_given([] { return true; })};
    return window;
}

} // namespace vemiro
