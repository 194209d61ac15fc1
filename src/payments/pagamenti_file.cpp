#include "pagamenti.h"

#include "expenses/sceltaprimofile.h"
#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace vemiro
{

namespace
{

void critico(const QString& messaggio)
{
    msgbox(messaggio, style::Critical, identity().titolocontrollo);
}

// The reference year: the year of expense 1's date, which every file of the series carries.
QString testoanno(const Value& data)
{
    const std::optional<int> anno = annodata(data);
    return QStringLiteral("Anno ") + (anno ? numberText(*anno) : QString());
}

} // namespace

std::variant<ArchivioSpese, QString> pagamenti::archivio() const
{
    return archiviospese(cartella, gestione, registro().nomecondominio, serie().datespesa[1]);
}

std::optional<ArchivioSpese> pagamenti::archiviooppure()
{
    std::variant<ArchivioSpese, QString> a = archivio();
    if (const QString* messaggio = std::get_if<QString>(&a)) {
        critico(*messaggio);
        return std::nullopt;
    }
    return std::get<ArchivioSpese>(a);
}

std::optional<SpesaLetta> pagamenti::apriprimofile()
{
    const std::optional<QString> path = sceglieprimofile(
        CommonDialog1, gestione,
        QStringLiteral("Bisogna aprire il primo file (ultimo carattere del nome = 1)."));
    if (!path)
        return std::nullopt;
    LetturaSpesa primo = leggifilespesa(*path, gestione, true);
    if (const FileError* error = std::get_if<FileError>(&primo)) {
        critico(error->message);
        return std::nullopt;
    }
    nomefile = *path;
    cartella = QFileInfo(*path).absolutePath();
    return std::move(std::get<SpesaLetta>(primo));
}

std::optional<pagamenti::Rifiuto> pagamenti::rifiutosalvataggio() const
{
    if (gestione.isEmpty())
        return Rifiuto{messaggiogestione(), style::Critical};
    if (!caricata)
        return Rifiuto{QStringLiteral("Non vi è nessuna spesa da salvare: prelevare i dati "
                                      "dall'archivio."),
                       style::Exclamation};
    if (serie().caricamento != caricamento)
        return Rifiuto{messaggiospesasostituita(spesacaricata), style::Critical};
    const std::variant<ArchivioSpese, QString> a = archivio();
    if (const QString* messaggio = std::get_if<QString>(&a))
        return Rifiuto{*messaggio, style::Critical};
    return std::nullopt;
}

bool pagamenti::chiedisalvataggio()
{
    if (!datedasalvare)
        return true;
    if (const std::optional<Rifiuto> rifiuto = rifiutosalvataggio()) {
        // Offering a save that cannot happen would stop the command every time: the dates
        // are dropped, the user is told why, and the command goes on.
        msgbox(QStringLiteral("Le date di pagamento o di sollecito digitate non possono essere "
                              "salvate e non saranno conservate:\r") +
                   rifiuto->messaggio,
               style::Exclamation, identity().titolocontrollo);
        datedasalvare = false;
        return true;
    }
    const int risposta =
        msgbox(QStringLiteral("Le date di pagamento o di sollecito della spesa n.%1 non sono "
                              "state salvate: salvarle ora?")
                   .arg(numberText(spesacaricata)),
               style::YesNo | style::Question, identity().titolocontrollo);
    if (risposta == answerNo) {
        datedasalvare = false;
        return true;
    }
    // A failed save keeps the dates in memory and on screen: nothing may read over them.
    return salva();
}

void pagamenti::apri_Click()
{
    if (!condominioinuso())
        return;
    if (spesacaricata <= 0)
        spesacaricata = 1;
    if (gestione.isEmpty()) {
        critico(messaggiogestione());
        return;
    }
    if (!chiedisalvataggio())
        return;
    const int n = VScroll2->value();
    if (n > 1 || !nomefile.isEmpty()) {
        if (nomefile.isEmpty())
            return;
        const std::optional<ArchivioSpese> a = archiviooppure();
        if (!a)
            return;
        nomefile = a->nomefile(spesacaricata);
        const QString path = a->percorso(spesacaricata);
        if (!QFileInfo::exists(path))
            return; // an expense without a file yet
        LetturaSpesa spesa = leggifilespesa(path, gestione, spesacaricata == 1);
        if (const FileError* error = std::get_if<FileError>(&spesa)) {
            critico(error->message);
            return;
        }
        applicaspesa(std::get<SpesaLetta>(spesa), serie(), registro(), spesacaricata);
        caricamento = nuovocaricamento(serie());
    } else {
        const std::optional<SpesaLetta> primo = apriprimofile();
        if (!primo)
            return;
        applicaspesa(*primo, serie(), registro(), spesacaricata);
        caricamento = nuovocaricamento(serie());
    }
    ann->setText(testoanno(serie().datespesa[1]));
    caricata = spesacaricata == n;
    datedasalvare = false;
    mostraspesa(spesacaricata);
    VScroll1_Change();
    if (RegisterCommands* dati = registerCommands())
        dati->showFromFirstUnit();
}

void pagamenti::salva_Click()
{
    if (condominioinuso())
        salva();
}

bool pagamenti::salva()
{
    if (const std::optional<Rifiuto> rifiuto = rifiutosalvataggio()) {
        msgbox(rifiuto->messaggio, rifiuto->icona, identity().titolocontrollo);
        // Dates typed into another expense's state went with it; asking again saves nothing.
        if (serie().caricamento != caricamento)
            datedasalvare = false;
        return false;
    }
    const ArchivioSpese a = std::get<ArchivioSpese>(archivio());
    // The expense read last: when a move asks to save first, the selection has already moved.
    const int n = spesacaricata;
    nomefile = a.nomefile(n);
    if (const std::optional<FileError> error =
            salvaspesa(a.percorso(n), serie(), registro(), n, gestione)) {
        critico(QStringLiteral("La spesa n.%1 non è stata salvata:\r%2")
                    .arg(numberText(n), error->message));
        return false;
    }
    datedasalvare = false;
    return true;
}

void pagamenti::VScroll2_Change()
{
    if (!condominioinuso())
        return;
    const int n = VScroll2->value();
    ns->setText(digitsText(n));
    const int m = numerosenzavuoti(serie(), n);
    if (m != n) {
        VScroll2->setValue(m);
        return;
    }
    if (!chiedisalvataggio()) {
        // The move is undone: the window stays on the expense whose dates are kept.
        impostaselezione(spesacaricata);
        return;
    }
    ricostruisci(n);
}

void pagamenti::impostaselezione(int n)
{
    VScroll2->blockSignals(true);
    VScroll2->setValue(n);
    VScroll2->blockSignals(false);
    ns->setText(digitsText(n));
}

void pagamenti::ricostruisci(int n)
{
    if (gestione.isEmpty()) {
        critico(messaggiogestione());
        return;
    }
    SerieLetta letta;
    if (nomefile.isEmpty()) {
        // A new window knows no series yet: its first file is picked in the open dialog.
        if (n > 1)
            return;
        std::optional<SpesaLetta> primo = apriprimofile();
        if (!primo)
            return;
        letta.spese.push_back(std::move(*primo));
    } else {
        const std::optional<ArchivioSpese> a = archiviooppure();
        if (!a)
            return;
        letta = leggiserie(*a, n);
        // A missing file n is a new expense, unless later files exist: then it was deleted
        // from the series. Anything missing or unreadable but a new expense stops here, on the
        // last expense read, rather than showing or counting another expense's shares for it.
        if (letta.nonletta &&
            (*letta.nonletta < n || letta.errore || archiviatedopo(*a, *letta.nonletta))) {
            critico(messaggiofilemancante(*a, letta));
            n = std::max(letta.lette(), 1);
        }
    }
    mostraserie(letta, std::min(letta.lette(), n), n);
}

void pagamenti::mostraserie(const SerieLetta& letta, int lette, int numero)
{
    seriespese& s = serie();
    registrocondominio& reg = registro();
    const TotaliProgressivi totali = caricaserie(letta, lette, s, reg);
    caricata = lette == numero;
    if (lette > 0) {
        caricamento = nuovocaricamento(s);
        // A new expense has no dates yet: those of the expense before it are not its own.
        if (!caricata)
            svuotapagamenti(s, reg.unitsInUse());
    }
    impostaselezione(numero);
    spesacaricata = numero;
    datedasalvare = false;
    totanno->setText(testototale(totali.totanno));
    if (lette > 0)
        ann->setText(testoanno(s.datespesa[1]));
    mostraspesa(numero);
    VScroll1_Change();
    contaspese();
    if (lette > 0)
        if (RegisterCommands* dati = registerCommands())
            dati->showFromFirstUnit();
}

void pagamenti::mostraspesa(int n)
{
    const seriespese& s = serie();
    const registrocondominio& reg = registro();
    nome->setText(reg.nomecondominio.toText());
    tot->setText(digitsText(reg.numerocondomini));
    // Without its own file, the header and shares in memory are another expense's; without an
    // amount there is nothing to distribute, whatever the file says of kind and date.
    spesamostrata = caricata && conquote(s.importospesa[size_t(n)]);
    spesatotale->setText(spesamostrata ? s.importospesa[size_t(n)].toText() : QString());
    tipospesa->setText(spesamostrata ? s.descrizionespesa[size_t(n)].toText() : QString());
    dataspesa->setText(spesamostrata ? s.datespesa[size_t(n)].toText() : QString());
    if (!spesamostrata)
        for (int i = 1; i <= 10; ++i)
            spe[i]->clear();
}

void pagamenti::contaspese()
{
    const std::variant<ArchivioSpese, QString> a = archivio();
    if (!std::holds_alternative<ArchivioSpese>(a))
        return;
    const ArchivioSpese& archivio = std::get<ArchivioSpese>(a);
    const ConteggioSpese conteggio = vemiro::contaspese(archivio);
    totspe->setText(digitsText(conteggio.file));
    nomefile = archivio.nomefile(conteggio.primalibera.value_or(seriespese::maxspese));
}

} // namespace vemiro
