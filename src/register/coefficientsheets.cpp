#include "coefficientsheets.h"

namespace vemiro
{

namespace
{

constexpr double rowHeight = 255;
constexpr double rowStep = 240;
constexpr double firstRowTop = 840;

QString label1(int index)
{
    return QStringLiteral("Label1(%1)").arg(index);
}

// A column of scale rows starting at the first row's top, indexes counted from `first`.
void addRows(std::vector<CoefficientLabel>& labels, int first, double left, double width,
             double top, std::initializer_list<const char*> captions)
{
    int index = first;
    for (const char* caption : captions) {
        labels.push_back({label1(index), left, top, width, rowHeight, QString::fromUtf8(caption),
                          CoefficientLabel::ScaleRow});
        ++index;
        top += rowStep;
    }
}

CoefficientSheet destinazione()
{
    CoefficientSheet sheet{"coeffdestinazione", "Coefficienti di destinazione", "destinazione", {}};
    addRows(sheet.labels, 0, 360, 3735, firstRowTop,
            {"  1) negozi (secondo mercato)......................1,30",
             "  2) camere...................................................1,00",
             "  3) servizi (cucina, bagno, ripostigli).............0,90",
             "  4) corridoi, disimpegni.................................0,80",
             "  5) logge chiuse da tre pareti...................0,50-0,35",
             "  6) cantine e soffitte.................................0,45-0,30",
             "  7) balconi coperti........................................0,30",
             "  8) balconi scoperti......................................0,25",
             "  9) terrazzi a livello.......................................0,22",
             "10) giardini e aree di rispetto...................0,15-0,10"});
    sheet.labels.push_back(
        {label1(10), 4320, 840, 4815, 855,
         QString::fromUtf8(
             " NOTA: per la presenza di servitù sull'ambiente si potrà ridurre il coefficiente "
             "secondo la gravità di essa, così come per terrazzi e giardini molto estesi rispetto "
             "alla superficie dell'alloggio e rispetto all'effettivo grado di utilizzazione e di "
             "godimento.")});
    return sheet;
}

CoefficientSheet piano()
{
    CoefficientSheet sheet{"coeffpiano", "Coefficienti di piano", "piano", {}};
    sheet.labels.push_back({label1(0), 360, 840, 3735, rowHeight, "Fabbricati con ascensore",
                            CoefficientLabel::Heading});
    addRows(sheet.labels, 1, 360, 3735, 1080,
            {"1) piano scantinato...........................................0,75",
             "2) piano terreno................................................0,85",
             "3) piano rialzato................................................0,90",
             "4) primo piano...................................................0,95",
             "5) piani successivi............................................1,00"});
    sheet.labels.push_back({label1(6), 4200, 840, 3735, rowHeight, "Fabbricati senza ascensore",
                            CoefficientLabel::Heading});
    addRows(sheet.labels, 7, 4200, 3735, 1080,
            {"1) piano scantinato...........................................0,75",
             "2) piano terreno................................................0,85",
             "3) piano rialzato................................................0,90",
             "4) primo piano...................................................1,00",
             "5) piani successivi..............decrescente fino a 0,90",
             "6) ultimo piano..................................................0,90"});
    // The label array has no member 13.
    sheet.labels.push_back(
        {label1(14), 360, 2640, 7575, 615,
         QString::fromUtf8(
             "NOTA: per gli ambienti sotto terrazzo si opera una detrazione di 0,03 e per gli "
             "ambienti sotto tetto e per particolari servitù (lavatoi, cabine) si detrae 0,02. I "
             "coefficienti valgono per edifici di un numero di piani non elevato, in caso "
             "contrario si deve considerare il mercato della zona.")});
    return sheet;
}

CoefficientSheet orientamento()
{
    CoefficientSheet sheet{"coefforientamento", "Coefficienti di orientamento", "orientamento", {}};
    addRows(
        sheet.labels, 0, 360, 5175, firstRowTop,
        {"1) quadrante sud-est/sud-ovest................................................1,00-0,97",
         "2) quadrante nord-est/sud-est o nord-ovest/sud-ovest.............0,97-0,90",
         "3) quadrante nord-ovest/nord-est.............................................0,90-0,80",
         "4) ambienti senza "
         "finestre...............................................................0,75"});
    sheet.labels.push_back(
        {label1(4), 5640, 840, 3495, 1455,
         "NOTE: con questo coefficiente si considerano tutti i vantaggi e gli svantaggi derivanti "
         "all'ambiente dalla posizione rispetto ai punti cardinali. Indipendentemente dalle altre "
         "caratteristcihe del locale vanno valutati: quantità di sole, di luce, di calore, di "
         "eventuali correnti d'aria e venti."});
    return sheet;
}

CoefficientSheet prospetto()
{
    CoefficientSheet sheet{"coeffprospetto", "Coefficienti di prospetto", "prospetto", {}};
    addRows(sheet.labels, 0, 360, 3735, firstRowTop,
            {"1) su giardini, panorami, strade.................1,00-0,95",
             "2) su zone di rispetto................................0,90-0,85",
             "3) su cortili......................................................0,85",
             "4) su chiostrine...............................................0,80",
             "5) locali senza finestre, cantinati.....................0,75"});
    sheet.labels.push_back(
        {label1(5), 4200, 840, 4935, 1455,
         QString::fromUtf8(
             "NOTE: vanno considerati i benefici che derivano all'ambiente dall'apertura su una "
             "facciata piuttosto che su di un altra dell'edificio e quindi dalla visuale più o "
             "meno libera e panoramica. I vantaggi connessi con l'altezza dalla quota stradale "
             "vanno considerati nel coefficiente di piano. I maggiori o minori benefici devono "
             "riferirsi ad un assetto edilizio stabile già realizzato o da realizzare sulla base "
             "di precidi vincoli urbanistici.")});
    return sheet;
}

CoefficientSheet luminosita()
{
    CoefficientSheet sheet{QString::fromUtf8("coeffluminosità"),
                           QString::fromUtf8("Coefficienti di luminosità"),
                           QString::fromUtf8("luminosità"),
                           {}};
    addRows(sheet.labels, 0, 360, 3735, firstRowTop,
            {"1) per k=1/6 o maggiore..................................1,000",
             "2) per k=1/7....................................................0,965",
             "3) per k=1/8....................................................0,940",
             "4) per k=1/9....................................................0,920",
             "5) per k=1/10..................................................0,900",
             "6) per spazi aperti (balconi, ecc.).....................1,000"});
    sheet.labels.push_back({label1(6), 4200, 840, 3735, 735,
                            "NOTE: per k bisogna intendere il rapporto tra superficie "
                            "illuminante (apertura delle finestre) e superficie illuminata "
                            "(ampiezza del rispettivo vano)."});
    return sheet;
}

CoefficientSheet globale()
{
    return {"coeffglobale",
            QString::fromUtf8("Coefficienti di funzionalità globale"),
            QString::fromUtf8("funzionalità globale"),
            {{"Label", 360, 840, 4815, 1095,
              QString::fromUtf8(
                  " Va valutato un coefficiente tra 1,00 e 0,90 nei casi in cui gli standards non "
                  "si siano rispettati o vi siano gradi diversi di funzionalità. Ad esempio se si "
                  "verificano anomalie tra percentuali di superficie utile di stanze e percentuale "
                  "di superficie di disimpegni nonchè differenze di criteri distributivi.")}}};
}

CoefficientSheet volume()
{
    return {"coeffvolume",
            "Coefficienti di volume",
            "volume",
            {{"Label", 360, 840, 4935, 1095,
              QString::fromUtf8(
                  "Va indicato sempre 1,00 salvo il caso eccezionale in cui il divario tra le "
                  "altezze nette delle unità immobiliari sia superiore a cm.5. In questo caso va "
                  "introdotto un coefficiente di volume i cui valori siano proporzionali ai "
                  "rapporti tra le altezze minori e quella massima dei vari piani.")}}};
}

} // namespace

const std::vector<CoefficientSheet>& coefficientSheets()
{
    static const std::vector<CoefficientSheet> sheets{
        destinazione(), piano(), orientamento(), prospetto(), luminosita(), globale(), volume()};
    return sheets;
}

} // namespace vemiro
