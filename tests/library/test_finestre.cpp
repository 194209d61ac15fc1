// The rulings, rules and templates windows: layout, guidance lines, list focus, titles.
#include "library/modelli.h"
#include "library/regolamento.h"
#include "library/sentenze.h"
#include "libraryfixture.h"
#include "platform/controls.h"
#include "tabbing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Whether every line of a word-wrapped label's text shows inside it.
bool allLinesShow(const QLabel* label)
{
    const QRect area = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, label->text());
    return needed.height() <= area.height();
}

// Controls of the window's client area that cover part of another one.
QStringList overlaps(const finestraprincipale& w)
{
    QStringList found;
    const QList<QWidget*>& controls = w.controls();
    for (int a = 0; a < controls.size(); ++a)
        for (int b = a + 1; b < controls.size(); ++b)
            if (controls[a]->geometry().intersects(controls[b]->geometry()))
                found << controls[a]->objectName() + u'/' + controls[b]->objectName();
    return found;
}

// The frame's bottom row touches itself by design (aiuto and guidainlinea share a twip).
QStringList ownOverlaps(const finestraprincipale& w)
{
    QStringList found = overlaps(w);
    found.removeAll(QStringLiteral("aiuto/guidainlinea"));
    found.removeAll(QStringLiteral("stampa/cmdesci"));
    found.removeAll(QStringLiteral("stampiamo/esco"));
    return found;
}

} // namespace

class TestFinestre : public QObject
{
    Q_OBJECT
private slots:
    void controlsDoNotCoverEachOther()
    {
        {
            LibraryRun<sentenze> run("sentenze");
            QCOMPARE(ownOverlaps(*run.window), QStringList());
        }
        {
            LibraryRun<modelli> run("modelli");
            QCOMPARE(ownOverlaps(*run.window), QStringList());
        }
        {
            LibraryRun<regolamento> run("regolamento");
            QCOMPARE(ownOverlaps(*run.window), QStringList());
        }
    }

    void rulingsGuidanceShowsWhole()
    {
        LibraryRun<sentenze> run("sentenze");
        sentenze& w = *run.window;
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        w.List1->setCurrentRow(9);
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        w.stampa_Click();
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
    }

    void templatesGuidanceShowsWhole()
    {
        LibraryRun<modelli> run("modelli");
        modelli& w = *run.window;
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        w.List1->setCurrentRow(0);
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        const double size = w.passo->font().pointSizeF();
        w.stampa_Click();
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        // A shorter text is shown at the design size again.
        QVERIFY(w.passo->font().pointSizeF() >= size);
    }

    void rulesGuidanceShowsWhole()
    {
        LibraryRun<regolamento> run("regolamento");
        regolamento& w = *run.window;
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        w.stampa_Click();
        QVERIFY2(allLinesShow(w.passo), qPrintable(w.passo->text()));
        QCOMPARE(w.passo->font().pointSizeF(), w.font().pointSizeF());
    }

    // Reaching the list with the Tab key chooses nothing; the arrow keys then choose from the
    // first entry on.
    void listFocusChoosesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("rulings") << "sentenze"
                                 << "visualizzazione delle ";
        QTest::newRow("templates")
            << "modelli"
            << "scegli un altro modello o stampa con Word quello visualizzato";
    }
    void listFocusChoosesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, chosen);
        defineLibraryWindows();
        auto* w = static_cast<finestraprincipale*>(Forms::instance().show(window));
        auto* list = w->findChild<ListBox*>(QStringLiteral("List1"));
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QString guidance = w->passo->text();

        QVERIFY(tabTo(list));
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(w->passo->text(), guidance);

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY2(w->passo->text().startsWith(chosen), qPrintable(w->passo->text()));
        unloadAllWindows();
    }

    void templateTitlesShowWhole()
    {
        LibraryRun<modelli> run("modelli");
        modelli& w = *run.window;
        for (int k = 1; k <= TabellaModelli::modelli; ++k) {
            w.List1->setCurrentRow(k - 1);
            QVERIFY2(allLinesShow(w.tit), qPrintable(w.tit->text()));
        }
    }
};

QTEST_MAIN(TestFinestre)
#include "test_finestre.moc"
