#include "forms.h"

#include "form.h"

#include <QApplication>
#include <QTimer>

namespace vemiro
{

Forms& Forms::instance()
{
    static Forms forms;
    return forms;
}

void Forms::define(const QString& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

QStringList Forms::definedNames() const
{
    QStringList names = factories_.keys();
    names.sort();
    return names;
}

Form* Forms::load(const QString& name)
{
    if (Form* form = ifLoaded(name))
        return form;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd())
        return nullptr;
    Form* form = (*factory)();
    // Registered before its set-up runs, so that the set-up may refer to its own window.
    loaded_[name] = form;
    loadOrder_.removeAll(name);
    loadOrder_ << name;
    form->Form_Load();
    return form;
}

Form* Forms::ifLoaded(const QString& name) const
{
    const auto found = loaded_.constFind(name);
    return found == loaded_.constEnd() ? nullptr : found->data();
}

QStringList Forms::loadedNames() const
{
    QStringList names;
    for (const QString& name : loadOrder_) {
        if (isLoaded(name))
            names << name;
    }
    return names;
}

Form* Forms::show(const QString& name)
{
    Form* form = load(name);
    if (!form)
        return nullptr;
    if (form->isMinimized())
        form->showNormal();
    else
        form->show();
    form->raise();
    form->activateWindow();
    return form;
}

bool Forms::unload(const QString& name)
{
    Form* form = ifLoaded(name);
    if (!form)
        return true;
    int cancel = 0;
    form->Form_Unload(cancel);
    if (cancel != 0)
        return false;
    loaded_.remove(name);
    loadOrder_.removeAll(name);
    form->hide();
    form->deleteLater();
    return true;
}

void Forms::unloadAll()
{
    const QStringList names = loadedNames();
    for (const QString& name : names)
        unload(name);
}

bool Forms::anyVisible(const QStringList& except) const
{
    for (const QString& name : loadOrder_) {
        const Form* form = ifLoaded(name);
        if (form && !except.contains(name) && form->isVisible())
            return true;
    }
    return false;
}

void Forms::end()
{
    unloadAll();
    QApplication::quit();
}

void Forms::windowHidden()
{
    if (!afterHiding_ || checkPending_)
        return;
    checkPending_ = true;
    // Once the hiding is over: a window hidden to be shown again at once, or replaced by another,
    // leaves the program in sight.
    QTimer::singleShot(0, qApp, [this] { runAfterHiding(); });
}

bool Forms::mayClose(const QString& name) const
{
    return !closeQuery_ || closeQuery_(name);
}

void Forms::runAfterHiding()
{
    checkPending_ = false;
    if (afterHiding_)
        afterHiding_();
}

} // namespace vemiro
