// The draft condominium rules: the text's structure and today's law, the window, its export.
#include "library/regolamento.h"
#include "libraryfixture.h"
#include "platform/controls.h"
#include "platform/cp1252.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

using Run = LibraryRun<regolamento>;

const QString approval =
    QStringLiteral("Approvato con delibera dell'assemblea n._____ del giorno________________");
const QString loaded = QStringLiteral("La stampa del regolamento avviene automaticamente su WORD, "
                                      "dove può essere integrato e modificato.");

// The rules text's lines, without the line end that closes the last.
QStringList rulesLines()
{
    QString text = regolamento::testoregolamento();
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

class TestRegolamento : public QObject
{
    Q_OBJECT
private slots:
    void textHasItsStructure()
    {
        // The raw text is checked before rulesLines trims it, because the trimming hides whether
        // the closing line end was there.
        const QString text = regolamento::testoregolamento();
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = rulesLines();
        // Exactly 99 lines, numbered from 1 in the tables below; a line added or removed anywhere
        // shifts every heading and fails here first.
        QCOMPARE(lines.size(), 99);
        // Headings keyed by 1-based line number, compared whole.
        const QHash<int, QString> headings = {
            {1, "Regolamento di condominio"},
            {3, "Capitolo 1° - Disposizioni generali"},
            {4, "Art. 1"},
            {9, "Capitolo 2°- Proprietà comuni"},
            {10, "Art. 2"},
            {32, "Art. 3"},
            {35, "Art. 4"},
            {39, "Art. 5"},
            {42, "Capitolo 3° - Norme per l'uso ed il godimento delle proprietà particolari e "
                 "comuni per i servizi comuni."},
            {43, "Art. 6"},
            {65, "Art. 7"},
            {73, "Art. 8"},
            {81, "Capitolo 4° - Amministrazione"},
            {82, "Art. 9."}};
        // The only blank lines; every other line must have text.
        const QList<int> empty = {2, 8, 41, 80};
        // Any other line starting like a heading fails, so a heading cannot appear where the table
        // does not expect one.
        static const QRegularExpression heading(QStringLiteral("^(Art\\.|Capitolo)"));
        for (int n = 1; n <= 99; ++n) {
            // Line n sits at index n - 1.
            const QString& line = lines[n - 1];
            const QString where = QStringLiteral("line %1").arg(n);
            if (headings.contains(n))
                QCOMPARE(line, headings[n]);
            else if (empty.contains(n))
                QVERIFY2(line.isEmpty(), qPrintable(where));
            else
                QVERIFY2(!line.isEmpty() && !heading.match(line).hasMatch(), qPrintable(where));
            // A leftover CR or LF inside a line means a separator other than CR LF was used
            // somewhere in the text.
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), qPrintable(where));
        }
        // The whole text must convert to Windows-1252 with no character reported as unencodable.
        QVERIFY(!toCp1252(text).unencodable);
        QCOMPARE(lines[4].count(QString(23, u'_')), 2);
    }

    // The lettered lists: articles 2, 6 and 8 with a hyphen after the tab, article 9 without.
    void letteredLists_data()
    {
        // Each row gives the 1-based line of item a), the letters in order, and what must follow
        // the tab.
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("afterTab");
        QTest::newRow("article 2") << 12 << "abcdefghilmnopqr"
                                   << "- ";
        QTest::newRow("article 6") << 45 << "abcdefghilmnop"
                                   << "- ";
        QTest::newRow("article 8") << 75 << "abcd"
                                   << "- ";
        QTest::newRow("article 9") << 90 << "abcdef"
                                   << "";
    }

    void letteredLists()
    {
        QFETCH(int, firstLine);
        QFETCH(QString, letters);
        QFETCH(QString, afterTab);
        const QStringList lines = rulesLines();
        // Loose item pattern: a letter, ")", an optional space and a tab. It is used only at the
        // list's borders.
        static const QRegularExpression lettered(QStringLiteral("^[a-z]\\) ?\\t"));
        // Index firstLine - 2 is the line just before item a); it must not look like an item, so
        // the list starts exactly at firstLine.
        QVERIFY(!lettered.match(lines[firstLine - 2]).hasMatch());
        for (int k = 0; k < letters.size(); ++k) {
            const QString& line = lines[firstLine - 1 + k];
            // Inside the list the form is strict: letter, ")", one space, tab, then the row's
            // suffix. For article 9 that suffix is empty, so nothing more is required after the
            // tab.
            QVERIFY2(line.startsWith(letters[k] + QStringLiteral(") \t") + afterTab),
                     qPrintable(line.left(20)));
        }
        QVERIFY(!lettered.match(lines[firstLine - 1 + letters.size()]).hasMatch());
    }

    // What the law of today requires of the draft.
    void textIsLawfulToday_data()
    {
        // Each row is a phrase that the rules text must contain somewhere, checked by plain
        // substring.
        QTest::addColumn<QString>("required");
        QTest::newRow("pets may be kept") << "possedere o detenere animali domestici";
        QTest::newRow("administrator above eight owners") << "più di otto";
        QTest::newRow("sanction") << "euro 30,00";
        QTest::newRow("expense limit") << "euro 200,00";
        QTest::newRow("yearly limit") << "euro 500,00";
        QTest::newRow("council's limit") << "euro 1000,00";
    }

    void textIsLawfulToday()
    {
        QFETCH(QString, required);
        QVERIFY(regolamento::testoregolamento().contains(required));
    }

    void loadShowsTheText()
    {
        Run run("regolamento");
        regolamento& w = *run.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Vemiro: regolamento di condominio"));
        // Label61 carries the form's heading, while the window title carries the product prefix.
        QCOMPARE(w.Label61->text(), QStringLiteral("Bozza di regolamento di condominio"));
        // The shown text must equal the generated text exactly, line ends included.
        QCOMPARE(w.Text1->text(), regolamento::testoregolamento());
        QCOMPARE(w.passo->text(), loaded);
    }

    void textCannotBeEdited()
    {
        Run run("regolamento");
        regolamento& w = *run.window;
        // Taken before typing, to compare the displayed plain text afterwards.
        const QString shown = w.Text1->toPlainText();
        w.Text1->setFocus();
        // Typed letters and Delete must change neither the displayed text nor the stored text.
        QTest::keyClicks(w.Text1, QStringLiteral("abc"));
        QTest::keyClick(w.Text1, Qt::Key_Delete);
        QCOMPARE(w.Text1->toPlainText(), shown);
        QCOMPARE(w.Text1->text(), regolamento::testoregolamento());
    }

    // The rows come from printCommandRows; each row's command is passed to runPrintCommand with
    // the "stampare" item.
    void exportCarriesTheWholeText_data() { printCommandRows(); }

    void exportCarriesTheWholeText()
    {
        QFETCH(QString, command);
        Run run("regolamento");
        regolamento& w = *run.window;
        runPrintCommand(w, QStringLiteral("stampare"), command);

        // One export opens exactly one document.
        QCOMPARE(run.desktop.documents.size(), 1);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        // Paragraph layout: heading, blank, the 99 rule lines, two blanks, then the approval line,
        // for 104 paragraphs in all.
        const QStringList expected =
            QStringList{"Condominio: Roma", ""} + rulesLines() + QStringList{"", "", approval};
        QCOMPARE(doc->paragraphTexts(), expected);
        QCOMPARE(doc->defaultFont, QStringLiteral("Century Gothic"));
        // Only the heading is 20 pt; the loop below starts at index 2, past the heading and the
        // blank after it.
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        for (int p = 2; p < doc->paragraphs.size(); ++p)
            for (const DocxRun& run : doc->paragraphs[p].runs)
                QCOMPARE(run.size, 12.0);
        QVERIFY(allJustified(*doc));
        // On success the status changes from the loaded text to this message.
        QCOMPARE(w.passo->text(), QStringLiteral("ho visualizzato il documento su Word"));
    }

    void headingWithoutRegister()
    {
        // An empty second argument leaves nothing after "Condominio: ", where the default run
        // gives "Condominio: Roma".
        Run run("regolamento", QString());
        run.window->stampa_Click();
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->paragraphs[0].text, QStringLiteral("Condominio: "));
    }

    void failedExportShowsNoSuccess()
    {
        Run run("regolamento");
        // With the desktop set to fail, the export shows one box naming the folder, and the status
        // keeps the loaded text.
        run.desktop.succeed = false;
        run.window->stampa_Click();
        QCOMPARE(run.boxes.shown.size(), 1);
        QVERIFY(run.boxes.lastPrompt().contains(run.folder.path()));
        QCOMPARE(run.window->passo->text(), loaded);
    }

    void twoExportsMakeTwoDocuments()
    {
        Run run("regolamento");
        // Each click writes its own file and opens its own document.
        run.window->stampa_Click();
        run.window->stampa_Click();
        QCOMPARE(run.desktop.documents.size(), 2);
        QCOMPARE(run.filesWritten(), 2);
    }
};

QTEST_MAIN(TestRegolamento)
#include "test_regolamento.moc"
