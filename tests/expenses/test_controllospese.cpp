// The expense data check: its first fault, dates that are calendar days, the guidance line.
#include "expensebuilder.h"
#include "expenses/controllospese.h"

#include "platform/messagebox.h"

#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// A window with everything entered: amount, description, date, kind, the given type.
StatoFinestraSpese complete(int tipo)
{
    // Every field is non-empty and gestionescelta is true. A row that changes nothing therefore
    // gets past all the window checks and reaches the checks on the units and the calculation
    // type.
    StatoFinestraSpese f;
    f.spesatotale = QStringLiteral("1.000");
    f.tipospesa = QStringLiteral("pulizia scale");
    f.dataspesa = QStringLiteral("15/01/2026");
    f.gestione = QStringLiteral("spese");
    f.gestionescelta = true;
    // tiposcelto carries the same tipo that firstFault also stores in s.tipocalcolo, so the window
    // and the series agree on the type.
    f.tiposcelto = tipo;
    return f;
}

// Changes the complete window by a short code: "-importo", "-tipospesa", "-data", "-gestione",
// "-opzione" (no kind option selected, the variable kept), "importo=TEXT", "data=TEXT".
StatoFinestraSpese window(int tipo, const QString& change)
{
    // Each call applies exactly one change. An empty or unrecognised code leaves the window
    // complete, and rows whose change is "" rely on that.
    StatoFinestraSpese f = complete(tipo);
    // The prefixed codes are matched first. section(u'=', 1) keeps everything after the first '=',
    // so "importo=1,7e308" stores "1,7e308".
    if (change.startsWith(QLatin1String("importo=")))
        f.spesatotale = change.section(u'=', 1);
    else if (change.startsWith(QLatin1String("data=")))
        f.dataspesa = change.section(u'=', 1);
    else if (change == QLatin1String("-importo"))
        f.spesatotale.clear();
    else if (change == QLatin1String("-tipospesa"))
        f.tipospesa.clear();
    else if (change == QLatin1String("-data"))
        f.dataspesa.clear();
    else if (change == QLatin1String("-gestione"))
        f.gestione.clear();
    else if (change == QLatin1String("-opzione"))
        f.gestionescelta = false;
    return f;
}

// Per-unit messages begin with this heading for unit 2, and each row appends its own instruction.
// Lines inside a message are separated by '\r', as in the no-units message.
const QString unit2Without = QStringLiteral("Condomino n. 2:\r");

} // namespace

// Each _data slot fills a table of rows, and QtTest runs the matching test slot once per newRow,
// fetching that row's columns.
class TestControllospese : public QObject
{
    Q_OBJECT
private slots:
    void firstFault_data();
    void firstFault();
    void dateIsACalendarDay_data();
    void dateIsACalendarDay();
    void guidance_data();
    void guidance();
};

