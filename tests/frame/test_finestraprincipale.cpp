// The frame of the nine main windows: menus, tool bar, handlers the tables name, help, size.
#include "nineframes.h"
#include "platform/controls.h"
#include "scripted.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// A menu written as the window tables write it: items "name caption", "(off)" when disabled,
// "(v)" when checked, "{Ctrl+X}" for a shortcut, "[...]" a submenu; "|" a separator, ";"
// between items.
QString render(const QMenu* menu)
{
    // Builds the text one level at a time and calls itself for each submenu. For apri, salva, a
    // separator, then salvanome, it yields "apri &Apri... ; salva &Salva | salvanome ...": "|"
    // follows a separator and ";" follows an item. Captions keep their '&' mnemonics as written.
    QString text;
    // Records whether the last thing written was an item, so the next item is joined with " ; "
    // after an item and with a single space after a separator.
    bool afterItem = false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            text += QStringLiteral(" |");
            afterItem = false;
            continue;
        }
        // The very first item gets no leading space. An item after a separator gets one space, so
        // the separator reads " | " between the two.
        text +=
            afterItem ? QStringLiteral(" ; ") : (text.isEmpty() ? QString() : QStringLiteral(" "));
        // The object name comes first, so the expected strings also check the names that handlers
        // are looked up by, not only the captions.
        text += action->objectName() + u' ' + action->text();
        // The markers follow in a fixed order: disabled, then checked, then shortcut. The expected
        // strings must list them in that order, as in "Dati (v) {Ctrl+A}".
        if (!action->isEnabled())
            text += QStringLiteral(" (off)");
        if (action->isChecked())
            text += QStringLiteral(" (v)");
        if (!action->shortcut().isEmpty())
            text += QStringLiteral(" {") + action->shortcut().toString() + u'}';
        // A submenu is rendered recursively inside brackets. Its separators and ";" joins
        // therefore appear inside the brackets, as in the Stampa submenus of file1, file2, file4
        // and file7.
        if (action->menu())
            text += QStringLiteral(" [") + render(action->menu()) + u']';
        afterItem = true;
    }
    return text;
}

// The expected File menus, one per window row. Each differs in which items are disabled, in item
// object names such as salvanome, sal or salvano, and in whether Stampa carries a submenu.
const QString file1 = "apri &Apri... | salva &Salva ; salvanome Salva con &nome... | eliminare "
                      "&Elimina... | stam S&tampa [acquisizionedati &modello acquisizione dati ; "
                      "stampa &dati condomini ; tabella solo tabella &millesimi ; stampatutto "
                      "stampa completa] | usci Es&ci";
const QString file2 = "apri &Apri... | salva &Salva ; salvanome Salva con &nome... (off) | "
                      "eliminare &Elimina... | stam S&tampa [stampa &Dati finestra ; stampatutto "
                      "&Tutti i dati archiviati (dalla spesa corrente) ; avviso &Avviso di "
                      "pagamento] | usci Es&ci";
const QString file3 = "apri &Apri... (off) | salva &Salva (off) ; salvanome Salva con &nome... "
                      "(off) | eliminare &Elimina... | stampa S&tampa | usci Es&ci";
const QString file4 =
    "apri &Apri... | salva &Salva ; sal Salva con &nome... (off) | eliminare &Elimina... | stamp "
    "S&tampa [stampa &Dati finestra ; stampatutto &Tutti i dati archiviati (dalla spesa "
    "corrente) ; sollecitiamo &Sollecito di pagamento (ai condomini morosi) ; riceviamo "
    "&Ricevuta di pagamento (ai condomini con data di pagamento non registrata) ; schedatutti "
    "Scheda dei &pagamenti di ogni condomino ; bilancio &Bilancio annuale] | esci Es&ci";
const QString file5 = "apri &Apri... (off) | salva &Salva (off) ; salvanome Salva con &nome... "
                      "(off) | eliminare &Elimina... | stampa S&tampa | esci Es&ci";
const QString file6 = "apri &Apri... | salva &Salva ; salvano Salva con &nome... | eliminare "
                      "&Elimina... | stampa S&tampa | esci Es&ci";
