// The payments printouts: cards, window and series, balance, reminders and receipts.
#include "pagamentifixture.h"

#include "expenses/expenseprintouts.h"
#include "expenses/filespesa.h"
#include "expenses/ripartizione.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QTest>
#include <functional>
#include <map>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QString dashes(10, u'-');

// Every body paragraph, empty ones included, and the tables as "[table N]", in order.
QStringList blocks(const DocxDocument& doc)
{
    // Walks doc.order, which interleaves paragraphs and tables in reading order; a table's
    // zero-based index gets one added, so the first table reads "[table 1]". Empty paragraphs stay
    // in the list, so any added or dropped spacing paragraph shows up in a comparison.
    QStringList lines;
    for (const DocxBlock& block : doc.order)
        lines << (block.kind == DocxBlock::Table ? QStringLiteral("[table %1]").arg(block.index + 1)
                                                 : doc.paragraphs[block.index].text);
    return lines;
}

// Row and column numbers are one-based here, as the loop from 1 to columns() shows. The result
// holds one alignment word per cell, left to right, ready to compare with lists such as
// cardAlignment.
QStringList alignments(const DocxTable& table, int row)
{
    QStringList result;
    for (int c = 1; c <= table.columns(); ++c)
        result << table.alignment(row, c);
    return result;
}

// Counts form-feed characters (QChar 12) across all paragraph texts. The tests read that count as
// the number of page breaks, for example two breaks between three cards and none after the last.
int pageBreaks(const DocxDocument& doc)
{
    int breaks = 0;
    for (const DocxParagraph& p : doc.paragraphs)
        breaks += int(p.text.count(QChar(12)));
    return breaks;
}

// The seven headings of a unit's card, in column order; every card table must carry exactly these
// in its first row.
const QStringList cardHeader{"n.",
                             "spesa totale",
                             "tipo di spesa",
                             "data della spesa",
                             "data del pagamento",
                             "data del sollecito",
                             "spesa ripartita"};
// Text columns (number, type of expense) are left-aligned and amounts and dates right-aligned. The
// tests check every row against this, the heading and totals rows included.
const QStringList cardAlignment{"left", "right", "left", "right", "right", "right", "right"};

// A series of one expense of three units, with the given amount, shares and payment dates,
// opened in the payments window.
void apriunaspesa(PagamentiFixture& f, const QString& importo, const QStringList& quote,
                  const QStringList& pagati)
{
    // Only the first expense of the sample series is kept, and its amount and all three units are
    // then overwritten. quote and pagati must each hold at least three entries, because the loop
    // reads indices 0 to 2.
    QList<SpesaFile> spese = seriespeseaurora().mid(0, 1);
    spese[0].importo = importo;
    // Each unit gets a made-up name, the address "Via", the given share and the given payment
    // date; the fifth field is left empty.
    for (int k = 0; k < 3; ++k)
        spese[0].unita[k] = {
            QStringLiteral("Condomino %1").arg(k + 1), "Via", quote[k], pagati[k], {}};
    // The series is written to disk before apri(), because the window reads it only when it opens.
    f.scriviserie("spese", spese);
    f.apri();
}

} // namespace

// Each slot is one Qt Test case. It builds its own PagamentiFixture, writes a series, opens the
// window, triggers a printout, then inspects the last document on the fixture's desktop, the
// message boxes, the window's fields and the series returned by serie().
class TestStampePagamenti : public QObject
{
    Q_OBJECT
private slots:
    // The card of row 2, which is unit 2, is printed after moving to expense 2. The heading
    // therefore names that expense's year while the table lists the whole series.
    void cardOfOneUnit()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(2);
        f.w->sched[2]->click();
        // No message box means the printout was not refused.
        QVERIFY(f.boxes.shown.isEmpty());
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(blocks(*doc),
                 (QStringList{"Condominio: Aurora", "numero condomini:  3", "", "",
                              "GESTIONE PAGAMENTI SPESE  2011",
                              "scheda condomino: Bianchi   -  Via Roma 2", "", "[table 1]", ""}));
        // The first paragraph is the 20-point title. Every other line checked uses 12 points.
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        QCOMPARE(doc->paragraphs[1].runs[0].size, 12.0);
        QCOMPARE(doc->paragraphs[0].runs[0].font, QStringLiteral("Century Gothic"));
        QCOMPARE(doc->tables.size(), 1);
        const DocxTable& t = doc->tables[0];
        // Six rows: the heading, one row per expense (four) and the totals row.
        QCOMPARE(t.rows(), 6);
        QCOMPARE(t.size(), 10.0);
        QCOMPARE(t.row(1), cardHeader);
        // Unit 2's share of the 150 expense is 60,00. A blank payment date prints as the dashes,
        // while the earlier reminder date prints as it stands.
        QCOMPARE(t.row(2), (QStringList{" 1", "150", "pulizia scale", "10/01/2011", dashes,
                                        "01/02/2011", "60,00"}));
        QCOMPARE(t.row(3),
                 (QStringList{" 2", "0,90", "bollo", "15/02/2011", dashes, dashes, "0,30"}));
        // A negative amount gives a negative share: the -20 refund is split into -6,67 for this
        // unit.
        QCOMPARE(t.row(4),
                 (QStringList{" 3", "-20", "rimborso", "20/03/2011", dashes, dashes, "-6,67"}));
        QCOMPARE(t.row(5), (QStringList{" 4", "1.234,56", "manutenzione ascensore", "05/04/2012",
                                        dashes, dashes, "411,52"}));
        // The totals are 150 + 0,90 - 20 + 1.234,56 = 1365,46 and 60,00 + 0,30 - 6,67 + 411,52 =
        // 465,15. Unlike the amount cells, the total carries no thousands separator.
        QCOMPARE(t.row(6), (QStringList{"totali", "1365,46", "", "", "", "", "465,15"}));
        for (int r = 1; r <= 6; ++r)
            QCOMPARE(alignments(t, r), cardAlignment);

