#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace vemiro
{

class Form;

// The single instances of the program's windows. A window is created and loaded the first time
// anything refers to it, is shown modeless, and is destroyed when unloaded; access that must not
// create a window uses ifLoaded().
class Forms
{
public:
    static Forms& instance();

    using Factory = std::function<Form*()>;
    void define(const QString& name, Factory factory);
    // Every name a factory is defined for, sorted.
    QStringList definedNames() const;

    // The window, created and loaded (its Form_Load run) if it is not loaded; nullptr only for a
    // name no factory knows.
    Form* load(const QString& name);
    template <class T> T* load(const QString& name) { return dynamic_cast<T*>(load(name)); }

    Form* ifLoaded(const QString& name) const;
    template <class T> T* ifLoaded(const QString& name) const
    {
        return dynamic_cast<T*>(ifLoaded(name));
    }
    bool isLoaded(const QString& name) const { return ifLoaded(name) != nullptr; }
    QStringList loadedNames() const;

    // Loads the window if needed, shows it modeless and brings it to the front.
    Form* show(const QString& name);

    // Runs Form_Unload and destroys the window; false when the window refused to unload.
    // A window that is not loaded is left alone (true).
    bool unload(const QString& name);
    void unloadAll();

    // Whether a loaded window is in sight; the windows named in `except` do not count.
    bool anyVisible(const QStringList& except = {}) const;

    // Unloads every window and ends the program.
    void end();

    // Run once a window has been hidden, closed or unloaded and no other is about to be shown:
    // the program decides there whether it goes on. Nothing runs while none is set.
    void setAfterHiding(std::function<void()> check) { afterHiding_ = std::move(check); }
    void windowHidden();

    // Asked before a window's close box closes it, while the window is still as the user left
    // it: false refuses the close. Every close goes ahead while none is set.
    using CloseQuery = std::function<bool(const QString& name)>;
    void setCloseQuery(CloseQuery query) { closeQuery_ = std::move(query); }
    bool mayClose(const QString& name) const;

private:
    void runAfterHiding();

    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Form>> loaded_;
    QStringList loadOrder_;
    std::function<void()> afterHiding_;
    CloseQuery closeQuery_;
    bool checkPending_ = false;
};

} // namespace vemiro
