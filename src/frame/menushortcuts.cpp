#include "menushortcuts.h"

#include "finestraprincipale.h"

#include <QApplication>
#include <QKeyEvent>

namespace vemiro::frame
{

namespace
{

class MenuShortcutsFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::ControlModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_I)
            return false;
        if (!qobject_cast<finestraprincipale*>(static_cast<QWidget*>(watched)->window()))
            return false;
        // Not taken by the focused control: the shortcut map then runs the menu item.
        event->ignore();
        return true;
    }
};

} // namespace

void giveMenuShortcutsPriority()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    qApp->installEventFilter(new MenuShortcutsFirst(qApp));
    installed = true;
}

} // namespace vemiro::frame