        // The window stands on the last archived expense; the row's mark shows the card.
        QCOMPARE(f.w->VScroll2->value(), 4);
        // After printing, the window shows expense 4. Its amount carries a thousands separator,
        // while the yearly total next to it does not.
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("1.234,56"));
        QCOMPARE(f.w->totanno->text(), QStringLiteral("1365,46"));
        QCOMPARE(f.w->passo->text(), QStringLiteral("ho visualizzato i dati su WORD"));
        // The mark is kept per unit in the series (index 2 is unit 2) and mirrored by that row's
        // button; row 1 stays unmarked.
        QVERIFY(serie().schedastampata[2]);
        QVERIFY(f.w->sched[2]->isChecked());
        QVERIFY(!f.w->sched[1]->isChecked());
        // The hyphens are only in the cells.
        QCOMPARE(serie().pagato[2], Value(QString()));
    }

    // An expense without an amount has no shares, on the card as in the window, whatever its
    // file holds: every card's shares add up to its total.
    void cardsPrintNoShareForAnExpenseWithoutAmount()
    {
        // Clearing expense 2's amount must drop its 0,30 share from every card, even though the
        // file still stores shares for it.
        PagamentiFixture f;
        QList<SpesaFile> spese = seriespeseaurora();
        spese[1].importo.clear(); // its file still holds shares of 0,30
        f.scriviserie("spese", spese);
        f.apri();
        f.w->schedatutti_Click();
        QVERIFY(f.boxes.shown.isEmpty());
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3);
        // Each card loses 0,30 compared with the full series: 455,15 gives 454,85, 465,15 gives
        // 464,85 and 445,16 gives 444,86. The grand total becomes 1365,46 - 0,90 = 1364,56.
        const QStringList totals{"454,85", "464,85", "444,86"};
        for (int c = 0; c < 3; ++c) {
            const DocxTable& t = doc->tables[c];
            QCOMPARE(t.rows(), 6);
            QCOMPARE(t.row(3), (QStringList{" 2", "", "bollo", "15/02/2011", dashes, dashes, ""}));
            QCOMPARE(t.row(6), (QStringList{"totali", "1364,56", "", "", "", "", totals[c]}));
            double sum = 0;
            // Adds the share column of the four expense rows. An empty cell counts as 0 through
            // value_or, so the blanked expense adds nothing.
            for (int r = 2; r <= 5; ++r)
                sum += parseItalian(t.text(r, 7)).value_or(0);
            // Both sides go through the money format before comparing, so floating-point noise in
            // the running double sum cannot fail the check.
            QCOMPARE(formatNumber(sum, NumberFormat::Money),
                     formatNumber(parseItalian(totals[c]).value(), NumberFormat::Money));
        }
        // The window shows no share for it either.
        f.w->VScroll2->setValue(2);
        // With expense 2 shown, the share column of all three unit rows must be empty.
        QCOMPARE(f.colonna(f.w->spe), (QStringList{"", "", ""}));
    }

    // The calculation type an expense file brings is read by one rule: the printouts name the
    // type the shares are distributed by, a whole number or not. A file whose type names none
    // is refused, with a message naming it.
    void calculationTypeNamedAsDistributed_data()
    {
        // The type a file brings is expected to resolve to the nearest whole number, halves going
        // up: 1.5 gives 2, 3.5 gives 4, 0.6 gives 1 and 6.4 gives 6.
        QTest::addColumn<QString>("item"); // as the expense line holds it
        QTest::addColumn<int>("tipo");     // 0: the file is refused
        QTest::addColumn<QString>("nome");
        QTest::newRow("1.5") << "1.5" << 2 << "per convenzione";
        // A quoted value with a decimal comma must be read the same as the dotted form.
        QTest::newRow("\"1,5\"") << "\"1,5\"" << 2 << "per convenzione";
        QTest::newRow("3.5") << "3.5" << 4 << "riscaldamento per superficie radiante";
        QTest::newRow("0.6") << "0.6" << 1 << "per millesimi";
        QTest::newRow("6.4") << "6.4" << 6 << "art.1126 Codice Civile (lastrici solari)";
        QTest::newRow("5") << "5" << 5 << "art.1124 Codice Civile (scale)";
        // An empty type maps to 0, which marks the rows where the file must be refused.
        QTest::newRow("blank") << "" << 0 << QString();
    }
    // The test rewrites expense 1's file so that its calculation type is the data row's item, then
    // checks every reader of that type.
    void calculationTypeNamedAsDistributed()
    {
        QFETCH(QString, item);
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora().mid(0, 1));
        // Builds the text of expense 1's file, then swaps the type that follows its date field for
        // the row's item. The replace matches only that exact date, comma, "1" and CRLF sequence.
        QString text = testofile("Aurora", seriespeseaurora()[0], true);
        text.replace(QStringLiteral("\"10/01/2011\",1\r\n"),
                     QStringLiteral("\"10/01/2011\",") + item + QStringLiteral("\r\n"));
        // Overwrites the file that scriviserie wrote, before the window opens and reads it.
        QVERIFY(scrivifile(f.path("spese", 1), text));
        f.apri();
        // For a refused file, the message must name the file path and quote the empty type.
        // Nothing is loaded, so the amount field stays blank and a window printout produces no
        // document.
        if (tipo == 0) {
            QCOMPARE(f.boxes.shown.size(), 1);
            QVERIFY(f.boxes.lastPrompt().contains(f.path("spese", 1)));
            QVERIFY(f.boxes.lastPrompt().contains(
                QStringLiteral("il tipo di calcolo () non è un numero da 1 a 6")));
            QCOMPARE(f.w->spesatotale->text(), QString());
            f.w->stampa_Click();
            QVERIFY(f.desktop.documents.isEmpty());
            return;
        }
        QVERIFY(f.boxes.shown.isEmpty());
        // Three independent readers must agree on the type: criterio, the criterio field of the
        // ripartizione result for a 150 amount, and the name from nometipocalcolo.
        seriespese copia = serie();
        const registrocondominio reg = registro();
        QCOMPARE(criterio(copia.tipocalcolo), tipo);
        QCOMPARE(ripartizione(copia, reg, QStringLiteral("150")).criterio, tipo);
        QCOMPARE(nometipocalcolo(serie().tipocalcolo), nome);
        // Both the window printout and the reminders must print the same type name in row 5 of
        // their first table. That makes two documents, since expense 1 has units owing.
        f.w->stampa_Click();
        f.w->sollecitiamo_Click();
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.desktop.documents.size(), 2);
        for (const QString& path : f.desktop.documents) {
            const auto doc = DocxDocument::read(path);
            QVERIFY(doc);
            QCOMPARE(doc->tables[0].row(5), (QStringList{"tipo di calcolo", nome}));
        }
    }

    // Printing every card puts three tables in one document. Two page breaks separate them, with
    // none after the last card.
    void cardsOfEveryUnitOnePerPage()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.w->schedatutti_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3);
        QCOMPARE(pageBreaks(*doc), 2);
        // The first card is headed by the expense shown at the start, the others by the last.
        QCOMPARE(doc->outline().filter(QStringLiteral("GESTIONE PAGAMENTI")),
                 (QStringList{"GESTIONE PAGAMENTI SPESE  2011", "GESTIONE PAGAMENTI SPESE  2012",
                              "GESTIONE PAGAMENTI SPESE  2012"}));
        QCOMPARE(doc->outline().filter(QStringLiteral("scheda condomino")),
                 (QStringList{"scheda condomino: Rossi   -  Via Roma 1",
                              "scheda condomino: Bianchi   -  Via Roma 2",
                              "scheda condomino: Verdi   -  Via Roma 3"}));
        // The three unit totals add back to the series total: 455,15 + 465,15 + 445,16 = 1365,46.
        const QStringList totals[3] = {{"totali", "1365,46", "", "", "", "", "455,15"},
                                       {"totali", "1365,46", "", "", "", "", "465,15"},
                                       {"totali", "1365,46", "", "", "", "", "445,16"}};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(doc->tables[c].row(6), totals[c]);
            QCOMPARE(alignments(doc->tables[c], 4), cardAlignment);
        }
        // Element 4 is the fifth column, the payment date, which is filled from the series for
        // unit 1 on expense 1 and for unit 3 on expense 4.
        QCOMPARE(doc->tables[0].row(2)[4], QStringLiteral("12/01/2011"));
        QCOMPARE(doc->tables[2].row(5)[4], QStringLiteral("06/04/2011"));
        // Only the unit of row 1 is marked, and row 1's button is off.
        QVERIFY(serie().schedastampata[1]);
        // After a run over all units only row 1's unit stays marked, the series flag stampainserie
        // is back to 0, and the window rests on expense 4.
        QVERIFY(!serie().schedastampata[2]);
        QVERIFY(!f.w->sched[1]->isChecked());
        QCOMPARE(f.w->stampainserie, 0);
        QCOMPARE(f.w->VScroll2->value(), 4);
    }

    void cardMarksAreIndependentAndOnlyAClickPrints()
    {
        // Clicking two card buttons prints two documents and marks both units, leaving the others
        // unmarked.
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.w->sched[1]->click();
        f.w->sched[3]->click();
        QCOMPARE(f.desktop.documents.size(), 2);
        QVERIFY(f.w->sched[1]->isChecked());
        QVERIFY(f.w->sched[3]->isChecked());
        QVERIFY(!f.w->sched[2]->isChecked());
        QVERIFY(f.w->Option1[2]->isChecked());
        // Scrolling the unit rows by one puts unit 3 in row 2, and its mark moves with it. The
        // marks therefore belong to units, not to rows.
        f.w->VScroll1->setValue(2);
        QVERIFY(f.w->sched[2]->isChecked()); // unit 3 in row 2
        f.w->VScroll1->setValue(1);
        // Changing the expense shown keeps the unit marks. Neither scrolling prints anything,
        // since the document count stays at two.
        f.w->VScroll2->setValue(2);
        QVERIFY(f.w->sched[1]->isChecked());
        QVERIFY(f.w->sched[3]->isChecked());
        QVERIFY(f.w->Option1[2]->isChecked());
        QCOMPARE(f.desktop.documents.size(), 2);
    }

    // Toolbar button 4 prints the window for the current expense, expense 2, as a data table, a
    // legend table and a unit grid.
    void windowPrintoutOfOneExpense()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(2);
        f.w->Toolbar1_ButtonClick(4);
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        // The progressive total 150,9 is expense 1's 150 plus expense 2's 0,90, printed without a
        // trailing zero.
        QCOMPARE(
            blocks(*doc),
            (QStringList{"Condominio: Aurora", "", "GESTIONE PAGAMENTI SPESE  2011  (spesa n. 2)",
                         "Totale progressivo spese : euro 150,9", "numero condomini:  3", "",
                         "[table 1]", "", "Legenda", "[table 2]", "", "[table 3]", ""}));
        QCOMPARE(doc->tables[0].row(5), (QStringList{"tipo di calcolo", "per convenzione"}));
        QCOMPARE(doc->tables[0].row(2), (QStringList{"somma da ripartire", "0,90"}));
        QCOMPARE(doc->tables[0].row(4), (QStringList{"data", "15/02/2011"}));
        // The legend table has eight rows, and its last row pairs "totale" with the progressive
        // total per unit.
        QCOMPARE(doc->tables[1].rows(), 8);
        QCOMPARE(doc->tables[1].row(8),
                 (QStringList{"totale", "totale progressivo delle spese a carico"}));
        QCOMPARE(doc->tables[1].size(), 10.0);
        const DocxTable& grid = doc->tables[2];
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.row(1), (QStringList{"n.", "nome", "indirizzo", "spese euro", "pagamento",
                                           "sollecito", "totale euro"}));
        // Unit 1's progressive total 50,3 is its 50,00 share of expense 1 plus 0,30 of expense 2.
        QCOMPARE(grid.row(2),
                 (QStringList{" 1", "Rossi", "Via Roma 1", "0,30", dashes, dashes, "50,3"}));
        QCOMPARE(alignments(grid, 2),
                 (QStringList{"left", "left", "left", "right", "right", "right", "right"}));
        QCOMPARE(alignments(doc->tables[0], 2), (QStringList{"left", "left"}));
        // Unlike the card printouts, this printout leaves the window on the expense it printed.
        QCOMPARE(f.w->VScroll2->value(), 2);
        QCOMPARE(f.w->passo->text(), QStringLiteral("ho visualizzato i dati su WORD"));
    }

    // From expense 3, the series printout holds one section per expense up to the last one: three
    // tables per section, six in all, with no page breaks.
    void seriesPrintoutFromTheCurrentExpense()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(3);
        f.w->stampatutto_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 6);
        QCOMPARE(pageBreaks(*doc), 0);
        QCOMPARE(doc->outline().filter(QStringLiteral("GESTIONE")),
                 (QStringList{"GESTIONE PAGAMENTI SPESE  2011  (spesa n. 3)",
                              "GESTIONE PAGAMENTI SPESE  2012  (spesa n. 4)"}));
        // The progressive totals are 150 + 0,90 - 20 = 130,9 for expense 3 and 1365,46 for expense
        // 4.
        QCOMPARE(doc->outline().filter(QStringLiteral("Totale")),
                 (QStringList{"Totale progressivo spese : euro 130,9",
                              "Totale progressivo spese : euro 1365,46"}));
        QCOMPARE(doc->tables[3].row(5),
                 (QStringList{"tipo di calcolo", "art.1124 Codice Civile (scale)"}));
        // Tables 2 and 5 are the unit grids of the two sections. Unit 3's row in expense 4 shows
        // its 411,52 share, its payment date and its running total 445,16.
        QCOMPARE(doc->tables[5].row(4), (QStringList{" 3", "Verdi", "Via Roma 3", "411,52",
                                                     "06/04/2011", dashes, "445,16"}));
        for (int t : {2, 5})
            QCOMPARE(alignments(doc->tables[t], 3),
                     (QStringList{"left", "left", "left", "right", "right", "right", "right"}));
        // Each section's title, data and legend stay on the page where its unit table starts,
        // whose heading row opens every page it runs on.
        for (int b = 0; b < 2; ++b) {
            QCOMPARE(doc->looseBefore(3 * b, 3 * b + 3), QStringList());
            // The grid's heading row is set to repeat, and the grid is not kept with what follows
            // it.
            QCOMPARE(doc->tables[3 * b + 2].rowRepeats.value(0), true);
            QVERIFY(!doc->tables[3 * b + 2].keepsWithNext());
        }
        // The window ends on the number after the last archived expense.
        QCOMPARE(f.w->VScroll2->value(), 5);
        // There is no expense after the last one, so the amount field is empty and the series flag
        // stampainserie is reset.
        QCOMPARE(f.w->spesatotale->text(), QString());
        QCOMPARE(f.w->stampainserie, 0);
    }

    void seriesPrintoutFromTheLastExpenseHasOneSection()
    {
        // Starting from the last expense yields a single section of three tables, and the window
        // again moves one past the end.
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(4);
        f.w->stampatutto_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3);
        QCOMPARE(f.w->VScroll2->value(), 5);
    }

    // A full series: the printout stops at expense 200, where the window stays.
    void seriesPrintoutNeverGoesPastTheLastNumber()
    {
        // The series holds 200 copies of expense 1, each of 150, so the progressive total at
        // expense 200 is 200 × 150 = 30000.
        PagamentiFixture f;
        QList<SpesaFile> spese;
        for (int n = 1; n <= 200; ++n)
            spese << seriespeseaurora()[0];
        f.scriviserie("spese", spese);
        f.apri();
        for (int n = 1; n < 199; ++n)
            serie().importospesa[size_t(n)] = Value(QStringLiteral("150"));
        // Moving to expense 199 shows the count of 200 expenses in totspe. The printout then
        // covers 199 and 200 only, and the window stops at 200 instead of 201.
        f.w->VScroll2->setValue(199);
        QCOMPARE(f.w->totspe->text(), QStringLiteral("200"));
        f.w->stampatutto_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->outline().filter(QStringLiteral("GESTIONE")),
                 (QStringList{"GESTIONE PAGAMENTI SPESE  2011  (spesa n. 199)",
                              "GESTIONE PAGAMENTI SPESE  2011  (spesa n. 200)"}));
        QCOMPARE(doc->outline().filter(QStringLiteral("Totale")).last(),
                 QStringLiteral("Totale progressivo spese : euro 30000"));
        QCOMPARE(f.w->VScroll2->value(), 200);
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("150"));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void balanceOfTheActualExpenses()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(2);
        f.w->bilancio_click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(blocks(*doc), (QStringList{"Condominio: Aurora", "", "numero condomini:  3", "",
                                            "BILANCIO CONSUNTIVO - anno  2011",
                                            "Situazione contabile dal 01/01/ 2011 al 31/12/ 2011",
                                            "[table 1]", ""}));
        const DocxTable& t = doc->tables[0];
        QCOMPARE(t.rows(), 6);
        QCOMPARE(t.row(1), (QStringList{"n.", "ENTRATE", "quote da pagare", "data della spesa",
                                        "tipo di spesa", "USCITE"}));
        // Paid plus owed equals the amount: 50,00 + 100,00 = 150,00, and 411,52 + 823,04 =
        // 1.234,56 in row 5.
        QCOMPARE(t.row(2),
                 (QStringList{" 1", "50,00", "100,00", "10/01/2011", "pulizia scale", "150,00"}));
        QCOMPARE(t.row(3), (QStringList{" 2", "0,00", "0,90", "15/02/2011", "bollo", "0,90"}));
        QCOMPARE(t.row(4),
                 (QStringList{" 3", "0,00", "-20,00", "20/03/2011", "rimborso", "-20,00"}));
        QCOMPARE(t.row(5), (QStringList{" 4", "411,52", "823,04", "05/04/2012",
                                        "manutenzione ascensore", "1.234,56"}));
        // Totals: paid 50,00 + 411,52 = 461,52; owed 100,00 + 0,90 - 20,00 + 823,04 = 903,94;
        // amounts 1.365,46, shown here with a thousands separator.
        QCOMPARE(t.row(6), (QStringList{"totali", "461,52", "903,94", "", "", "1.365,46"}));
        QCOMPARE(alignments(t, 1),
                 (QStringList{"left", "right", "right", "right", "left", "right"}));
        // The window ends on the last expense, as after a card printout.
        QCOMPARE(f.w->VScroll2->value(), 4);
        QCOMPARE(f.w->passo->text(), QStringLiteral("ho visualizzato i dati su WORD"));
    }

    void balanceOfTheBudget()
    {
        PagamentiFixture f;
        // A budget series switches the title to the budget balance. The expected outline lists no
        // blank paragraphs.
        f.scriviserie("preventivi", preventiviaurora());
        f.apri("preventivi");
        f.w->bilancio_click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->outline(), (QStringList{"Condominio: Aurora", "numero condomini:  3",
                                              "BILANCIO PREVENTIVO - anno  2011", "[table 1]"}));
        const DocxTable& t = doc->tables[0];
        QCOMPARE(t.row(2), (QStringList{" 1", "0,00", "300,00", "01/01/2011", "previsione pulizia",
                                        "300,00"}));
        // Row 4 is the totals row, so the budget has two items: nothing paid and 390,00 owed.
        QCOMPARE(t.row(4), (QStringList{"totali", "0,00", "390,00", "", "", "390,00"}));
        QCOMPARE(f.w->VScroll2->value(), 2);
    }

    void balanceNamesAnExpenseWithoutValidAmount()
    {
        PagamentiFixture f;
        QList<SpesaFile> spese = seriespeseaurora();
        // A non-numeric amount is counted as 0 in every column of its row. The total drops by 0,90
        // to 1.364,56, and a closing warning names the expense.
        spese[1].importo = QStringLiteral("novanta");
        f.scriviserie("spese", spese);
        f.apri();
        f.w->bilancio_click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables[0].row(3),
                 (QStringList{" 2", "0,00", "0,00", "15/02/2011", "bollo", "0,00"}));
        QCOMPARE(doc->tables[0].row(6)[5], QStringLiteral("1.364,56"));
        QCOMPARE(doc->outline().last(),
                 QStringLiteral("Attenzione: la spesa n. 2 non ha un importo valido ed è stata "
                                "contata come 0."));
    }

    void remindersGoToDefaultersAndStampTheirDate()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.w->sollecitiamo_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 2);
        QCOMPARE(pageBreaks(*doc), 1); // after unit 2, none after unit 3, the last
        const QStringList expected{
            "Condominio: Aurora",
            "",
            "GESTIONE SPESE  2011  (spesa n. 1)",
            "Totale progressivo spese : euro 150",
            "numero condomini:  3",
            "",
            "[table 1]",
            "",
            "",
            "Al condomino",
            "Bianchi",
            "Via Roma 2",
            "",
            "",
            "Oggetto: sollecito di pagamento al condomino n. 2",
            "",
            "Si sollecita la S/V a voler pagare il contributo relativo alla sua proprietà e "
            "riguardante la spesa in oggetto.",
            "La somma da pagare è la seguente: euro 60,00.",
            "Data: 15/03/2026",
            "",
            "Distinti saluti",
            "L'Amministratore",
            "",
            QString(26, u'_'),
        };
        // Only the first letter is compared in full. The sum asked of unit 2 is its 60,00 share of
        // expense 1.
        QCOMPARE(blocks(*doc).mid(0, expected.size()), expected);
        QCOMPARE(doc->tables[0].row(4), (QStringList{"data della spesa", "10/01/2011"}));
        QCOMPARE(doc->tables[0].row(5), (QStringList{"tipo di calcolo", "per millesimi"}));
        // The addressee block is indented, not pushed with blanks, in every letter.
        QCOMPARE(doc->indentedTexts(documentoword::rientrodestinatario),
                 (QStringList{"Al condomino", "Bianchi", "Via Roma 2", "Al condomino", "Verdi",
                              "Via Roma 3"}));
        // The date is stamped only for units written to. Unit 2's earlier reminder date is
        // replaced, and the grid's reminder column shows the new stamps.
        QCOMPARE(serie().sollecito[1], Value(QString()));
        QCOMPARE(serie().sollecito[2], Value("15/03/2026"));
        QCOMPARE(serie().sollecito[3], Value("15/03/2026"));
        QCOMPARE(f.colonna(f.w->soll), (QStringList{"", "15/03/2026", "15/03/2026"}));
        // No success text: the stamped dates shown in the grid bring the next step back.
        QVERIFY(f.w->passo->text().startsWith(QStringLiteral("immettere eventuali date")));
        // The stamps are not yet saved, which is what datedasalvare records.
        QVERIFY(f.w->datedasalvare);
    }

    void receiptsMarkUnitsPaidAndASecondRunFindsNobody()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        // Typing a payment date for unit 3 leaves only unit 2 unpaid, so the receipts reach unit 2
        // alone.
        QTest::keyClicks(f.w->pag[3], "01/03/2011");
        f.w->riceviamo_Click();
        auto doc = f.lastDocument();
        QVERIFY(doc);
        // Unit 2 alone, and no page break after it: the document has no empty last page.
        QCOMPARE(doc->tables.size(), 1);
        QCOMPARE(pageBreaks(*doc), 0);
        QVERIFY(doc->outline().contains("Oggetto: ricvevuta di pagamento al condomino n. 2"));
        QVERIFY(doc->outline().contains("Si riceve dalla S/V il contributo relativo alla sua "
                                        "proprietà e riguardante la spesa in oggetto."));
        QVERIFY(doc->outline().contains("La somma pagata è la seguente: euro 60,00."));
        // Unit 2 is stamped as paid, and unit 3 keeps the typed date; unit 2's receipt button is
        // then disabled.
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"12/01/2011", "15/03/2026", "01/03/2011"}));
        QVERIFY(!f.w->unaricevuta[2]->isEnabled());

        // Nobody is left to write to: no document, and a message says why.
        QVERIFY(f.boxes.shown.isEmpty());
        // With every unit paid, a second receipt run and a reminder run both find nobody. No new
        // document is created, and each run shows its own message.
        f.w->riceviamo_Click();
        f.w->sollecitiamo_Click();
        QCOMPARE(f.desktop.documents.size(), 1);
        const QString nessuno = QStringLiteral(
            "Nessun condomino ha una somma da pagare per la spesa n. 1: le quote non pagate sono "
            "nulle o negative (rimborso), oppure sono già state pagate tutte. ");
        QCOMPARE(f.boxes.prompts(),
                 (QStringList{nessuno + QStringLiteral("Nessuna ricevuta è stata stampata."),
                              nessuno + QStringLiteral("Nessun sollecito è stato stampato.")}));
        // No reminder was printed, so unit 2 keeps its earlier reminder date and unit 3 stays
        // blank.
        QCOMPARE(serie().sollecito[2], Value("01/02/2011"));
        QCOMPARE(serie().sollecito[3], Value(QString()));
    }

    void rowButtonsPrintOneLetter()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        // On expense 4, row 2's reminder button writes one letter for unit 2's 411,52 share. It
        // stamps only that unit, and the one-letter flag unsolosollecito is back to 0 afterwards.
        f.vaia(4);
        f.w->unsollecito[2]->click();
        auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 1);
        QCOMPARE(pageBreaks(*doc), 0);
        QVERIFY(doc->outline().contains("Oggetto: sollecito di pagamento al condomino n. 2"));
        QVERIFY(doc->outline().contains("La somma da pagare è la seguente: euro 411,52."));
        QVERIFY(doc->outline().contains("GESTIONE SPESE  2012  (spesa n. 4)"));
        QCOMPARE(serie().sollecito[2], Value("15/03/2026"));
        QCOMPARE(serie().sollecito[1], Value(QString()));
        QCOMPARE(f.w->unsolosollecito, 0);

        f.w->VScroll2->setValue(3); // the stamp is unsaved: answered Yes, it is kept
        f.w->VScroll2->setValue(2);
        // On expense 2, row 1's receipt button acknowledges unit 1's 0,30 share, stamps its
        // payment date and resets unasolaricevuta.
        f.w->unaricevuta[1]->click();
        doc = f.lastDocument();
        QVERIFY(doc->outline().contains("La somma pagata è la seguente: euro 0,30."));
        QVERIFY(doc->outline().contains("Oggetto: ricvevuta di pagamento al condomino n. 1"));
        QCOMPARE(serie().pagato[1], Value("15/03/2026"));
        QCOMPARE(f.w->unasolaricevuta, 0);
        // Expense 4's file, read back from disk, must hold the reminder stamp kept when the window
        // left that expense.
        const LetturaSpesa quattro = leggifilespesa(f.path("spese", 4), "spese", false);
        QCOMPARE(std::get<SpesaLetta>(quattro).unita[2].sollecito, Value("15/03/2026"));
    }

    // A reminder asks for a sum and a receipt acknowledges one: a unit whose share is 0,00 (it
    // takes no part), shows 0,00 or is a refund gets no letter, is not stamped and has no row
    // buttons, though it has no payment date.
    void lettersOnlyForASumOwed_data()
    {
        // A row with an empty message expects letters to exactly the units listed. A row with a
        // message expects that message alone and no document.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QStringList>("quote");
        QTest::addColumn<QList<int>>("letters");
        QTest::addColumn<QString>("message");
        const QStringList noPart{"90,00", "0,00", "60,00"};
        const QStringList refund{"-6,67", "-6,67", "-6,66"};
        QTest::newRow("reminders skip a unit taking no part")
            << "sollecitiamo"
            << "150" << noPart << QList<int>{1, 3} << QString();
        QTest::newRow("receipts skip a unit taking no part")
            << "riceviamo"
            << "150" << noPart << QList<int>{1, 3} << QString();
        QTest::newRow("no reminder for a refund")
            << "sollecitiamo"
            << "-20" << refund << QList<int>{}
            << "Nessun condomino ha una somma da pagare per la spesa n. 1: le quote non pagate "
               "sono nulle o negative (rimborso), oppure sono già state pagate tutte. Nessun "
               "sollecito è stato stampato.";
        QTest::newRow("no receipt for a refund")
            << "riceviamo"
            << "-20" << refund << QList<int>{}
            << "Nessun condomino ha una somma da pagare per la spesa n. 1: le quote non pagate "
               "sono nulle o negative (rimborso), oppure sono già state pagate tutte. Nessuna "
               "ricevuta è stata stampata.";
        // A share of 0,004 shows as 0,00 and "0" is zero, so only unit 2, with 30,00, owes
        // anything.
        QTest::newRow("shares that show 0,00")
            << "sollecitiamo"
            << "30" << QStringList{"0,004", "30,00", "0"} << QList<int>{2} << QString();
        // Row buttons act on unit 2, which takes no part here, so they must refuse with a message.
        QTest::newRow("row reminder for a unit taking no part")
            << "unsollecito"
            << "150" << noPart << QList<int>{}
            << "Il condomino n. 2 non ha nessuna somma da pagare per la spesa n. 1: il sollecito "
               "non è stato stampato.";
        QTest::newRow("row receipt for a unit taking no part")
            << "unaricevuta"
            << "150" << noPart << QList<int>{}
            << "Il condomino n. 2 non ha nessuna somma da pagare per la spesa n. 1: la ricevuta "
               "non è stata stampata.";
    }
    void lettersOnlyForASumOwed()
    {
        QFETCH(QString, command);
        QFETCH(QString, importo);
        QFETCH(QStringList, quote);
        QFETCH(QList<int>, letters);
        QFETCH(QString, message);
        PagamentiFixture f;
        // No unit has a payment date, so only the shares decide who owes.
        apriunaspesa(f, importo, quote, {{}, {}, {}});
        QList<int> owing;
        // The units owing are read from which reminder buttons are enabled. The receipt button of
        // each row must be enabled exactly when its reminder button is.
        for (int k = 1; k <= 3; ++k) {
            if (f.w->unsollecito[k]->isEnabled())
                owing << k;
            QCOMPARE(f.w->unaricevuta[k]->isEnabled(), f.w->unsollecito[k]->isEnabled());
        }
        const bool reminder = command.contains(QLatin1String("soll"));
        if (message.isEmpty())
            QCOMPARE(owing, letters);

        // Maps each data-row command to a window call; the row buttons act on row 2. at() throws
        // on a name missing from the map.
        const std::map<QString, std::function<void()>> commands{
            {"sollecitiamo", [&] { f.w->sollecitiamo_Click(); }},
            {"riceviamo", [&] { f.w->riceviamo_Click(); }},
            {"unsollecito", [&] { f.w->unsollecito_Click(2); }},
            {"unaricevuta", [&] { f.w->unaricevuta_Click(2); }},
        };
        const QString before = f.w->passo->text();
        commands.at(command)();
        // A refusal shows one exclamation box and writes no document. It leaves the guidance line
        // and both one-letter flags unchanged.
        if (!message.isEmpty()) {
            QCOMPARE(f.boxes.prompts(), QStringList{message});
            QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
            QVERIFY(f.desktop.documents.isEmpty());
            QCOMPARE(f.w->passo->text(), before);
            QCOMPARE(f.w->unsolosollecito + f.w->unasolaricevuta, 0);
        } else {
            QVERIFY(f.boxes.shown.isEmpty());
            const auto doc = f.lastDocument();
            QVERIFY(doc);
            const QString subject = reminder ? QStringLiteral("Oggetto: sollecito di pagamento al "
                                                              "condomino n. ")
                                             : QStringLiteral("Oggetto: ricvevuta di pagamento al "
                                                              "condomino n. ");
            // Collects the unit number that follows each letter's subject. The order must match
            // letters, and no letter may ask for or acknowledge a negative or zero sum.
            QList<int> addressed;
            for (const QString& text : doc->paragraphTexts())
                if (text.startsWith(subject))
                    addressed << text.mid(subject.size()).toInt();
            QCOMPARE(addressed, letters);
            QCOMPARE(doc->paragraphTexts().filter(QStringLiteral("euro -")), QStringList());
            QCOMPARE(doc->paragraphTexts().filter(QStringLiteral("euro 0,00")), QStringList());
        }
        // Only the units written to carry today's date; the other field is untouched.
        for (int k = 1; k <= 3; ++k) {
            // The field the command stamps holds the expected date only for the units written to.
            // The other field stays empty for all three units.
            const Value& stamped =
                reminder ? serie().sollecito[size_t(k)] : serie().pagato[size_t(k)];
            QCOMPARE(stamped,
                     Value(letters.contains(k) ? QStringLiteral("15/03/2026") : QString()));
            const Value& other =
                reminder ? serie().pagato[size_t(k)] : serie().sollecito[size_t(k)];
            QCOMPARE(other, Value(QString()));
        }
        // Unsaved dates are flagged exactly when at least one letter was stamped.
        QCOMPARE(f.w->datedasalvare, !letters.isEmpty());
    }

    // A run over all units that finds nobody owing anything writes no document and stamps
    // nothing, and says why; the guidance line shows no progress.
    void nobodyToWriteTo_data()
    {
        // The data rows cover, for both commands, an amount of 0, every unit paid, and a mix of
        // paid units and a unit owing 0,00.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QStringList>("quote");
        QTest::addColumn<QStringList>("pagati");
        const QStringList unpaid{"", "", ""};
        const QStringList zero{"0,00", "0,00", "0,00"};
        const QStringList owed{"10,00", "10,00", "10,00"};
        const QStringList paid{"02/02/2011", "03/02/2011", "04/02/2011"};
        for (const char* command : {"sollecitiamo", "riceviamo"}) {
            QTest::addRow("%s, amount 0", command) << command << "0" << zero << unpaid;
            QTest::addRow("%s, every unit paid", command) << command << "30" << owed << paid;
            QTest::addRow("%s, paid or owing nothing", command)
                << command << "20" << QStringList{"10,00", "0,00", "10,00"}
                << QStringList{"02/02/2011", "", "04/02/2011"};
        }
    }
    void nobodyToWriteTo()
    {
        QFETCH(QString, command);
        QFETCH(QString, importo);
        QFETCH(QStringList, quote);
        QFETCH(QStringList, pagati);
        PagamentiFixture f;
        // The window opens without any message box, so the box checked later comes from the
        // command alone.
        apriunaspesa(f, importo, quote, pagati);
        QVERIFY(f.boxes.shown.isEmpty());
        const QString before = f.w->passo->text();
        const bool reminder = command == QLatin1String("sollecitiamo");
        if (reminder)
            f.w->sollecitiamo_Click();
        else
            f.w->riceviamo_Click();
        QCOMPARE(f.boxes.prompts(),
                 QStringList{QStringLiteral("Nessun condomino ha una somma da pagare per la spesa "
                                            "n. 1: le quote non pagate sono nulle o negative "
                                            "(rimborso), oppure sono già state pagate tutte. ") +
                             (reminder ? QStringLiteral("Nessun sollecito è stato stampato.")
                                       : QStringLiteral("Nessuna ricevuta è stata stampata."))});
        QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        QVERIFY(f.desktop.documents.isEmpty());
        // The Stampe folder under the fixture's folder must stay empty, so no document file is
        // even written.
        QVERIFY(QDir(f.folder.filePath(QStringLiteral("Stampe"))).isEmpty());
        QCOMPARE(f.w->passo->text(), before);
        // Payment dates keep the values from the file, and no reminder date appears.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(serie().pagato[size_t(k)], Value(pagati[k - 1]));
            QCOMPARE(serie().sollecito[size_t(k)], Value(QString()));
        }
        QVERIFY(!f.w->datedasalvare);
    }

    void noStampWhenTheDocumentCannotBeOpened()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        const QString before = f.w->passo->text();
        // Makes opening the document fail on the fixture's desktop. The reminder run must then
        // stamp nothing: unit 3 stays blank, unit 2 keeps its earlier date, and a message says no
        // date was recorded.
        f.desktop.succeed = false;
        f.w->sollecitiamo_Click();
        QCOMPARE(serie().sollecito[3], Value(QString()));
        QCOMPARE(serie().sollecito[2], Value("01/02/2011"));
        QVERIFY(f.boxes.prompts().contains("Nessuna data di sollecito è stata registrata."));
        QCOMPARE(f.w->passo->text(), before);
        QVERIFY(!f.w->datedasalvare);
        // A card click whose document cannot be opened neither marks the unit nor checks its
        // button.
        f.w->sched[1]->click();
        QVERIFY(!serie().schedastampata[1]);
        QVERIFY(!f.w->sched[1]->isChecked());
        QCOMPARE(f.w->passo->text(), before);
    }

    // Each printout's refusals: nothing shown, no units, or letters asked of the budget.
    void refusals_data()
    {
        // Nine commands, each run with nothing loaded and with a series of no units, plus four
        // letter commands run on a budget series: 22 rows in all.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("gestione"); // empty: nothing loaded
        QTest::addColumn<int>("units");        // in the series' files
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString nothing = "Non vi è nulla da stampare: prelevare i dati dall'archivio.";
        const QString budget = "Attenzione: la stampa deve riguardare le spese e non i preventivi.";
        for (const char* command : {"scheda", "schedatutti", "stampa", "stampatutto", "bilancio",
                                    "sollecitiamo", "riceviamo", "unsollecito", "unaricevuta"}) {
            // The icon column holds the style the box must use: Exclamation for nothing to print,
            // Question for letters asked of the budget.
            QTest::newRow(command) << command << "" << 3 << nothing << style::Exclamation;
            QTest::addRow("%s no units", command)
                << command << "spese" << 0 << nothing << style::Exclamation;
        }
        for (const char* command : {"sollecitiamo", "riceviamo", "unsollecito", "unaricevuta"})
            QTest::addRow("%s preventivi", command)
                << command << "preventivi" << 3 << budget << style::Question;
    }
    void refusals()
    {
        QFETCH(QString, command);
        QFETCH(QString, gestione);
        QFETCH(int, units);
        QFETCH(QString, message);
        QFETCH(int, icon);
        PagamentiFixture f;
        if (!gestione.isEmpty()) {
            // The budget sample is written under whichever series name the row gives, trimmed to
            // the row's number of units.
            QList<SpesaFile> spese = preventiviaurora();
            for (SpesaFile& spesa : spese)
                spesa.unita = spesa.unita.mid(0, units);
            f.scriviserie(gestione, spese);
            f.apri(gestione);
            // A loaded expense must show an amount, so the refusal cannot come from a failed load.
            QVERIFY(!f.w->spesatotale->text().isEmpty());
        }
        const QString before = f.w->passo->text();
        const std::map<QString, std::function<void()>> commands{
            {"scheda", [&] { f.w->sched[1]->click(); }},
            {"schedatutti", [&] { f.w->schedatutti_Click(); }},
            {"stampa", [&] { f.w->stampa_Click(); }},
            {"stampatutto", [&] { f.w->stampatutto_Click(); }},
            {"bilancio", [&] { f.w->bilancio_click(); }},
            {"sollecitiamo", [&] { f.w->sollecitiamo_Click(); }},
            {"riceviamo", [&] { f.w->riceviamo_Click(); }},
            {"unsollecito", [&] { f.w->unsollecito_Click(1); }},
            {"unaricevuta", [&] { f.w->unaricevuta_Click(1); }},
        };
        // Whatever the command, the box shows only the expected message under the control title.
        // No document, stamp, mark or one-letter flag may change, and the guidance line stays as
        // it was.
        commands.at(command)();
        QCOMPARE(f.boxes.prompts(), QStringList{message});
        QCOMPARE(f.boxes.shown[0].style, icon);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        QVERIFY(f.desktop.documents.isEmpty());
        QCOMPARE(f.w->passo->text(), before);
        QVERIFY(!serie().schedastampata[1]);
        QVERIFY(!f.w->sched[1]->isChecked());
        QVERIFY(serie().sollecito[1].isBlank());
        QVERIFY(serie().pagato[1].isBlank());
        QCOMPARE(f.w->unsolosollecito, 0);
        QCOMPARE(f.w->unasolaricevuta, 0);
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The generated .moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStampePagamenti)
#include "test_stampepagamenti.moc"
