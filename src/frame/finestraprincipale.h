#pragma once

#include "clsresize.h"
#include "platform/commondialog.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace vemiro
{

struct GuidanceLine;

// The frame that the nine main windows share: caption, the five menus, the 20-button tool bar,
// the bottom buttons, the yellow guidance label `passo`, the common dialog, the layout object and
// the life cycle. What differs from window to window is read from the frame's tables.
//
// A window of a subsystem derives from it, creates its own controls in its constructor (so that
// the layout object records them), overrides Form_Load calling finestraprincipale::Form_Load()
// first (the set-up prelude), and registers its own commands by handler name with setHandler().
// A menu item or tool-bar button whose handler is not registered does nothing but warn; a test
// checks that every handler the tables name is registered by its window.
class finestraprincipale : public Form
{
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
    // Runs the command registered under the handler name; false, with a warning, when none is.
    bool run(const QString& handler);
    bool hasHandler(const QString& handler) const;
    // Every handler that the window's enabled menu items, tool-bar buttons and bottom buttons
    // run, each once.
    QStringList namedHandlers() const;

    // Controls of the frame.
    Label* passo = nullptr;
    // Writes the guidance line, in a smaller font where the text would not fit the label.
    void impostapasso(const QString& text);
    QToolBar* Toolbar1 = nullptr;
    QPushButton* aiuto = nullptr;
    QPushButton* guidainlinea = nullptr;
    QPushButton* ownButton = nullptr;  // cmdspese, cmddati, convoca, cmdstampa, stampiamo, stampa
    QPushButton* exitButton = nullptr; // esco or cmdesci
    QPushButton* forum = nullptr;      // windows 7, 8, 9 only
    CommonDialog CommonDialog1;

    // The guidance line `passo` as the printouts use it.
    GuidanceLine lineaguida();

    // A menu item by its name ("apri", "fin3", "colorare", ...); nullptr when the window has none.
    QAction* menuItem(const QString& name) const;
    // Tool-bar button 1..20.
    QAction* toolButton(int index) const;
    // Runs what tool-bar button 1..20 runs; a disabled button runs nothing.
    void Toolbar1_ButtonClick(int index);

    // The name through which the window numbered 1..9 is reached in Forms.
    static QString windowName(int numerofinestra);

    // Frame commands, also reachable by their handler names.
    void switchToWindow(int k); // fin1_Click .. fin9_click
    void finestra_Click();
    void aiuto_Click();
    void colorare_Click();
    void eliminare_click();
    void forum_Click();
    // Opens an address through the desktop; false when nothing opened it.
    bool Link(const QString& URL);

private:
    void buildMenus();
    void buildToolBar();
    void buildBottomRow();
    void registerFrameHandlers();
    QString buttonHandler(int index) const;
    QPushButton* addButton(const QString& name, const QString& caption, const QString& toolTip,
                           double left, double width);
    void applyBackground();
    bool isLightGrey() const;
    void setLightGrey();

    int numerofinestra_;
    std::unique_ptr<clsResize> layout_;
    QHash<QString, std::function<void()>> handlers_;
    QHash<QString, QAction*> menuItems_;
    QList<QAction*> toolButtons_;
    QStringList toolHandlers_;
    QStringList namedHandlers_;
    // nullopt: the system's button-face colour, kept apart from light grey even when they look
    // alike.
    std::optional<QColor> background_;
};

} // namespace vemiro
