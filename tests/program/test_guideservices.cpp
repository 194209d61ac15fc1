// The guide's contents and each main window's chapter, reached from every main window.
#include "frame/finestraprincipale.h"
#include "frame/frametables.h"
#include "frame/modvemiro.h"
#include "frame/scelta.h"
#include "guide/finestraguida.h"
#include "guide/sommario.h"
#include "platform/forms.h"
#include "programwindows.h"
#include "scripted.h"
#include "unloading.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

// The frame's guide commands open the guide's real windows: the contents from every main window
// and the main menu, and each main window's own chapter.
class TestGuideServices : public QObject
{
    Q_OBJECT
    ScriptedMessageBoxes boxes;
    // Both members live as long as the test object, shared by every slot; cleanup empties the
    // queued answers.
    ScriptedFileDialogs dialogs;

    // Main window k, by its numbered name, through Forms::load.
    finestraprincipale* mainWindow(int k)
    {
        return Forms::instance().load<finestraprincipale>(finestraprincipale::windowName(k));
    }

private slots:
    void initTestCase()
    {
        // Program set-up comes first, then the window definitions that mainWindow's Forms::load
        // relies on.
        inizializza();
        defineProgramWindows();
    }
    void cleanup()
    {
        unloadAllWindows();
        boxes.answers.clear();
    }

    void contentsFromEveryMainWindow()
    {
        Forms& forms = Forms::instance();
        for (int k = 1; k <= frame::windowCount; ++k) {
            finestraprincipale* w = mainWindow(k);
            // The toolbar command with index 14 must show the contents.
            w->Toolbar1_ButtonClick(14);
            auto* contents = forms.ifLoaded<sommario>(QStringLiteral("sommario"));
            QVERIFY2(contents && contents->isVisible(), qPrintable(w->name()));
            // Hiding first lets the guidainlinea click show it again, and the comparison after
            // proves the same window is reused, not a second one loaded.
            contents->hide();
            QTest::mouseClick(w->guidainlinea, Qt::LeftButton);
            QVERIFY(contents->isVisible());
            QCOMPARE(forms.ifLoaded(QStringLiteral("sommario")), contents);
        }
        // Unloaded, so the main menu's guide command must load the contents itself.
        forms.unload(QStringLiteral("sommario"));
        forms.load<scelta>(QStringLiteral("scelta"))->guida_Click();
        QVERIFY(forms.ifLoaded<sommario>(QStringLiteral("sommario"))->isVisible());
    }

    void chapterOfEachMainWindow_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("chapter");
        const char* const chapters[] = {"guidadati",      "guidaspese",       "guidaconduttore",
                                        "guidapagamenti", "guidaassemblea",   "guidaconvocazione",
                                        "guidasentenze",  "guidaregolamento", "guidamodelli"};
        // Rows 1 to 9 pair each main window with its chapter; k counts from 1, hence chapters[k -
        // 1].
        for (int k = 1; k <= 9; ++k)
            QTest::addRow("%d", k) << k << QString::fromLatin1(chapters[k - 1]);
    }
    void chapterOfEachMainWindow()
    {
        QFETCH(int, window);
        QFETCH(QString, chapter);
        Forms& forms = Forms::instance();
        finestraprincipale* w = mainWindow(window);

        // The window's own Visualizza item asks first; No shows nothing.
        boxes.answers << answerNo;
        // The first switch to the window's own number asks, and the queued No leaves the chapter
        // unloaded; the second, with no answer queued, must show it.
        w->switchToWindow(window);
        QVERIFY(!forms.isLoaded(chapter));
        w->switchToWindow(window);
        auto* shown = forms.ifLoaded<finestraguida>(chapter);
        QVERIFY(shown && shown->isVisible());

        forms.unload(chapter);
        // finestra_Click reaches the chapter with no question, and the chapter shown must name
        // that form.
        w->finestra_Click();
        shown = forms.ifLoaded<finestraguida>(chapter);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->chapter().form, chapter);
    }
};

QTEST_MAIN(TestGuideServices)
#include "test_guideservices.moc"