const QString file7 = "apri &Apri... (off) | salva &Salva (off) ; salvanome Salva con &nome... "
                      "(off) | eliminare &Elimina... | stam S&tampa [stampa &Sentenza "
                      "visualizzata ; stampatutte &Tutte le sentenze dell'argomento] | usci Es&ci";
// Shared by windows 8 and 9. Unlike the other File menus, no caption has an '&' mnemonic and
// Elimina is disabled as well.
const QString file89 = "apri Apri... (off) | salva Salva (off) ; salvanome Salva con nome... "
                       "(off) | eliminare Elimina... (off) | stampare Stampa | esci Esci";

// The expected Modifica menus. editOn has the data-check and clear items enabled and editOff has
// both disabled. edit5, edit6 and edit89 also change a mnemonic, an object name or the mnemonics
// altogether.
const QString editOn = "colorare &Colore di sfondo | controlla Controllo &dati immessi | cancella "
                       "C&ancella dati finestra";
const QString editOff = "colorare &Colore di sfondo | controlla Controllo &dati immessi (off) | "
                        "cancella C&ancella dati finestra (off)";
const QString edit5 = "colorare &Colore di sfondo | controlla Controllo &dati immessi (off) | "
                      "cancella Cancella dati &finestra (off)";
const QString edit6 = "colorare &Colore di sfondo | controllodat Controllo &dati immessi | "
                      "cancella C&ancella dati finestra";
const QString edit89 = "colorare Colore di sfondo | controlla Controlla dati immessi (off) | "
                       "cancella Cancella dati finestra (off)";

// The expected "?" menus. help5 and help6 rename the Suggerimenti item to sugger, and help5 also
// renames Informazioni to infor; helpWindows triggers these names. help89 drops every mnemonic.
const QString help = "guida &Guida in linea ; suggerimenti &Suggerimenti... | supporto Supporto "
                     "&prodotto | informazioni &Informazioni su Vemiro";
const QString help5 = "guida &Guida in linea ; sugger &Suggerimenti... | supporto Supporto "
                      "&prodotto | infor &Informazioni su Vemiro";
const QString help6 = "guida &Guida in linea ; sugger &Suggerimenti... | supporto Supporto "
                      "&prodotto | informazioni &Informazioni su Vemiro";
const QString help89 = "guida Guida in linea ; suggerimenti Suggerimenti... | supporto Supporto "
                       "prodotto | informazioni Informazioni su Vemiro";

// Builds the expected Visualizza menu with item number `marked` checked; any other value checks
// nothing. For marked 2, "fin2 Finestra Spese{Ctrl+B}" becomes "fin2 Finestra Spese (v) {Ctrl+B}",
// and every other item just gets " {". That matches render's marker order.
QString view(int marked)
{
    QStringList items = {"fin1 Finestra Dati{Ctrl+A}",       "fin2 Finestra Spese{Ctrl+B}",
                         "fin3 Finestra Conduttore{Ctrl+C}", "fin4 Finestra Pagamenti{Ctrl+D}",
                         "fin5 Finestra Assemblea{Ctrl+E}",  "fin6 Finestra Convocazione{Ctrl+F}",
                         "fin7 Finestra Sentenze{Ctrl+G}",   "fin8 Finestra Regolamento{Ctrl+H}",
                         "fin9 Finestra Modelli{Ctrl+I}"};
    for (int i = 0; i < items.size(); ++i) {
        items[i].replace(QStringLiteral("{"),
                         i + 1 == marked ? QStringLiteral(" (v) {") : QStringLiteral(" {"));
    }
    // Groups the nine items as render shows them: fin1 alone, a separator, fin2 to fin6 joined by
    // ";", a separator, then fin7 to fin9.
    return items[0] + " | " + items.mid(1, 5).join(" ; ") + " | " + items.mid(6).join(" ; ");
}

