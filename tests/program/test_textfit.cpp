// Every window, message box and farewell text shows whole; Italian is the default locale.
#include "frame/esciprogramma.h"
#include "frame/frmsplash.h"
#include "frame/modvemiro.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "programtesting.h"
#include "scripted.h"
#include "textfit.h"
#include "unloading.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

// Every text fits its control at the design size with the fonts on screen: each window the
// program defines (those added later included) is shown and every label, button, option and
// frame caption in it measured; each menu-bar entry must be in sight.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareProgramWindows(); }
    void cleanup() { unloadAllWindows(); }

    void everyWindowShowsItsTextsWhole_data() { addRowPerWindow(); }
    void everyWindowShowsItsTextsWhole()
    {
        QFETCH(QString, window);
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        RecordingDesktop desktop;
        Form* form = Forms::instance().show(window);
        QVERIFY(form);
        const QStringList cut = textsCut(form) + menuEntriesHidden(form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Texts set after the window was built fit as well: the farewell line of the start-up
    // window is longer than the greeting it replaces.
    void farewellShowsItsTextsWhole()
    {
        ScriptedMessageBoxes boxes;
        auto* splash = static_cast<frmSplash*>(Forms::instance().show(QStringLiteral("frmSplash")));
        esciprogramma();
        QCOMPARE(splash->label[2]->text(), QStringLiteral("          elaborazione eseguita con"));
        const QStringList cut = textsCut(splash);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void messageBoxesShowTheirCaptionWhole_data()
    {
        QTest::addColumn<QString>("title");
        inizializza();
        const Identity& id = identity();
        QTest::newRow("program name") << id.nomeprogramma;
        QTest::newRow("data check") << id.titolocontrollo;
        QTest::newRow("help") << id.titoloaiuto;
        QTest::newRow("exit") << QStringLiteral(
            "Attenzione: i dati non archiviati andranno persi !");
        QTest::newRow("colour") << id.nomeprogramma + QStringLiteral(": colore di sfondo");
    }
    void messageBoxesShowTheirCaptionWhole()
    {
        QFETCH(QString, title);
        const auto box = makeMessageBox(QStringLiteral("OK?"), style::YesNo, title);
        box->show();
        QVERIFY2(box->width() >= titleBarWidth(title), qPrintable(title));
        const QStringList cut = textsCut(box.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void italianIsTheDefaultLocale()
    {
        QCOMPARE(QLocale().language(), QLocale::Italian);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
