// The library's shipped texts: each subject's rulings and their form, template titles, bodies.
#include "library/tabellamodelli.h"
#include "library/tabellasentenze.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QHash>
#include <QTest>

using namespace vemiro;

namespace
{

const QString beforeReform =
    QStringLiteral(" (principio espresso prima della riforma del condominio del 2012)");

struct Source {
    bool beforeReform = false;
    QString citation;
    QString pages;
};

// The notes on later law that follow a ruling's principle, by subject and number, in order.
QHash<QPair<int, int>, QStringList> laterNotes()
{
    QHash<QPair<int, int>, QStringList> notes;
    QFile file(qEnvironmentVariable("VEMIRO_TEST_SOURCE") +
               QStringLiteral("/resources/library/aggiornamenti.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return notes;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList f = lines[n].split(u'\t');
        if (f.size() != 2)
            continue;
        for (const QString& ruling : f[0].split(u' ', Qt::SkipEmptyParts))
            notes[{ruling.section(u'/', 0, 0).toInt(), ruling.section(u'/', 1).toInt()}] << f[1];
    }
    return notes;
}

// Where each ruling comes from, kept beside the texts: subject and number to its source.
QHash<QPair<int, int>, Source> sources()
{
    QHash<QPair<int, int>, Source> found;
    QFile file(qEnvironmentVariable("VEMIRO_TEST_SOURCE") +
               QStringLiteral("/resources/library/sentenze-fonti.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return found;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList f = lines[n].split(u'\t');
        if (f.size() == 5)
            found.insert({f[0].toInt(), f[1].toInt()}, {!f[2].isEmpty(), f[3], f[4]});
    }
    return found;
}

const char* const partTitles[] = {
    "aggiornamento del canone",
    "contratto di comodato d'uso gratuito",
    "contratto preliminare di compravendita",
    "conferimento diritto di abitazione",
    "contratto di superficie",
    "costituzione di usufrutto oneroso",
    "contratto d'uso",
    "aumento canone per opere straordinarie",
    "assegnazione posti auto in locazione",
    "assegnazione posti auto in uso esclusivo",
    "assegnazione posti auto in uso turnario",
    "diffida occupazione spazio comune",
    "contratto di locazione ad uso abitativo transitorio",
    "contratto di locazione box auto",
    "comunicazione di sublocazione o di cessione di contratto",
    "contratto di locazione abitativa agevolata",
    "comunicazione di locazione (questore e commissariato p.s.)",
    "comunicazione di nuova locazione ad uso abitazione",
    "comunicazione di sublocazione parziale ad uso abitazione",
    "comunicazione di vendita immobile ad uso non abitativo",
    "comunicazione dell'amministratore di pericolo nello stabile",
    "comunicazione dell'amministratore di sospensione di un impianto",
    "contratto affitto d'azienda",
    "contratto di locazione libero",
    "contratto di locazione commerciale",
    "dati sul rapporto di lavoro del portiere",
    "denuncia immobile non locato",
    "denuncia di inizio attività",
    "denuncia di sinistro all'assicurazione",
    "dichiarazione di rapporto di lavoro",
    "diniego di rinnovo contratto di locazione ad uso abitativo di prima scadenza",
    "diniego di rinnovo di contratto ad uso non abitativo alla prima scadenza",
    "disciplina della sosta veicoli in cortile",
    "disdetta di locazione abitativa",
    "disdetta di locazione ad uso non abitativo",
    "dissenso dei condomini rispetto alle liti",
    "divieto di parcheggio di autoveicoli nel cortile condominiale",
    "divieto di immissione di fumo e odori",
    "divieto di emissione di rumori",
    "dizionario tecnico",
    "incarico di vendita all'agenzia",
    "lettera di sollecito per morosità",
    "lettera al portiere per il rinnovo della licenza",
    "lettera all'amministratore uscente per documentazione",
    "lettera di assunzione dell'incarico di amministratore",
    "lettera di un condomino per l'uso dell'ascensore",
    "lettera di contestazione al portiere",
    "lettera di dimissioni dell'amministratore",
    "lettera di licenziamento del portiere per inadempienze",
    "lettera di licenziamento del portiere per decisione assembleare",
    "lettera di trasmissione del verbale",
    "lettera di trasmissione verbale per lite",
    "locazione abitativa per studenti",
    "locazione abitativa (canale concertato)",
    "locazione per uso esclusivo ufficio",
    "prelazione per vendita di immobile",
    "recesso del conduttore da locazione di immobile ad uso diverso",
    "ricevuta d'affitto",
    "ricevuta di pagamento occupanti senza titolo",
    "richiesta all'amministratore di apertura conto corrente",
    "richiesta all'amministratore di visionare i documenti giustificativi delle spese",
    "richiesta di convocazione di assemblea per installazione di impianto ascensore",
    "richiesta di pagamento contributi condominiali",
    "ricorso per la nomina di un amministratore proposto da un condomino",
    "ricorso per la revoca dell'amministratore",
    "verbale di riconsegna",
    "verbale di assemblea di prima convocazione",
    "verbale di assemblea di seconda convocazione"};

} // namespace

class TestTesti : public QObject
{
    Q_OBJECT
private slots:
    void subjectsAndCounts_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        const struct {
            const char* name;
            int count;
        } table[] = {{"Abbaini, mansarde, tetto", 11},
                     {"Abitabilità", 2},
                     {"Abuso", 5},
                     {"Acqua potabile", 6},
                     {"Amministratore", 24},
                     {"Animali", 11},
                     {"Antenna", 18},
                     {"Appalto", 10},
                     {"Ascensore", 18},
                     {"Assemblea", 62},
                     {"Assicurazione", 10},
                     {"Automezzi", 31},
                     {"Azioni giudiziarie", 26},
                     {"Balconi", 8},
                     {"Barriere architettoniche", 11},
                     {"Canne fumarie", 2},
                     {"Compravendita, proprietà, locazioni", 16},
                     {"Danni, difetti e riparazioni", 9},
                     {"Distanze", 4},
                     {"Facciate dell'edificio", 24},
                     {"Fognature e pluviali", 9},
                     {"Giardini, cortili, viali, passi carrabili", 16},
                     {"Impermeabilizzazioni", 4},
                     {"Innovazioni, sopraelevazioni", 4},
                     {"Lastrico solare, terrazza", 17},
                     {"Portierato", 13},
                     {"Responsabilità civile, immissioni moleste", 17},
                     {"Ripartizione delle spese", 21},
                     {"Riscaldamento centrale", 32},
                     {"Scale", 13},
                     {"Soffitti, volte e solai", 11},
                     {"Spese amministrative, spese urgenti", 7},
                     {"Suolo, recinzioni, muri, intercapedini", 8},
                     {"Tabelle millesimali, revisione, regolamento", 23},
                     {"Usufrutto, usucapione", 5},
                     {"Varie (comunione, conto corrente)", 3}};
        int i = 0;
        for (const auto& row : table) {
            ++i;
            QTest::addRow("%d", i) << i << QString::fromUtf8(row.name) << row.count;
        }
    }

    // Each subject's rulings fill slots 1 to its count, with nothing after them.
    void subjectsAndCounts()
    {
        QFETCH(int, subject);
        QFETCH(QString, name);
        QFETCH(int, count);
        const TabellaSentenze tabella = TabellaSentenze::caricata();
        QCOMPARE(tabella.argomento(subject), name);
        QCOMPARE(tabella.conta(subject), count);
        for (int j = 1; j <= count; ++j)
            QVERIFY2(!tabella.sentenza(subject, j).isEmpty(), qPrintable(QString::number(j)));
        QVERIFY(tabella.sentenza(subject, count + 1).isEmpty());
    }

    void totalIs511() { QCOMPARE(TabellaSentenze::caricata().totale(), 511); }

    // Principle, the notes that say it rests on earlier law, " - (", the citation exactly as its
    // source gives it, ")"; one paragraph.
    void everyRulingHasItsForm()
    {
        const TabellaSentenze tabella = TabellaSentenze::caricata();
        const auto traced = sources();
        QCOMPARE(traced.size(), 511);
        const auto notes = laterNotes();
        QVERIFY(!notes.isEmpty());
        for (int i = 1; i <= TabellaSentenze::argomenti; ++i) {
            for (int j = 1; j <= tabella.conta(i); ++j) {
                const QString where = QStringLiteral("ruling %1/%2").arg(i).arg(j);
                const QString text = tabella.sentenza(i, j);
                QVERIFY2(traced.contains({i, j}), qPrintable(where));
                const Source& source = traced[{i, j}];
                QVERIFY2(!source.pages.isEmpty(), qPrintable(where));
                QString tail = QStringLiteral(" - (") + source.citation + u')';
                const QStringList later = notes.value({i, j});
                for (auto note = later.crbegin(); note != later.crend(); ++note)
                    tail.prepend(QStringLiteral(" (") + *note + u')');
                if (source.beforeReform)
                    tail.prepend(beforeReform);
                QVERIFY2(text.endsWith(tail), qPrintable(where));
                const QString principle = text.chopped(tail.size());
                QVERIFY2(!principle.endsWith(beforeReform), qPrintable(where));
                QVERIFY2(!principle.contains(QStringLiteral("(nota di aggiornamento")),
                         qPrintable(where));
                QVERIFY2(text.size() >= 113 && text.size() <= 2023, qPrintable(where));
                QVERIFY2(text == text.trimmed(), qPrintable(where));
                for (QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')})
                    QVERIFY2(!text.contains(c), qPrintable(where));
                QVERIFY2(!toCp1252(text).unencodable, qPrintable(where));
            }
        }
    }

    void rulingsUnderTwoSubjects()
    {
        const TabellaSentenze tabella = TabellaSentenze::caricata();
        QCOMPARE(tabella.sentenza(8, 9), tabella.sentenza(13, 17));
        QCOMPARE(tabella.sentenza(13, 7), tabella.sentenza(16, 2));
    }

    void templateTitles()
    {
        const TabellaModelli tabella = TabellaModelli::caricata();
        int k = 0;
        for (const char* title : partTitles) {
            ++k;
            QCOMPARE(tabella.titolimodelli(k), QString::fromUtf8(title));
        }
        QCOMPARE(k, TabellaModelli::modelli);
        for (int none : {0, 69, 70})
            QCOMPARE(tabella.titolimodelli(none), QString());
    }

    void templateBodies_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= TabellaModelli::modelli; ++k)
            QTest::addRow("%02d", k) << k;
    }

