// Another register read while the payments window shows an expense: the window never shows,
// saves or prints that expense's shares and dates over the other condominium's units; it says
// so and starts again from the register in use.
#include "filebytes.h"
#include "pagamentifixture.h"

#include "expenses/filespesa.h"
#include "expenses/spese.h"
#include "platform/messagebox.h"

#include <QTest>

#include <functional>
#include <map>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Three units of another condominium, owned by others, and its own actual-expense series.
registrocondominio registroBorea()
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Borea"));
    reg.numerocondomini = 3;
    const QStringList owners{"Neri", "Gialli", "Rosa"};
    for (int k = 1; k <= 3; ++k) {
        reg.nomecondomino[k] = Value(owners[k - 1]);
        reg.indirizzo[k] = Value(QStringLiteral("Via Borea %1").arg(k));
        reg.millesimi[k] = Value(1000.0 / 3);
    }
    return reg;
}

QList<SpesaFile> speseborea()
{
    const QList<UnitaFile> unita{{"Neri", "Via Borea 1", "10,00", {}, {}},
                                 {"Gialli", "Via Borea 2", "10,00", {}, {}},
                                 {"Rosa", "Via Borea 3", "10,00", {}, {}}};
    return {{"30", "giardino", "02/02/2011", 1, unita}};
}

// The payments window over Aurora's series, with Borea's series in the same folder.
class DueCondomini : public PagamentiFixture
{
public:
    DueCondomini()
    {
        scriviserie("spese", seriespeseaurora());
        QVERIFY(scrivifile(pathBorea(1), testofile("Borea", speseborea()[0], true)));
    }
    QString pathBorea(int n) const
    {
        return folder.filePath(nomefile(QStringLiteral("spese"), QStringLiteral("Borea"), 2011, n));
    }
    // Every file of the series' folder, name and bytes.
    std::map<QString, QByteArray> archivio() const { return folderFiles(folder.path()); }
    SpesaLetta letta(const QString& path) const
    {
        const LetturaSpesa l = leggifilespesa(path, "spese", false);
        if (const FileError* error = std::get_if<FileError>(&l))
            qWarning("%s", qPrintable(error->message));
        return std::get<SpesaLetta>(l);
    }
};

} // namespace

