// The price list file: what it reads, what it refuses, finding it by name.
#include "buildsettings.h"
#include "guide/listino.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::guide;

namespace
{

// A product as "name|topic|list price|internet price", each shown as the page shows it.
QString shown(const Prodotto& p)
{
    // Each field is shown through toText, so a number appears with a comma for decimals: 1234.5
    // reads back as "1234,5".
    return QStringList{p.nome.toText(), p.argomento.toText(), p.prezzolistino.toText(),
                       p.prezzoofferta.toText()}
        .join(u'|');
}

// A list of n products "Pk", "argomento k", k, k + .5, one record a line.
QByteArray generated(int n, const QByteArray& count)
{
    // The announced count is passed separately from n, so a list can announce more products than
    // it holds; lines end in CRLF.
    QByteArray bytes = "\"2026\"," + count + "\r\n";
    for (int k = 1; k <= n; ++k)
        bytes += QStringLiteral("\"P%1\",\"argomento %1\",%1,%1.5\r\n").arg(k).toLatin1();
    return bytes;
}

QStringList generatedShown(int n)
{
    QStringList products;
    // The shown form of generated(n): the internet price k.5 reads as "k,5".
    for (int k = 1; k <= n; ++k)
        products << QStringLiteral("P%1|argomento %1|%1|%1,5").arg(k);
    return products;
}

} // namespace

// The reader is fed bytes directly, so no file is needed except in opensByName.
class TestListino : public QObject
{
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("products");