// One tip per tool-bar button, in button order: entry i-1 belongs to button i. Buttons 1 to 4 are
// file commands, 5 to 13 the nine windows, 14 to 17 help, 18 and 19 data commands, and 20 the
// exit. Entry 9 ends with a blank.
const QStringList commonTips = {"apri file",
                                "salva file",
                                "elimina file",
                                "stampa dati finestra",
                                "visualizza finestra 'Dati'",
                                "visualizza finestra 'Spese'",
                                "visualizza finestra 'Conduttore'",
                                "visualizza finestra 'Pagamenti'",
                                "visualizza finestra 'Assemblea' ",
                                "visualizza finestra 'Convocazione'",
                                "visualizza finestra 'Sentenze'",
                                "visualizza finestra 'Regolamento'",
                                "visualizza finestra 'Modelli'",
                                "guida in linea",
                                "suggerimenti",
                                "supporto prodotto",
                                "informazioni su Vemiro",
                                "controllo dati immessi",
                                "cancella dati finestra",
                                "uscita da Vemiro"};

// Tips that differ, as "index=tip" joined by '#'.
QStringList tipsWith(const QString& changes)
{
    // Starts from commonTips and overwrites one entry per "index=tip" piece, with a 1-based index.
    // For "4=stampa completa", tips[3] becomes "stampa completa". section(u'=', 1) takes
    // everything after the first '=', so a tip may itself contain '='. SkipEmptyParts ignores
    // stray '#'.
    QStringList tips = commonTips;
    for (const QString& change : changes.split(u'#', Qt::SkipEmptyParts)) {
        const int index = change.section(u'=', 0, 0).toInt();
        tips[index - 1] = change.section(u'=', 1);
    }
    return tips;
}

// Replaces the tips of buttons 12 and 13 with these exact texts, as used by the rows for windows
// 4, 8 and 9.
const QString misspelled = "12=visualizza frinestra 'Regolamento'#13=visualizza finestra 'Modelli";
// Replaces the tip of button 9 with the same text as commonTips but without its trailing blank.
const QString noBlank = "9=visualizza finestra 'Assemblea'";

} // namespace

