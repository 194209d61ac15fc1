#pragma once

#include "clsresize.h"
#include "platform/commondialog.h"
#include "platform/form.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace vemiro {

// The frame that the nine main windows share: caption, the five menus, the 20-button tool bar,
// the bottom buttons, the yellow guidance label `passo`, the common dialog, the layout object and
// the life cycle. What differs from window to window is read from the frame's tables.
//
// A window of a subsystem derives from it, creates its own controls in its constructor (so that
// the layout object records them), overrides Form_Load calling finestraprincipale::Form_Load()
// first (the set-up prelude), and registers its own commands by handler name with setHandler().
// A menu item or tool-bar button whose handler is not registered does nothing.
class finestraprincipale : public Form {
    Q_OBJECT
public:
    // numerofinestra 1..9: dati, spese, conduttore, pagamenti, assemblea, convocazione,
    // sentenze, regolamento, modelli.
    explicit finestraprincipale(int numerofinestra, QWidget* parent = nullptr);
    ~finestraprincipale() override;

    int numerofinestra() const { return numerofinestra_; }

    // The set-up prelude: a new layout object, 75 % of the screen, then 9600 x 6825 twips.
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // Registers (or replaces) the command run by a handler name such as "apri_Click".
    void setHandler(const QString& handler, std::function<void()> command);
    // Runs the command registered under the handler name; false when none is registered.
    bool run(const QString& handler);

    // Controls of the frame.
    QLabel* passo = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPushButton* aiuto = nullptr;
    QPushButton* guidainlinea = nullptr;
    QPushButton* ownButton = nullptr; // cmdspese, cmddati, convoca, cmdstampa, stampiamo, stampa
    QPushButton* exitButton = nullptr; // esco or cmdesci
    QPushButton* forum = nullptr;      // windows 7, 8, 9 only
    CommonDialog CommonDialog1;

    // A menu item by its name ("apri", "fin3", "colorare", ...); nullptr when the window has none.
    QAction* menuItem(const QString& name) const;
    // Tool-bar button 1..20.
    QAction* toolButton(int index) const;

    // Observer of every handler run through the frame (tests record the dispatch with it).
    static std::function<void(const finestraprincipale*, const QString&)> commandObserver;

private:
    int numerofinestra_;
    std::unique_ptr<clsResize> layout_;
    QHash<QString, std::function<void()>> handlers_;
    QHash<QString, QAction*> menuItems_;
    QList<QAction*> toolButtons_;
};

} // namespace vemiro
