#pragma once

#include "seriefixture.h"

#include "captionfit.h"
#include "docxreader.h"
#include "expenses/seriespese.h"
#include "frame/expensecommands.h"
#include "payments/pagamenti.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "printoutcapture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vemiro::testing
{

// The expense window as the payments window reaches it: it only counts its clearings.
class SpeseStandIn : public Form, public ExpenseCommands
{
public:
    SpeseStandIn() : Form(QStringLiteral("spese")) {}
    void apri_Click() override {}
    void cancella_Click() override { ++cancellazioni; }
    int cancellazioni = 0;
};

// Condominium "Aurora" of three units and its actual-expense series of 2011, worked out by
// hand: running totals after each expense (overall; units 1, 2, 3), the units' adding up to
// the overall one:
//   1 "150"       150      50     60     40
//   2 "0,90"      150,9    50,3   60,3   40,3
//   3 "-20"       130,9    43,63  53,63  33,64
//   4 "1.234,56"  1365,46  455,15 465,15 445,16
inline QList<SpesaFile> seriespeseaurora()
{
    auto unita = [](const QString& q1, const QString& q2, const QString& q3) {
        return QList<UnitaFile>{{"Rossi", "Via Roma 1", q1, {}, {}},
                                {"Bianchi", "Via Roma 2", q2, {}, {}},
                                {"Verdi", "Via Roma 3", q3, {}, {}}};
    };
    QList<SpesaFile> spese{
        {"150", "pulizia scale", "10/01/2011", 1, unita("50,00", "60,00", "40,00")},
        {"0,90", "bollo", "15/02/2011", 2, unita("0,30", "0,30", "0,30")},
        {"-20", "rimborso", "20/03/2011", 3, unita("-6,67", "-6,67", "-6,66")},
        {"1.234,56", "manutenzione ascensore", "05/04/2012", 5,
         unita("411,52", "411,52", "411,52")}};
    spese[0].unita[0].pagato = "12/01/2011";
    spese[0].unita[1].sollecito = "01/02/2011";
    spese[3].unita[2].pagato = "06/04/2011";
    return spese;
}

// The budget series: running totals 300 (100 a unit), then 390 (130 a unit).
inline QList<SpesaFile> preventiviaurora()
{
    auto unita = [](const QString& q) {
        return QList<UnitaFile>{{"Rossi", "Via Roma 1", q, {}, {}},
                                {"Bianchi", "Via Roma 2", q, {}, {}},
                                {"Verdi", "Via Roma 3", q, {}, {}}};
    };
    return {{"300", "previsione pulizia", "01/01/2011", 1, unita("100,00")},
            {"90", "previsione luce", "01/01/2011", 1, unita("30,00")}};
}

class PagamentiFixture : public PrintoutCapture
{
public:
    PagamentiFixture() : PrintoutCapture(QStringLiteral("Stampe"))
    {
        setToday(QDate(2026, 3, 15));
        serie() = seriespese();
        replaceRegister(registrocondominio());
        Forms::instance().define(QStringLiteral("spese"), [] { return new SpeseStandIn; });
        definePaymentsWindows();
        w = Forms::instance().load<pagamenti>(QStringLiteral("pagamenti"));
    }
    ~PagamentiFixture()
    {
        Forms::instance().unload(QStringLiteral("pagamenti"));
        Forms::instance().unload(QStringLiteral("spese"));
        setToday(std::nullopt);
    }

    QString path(const QString& gestione, int n) const
    {
        return folder.filePath(nomefile(gestione, QStringLiteral("Aurora"), 2011, n));
    }
    void scriviserie(const QString& gestione, const QList<SpesaFile>& spese)
    {
        for (int n = 1; n <= spese.size(); ++n)
            QVERIFY(scrivifile(path(gestione, n), testofile(QStringLiteral("Aurora"), spese[n - 1],
                                                            gestione == QLatin1String("spese"))));
    }
    // Chooses a kind in a new window and picks file 1 of its series in the dialog.
    void apri(const QString& gestione = QStringLiteral("spese"))
    {
        dialogs.files.enqueue(path(gestione, 1));
        w->Option1[gestione == QLatin1String("spese") ? 2 : 1]->click();
    }
    // Moves through the series one expense at a time up to n.
    void vaia(int n)
    {
        for (int e = w->VScroll2->value() + 1; e <= n; ++e)
            w->VScroll2->setValue(e);
    }
    // The texts of the first `rows` labels or boxes of a column.
    template <class Control>
    QStringList colonna(const pagamenti::Rows<Control>& cells, int rows = 3) const
    {
        QStringList texts;
        for (int i = 1; i <= rows; ++i)
            texts << cells[i]->text();
        return texts;
    }

    ScriptedFileDialogs dialogs;
    pagamenti* w = nullptr;
};

} // namespace vemiro::testing
