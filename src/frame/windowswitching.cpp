#include "finestraprincipale.h"

#include "frametables.h"
#include "modvemiro.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "registercommands.h"

namespace vemiro
{

void finestraprincipale::switchToWindow(int k)
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    Forms& forms = Forms::instance();
    if (k == numerofinestra_) {
        const QString domandaguida = QStringLiteral("E' questa la finestra '%1': si vuole la guida "
                                                    "della finestra?")
                                         .arg(spec.chapterName);
        const int answer = msgbox(domandaguida, style::YesNo | style::Question,
                                  spec.questionTitled ? identity().titoloaiuto : QString());
        if (answer != answerNo)
            forms.show(spec.chapter);
        return;
    }
    if (numerofinestra_ == 1) {
        // Leaving the register: warn about deleted data, then bring the expense and payment
        // windows up to date with it.
        if (auto* registro = dynamic_cast<RegisterCommands*>(this))
            registro->avvisocancellati();
        for (const QString& name : {windowName(2), windowName(4)}) {
            const bool wasLoaded = forms.isLoaded(name);
            Form* window = forms.load(name);
            if (window && wasLoaded)
                window->Form_Load();
        }
    }
    forms.show(windowName(k));
}

void finestraprincipale::finestra_Click()
{
    Forms::instance().show(frame::windowSpec(numerofinestra_).chapter);
}

void finestraprincipale::aiuto_Click()
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    msgbox(frame::helpText(numerofinestra_), spec.helpStyle,
           spec.helpTitled ? identity().titoloaiuto : QString());
}

} // namespace vemiro
