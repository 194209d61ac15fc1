// A condominium typed after "Cancella dati finestra" shows, prints and passes on nothing of the
// condominium cleared: the same as typed into the register of a program just started.
#include "datifixture.h"
#include "printoutcapture.h"

#include "register/filedati.h"

#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Two units with one room each, of 60 and 40 m² on floors 1 and 2: 600 and 400 millesimi.
const QList<UnitEntry> auroraUnits{
    {QStringLiteral("Rossi"),
     QStringLiteral("via Roma 1"),
     QStringLiteral("1"),
     {RoomSpec{QStringLiteral("Soggiorno"), QStringLiteral("60")}}},
    {QStringLiteral("Bianchi"),
     QStringLiteral("via Roma 2"),
     QStringLiteral("2"),
     {RoomSpec{QStringLiteral("Soggiorno"), QStringLiteral("40")}}},
};

// The new condominium: two units whose rooms are not typed yet, then one with its room.
const QList<UnitEntry> newUnits{
    {QStringLiteral("Test Uno"), QStringLiteral("via Nuova 1"), QStringLiteral("2"), {}},
    {QStringLiteral("Test Due"), QStringLiteral("via Nuova 2"), QStringLiteral("2"), {}},
    {QStringLiteral("Test Tre"),
     QStringLiteral("via Nuova 3"),
     QStringLiteral("3"),
     {RoomSpec{QStringLiteral("Cucina"), QStringLiteral("25")}}},
};

// Types the units into the window from unit `first` on, each shown in the first row so that the
// room grid is its own.
void typeUnits(dati* w, const QList<UnitEntry>& units, int first = 1)
{
    for (int k = 0; k < units.size(); ++k) {
        const UnitEntry& unit = units[k];
        w->VScroll1->setValue(first + k);
        typeAtEnd(w->nomcond[1], unit.owner);
        typeAtEnd(w->indir[1], unit.address);
        typeAtEnd(w->pian[1], unit.floor);
        for (int j = 1; j <= unit.rooms.size(); ++j) {
            const RoomSpec& room = unit.rooms[j - 1];
            typeAtEnd(w->nom[j], room.name);
            typeAtEnd(w->sup[j], room.surface);
            for (TextBox* box :
                 {w->dest[j], w->pia[j], w->ori[j], w->pros[j], w->lum[j], w->funz[j], w->vol[j]})
                typeAtEnd(box, room.coefficient);
            typeAtEnd(w->rad[j], room.heating);
        }
    }
    w->VScroll1->setValue(1);
}

// Every table of a document, row by row, with the paragraphs' texts: what a reader sees.
QStringList documentTexts(const DocxDocument& doc)
{
    QStringList texts = doc.paragraphTexts();
    for (const DocxTable& table : doc.tables)
        for (int r = 1; r <= table.rows(); ++r)
            texts << table.row(r).join(u'|');
    return texts;
}

// The columns "millesimi di proprietà", "d'uso" and "per scale" of the millesimal table's unit
// rows.
QStringList millesimiColumns(const DocxTable& table)
{
    QStringList rows;
    for (int r = 2; r < table.rows(); ++r)
        rows << table.row(r).mid(4).join(u'|');
    return rows;
}

// The new condominium typed unit by unit, or with unit 2 copied from unit 1 by a click on its
// order number: name and floor come at once, so the floor's empty total keeps the use millesimi
// the unit place held.
void typeNewCondominium(dati* w, bool copied)
{
    if (!copied) {
        typeUnits(w, newUnits);
        return;
    }
    typeUnits(w, {newUnits[0]});
    QTest::mouseClick(w->rum[2], Qt::LeftButton);
    typeUnits(w, {newUnits[2]}, 3);
}

// What the window shows and prints once the new condominium is typed.
struct Outcome {
    QString caption; // the room frame's, unit 1 in the first row
    registrocondominio reg;
    DocxDocument table;    // "solo tabella millesimi"
    DocxDocument complete; // "stampa completa"
};

void printBoth(dati* w, PrintoutCapture& capture, Outcome& outcome)
{
    w->run(QStringLiteral("tabella_Click"));
    const auto table = capture.lastDocument();
    QVERIFY(table);
    outcome.table = *table;
    w->run(QStringLiteral("stampatutto_Click"));
    const auto complete = capture.lastDocument();
    QVERIFY(complete);
    outcome.complete = *complete;
    QCOMPARE(capture.desktop.documents.size(), 2);
}

// The new condominium typed into a register just started.
Outcome typedAtStart(bool copied)
{
    PrintoutCapture capture;
    DatiWindow f;
    typeNewCondominium(f.w, copied);
    Outcome outcome{f.w->Frame1->title(), registro(), {}, {}};
    printBoth(f.w, capture, outcome);
    return outcome;
}

} // namespace

class TestDatiCancella : public QObject
{
    Q_OBJECT
private slots:
    // Aurora held in the window, read from a file or typed, then cleared and a new condominium
    // typed: the caption, the register's millesimi and both printouts are those the same typing
    // gives in a register just started, with nothing of Aurora's 600 and 400.
    void newCondominiumAfterTheClearIsAsAtStart_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("copied");
        QTest::newRow("Aurora opened, units typed") << true << false;
        QTest::newRow("Aurora typed, units typed") << false << false;
        QTest::newRow("Aurora opened, unit 2 copied") << true << true;
        QTest::newRow("Aurora typed, unit 2 copied") << false << true;
    }
    void newCondominiumAfterTheClearIsAsAtStart()
    {
        QFETCH(bool, fromFile);
        QFETCH(bool, copied);
        const Outcome atStart = typedAtStart(copied);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(
            atStart.caption,
            QStringLiteral("Condomino n. 1: Test Uno - numero locali:  0 - millesimi totali:  0"));
        QCOMPARE(millesimiColumns(atStart.table.tables.first()),
                 (QStringList{"|0,000|0,000", "|0,000|0,000", "1000,000|600,000|800,000"}));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Vemiro-dati-Aurora"));
        QVERIFY(!salvafiledati(path, makeRegister(QStringLiteral("Aurora"), auroraUnits)));
        PrintoutCapture capture;
        DatiWindow f;
        if (fromFile) {
            f.dialogs.files << path;
            f.w->apri_Click();
        } else {
            typeAtEnd(f.w->nome, QStringLiteral("Aurora"));
            typeUnits(f.w, auroraUnits);
        }
        QCOMPARE(registro().millesimi[1].toNumberOr0(), 600.0);
        QCOMPARE(registro().millesimi[2].toNumberOr0(), 400.0);

        f.w->run(QStringLiteral("cancella_Click"));
        const QString left = firstMillesimiDifference(registro(), registrocondominio());
        QVERIFY2(left.isEmpty(), qPrintable(left));

        typeNewCondominium(f.w, copied);
        Outcome cleared{f.w->Frame1->title(), registro(), {}, {}};
        printBoth(f.w, capture, cleared);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f.boxes.shown.isEmpty());

        QCOMPARE(cleared.caption, atStart.caption);
        const QString differs = firstMillesimiDifference(cleared.reg, atStart.reg);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        QCOMPARE(documentTexts(cleared.table), documentTexts(atStart.table));
        QCOMPARE(documentTexts(cleared.complete), documentTexts(atStart.complete));
        // The millesimal table of the complete printout follows the three units' tables.
        QCOMPARE(millesimiColumns(cleared.complete.tables[9]),
                 millesimiColumns(atStart.table.tables.first()));
    }
};

QTEST_MAIN(TestDatiCancella)
#include "test_dati_cancella.moc"
