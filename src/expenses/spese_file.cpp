#include "sceltaprimofile.h"
#include "spese.h"

#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "platform/controls.h"
#include "platform/datafile.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vemiro
{

namespace
{

void avvisa(const QString& message)
{
    msgbox(message, style::Critical, identity().titolocontrollo);
}

} // namespace

std::optional<ArchivioSpese> spese::archivio(const QString& kind, bool avvisando)
{
    // A series started without picking a file lives in the documents folder.
    const QString folder = cartella.isEmpty() ? documentsFolder() : cartella;
    auto a = archiviospese(folder, kind, registro().nomecondominio, serie().datespesa[1]);
    if (const QString* refused = std::get_if<QString>(&a)) {
        if (avvisando)
            avvisa(*refused);
        return std::nullopt;
    }
    return std::get<ArchivioSpese>(a);
}

void spese::apri_Click()
{
    spesaletta = false;
    if (!condominioinuso())
        return;
    if (gestione.isEmpty()) {
        avvisa(messaggiogestione());
        return;
    }
    const int n = numero();
    QString path;
    if (esportato == 1 || n > 1 || !nomefile.isEmpty()) {
        esportato = 0;
        if (nomefile.isEmpty())
            return;
        const std::optional<ArchivioSpese> a = archivio(gestione, false);
        if (!a)
            return;
        nomefile = a->percorso(n);
        path = nomefile;
    } else {
        const std::optional<QString> scelto =
            sceglieprimofile(CommonDialog1, gestione, messaggioprimofile());
        if (!scelto)
            return;
        path = *scelto;
    }
    const LetturaSpesa letta = leggifilespesa(path, gestione, n == 1);
    if (const FileError* error = std::get_if<FileError>(&letta)) {
        // A number without a file is a new expense: nothing to say.
        if (QFileInfo::exists(path))
            avvisa(error->message);
        return;
    }
    if (nomefile.isEmpty()) {
        nomefile = path;
        cartella = QFileInfo(path).absolutePath();
    }
    seriespese& s = serie();
    applicaspesa(std::get<SpesaLetta>(letta), s, registro(), n);
    caricamento = nuovocaricamento(s);
    spesaletta = true;
    nome->setText(registro().nomecondominio.toText());
    tot->setText(digitsText(registro().unitsInUse()));
    mostraintestazione(n);
    Option1[criterio(s.tipocalcolo)]->setChecked(true);
    primariga = 1;
    VScroll1->setValue(1);
    VScroll1_Change();
    if (RegisterCommands* dati = registerCommands())
        dati->showFromFirstUnit();
}

void spese::mostraintestazione(int n)
{
    const seriespese& s = serie();
    spesatotale->setText(s.importospesa[n].toText());
    tipospesa->setText(s.descrizionespesa[n].toText());
    dataspesa->setText(s.datespesa[n].toText());
}

void spese::salva_Click()
{
    scrivifile();
}

bool spese::tienespesa()
{
    if (serie().caricamento == caricamento)
        return true;
    avvisa(messaggiospesasostituita(numero()));
    return false;
}

std::optional<ArchivioSpese> spese::archiviopersalvare(const QString& kind)
{
    // Another condominium's expense is not even checked over the units in use.
    if (!condominioinuso())
        return std::nullopt;
    // What is missing on screen comes first: the guard below only tells of another window.
    erroredati = 1;
    controlla_Click();
    if (erroredati == 1 || !tienespesa())
        return std::nullopt;
    return archivio(kind, true);
}

void spese::scrivifile()
{
    const std::optional<ArchivioSpese> a = archiviopersalvare(gestione);
    if (!a)
        return;
    nomefile = a->percorso(numero());
    if (const auto error = salvaspesa(nomefile, serie(), registro(), numero(), gestione))
        avvisa(error->message);
}

void spese::Option2_Click(int Index)
{
    if (!condominioinuso())
        return;
    aggiornapasso();
    sceltagestione(serie());
    gestione = Index == 1 ? gestionepreventivi : gestionespese;
    esport->setEnabled(Index == 1);
    VScroll2_Change();
}

void spese::VScroll2_Change()
{
    if (!condominioinuso())
        return;
    const int n = numero();
    ns->setText(digitsText(n));
    if (saltacambio == 1) {
        saltacambio = 0;
        return;
    }
    if (n > 1 && serie().importospesa[n - 1].isBlank()) {
        VScroll2->setValue(n - 1);
        return;
    }
    apri_Click();
    seriespese& s = serie();
    // Not read from its file: expense n is started from what the state holds, and is now the
    // expense the state holds.
    if (!spesaletta)
        caricamento = nuovocaricamento(s);
    // A file deleted inside the series: what memory keeps of it is not to be shown over the
    // units of the expense shown before; n starts anew, as a number without a file.
    if (!spesaletta && filemancante(n))
        s.importospesa[n] = Value(QString());
    if (s.importospesa[n].isBlank()) {
        spesatotale->clear();
        tipospesa->clear();
        dataspesa->clear();
        for (QLabel* label : spe)
            if (label)
                label->clear();
        // A new expense: the payment dates in memory belong to the expense shown before.
        svuotapagamenti(s, registro().unitsInUse());
    } else if (!spesaletta) {
        // Typed for n but not saved: the boxes show n's own header, not the one of the expense
        // shown before (the shares and the save take the amount from the box), and that
        // expense's payment dates are not n's.
        mostraintestazione(n);
        svuotapagamenti(s, registro().unitsInUse());
    }
    ripartizione();
    contaspese();
}

bool spese::filemancante(int n)
{
    if (nomefile.isEmpty())
        return false;
    const std::optional<ArchivioSpese> a = archivio(gestione, false);
    if (!a || QFileInfo::exists(a->percorso(n)) || !archiviatedopo(*a, n))
        return false;
    avvisa(messaggiospesamancante(*a, n));
    return true;
}

void spese::contaspese()
{
    if (gestione.isEmpty())
        return;
    const std::optional<ArchivioSpese> a = archivio(gestione, false);
    if (!a) {
        primalibera = 1;
        return;
    }
    const ConteggioSpese c = vemiro::contaspese(*a);
    if (c.file > 0)
        totspe->setText(digitsText(c.file));
    primalibera = c.primalibera.value_or(seriespese::maxspese);
    nomefile = a->percorso(c.primalibera.value_or(seriespese::maxspese));
}

// The copy goes to the first number without a file, never over an existing one.
void spese::ns_Click()
{
    if (!condominioinuso())
        return;
    if (gestione.isEmpty()) {
        avvisa(messaggiogestione());
        return;
    }
    // The copy takes the units of the expense shown: they must still be in the state.
    if (!tienespesa())
        return;
    const std::optional<ArchivioSpese> a = archivio(gestione, true);
    if (!a)
        return;
    const ConteggioSpese c = vemiro::contaspese(*a);
    if (!c.primalibera) {
        msgbox(QStringLiteral("Sono già archiviate %1 spese: non è possibile aggiungerne altre.")
                   .arg(seriespese::maxspese),
               style::Exclamation, identity().titolocontrollo);
        return;
    }
    const int n = numero();
    const int m = *c.primalibera;
    seriespese& s = serie();
    copiaintestazione(s, n, m);
    saltacambio = 1;
    VScroll2->setValue(m);
    saltacambio = 0;
    ns->setText(digitsText(m));
    mostraintestazione(m);
    svuotapagamenti(s, registro().unitsInUse());
    ripartizione();
    scrivifile();
    contaspese();
}

// The budget expense on screen is saved as the actual expense with its number, then the window
// moves to the actual series.
void spese::esport_Click()
{
    const std::optional<ArchivioSpese> a = archiviopersalvare(gestionespese);
    if (!a)
        return;
    const int n = numero();
    const QString path = a->percorso(n);
    if (QFileInfo::exists(path)) {
        const int answer =
            msgbox(QStringLiteral("La spesa n.%1 è già archiviata tra le spese effettuate "
                                  "(\"%2\"): sostituirla con quella prevista?")
                       .arg(numberText(n), QDir::toNativeSeparators(path)),
                   style::YesNo | style::Question, identity().titolocontrollo);
        if (answer == answerNo)
            return;
    }
    svuotapagamenti(serie(), registro().unitsInUse());
    if (const auto error = salvaspesa(path, serie(), registro(), n, gestionespese)) {
        avvisa(error->message);
        return;
    }
    gestione = gestionespese;
    nomefile = path;
    esportato = 1;
    esport->setEnabled(false);
    Option2[2]->setChecked(true);
}

} // namespace vemiro
