#pragma once

#include "platform/form.h"
#include "platform/forms.h"
#include "platform/twips.h"

#include <QCloseEvent>

namespace vemiro
{

// A window with a fixed dialog border, no minimise or maximise buttons, and the given client
// size in twips.
inline void setFixedDialog(Form* form, double clientWidth, double clientHeight)
{
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    form->setFrameTwips(windowborders::fixedDialog);
    form->setFixedSize(toPixels(clientWidth), toPixels(clientHeight));
}

// A small box whose close box only hides it: it keeps its state until the exit procedure
// unloads it.
class HidingForm : public Form
{
    Q_OBJECT
public:
    using Form::Form;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (Forms::instance().mayClose(name()))
            hide();
    }
};

} // namespace vemiro
