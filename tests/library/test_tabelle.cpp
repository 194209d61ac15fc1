// The rulings and templates tables: counting rulings, empty slots, lines, a missing resource.
#include "library/librarytexts.h"
#include "library/tabellasentenze.h"

#include <QTest>

using namespace vemiro;

class TestTabelle : public QObject
{
    Q_OBJECT
private slots:
    void countExaminesEverySlot_data()
    {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << QList<int>{} << 0;
        QTest::newRow("from 1 without gaps") << QList<int>{1, 2, 3} << 3;
        QTest::newRow("a gap does not stop the count") << QList<int>{1, 2, 5, 7} << 4;
        QTest::newRow("slot 100 counts") << QList<int>{1, 100} << 2;
        QTest::newRow("slot 0 does not count") << QList<int>{0, 1} << 1;
    }

    void countExaminesEverySlot()
    {
        QFETCH(QList<int>, filled);
        QFETCH(int, count);
        TabellaSentenze tabella;
        for (int j : filled)
            tabella.impostasentenza(4, j, QStringLiteral("testo %1").arg(j));
        QCOMPARE(tabella.conta(4), count);
        QCOMPARE(tabella.totale(), count);
    }

    void emptyTextIsNoRuling()
    {
        TabellaSentenze tabella;
        tabella.impostasentenza(2, 1, QStringLiteral("uno"));
        tabella.impostasentenza(2, 2, QString());
        QCOMPARE(tabella.conta(2), 1);
    }

    // No choice reads as subject 0, whose row holds nothing; nothing outside the table exists.
    void outsideTheTableReadsEmpty()
    {
        const TabellaSentenze tabella = TabellaSentenze::caricata();
        QCOMPARE(tabella.conta(0), 0);
        for (auto [i, j] : {std::pair{0, 1}, {1, 0}, {1, 101}, {37, 1}, {-1, 1}, {10, 63}})
            QCOMPARE(tabella.sentenza(i, j), QString());
        QCOMPARE(tabella.argomento(0), QString());
        QCOMPARE(tabella.argomento(37), QString());
    }

    void fileLinesAreJoinedByCrLf_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("joined");
        QTest::newRow("final newline dropped") << "uno\ndue\n"
                                               << "uno\r\ndue";
        QTest::newRow("no final newline") << "uno\ndue"
                                          << "uno\r\ndue";
        QTest::newRow("empty first line kept") << "\nuno\ndue\n"
                                               << "\r\nuno\r\ndue";
        QTest::newRow("CR LF file") << "uno\r\ndue\r\n"
                                    << "uno\r\ndue";
        QTest::newRow("only one final newline dropped") << "uno\n\n"
                                                        << "uno\r\n";
        QTest::newRow("empty") << ""
                               << "";
    }

    void fileLinesAreJoinedByCrLf()
    {
        QFETCH(QString, file);
        QFETCH(QString, joined);
        QCOMPARE(librarytexts::joinedLines(file), joined);
    }

    void missingResourceIsNone()
    {
        QVERIFY(!librarytexts::resource(QStringLiteral(":/library/nessuno.txt")));
        QVERIFY(librarytexts::resource(QStringLiteral(":/library/sentenze.tsv")));
    }
};

QTEST_MAIN(TestTabelle)
#include "test_tabelle.moc"
