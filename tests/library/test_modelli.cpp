// The templates window: its list, the text shown, its export to a document.
#include "library/modelli.h"
#include "libraryfixture.h"
#include "platform/controls.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

using Run = LibraryRun<modelli>;

const QString loaded = QStringLiteral("La stampa dei modelli avviene automaticamente su WORD, dove "
                                      "possono essere integrati e modificati.");
const QString chosen = QStringLiteral("scegli un altro modello o stampa con Word quello "
                                      "visualizzato");
const QString exported = QStringLiteral("ho visualizzato il documento su Word");

} // namespace

class TestModelli : public QObject
{
    Q_OBJECT
private slots:
    void loadListsSeventyEntries()
    {
        Run run("modelli");
        modelli& w = *run.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Vemiro: modelli per il condominio"));
        QCOMPARE(w.List1->count(), 70);
        QCOMPARE(w.List1->item(0)->text(), QStringLiteral("   1) aggiornamento del canone"));
        QCOMPARE(w.List1->item(9)->text(),
                 QStringLiteral(" 10) assegnazione posti auto in uso esclusivo"));
        QCOMPARE(w.List1->item(41)->text(),
                 QStringLiteral(" 42) lettera di sollecito per morosità"));
        QCOMPARE(w.List1->item(68)->text(), QStringLiteral(" 69) "));
        QCOMPARE(w.List1->item(69)->text(), QStringLiteral(" 70) "));
        QCOMPARE(w.List1->currentRow(), -1);
        QCOMPARE(w.tit->text(), QString());
        QCOMPARE(w.testo->text(), QString());
        QCOMPARE(w.Label61->text(), QStringLiteral("Modelli per il condominio"));
        QCOMPARE(w.passo->text(), loaded);
    }

    void choosingShowsTheTemplate_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("title");
        QTest::newRow("first") << 1 << "aggiornamento del canone";
        QTest::newRow("apostrophe") << 7 << "contratto d'uso";
        QTest::newRow("accent") << 42 << "lettera di sollecito per morosità";
        QTest::newRow("last") << 68 << "verbale di assemblea di seconda convocazione";
        QTest::newRow("entry 69") << 69 << "";
        QTest::newRow("entry 70") << 70 << "";
    }

    void choosingShowsTheTemplate()
    {
        QFETCH(int, k);
        QFETCH(QString, title);
        Run run("modelli");
        modelli& w = *run.window;
        w.List1->setCurrentRow(5);
        w.List1->setCurrentRow(k - 1);
        QCOMPARE(w.tit->text(), title);
        QCOMPARE(w.List1->toolTip(), title);
        QCOMPARE(w.testo->text(), w.tabella.testimodelli(k));
        QCOMPARE(w.passo->text(), chosen);
    }

    void exportCarriesTheTextShown_data() { printCommandRows(); }

    void exportCarriesTheTextShown()
    {
        QFETCH(QString, command);
        Run run("modelli");
        modelli& w = *run.window;
        w.List1->setCurrentRow(0);
        // What the export takes is the box's content, whatever the body.
        w.testo->setText(QStringLiteral("\r\nSPETT.LE ____\r\nsi comunica “quanto” segue…"));
        runPrintCommand(w, QStringLiteral("stampare"), command);

        QCOMPARE(run.desktop.documents.size(), 1);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->paragraphTexts(), (QStringList{"Condominio: Roma", "", "", "SPETT.LE ____",
                                                     "si comunica “quanto” segue…"}));
        QCOMPARE(doc->defaultFont, QStringLiteral("Ms Sans Serif"));
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        QCOMPARE(doc->paragraphs[2].markSize, 12.0);
        QCOMPARE(doc->paragraphs[3].runs[0].size, 12.0);
        QCOMPARE(doc->paragraphs[4].runs[0].size, 12.0);
        QVERIFY(allJustified(*doc));
        QCOMPARE(w.passo->text(), exported);
    }

    // Each line of a body is one paragraph of the document, in order, none added or lost.
    void exportOfShippedTemplates_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("begins with an empty line") << 2;
        QTest::newRow("largest") << 24;
        QTest::newRow("glossary") << 40;
        QTest::newRow("last") << 68;
    }

    void exportOfShippedTemplates()
    {
        QFETCH(int, k);
        if (!QFile::exists(TabellaModelli::percorsotesto(k)))
            QSKIP("the body's file is not in the program yet");
        Run run("modelli");
        run.window->List1->setCurrentRow(k - 1);
        run.window->stampa_Click();
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        const QString body = run.window->tabella.testimodelli(k);
        const QStringList expected =
            QStringList{"Condominio: Roma", ""} + body.split(QStringLiteral("\r\n"));
        QCOMPARE(doc->paragraphTexts(), expected);
    }

    void exportWithNothingShownHoldsTheHeadingAlone_data()
    {
        QTest::addColumn<int>("entry"); // 0: none chosen
        QTest::addColumn<QString>("condominio");
        QTest::addColumn<QString>("heading");
        QTest::newRow("nothing chosen") << 0 << "Roma"
                                        << "Condominio: Roma";
        QTest::newRow("entry 70") << 70 << "Roma"
                                  << "Condominio: Roma";
        QTest::newRow("no register open") << 0 << ""
                                          << "Condominio: ";
    }

    void exportWithNothingShownHoldsTheHeadingAlone()
    {
        QFETCH(int, entry);
        QFETCH(QString, condominio);
        QFETCH(QString, heading);
        Run run("modelli", condominio);
        if (entry > 0)
            run.window->List1->setCurrentRow(entry - 1);
        run.window->stampa_Click();
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QStringList texts = doc->paragraphTexts();
        QCOMPARE(texts.takeFirst(), heading);
        for (const QString& text : texts)
            QCOMPARE(text, QString());
    }

    void failedExportShowsNoSuccess()
    {
        Run run("modelli");
        run.desktop.succeed = false;
        run.window->List1->setCurrentRow(2);
        run.window->stampa_Click();
        QCOMPARE(run.boxes.shown.size(), 1);
        QVERIFY(run.boxes.lastPrompt().contains(run.folder.path()));
        QCOMPARE(run.window->passo->text(), chosen);
    }

    void twoExportsMakeTwoDocuments()
    {
        Run run("modelli");
        run.window->stampa_Click();
        run.window->stampa_Click();
        QCOMPARE(run.desktop.documents.size(), 2);
        QCOMPARE(run.filesWritten(), 2);
    }

    void bodyCannotBeEdited()
    {
        Run run("modelli");
        run.window->List1->setCurrentRow(0);
        const QString before = run.window->testo->text();
        const QString shown = run.window->testo->toPlainText();
        QTest::keyClicks(run.window->testo, QStringLiteral("abc"));
        QCOMPARE(run.window->testo->text(), before);
        QCOMPARE(run.window->testo->toPlainText(), shown);
        QVERIFY(run.window->testo->isReadOnly());
    }
};

QTEST_MAIN(TestModelli)
#include "test_modelli.moc"
