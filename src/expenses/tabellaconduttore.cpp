#include "tabellaconduttore.h"

#include <algorithm>
#include <iterator>

namespace vemiro
{

namespace
{

struct Gruppo {
    const char* tipologia;
    int ultimavoce;
};

const Gruppo gruppi[] = {{"Amministrazione", 2},
                         {"Ascensore", 8},
                         {"Autoclave", 14},
                         {"Impianti elettrici", 22},
                         {"Impianti di riscaldamento", 28},
                         {"Impianti sportivi", 31},
                         {"Impianto antincendio", 35},
                         {"Impianto televisivo", 37},
                         {"Interno all'appartamento", 46},
                         {"Parti comuni", 59},
                         {"Portierato", 64},
                         {"Pulizia", 73},
                         {"Sgombero neve", 74}};

const char* const spese[tabellaconduttore::numerovoci] = {
    "Tassa occupazione suolo pubblico per passo carrabile",
    "Tassa occupazione suolo pubblico per lavori condominiali",
    "Manutenzione ordinaria e piccole riparazioni",
    "Installazione e manutenzione straordinaria degli impianti",
    "Adeguamento alle nuove disposizioni di legge",
    "Consumi energia elettrica per forza motrice e illuminazione",
    "Tasse annuali per rinnovo licenza d'esercizio",
    "Ispezioni e collaudi",
    "Installazione e sostituzione integrale dell'impianto o di componenti primari (pompa, "
    "serbatoio, elemento rotante, ecc.)",
    "Manutenzione ordinaria",
    "Imposte e tasse di impianto",
    "Forza motrice",
    "Ricarico pressione del serbatoio",
    "Ispezioni, collaudi e lettura contatori",
    "Installazione e sostituzione dell'impianto comune di illuminazione",
    "Manutenzione ordinaria dell'impianto comune di illuminazione",
    "Installazione e sostituzione degli impianti di suoneria e allarme",
    "Manutenzione ordinaria degli impianti di suoneria e allarme",
    "Installazione e sostituzione dei citofoni e videocitofoni",
    "Manutenzione ordinaria dei citofoni e videocitofoni",
    "Installazione e sostituzione di impianti speciali di allarme, sicurezza e simili",
    "Manutenzione ordinaria di impianti speciali di allarme, sicurezza e simili",
    "Installazione e sostituzione degli impianti",
    "Adeguamento degli impianti a leggi e regolamenti",
    "Manutenzione ordinaria degli impianti, compreso il rivestimento refrattario",
    "Pulizia annuale degli impianti e dei filtri e messa a riposo stagionale",
    "Lettura dei contatori",
    "Acquisto combustibile, consumi di forza motrice, energia elettrica e acqua",
    "Installazione e manutenzione straordinaria",
    "Addetti (bagnini, pulitori, manutentori ordinari ecc.)",
    "Consumo di acqua per pulizia e depurazione; acquisto di materiale per la manutenzione "
    "ordinaria (es.: terra rossa)",
    "Installazione e sostituzione dell'impianto",
    "Acquisti degli estintori",
    "Manutenzione ordinaria",
    "Ricarica degli estintori, ispezioni e collaudi",
    "Installazione, sostituzione o potenziamento dell'impianto televisivo centralizzato",
    "Manutenzione ordinaria dell'impianto televisivo centralizzato",
    "Sostituzione integrale di pavimenti e rivestimenti",
    "Manutenzione ordinaria di pavimenti e rivestimenti",
    "Manutenzione ordinaria di infissi e serrande, degli impianti di riscaldamento e sanitario",
    "Rifacimento di chiavi e serrature",
    "Tinteggiatura di pareti",
    "Sostituzione di vetri",
    "Manutenzione ordinaria di apparecchi e condutture di elettricità e dell 'impianto "
    "citofonico",
    "Verniciatura di opere in legno e metallo",
    "Manutenzione straordinaria dell'impianto di riscaldamento",
    "Sostituzione di grondaie, sifoni e colonne di scarico",
    "Manutenzione ordinaria grondaie, sifoni e colonne di scarico",
    "Manutenzione straordinaria di tetti e lastrici solari",
    "Manutenzione ordinaria dei tetti e dei lastrici solari",
    "Manutenzione straordinaria della rete di fognatura",
    "Manutenzione ordinaria della rete di fognatura, compresa la disotturazione dei condotti e "
    "pozzetti",
    "Sostituzioni di marmi, corrimano e ringhiere",
    "Manutenzione ordinaria di pareti, corrimano, ringhiere di scale e locali comuni",
    "Consumo di acqua ed energia elettrica per le parti comuni",
    "Installazione e sostituzione di serrature",
    "Manutenzione delle aree verdi, compresa la riparazione degli attrezzi utilizzati",
    "Installazione di attrezzature quali caselle postali, cartelli segnalatori bidoni, "
    "armadietti per contatori, zerbini, ecc.",
    "Manutenzione ordinaria di attrezzature quali caselle postali, cartelli segnalatori, "
    "bidoni, armadietti per contatori, ecc.",
    "Trattamento economico del portiere e del sostituto, compresi contributi previdenziali e "
    "assicurativi, liquidazione, ecc.",
    "Materiale per le pulizie",
    "Eventuale alloggio del portiere (pari all'indennità sostitutiva prevista nel c.n.l.)",
    "Manutenzione ordinaria della guardiola",
    "Manutenzione straordinaria della guardiola",
    "Spese per l'assunzione dell'addetto",
    "Trattamento economico dell'addetto, compresi contributi previdenziali e assicurativi, "
    "accantonamento liquidazione, ecc.",
    "Spese per il conferimento dell'appalto a ditta",
    "Spese per le pulizie appaltate a ditta",
    "Materiale per le pulizie",
    "Acquisto e sostituzione macchinari per la pulizia",
    "Manutenzione ordinaria dei macchinari per la pulizia",
    "Derattizzazione e disinfestazione dei locali legati alla raccolta delle immondizie",
    "Disinfezione di bidoni e contenitori di rifiuti",
    "Spese relative al servizio, compresi i materiali d'uso"};

// Items the tenant pays wholly or for 90 %; every other item falls wholly on the landlord.
const int interamenteconduttore[] = {1,  3,  6,  8,  10, 12, 13, 14, 16, 18, 20, 22, 25, 26, 27,
                                     28, 30, 31, 34, 35, 37, 39, 40, 41, 42, 43, 44, 45, 48, 50,
                                     52, 54, 55, 57, 59, 61, 66, 68, 69, 71, 72, 73, 74};
const int novantapercentoconduttore[] = {60, 62, 63};

bool contiene(const int* first, const int* last, int voce)
{
    return std::find(first, last, voce) != last;
}

} // namespace

tabellaconduttore::tabellaconduttore()
{
    int voce = 1;
    for (const Gruppo& gruppo : gruppi)
        for (; voce <= gruppo.ultimavoce; ++voce)
            tipologia[voce] = QString::fromUtf8(gruppo.tipologia);
    for (voce = 1; voce <= numerovoci; ++voce) {
        spesa[voce] = QString::fromUtf8(spese[voce - 1]);
        if (contiene(std::begin(interamenteconduttore), std::end(interamenteconduttore), voce))
            percentualeconduttore[voce] = Value(100);
        else if (contiene(std::begin(novantapercentoconduttore),
                          std::end(novantapercentoconduttore), voce))
            percentualeconduttore[voce] = Value(90);
        percentualelocatore[voce] = Value(100 - percentualeconduttore[voce].toNumberOr0());
    }
}

} // namespace vemiro
