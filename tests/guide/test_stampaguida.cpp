// A guide chapter's printout: the document, printing twice, a copy not saved or not opened.
#include "guide/finestraguida.h"
#include "guide/stampaguida.h"
#include "guidefixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

finestraguida* shownChapter(const QString& name)
{
    return static_cast<finestraguida*>(Forms::instance().show(name));
}

// The paragraphs a chapter's text becomes in the document: a label's one paragraph, or the law
// text's lines with the empty one after its final line end, then the paragraph that ends the
// document.
QStringList expectedText(const finestraguida* w)
{
    return guide::shownText(w->testo()).split(u'\n') << QString();
}

} // namespace

class TestStampaGuida : public QObject
{
    Q_OBJECT
    GuideFixture fixture;

    QStringList printouts() const
    {
        return QDir(documentoword::outputFolder()).entryList(QDir::Files);
    }

private slots:
    void cleanup()
    {
        fixture.reset();
        QDir(documentoword::outputFolder()).removeRecursively();
        QDir(documentoword::savedFolder()).removeRecursively();
    }

    void chapterDocument_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("savedName"); // empty: kept among the printouts only
        QTest::newRow("chapter 1") << "manuale"
                                   << "";
        QTest::newRow("chapter 4 saves") << "guidastampa"
                                         << "VemiroCOME STAMPARE.docx";
        QTest::newRow("chapter 5") << "guidadati"
                                   << "";
        QTest::newRow("chapter 12") << "guidaregolamento"
                                    << "";
        QTest::newRow("chapter 13 saves") << "guidamodelli"
                                          << "VemiroFINESTRA MODELLI.docx";
        QTest::newRow("chapter 14 law") << "guidaattuazione"
                                        << "";
        QTest::newRow("chapter 15 law") << "guidacodice"
                                        << "";
    }
    void chapterDocument()
    {
        QFETCH(QString, form);
        QFETCH(QString, savedName);
        finestraguida* w = shownChapter(form);
        QTest::mouseClick(w->stampa, Qt::LeftButton);

        QCOMPARE(fixture.boxes.shown.size(), 0);
        QCOMPARE(fixture.desktop.documents.size(), 1);
        const QString opened = fixture.desktop.documents.last();
        if (savedName.isEmpty()) {
            QCOMPARE(QFileInfo(opened).absolutePath(), documentoword::outputFolder());
            QVERIFY(QDir(documentoword::savedFolder()).entryList(QDir::Files).isEmpty());
        } else {
            QCOMPARE(opened, fixture.savedPath(savedName));
            QVERIFY(printouts().isEmpty());
        }

        const std::optional<DocxDocument> read = fixture.lastDocument();
        QVERIFY(read);
        const DocxDocument& doc = *read;
        QCOMPARE(doc.defaultFont, QStringLiteral("Century Gothic"));
        const QStringList head = {"Vemiro", "gestione di condomini",       "",
                                  "",       "Guida: " + w->Label1->text(), ""};
        QCOMPARE(doc.paragraphTexts().mid(0, 6), head);
        QCOMPARE(doc.paragraphTexts().mid(6), expectedText(w));
        // 20 pt name, 16 pt description, empty lines and heading, the text in 12 pt.
        QCOMPARE(doc.paragraphs[0].runs.first().size, 20.0);
        QCOMPARE(doc.paragraphs[1].runs.first().size, 16.0);
        QCOMPARE(doc.paragraphs[2].markSize, 16.0);
        QCOMPARE(doc.paragraphs[3].markSize, 16.0);
        QCOMPARE(doc.paragraphs[4].runs.first().size, 16.0);
        QCOMPARE(doc.paragraphs[5].markSize, 16.0);
        for (int p = 6; p < doc.paragraphs.size() - 1; ++p) {
            for (const DocxRun& run : doc.paragraphs[p].runs)
                QCOMPARE(run.size, 12.0);
        }
        for (const DocxParagraph& paragraph : doc.paragraphs)
            QCOMPARE(paragraph.alignment, QStringLiteral("both"));
    }

    // Each print is a new document; the saving chapters replace their one copy.
    void printingTwice()
    {
        shownChapter(QStringLiteral("guidadati"))->stampa_Click();
        shownChapter(QStringLiteral("guidadati"))->stampa_Click();
        QCOMPARE(printouts().size(), 2);
        QCOMPARE(fixture.desktop.documents.size(), 2);
        QVERIFY(fixture.desktop.documents[0] != fixture.desktop.documents[1]);

        shownChapter(QStringLiteral("guidamodelli"))->stampa_Click();
        shownChapter(QStringLiteral("guidamodelli"))->stampa_Click();
        QCOMPARE(fixture.desktop.documents.mid(2),
                 QStringList(2, fixture.savedPath(QStringLiteral("VemiroFINESTRA MODELLI.docx"))));
        QCOMPARE(QDir(documentoword::savedFolder()).entryList(QDir::Files),
                 QStringList{"VemiroFINESTRA MODELLI.docx"});
        QCOMPARE(fixture.boxes.shown.size(), 0);
    }

    // A copy that cannot be written is reported with its path and nothing is opened; an
    // earlier copy stays as it was.
    void saveFailureIsReported()
    {
        const QString path = fixture.savedPath(QStringLiteral("VemiroCOME STAMPARE.docx"));
        QVERIFY(QDir().mkpath(path)); // a folder where the document should go
        shownChapter(QStringLiteral("guidastampa"))->stampa_Click();
        QCOMPARE(fixture.desktop.documents.size(), 0);
        QCOMPARE(fixture.boxes.shown.size(), 1);
        QVERIFY2(fixture.boxes.lastPrompt().contains(QDir::toNativeSeparators(path)),
                 qPrintable(fixture.boxes.lastPrompt()));
        QVERIFY(QFileInfo(path).isDir());
    }

    void openFailureIsReported()
    {
        fixture.desktop.succeed = false;
        shownChapter(QStringLiteral("guidamodelli"))->stampa_Click();
        QCOMPARE(fixture.boxes.shown.size(), 1);
        const QString path = fixture.savedPath(QStringLiteral("VemiroFINESTRA MODELLI.docx"));
        QVERIFY(fixture.boxes.lastPrompt().contains(QDir::toNativeSeparators(path)));
        QVERIFY(QFile::exists(path));
    }
};

QTEST_MAIN(TestStampaGuida)
#include "test_stampaguida.moc"
