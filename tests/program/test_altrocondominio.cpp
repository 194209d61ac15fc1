// Two condominiums in one session, through the program's real windows: a window built, shown
// again or activated after another register was read never shows or saves what the series in
// memory holds of the condominium read before.
#include "expenses/filespesa.h"
#include "expenses/seriespese.h"
#include "expenses/spese.h"
#include "filebytes.h"
#include "frame/registrocondominio.h"
#include "frame/scelta.h"
#include "payments/pagamenti.h"
#include "platform/forms.h"
#include "programtesting.h"
#include "register/dati.h"
#include "register/filedati.h"
#include "scripted.h"
#include "typing.h"
#include "unloading.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// A condominium whose units have one room each, of the surfaces given: the millesimi are the
// surfaces' thousandths.
registrocondominio condominio(const QString& name, const QStringList& owners,
                              const QList<double>& surfaces)
{
    registrocondominio reg;
    reg.nomecondominio = Value(name);
    reg.numerocondomini = int(owners.size());
    for (int k = 1; k <= owners.size(); ++k) {
        reg.nomecondomino[k] = Value(owners[k - 1]);
        reg.indirizzo[k] = Value(QStringLiteral("Via %1 %2").arg(name).arg(k));
        reg.pianocondomino[k] = Value(1);
        reg.numerolocali[k] = Value(1);
        reg.nomelocale.set(k, 1, Value(QStringLiteral("appartamento")));
        reg.superficielocale.set(k, 1, Value(surfaces[k - 1]));
        for (RoomValues registrocondominio::*field :
             {&registrocondominio::destinazionelocale, &registrocondominio::pianolocale,
              &registrocondominio::orientamentolocale, &registrocondominio::prospettolocale,
              &registrocondominio::luminositalocale, &registrocondominio::funzionalitalocale,
              &registrocondominio::volumelocale})
            (reg.*field).set(k, 1, Value(1));
    }
    return reg;
}

const QString avviso = QStringLiteral("Nel frattempo");

bool anyChangeMessage(const QStringList& prompts)
{
    for (const QString& prompt : prompts)
        if (prompt.startsWith(avviso))
            return true;
    return false;
}

SpesaLetta readBack(const QString& path, const QString& kind)
{
    LetturaSpesa letta = leggifilespesa(path, kind, false);
    if (const FileError* error = std::get_if<FileError>(&letta))
        qFatal("%s", qPrintable(error->message));
    return std::get<SpesaLetta>(std::move(letta));
}

// The program's windows over two register files, "Aurora" of two units (600 and 400
// millesimi) and "Borea" of three (500, 300, 200); the register window in sight.
struct TwoCondominiums {
    TwoCondominiums()
    {
        replaceRegister(registrocondominio());
        serie() = seriespese();
        for (const auto& [name, reg] :
             {std::pair{QStringLiteral("Aurora"),
                        condominio(QStringLiteral("Aurora"), {"Rossi", "Bianchi"}, {60, 40})},
              std::pair{
                  QStringLiteral("Borea"),
                  condominio(QStringLiteral("Borea"), {"Neri", "Gialli", "Rosa"}, {50, 30, 20})}})
            QVERIFY(!salvafiledati(registerPath(name), reg));
        register_ = Forms::instance().load<dati>(QStringLiteral("dati"));
        Forms::instance().show(QStringLiteral("dati"));
    }
    ~TwoCondominiums()
    {
        unloadAllWindows();
        QCoreApplication::processEvents();
        replaceRegister(registrocondominio());
        serie() = seriespese();
    }

