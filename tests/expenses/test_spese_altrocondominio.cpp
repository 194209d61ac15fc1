// Another register read while the expense window shows an expense: the window never shows,
// saves or prints that expense over the other condominium's units; it says so and starts again
// from the register in use.
#include "filebytes.h"
#include "spesefixture.h"

#include "frame/documentoword.h"

#include <QtTest>

#include <functional>
#include <map>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Three units of another condominium, with other owners and millesimi.
registrocondominio registroBorea()
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Condominio Borea"));
    reg.numerocondomini = 3;
    const QStringList owners{"Neri", "Gialli", "Rosa"};
    const QList<double> millesimi{500, 300, 200};
    for (int k = 1; k <= 3; ++k) {
        reg.nomecondomino[k] = Value(owners[k - 1]);
        reg.indirizzo[k] = Value(QStringLiteral("Via Borea %1").arg(k));
        reg.millesimi[k] = Value(millesimi[k - 1]);
    }
    return reg;
}

SpesaLetta readBack(const QString& path, const QString& kind)
{
    const LetturaSpesa letta = leggifilespesa(path, kind, false);
    if (const FileError* error = std::get_if<FileError>(&letta))
        qFatal("%s", qPrintable(error->message));
    return std::get<SpesaLetta>(letta);
}

const QString budget = QStringLiteral("preventivi");

// Printouts go to a folder of their own and the desktop only records what it is asked to open.
struct StampeRegistrate {
    StampeRegistrate() { documentoword::setOutputFolder(cartella.path()); }
    ~StampeRegistrate() { documentoword::setOutputFolder({}); }
    QTemporaryDir cartella;
    RecordingDesktop desktop;
};

} // namespace

class TestSpeseAltroCondominio : public QObject
{
    Q_OBJECT
private slots:
    void commandAfterAnotherRegisterStartsFromIt_data();
    void commandAfterAnotherRegisterStartsFromIt();
    void clearedRegisterIsAnotherOne_data();
    void clearedRegisterIsAnotherOne();
    void windowShowingNothingTakesTheNewRegisterQuietly();
    void editsOfTheSameRegisterKeepTheExpense();
    void expenseFileOfAnotherCondominiumReadByTheWindowIsItsOwn();
};

// Budget expenses 1..3 of "Aurora" saved, the window on expense 3; then the register of
// "Borea" is read. Whatever the window is asked next, it writes, prints and keeps nothing of
// Aurora's expense over Borea's owners, and the next expense saved is Borea's own.
void TestSpeseAltroCondominio::commandAfterAnotherRegisterStartsFromIt_data()
{
    QTest::addColumn<QString>("command");
    for (const char* command :
         {"move to expense 2", "save", "copy to a new number", "export", "print", "print all",
          "payment notice", "kind", "open", "hand-over from the register window", "shown again"})
        QTest::newRow(command) << command;
}

