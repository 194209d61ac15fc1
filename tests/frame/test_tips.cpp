// The tips window: the tips file read as Windows-1252, going round, a missing or empty file.
#include "frame/frmtip.h"
#include "platform/datafile.h"
#include "platform/forms.h"
#include "startuptesting.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Compared exactly, including the CR LF pairs and the final blank.
const QString missingText =
    QStringLiteral("Impossibile trovare il file SuggerimentiVemiro.TXT\r\n\r\nCreare un file di "
                   "testo denominato SuggerimentiVemiro.TXT utilizzando il Blocco note e "
                   "inserendo un suggerimento per ogni riga. Inserire il file nella stessa "
                   "directory dell'applicazione. ");

frmTip* tips()
{
    // Shows the tips form on each call; while it stays loaded, the same form comes back.
    return static_cast<frmTip*>(Forms::instance().show(QStringLiteral("frmTip")));
}
QString shown()
{
    return tips()->lblTipText->text();
}

} // namespace

class TestTips : public QObject
{
    Q_OBJECT
    QTemporaryDir folder;
    // The working folder before the tests, restored once they end.
    QString previous;

    // Truncate replaces whatever an earlier call wrote; a failing QVERIFY here returns only from
    // this helper, not from the calling test.
    void writeTips(const QByteArray& bytes)
    {
        QFile file(folder.filePath(QStringLiteral("SuggerimentiVemiro.TXT")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        previous = QDir::currentPath();
        // With the temporary folder as the working folder, the file that writeTips writes is the
        // one the form reads.
        QDir::setCurrent(folder.path());
        Forms::instance().define(QStringLiteral("frmTip"), [] { return new frmTip; });
    }
    void cleanupTestCase() { QDir::setCurrent(previous); }
    void cleanup()
    {
        unloadEverything();
        // Removing the file after each test lets the next test start with no tips file.
        QFile::remove(folder.filePath(QStringLiteral("SuggerimentiVemiro.TXT")));
    }

    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        // A line end after the last tip adds no empty tip, lone CR also ends a line, and an empty
        // line in the middle is kept as an empty tip.
        QTest::newRow("CR LF") << QByteArray("uno\r\ndue\r\ntre")
                               << QStringList{"uno", "due", "tre"};
        QTest::newRow("final line end")
            << QByteArray("uno\r\ndue\r\ntre\r\n") << QStringList{"uno", "due", "tre"};
        QTest::newRow("CR only") << QByteArray("uno\rdue\rtre\r")
                                 << QStringList{"uno", "due", "tre"};
        QTest::newRow("empty line inside")
            << QByteArray("uno\r\n\r\ntre\r\n") << QStringList{"uno", "", "tre"};
        // In Windows-1252 the bytes F9, E8 and 80 are ù, è and €, so reading the file as UTF-8
        // would fail this row.
        QTest::newRow("Windows-1252") << QByteArray("pi\xf9 caff\xe8 \x80 5\r\n")
                                      << QStringList{QStringLiteral("più caffè € 5")};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // Markup is not interpreted: the label uses plain text, so the tags and the ampersand show
        // as typed.
        QTest::newRow("markup shows as typed")
            << QByteArray("<b>grassetto</b> & <i>corsivo\r\n")
            << QStringList{QStringLiteral("<b>grassetto</b> & <i>corsivo")};
    }
    void readsLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        writeTips(content);
        QCOMPARE(tips()->TipList(), expected);
        // After loading, the index is 1 and the first tip is shown; for an empty file
        // expected.value(0) gives an empty string.
        QCOMPARE(tips()->TipIndex(), 1);
        QCOMPARE(shown(), expected.value(0));
        QCOMPARE(tips()->lblTipText->textFormat(), Qt::PlainText);
    }

