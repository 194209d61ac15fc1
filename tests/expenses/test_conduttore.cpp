// The tenant and landlord table: its fixed data, paging, printout and the expense button.
#include "docxreader.h"
#include "printoutcapture.h"
#include "unloading.h"

#include "expenses/conduttore.h"
#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/forms.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// A stand-in for the expense window, counting how often it was created.
int speseCreated = 0;

class ConduttoreWindow : public PrintoutCapture
{
public:
    ConduttoreWindow()
    {
        Forms& forms = Forms::instance();
        defineConduttoreWindow();
        forms.define(QStringLiteral("spese"), [] {
            ++speseCreated;
            return new finestraprincipale(2);
        });
        w = forms.load<conduttore>(QStringLiteral("conduttore"));
        w->show();
    }
    ~ConduttoreWindow()
    {
        unloadAllWindows();
        replaceRegister(registrocondominio());
    }

    QStringList row(int i) const
    {
        return {w->num[i]->text(), w->tip[i]->text(), w->spes[i]->text(), w->loc[i]->text(),
                w->con[i]->text()};
    }

    conduttore* w = nullptr;
};

} // namespace

class TestConduttore : public QObject
{
    Q_OBJECT
private slots:
    void tableHoldsTheFixedData()
    {
        const tabellaconduttore t;
        int tenantWhole = 0, tenantNinety = 0, landlordWhole = 0;
        for (int k = 1; k <= tabellaconduttore::numerovoci; ++k) {
            const double tenant = t.percentualeconduttore[k].toNumberOr0();
            QCOMPARE(t.percentualelocatore[k].toNumberOr0(), 100 - tenant);
            QVERIFY(!t.tipologia[k].isEmpty());
            QVERIFY(!t.spesa[k].isEmpty());
            tenantWhole += tenant == 100;
            tenantNinety += tenant == 90;
            landlordWhole += t.percentualeconduttore[k].isUnset();
        }
        QCOMPARE(tenantWhole, 43);
        QCOMPARE(tenantNinety, 3);
        QCOMPARE(landlordWhole, 28);
        // Group edges and the texts written as they are.
        QCOMPARE(t.tipologia[2], QStringLiteral("Amministrazione"));
        QCOMPARE(t.tipologia[3], QStringLiteral("Ascensore"));
        QCOMPARE(t.tipologia[46], QStringLiteral("Interno all'appartamento"));
        QCOMPARE(t.tipologia[47], QStringLiteral("Parti comuni"));
        QCOMPARE(t.tipologia[73], QStringLiteral("Pulizia"));
        QCOMPARE(t.tipologia[74], QStringLiteral("Sgombero neve"));
        QVERIFY(t.spesa[44].contains(QStringLiteral("dell 'impianto citofonico")));
        QVERIFY(t.spesa[58].contains(QStringLiteral("segnalatori bidoni")));
        QCOMPARE(t.spesa[10], t.spesa[34]);
        QCOMPARE(t.spesa[61], t.spesa[69]);
    }