    QString registerPath(const QString& name) const
    {
        return folder.filePath(QStringLiteral("Vemiro-dati-") + name);
    }
    QString expensePath(const QString& kind, const QString& name, int n) const
    {
        return folder.filePath(nomefilespesa(kind, name, 2026, n));
    }
    // The register window reads a register file picked in its open dialog.
    void openRegister(const QString& name)
    {
        dialogs.files.enqueue(registerPath(name));
        register_->apri_Click();
        QCOMPARE(registro().nomecondominio.toText(), name);
    }
    // The window numbered k (2 expenses, 4 payments) reached from the register window, or from
    // the main menu, which picks the register file again first.
    template <class Window> Window* reach(int k, bool fromMenu)
    {
        const QString name = finestraprincipale::windowName(k);
        if (fromMenu) {
            auto* menu = Forms::instance().load<scelta>(QStringLiteral("scelta"));
            dialogs.files.enqueue(registerPath(registro().nomecondominio.toText()));
            menu->Option1_Click(k);
        } else {
            register_->switchToWindow(k);
        }
        QCoreApplication::processEvents(); // the activation the window gets when it shows
        auto* window = Forms::instance().ifLoaded<Window>(name);
        if (window)
            window->cartella = folder.path();
        return window;
    }
    // Expense 1 of a new series of the kind given (1 budget, 2 actual expenses) of the
    // condominium in use, typed and saved in the expense window with the units ticked, by
    // millesimi.
    void saveExpense(spese* w, int kind, const QString& amount, const QList<int>& ticked)
    {
        w->Option2[kind]->click(); // no file picked: a new series
        w->spesatotale->setText(amount);
        w->tipospesa->setText(QStringLiteral("pulizia"));
        w->dataspesa->setText(QStringLiteral("10/03/2026"));
        w->Option1[1]->click();
        for (int k : ticked)
            w->Check1[k]->click();
        w->run(QStringLiteral("salva_Click"));
    }

    // The payments window, in sight, reads the expense file given.
    pagamenti* paymentsOver(const QString& expenseFile)
    {
        Forms::instance().show(QStringLiteral("dati"));
        auto* payments = reach<pagamenti>(4, false);
        dialogs.files.enqueue(expenseFile);
        payments->Option1[expenseFile.contains(QStringLiteral("-spese-")) ? 2 : 1]->click();
        return payments;
    }
    // A window shown before and brought back in sight as the user does, with the activation it
    // gets.
    static void bringBack(finestraprincipale* form)
    {
        form->show();
        form->activateWindow();
        // The activation, then the window's own call that it queues.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    dati* register_ = nullptr;
};

} // namespace