    // Lines joined by CR LF, none after the last, no empty line except the first of template 2.
    void templateBodies()
    {
        QFETCH(int, k);
        if (!QFile::exists(TabellaModelli::percorsotesto(k)))
            QSKIP("the body's file is not in the program yet");
        const QString body = TabellaModelli::caricata().testimodelli(k);
        QVERIFY(!body.isEmpty());
        QVERIFY(!body.endsWith(u'\n') && !body.endsWith(u'\r'));
        const QStringList lines = body.split(QStringLiteral("\r\n"));
        for (int n = 0; n < lines.size(); ++n) {
            const QString& line = lines[n];
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'),
                     qPrintable(QString::number(n)));
            QVERIFY2(!line.isEmpty() || (k == 2 && n == 0), qPrintable(QString::number(n)));
        }
        QCOMPARE(lines.first().isEmpty(), k == 2);
        QVERIFY2(!toCp1252(body).unencodable, "a character outside Windows-1252");
    }

    void bodiesOutsideTheTemplatesAreEmpty()
    {
        const TabellaModelli tabella = TabellaModelli::caricata();
        for (int none : {0, 69, 70, -1, 71})
            QCOMPARE(tabella.testimodelli(none), QString());
    }
};

QTEST_MAIN(TestTesti)
#include "test_testi.moc"
