#include "frametables.h"

#include <array>

namespace vemiro::frame
{

namespace
{

// The longest text the notice window prints on one line.
constexpr int lunghezzamassima = 85;

const std::array<QStringList, windowCount>& helpLines()
{
    static const std::array<QStringList, windowCount> lines = {
        QStringList{
            "- Aprire un file archiviato per prelevare eventuali dati immessi;",
            "- cliccare sul singolo numero d'ordine per copiare i dati del rigo precedente;",
            "- digitare il segno + per copiare il singolo dato del rigo precedente;",
            "- visualizzare i dati successivi con le barre di scorrimento verticale;",
            "- seguire le indicazioni in linea nella casella gialla in basso;",
            "- effettuare il controllo dei dati immessi cliccando sul tasto ABC."},
        QStringList{
            "- Scegliere la gestione dei preventivi o delle spese cliccando nelle apposite "
            "caselle;",
            "- aprire un file archiviato per prelevare i dati;",
            "- immettere ulteriori dati o modificare quelli esistenti nelle caselle bianche;",
            "- scegliere la tipologia di calcolo delle spese;",
            "- esportare i dati da un preventivo alle spese cliccando sulla freccia nera;",
            "- visualizzare tutti i dati con le barre di scorrimento verticale;",
            "- seguire le indicazioni in linea nella casella gialla in basso;",
            "- effettuare il controllo dei dati immessi cliccando sul tasto ABC."},
        QStringList{"- La finestra è di sola lettura;",
                    "- visualizzare la casistica presente nel programma con la barra di "
                    "scorrimento verticale;",
                    "- la ripartizione è desunta dalla normativa vigente e dagli attuali accordi "
                    "sindacali nazionali;",
                    "- stampare tutta la casistica se necessario."},
        QStringList{"- Scegliere il tipo di gestione dei dati (preventivi o spese);",
                    "- aprire un file archiviato per prelevare i dati;",
                    "- digitare le eventuali date di pagamento o di sollecito;",
                    "- visualizzare ulteriori dati con le barre di scorrimento verticali;",
                    "- seguire le indicazioni in linea nella casella gialla in basso;",
                    "- effettuare il controllo dei dati immessi cliccando sul tasto ABC."},
        QStringList{"La finestra è di sola lettura:",
                    "- cliccare su uno dei 15 tasti gialli per visualizzare le informazioni "
                    "richieste;",
                    "- visualizzare nella casella gialla in basso a quale situazione si riferisce "
                    "l'informazione;",
                    "- cliccare sul tasto 'Guida in linea' per visualizzare gli articoli del "
                    "Codice Civile e delle Disposizioni di Attuazione."},
        QStringList{
            "- Aprire un file archiviato con i dati dei condomini (Vemiro-dati-...);",
            "- digitare o correggere i dati spostandosi con il tasto TAB, o con il mouse, nei "
            "campi;",
            "- la data dell'avviso viene impostata in automatico, ma è modificabile;",
            "- aprire un file archiviato per prelevare, eventualmente, i dati registrati "
            "(Vemiro-avvisi-...);",
            QStringLiteral("- non digitare dati più lunghi di  %1 spazi per la stampa;")
                .arg(lunghezzamassima),
            "- seguire le indicazioni in linea nella casella gialla in basso;",
            "- effettuare il controllo dei dati immessi cliccando sul tasto ABC."},
        QStringList{
            "- Scegliere uno degli argomenti elencati sulla sinistra della finestra;",
            "- visualizzare le sentenze disponibili usando la barra di scorrimento orizzontale;",
            "- stampare la singola sentenza cliccando sul tasto Stampa;",
            "- stampare tutte le sentenze dell'argomento scelto cliccando su File nella barra "
            "del menu;",
            "- visualizzare il numero di sentenze disponibili nella casella gialla."},
        QStringList{
            "La finestra è di sola lettura:", "- stampare la bozza di regolamento su Word;",
            "- integrarla e/o modificarla e, quindi stamparla e/o archiviarla, sempre con Word."},
        QStringList{
            "La finestra è di sola lettura:",
            "- scegliere un modello nell'elenco sulla sinistra per visualizzarne il testo;",
            "- stampare il modello visualizzato su Word cliccando sul tasto Stampa;",
            "- completarlo e/o modificarlo e, quindi stamparlo e/o archiviarlo, sempre con Word."},
    };
    return lines;
}

} // namespace

QString helpText(int numerofinestra)
{
    return helpLines().at(std::clamp(numerofinestra, 1, windowCount) - 1).join(u'\r');
}

} // namespace vemiro::frame