void TestSpeseAltroCondominio::commandAfterAnotherRegisterStartsFromIt()
{
    QFETCH(QString, command);
    SpeseWindow f(unitsRegister({600, 400}));
    const StampeRegistrate stampe;
    typeSeries(f, 1, 3);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("300"));
    const auto before = folderFiles(f.folder.path());
    replaceRegister(registroBorea()); // as the register window's open does
    f.boxes.shown.clear();

    const std::map<QString, std::function<void()>> commands{
        {"move to expense 2", [&] { f.w->VScroll2->setValue(2); }},
        {"save", [&] { f.w->run(QStringLiteral("salva_Click")); }},
        {"copy to a new number", [&] { f.w->ns->click(); }},
        {"export", [&] { f.w->esport->click(); }},
        {"print", [&] { f.w->run(QStringLiteral("stampa_Click")); }},
        {"print all", [&] { f.w->run(QStringLiteral("stampatutto_Click")); }},
        {"payment notice", [&] { f.w->run(QStringLiteral("avviso_click")); }},
        {"kind", [&] { f.w->Option2[2]->click(); }},
        {"open", [&] { f.w->apri_Click(); }},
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
             QStringList{"Nel frattempo il condominio in uso è cambiato: ora è \"Condominio "
                         "Borea\". La spesa n. 3 del condominio \"Condominio Aurora\" mostrata "
                         "nella finestra Spese non appartiene al condominio in uso: per non "
                         "mescolare i dati di due condomini, non può essere salvata né stampata "
                         "e le modifiche non archiviate non sono conservate.\rLa finestra riparte "
                         "dal condominio in uso: scegliere il tipo di gestione (preventivi o "
                         "spese) e aprire il primo file della serie."});
    QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
    QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
    QVERIFY(folderFiles(f.folder.path()) == before);
    QVERIFY(stampe.desktop.documents.isEmpty());
    QCOMPARE(f.dialogs.asked.size(), 1); // only the first budget open of Aurora's series

    // A new window over Borea: no kind, expense 1, Borea's owners, nothing of Aurora's expense.
    QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Borea"));
    QCOMPARE(f.w->tot->text(), QStringLiteral("3"));
    QCOMPARE(f.w->gestione, QString());
    QVERIFY(!f.w->Option2[1]->isChecked() && !f.w->Option2[2]->isChecked());
    QCOMPARE(f.w->VScroll2->value(), 1);
    QCOMPARE(f.w->ns->text(), QStringLiteral("1"));
    for (TextBox* box : {f.w->spesatotale, f.w->tipospesa, f.w->dataspesa})
        QCOMPARE(box->text(), QString());
    QCOMPARE(f.w->totspe->text(), QString());
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(f.w->nomcond[i]->text(), registro().nomecondomino[i].toText());
        QCOMPARE(f.w->spe[i]->text(), QString());
        QVERIFY(!f.w->Check1[i]->isChecked());
        QVERIFY(serie().quota[i].isBlank());
        QVERIFY(serie().importospesa[i].isBlank());
        QVERIFY(serie().descrizionespesa[i].isBlank());
    }
    QCOMPARE(f.w->passo->text(),
             QStringLiteral("scegliere il tipo di gestione (preventivi o spese)"));

    // Saving now writes nothing at all, and no file of Borea with Aurora's amounts.
    f.w->run(QStringLiteral("salva_Click"));
    QVERIFY(folderFiles(f.folder.path()) == before);

    // Borea's own series starts at 1 and takes Borea's owners.
    f.boxes.shown.clear();
    f.chooseNewSeries(1);
    f.typeHeader(QStringLiteral("1000"), QStringLiteral("tetto"), QStringLiteral("10/03/2026"));
    f.w->Option1[1]->click();
    f.w->tutti->click();
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(f.boxes.prompts(), QStringList());
    const SpesaLetta borea = readBack(f.path(budget, 1), budget);
    QCOMPARE(borea.nomecondominio, Value(QStringLiteral("Condominio Borea")));
    QCOMPARE(borea.numerocondomini, 3);
    QCOMPARE(borea.unita[1].nomecondomino, Value(QStringLiteral("Neri")));
    QCOMPARE(borea.unita[3].quota, Value(QStringLiteral("200,00")));
    QCOMPARE(folderFiles(f.folder.path()).size(), before.size() + 1);
}

// The register emptied for a new condominium is another register too, whether a new name was
// typed since or not.
void TestSpeseAltroCondominio::clearedRegisterIsAnotherOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opening");
    QTest::newRow("new name typed") << "Condominio Nuovo"
                                    << "Nel frattempo il condominio in uso è cambiato: ora è "
                                       "\"Condominio Nuovo\". La spesa n. 2 del condominio";
    QTest::newRow("nothing typed yet")
        << ""
        << "Nel frattempo i dati del condominio in uso sono stati cancellati. La spesa n. 2 "
           "del condominio";
}