// Each row gives a calculation type, a window change, the units passed to buildUnits, and the
// expected first message and icon. The rows fix the order in which controllaspese reports faults.
void TestControllospese::firstFault_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("message"); // empty: the check passes
    // The icon is compared as an int against the style constants. Passing rows put 0 here, and
    // that value is never compared.
    QTest::addColumn<int>("icon");
    using namespace style;

    // This row also removes the amount, yet expects the missing-units message. So the lack of
    // units is reported ahead of any window fault, and with Exclamation rather than Critical.
    QTest::newRow("no units, whatever else is missing")
        << 0 << "-importo"
        << ""
        << "Non esistono dati riconosciuti:\r- per procedere è necessario avere un elenco di "
           "condomini;\r- prelevarli dall'archivio o tornare alla finestra Dati per digitarli."
        << Exclamation;
    QTest::newRow("amount") << 1 << "-importo"
                            << "#1|#1000"
                            << "Digitare la somma da ripartire." << Critical;
    // A missing description is the only window fault reported with Exclamation. Amount, date and
    // kind all use Critical.
    QTest::newRow("description") << 1 << "-tipospesa"
                                 << "#1|#1000"
                                 << "Digitare il tipo di spesa." << Exclamation;
    QTest::newRow("date") << 1 << "-data"
                          << "#1|#1000"
                          << "Digitare la data della spesa." << Critical;
    // The date is well-formed but is not a real day. The message quotes the text exactly as typed.
    QTest::newRow("a date that is no calendar day comes before the kind")
        << 1 << "data=31/02/2026"
        << "#1|#1000"
        << "La data della spesa (\"31/02/2026\") non è una data valida: digitarla nel formato "
           "gg/mm/aaaa."
        << Critical;
    QTest::newRow("kind") << 1 << "-gestione"
                          << "#1|#1000"
                          << "Scegliere il tipo di gestione dei dati (preventivi o spese)."
                          << Critical;
    // Type 0 with a complete window means no calculation type was chosen.
    QTest::newRow("type") << 0 << ""
                          << "#1|#1000"
                          << "Scegliere il tipo di calcolo per la ripartizione delle spese."
                          << Critical;
    QTest::newRow("nobody takes part") << 1 << ""
                                       << "#0|#500;|#500"
                                       << "Scegliere i condomini che partecipano alla "
                                          "ripartizione della spesa."
                                       << Critical;
    // Under type 6 the check passes even with no participating unit, unlike the type-1 row above.
    QTest::newRow("type 6 needs no participant") << 6 << ""
                                                 << "#0|#500||||#1|0;#0|#500||||#0|100"
                                                 << "" << 0;
    // For the same unit under type 2, a missing fixed percentage is reported before missing
    // millesimi.
    QTest::newRow("type 2: percentage before millesimi")
        << 2 << ""
        << "#1|#500|10;#1|~|~;#1|#500|" << unit2Without + "- digitare la percentuale fissa."
        << Critical;
    // Millesimi are required of a unit even when it does not take part.
    QTest::newRow("a non-participant without millesimi stops the check")
        << 1 << ""
        << "#1|#500;#0|~" << unit2Without + "- digitare i millesimi." << Critical;
    // Entered zero millesimi count as present. Only a sum of zero over the participants fails, as
    // a later row shows.
    QTest::newRow("0 millesimi are entered") << 1 << ""
                                             << "#1|#500;#0|#0"
                                             << "" << 0;
    QTest::newRow("type 5: floor")
        << 5 << ""
        << "#1|#500||1;#1|#500||~" << unit2Without + "- digitare i millesimi di piano." << Critical;
    QTest::newRow("type 3: volume")
        << 3 << ""
        << "#1|#500|||#1;#1|#500|||" << unit2Without + "- digitare la cubatura." << Critical;
    QTest::newRow("type 4: radiant surface")
        << 4 << ""
        << "#1|#500|||#1;#1|#500|||~" << unit2Without + "- digitare la superficie radiante."
        << Critical;
    // Under type 6, unit 3's missing millesimi are reported before unit 2's missing two-thirds
    // percentage. So millesimi are checked across all units first.
    QTest::newRow("type 6: millesimi of unit 3 before two thirds of unit 2")
        << 6 << ""
        << "#0|#500||||#1|0;#0|#500||||#0|;#0|~||||#0|100"
        << "Condomino n. 3:\r- digitare i millesimi." << Critical;
    QTest::newRow("type 6: two thirds")
        << 6 << ""
        << "#0|#500||||#1|0;#0|#500||||#0|;#0|#1||||#0|100"
        << unit2Without + "- digitare la percentuale dei millesimi che partecipa per due terzi."
        << Critical;
    QTest::newRow("zero millesimi cannot be distributed")
        << 1 << ""
        << "#1|#0;#1|#0"
        << "I millesimi dei condomini che partecipano alla spesa sommano a zero: la spesa non "
           "può essere ripartita."
        << Critical;
    QTest::newRow("millesimi that are not a number")
        << 1 << ""
        << "#1|#500;#1|tre" << unit2Without + "- i millesimi non sono un numero." << Critical;
    // 1,7e308 is close to the largest double (about 1.8e308). Multiplying it by the units' values
    // therefore overflows, and the check refuses the amount instead of yielding shares.
    QTest::newRow("an absurd amount overflows the shares")
        << 5 << "importo=1,7e308"
        << "#1|#600||500;#1|#400||500"
        << "La somma da ripartire o i valori dei condomini sono troppo grandi: la spesa non può "
           "essere ripartita."
        << Critical;
    QTest::newRow("everything in place") << 2 << ""
                                         << "#1|#500|10;#1|#500|0"
                                         << "" << 0;
}

