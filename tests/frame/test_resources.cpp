// The tool-bar pictures, the start-up picture and the icon load from the program's resources.
#include <QApplication>
#include <QPixmap>
#include <QTest>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void toolbarPicturesLoad_data()
    {
        QTest::addColumn<QString>("name");
        // Each name becomes its own data row, so a missing or wrong picture fails under that name
        // rather than stopping at the first failure.
        for (const char* name :
             {"apri",       "salva",     "elimina",   "stampa",       "dati",     "spese",
              "conduttore", "pagamenti", "assemblea", "convocazione", "sentenze", "regolamento",
              "modelli",    "modelli6",  "guida",     "suggerimenti", "supporto", "informazioni",
              "controllo",  "cancella",  "uscita"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void toolbarPicturesLoad()
    {
        QFETCH(QString, name);
        // The ":/" prefix reads from the resources compiled into the program; a path that is not
        // there yields a null pixmap, which the next check catches.
        const QPixmap picture(QStringLiteral(":/toolbar/%1.png").arg(name));
        QVERIFY(!picture.isNull());
        // Every tool-bar picture must be exactly 24 by 24 and carry transparency.
        QCOMPARE(picture.size(), QSize(24, 24));
        QVERIFY(picture.hasAlphaChannel());
    }

    void startUpPictureAndIconLoad()
    {
        // A picture that is not found gives a null pixmap of size 0 by 0, so these exact-size
        // comparisons also prove that both pictures load.
        QCOMPARE(QPixmap(QStringLiteral(":/pictures/splash.png")).size(), QSize(153, 215));
        QCOMPARE(QPixmap(QStringLiteral(":/pictures/vemiro.png")).size(), QSize(64, 64));
    }
};

QTEST_MAIN(TestResources)
#include "test_resources.moc"