void TestSpeseAltroCondominio::clearedRegisterIsAnotherOne()
{
    QFETCH(QString, typed);
    QFETCH(QString, opening);
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 1, 2);
    const auto before = folderFiles(f.folder.path());
    // The register window's own clearing.
    Forms::instance().load<RegisterStandIn>(QStringLiteral("dati"))->cancella_Click();
    registro().nomecondominio = Value(typed);
    registro().numerocondomini = typed.isEmpty() ? 0 : 1;
    if (!typed.isEmpty())
        registro().nomecondomino[1] = Value(QStringLiteral("Blu"));
    f.boxes.shown.clear();

    f.w->VScroll2->setValue(1);
    QCOMPARE(f.boxes.prompts(),
             QStringList{messaggioaltrocondominio(QStringLiteral("Spese"), 2,
                                                  QStringLiteral("Condominio Aurora"), typed)});
    QVERIFY(f.boxes.lastPrompt().startsWith(opening));
    QVERIFY(folderFiles(f.folder.path()) == before);
    QCOMPARE(f.w->nome->text(), typed);
    QCOMPARE(f.w->nomcond[1]->text(), typed.isEmpty() ? QString() : QStringLiteral("Blu"));
    QCOMPARE(f.w->nomcond[2]->text(), QString());
    QVERIFY(serie().importospesa[1].isBlank());
    QVERIFY(serie().quota[1].isBlank());
}

void TestSpeseAltroCondominio::windowShowingNothingTakesTheNewRegisterQuietly()
{
    SpeseWindow f(unitsRegister({600, 400}));
    replaceRegister(registroBorea());
    f.w->Form_Load();
    QCOMPARE(f.boxes.prompts(), QStringList());
    QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Borea"));
    QCOMPARE(f.w->nomcond[3]->text(), QStringLiteral("Rosa"));
    // Choosing a kind then starts Borea's series as in a new window.
    f.chooseNewSeries(2);
    QCOMPARE(f.boxes.prompts(), QStringList());
    QCOMPARE(f.w->gestione, QStringLiteral("spese"));
}

// Typing in the register window keeps the condominium in use: the hand-over re-runs the set-up,
// the expense shown stays and saves with the units as edited, and moves go on in the series.
void TestSpeseAltroCondominio::editsOfTheSameRegisterKeepTheExpense()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 1, 3);
    registro().nomecondomino[1] = Value(QStringLiteral("Rossi"));
    f.w->Form_Load();
    QCOMPARE(f.w->nomcond[1]->text(), QStringLiteral("Rossi"));
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("300"));
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(readBack(f.path(budget, 3), budget).unita[1].nomecondomino,
             Value(QStringLiteral("Rossi")));
    f.w->VScroll2->setValue(2);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("200"));
    QCOMPARE(f.boxes.prompts(), QStringList());
}

// Reading an expense file brings that file's condominium into the register: the window that
// read it holds an expense of the register in use, and goes on without a word.
void TestSpeseAltroCondominio::expenseFileOfAnotherCondominiumReadByTheWindowIsItsOwn()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 1, 2);
    const QString aurora1 = f.path(budget, 1);
    replaceRegister(registroBorea());
    f.w->Form_Load();
    QCOMPARE(f.boxes.prompts().size(), 1);
    f.boxes.shown.clear();

    f.dialogs.files.enqueue(aurora1);
    f.w->Option2[1]->click();
    QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Aurora"));
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("100"));
    f.w->VScroll2->setValue(2);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("200"));
    QCOMPARE(f.w->nomcond[1]->text(), QStringLiteral("Condomino 1"));
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(f.boxes.prompts(), QStringList());
    QCOMPARE(readBack(f.path(budget, 2), budget).numerocondomini, 2);
}

QTEST_MAIN(TestSpeseAltroCondominio)
#include "test_spese_altrocondominio.moc"