// The series and register are built only when units are given, so the no-units row runs on
// default-constructed objects.
void TestControllospese::firstFault()
{
    QFETCH(int, tipo);
    QFETCH(QString, change);
    QFETCH(QString, units);
    QFETCH(QString, message);
    QFETCH(int, icon);
    seriespese s;
    registrocondominio reg;
    if (!units.isEmpty())
        buildUnits(s, reg, units);
    s.tipocalcolo = Value(tipo);
    // controllaspese returns nullopt when the data passes, otherwise the first fault found.
    const std::optional<ErroreSpese> errore = controllaspese(window(tipo, change), s, reg);
    if (message.isEmpty()) {
        // On an unexpected fault, QVERIFY2 prints its message so the failure shows which check
        // fired.
        QVERIFY2(!errore, qPrintable(errore ? errore->messaggio : QString()));
        return;
    }
    // QVERIFY returns from the slot on failure, so errore is never dereferenced while empty.
    QVERIFY(errore);
    QCOMPARE(errore->messaggio, message);
    QCOMPARE(errore->icona, icon);
}

// The date must be a day of the calendar, written day/month/year as the headings read it.
void TestControllospese::dateIsACalendarDay_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("31 February") << "31/02/2026" << false;
    QTest::newRow("29 February of a common year") << "29/02/2025" << false;
    QTest::newRow("29 February of a leap year") << "29/02/2024" << true;
    // Together with the next row, this covers the Gregorian century rule: a year divisible by 100
    // is a leap year only if it is also divisible by 400.
    QTest::newRow("29 February 1900") << "29/02/1900" << false;
    QTest::newRow("29 February 2000") << "29/02/2000" << true;
    QTest::newRow("day 0") << "00/01/2026" << false;
    QTest::newRow("day 32") << "32/01/2026" << false;
    QTest::newRow("month 13") << "15/13/2026" << false;
    QTest::newRow("month 0") << "15/00/2026" << false;
    QTest::newRow("31 December") << "31/12/2026" << true;
    // One-digit parts, two-digit years, hyphens and dots are all accepted, but only with one
    // separator used throughout, as the mixed-separator row shows.
    QTest::newRow("one-digit day and month") << "5/3/2026" << true;
    QTest::newRow("two-digit year") << "15/03/26" << true;
    QTest::newRow("hyphens") << "15-03-2026" << true;
    QTest::newRow("dots, as older files have it") << "15.03.11" << true;
    QTest::newRow("31 February with dots") << "31.02.11" << false;
    QTest::newRow("mixed separators") << "15/03-2026" << false;
    QTest::newRow("words") << "marzo" << false;
    QTest::newRow("blanks only") << "   " << false;
}

// A complete type-1 window and a single unit leave the date as the only field that can fail.
void TestControllospese::dateIsACalendarDay()
{
    QFETCH(QString, date);
    QFETCH(bool, accepted);
    seriespese s;
    registrocondominio reg;
    buildUnits(s, reg, "#1|#1000");
    s.tipocalcolo = Value(1);
    StatoFinestraSpese f = complete(1);
    f.dataspesa = date;
    const std::optional<ErroreSpese> errore = controllaspese(f, s, reg);
    if (accepted) {
        QVERIFY2(!errore, qPrintable(errore ? errore->messaggio : QString()));
        return;
    }
    QVERIFY(errore);
    // arg inserts the tested text unchanged, so rejected input appears in the message exactly as
    // typed.
    QCOMPARE(errore->messaggio, QStringLiteral("La data della spesa (\"%1\") non è una data "
                                               "valida: digitarla nel formato gg/mm/aaaa.")
                                    .arg(date));
    QCOMPARE(errore->icona, int(style::Critical));
}

