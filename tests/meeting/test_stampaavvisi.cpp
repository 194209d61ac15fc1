// The meeting notice printout, read back from the document: one notice per owner or two in a
// row, the sizes, the address block, the agenda, the notes, the proxy form and the page breaks.
#include "convocazionefixture.h"

#include "meeting/stampaavvisi.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// The paragraphs of one notice as the printout writes them, with the size and indent of each.
struct Expected {
    QStringList texts;
    QList<double> sizes;
    QList<int> indents;
    void add(double size, const QString& text, int indent = 0)
    {
        texts << text;
        sizes << size;
        indents << indent;
    }
};

Expected notice(const QString& owner, const QString& address, const QStringList& agenda,
                const QString& notes, bool last = false)
{
    Expected e;
    e.add(20, QStringLiteral("Condominio: Aurora"));
    e.add(20, QString());
    e.add(12, QStringLiteral("Avviso di convocazione di assemblea di condominio"));
    e.add(12, QString());
    e.add(12, QStringLiteral("Al condomino"), documentoword::rientrodestinatario);
    e.add(12, owner, documentoword::rientrodestinatario);
    e.add(12, address, documentoword::rientrodestinatario);
    e.add(12, QString());
    e.add(12, QString());
    e.add(10, QStringLiteral("Oggetto: assemblea ordinaria   - n.7"));
    e.add(10, QString());
    e.add(10, QStringLiteral("Siete invitati in prima convocazione:"));
    e.add(10, QStringLiteral("in data 2 marzo"));
    e.add(10, QStringLiteral("alle ore 18"));
    e.add(10, QStringLiteral("presso via Po, 3"));
    e.add(10, QStringLiteral("e in seconda convocazione:"));
    e.add(10, QStringLiteral("in data 3 marzo"));
    e.add(10, QStringLiteral("alle ore 21"));
    e.add(10, QStringLiteral("presso sala comune"));
    e.add(10, QStringLiteral("per discutere:"));
    e.add(10, QString());
    for (int i = 0; i < agenda.size(); ++i)
        e.add(10, QStringLiteral(" %1) - %2").arg(i + 1).arg(agenda[i]));
    e.add(10, QString());
    e.add(10, QStringLiteral("data: 20 febbraio"));
    e.add(10, QString());
    e.add(10, QStringLiteral("L'amministratore: "));
    e.add(10, QString());
    e.add(10, QString());
    e.add(10, QString(26, u'_'));
    e.add(10, QString());
    if (!notes.isEmpty()) {
        e.add(10, QString());
        e.add(10, QStringLiteral("note: ") + notes);
        e.add(10, QString());
    }
    e.add(10, QStringLiteral("data e firma per ricevuta:"));
    e.add(10, QString());
    e.add(10, QString());
    e.add(10, QString(26, u'_'));
    e.add(10, QString());
    e.add(10, QString());
    e.add(10, QStringLiteral("DELEGA"));
    e.add(10, QStringLiteral("Io sottoscritto condomino ") + owner +
                  QStringLiteral(" delego a rappresentarmi all'assemblea del giorno 2 marzo il "
                                 "Sig. ") +
                  QString(35, u'_') +
                  QStringLiteral(" con mandato di discutere e deliberare in mia rappresentanza su "
                                 "tutto quanto forma oggetto dell'ordine del giorno previsto, "
                                 "dando sin d'ora per valido ed approvato il suo operato."));
    e.add(10, QStringLiteral("Firma ") + QString(23, u'_'));
    if (!last)
        e.add(0, QStringLiteral("\f"));
    return e;
}

void fillNotice(convocazione* w)
{
    w->mostranomecondominio(QStringLiteral("Aurora"));
    w->oggett->setEditText(QStringLiteral("assemblea ordinaria"));
    w->numer->setText(QStringLiteral("7"));
    w->test->setText(QStringLiteral("Siete invitati"));
    w->dat1->setText(QStringLiteral("2 marzo"));
    w->or1->setText(QStringLiteral("18"));
    w->luog1->setText(QStringLiteral("via Po, 3"));
    w->dat2->setText(QStringLiteral("3 marzo"));
    w->or2->setText(QStringLiteral("21"));
    w->luog2->setText(QStringLiteral("sala comune"));
    w->discut->setText(QStringLiteral("per discutere:"));
    w->dat0->setText(QStringLiteral("20 febbraio"));
    w->notes->setText(QString());
    w->giorn[1]->setText(QStringLiteral("Bilancio"));
    w->giorn[2]->setText(QStringLiteral("Preventivo"));
}

