/*
 * Builds and runs the payments window. The constructor lays out a header showing the condominium,
 * the two kind options, the selected expense and its totals, and a ten-row grid over the units. It
 * then wires each control, and each of the frame's named commands, to a member handler. Loading,
 * activation and each command first check that what the window shows belongs to the register in
 * use, and start again from that register when it does not. The grid is a ten-row view onto the
 * state's per-unit arrays, offset by primariga from VScroll1. The date boxes write back into the
 * series and raise datedasalvare, and abilitariga decides for each row what it offers.
 */
#include "pagamenti.h"

#include "expenses/filespesa.h"
#include "frame/expensecommands.h"
#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vemiro
{

namespace
{

// Row i of the grid has its top at firstRowTop + (i - 1) * rowStep, so row 10 sits at 2310 + 9 *
// 300 = 5010. A row height of 285 leaves a gap of 15 before the next row.
constexpr int firstRowTop = 2310;
constexpr int rowStep = 300;
constexpr int rowHeight = 285;

// Plain text format keeps names and addresses taken from the register from being read as markup.
// Every value and heading cell goes through this one helper, so all of them share the same box,
// font and alignment.
QLabel* label(QWidget* parent, const QString& text, const QColor& back, const QString& tip = {})
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(sansSerifFont(8.25));
    l->setToolTip(tip);
    setBackground(l, back);
    return l;
}

// Headings are the yellow cells of the grid. Word wrap lets a two-word title such as "data del
// pagamento" break over the 435-high heading row.
QLabel* heading(QWidget* parent, const QString& text, const QString& tip)
{
    QLabel* l = label(parent, text, yellow, tip);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The frame is built as window 4. All controls exist before registerHandlers binds the commands,
// so no handler can run over a null control.
pagamenti::pagamenti(QWidget* parent) : finestraprincipale(4, parent)
{
    buildHeader();
    buildGrid();
    registerHandlers();
}

pagamenti::~pagamenti() = default;

void pagamenti::buildHeader()
{
    QWidget* c = client();
    lb1 = add(label(c, QStringLiteral("Condominio:"), yellow,
                    QStringLiteral("il nome del condominio su cui si opera")),
              120, 600, 1095, 255);
    nome = add(label(c, QString(), cyan), 1230, 600, 3585, 255);
    nome->setObjectName(QStringLiteral("nome"));
    nome->setFont(sansSerifFont(8.25, true));
    setForeground(nome, darkBlue);
    Label2 = add(label(c, QStringLiteral("tot.condomini"), yellow,
                       QStringLiteral("il numero totale dei condomini")),
                 4920, 600, 1095, 255);
    tot = add(label(c, QString(), cyan), 6030, 600, 495, 255);
    tot->setObjectName(QStringLiteral("tot"));
    ann =
        add(label(c, QString(), cyan, QStringLiteral("anno di riferimento")), 6630, 600, 1095, 255);
    ann->setObjectName(QStringLiteral("ann"));

    Label10 = add(label(c, QStringLiteral("Tipo di gestione:"), yellow,
                        QStringLiteral("scegliere il tipo di gestione su cui si vuole operare")),
                  120, 930, 1335, 255);
    // Slot 0 of both arrays is padding, so the indices match Option1's 1-based layout. Only [1]
    // (preventivi) and [2] (spese) are built, and Option1[0] stays null. The index k passed to
    // Option1_Click is the same 1 or 2.
    const QString kinds[3] = {QString(), QStringLiteral("preventivi"), QStringLiteral("spese")};
    const int lefts[3] = {0, 1530, 2670};
    for (int k = 1; k <= 2; ++k) {
        Option1[k] = add(new QRadioButton(kinds[k], c), lefts[k], 930, 1095, 255);
        setIndexedName(Option1[k], "Option1", k);
        Option1[k]->setFont(sansSerifFont(8.25));
        connect(Option1[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
    }
    Label5 = add(label(c, QStringLiteral("somma da ripartire (euro):"), yellow,
                       QStringLiteral("la somma da ripartire tra i condomini")),
                 3780, 930, 1935, 255);
    spesatotale = add(label(c, QString(), cyan), 5730, 930, 1095, 255);
    spesatotale->setObjectName(QStringLiteral("spesatotale"));

    Label7 = add(label(c, QStringLiteral("tipo di spesa:"), yellow,
                       QStringLiteral("il tipo di spesa da ripartire")),
                 120, 1260, 1095, 255);
    tipospesa = add(label(c, QString(), cyan), 1230, 1260, 3585, 255);
    tipospesa->setObjectName(QStringLiteral("tipospesa"));
    Label1 = add(label(c, QStringLiteral("data della spesa:"), yellow,
                       QStringLiteral("la data di riferimento della spesa da ripartire")),
                 4920, 1260, 1335, 255);
    dataspesa = add(label(c, QString(), cyan), 6270, 1260, 1095, 255);
    dataspesa->setObjectName(QStringLiteral("dataspesa"));

    Label11 = add(label(c, QStringLiteral("numero totale spese archiviate"), yellow,
                        QStringLiteral("il totale progressivo delle spese del condominio")),
                  120, 1590, 2415, 255);
    totspe = add(label(c, QString(), cyan,
                       QStringLiteral("il totale progressivo delle spese del condominio")),
                 2550, 1590, 495, 255);
    totspe->setObjectName(QStringLiteral("totspe"));
    VScroll2 = add(new ScrollBar(c), 3180, 1530, 255, 315);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    // The bar selects expense number n, from 1 to seriespese::maxspese. Its changes go to
    // VScroll2_Change, which may move the bar again to skip gaps or to undo a refused move.
    VScroll2->setRange(1, seriespese::maxspese, 1, 10);
    VScroll2->setValue(1);
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    // Starts at "1" to match VScroll2's starting value. After that, VScroll2_Change and
    // impostaselezione keep it in step with the bar.
    ns = add(label(c, QStringLiteral("1"), cyan, QStringLiteral("numero progressivo della spesa")),
             3450, 1590, 495, 255);
    ns->setObjectName(QStringLiteral("ns"));
    Label4 = add(label(c, QStringLiteral("progressivo (euro)"), yellow,
                       QStringLiteral("il totale progressivo delle spese del condominio")),
                 4920, 1590, 1455, 255);
    totanno = add(label(c, QString(), cyan), 6390, 1590, 1215, 255);
    totanno->setObjectName(QStringLiteral("totanno"));
}

void pagamenti::buildGrid()
{
    QWidget* c = client();
    const int top = 1860;
    const int h = 435;
    Label56 =
        add(heading(c, QStringLiteral("n. ord."), QStringLiteral("numero d'ordine del condomino")),
            660, top, 435, h);
    Label57 = add(heading(c, QStringLiteral("nome condomino"),
                          QStringLiteral("nome di ogni singolo condomino")),
                  1110, top, 1695, h);
    Label15 = add(heading(c, QStringLiteral("indirizzo"),
                          QStringLiteral("indirizzo di ogni singolo condomino")),
                  2820, top, 1695, h);
    Label8 = add(heading(c, QStringLiteral("spese da pagare"),
                         QStringLiteral("spesa da pagare con riferimento alla somma da ripartire")),
                 4530, top, 1035, h);
    Label3 = add(heading(c, QStringLiteral("data del pagamento"),
                         QStringLiteral("data del pagamento della spesa")),
                 5580, top, 1095, h);
    Label6 = add(heading(c, QStringLiteral("data del sollecito"),
                         QStringLiteral("data dell'eventuale sollecito di pagamento della spesa")),
                 6690, top, 1095, h);
    Label9 = add(heading(c, QStringLiteral("totale spese condomino"),
                         QStringLiteral("totale progressivo delle spese di ogni condomino")),
                 7800, top, 1095, h);

    for (int i = 1; i <= 10; ++i) {
        const int y = firstRowTop + (i - 1) * rowStep;
        sched[i] = add(new QRadioButton(c), 390, y, 255, rowHeight);
        setIndexedName(sched[i], "sched", i);
        // Each mark stands for its own unit: none clears another.
        sched[i]->setAutoExclusive(false);
        connect(sched[i], &QRadioButton::clicked, this, [this, i] { sched_Click(i); });
        // This is only the starting number. VScroll1_Change later writes primariga + i - 1, the
        // unit the row actually shows.
        num[i] = add(label(c, digitsText(i), cyan), 660, y, 435, rowHeight);
        setIndexedName(num[i], "num", i);
        nomcond[i] = add(label(c, QString(), Qt::white), 1110, y, 1695, rowHeight);
        setIndexedName(nomcond[i], "nomcond", i);
        nomcond[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        indir[i] = add(label(c, QString(), Qt::white), 2820, y, 1695, rowHeight);
        setIndexedName(indir[i], "indir", i);
        indir[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        spe[i] = add(label(c, QString(), cyan), 4530, y, 1035, rowHeight);
        setIndexedName(spe[i], "spe", i);
        spe[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pag[i] = add(gridCell(c, true), 5580, y, 1095, rowHeight);
        setIndexedName(pag[i], "pag", i);
        // Each box passes its row index, not a unit number. dateChange turns the row index into
        // the unit by adding primariga.
        pag[i]->onChange([this, i] { pag_Change(i); });
        soll[i] = add(gridCell(c, true), 6690, y, 1095, rowHeight);
        setIndexedName(soll[i], "soll", i);
        soll[i]->onChange([this, i] { soll_Change(i); });
        pagann[i] = add(label(c, QString(), cyan), 7800, y, 1095, rowHeight);
        setIndexedName(pagann[i], "pagann", i);
        pagann[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        unsollecito[i] = add(gridButton(c, QStringLiteral("S")), 8910, y, 255, rowHeight);
        setIndexedName(unsollecito[i], "unsollecito", i);
        connect(unsollecito[i], &QPushButton::clicked, this, [this, i] { unsollecito_Click(i); });
        unaricevuta[i] = add(gridButton(c, QStringLiteral("R")), 9180, y, 255, rowHeight);
        setIndexedName(unaricevuta[i], "unaricevuta", i);
        connect(unaricevuta[i], &QPushButton::clicked, this, [this, i] { unaricevuta_Click(i); });
    }

    // The height 9 * rowStep + rowHeight = 2985 spans exactly from the top of row 1 to the bottom
    // of row 10. At the largest value, 491, the rows show units 491 to 500.
    VScroll1 = add(new ScrollBar(c), 120, firstRowTop, 255, 9 * rowStep + rowHeight);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 491, 1, 10);
    VScroll1->setValue(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
}

void pagamenti::registerHandlers()
{
    // The frame calls commands by name. Each name is bound to a pointer to a member function, and
    // the lambda calls that member on this window.
    const std::pair<const char*, void (pagamenti::*)()> handlers[] = {
        {"apri_Click", &pagamenti::apri_Click},
        {"salva_Click", &pagamenti::salva_Click},
        {"VScroll2_Change", &pagamenti::VScroll2_Change},
        {"stampa_Click", &pagamenti::stampa_Click},
        {"stampatutto_Click", &pagamenti::stampatutto_Click},
        {"schedatutti_Click", &pagamenti::schedatutti_Click},
        {"sollecitiamo_Click", &pagamenti::sollecitiamo_Click},
        {"riceviamo_Click", &pagamenti::riceviamo_Click},
        {"bilancio_click", &pagamenti::bilancio_click},
        {"controlla_Click", &pagamenti::controlla_Click},
        {"cancella_Click", &pagamenti::cancella_Click},
        {"cmdspese_Click", &pagamenti::cmdspese_Click},
    };
    for (const auto& entry : handlers)
        setHandler(QLatin1String(entry.first),
                   [this, handler = entry.second] { (this->*handler)(); });
}

// When the check fails, it has already started again through adottaregistro, which runs
// impostazione itself. The set-up is therefore run once on either path.
void pagamenti::Form_Load()
{
    finestraprincipale::Form_Load();
    inizializza();
    // Run again by the register window before it shows another window: after another register
    // was read there, what this window shows belongs to the condominium read before.
    if (condominioinuso())
        impostazione();
}

// The result is not needed here: a failing check has already warned the user and started the
// window again from the register in use.
void pagamenti::Form_Activate()
{
    // Shown again after another register was read elsewhere (the convocation window, or the
    // main menu): what it shows belongs to the condominium before.
    condominioinuso();
}

// Puts up the tooltips and the register's name and unit count, re-rules all ten rows against the
// current kind and loaded state, then refreshes the guidance line.
void pagamenti::impostazione()
{
    for (int i = 1; i <= 10; ++i) {
        unsollecito[i]->setToolTip(QStringLiteral(
            "cliccare per stampare il sollecito di pagamento al singolo condomino (data del "
            "sollecito in automatico)"));
        unaricevuta[i]->setToolTip(QStringLiteral(
            "cliccare per stampare la ricevuta di pagamento al singolo condomino (data del "
            "pagamento in automatico)"));
    }
    const registrocondominio& reg = registro();
    nome->setText(reg.nomecondominio.toText());
    tot->setText(digitsText(reg.numerocondomini));
    for (int i = 1; i <= 10; ++i)
        abilitariga(i);
    aggiornapasso();
}

// True at once when the state still carries this window's mark, caricamento. Otherwise the four
// tests below tell whether anything of a condominium is on screen: a kind, a file name, a loaded
// expense or an amount.
bool pagamenti::condominioinuso()
{
    if (vistainuso(serie(), caricamento))
        return true;
    const bool mostrava =
        !gestione.isEmpty() || !nomefile.isEmpty() || caricata || !spesatotale->text().isEmpty();
    if (!mostrava) {
        // Nothing of another condominium is on screen (a window just built shows nothing yet):
        // the window goes on over the register in use.
        adottaregistro();
        return true;
    }
    // The expense read last: a move has already changed the scroll bar.
    const QString messaggio = messaggioaltrocondominio(
        QStringLiteral("Pagamenti"), spesacaricata > 0 ? spesacaricata : VScroll2->value(),
        nome->text(), registro().nomecondominio.toText());
    // Started again before the message is up: the check of the same click's activation, run
    // while it waits, finds the window already over the register in use and says nothing.
    ripartidalregistro();
    msgbox(messaggio, style::Exclamation, identity().titolocontrollo);
    return false;
}

// The kind is cleared before mostragestione so that both options show unchecked. impostaselezione
// moves VScroll2 to 1 with its signals blocked, so VScroll2_Change does not run and check the
// condominium again in the middle of the restart.
void pagamenti::ripartidalregistro()
{
    gestione.clear();
    mostragestione();
    nomefile.clear();
    cartella.clear();
    spesacaricata = 0;
    caricata = false;
    datedasalvare = false;
    spesamostrata = false;
    impostaselezione(1);
    for (QLabel* label : {ann, totanno, spesatotale, tipospesa, dataspesa, totspe})
        label->clear();
    adottaregistro();
}

// caricamento takes the mark returned by serieinuso before impostazione runs, so impostazione and
// the row rules work against the adopted series. VScroll1_Change is called directly because
// setValue(1) emits nothing when the bar is already at 1.
void pagamenti::adottaregistro()
{
    for (int i = 1; i <= 10; ++i) {
        for (QLabel* label : {nomcond[i], indir[i], spe[i], pagann[i]})
            label->clear();
        // Emptied on screen only: their handlers would write into the state, which may hold
        // the other window's expense of the register in use.
        const QSignalBlocker data(pag[i]), sollecito(soll[i]);
        pag[i]->clear();
        soll[i]->clear();
    }
    // The rows are ruled again by impostazione, once the register in use is adopted.
    caricamento = serieinuso(serie(), caricamento);
    impostazione();
    VScroll1->setValue(1);
    VScroll1_Change();
}

bool pagamenti::gestionescelta() const
{
    return Option1[1]->isChecked() || Option1[2]->isChecked();
}

// The fields are listed in StatoFinestraPagamenti's order: amount, description, date, kind, and
// whether an option is checked.
StatoFinestraPagamenti pagamenti::stato() const
{
    return {spesatotale->text(), tipospesa->text(), dataspesa->text(), gestione, gestionescelta()};
}

void pagamenti::aggiornapasso()
{
    // An empty optional leaves passo with the text it already has.
    if (const std::optional<QString> text = aggiornapassopagamenti(stato(), registro()))
        passo->setText(*text);
}

// The guidance line is refreshed before the save question, so it follows the click even when the
// change of kind is refused.
void pagamenti::Option1_Click(int Index)
{
    if (!condominioinuso())
        return;
    aggiornapasso();
    // Changing kind reads the series again: dates not yet saved would be lost.
    if (!chiedisalvataggio()) {
        // The click has already checked the new option. mostragestione puts the options back to
        // the kind still in use.
        mostragestione();
        return;
    }
    impostagestione(Index);
    // The selection moves to expense 1 silently, and the explicit VScroll2_Change then reads the
    // series of the new kind from its start.
    impostaselezione(1);
    VScroll2_Change();
}

void pagamenti::mostragestione()
{
    if (gestione == gestionepreventivi)
        Option1[1]->setChecked(true);
    else if (gestione == gestionespese)
        Option1[2]->setChecked(true);
    else {
        uncheckOption(Option1[1]);
        uncheckOption(Option1[2]);
    }
}

// gestione is set before the loop, so each abilitariga already rules its row by the new kind. With
// preventivi, salvabile is false and every date box is disabled.
void pagamenti::impostagestione(int Index)
{
    gestione = Index == 1 ? gestionepreventivi : gestionespese;
    for (int i = 1; i <= 10; ++i) {
        if (Index == 1) {
            pag[i]->setText(QString());
            soll[i]->setText(QString());
        }
        abilitariga(i);
    }
    if (Index != 1)
        return;
    seriespese& s = serie();
    segnamodifica(s, caricamento);
    // Only units 1 to unitsInUse are cleared in the state. Slots beyond them are left as they are.
    for (int k = 1; k <= registro().unitsInUse(); ++k) {
        s.pagato[size_t(k)] = Value(QString());
        s.sollecito[size_t(k)] = Value(QString());
    }
    // The budget has no dates: nothing of this is to be saved.
    datedasalvare = false;
}

void pagamenti::pag_Change(int Index)
{
    dateChange(Index, pag, true);
}

void pagamenti::soll_Change(int Index)
{
    dateChange(Index, soll, false);
}

// The row index is turned into a unit number: with primariga 21, row 3 is unit 23. A "+" typed in
// a box is a shortcut for the row above's date.
void pagamenti::dateChange(int Index, Rows<TextBox>& boxes, bool pagamento)
{
    const int k = primariga + Index - 1;
    if (boxes[Index]->text() == QLatin1String("+")) {
        // The date of the row above; the first row has none, so the "+" is simply cleared.
        boxes[Index]->setText(Index > 1 ? boxes[Index - 1]->text() : QString());
        return;
    }
    const QString text = boxes[Index]->text();
    Value& field = pagamento ? serie().pagato[size_t(k)] : serie().sollecito[size_t(k)];
    // The modification is marked only when the text really differs from the state. Only units in
    // use raise datedasalvare, because rows past them belong to no saved unit.
    if (field.toText() != text) {
        segnamodifica(serie(), caricamento);
        if (k <= registro().unitsInUse())
            datedasalvare = true;
    }
    field = Value(text);
    // Only a payment date changes what the row offers: abilitariga frees the reminder and receipt
    // buttons only while the payment box is empty.
    if (pagamento)
        abilitariga(Index);
    aggiornapasso();
}

void pagamenti::abilitariga(int Index)
{
    // A date is taken only where it can be saved: a row where a unit stands, of an expense of
    // the "spese" series read from its file. Typed anywhere else it would belong to no file and
    // vanish unseen.
    const bool unita = primariga + Index - 1 <= registro().unitsInUse();
    const bool salvabile = unita && caricata && gestione == gestionespese;
    pag[Index]->setEnabled(salvabile);
    soll[Index]->setEnabled(salvabile);
    // A reminder or receipt is for a unit shown with a share it has still to pay.
    const bool libero = unita && pag[Index]->text().isEmpty() &&
                        !nomcond[Index]->text().isEmpty() && devepagare(Value(spe[Index]->text()));
    unsollecito[Index]->setEnabled(libero);
    unaricevuta[Index]->setEnabled(libero);
}

void pagamenti::VScroll1_Change()
{
    // An empty name means no register is shown, so the grid cannot be scrolled and the bar is held
    // at 1.
    if (nome->text().isEmpty()) {
        VScroll1->setValue(1);
        return;
    }
    primariga = VScroll1->value();
    const seriespese& s = serie();
    const registrocondominio& reg = registro();
    for (int i = 1; i <= 10; ++i) {
        const size_t k = size_t(primariga + i - 1);
        num[i]->setText(digitsText(k));
        sched[i]->setChecked(s.schedastampata[k]);
        nomcond[i]->setText(reg.nomecondomino[k].toText());
        indir[i]->setText(reg.indirizzo[k].toText());
        // Shares appear only while spesamostrata holds. Otherwise they would belong to another
        // expense, or to one with no amount.
        spe[i]->setText(spesamostrata ? s.quota[k].toText() : QString());
        pag[i]->setText(s.pagato[k].toText());
        soll[i]->setText(s.sollecito[k].toText());
        pagann[i]->setText(testototaleunita(s.totaleprogressivo[k]));
        abilitariga(i);
    }
}

void pagamenti::controlla_Click()
{
    // The message is either the first failed rule with its own icon, or a confirmation when every
    // rule passes.
    const std::optional<ErrorePagamenti> errore = controllapagamenti(stato(), serie(), registro());
    if (errore)
        msgbox(errore->messaggio, errore->icona, identity().titolocontrollo);
    else
        msgbox(QStringLiteral("I dati sono stati immessi correttamente."), style::Information,
               identity().titolocontrollo);
}

void pagamenti::cancella_Click()
{
    ann->clear();
    totanno->clear();
    uncheckOption(Option1[1]);
    uncheckOption(Option1[2]);
    seriespese& s = serie();
    registrocondominio& reg = registro();
    // Every unit slot up to maxcondomini and every expense up to maxspese is emptied, not only
    // those in use.
    for (size_t k = 1; k <= size_t(seriespese::maxcondomini); ++k) {
        reg.nomecondomino[k] = Value(QString());
        reg.indirizzo[k] = Value(QString());
        s.quota[k] = Value(QString());
        s.pagato[k] = Value(QString());
        s.sollecito[k] = Value(QString());
        s.totaleprogressivo[k] = Value(QString());
    }
    for (size_t n = 1; n <= size_t(seriespese::maxspese); ++n) {
        s.importospesa[n] = Value(QString());
        s.descrizionespesa[n] = Value(QString());
        s.datespesa[n] = Value(QString());
    }
    nome->clear();
    // The unit count shows "0" rather than blank, matching reg.numerocondomini set to 0 below.
    tot->setText(QStringLiteral("0"));
    spesatotale->clear();
    tipospesa->clear();
    dataspesa->clear();
    totspe->clear();
    for (int i = 1; i <= 10; ++i) {
        nomcond[i]->clear();
        indir[i]->clear();
        spe[i]->clear();
        pagann[i]->clear();
        pag[i]->setText(QString());
        soll[i]->setText(QString());
    }
    reg.nomecondominio = Value(QString());
    reg.numerocondomini = 0;
    nomefile.clear();
    cartella.clear();
    gestione.clear();
    caricata = false;
    datedasalvare = false;
    spesamostrata = false;
    // A box already empty runs no change handler: the rows are ruled again here.
    for (int i = 1; i <= 10; ++i)
        abilitariga(i);
    // The expenses window, when there is one, is emptied as well, since it shares this series and
    // register.
    if (ExpenseCommands* spese = expenseCommands())
        spese->cancella_Click();
    // The register emptied with the window is the one the window now starts from.
    caricamento = serieinuso(serie(), caricamento);
    aggiornapasso();
}

void pagamenti::cmdspese_Click()
{
    // Opens the window registered under the name "spese".
    Forms::instance().show(QStringLiteral("spese"));
}

void definePaymentsWindows()
{
    // Each request for "pagamenti" builds a new window through this factory.
    Forms::instance().define(QStringLiteral("pagamenti"), [] { return new pagamenti; });
}

} // namespace vemiro