// Each row gives the hint that aggiornapassospese should return for the next step, given the
// window, the type and the units.
void TestControllospese::guidance_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("passo");
    // Once everything the chosen type needs is in place, this closing hint is returned. Several
    // rows expect it.
    const QString closing = QStringLiteral("correggere, archiviare quanto immesso, digitare "
                                           "ulteriori dati, andare oltre (stampa, altro tipo di "
                                           "calcolo)");

    // With no kind option and no units, the option hint still comes first, so the option is
    // checked before the units.
    QTest::newRow("no kind option") << 1 << "-opzione"
                                    << ""
                                    << "scegliere il tipo di gestione (preventivi o spese)";
    QTest::newRow("no units") << 1 << ""
                              << ""
                              << "aprire un file con i dati archiviati o andare alla finestra "
                                 "Dati (creare un condominio)";
    QTest::newRow("amount") << 1 << "-importo"
                            << "#1|#1"
                            << "prelevare i dati dall'archivio o digitare la somma da ripartire";
    QTest::newRow("description") << 1 << "-tipospesa"
                                 << "#1|#1"
                                 << "digitare il tipo di spesa";
    QTest::newRow("date") << 1 << "-data"
                          << "#1|#1"
                          << "digitare la data della spesa";
    // An empty kind variable with the option chosen gives a "click" hint, unlike the "choose" hint
    // when the option is missing.
    QTest::newRow("kind variable") << 1 << "-gestione"
                                   << "#1|#1"
                                   << "cliccare sul tipo di gestione (preventivi o spese)";
    QTest::newRow("participants") << 1 << ""
                                  << "#0|#1"
                                  << "spuntare almeno un condomino per la ripartizione delle "
                                     "spese";
    QTest::newRow("type") << 0 << ""
                          << "#1|#1"
                          << "scegliere la tipologia di calcolo";
    QTest::newRow("type 1 closes") << 1 << ""
                                   << "#1|#1" << closing;
    QTest::newRow("type 2 percentages") << 2 << ""
                                        << "#1|#1|~;#0|#1|"
                                        << "digitare le percentuali fisse per la ripartizione "
                                           "delle spese";
    // By the row names, floor values are read only up to the comma. So 0,8 and 0,5 read as zero
    // and still count as missing, while 12,5 in the next row passes.
    QTest::newRow("type 5 floors below one with a comma") << 5 << ""
                                                          << "#1|#1||0,8;#1|#1||0,5"
                                                          << "digitare i millesimi di piano";
    QTest::newRow("type 5 floors read to the comma") << 5 << ""
                                                     << "#1|#1||12,5" << closing;
    // Under type 6 the participation column is ignored, and the hint asks for the one-third boxes.
    QTest::newRow("type 6 one third, participation ignored")
        << 6 << ""
        << "#0|#1||||#0|50"
        << "cliccare nelle rispettive caselle per i condomini che partecipano alla ripartizione "
           "per un terzo della spesa";
    QTest::newRow("type 6 two thirds") << 6 << ""
                                       << "#0|#1||||#1|~"
                                       << "digitare le percentuali di millesimi dei condomini "
                                          "che partecipano alla ripartizione per due terzi della "
                                          "spesa";
    QTest::newRow("type 6 closes") << 6 << ""
                                   << "#0|#1||||#1|;#0|#1||||#0|40" << closing;
    QTest::newRow("type 3 volumes") << 3 << ""
                                    << "#1|#1|||~"
                                    << "digitare le quantità delle cubature per la ripartizione "
                                       "delle spese di riscaldamento";
    QTest::newRow("type 4 radiant surfaces")
        << 4 << ""
        << "#1|#1|||"
        << "digitare le quantità delle superfici radianti per la ripartizione delle spese di "
           "riscaldamento";
    // A volume of 0 counts as entered for type 3, unlike floors of 0 for type 5.
    QTest::newRow("type 3 quantities of 0 count as entered") << 3 << ""
                                                             << "#1|#1|||#0" << closing;
}

// s.tipocalcolo is never set here, so the hint depends only on the window's tiposcelto and the
// unit data.
void TestControllospese::guidance()
{
    QFETCH(int, tipo);
    QFETCH(QString, change);
    QFETCH(QString, units);
    QFETCH(QString, passo);
    seriespese s;
    registrocondominio reg;
    if (!units.isEmpty())
        buildUnits(s, reg, units);
    QCOMPARE(aggiornapassospese(window(tipo, change), s, reg), passo);
}

// QTEST_GUILESS_MAIN creates a non-GUI application object before running the slots.
QTEST_GUILESS_MAIN(TestControllospese)
#include "test_controllospese.moc"