class TestPagamentiAltroCondominio : public QObject
{
    Q_OBJECT
private slots:
    // The window stands on Aurora's expense 2 with a payment date typed and not saved; then
    // Borea's register is read. Whatever the window is asked next, nothing of Aurora's expense
    // is written into a file of Borea's name, printed or shown over Borea's owners, and Borea's
    // own series is then read and saved as usual.
    void commandAfterAnotherRegisterStartsFromIt_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"move to expense 3", "save", "rebuild button", "open", "kind", "window printout",
              "series printout", "all cards", "row card", "balance", "reminders", "receipts",
              "row reminder", "hand-over from the register window", "shown again"})
            QTest::newRow(command) << command;
    }
    void commandAfterAnotherRegisterStartsFromIt()
    {
        QFETCH(QString, command);
        DueCondomini f;
        f.apri();
        f.vaia(2);
        QTest::keyClicks(f.w->pag[1], "05/03/2011");
        const auto before = f.archivio();
        replaceRegister(registroBorea()); // as the register window's open does
        f.boxes.shown.clear();

        const std::map<QString, std::function<void()>> commands{
            {"move to expense 3", [&] { f.w->VScroll2->setValue(3); }},
            {"save", [&] { f.w->run(QStringLiteral("salva_Click")); }},
            {"rebuild button", [&] { f.w->Toolbar1_ButtonClick(1); }},
            {"open", [&] { f.w->run(QStringLiteral("apri_Click")); }},
            {"kind", [&] { f.w->Option1[1]->click(); }},
            {"window printout", [&] { f.w->stampa_Click(); }},
            {"series printout", [&] { f.w->stampatutto_Click(); }},
            {"all cards", [&] { f.w->schedatutti_Click(); }},
            {"row card", [&] { f.w->sched[2]->click(); }},
            {"balance", [&] { f.w->bilancio_click(); }},
            {"reminders", [&] { f.w->sollecitiamo_Click(); }},
            {"receipts", [&] { f.w->riceviamo_Click(); }},
            {"row reminder", [&] { f.w->unsollecito_Click(2); }},
            {"hand-over from the register window", [&] { f.w->Form_Load(); }},
            {"shown again",
             [&] {
                 f.w->hide();
                 f.w->show();
                 QCoreApplication::processEvents();
             }},
        };
        commands.at(command)();

        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Nel frattempo il condominio in uso è cambiato: ora è \"Borea\". La "
                             "spesa n. 2 del condominio \"Aurora\" mostrata nella finestra "
                             "Pagamenti non appartiene al condominio in uso: per non mescolare i "
                             "dati di due condomini, non può essere salvata né stampata e le "
                             "modifiche non archiviate non sono conservate.\rLa finestra riparte "
                             "dal condominio in uso: scegliere il tipo di gestione (preventivi o "
                             "spese) e aprire il primo file della serie."});
        QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
        QVERIFY(f.archivio() == before);
        QVERIFY(f.desktop.documents.isEmpty());

        // A new window over Borea: no kind, expense 1, Borea's owners without shares or dates.
        QCOMPARE(f.w->nome->text(), QStringLiteral("Borea"));
        QCOMPARE(f.w->tot->text(), QStringLiteral("3"));
        QCOMPARE(f.w->gestione, QString());
        QVERIFY(!f.w->Option1[1]->isChecked() && !f.w->Option1[2]->isChecked());
        QCOMPARE(f.w->VScroll2->value(), 1);
        QCOMPARE(f.w->ns->text(), QStringLiteral("1"));
        for (QLabel* label : {f.w->spesatotale, f.w->tipospesa, f.w->dataspesa, f.w->ann,
                              f.w->totanno, f.w->totspe})
            QCOMPARE(label->text(), QString());
        QCOMPARE(f.colonna(f.w->nomcond), (QStringList{"Neri", "Gialli", "Rosa"}));
        QCOMPARE(f.colonna(f.w->spe), (QStringList{"", "", ""}));
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"", "", ""}));
        QCOMPARE(f.colonna(f.w->soll), (QStringList{"", "", ""}));
        QCOMPARE(f.colonna(f.w->pagann), (QStringList{"", "", ""}));
        for (size_t k = 1; k <= 3; ++k) {
            QVERIFY(serie().pagato[k].isBlank());
            QVERIFY(serie().quota[k].isBlank());
            QVERIFY(serie().importospesa[k].isBlank());
        }
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("scegliere il tipo di gestione (preventivi o spese)"));

        // Saving now writes nothing.
        f.boxes.shown.clear();
        f.w->salva_Click();
        QVERIFY(f.archivio() == before);

        // Borea's own series reads and saves with Borea's owners; Aurora's files stay as they
        // were.
        f.boxes.shown.clear();
        f.dialogs.files.enqueue(f.pathBorea(1));
        f.w->Option1[2]->click();
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("30"));
        QCOMPARE(f.colonna(f.w->spe), (QStringList{"10,00", "10,00", "10,00"}));
        QTest::keyClicks(f.w->pag[1], "06/03/2011");
        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(), QStringList());
        const SpesaLetta borea = f.letta(f.pathBorea(1));
        QCOMPARE(borea.unita[1].nomecondomino, Value("Neri"));
        QCOMPARE(borea.unita[1].pagato, Value("06/03/2011"));
        auto after = f.archivio();
        after.erase(QFileInfo(f.pathBorea(1)).fileName());
        auto aurora = before;
        aurora.erase(QFileInfo(f.pathBorea(1)).fileName());
        QVERIFY(after == aurora);
    }

    // Typing in the register window keeps the condominium in use: the hand-over refreshes the
    // header and the window goes on with its expense, its unsaved dates and its saves.
    void editsOfTheSameRegisterKeepTheExpense()
    {
        DueCondomini f;
        f.apri();
        f.vaia(2);
        QTest::keyClicks(f.w->pag[1], "05/03/2011");
        registro().indirizzo[1] = Value("Via Roma 1 bis");
        f.w->Form_Load();
        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(), QStringList());
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
        const SpesaLetta due = f.letta(f.path("spese", 2));
        QCOMPARE(due.unita[1].pagato, Value("05/03/2011"));
        QCOMPARE(due.unita[1].indirizzo, Value("Via Roma 1 bis"));
    }

    // The expense window still shows Aurora's expense while the payments window has already
    // started from Borea and read Borea's expense: the expense window starts again from Borea
    // too, but leaves in memory the expense of the register in use that the payments window
    // read, whose dates still save.
    void restartingWindowKeepsTheOtherWindowsExpenseOfTheRegisterInUse()
    {
        DueCondomini f;
        Forms::instance().define(QStringLiteral("spese"), [] { return new spese; });
        spese* s = Forms::instance().load<spese>(QStringLiteral("spese"));
        f.dialogs.files.enqueue(f.path("spese", 1));
        s->Option2[2]->click();
        QCOMPARE(s->spesatotale->text(), QStringLiteral("150"));
        replaceRegister(registroBorea());
        f.dialogs.files.enqueue(f.pathBorea(1));
        f.w->Option1[2]->click();
        QCOMPARE(f.boxes.prompts(), QStringList()); // it showed nothing of Aurora
        QTest::keyClicks(f.w->pag[2], "07/03/2011");

        s->VScroll2->setValue(2);
        QCOMPARE(f.boxes.prompts(), QStringList{messaggioaltrocondominio(QStringLiteral("Spese"), 1,
                                                                         QStringLiteral("Aurora"),
                                                                         QStringLiteral("Borea"))});
        QCOMPARE(s->nome->text(), QStringLiteral("Borea"));
        QCOMPARE(s->nomcond[3]->text(), QStringLiteral("Rosa"));
        QCOMPARE(s->spesatotale->text(), QString());
        QCOMPARE(serie().importospesa[1], Value("30"));
        QCOMPARE(serie().pagato[2], Value("07/03/2011"));

        f.boxes.shown.clear();
        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(), QStringList());
        QCOMPARE(f.letta(f.pathBorea(1)).unita[2].pagato, Value("07/03/2011"));
    }
};

QTEST_MAIN(TestPagamentiAltroCondominio)
#include "test_pagamenti_altrocondominio.moc"