    // The file the program ships is Windows-1252 with CR LF line ends, one tip a line: saved
    // as UTF-8 its accented letters would show as pairs of odd characters.
    void shippedFileReadsAsWritten()
    {
        // The source tree comes from the VEMIRO_TEST_SOURCE environment variable, so this test
        // reads the file that is shipped.
        QFile shipped(qEnvironmentVariable("VEMIRO_TEST_SOURCE") +
                      QStringLiteral("/resources/SuggerimentiVemiro.TXT"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        // The file ends with CR LF, and the counts prove that each CR and each LF belongs to a CR
        // LF pair.
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        writeTips(bytes);
        const QStringList list = tips()->TipList();
        // One tip per line end, so none is merged or split.
        QCOMPARE(list.size(), int(bytes.count("\r\n")));
        for (const QString& tip : list) {
            QVERIFY2(!tip.isEmpty(), "an empty line");
            // U+00C3 and U+00E2 are the first characters such pairs begin with, so a tip
            // containing either fails.
            QVERIFY2(!tip.contains(u'\u00c3') && !tip.contains(u'\u00e2'), qPrintable(tip));
        }
        QVERIFY(list.join(QString()).contains(QStringLiteral("più")));
    }

    // Previous does not go back before the first tip, but Next wraps from the third tip to the
    // first.
    void threeTipsGoRoundForwardOnly()
    {
        writeTips("uno\r\ndue\r\ntre\r\n");
        QCOMPARE(shown(), QStringLiteral("uno"));
        tips()->cmdprecedente->click();
        QCOMPARE(shown(), QStringLiteral("uno"));
        const QStringList forward = {"due", "tre", "uno", "due"};
        for (const QString& expected : forward) {
            tips()->cmdNextTip->click();
            QCOMPARE(shown(), expected);
        }
        // From the second tip, Previous goes back to the first and the index becomes 1 again.
        tips()->cmdprecedente->click();
        QCOMPARE(shown(), QStringLiteral("uno"));
        QCOMPARE(tips()->TipIndex(), 1);
    }

    // An empty line is a tip in its own right: it shows as empty text and can be reached again
    // with Previous.
    void emptyLineShowsEmpty()
    {
        writeTips("uno\r\n\r\ntre\r\n");
        tips()->cmdNextTip->click();
        QCOMPARE(shown(), QString());
        tips()->cmdNextTip->click();
        QCOMPARE(shown(), QStringLiteral("tre"));
        tips()->cmdprecedente->click();
        QCOMPARE(shown(), QString());
    }

    void missingFile()
    {
        // If an installed tips file is found, the form would read it instead of reporting it
        // missing.
        if (!findDataFile(QStringLiteral("SuggerimentiVemiro.TXT")).isEmpty())
            QSKIP("a tips file is installed where the program looks for it");
        // Neither button replaces the message, and the list stays empty.
        QCOMPARE(shown(), missingText);
        tips()->cmdprecedente->click();
        QCOMPARE(shown(), missingText);
        tips()->cmdNextTip->click();
        QCOMPARE(shown(), missingText);
        QVERIFY(tips()->TipList().isEmpty());
    }

    void loadTipsRefusesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        // An empty name, a name with no file behind it and a folder are all refused by LoadTips
        // without changing the index or the list already loaded.
        QTest::newRow("empty name") << QString();
        QTest::newRow("no such file") << QStringLiteral("nessuno.TXT");
        QTest::newRow("a folder") << QStringLiteral(".");
    }
    void loadTipsRefusesNoFile()
    {
        QFETCH(QString, name);
        writeTips("uno\r\n");
        frmTip* t = tips();
        const int index = t->TipIndex();
        QVERIFY(!t->LoadTips(name));
        QCOMPARE(t->TipIndex(), index);
        QCOMPARE(t->TipList(), QStringList{"uno"});
    }

    void emptyFileButtonsChangeNothing()
    {
        // With an empty file both buttons leave the text empty.
        writeTips("");
        tips()->cmdNextTip->click();
        tips()->cmdprecedente->click();
        QCOMPARE(shown(), QString());
    }

    void hiddenKeepsPositionWithoutReading()
    {
        writeTips("uno\r\ndue\r\ntre\r\n");
        tips()->cmdNextTip->click();
        // Chiudi only hides the form, so it stays loaded.
        tips()->cmdOK->click();
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("frmTip")));
        writeTips("altro\r\n");
        // Showing it again neither reads the rewritten file nor moves: it still shows the second
        // tip of three.
        QCOMPARE(shown(), QStringLiteral("due"));
        QCOMPARE(tips()->TipList().size(), 3);
    }

    void okAndCloseBoxHide_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Chiudi") << false;
        QTest::newRow("close box") << true;
    }
    void okAndCloseBoxHide()
    {
        QFETCH(bool, closeBox);
        writeTips("uno\r\ndue\r\n");
        frmTip* t = tips();
        t->cmdNextTip->click();
        if (closeBox)
            t->close();
        else
            t->cmdOK->click();
        // The close box and Chiudi both hide the form without unloading it, and the same form
        // keeps its place at the second tip.
        QVERIFY(!t->isVisible());
        QCOMPARE(Forms::instance().ifLoaded<frmTip>(QStringLiteral("frmTip")), t);
        QCOMPARE(shown(), QStringLiteral("due"));
    }

    void loadedAgainStartsAfresh()
    {
        writeTips("uno\r\ndue\r\n");
        tips()->cmdNextTip->click();
        // After an unload, the next show reads the file again and starts over from its first tip.
        Forms::instance().unload(QStringLiteral("frmTip"));
        writeTips("nuovo\r\naltro\r\n");
        QCOMPARE(tips()->TipList(), (QStringList{"nuovo", "altro"}));
        QCOMPARE(shown(), QStringLiteral("nuovo"));
    }

    void fixedTexts()
    {
        writeTips("uno\r\n");
        QCOMPARE(tips()->windowTitle(), QStringLiteral("Suggerimento del giorno"));
        QCOMPARE(tips()->Label1->text(), QStringLiteral("Non tutti sanno che..."));
        QCOMPARE(tips()->cmdprecedente->text(), QStringLiteral("&Precedente"));
        QCOMPARE(tips()->cmdNextTip->text(), QStringLiteral("&Successivo"));
        QCOMPARE(tips()->cmdOK->text(), QStringLiteral("&Chiudi"));
    }
};

QTEST_MAIN(TestTips)
#include "test_tips.moc"