        // Quoted fields keep their commas; a quoted price such as "1.000,00" stays as written,
        // while an unquoted 1234.5 is a number shown as "1234,5".
        QTest::newRow("quoted commas")
            << QByteArray("\"aggiornato, 2026\",2\r\n\"Uno, due\",\"casa, condominio\",100,90\r\n"
                          "\"Tre\",\"conti\",1234.5,\"1.000,00\"\r\n")
            << "aggiornato, 2026"
            << QStringList{"Uno, due|casa, condominio|100|90", "Tre|conti|1234,5|1.000,00"};
        // Line breaks separate items just as commas do, so one item a line reads the same as one
        // record a line.
        QTest::newRow("one item a line")
            << QByteArray("\"T\"\r\n2\r\n\"A\"\r\n\"a\"\r\n1\r\n2\r\n\"B\"\r\n\"b\"\r\n3\r\n4\r\n")
            << "T" << QStringList{"A|a|1|2", "B|b|3|4"};
        QTest::newRow("everything on one line")
            << QByteArray("\"T\",2,\"A\",\"a\",1,2,\"B\",\"b\",3,4") << "T"
            << QStringList{"A|a|1|2", "B|b|3|4"};
        // The empty line reads as one empty item, shifting the second record by one field: it
        // becomes "|B|b|3", and the 4 is left unread because only two records are announced.
        QTest::newRow("blank line shifts the items")
            << QByteArray("\"T\",2\r\n\"A\",\"a\",1,2\r\n\r\n\"B\",\"b\",3,4\r\n") << "T"
            << QStringList{"A|a|1|2", "|B|b|3"};
        QTest::newRow("LF only") << QByteArray("\"T\",1\n\"A\",\"a\",1,2\n") << "T"
                                 << QStringList{"A|a|1|2"};
        // The bytes are read as Windows-1252, as the expected strings show, down to the euro sign.
        QTest::newRow("Windows-1252 accents")
            << QByteArray("\"pi\xf9\",1\r\n\"Propriet\xe0\",\"perch\xe9 \x80\",1,2\r\n") << "più"
            << QStringList{QStringLiteral("Proprietà|perché €|1|2")};
        // Reading stops after the announced records, so the text after them, with its unclosed
        // quote, causes no fault.
        QTest::newRow("what follows the records is not read")
            << QByteArray("\"T\",1\r\n\"A\",\"a\",1,2\r\n\r\naltro testo, \"e altro\n") << "T"
            << QStringList{"A|a|1|2"};
        QTest::newRow("N = 0") << QByteArray("\"T\",0\r\n") << "T" << QStringList{};
        // The count may also be given as a quoted text.
        QTest::newRow("N as a text")
            << QByteArray("\"T\",\"1\",\"A\",\"a\",1,2") << "T" << QStringList{"A|a|1|2"};
        // 100 products are accepted; refuses shows that 101 are not.
        for (int n : {10, 25, 100})
            QTest::addRow("N = %d", n)
                << generated(n, QByteArray::number(n)) << "2026" << generatedShown(n);
    }
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, header);
        QFETCH(QStringList, products);
        QString fault;
        // On failure leggilistino returns no value and writes the reason into fault, which becomes
        // the failure message here.
        const std::optional<Listino> listino = leggilistino(bytes, &fault);
        QVERIFY2(listino, qPrintable(fault));
        QCOMPARE(listino->testata.toText(), header);
        QStringList read;
        for (const Prodotto& p : listino->prodotti)
            read << shown(p);
        QCOMPARE(read, products);
    }

    // Each row gives the exact fault text the reader must report.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        QTest::newRow("empty file") << QByteArray() << "il file è vuoto";
        QTest::newRow("no count") << QByteArray("\"T\"") << "manca il numero dei prodotti";
        QTest::newRow("N = 101") << generated(101, "101")
                                 << "il numero dei prodotti, \"101\", non è un numero intero da 0 "
                                    "a 100";
        QTest::newRow("N not a number")
            << QByteArray("\"T\",dieci\r\n\"A\",\"a\",1,2\r\n")
            << "il numero dei prodotti, \"dieci\", non è un numero intero da 0 a 100";
        // The refused count is quoted back in the shown form, so "2.5" appears as "2,5", and a
        // blank count as "".
        QTest::newRow("N not whole") << QByteArray("\"T\",2.5\r\n")
                                     << "il numero dei prodotti, \"2,5\", non è un numero intero "
                                        "da 0 a 100";
        QTest::newRow("N negative") << QByteArray("\"T\",-1\r\n")
                                    << "il numero dei prodotti, \"-1\", non è un numero intero da "
                                       "0 a 100";
        QTest::newRow("N blank") << QByteArray("\"T\",\r\n")
                                 << "il numero dei prodotti, \"\", non è un numero intero da 0 a "
                                    "100";
        // Announcing 25 products but holding 24 makes the fault name product 25, the first one
        // missing.
        QTest::newRow("early end")
            << generated(24, "25") << "il file termina al prodotto 25 dei 25 annunciati";
        // The second record lacks its prices, so it counts as missing and product 2 is named.
        QTest::newRow("record cut short") << QByteArray("\"T\",2\r\n\"A\",\"a\",1,2\r\n\"B\",\"b\"")
                                          << "il file termina al prodotto 2 dei 2 annunciati";
    }
    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        QString reported;
        QVERIFY(!leggilistino(bytes, &reported));
        QCOMPARE(reported, fault);
    }

    // The file is looked up by name; missing, the message names every folder it was looked for
    // in: the current one, the program's and the installed data folder; bad, it names the file.
    void opensByName()
    {
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        // A fresh temporary folder as the current one guarantees the first place searched holds no
        // listino.txt.
        QDir::setCurrent(folder.path());
        QString message;
        QVERIFY(!aprilistino(&message));
        const QString program = QCoreApplication::applicationDirPath();
        // The missing-file message lists the folders in the order searched: the current folder in
        // canonical form, the program's folder, and the data folder resolved from the program's
        // folder and cleaned.
        QCOMPARE(message,
                 QStringLiteral("Il file listino.txt non è stato trovato in nessuna delle cartelle "
                                "in cui viene cercato (\"%1\", \"%2\", \"%3\"): il listino è "
                                "vuoto.")
                     .arg(QFileInfo(folder.path()).canonicalFilePath(), program,
                          QDir::cleanPath(program + u'/' +
                                          QString::fromUtf8(build::dataDirFromProgram))));

        QFile file(folder.filePath(QStringLiteral("listino.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file announces 3 products but holds one, so the message names product 2, the first
        // one missing.
        file.write("\"T\",3\r\n\"A\",\"a\",1,2\r\n");
        file.close();
        QVERIFY(!aprilistino(&message));
        // When the file is found but refused, the message names it with native separators and
        // wraps the reader's fault.
        QCOMPARE(message, QStringLiteral("Il listino \"%1\" non può essere letto: il file termina "
                                         "al prodotto 2 dei 3 annunciati. Il listino è vuoto.")
                              .arg(QDir::toNativeSeparators(file.fileName())));
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(TestListino)
#include "test_listino.moc"