// Checks the nine windows built by defineWindows against the tables. It covers the menu text, the
// tool-bar tips and enabled states, the handlers each control runs, the help forms, and the
// sizing.
class TestFinestraPrincipale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { defineWindows(); }
    // Qt Test runs cleanup after every test function and every data row, so unloadEverything runs
    // between rows as well.
    void cleanup() { unloadEverything(); }

    void frame_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caption");
        // Object names of the File, Modifica and "?" menus. Visualizza is left out because its
        // name is "visu" in every window.
        QTest::addColumn<QStringList>("menuNames"); // file, modifica, ?
        QTest::addColumn<QStringList>("menus");     // File, Modifica, Visualizza, ?
        QTest::addColumn<QStringList>("tips");
        // Button numbers, separated by spaces, that must be disabled. An empty string means every
        // button is enabled.
        QTest::addColumn<QString>("disabled");
        // Buttons 1, 2, 3, 4, 18, 19; "-" disabled.
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QString>("passoTip");
        // The window's own bottom button: its object name, caption and tooltip, checked against
        // ownButton.
        QTest::addColumn<QStringList>("own"); // name, caption, tip
        QTest::addColumn<QString>("exit");
        // The expected CommonDialog1.FileName; it is empty for windows 8 and 9.
        QTest::addColumn<QString>("fileName");

        const QString imm = "indicazioni sulla corretta procedura di immissione dei dati";
        const QString gest = "indicazioni sulla corretta procedura di gestione dei dati";
        const QString fin = "indicazioni sulla corretta procedura di gestione della finestra";
        const QStringList spese = {"cmdspese", "&Spese",
                                   "cliccare per visualizzare la finestra Spese"};
        // In window 1, button 4 runs stampatutto_Click instead of stampa_Click, and its tip is
        // replaced to match.
        QTest::newRow("1 dati") << 1 << "Vemiro: tabella dati dei condomini"
                                << QStringList{"file", "modif", "inter"}
                                << QStringList{file1, editOn, view(1), help}
                                << tipsWith("4=stampa completa") << ""
                                << QStringList{"apri_Click",      "salva_Click",
                                               "eliminare_click", "stampatutto_Click",
                                               "controlla_Click", "cancella_Click"}
                                << imm << spese << "esco"
                                << "Vemiro-dati-";
        QTest::newRow("2 spese") << 2 << "Vemiro: ripartizione delle spese"
                                 << QStringList{"file", "modif", "inter"}
                                 << QStringList{file2, editOn, view(2), help} << commonTips << ""
                                 << QStringList{"apri_Click",      "salva_Click",
                                                "eliminare_click", "stampa_Click",
                                                "controlla_Click", "cancella_Click"}
                                 << imm
                                 << QStringList{"cmddati", "&Dati",
                                                "cliccare per visualizzare la finestra Dati"}
                                 << "esco"
                                 << "Vemiro-spese-";
        // In window 3, buttons 1, 2, 18 and 19 are disabled and the passo tip is empty. The
        // Visualizza menu is expected with item 2, Spese, checked.
        QTest::newRow("3 conduttore")
            << 3 << "Vemiro: ripartizione delle spese tra locatore e conduttore"
            << QStringList{"file", "modif", "inter"} << QStringList{file3, editOff, view(2), help}
            << tipsWith(noBlank) << "1 2 18 19"
            << QStringList{"-", "-", "eliminare_click", "stampa_Click", "-", "-"} << "" << spese
            << "esco"
            << "Vemiro-dati-";
        // In window 4, button 1 runs VScroll2_Change instead of apri_Click. The "?" menu is named
        // "interr" here.
        QTest::newRow("4 pagamenti")
            << 4 << "Vemiro: pagamenti delle spese" << QStringList{"file", "modif", "interr"}
            << QStringList{file4, editOn, view(4), help} << tipsWith(misspelled) << ""
            << QStringList{"VScroll2_Change", "salva_Click",     "eliminare_click",
                           "stampa_Click",    "controlla_Click", "cancella_Click"}
            << gest << spese << "esco"
            << "Vemiro-spese-";
        QTest::newRow("5 assemblea")
            << 5 << "Vemiro: assemblea di condominio" << QStringList{"file", "modi", "inter"}
            << QStringList{file5, edit5, view(5), help5} << tipsWith(noBlank) << "1 2 18 19"
            << QStringList{"-", "-", "eliminare_click", "stampa_Click", "-", "-"} << fin
            << QStringList{"convoca", "&Convocaz.",
                           "cliccare per visualizzare la finestra Convocazione"}
            << "esco"
            << "Vemiro-spese-";
        // In window 6, button 19 runs controllaavviso, and its Finestra caption gains a trailing
        // blank, checked in frame.
        QTest::newRow("6 convocazione")
            << 6 << "Vemiro: avviso di convocazione dell'assemblea dei condomini"
            << QStringList{"file", "modi", "interr"} << QStringList{file6, edit6, view(6), help6}
            << commonTips << "" << QStringList{"apri_Click",   "salva_Click",     "eliminare_click",
                                               "stampa_Click", "controllaavviso", "cancella_Click"}
            << fin
            << QStringList{"cmdstampa", "&Stampa",
                           "cliccare per stampare gli avvisi a tutti i condomini"}
            << "esco"
            << "Vemiro-avvisi-";
        QTest::newRow("7 sentenze")
            << 7 << "Vemiro: sentenze" << QStringList{"file", "modif", "inter"}
            << QStringList{file7, editOff, view(7), help}
            << tipsWith("4=stampa sentenza visualizzata#" + noBlank) << "1 2 18 19"
            << QStringList{"-", "-", "eliminare_click", "stampa_Click", "-", "-"}
            << "indicazioni sulla procedura e sul numero di sentenze disponibili"
            << QStringList{"stampiamo", "&Stampa", "cliccare per stampare la sentenza visualizzata"}
            << "esco"
            << "Vemiro-dati-";
        // Windows 8 and 9 share one set of expectations apart from the caption and the checked
        // Visualizza item. They also disable button 3 and use cmdesci as the exit button's name.
        for (int k : {8, 9}) {
            QTest::addRow("%d", k)
                << k
                << (k == 8 ? "Vemiro: regolamento di condominio"
                           : "Vemiro: modelli per il condominio")
                << QStringList{"fil", "modif", "interr"}
                << QStringList{file89, edit89, view(k), help89} << tipsWith(misspelled)
                << "1 2 3 18 19" << QStringList{"-", "-", "-", "stampa_Click", "-", "-"} << gest
                << QStringList{"stampa", "&Stampa", "cliccare per esportare il documento su Word"}
                << "cmdesci"
                << "";
        }
    }

    void frame()
    {
        QFETCH(int, k);
        QFETCH(QString, caption);
        QFETCH(QStringList, menuNames);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, tips);
        QFETCH(QString, disabled);
        QFETCH(QStringList, runs);
        QFETCH(QString, passoTip);
        QFETCH(QStringList, own);
        QFETCH(QString, exit);
        QFETCH(QString, fileName);

        // window(k) gives the window by its number 1 to 9, and numerofinestra must report the same
        // number back.
        finestraprincipale* w = window(k);
        QVERIFY(w);
        QCOMPARE(w->numerofinestra(), k);
        QCOMPARE(w->windowTitle(), caption);

        // Menu bar: four menus, then the window-number menu without items at its right end.
        QList<QAction*> bar = w->menuBar()->actions();
        // The menu bar itself holds only the four menus. The window-number item sits in a separate
        // QMenuBar set as the top-right corner widget, so it is appended to bar to become bar[4].
        QCOMPARE(bar.size(), 4);
        auto* corner = qobject_cast<QMenuBar*>(w->menuBar()->cornerWidget(Qt::TopRightCorner));
        QVERIFY(corner);
        QCOMPARE(corner->actions().size(), 1);
        bar << corner->actions();
        // names has five entries, but the loop below checks only the first four. The fifth,
        // "finestra", is checked on its own after the loop.
        const QStringList names = {menuNames[0], menuNames[1], "visu", menuNames[2], "finestra"};
        const QStringList captions = {"&File", "&Modifica", "&Visualizza", "&?"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bar[i]->objectName(), names[i]);
            QCOMPARE(bar[i]->text(), captions[i]);
            QCOMPARE(render(bar[i]->menu()), menus[i]);
            // menuItem looks actions up by object name and must return the very action the bar
            // holds.
            QCOMPARE(w->menuItem(names[i]), bar[i]);
        }
        QCOMPARE(bar[4]->objectName(), QStringLiteral("finestra"));
        QVERIFY(!bar[4]->menu());
        // The caption carries the window number, as in "Fi&nestra n.3 di 9". Only window 6 adds a
        // trailing blank.
        QCOMPARE(bar[4]->text(),
                 QStringLiteral("Fi&nestra n.%1 di 9").arg(k) + (k == 6 ? " " : ""));

        // Tool bar.
        const QStringList off = disabled.split(u' ', Qt::SkipEmptyParts);
        // The buttons show icons only, so their text must be empty. Tips are indexed i-1 as in
        // commonTips.
        for (int i = 1; i <= 20; ++i) {
            QAction* button = w->toolButton(i);
            QVERIFY(button);
            QCOMPARE(button->toolTip(), tips[i - 1]);
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->isEnabled(), !off.contains(QString::number(i)));
        }
        // Button numbers outside 1 to 20 give a null action.
        QVERIFY(!w->toolButton(0));
        QVERIFY(!w->toolButton(21));

        // What buttons 1 to 4, 18 and 19 run: the window's own commands are not registered
        // here, so only the dispatch is seen.
        const QList<int> indexes = {1, 2, 3, 4, 18, 19};
        // A logging handler is registered only for entries that name one. For "-", nothing is
        // registered and the triggered button must leave the log empty.
        for (int i = 0; i < indexes.size(); ++i) {
            if (runs[i] != QLatin1String("-"))
                logWhenRun(w, runs[i]);
            // The log is cleared before every trigger so that the comparison sees only what this
            // one trigger ran.
            eventLog().clear();
            w->toolButton(indexes[i])->trigger();
            QCOMPARE(eventLog(),
                     runs[i] == QLatin1String("-") ? QStringList() : QStringList{runs[i]});
        }
        // Buttons 5 to 13 run the items of menu Visualizza.
        for (int i = 5; i <= 13; ++i) {
            // fin1 and fin2 use "_Click" and fin3 to fin9 use "_click". For example, button 7
            // gives i-4 = 3 and so fin3_click.
            const QString handler =
                QStringLiteral("fin%1").arg(i - 4) + (i - 4 <= 2 ? "_Click" : "_click");
            logWhenRun(w, handler);
            eventLog().clear();
            w->toolButton(i)->trigger();
            QCOMPARE(eventLog(), QStringList{handler});
            eventLog().clear();
            // The matching Visualizza item must reach the same handler as its tool-bar button.
            w->menuItem(QStringLiteral("fin%1").arg(i - 4))->trigger();
            QCOMPARE(eventLog(), QStringList{handler});
        }

        // Bottom row and passo.
        QCOMPARE(w->aiuto->text(), QStringLiteral("&AIUTO"));
        QCOMPARE(w->guidainlinea->text(), QStringLiteral("&Guida in linea"));
        // Window 7 has its own tooltip wording for both help buttons. Every other window shares
        // the other pair.
        QCOMPARE(w->aiuto->toolTip(), k == 7 ? "cliccare per visualizzare l'aiuto in linea"
                                             : "cliccare per avere gli aiuti in linea");
        QCOMPARE(w->guidainlinea->toolTip(),
                 k == 7 ? "cliccare per visualizzare gli Argomenti della guida"
                        : "cliccare per visualizzare il Sommario della guida");
        QCOMPARE(w->passo->toolTip(), passoTip);
        QCOMPARE(w->passo->text(), QString());
        // The passo button has no caption and a pure yellow background; only its tooltip varies by
        // window.
        QCOMPARE(background(w->passo), QColor(255, 255, 0));
        QCOMPARE(w->ownButton->objectName(), own[0]);
        QCOMPARE(w->ownButton->text(), own[1]);
        QCOMPARE(w->ownButton->toolTip(), own[2]);
        QCOMPARE(w->exitButton->objectName(), exit);
        QCOMPARE(w->exitButton->text(), QStringLiteral("&USCITA"));
        QCOMPARE(w->exitButton->toolTip(), QStringLiteral("cliccare per uscire da Vemiro"));
        // Only windows 7 to 9 have a forum button. For windows below 7, forum is null and its text
        // is never read.
        QCOMPARE(w->forum != nullptr, k >= 7);
        if (w->forum) {
            QCOMPARE(w->forum->text(), QStringLiteral("f&orum"));
            QCOMPARE(w->forum->toolTip(),
                     QStringLiteral("cliccare per visualizzare le pagine web del forum sul "
                                    "condominio"));
        }
        QCOMPARE(w->CommonDialog1.FileName, fileName);
    }

    // Every menu item runs the handler named after it, with the exceptions the tables give.
    void menuDispatch_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("exceptions");
        // Every window runs eliminare and fin3 to fin9 with a lowercase "_click". The other fin
        // items use the "_Click" default.
        const QString common = "eliminare=eliminare_click fin3=fin3_click fin4=fin4_click "
                               "fin5=fin5_click fin6=fin6_click fin7=fin7_click fin8=fin8_click "
                               "fin9=fin9_click";
        for (int k = 1; k <= 9; ++k) {
            QString exceptions = common;
            if (k == 2)
                exceptions += " avviso=avviso_click";
            if (k == 4)
                exceptions += " bilancio=bilancio_click";
            // In window 6, salvano runs salvaconnome and controllodat runs controllaavviso, the
            // same handler as its button 19 in frame.
            if (k == 6)
                exceptions += " salvano=salvaconnome controllodat=controllaavviso";
            QTest::addRow("%d", k) << k << exceptions;
        }
    }
    void menuDispatch()
    {
        QFETCH(int, k);
        QFETCH(QString, exceptions);
        QHash<QString, QString> handlerOf;
        // Each space-separated piece splits at its first '='. For example, "fin3=fin3_click" maps
        // fin3 to fin3_click.
        for (const QString& pair : exceptions.split(u' '))
            handlerOf.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        finestraprincipale* w = window(k);
        // The exit commands ask first; answered No, they leave every window as it was.
        ScriptedMessageBoxes boxes;
        // Three No answers cover the three exit paths checked below: the File exit item triggered
        // in the loop, exitButton, and tool-bar button 20.
        boxes.answers << answerNo << answerNo << answerNo;
        QList<QAction*> items;
        // Collects the leaf items depth-first and skips separators and the actions that only open
        // a submenu. Because menuBar()->actions() leaves out the corner bar, the finestra item is
        // not collected here.
        const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu())
                    collect(a->menu());
                else if (!a->isSeparator())
                    items << a;
            }
        };
        for (QAction* top : w->menuBar()->actions()) {
            if (top->menu())
                collect(top->menu());
        }
        for (QAction* item : items) {
            const QString name = item->objectName();
            // Items not named in the exceptions run name + "_Click". For example, apri runs
            // apri_Click.
            const QString handler = handlerOf.value(name, name + "_Click");
            const bool isExit = name == "usci" || name == "esci";
            // No handler is registered for the exit item, because it asks the question instead of
            // running a logged command.
            if (!isExit)
                logWhenRun(w, handler);
            eventLog().clear();
            item->trigger();
            // Disabled items must log nothing even though a handler is registered for them, and so
            // must the exit item.
            QCOMPARE(eventLog(),
                     item->isEnabled() && !isExit ? QStringList{handler} : QStringList());
        }
        // The exits: menu item, bottom button and tool-bar button 20.
        w->exitButton->click();
        w->toolButton(20)->trigger();
        // One question per exit path. All three were answered No, so the window must still be
        // loaded afterwards.
        QCOMPARE(boxes.shown.size(), 3);
        for (const auto& box : boxes.shown)
            QCOMPARE(box.prompt, QStringLiteral("Vuoi uscire da Vemiro?"));
        QVERIFY(Forms::instance().isLoaded(w->name()));
        // The last menu runs its own command.
        logWhenRun(w, "finestra_Click");
        eventLog().clear();
        w->menuItem("finestra")->trigger();
        QCOMPARE(eventLog(), QStringList{"finestra_Click"});
        // At the right end of the bar it answers a click and its key, Alt+N, as a menu does.
        w->show();
        auto* corner = qobject_cast<QMenuBar*>(w->menuBar()->cornerWidget(Qt::TopRightCorner));
        QVERIFY(corner);
        eventLog().clear();
        // The click lands on the centre of the finestra action inside the corner bar, not on the
        // main menu bar.
        QTest::mouseClick(corner, Qt::LeftButton, {},
                          corner->actionGeometry(w->menuItem("finestra")).center());
        QCOMPARE(eventLog(), QStringList{"finestra_Click"});
        eventLog().clear();
        // The window is made active so that Alt+N, the mnemonic from "Fi&nestra", reaches this
        // window's corner bar.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(eventLog(), QStringList{"finestra_Click"});
    }

    // A handler name nobody registered runs nothing and says so.
    void unregisteredHandlerWarns()
    {
        finestraprincipale* w = window(3);
        // The warning names window 3 and the handler. ignoreMessage makes the test fail if that
        // exact warning is not printed.
        QTest::ignoreMessage(QtWarningMsg,
                             "conduttore: no command is registered as \"stampa_Clik\"");
        QVERIFY(!w->run("stampa_Clik"));
        QVERIFY(!w->hasHandler("stampa_Clik"));
        // Once a handler is registered under the same name, hasHandler and run both succeed, and
        // run logs the call.
        logWhenRun(w, "stampa_Clik");
        QVERIFY(w->hasHandler("stampa_Clik"));
        eventLog().clear();
        QVERIFY(w->run("stampa_Clik"));
        QCOMPARE(eventLog(), QStringList{"stampa_Clik"});
    }

    // What the tables name for a window to run: enabled menu items, enabled tool-bar buttons,
    // the bottom buttons and the number menu; disabled ones can never run.
    void namedHandlersFollowTheTables()
    {
        // Checks the handler names window 3 collects from its enabled menu items, enabled buttons,
        // bottom buttons and number menu. esciprogramma is expected as written, without a suffix.
        const QStringList conduttore = window(3)->namedHandlers();
        for (const char* named : {"stampa_Click", "eliminare_click", "colorare_Click", "fin9_click",
                                  "finestra_Click", "cmdspese_Click", "esco_Click", "usci_Click",
                                  "aiuto_Click", "guidainlinea_Click", "esciprogramma"})
            QVERIFY2(conduttore.contains(named), named);
        // Disabled: Apri, Salva, Controllo, Cancella and their buttons.
        for (const char* disabled :
             {"apri_Click", "salva_Click", "controlla_Click", "cancella_Click", "salvanome_Click"})
            QVERIFY2(!conduttore.contains(disabled), disabled);
        // Several controls name the same handler, such as menu item stampa and button 4. The set
        // must have the same size as the list, so each name is listed once.
        QCOMPARE(conduttore.size(), QSet<QString>(conduttore.begin(), conduttore.end()).size());
        // Windows 8 and 9 have no delete command.
        QVERIFY(!window(8)->namedHandlers().contains("eliminare_click"));
        QVERIFY(window(8)->namedHandlers().contains("forum_Click"));
    }

    // Buttons 14 to 17, the menu "?" and the bottom button show the guide, tips, support, about.
    void helpWindows_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 9; ++k)
            QTest::addRow("%d", k) << k;
    }
    void helpWindows()
    {
        QFETCH(int, k);
        finestraprincipale* w = window(k);
        // Forms shown by buttons 14 to 17, in that order, and by the four items of the "?" menu.
        const QStringList shown = {"sommario", "frmTip", "supportoclienti", "informa"};
        for (int i = 0; i < 4; ++i) {
            // The form is unloaded first, so isLoaded afterwards proves that this button loaded
            // it.
            Forms::instance().unload(shown[i]);
            w->toolButton(14 + i)->trigger();
            QVERIFY2(Forms::instance().isLoaded(shown[i]), qPrintable(shown[i]));
            QVERIFY(Forms::instance().ifLoaded(shown[i])->isVisible());
        }
        for (const QString& name : shown)
            Forms::instance().unload(name);
        // These object names follow help5 and help6: window 5 uses sugger and infor, and window 6
        // uses sugger only.
        const QStringList items = {"guida", k == 5 || k == 6 ? "sugger" : "suggerimenti",
                                   "supporto", k == 5 ? "infor" : "informazioni"};
        for (int i = 0; i < 4; ++i) {
            w->menuItem(items[i])->trigger();
            QVERIFY(Forms::instance().isLoaded(shown[i]));
        }
        Forms::instance().unload("sommario");
        w->guidainlinea->click();
        QVERIFY(Forms::instance().isLoaded("sommario"));
    }

    // Set-up: 75 % of the screen, then 9600 x 6825 twips with the controls at design places.
    void setUpSizesTheWindow()
    {
        finestraprincipale* w = window(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Width and Height include the frame. The inner ScaleWidth and ScaleHeight are smaller by
        // 120 and 690 twips.
        QCOMPARE(w->Width(), 9600.0);
        QCOMPARE(w->Height(), 6825.0);
        QCOMPARE(w->ScaleWidth(), 9480.0);
        QCOMPARE(w->ScaleHeight(), 6135.0);
        QCOMPARE(w->passo->geometry(), QRect(160, 376, 313, 30));
        // The tool bar spans the inner width: 9480 twips over 632 pixels is 15 twips per pixel.
        QCOMPARE(w->Toolbar1->geometry(), QRect(0, 0, 632, 34));
        // Twice the size: the controls follow.
        w->setWidth(120 + 2 * 9480);
        w->setHeight(690 + 2 * 6135);
        QCOMPARE(w->passo->geometry(), QRect(320, 752, 626, 60));
        // Close box: unloads without a question; loaded again it starts afresh.
        ScriptedMessageBoxes boxes;
        // Closing with the close box must unload window 1, loaded under the name "dati", without
        // showing a question.
        w->close();
        QVERIFY(!Forms::instance().isLoaded("dati"));
        QVERIFY(boxes.shown.isEmpty());
    }
};

// Creates the application and runs every private slot above, with each _data function feeding rows
// to its test.
QTEST_MAIN(TestFinestraPrincipale)
#include "test_finestraprincipale.moc"