    void loadShowsTheFirstPage()
    {
        ConduttoreWindow f;
        QCOMPARE(f.w->windowTitle(),
                 QStringLiteral("Vemiro: ripartizione delle spese tra locatore e conduttore"));
        QCOMPARE(f.row(1),
                 (QStringList{"1", "Amministrazione",
                              "Tassa occupazione suolo pubblico per passo carrabile", "0", "100"}));
        QCOMPARE(f.row(2).mid(3), (QStringList{"100", "0"}));
        QCOMPARE(f.w->num[10]->text(), QStringLiteral("10"));
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("visualizzare la casistica presente mediante la barra di "
                                "scorrimento verticale"));
        QCOMPARE(f.w->Label4->text(), QStringLiteral("tipologia "));
        QCOMPARE(f.w->Label1->toolTip(), QStringLiteral("percentuale a carico del conduttore"));
    }

    void pagingShowsTenRowsFromTheBar()
    {
        ConduttoreWindow f;
        QCOMPARE(f.w->VScroll1->minimum(), 1);
        QCOMPARE(f.w->VScroll1->maximum(), 65);
        f.w->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(f.w->num[1]->text(), QStringLiteral("11"));
        f.w->VScroll1->setValue(56);
        QCOMPARE(f.row(5), (QStringList{"60", "Portierato",
                                        "Trattamento economico del portiere e del sostituto, "
                                        "compresi contributi previdenziali e assicurativi, "
                                        "liquidazione, ecc.",
                                        "10", "90"}));
        f.w->VScroll1->setValue(65);
        QCOMPARE(f.w->num[1]->text(), QStringLiteral("65"));
        QCOMPARE(f.row(10), (QStringList{"74", "Sgombero neve",
                                         "Spese relative al servizio, compresi i materiali d'uso",
                                         "0", "100"}));
    }

    void printoutHoldsTheWholeTable()
    {
        ConduttoreWindow f;
        registrocondominio reg;
        reg.nomecondominio = Value("Aurora");
        reg.numerocondomini = 12;
        replaceRegister(std::move(reg));

        f.w->stampa_Click();
        QCOMPARE(f.w->passo->text(), QStringLiteral("ho visualizzato i dati su WORD"));
        QCOMPARE(f.desktop.documents.size(), 1);
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->paragraphs[0].text, QStringLiteral("Condominio: Aurora"));
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        QCOMPARE(doc->paragraphs[0].runs[0].font, QStringLiteral("Century Gothic"));
        QCOMPARE(doc->paragraphs[1].text, QStringLiteral("numero condomini:  12"));
        QCOMPARE(doc->paragraphs[1].runs[0].size, 12.0);
        QCOMPARE(doc->paragraphs[4].text,
                 QStringLiteral("GESTIONE SPESE: ripartizione delle spese tra locatore e "
                                "conduttore"));

        QCOMPARE(doc->tables.size(), 1);
        const DocxTable& t = doc->tables[0];
        QCOMPARE(t.rows(), 75);
        QCOMPARE(t.columns(), 5);
        QCOMPARE(t.size(), 8.0);
        QCOMPARE(t.row(1),
                 (QStringList{"n.", "tipologia", "spesa", "% al locatore", "% al conduttore"}));
        QCOMPARE(t.row(3), (QStringList{" 2", "Amministrazione",
                                        "Tassa occupazione suolo pubblico per lavori condominiali",
                                        "100", "0"}));
        QCOMPARE(t.row(61).mid(3), (QStringList{"10", "90"}));
        QCOMPARE(t.text(75, 1), QStringLiteral(" 74"));
        for (int column : {4, 5})
            QCOMPARE(t.alignment(40, column), QStringLiteral("right"));
        QCOMPARE(t.alignment(40, 3), QStringLiteral("left"));
    }

    void printingTwiceMakesTwoDocuments()
    {
        ConduttoreWindow f;
        f.w->stampa_Click();
        f.w->stampa_Click();
        QCOMPARE(f.desktop.documents.size(), 2);
        QVERIFY(f.desktop.documents[0] != f.desktop.documents[1]);
    }

    void failedPrintoutKeepsTheGuidance()
    {
        ConduttoreWindow f;
        f.desktop.succeed = false;
        const QString before = f.w->passo->text();
        f.w->stampa_Click();
        QCOMPARE(f.w->passo->text(), before);
        QVERIFY(!f.boxes.shown.isEmpty());
    }

    void expenseButtonShowsTheExpenseWindow()
    {
        ConduttoreWindow f;
        speseCreated = 0;
        QTest::mouseClick(f.w->ownButton, Qt::LeftButton);
        QCOMPARE(speseCreated, 1);
        QVERIFY(Forms::instance().ifLoaded(QStringLiteral("spese"))->isVisible());
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("conduttore")));
        QTest::mouseClick(f.w->ownButton, Qt::LeftButton);
        QCOMPARE(speseCreated, 1);
    }
};

QTEST_MAIN(TestConduttore)
#include "test_conduttore.moc"