// The size a paragraph is written in: that of its texts, which must agree, or of its end when
// it has none; 0 for a page break alone.
double sizeOf(const DocxParagraph& p)
{
    if (p.text == QStringLiteral("\f"))
        return 0;
    double size = p.runs.isEmpty() ? p.markSize : p.runs.first().size;
    for (const DocxRun& run : p.runs)
        if (run.size != size)
            return -1;
    return size;
}

// Prints through the window's own button and reads the document back.
std::optional<DocxDocument> print(ConvocazioneWindow& f)
{
    f.w->ownButton->click();
    return f.lastDocument();
}

// The document's paragraphs up to the last one with text.
QList<DocxParagraph> written(const DocxDocument& doc)
{
    QList<DocxParagraph> list = doc.paragraphs;
    while (!list.isEmpty() && list.last().text.isEmpty())
        list.removeLast();
    return list;
}

} // namespace

class TestStampaAvvisi : public QObject
{
    Q_OBJECT
private slots:
    void noticesPerOwner_data()
    {
        QTest::addColumn<int>("owners");
        QTest::addColumn<int>("copies");
        QTest::newRow("no owners, single") << 0 << 1;
        QTest::newRow("no owners, with receipt copy") << 0 << 2;
        QTest::newRow("two owners, single") << 2 << 1;
        QTest::newRow("two owners, with receipt copy") << 2 << 2;
    }
    void noticesPerOwner()
    {
        QFETCH(int, owners);
        QFETCH(int, copies);
        ConvocazioneWindow f;
        replaceRegister(ownersRegister(QStringLiteral("Aurora"), owners));
        fillNotice(f.w);
        f.w->ncopie[copies]->setChecked(true);
        f.w->VScroll1->setValue(3);
        const auto doc = print(f);
        QVERIFY(doc);
        QCOMPARE(f.desktop.documents.size(), 1);
        QVERIFY(f.desktop.documents[0].startsWith(f.path(QStringLiteral("Stampe/"))));
        QCOMPARE(f.w->passo->text(), QStringLiteral("ho visualizzato i dati su WORD"));
        QVERIFY(f.boxes.shown.isEmpty());

        Expected expected;
        for (int k = 1; k <= owners; ++k) {
            for (int c = 0; c < copies; ++c) {
                const Expected one =
                    notice(QStringLiteral("Condomino %1").arg(k),
                           QStringLiteral("Via %1, interno %1").arg(k),
                           {QStringLiteral("Bilancio"), QStringLiteral("Preventivo")}, QString(),
                           k == owners && c == copies - 1);
                expected.texts << one.texts;
                expected.sizes << one.sizes;
                expected.indents << one.indents;
            }
        }
        const QList<DocxParagraph> paragraphs = written(*doc);
        QStringList texts;
        QList<double> sizes;
        QList<int> indents;
        for (const DocxParagraph& p : paragraphs) {
            texts << p.text;
            sizes << sizeOf(p);
            indents << p.leftIndent;
        }
        QCOMPARE(texts, expected.texts);
        QCOMPARE(sizes, expected.sizes);
        // The addressee block is indented as a whole, so every line of a long name or address
        // stays at the right.
        QCOMPARE(indents, expected.indents);
        // A page break between two notices, none after the last: no empty page at the end.
        int breaks = 0;
        for (const DocxParagraph& p : doc->paragraphs)
            breaks += p.hasPageBreak();
        QCOMPARE(breaks, std::max(0, owners * copies - 1));
        QCOMPARE(doc->defaultFont, QStringLiteral("Century Gothic"));
        for (const DocxParagraph& p : paragraphs)
            for (const DocxRun& run : p.runs)
                QCOMPARE(run.font, QStringLiteral("Century Gothic"));

        // The agenda is left showing items 16 to 20.
        QCOMPARE(f.w->primopunto, 16);
        QCOMPARE(f.w->VScroll1->value(), 16);
        QCOMPARE(f.w->nu[1]->text(), QStringLiteral("16"));
        QCOMPARE(f.w->ordinedelgiorno[1], Value(QStringLiteral("Bilancio")));
    }

