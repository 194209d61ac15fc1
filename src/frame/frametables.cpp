#include "frametables.h"

#include <array>

namespace vemiro::frame
{

namespace
{

MenuItemSpec item(const QString& name, const QString& caption, bool enabled = true,
                  const QString& handler = {})
{
    return {name, caption, enabled, handler, {}, false, {}};
}

MenuItemSpec separator()
{
    return {};
}

MenuItemSpec submenu(const QString& name, const QString& caption, std::vector<MenuItemSpec> items)
{
    MenuItemSpec spec = item(name, caption);
    spec.items = std::move(items);
    return spec;
}

constexpr bool off = false; // a disabled item

// File menus.

std::vector<MenuItemSpec> fileDati()
{
    return {item("apri", "&Apri..."),
            separator(),
            item("salva", "&Salva"),
            item("salvanome", "Salva con &nome..."),
            separator(),
            item("eliminare", "&Elimina...", true, "eliminare_click"),
            separator(),
            submenu("stam", "S&tampa",
                    {item("acquisizionedati", "&modello acquisizione dati"),
                     item("stampa", "&dati condomini"), item("tabella", "solo tabella &millesimi"),
                     item("stampatutto", "stampa completa")}),
            separator(),
            item("usci", "Es&ci")};
}

std::vector<MenuItemSpec> fileSpese()
{
    return {item("apri", "&Apri..."),
            separator(),
            item("salva", "&Salva"),
            item("salvanome", "Salva con &nome...", off),
            separator(),
            item("eliminare", "&Elimina...", true, "eliminare_click"),
            separator(),
            submenu("stam", "S&tampa",
                    {item("stampa", "&Dati finestra"),
                     item("stampatutto", "&Tutti i dati archiviati (dalla spesa corrente)"),
                     item("avviso", "&Avviso di pagamento", true, "avviso_click")}),
            separator(),
            item("usci", "Es&ci")};
}

// Windows 3 and 5: nothing to open or save, one print item.
std::vector<MenuItemSpec> fileReadOnly(const QString& exitName)
{
    return {item("apri", "&Apri...", off),
            separator(),
            item("salva", "&Salva", off),
            item("salvanome", "Salva con &nome...", off),
            separator(),
            item("eliminare", "&Elimina...", true, "eliminare_click"),
            separator(),
            item("stampa", "S&tampa"),
            separator(),
            item(exitName, "Es&ci")};
}

std::vector<MenuItemSpec> filePagamenti()
{
    return {item("apri", "&Apri..."),
            separator(),
            item("salva", "&Salva"),
            item("sal", "Salva con &nome...", off),
            separator(),
            item("eliminare", "&Elimina...", true, "eliminare_click"),
            separator(),
            submenu("stamp", "S&tampa",
                    {item("stampa", "&Dati finestra"),
                     item("stampatutto", "&Tutti i dati archiviati (dalla spesa corrente)"),
                     item("sollecitiamo", "&Sollecito di pagamento (ai condomini morosi)"),
                     item("riceviamo", "&Ricevuta di pagamento (ai condomini con data di "
                                       "pagamento non registrata)"),
                     item("schedatutti", "Scheda dei &pagamenti di ogni condomino"),
                     item("bilancio", "&Bilancio annuale", true, "bilancio_click")}),
            separator(),
            item("esci", "Es&ci")};
}

std::vector<MenuItemSpec> fileConvocazione()
{
    return {item("apri", "&Apri..."),
            separator(),
            item("salva", "&Salva"),
            item("salvano", "Salva con &nome...", true, "salvaconnome"),
            separator(),
            item("eliminare", "&Elimina...", true, "eliminare_click"),
            separator(),
            item("stampa", "S&tampa"),
            separator(),
            item("esci", "Es&ci")};
}

std::vector<MenuItemSpec> fileSentenze()
{
    return {item("apri", "&Apri...", off),
            separator(),
            item("salva", "&Salva", off),
            item("salvanome", "Salva con &nome...", off),
            separator(),
            item("eliminare", "&Elimina...", true, "eliminare_click"),
            separator(),
            submenu("stam", "S&tampa",
                    {item("stampa", "&Sentenza visualizzata"),
                     item("stampatutte", "&Tutte le sentenze dell'argomento")}),
            separator(),
            item("usci", "Es&ci")};
}

// Windows 8 and 9: captions without access keys.
std::vector<MenuItemSpec> fileLibrary()
{
    return {item("apri", "Apri...", off),
            separator(),
            item("salva", "Salva", off),
            item("salvanome", "Salva con nome...", off),
            separator(),
            item("eliminare", "Elimina...", off, "eliminare_click"),
            separator(),
            item("stampare", "Stampa"),
            separator(),
            item("esci", "Esci")};
}

// Menu Modifica.
struct EditMenu {
    QString menuName = "modif";
    QString checkName = "controlla";
    QString checkHandler = {};
    QString cancellaCaption = "C&ancella dati finestra";
    bool commandsEnabled = true;
    bool plainCaptions = false;
};

MenuSpec editMenu(const EditMenu& e)
{
    if (e.plainCaptions)
        return {e.menuName,
                "&Modifica",
                {item("colorare", "Colore di sfondo"), separator(),
                 item(e.checkName, "Controlla dati immessi", e.commandsEnabled, e.checkHandler),
                 separator(), item("cancella", "Cancella dati finestra", e.commandsEnabled)}};
    return {e.menuName,
            "&Modifica",
            {item("colorare", "&Colore di sfondo"), separator(),
             item(e.checkName, "Controllo &dati immessi", e.commandsEnabled, e.checkHandler),
             separator(), item("cancella", e.cancellaCaption, e.commandsEnabled)}};
}

MenuSpec viewMenu(int marked)
{
    static const std::array<const char*, windowCount> captions = {
        "Finestra Dati",      "Finestra Spese",       "Finestra Conduttore",
        "Finestra Pagamenti", "Finestra Assemblea",   "Finestra Convocazione",
        "Finestra Sentenze",  "Finestra Regolamento", "Finestra Modelli"};
    MenuSpec menu{"visu", "&Visualizza", {}};
    for (int k = 1; k <= windowCount; ++k) {
        if (k == 2 || k == 7)
            menu.items.push_back(separator());
        const QString name = QStringLiteral("fin%1").arg(k);
        MenuItemSpec entry = item(name, captions[k - 1], true, switchHandler(k));
        entry.shortcut = QStringLiteral("Ctrl+") + QChar(u'A' + k - 1);
        entry.checked = k == marked;
        menu.items.push_back(entry);
    }
    return menu;
}

struct HelpMenu {
    QString menuName = "inter";
    QString suggName = "suggerimenti";
    QString inforName = "informazioni";
    bool plainCaptions = false;
};

MenuSpec helpMenu(const HelpMenu& h)
{
    const auto caption = [&](const char* text) {
        return h.plainCaptions ? QString(text).remove(u'&') : QString(text);
    };
    return {h.menuName,
            "&?",
            {item("guida", caption("&Guida in linea")),
             item(h.suggName, caption("&Suggerimenti...")), separator(),
             item("supporto", caption("Supporto &prodotto")), separator(),
             item(h.inforName, caption("&Informazioni su Vemiro"))}};
}

QString numberMenu(int k)
{
    return QString(123, u' ') + QStringLiteral("Fi&nestra n.%1 di 9").arg(k);
}

const QString datiFilter = "Tutti i file (*.*)|*.*|File Vemiro-dati- | Vemiro-dati-*";
const QString speseFilter = "Tutti i file (*.*)|*.*|File Vemiro-spese- | Vemiro-spese-*";
const QString avvisiFilter = "Tutti i file (*.*)|*.*|File Vemiro-avvisi- | Vemiro-avvisi-*";

const QString passoImmissione = "indicazioni sulla corretta procedura di immissione dei dati";
const QString passoGestioneDati = "indicazioni sulla corretta procedura di gestione dei dati";
const QString passoFinestra = "indicazioni sulla corretta procedura di gestione della finestra";
const QString aiutoTip = "cliccare per avere gli aiuti in linea";
const QString guidaTip = "cliccare per visualizzare il Sommario della guida";
const ButtonSpec cmdspese{"cmdspese", "&Spese", "cliccare per visualizzare la finestra Spese"};

const QString assembleaNoBlank = "visualizza finestra 'Assemblea'";
// Windows 4, 8 and 9 carry these two tips as they were typed.
const std::map<int, QString> misspelledTips = {{12, "visualizza frinestra 'Regolamento'"},
                                               {13, "visualizza finestra 'Modelli"}};

const std::vector<int> noFiles = {1, 2, 18, 19};
const std::vector<int> noFilesNoDelete = {1, 2, 3, 18, 19};

std::vector<WindowSpec> buildTables()
{
    std::vector<WindowSpec> t;
    t.push_back({"dati",
                 "Vemiro: tabella dati dei condomini",
                 {{"file", "&File", fileDati()}, editMenu({}), viewMenu(1), helpMenu({})},
                 numberMenu(1),
                 {{4, "stampa completa"}},
                 {},
                 {},
                 {{1, "apri_Click"},
                  {2, "salva_Click"},
                  {3, "eliminare_click"},
                  {4, "stampatutto_Click"},
                  {18, "controlla_Click"},
                  {19, "cancella_Click"}},
                 passoImmissione,
                 aiutoTip,
                 guidaTip,
                 1111,
                 cmdspese,
                 "esco",
                 false,
                 datiFilter,
                 "Vemiro-dati-",
                 StartColour::ButtonFace,
                 "guidadati",
                 "Dati",
                 true,
                 64,
                 true});
    t.push_back({"spese",
                 "Vemiro: ripartizione delle spese",
                 {{"file", "&File", fileSpese()}, editMenu({}), viewMenu(2), helpMenu({})},
                 numberMenu(2),
                 {},
                 {},
                 {},
                 {{1, "apri_Click"},
                  {2, "salva_Click"},
                  {3, "eliminare_click"},
                  {4, "stampa_Click"},
                  {18, "controlla_Click"},
                  {19, "cancella_Click"}},
                 passoImmissione,
                 aiutoTip,
                 guidaTip,
                 1111,
                 {"cmddati", "&Dati", "cliccare per visualizzare la finestra Dati"},
                 "esco",
                 false,
                 speseFilter,
                 "Vemiro-spese-",
                 StartColour::LightGrey,
                 "guidaspese",
                 "Spese",
                 true,
                 64,
                 true});
    // The check mark of window 3 stands on "Finestra Spese".
    t.push_back({"conduttore",
                 "Vemiro: ripartizione delle spese tra locatore e conduttore",
                 {{"file", "&File", fileReadOnly("usci")},
                  editMenu({.commandsEnabled = false}),
                  viewMenu(2),
                  helpMenu({})},
                 numberMenu(3),
                 {{9, assembleaNoBlank}},
                 {},
                 noFiles,
                 {{3, "eliminare_click"}, {4, "stampa_Click"}},
                 {},
                 aiutoTip,
                 guidaTip,
                 1111,
                 cmdspese,
                 "esco",
                 false,
                 datiFilter,
                 "Vemiro-dati-",
                 StartColour::DarkGrey,
                 "guidaconduttore",
                 "Conduttore",
                 true,
                 64,
                 true});
    t.push_back({"pagamenti",
                 "Vemiro: pagamenti delle spese",
                 {{"file", "&File", filePagamenti()},
                  editMenu({}),
                  viewMenu(4),
                  helpMenu({.menuName = "interr"})},
                 numberMenu(4),
                 misspelledTips,
                 {},
                 {},
                 {{1, "VScroll2_Change"},
                  {2, "salva_Click"},
                  {3, "eliminare_click"},
                  {4, "stampa_Click"},
                  {18, "controlla_Click"},
                  {19, "cancella_Click"}},
                 passoGestioneDati,
                 aiutoTip,
                 guidaTip,
                 1111,
                 cmdspese,
                 "esco",
                 false,
                 speseFilter,
                 "Vemiro-spese-",
                 StartColour::ButtonFace,
                 "guidapagamenti",
                 "Pagamenti",
                 true,
                 64,
                 true});
    t.push_back({"assemblea",
                 "Vemiro: assemblea di condominio",
                 {{"file", "&File", fileReadOnly("esci")},
                  editMenu({.menuName = "modi",
                            .cancellaCaption = "Cancella dati &finestra",
                            .commandsEnabled = false}),
                  viewMenu(5),
                  helpMenu({.suggName = "sugger", .inforName = "infor"})},
                 numberMenu(5),
                 {{9, assembleaNoBlank}},
                 {},
                 noFiles,
                 {{3, "eliminare_click"}, {4, "stampa_Click"}},
                 passoFinestra,
                 aiutoTip,
                 guidaTip,
                 1111,
                 {"convoca", "&Convocaz.", "cliccare per visualizzare la finestra Convocazione"},
                 "esco",
                 false,
                 speseFilter,
                 "Vemiro-spese-",
                 StartColour::DarkGrey,
                 "guidaassemblea",
                 "Assemblea",
                 true,
                 64,
                 true});
    t.push_back(
        {"convocazione",
         "Vemiro: avviso di convocazione dell'assemblea dei condomini",
         {{"file", "&File", fileConvocazione()},
          editMenu(
              {.menuName = "modi", .checkName = "controllodat", .checkHandler = "controllaavviso"}),
          viewMenu(6),
          helpMenu({.menuName = "interr", .suggName = "sugger"})},
         numberMenu(6) + u' ',
         {},
         {{13, "modelli6"}},
         {},
         {{1, "apri_Click"},
          {2, "salva_Click"},
          {3, "eliminare_click"},
          {4, "stampa_Click"},
          {18, "controllaavviso"},
          {19, "cancella_Click"}},
         passoFinestra,
         aiutoTip,
         guidaTip,
         1111,
         {"cmdstampa", "&Stampa", "cliccare per stampare gli avvisi a tutti i condomini"},
         "esco",
         false,
         avvisiFilter,
         "Vemiro-avvisi-",
         StartColour::DarkGrey,
         "guidaconvocazione",
         "Convocazione",
         false,
         64,
         true});
    t.push_back({"sentenze",
                 "Vemiro: sentenze",
                 {{"file", "&File", fileSentenze()},
                  editMenu({.commandsEnabled = false}),
                  viewMenu(7),
                  helpMenu({})},
                 numberMenu(7),
                 {{4, "stampa sentenza visualizzata"}, {9, assembleaNoBlank}},
                 {},
                 noFiles,
                 {{3, "eliminare_click"}, {4, "stampa_Click"}},
                 "indicazioni sulla procedura e sul numero di sentenze disponibili",
                 "cliccare per visualizzare l'aiuto in linea",
                 "cliccare per visualizzare gli Argomenti della guida",
                 1095,
                 {"stampiamo", "&Stampa", "cliccare per stampare la sentenza visualizzata"},
                 "esco",
                 true,
                 datiFilter,
                 "Vemiro-dati-",
                 StartColour::LightGrey,
                 "guidasentenze",
                 "Sentenze",
                 true,
                 64,
                 true});
    for (int k : {8, 9}) {
        const bool rules = k == 8;
        t.push_back(
            {rules ? "regolamento" : "modelli",
             rules ? "Vemiro: regolamento di condominio" : "Vemiro: modelli per il condominio",
             {{"fil", "&File", fileLibrary()},
              editMenu({.commandsEnabled = false, .plainCaptions = true}),
              viewMenu(k),
              helpMenu({.menuName = "interr", .plainCaptions = true})},
             numberMenu(k),
             misspelledTips,
             {},
             noFilesNoDelete,
             {{4, "stampa_Click"}},
             passoGestioneDati,
             aiutoTip,
             guidaTip,
             1111,
             {"stampa", "&Stampa", "cliccare per esportare il documento su Word"},
             "cmdesci",
             true,
             {},
             {},
             StartColour::ButtonFace,
             rules ? "guidaregolamento" : "guidamodelli",
             rules ? "Regolamento" : "Modelli",
             true,
             0,
             false});
    }
    return t;
}

} // namespace

const WindowSpec& windowSpec(int numerofinestra)
{
    static const std::vector<WindowSpec> tables = buildTables();
    return tables.at(std::clamp(numerofinestra, 1, windowCount) - 1);
}

QString switchHandler(int k)
{
    return QStringLiteral("fin%1").arg(k) +
           (k <= 2 ? QStringLiteral("_Click") : QStringLiteral("_click"));
}

QString commonToolTip(int button)
{
    static const std::array<const char*, 20> tips = {"apri file",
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
    return QString::fromUtf8(tips.at(button - 1));
}

QString commonPicture(int button)
{
    static const std::array<const char*, 20> subjects = {
        "apri",     "salva",        "elimina",   "stampa",    "dati",
        "spese",    "conduttore",   "pagamenti", "assemblea", "convocazione",
        "sentenze", "regolamento",  "modelli",   "guida",     "suggerimenti",
        "supporto", "informazioni", "controllo", "cancella",  "uscita"};
    return QString::fromUtf8(subjects.at(button - 1));
}

} // namespace vemiro::frame
