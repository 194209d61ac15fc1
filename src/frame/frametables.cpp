#include "frametables.h"

#include <array>

namespace vemiro::frame
{

namespace
{

MenuItemSpec item(const QString& name, const QString& caption, bool enabled = true,
                  const QString& handler = {})
{
    return {.name = name, .caption = caption, .enabled = enabled, .handler = handler};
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
    return QStringLiteral("Fi&nestra n.%1 di 9").arg(k);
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
    t.push_back({.form = "dati",
                 .caption = "Vemiro: tabella dati dei condomini",
                 .menus = {{"file", "&File", fileDati()}, editMenu({}), viewMenu(1), helpMenu({})},
                 .numberMenuCaption = numberMenu(1),
                 .toolTips = {{4, "stampa completa"}},
                 .buttonHandlers = {{1, "apri_Click"},
                                    {2, "salva_Click"},
                                    {3, "eliminare_click"},
                                    {4, "stampatutto_Click"},
                                    {18, "controlla_Click"},
                                    {19, "cancella_Click"}},
                 .passoToolTip = passoImmissione,
                 .aiutoToolTip = aiutoTip,
                 .guidainlineaToolTip = guidaTip,
                 .guidainlineaWidth = 1111,
                 .ownButton = cmdspese,
                 .exitButton = "esco",
                 .hasForum = false,
                 .deleteFilter = datiFilter,
                 .startFileName = "Vemiro-dati-",
                 .startColour = StartColour::ButtonFace,
                 .chapter = "guidadati",
                 .chapterName = "Dati",
                 .questionTitled = true,
                 .helpStyle = 64,
                 .helpTitled = true});
    t.push_back({.form = "spese",
                 .caption = "Vemiro: ripartizione delle spese",
                 .menus = {{"file", "&File", fileSpese()}, editMenu({}), viewMenu(2), helpMenu({})},
                 .numberMenuCaption = numberMenu(2),
                 .buttonHandlers = {{1, "apri_Click"},
                                    {2, "salva_Click"},
                                    {3, "eliminare_click"},
                                    {4, "stampa_Click"},
                                    {18, "controlla_Click"},
                                    {19, "cancella_Click"}},
                 .passoToolTip = passoImmissione,
                 .aiutoToolTip = aiutoTip,
                 .guidainlineaToolTip = guidaTip,
                 .guidainlineaWidth = 1111,
                 .ownButton = {"cmddati", "&Dati", "cliccare per visualizzare la finestra Dati"},
                 .exitButton = "esco",
                 .hasForum = false,
                 .deleteFilter = speseFilter,
                 .startFileName = "Vemiro-spese-",
                 .startColour = StartColour::LightGrey,
                 .chapter = "guidaspese",
                 .chapterName = "Spese",
                 .questionTitled = true,
                 .helpStyle = 64,
                 .helpTitled = true});
    // The check mark of window 3 stands on "Finestra Spese".
    t.push_back({.form = "conduttore",
                 .caption = "Vemiro: ripartizione delle spese tra locatore e conduttore",
                 .menus = {{"file", "&File", fileReadOnly("usci")},
                           editMenu({.commandsEnabled = false}),
                           viewMenu(2),
                           helpMenu({})},
                 .numberMenuCaption = numberMenu(3),
                 .toolTips = {{9, assembleaNoBlank}},
                 .disabledButtons = noFiles,
                 .buttonHandlers = {{3, "eliminare_click"}, {4, "stampa_Click"}},
                 .aiutoToolTip = aiutoTip,
                 .guidainlineaToolTip = guidaTip,
                 .guidainlineaWidth = 1111,
                 .ownButton = cmdspese,
                 .exitButton = "esco",
                 .hasForum = false,
                 .deleteFilter = datiFilter,
                 .startFileName = "Vemiro-dati-",
                 .startColour = StartColour::DarkGrey,
                 .chapter = "guidaconduttore",
                 .chapterName = "Conduttore",
                 .questionTitled = true,
                 .helpStyle = 64,
                 .helpTitled = true});
    t.push_back({.form = "pagamenti",
                 .caption = "Vemiro: pagamenti delle spese",
                 .menus = {{"file", "&File", filePagamenti()},
                           editMenu({}),
                           viewMenu(4),
                           helpMenu({.menuName = "interr"})},
                 .numberMenuCaption = numberMenu(4),
                 .toolTips = misspelledTips,
                 .buttonHandlers = {{1, "VScroll2_Change"},
                                    {2, "salva_Click"},
                                    {3, "eliminare_click"},
                                    {4, "stampa_Click"},
                                    {18, "controlla_Click"},
                                    {19, "cancella_Click"}},
                 .passoToolTip = passoGestioneDati,
                 .aiutoToolTip = aiutoTip,
                 .guidainlineaToolTip = guidaTip,
                 .guidainlineaWidth = 1111,
                 .ownButton = cmdspese,
                 .exitButton = "esco",
                 .hasForum = false,
                 .deleteFilter = speseFilter,
                 .startFileName = "Vemiro-spese-",
                 .startColour = StartColour::ButtonFace,
                 .chapter = "guidapagamenti",
                 .chapterName = "Pagamenti",
                 .questionTitled = true,
                 .helpStyle = 64,
                 .helpTitled = true});
    t.push_back({.form = "assemblea",
                 .caption = "Vemiro: assemblea di condominio",
                 .menus = {{"file", "&File", fileReadOnly("esci")},
                           editMenu({.menuName = "modi",
                                     .cancellaCaption = "Cancella dati &finestra",
                                     .commandsEnabled = false}),
                           viewMenu(5),
                           helpMenu({.suggName = "sugger", .inforName = "infor"})},
                 .numberMenuCaption = numberMenu(5),
                 .toolTips = {{9, assembleaNoBlank}},
                 .disabledButtons = noFiles,
                 .buttonHandlers = {{3, "eliminare_click"}, {4, "stampa_Click"}},
                 .passoToolTip = passoFinestra,
                 .aiutoToolTip = aiutoTip,
                 .guidainlineaToolTip = guidaTip,
                 .guidainlineaWidth = 1111,
                 .ownButton = {"convoca", "&Convocaz.",
                               "cliccare per visualizzare la finestra Convocazione"},
                 .exitButton = "esco",
                 .hasForum = false,
                 .deleteFilter = speseFilter,
                 .startFileName = "Vemiro-spese-",
                 .startColour = StartColour::DarkGrey,
                 .chapter = "guidaassemblea",
                 .chapterName = "Assemblea",
                 .questionTitled = true,
                 .helpStyle = 64,
                 .helpTitled = true});
    t.push_back({.form = "convocazione",
                 .caption = "Vemiro: avviso di convocazione dell'assemblea dei condomini",
                 .menus = {{"file", "&File", fileConvocazione()},
                           editMenu({.menuName = "modi",
                                     .checkName = "controllodat",
                                     .checkHandler = "controllaavviso"}),
                           viewMenu(6),
                           helpMenu({.menuName = "interr", .suggName = "sugger"})},
                 .numberMenuCaption = numberMenu(6) + u' ',
                 .pictures = {{13, "modelli6"}},
                 .buttonHandlers = {{1, "apri_Click"},
                                    {2, "salva_Click"},
                                    {3, "eliminare_click"},
                                    {4, "stampa_Click"},
                                    {18, "controllaavviso"},
                                    {19, "cancella_Click"}},
                 .passoToolTip = passoFinestra,
                 .aiutoToolTip = aiutoTip,
                 .guidainlineaToolTip = guidaTip,
                 .guidainlineaWidth = 1111,
                 .ownButton = {"cmdstampa", "&Stampa",
                               "cliccare per stampare gli avvisi a tutti i condomini"},
                 .exitButton = "esco",
                 .hasForum = false,
                 .deleteFilter = avvisiFilter,
                 .startFileName = "Vemiro-avvisi-",
                 .startColour = StartColour::DarkGrey,
                 .chapter = "guidaconvocazione",
                 .chapterName = "Convocazione",
                 .questionTitled = false,
                 .helpStyle = 64,
                 .helpTitled = true});
    t.push_back(
        {.form = "sentenze",
         .caption = "Vemiro: sentenze",
         .menus = {{"file", "&File", fileSentenze()},
                   editMenu({.commandsEnabled = false}),
                   viewMenu(7),
                   helpMenu({})},
         .numberMenuCaption = numberMenu(7),
         .toolTips = {{4, "stampa sentenza visualizzata"}, {9, assembleaNoBlank}},
         .disabledButtons = noFiles,
         .buttonHandlers = {{3, "eliminare_click"}, {4, "stampa_Click"}},
         .passoToolTip = "indicazioni sulla procedura e sul numero di sentenze disponibili",
         .aiutoToolTip = "cliccare per visualizzare l'aiuto in linea",
         .guidainlineaToolTip = "cliccare per visualizzare gli Argomenti della guida",
         .guidainlineaWidth = 1095,
         .ownButton = {"stampiamo", "&Stampa", "cliccare per stampare la sentenza visualizzata"},
         .exitButton = "esco",
         .hasForum = true,
         .deleteFilter = datiFilter,
         .startFileName = "Vemiro-dati-",
         .startColour = StartColour::LightGrey,
         .chapter = "guidasentenze",
         .chapterName = "Sentenze",
         .questionTitled = true,
         .helpStyle = 64,
         .helpTitled = true});
    for (int k : {8, 9}) {
        const bool rules = k == 8;
        t.push_back(
            {.form = rules ? "regolamento" : "modelli",
             .caption =
                 rules ? "Vemiro: regolamento di condominio" : "Vemiro: modelli per il condominio",
             .menus = {{"fil", "&File", fileLibrary()},
                       editMenu({.commandsEnabled = false, .plainCaptions = true}),
                       viewMenu(k),
                       helpMenu({.menuName = "interr", .plainCaptions = true})},
             .numberMenuCaption = numberMenu(k),
             .toolTips = misspelledTips,
             .disabledButtons = noFilesNoDelete,
             .buttonHandlers = {{4, "stampa_Click"}},
             .passoToolTip = passoGestioneDati,
             .aiutoToolTip = aiutoTip,
             .guidainlineaToolTip = guidaTip,
             .guidainlineaWidth = 1111,
             .ownButton = {"stampa", "&Stampa", "cliccare per esportare il documento su Word"},
             .exitButton = "cmdesci",
             .hasForum = true,
             .deleteFilter = {}, // no delete command
             .startFileName = {},
             .startColour = StartColour::ButtonFace,
             .chapter = rules ? "guidaregolamento" : "guidamodelli",
             .chapterName = rules ? "Regolamento" : "Modelli",
             .questionTitled = true,
             .helpStyle = 0, // OK button only, no icon
             .helpTitled = false});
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
