// The about and support boxes: their texts, the version line, hiding them.
#include "buildsettings.h"
#include "frame/informa.h"
#include "frame/modvemiro.h"
#include "frame/supportoclienti.h"
#include "platform/forms.h"
#include "startuptesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        inizializza();
        Forms::instance().define(QStringLiteral("informa"), [] { return new informa; });
        Forms::instance().define(QStringLiteral("supportoclienti"),
                                 [] { return new supportoclienti; });
    }
    void cleanup() { unloadEverything(); }

    void aboutTexts()
    {
        auto* box = static_cast<informa*>(Forms::instance().show(QStringLiteral("informa")));
        QCOMPARE(box->windowTitle(), QStringLiteral("Informazioni su Vemiro"));
        QCOMPARE(box->Label1->text(), QStringLiteral("Vemiro"));
        QCOMPARE(box->Label2->text(), QStringLiteral("gestione di condomini"));
        QCOMPARE(box->Label6->text(),
                 QStringLiteral("edizione professionale - versione 3.08.05   2000- 2011"));
        QCOMPARE(box->cmdOK->text(), QStringLiteral("OK"));
    }

    void versionLine_data()
    {
        QTest::addColumn<QString>("versione");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("aggiornamento");
        QTest::addColumn<QString>("expected");
        QTest::newRow("program") << "3.08.05"
                                 << "29/12/00"
                                 << "281211"
                                 << "edizione professionale - versione 3.08.05   2000- 2011";
        QTest::newRow("two-digit year of the 1900s")
            << "1.0"
            << "01/03/95"
            << "010305"
            << "edizione professionale - versione 1.0   1995- 2005";
        QTest::newRow("four-digit year") << "2"
                                         << "01/03/2001"
                                         << "311299"
                                         << "edizione professionale - versione 2   2001- 2099";
    }
    void versionLine()
    {
        QFETCH(QString, versione);
        QFETCH(QString, prima);
        QFETCH(QString, aggiornamento);
        QFETCH(QString, expected);
        QCOMPARE(rigaVersione(versione, prima, aggiornamento), expected);
    }

    void boxesHide_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("about OK") << "informa" << false;
        QTest::newRow("about close box") << "informa" << true;
        QTest::newRow("support OK") << "supportoclienti" << false;
        QTest::newRow("support close box") << "supportoclienti" << true;
    }
    void boxesHide()
    {
        QFETCH(QString, name);
        QFETCH(bool, closeBox);
        Form* box = Forms::instance().show(name);
        if (closeBox)
            box->close();
        else if (auto* about = qobject_cast<informa*>(box))
            about->cmdOK->click();
        else
            static_cast<supportoclienti*>(box)->Command1->click();
        QVERIFY(!box->isVisible());
        QCOMPARE(Forms::instance().ifLoaded(name), box);
    }

    void supportTexts()
    {
        auto* box = static_cast<supportoclienti*>(
            Forms::instance().show(QStringLiteral("supportoclienti")));
        QCOMPARE(box->windowTitle(), QStringLiteral("Servizi di supporto ai clienti"));
        QCOMPARE(box->Label1->text(), QStringLiteral("software SOLVARIN"));
        QCOMPARE(box->Label8->text(), QStringLiteral("sito internet:"));
        QCOMPARE(box->Label4->text(),
                 QStringLiteral(
                     "I clienti possono inviare fax o e-mail per avere delucidazioni su elementi "
                     "inerenti il programma illustrando in modo chiaro le problematiche da "
                     "risolvere. I chiarimenti telefonici devono riguardare situazioni che "
                     "possono ottenere una risposta solo verbale. In questo caso va indicato con "
                     "precisione il punto del programma che non funziona o che non appare "
                     "comprensibile. La linea telefonica è a disposizione dalle 9,30 alle 13,00 "
                     "e dalle 15,00 alle 18,00 di tutti i giorni dal lunedì al venerdì escluso i "
                     "festivi."));
        QCOMPARE(box->Command1->text(), QStringLiteral("OK"));
        // The contact data are settings of the build, nothing of our own invention.
        QCOMPARE(box->Label2->text(), QString::fromUtf8(build::supportAddress));
        QCOMPARE(box->Label9->text(), QString::fromUtf8(build::supportEmail));
        QCOMPARE(box->Label10->text(), QString::fromUtf8(build::supportWebsite));
        QCOMPARE(box->Label6->text(), QString::fromUtf8(build::supportSince));
        QVERIFY(box->Label3->text().startsWith(QString::fromUtf8(build::supportPhone)));
        QVERIFY(box->Label3->text().endsWith(QStringLiteral("e-mail:")));
        QVERIFY(box->Label5->text().contains(QString::fromUtf8(build::supportContact)));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
