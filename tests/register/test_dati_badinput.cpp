// Register files holding what fuzzing found troublesome, opened in the register window and saved
// back: nothing shows "inf" or "nan", a file that opens saves back unchanged or is refused with a
// message naming the unit and room, and what is saved reads back.
#include "datifixture.h"
#include "filebytes.h"

#include "frame/modvemiro.h"
#include "platform/messagebox.h"
#include "register/filedati.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QByteArray head = "\"Aurora\",1,1\r\n";
const QByteArray owner = "\"Rossi\",\"via Po\",\"1\",1,1000\r\n";
const QByteArray kitchen = "\"Cucina\",\"10\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"30\"\r\n";

// A room line with its name, surface, one coefficient for all seven and heating quantity.
QByteArray room(const QByteArray& name, const QByteArray& surface,
                const QByteArray& coefficient = "1", const QByteArray& heating = "30")
{
    QByteArray line = "\"" + name + "\",\"" + surface + "\"";
    for (int k = 0; k < 7; ++k)
        line += ",\"" + coefficient + "\"";
    return line + ",\"" + heating + "\"\r\n";
}

// Every text the window shows: captions, cells, labels, the room frame's title.
QStringList shownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        texts << box->text();
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        texts << frame->title();
    return texts;
}

} // namespace

class TestDatiBadInput : public QObject
{
    Q_OBJECT
private slots:
    void openShowAndSave_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal");  // the save's message; empty when it saves
        QTest::addColumn<QByteArray>("saved"); // what the save writes; null for the file itself

        const QString unit1 = QStringLiteral("Condomino n. 1:\r");
        const QString tooLarge = unit1 + QStringLiteral("- correggere la superficie o i "
                                                        "coefficienti del locale n. 1: danno una "
                                                        "superficie virtuale troppo grande.");
        const QByteArray digits309(309, '9');
        const QByteArray digits200(200, '9');

        QTest::newRow("bytes the code page leaves undefined")
            << head + "\"Rossi \x81\x8d\x8f\x90\x9d\",\"via Po\",\"1\",1,1000\r\n" + kitchen
            << QString() << QByteArray();
        QTest::newRow("heating basis in quotes")
            << "\"Aurora\",1,\"2\"\r\n" + owner + kitchen << QString()
            << "\"Aurora\",1,2\r\n" + owner + kitchen;
        // The room grid's number filter drops the letter as the file is shown.
        QTest::newRow("surface written with a large exponent")
            << head + owner + room("Cucina", "1e308") << QString()
            << head + owner + room("Cucina", "1308");
        QTest::newRow("surface of 309 digits")
            << head + owner + room("Cucina", digits309) << tooLarge << QByteArray();
        QTest::newRow("surface times coefficients overflows")
            << head + owner + room("Cucina", digits200, digits200) << tooLarge << QByteArray();
        QTest::newRow("heating quantity of 309 digits")
            << head + owner + room("Cucina", "10", "1", digits309)
            << unit1 + QStringLiteral("- correggere la cubatura del locale n. 1: il numero è "
                                      "troppo grande.")
            << QByteArray();
        // A unit of 0 m² keeps the millesimi it was read with.
        QTest::newRow("millesimi near the largest number")
            << head + "\"Rossi\",\"via Po\",\"1\",1,1.7976931348623157e308\r\n" +
                   room("Cucina", "0")
            << QString()
            << head + "\"Rossi\",\"via Po\",\"1\",1,1.79769313486231e+308\r\n" +
                   room("Cucina", "0");
        QTest::newRow("bare number too large is a text")
            << head + "\"Rossi\",\"via Po\",\"1\",1,1e400\r\n" + room("Cucina", "0") << QString()
            << head + "\"Rossi\",\"via Po\",\"1\",1,\"1e400\"\r\n" + room("Cucina", "0");
        QTest::newRow("nameless room before a named one")
            << "\"Aurora\",1,1\r\n\"Rossi\",\"via Po\",\"1\",2,1000\r\n" + room("", "10") +
                   room("Bagno", "5")
            << unit1 + QStringLiteral("- digitare il nome del locale n. 1: senza di esso il "
                                      "locale n. 2 non verrebbe archiviato.")
            << QByteArray();
    }
    void openShowAndSave()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-prova"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        DatiWindow f;
        f.dialogs.files << path;
        f.w->apri_Click();
        QCOMPARE(f.boxes.prompts(), QStringList());
        QCOMPARE(f.w->nomefile, path);

        static const QRegularExpression notANumber(QStringLiteral("\\b(inf|nan)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : shownTexts(f.w))
            QVERIFY2(!text.contains(notANumber), qPrintable(text));

        f.w->salva_Click();
        if (refusal.isEmpty()) {
            QCOMPARE(f.boxes.prompts(), QStringList());
            QCOMPARE(fileBytes(path), saved.isNull() ? file : saved);
            // What was saved opens again as it was written.
            RegisterRead again = leggifiledati(path);
            QVERIFY(std::holds_alternative<registrocondominio>(again));
            ItemWriter writer;
            scrivifiledati(writer, std::get<registrocondominio>(again));
            QCOMPARE(writer.encoded().bytes, fileBytes(path));
        } else {
            QCOMPARE(f.boxes.prompts(), QStringList{refusal});
            QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
            QCOMPARE(fileBytes(path), file);
        }
    }
};

QTEST_MAIN(TestDatiBadInput)
#include "test_dati_badinput.moc"
