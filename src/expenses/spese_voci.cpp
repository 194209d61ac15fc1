#include "codicecivile.h"
#include "ripartizione.h"
#include "spese.h"

#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>
#include <tuple>

namespace vemiro
{

namespace
{

Value typed(const TextBox* box)
{
    return Value(box->text());
}

Value ticked(const QCheckBox* box)
{
    return Value(box->isChecked() ? 1 : 0);
}

// What a check box shows of a 0/1 field: ticked for a number other than 0.
bool tick(const Value& value)
{
    return value.toNumberOr0() != 0;
}

} // namespace

void spese::Form_Load()
{
    finestraprincipale::Form_Load();
    // Run again by the register window before it shows another window: after another register
    // was read there, what this window shows belongs to the condominium read before.
    if (condominioinuso())
        impostazione();
}

void spese::Form_Activate()
{
    // Shown again after another register was read elsewhere (the convocation window, or the
    // main menu before the payments window): what it shows belongs to the condominium before.
    condominioinuso();
}

void spese::impostazione()
{
    const registrocondominio& reg = registro();
    if (reg.criterioriscaldamento == Value(1))
        Option1[3]->setChecked(true);
    else if (reg.criterioriscaldamento == Value(2))
        Option1[4]->setChecked(true);
    impostaunita(serie(), reg);
    for (int i = 1; i <= 10; ++i)
        Check1[i]->setToolTip(
            QStringLiteral("cliccare per selezionare o deselezionare il condomino n.") +
            numberText(i));
    nome->setText(reg.nomecondominio.toText());
    tot->setText(digitsText(reg.unitsInUse()));
    aggiornapasso();
    primariga = 1;
    VScroll1->setValue(1);
    VScroll1_Change();
}

void spese::spesatotale_Change()
{
    scrivi(serie().importospesa[numero()], typed(spesatotale));
    aggiornapasso();
    ripartizione();
}

void spese::tipospesa_Change()
{
    scrivi(serie().descrizionespesa[numero()], typed(tipospesa));
    aggiornapasso();
}

void spese::dataspesa_change()
{
    scrivi(serie().datespesa[numero()], typed(dataspesa));
    aggiornapasso();
}

void spese::Option1_Click(int Index)
{
    scrivi(serie().tipocalcolo, Value(Index));
    if (Index == 3) {
        Label9->setText(QStringLiteral("risc. mc."));
        Label9->setToolTip(QStringLiteral("cubatura delle unità riscaldate"));
    } else if (Index == 4) {
        Label9->setText(QStringLiteral("risc. mq."));
        Label9->setToolTip(QStringLiteral("superficie radiante degli apparecchi caloriferi"));
    }
    aggiornapasso();
    ripartizione();
}

void spese::check1_Click(int Index)
{
    scrivi(serie().partecipa[unita(Index)], ticked(Check1[Index]));
    aggiornapasso();
    ripartizione();
}

// A percentage above 100 by its leading number becomes "100"; writing it runs the box's handler
// again, which stores "100".
void spese::limitacento(TextBox* box)
{
    if (leadingNumber(box->text()) > 100)
        box->setText(QStringLiteral("100"));
}

void spese::perc_Change(int Index)
{
    limitacento(perc[Index]);
    scrivi(serie().percentuale[unita(Index)], typed(perc[Index]));
    aggiornapasso();
    ripartizione();
}

void spese::mill_change(int Index)
{
    const QString text = mill[Index]->text();
    scrivi(registro().millesimi[unita(Index)], text.isEmpty() ? Value(0) : Value(text));
    aggiornapasso();
    ripartizione();
}

void spese::pian_Change(int Index)
{
    scrivi(serie().piano[unita(Index)], typed(pian[Index]));
    aggiornapasso();
    ripartizione();
}

void spese::risc_Change(int Index)
{
    scrivi(serie().riscaldamento[unita(Index)], typed(risc[Index]));
    aggiornapasso();
    ripartizione();
}

void spese::unterz_Click(int Index)
{
    scrivi(serie().unterzo[unita(Index)], ticked(unterz[Index]));
    aggiornapasso();
    ripartizione();
}

void spese::dueterz_Change(int Index)
{
    limitacento(dueterz[Index]);
    scrivi(serie().dueterzi[unita(Index)], typed(dueterz[Index]));
    aggiornapasso();
    ripartizione();
}

void spese::tutti_Click()
{
    seriespese& s = serie();
    const int units = registro().unitsInUse();
    const double first = s.partecipa[1].toNumberOr0();
    if (first == 0) {
        for (int k = 1; k <= units; ++k)
            scrivi(s.partecipa[k], Value(1));
    } else if (first == 1) {
        for (int k = 1; k <= units; ++k)
            scrivi(s.partecipa[k], Value(0));
    }
    VScroll1_Change();
}

void spese::art1124_Click()
{
    // The article as amended in 2012: it also covers lifts and shares by units, no longer by
    // floors or portions of floors.
    msgbox(QStringLiteral("ART.1124 - MANUTENZIONE E SOSTITUZIONE DELLE SCALE E DEGLI ASCENSORI "
                          "- Le scale e gli ascensori sono mantenuti e sostituiti dai proprietari "
                          "delle unità immobiliari a cui servono. La spesa relativa è ripartita "
                          "tra essi, per metà in ragione del valore delle singole unità "
                          "immobiliari e per l'altra metà esclusivamente in misura proporzionale "
                          "all'altezza di ciascun piano dal suolo.\rAl fine del concorso nella "
                          "metà della spesa, che è ripartita in ragione del valore, si "
                          "considerano come piani le cantine, i palchi morti, le soffitte o "
                          "camere a tetto e i lastrici solari, qualora non siano di proprietà "
                          "comune."),
           style::Information, identity().nomeprogramma + QStringLiteral(": Codice Civile"));
}

void spese::art1126_Click()
{
    msgbox(testoart1126(), style::Information,
           identity().nomeprogramma + QStringLiteral(": Codice Civile"));
}

void spese::VScroll1_Change()
{
    primariga = VScroll1->value();
    for (int i = 1; i <= 10; ++i) {
        // Each write runs the cell's handler, which may refresh the whole grid nested: the unit
        // is read again for every cell.
        const int k = unita(i);
        Check1[i]->setChecked(tick(serie().partecipa[k]));
        rum[i]->setText(digitsText(k));
        nomcond[i]->setText(registro().nomecondomino[k].toText());
        indir[i]->setText(registro().indirizzo[k].toText());
        perc[i]->setText(serie().percentuale[k].toText());
        const Value& m = registro().millesimi[k];
        mill[i]->setText(m.isUnset() || m.toNumber() == 0.0 ? QString() : m.toText());
        pian[i]->setText(serie().piano[k].toText());
        risc[i]->setText(serie().riscaldamento[k].toText());
        unterz[i]->setChecked(tick(serie().unterzo[k]));
        dueterz[i]->setText(serie().dueterzi[k].toText());
        spe[i]->setText(serie().quota[k].toText());
    }
}

void spese::abilitacolonne(const ColonneAbilitate& colonne)
{
    for (int i = 1; i <= 10; ++i) {
        Check1[i]->setEnabled(colonne.Check1);
        perc[i]->setEnabled(colonne.perc);
        mill[i]->setEnabled(colonne.mill);
        pian[i]->setEnabled(colonne.pian);
        risc[i]->setEnabled(colonne.risc);
        unterz[i]->setEnabled(colonne.unterz);
        dueterz[i]->setEnabled(colonne.dueterz);
    }
    tutti->setEnabled(colonne.tutti);
}

void spese::scrivi(Value& campo, Value valore)
{
    if (!(campo == valore))
        segnamodifica(serie(), caricamento);
    campo = std::move(valore);
}

void spese::ripartizione()
{
    seriespese& s = serie();
    // The distribution writes shares, percentages and heating quantities: into the other
    // window's expense too, when the state holds that one.
    using Campi = std::tuple<UnitValues<Value>, UnitValues<Value>, UnitValues<Value>>;
    const auto campi = [&s] { return Campi(s.quota, s.percentuale, s.riscaldamento); };
    std::optional<Campi> prima;
    if (s.caricamento != caricamento)
        prima = campi();
    const EsitoRipartizione esito = vemiro::ripartizione(s, registro(), spesatotale->text());
    if (prima && *prima != campi())
        segnamodifica(s, caricamento);
    abilitacolonne(esito.colonne);
    if (!esito.calcolata)
        return;
    if (esito.percentualecancellata)
        msgbox(messaggiopercentuale(), style::Critical, identity().titolocontrollo);
    VScroll1_Change();
}

StatoFinestraSpese spese::stato() const
{
    StatoFinestraSpese f;
    f.spesatotale = spesatotale->text();
    f.tipospesa = tipospesa->text();
    f.dataspesa = dataspesa->text();
    f.gestione = gestione;
    f.gestionescelta = Option2[1]->isChecked() || Option2[2]->isChecked();
    for (int k = 1; k <= 6; ++k)
        if (Option1[k]->isChecked())
            f.tiposcelto = k;
    return f;
}

void spese::aggiornapasso()
{
    impostapasso(aggiornapassospese(stato(), serie(), registro()));
}

void spese::controlla_Click()
{
    if (const std::optional<ErroreSpese> errore = controllaspese(stato(), serie(), registro())) {
        msgbox(errore->messaggio, errore->icona, identity().titolocontrollo);
        return;
    }
    if (erroredati == 1) {
        erroredati = 0;
        return;
    }
    msgbox(messaggiodaticorretti(), style::Information, identity().titolocontrollo);
}

void spese::deselezionatipi()
{
    // An option of an exclusive group cannot be unselected by itself.
    auto unselect = [](QRadioButton* option) {
        option->group()->setExclusive(false);
        option->setChecked(false);
        option->group()->setExclusive(true);
    };
    for (int k = 1; k <= 6; ++k)
        unselect(Option1[k]);
    for (int k = 1; k <= 2; ++k)
        unselect(Option2[k]);
}

void spese::cancella_Click()
{
    deselezionatipi();
    gestione.clear();
    cancellaspese(serie(), registro());
    nome->clear();
    tot->setText(QStringLiteral("0"));
    spesatotale->clear();
    tipospesa->clear();
    dataspesa->clear();
    totspe->clear();
    for (int i = 1; i <= 10; ++i) {
        Check1[i]->setChecked(false);
        unterz[i]->setChecked(false);
        nomcond[i]->clear();
        indir[i]->clear();
        spe[i]->clear();
        for (TextBox* box : {perc[i], mill[i], pian[i], risc[i], dueterz[i]})
            box->clear();
    }
    nomefile.clear();
    VScroll1->setValue(1);
    if (RegisterCommands* dati = registerCommands())
        dati->cancella_Click();
    // The register's own clearing leaves the millesimi of a new register, never set.
    azzeramillesimi(registro());
    // The state now holds this window's empty expense, of the register emptied with it: whatever
    // another window loaded is gone.
    caricamento = serieazzerata(serie());
    aggiornapasso();
}

bool spese::condominioinuso()
{
    if (vistainuso(serie(), caricamento))
        return true;
    const bool mostrava = !gestione.isEmpty() || !nomefile.isEmpty() ||
                          !spesatotale->text().isEmpty() || !tipospesa->text().isEmpty() ||
                          !dataspesa->text().isEmpty();
    if (!mostrava) {
        // Nothing of another condominium is on screen (a window just built shows nothing yet):
        // the window goes on over the register in use.
        adottaregistro();
        return true;
    }
    // The number on the button is the expense shown: a move has already changed the scroll bar.
    const int mostrata = ns->text().toInt();
    const QString messaggio =
        messaggioaltrocondominio(QStringLiteral("Spese"), mostrata > 0 ? mostrata : numero(),
                                 nome->text(), registro().nomecondominio.toText());
    // Started again before the message is up: the check of the same click's activation, run
    // while it waits, finds the window already over the register in use and says nothing.
    ripartidalregistro();
    msgbox(messaggio, style::Exclamation, identity().titolocontrollo);
    return false;
}

void spese::ripartidalregistro()
{
    deselezionatipi();
    gestione.clear();
    nomefile.clear();
    cartella.clear();
    esportato = 0;
    saltacambio = 0;
    spesaletta = false;
    esport->setEnabled(true);
    {
        // Emptied on screen only: their handlers would write into the state's expense 1, which
        // may be the other window's expense of the register in use.
        const QSignalBlocker numero(VScroll2), importo(spesatotale), descrizione(tipospesa),
            data(dataspesa);
        VScroll2->setValue(1);
        spesatotale->clear();
        tipospesa->clear();
        dataspesa->clear();
    }
    ns->setText(digitsText(1));
    totspe->clear();
    for (int i = 1; i <= 10; ++i)
        spe[i]->clear();
    adottaregistro();
}

void spese::adottaregistro()
{
    caricamento = serieinuso(serie(), caricamento);
    impostazione();
}

} // namespace vemiro