    // An empty item is skipped, not the end of the agenda: the items after it are printed
    // with the numbers they have in the window.
    void agendaSkipsEmptyItems_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("gap after three")
            << QStringList{"uno", "due", "tre", "", "cinque"}
            << QStringList{" 1) - uno", " 2) - due", " 3) - tre", " 5) - cinque", " 12) - dodici"};
        QTest::newRow("first empty")
            << QStringList{"", "due"} << QStringList{" 2) - due", " 12) - dodici"};
        QTest::newRow("blank is a text")
            << QStringList{" ", "due"} << QStringList{" 1) -  ", " 2) - due", " 12) - dodici"};
    }
    void agendaSkipsEmptyItems()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, printed);
        ConvocazioneWindow f;
        replaceRegister(ownersRegister(QStringLiteral("Aurora"), 1));
        fillNotice(f.w);
        for (int k = 1; k <= 5; ++k)
            f.w->giorn[k]->setText(k <= items.size() ? items[k - 1] : QString());
        // Twelve items: the number takes two digits after its blank.
        f.w->ordinedelgiorno[12] = Value(QStringLiteral("dodici"));
        const auto doc = print(f);
        QVERIFY(doc);
        QStringList agenda;
        for (const QString& text : doc->paragraphTexts())
            if (text.contains(QStringLiteral(") - ")))
                agenda << text;
        QCOMPARE(agenda, printed);
    }

    void twelveItemsNumberedWithTwoDigits()
    {
        ConvocazioneWindow f;
        replaceRegister(ownersRegister(QStringLiteral("Aurora"), 1));
        fillNotice(f.w);
        for (int i = 1; i <= 12; ++i)
            f.w->ordinedelgiorno[i] = Value(QStringLiteral("punto %1").arg(i));
        const auto doc = print(f);
        QVERIFY(doc);
        QVERIFY(doc->paragraphTexts().contains(QStringLiteral(" 12) - punto 12")));
        QVERIFY(!doc->paragraphTexts().contains(QStringLiteral(" 13) - ")));
    }

    // Notes empty leave their block out; a blank note prints it. Empty fields still print
    // their fixed texts, and an owner without name or address still gets the address block.
    void notesAndEmptyFields()
    {
        ConvocazioneWindow f;
        registrocondominio reg = ownersRegister(QStringLiteral("Aurora"), 2);
        reg.nomecondomino[2] = Value();
        reg.indirizzo[2] = Value(QString());
        replaceRegister(std::move(reg));
        fillNotice(f.w);
        f.w->notes->setText(QStringLiteral(" "));
        f.w->dat1->setText(QString());
        f.w->numer->setText(QString());
        const auto doc = print(f);
        QVERIFY(doc);
        const QStringList texts = doc->paragraphTexts();
        QCOMPARE(texts.count(QStringLiteral("note:  ")), 2);
        QVERIFY(texts.contains(QStringLiteral("in data ")));
        QVERIFY(texts.contains(QStringLiteral("Oggetto: assemblea ordinaria   - n.")));
        QStringList addressees;
        for (const DocxParagraph& p : doc->paragraphs)
            if (p.leftIndent == documentoword::rientrodestinatario)
                addressees << p.text;
        QCOMPARE(addressees, (QStringList{"Al condomino", "Condomino 1", "Via 1, interno 1",
                                          "Al condomino", "", ""}));
        const QString proxy = QStringLiteral("Io sottoscritto condomino  delego a rappresentarmi "
                                             "all'assemblea del giorno  il Sig. ");
        QCOMPARE(texts.count(QStringLiteral("data: 20 febbraio")), 2);
        bool found = false;
        for (const QString& text : texts)
            found = found || text.startsWith(proxy);
        QVERIFY(found);

        f.w->notes->setText(QString());
        const auto without = print(f);
        QVERIFY(without);
        for (const QString& text : without->paragraphTexts())
            QVERIFY(!text.startsWith(QStringLiteral("note:")));
    }

    // A document that cannot be opened is reported, and no success text is shown.
    void failureIsReported()
    {
        ConvocazioneWindow f;
        replaceRegister(ownersRegister(QStringLiteral("Aurora"), 1));
        fillNotice(f.w);
        f.desktop.succeed = false;
        f.w->stampa_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QVERIFY(f.boxes.lastPrompt().contains(f.path(QStringLiteral("Stampe"))));
        QVERIFY(f.w->passo->text() != QStringLiteral("ho visualizzato i dati su WORD"));
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("digitare eventuali note (firmare per ricevuta, raccomandata a "
                                "mano, ecc.)"));
    }

    void reachedFromMenuAndToolBar()
    {
        ConvocazioneWindow f;
        fillNotice(f.w);
        f.w->Toolbar1_ButtonClick(4);
        QCOMPARE(f.desktop.documents.size(), 1);
        f.w->menuItem(QStringLiteral("stampa"))->trigger();
        QCOMPARE(f.desktop.documents.size(), 2);
        QVERIFY(f.desktop.documents[0] != f.desktop.documents[1]);
    }
};

QTEST_MAIN(TestStampaAvvisi)
#include "test_stampaavvisi.moc"