class TestAltroCondominio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareProgramWindows(); }

    // Aurora's budget expense saved with some units ticked, the expense window closed with its
    // close box, Borea read in the register window: the expense window built again shows
    // Borea's units with nothing of Aurora's expense, says nothing, and Borea's expense takes
    // all of Borea's units.
    void newExpenseWindowTakesNothingOfTheOtherCondominium_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QList<int>>("auroraTicked");
        QTest::newRow("register window, both ticked") << false << QList<int>{1, 2};
        QTest::newRow("register window, one ticked") << false << QList<int>{1};
        QTest::newRow("main menu, both ticked") << true << QList<int>{1, 2};
        QTest::newRow("main menu, one ticked") << true << QList<int>{1};
    }
    void newExpenseWindowTakesNothingOfTheOtherCondominium()
    {
        QFETCH(bool, fromMenu);
        QFETCH(QList<int>, auroraTicked);
        TwoCondominiums program;
        program.openRegister(QStringLiteral("Aurora"));
        spese* w = program.reach<spese>(2, false);
        QVERIFY(w);
        program.saveExpense(w, 1, QStringLiteral("1000"), auroraTicked);
        const SpesaLetta aurora =
            readBack(program.expensePath(QStringLiteral("preventivi"), "Aurora", 1), "preventivi");
        QCOMPARE(aurora.unita[1].quota,
                 Value(auroraTicked.size() == 2 ? QStringLiteral("600,00")
                                                : QStringLiteral("1.000,00")));
        Forms::instance().show(QStringLiteral("dati"));
        w->close();
        QVERIFY(!Forms::instance().isLoaded(QStringLiteral("spese")));

        program.openRegister(QStringLiteral("Borea"));
        program.boxes.shown.clear();
        w = program.reach<spese>(2, fromMenu);
        QVERIFY(w);
        QVERIFY(!anyChangeMessage(program.boxes.prompts()));
        QCOMPARE(w->nome->text(), QStringLiteral("Borea"));
        QCOMPARE(w->tot->text(), QStringLiteral("3"));
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(w->nomcond[k]->text(), registro().nomecondomino[k].toText());
            QVERIFY2(!w->Check1[k]->isChecked(), qPrintable(QString::number(k)));
            QCOMPARE(w->spe[k]->text(), QString());
            QCOMPARE(serie().partecipa[k].toNumberOr0(), 0.0);
            QVERIFY(serie().quota[k].isBlank());
        }

        program.boxes.shown.clear();
        program.saveExpense(w, 1, QStringLiteral("1000"), {1, 2, 3});
        QCOMPARE(program.boxes.prompts(), QStringList());
        const SpesaLetta borea =
            readBack(program.expensePath(QStringLiteral("preventivi"), "Borea", 1), "preventivi");
        QCOMPARE(borea.numerocondomini, 3);
        QCOMPARE(borea.unita[1].nomecondomino, Value(QStringLiteral("Neri")));
        QCOMPARE(borea.unita[1].quota, Value(QStringLiteral("500,00")));
        QCOMPARE(borea.unita[2].quota, Value(QStringLiteral("300,00")));
        QCOMPARE(borea.unita[3].quota, Value(QStringLiteral("200,00")));
    }

    // A unit typed without rooms, in a program just started or after Aurora (600 and 400
    // millesimi) was read and the register window cleared: the expense window reached from the
    // register shows it with no millesimi of property or of use.
    void unitTypedAfterTheRegisterClearedHasNoMillesimi_data()
    {
        QTest::addColumn<bool>("auroraCleared");
        QTest::newRow("program just started") << false;
        QTest::newRow("Aurora read and cleared") << true;
    }
    void unitTypedAfterTheRegisterClearedHasNoMillesimi()
    {
        QFETCH(bool, auroraCleared);
        TwoCondominiums program;
        if (auroraCleared) {
            program.openRegister(QStringLiteral("Aurora"));
            program.register_->run(QStringLiteral("cancella_Click"));
        }
        typeAtEnd(program.register_->nomcond[1], QStringLiteral("Test Uno"));
        typeAtEnd(program.register_->pian[1], QStringLiteral("1"));
        spese* w = program.reach<spese>(2, false);
        QVERIFY(w);
        QCOMPARE(w->tot->text(), QStringLiteral("1"));
        QCOMPARE(w->nomcond[1]->text(), QStringLiteral("Test Uno"));
        QCOMPARE(w->mill[1]->text(), QString());
        QCOMPARE(w->pian[1]->text(), QStringLiteral("0,000"));
        QVERIFY(registro().millesimi[1].isUnset());
    }

    // Aurora's expense read in the payments window, the window closed, Borea read: the payments
    // window built again, or built for the first time after an expense window showed Aurora,
    // shows Borea's owners with no share and no date, and takes no date before a series is
    // read.
    void newPaymentsWindowTakesNothingOfTheOtherCondominium_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("firstOpening");
        QTest::newRow("register window, opened before") << false << false;
        QTest::newRow("main menu, opened before") << true << false;
        QTest::newRow("register window, first opening") << false << true;
        QTest::newRow("main menu, first opening") << true << true;
    }
    void newPaymentsWindowTakesNothingOfTheOtherCondominium()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, firstOpening);
        TwoCondominiums program;
        program.openRegister(QStringLiteral("Aurora"));
        spese* expenses = program.reach<spese>(2, false);
        program.saveExpense(expenses, 2, QStringLiteral("100"), {1, 2});
        const QString auroraFile = program.expensePath(QStringLiteral("spese"), "Aurora", 1);
        QVERIFY(QFileInfo::exists(auroraFile));
        if (!firstOpening) {
            Forms::instance().show(QStringLiteral("dati"));
            auto* payments = program.reach<pagamenti>(4, false);
            program.dialogs.files.enqueue(auroraFile);
            payments->Option1[2]->click();
            QCOMPARE(payments->spe[1]->text(), QStringLiteral("60,00"));
            QTest::keyClicks(payments->pag[1], QStringLiteral("11/03/2026"));
            payments->run(QStringLiteral("salva_Click"));
            QCOMPARE(readBack(auroraFile, "spese").unita[1].pagato,
                     Value(QStringLiteral("11/03/2026")));
            Forms::instance().show(QStringLiteral("dati"));
            payments->close();
            QVERIFY(!Forms::instance().isLoaded(QStringLiteral("pagamenti")));
        }
        Forms::instance().show(QStringLiteral("dati"));
        expenses->close();

        program.openRegister(QStringLiteral("Borea"));
        program.boxes.shown.clear();
        auto* payments = program.reach<pagamenti>(4, fromMenu);
        QVERIFY(payments);
        QVERIFY(!anyChangeMessage(program.boxes.prompts()));
        QCOMPARE(payments->nome->text(), QStringLiteral("Borea"));
        QCOMPARE(payments->spesatotale->text(), QString());
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(payments->nomcond[k]->text(), registro().nomecondomino[k].toText());
            QCOMPARE(payments->spe[k]->text(), QString());
            QCOMPARE(payments->pag[k]->text(), QString());
            QVERIFY(!payments->pag[k]->isEnabled());
            QVERIFY(serie().pagato[k].isBlank());
            QVERIFY(serie().quota[k].isBlank());
        }
    }

    // A command clicked in a window that is not the active one, after another register was
    // read: the click activates the window too, and whichever check runs first, the change is
    // told once, and never again once the window started over.
    void oneMessagePerChange_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("activationFirst");
        for (const char* window : {"spese", "pagamenti"}) {
            QTest::addRow("%s, command first", window) << QString::fromUtf8(window) << false;
            QTest::addRow("%s, activation first", window) << QString::fromUtf8(window) << true;
        }
    }
    void oneMessagePerChange()
    {
        QFETCH(QString, window);
        QFETCH(bool, activationFirst);
        TwoCondominiums program;
        program.openRegister(QStringLiteral("Aurora"));
        spese* expenses = program.reach<spese>(2, false);
        program.saveExpense(expenses, 1, QStringLiteral("1000"), {1, 2});
        finestraprincipale* form = expenses;
        if (window == QLatin1String("pagamenti")) {
            Forms::instance().show(QStringLiteral("dati"));
            auto* payments = program.reach<pagamenti>(4, false);
            program.dialogs.files.enqueue(
                program.expensePath(QStringLiteral("preventivi"), "Aurora", 1));
            payments->Option1[1]->click();
            QCOMPARE(payments->spe[1]->text(), QStringLiteral("600,00"));
            form = payments;
        }
        Forms::instance().show(QStringLiteral("dati"));
        program.openRegister(QStringLiteral("Borea"));
        program.boxes.shown.clear();

        form->show();
        form->activateWindow();
        // What a real box lets through while it waits: the activation, when still pending.
        program.boxes.whileShown = [] { QCoreApplication::processEvents(); };
        if (activationFirst)
            QCoreApplication::processEvents();
        form->run(QStringLiteral("salva_Click"));
        QCoreApplication::processEvents();
        const auto told = [&] {
            return program.boxes.prompts().filter(QRegularExpression(QStringLiteral("^") + avviso));
        };
        QCOMPARE(told().size(), 1);
        QVERIFY(told()[0].contains(QStringLiteral("del condominio \"Aurora\"")));
        QVERIFY(told()[0].contains(QStringLiteral("ora è \"Borea\"")));

        // Shown and activated again, and a command: nothing more to say of the change.
        form->hide();
        form->show();
        form->activateWindow();
        QCoreApplication::processEvents();
        form->run(QStringLiteral("salva_Click"));
        program.boxes.whileShown = nullptr;
        QCOMPARE(told().size(), 1);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("nome"))->text(), QStringLiteral("Borea"));
    }

    // Borea's expense open with a change not saved, Aurora read in the register window and then
    // Borea again: the window cannot tell the two registers of Borea apart by name, and says
    // what happened instead of naming Borea as another condominium; it starts again from the
    // register in use and the change is not kept.
    void sameCondominiumReadAgain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("finestra"); // as the message names it
        QTest::newRow("spese") << "spese"
                               << "Spese";
        QTest::newRow("pagamenti") << "pagamenti"
                                   << "Pagamenti";
    }
    void sameCondominiumReadAgain()
    {
        QFETCH(QString, window);
        QFETCH(QString, finestra);
        TwoCondominiums program;
        program.openRegister(QStringLiteral("Borea"));
        spese* expenses = program.reach<spese>(2, false);
        program.saveExpense(expenses, 2, QStringLiteral("1000"), {1, 2, 3});
        const QString boreaFile = program.expensePath(QStringLiteral("spese"), "Borea", 1);
        finestraprincipale* form = expenses;
        if (window == QLatin1String("pagamenti")) {
            auto* payments = program.paymentsOver(boreaFile);
            QCOMPARE(payments->spe[1]->text(), QStringLiteral("500,00"));
            typeAtEnd(payments->pag[1], QStringLiteral("11/03/2026"));
            form = payments;
        } else {
            typeAtEnd(expenses->tipospesa, QStringLiteral(" straordinaria"));
        }
        const QByteArray saved = fileBytes(boreaFile);
        TwoCondominiums::bringBack(program.register_);
        program.openRegister(QStringLiteral("Aurora"));
        program.openRegister(QStringLiteral("Borea"));
        program.boxes.shown.clear();

        TwoCondominiums::bringBack(form);
        QCOMPARE(program.boxes.prompts(),
                 QStringList{
                     QStringLiteral(
                         "Nel frattempo è stato letto un altro registro e poi di nuovo quello "
                         "del condominio \"Borea\" (oppure i dati del condominio sono stati "
                         "cancellati e digitati di nuovo). La spesa n. 1 mostrata nella "
                         "finestra %1 era stata caricata dal registro di prima: per non "
                         "mescolare i dati di due registri, non può essere salvata né stampata "
                         "e le modifiche non archiviate non sono conservate.\rLa finestra "
                         "riparte dal registro in uso: scegliere il tipo di gestione (preventivi "
                         "o spese) e aprire il primo file della serie.")
                         .arg(finestra)});
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("nome"))->text(), QStringLiteral("Borea"));
        if (auto* payments = qobject_cast<pagamenti*>(form))
            QCOMPARE(payments->pag[1]->text(), QString());
        else
            QCOMPARE(expenses->tipospesa->text(), QString());
        QVERIFY(serie().descrizionespesa[1].isBlank());
        QVERIFY(serie().pagato[1].isBlank());
        form->run(QStringLiteral("salva_Click"));
        QCOMPARE(fileBytes(boreaFile), saved);
    }

    // Aurora's actual expense saved with payment dates, the expense or payments window in sight
    // with it, Borea read. Typed into and saved at once, before its activation is handled, the
    // window refuses the save and writes nothing; brought back first, it starts from Borea. What
    // is then typed and saved holds Borea's units only, in the file and in memory, with no date
    // of Aurora's.
    void typedAfterAnotherRegisterSavesNothingOfTheOld_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("broughtBack");
        for (const char* window : {"spese", "pagamenti"}) {
            QTest::addRow("%s, brought back", window) << QString::fromUtf8(window) << true;
            QTest::addRow("%s, typed at once", window) << QString::fromUtf8(window) << false;
        }
    }
    void typedAfterAnotherRegisterSavesNothingOfTheOld()
    {
        QFETCH(QString, window);
        QFETCH(bool, broughtBack);
        TwoCondominiums program;
        program.openRegister(QStringLiteral("Aurora"));
        spese* expenses = program.reach<spese>(2, false);
        program.saveExpense(expenses, 2, QStringLiteral("100"), {1, 2});
        const QString auroraFile = program.expensePath(QStringLiteral("spese"), "Aurora", 1);
        auto* payments = program.paymentsOver(auroraFile);
        typeAtEnd(payments->pag[1], QStringLiteral("11/03/2026"));
        typeAtEnd(payments->pag[2], QStringLiteral("12/03/2026"));
        typeAtEnd(payments->soll[2], QStringLiteral("01/03/2026"));
        payments->run(QStringLiteral("salva_Click"));
        QCOMPARE(readBack(auroraFile, "spese").unita[2].sollecito,
                 Value(QStringLiteral("01/03/2026")));
        const QByteArray aurora = fileBytes(auroraFile);
        finestraprincipale* form = window == QLatin1String("spese")
                                       ? static_cast<finestraprincipale*>(expenses)
                                       : payments;
        TwoCondominiums::bringBack(form);
        TwoCondominiums::bringBack(program.register_);
        program.openRegister(QStringLiteral("Borea"));
        program.boxes.shown.clear();
        const auto folderBefore = folderFiles(program.folder.path());

        if (broughtBack) {
            TwoCondominiums::bringBack(form);
        } else {
            if (form == expenses) {
                typeAtEnd(expenses->spesatotale, QStringLiteral("0"));
                typeAtEnd(expenses->tipospesa, QStringLiteral(" delle scale"));
            } else {
                typeAtEnd(payments->soll[1], QStringLiteral("05/03/2026"));
            }
            form->run(QStringLiteral("salva_Click"));
            QCOMPARE(folderFiles(program.folder.path()), folderBefore);
        }
        QCOMPARE(program.boxes.prompts().size(), 1);
        QVERIFY(serie().importospesa[1].isBlank());
        QVERIFY(serie().descrizionespesa[1].isBlank());
        for (int k = 1; k <= 2; ++k) {
            QVERIFY(serie().quota[k].isBlank());
            QVERIFY(serie().pagato[k].isBlank());
            QVERIFY(serie().sollecito[k].isBlank());
        }
        TwoCondominiums::bringBack(expenses);
        expenses->cartella = program.folder.path(); // started again, the window has no folder
        program.saveExpense(expenses, 2, QStringLiteral("1000"), {1, 2, 3});
        const QString boreaFile = program.expensePath(QStringLiteral("spese"), "Borea", 1);
        QString typedDate;
        if (form == payments) {
            TwoCondominiums::bringBack(payments);
            program.dialogs.files.enqueue(boreaFile);
            payments->Option1[2]->click();
            typedDate = QStringLiteral("13/03/2026");
            typeAtEnd(payments->pag[3], typedDate);
            payments->run(QStringLiteral("salva_Click"));
        }
        QCOMPARE(program.boxes.prompts().size(), window == QLatin1String("spese") ? 1 : 2);

        const SpesaLetta borea = readBack(boreaFile, "spese");
        QCOMPARE(borea.nomecondominio, Value(QStringLiteral("Borea")));
        QCOMPARE(borea.numerocondomini, 3);
        QCOMPARE(borea.importospesa.toText(), QStringLiteral("1000"));
        QCOMPARE(serie().importospesa[1].toText(), QStringLiteral("1000"));
        const QStringList owners{"Neri", "Gialli", "Rosa"};
        const QStringList shares{"500,00", "300,00", "200,00"};
        for (int k = 1; k <= 3; ++k) {
            const auto& unit = borea.unita[k];
            QCOMPARE(unit.nomecondomino, Value(owners[k - 1]));
            QCOMPARE(unit.quota, Value(shares[k - 1]));
            QCOMPARE(unit.pagato.toText(), k == 3 ? typedDate : QString());
            QVERIFY(unit.sollecito.isBlank());
            QCOMPARE(serie().quota[k], Value(shares[k - 1]));
            QCOMPARE(serie().pagato[k].toText(), k == 3 ? typedDate : QString());
            QVERIFY(serie().sollecito[k].isBlank());
        }
        QCOMPARE(fileBytes(auroraFile), aurora);
    }
};

QTEST_MAIN(TestAltroCondominio)
#include "test_altrocondominio.moc"
