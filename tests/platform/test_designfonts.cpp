// The fonts the program names are drawn in the free fonts its dependencies install, whatever
// else the system has; every test program draws in the design font as the program does.
#include "platform/designfonts.h"
#include "textfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

class TestDesignFonts : public QObject
{
    Q_OBJECT
private slots:
    void programFontsAreDrawnInTheFreeFonts_data()
    {
        QTest::addColumn<QString>("programFamily");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("drawnIn");
        QTest::newRow("windows") << "MS Sans Serif" << 8.25 << false << "Liberation Sans";
        QTest::newRow("windows, bold heading")
            << "MS Sans Serif" << 12.0 << true << "Liberation Sans";
        QTest::newRow("name in other case")
            << "Ms Sans Serif" << 8.25 << false << "Liberation Sans";
        QTest::newRow("start-up title") << "Simpson" << 21.75 << true << "URW Gothic";
        QTest::newRow("start-up version") << "Arial Black" << 27.75 << true << "Liberation Sans";
        QTest::newRow("printouts") << "Century Gothic" << 12.0 << false << "URW Gothic";
        QTest::newRow("a name the table lacks") << "Tahoma" << 8.25 << false << "Liberation Sans";
    }
    void programFontsAreDrawnInTheFreeFonts()
    {
        QFETCH(QString, programFamily);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, drawnIn);
        const QFont font = screenFont(programFamily, points, bold);
        QCOMPARE(drawnFamily(font), drawnIn);
        QVERIFY(screenFamilies().contains(drawnIn));
        QCOMPARE(QFontInfo(font).bold(), bold);
    }

    // A stand-in missing from the system would leave the choice to it: every one is installed.
    void everyStandInIsInstalled()
    {
        for (const QString& family : screenFamilies())
            QCOMPARE(drawnFamily(QFont(family)), family);
    }

    void windowsGetTheDesignFont()
    {
        QCOMPARE(QApplication::font(), designFont());
        QWidget window;
        QCOMPARE(drawnFamily(window.font()), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(window.font()).pointSizeF(), 8.25);
    }
};

QTEST_MAIN(TestDesignFonts)
#include "test_designfonts.moc"
