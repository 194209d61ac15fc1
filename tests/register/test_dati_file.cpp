// The register window's open and save commands: what the window shows after an open, a bad file
// that changes nothing, and when the save asks for a file name.
#include "datifixture.h"
#include "filebytes.h"
#include "longnames.h"
#include "writefailures.h"

#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "platform/messagebox.h"
#include "register/filedati.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

registrocondominio sevenUnits()
{
    QList<UnitEntry> units;
    for (int i = 1; i <= 7; ++i)
        units << UnitEntry{QStringLiteral("Condomino %1").arg(i),
                           QStringLiteral("via Po %1").arg(i),
                           QString::number((i + 1) / 2),
                           {RoomSpec{QStringLiteral("Cucina"), QStringLiteral("12,5")},
                            RoomSpec{QStringLiteral("Camera"), QStringLiteral("14")}}};
    registrocondominio reg = makeRegister(QStringLiteral("Condominio Aurora"), units);
    reg.criterioriscaldamento = Value(1);
    return reg;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types a one-unit, one-room condominium into the cleared window, as the user does.
void typeOneUnit(dati* w, const QString& name)
{
    typeAtEnd(w->nome, name);
    typeAtEnd(w->nomcond[1], QStringLiteral("Bianchi"));
    typeAtEnd(w->indir[1], QStringLiteral("via Roma 1"));
    typeAtEnd(w->pian[1], QStringLiteral("1"));
    w->Option1[1]->click();
    typeAtEnd(w->nom[1], QStringLiteral("Cucina"));
    typeAtEnd(w->sup[1], QStringLiteral("12"));
    for (TextBox* box :
         {w->dest[1], w->pia[1], w->ori[1], w->pros[1], w->lum[1], w->funz[1], w->vol[1]})
        typeAtEnd(box, QStringLiteral("1"));
    typeAtEnd(w->rad[1], QStringLiteral("30"));
}

} // namespace

class TestDatiFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir.isValid()); }

    void openShowsPageOne()
    {
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(path, sevenUnits()));
        DatiWindow f;
        f.show(makeRegister(QStringLiteral("Altro"),
                            QList<UnitEntry>(7, UnitEntry{QStringLiteral("X")})));
        f.w->VScroll1->setValue(6);
        f.w->Option1[2]->click();
        QCOMPARE(f.w->Label13->text(), QStringLiteral("sup. radiante"));

        f.dialogs.files << path;
        QVERIFY(f.w->run(QStringLiteral("apri_Click")));

        QCOMPARE(f.dialogs.asked.size(), 1);
        const FileDialogRequest& asked = f.dialogs.asked[0].request;
        QCOMPARE(f.dialogs.asked[0].kind, QStringLiteral("open"));
        QCOMPARE(asked.title, QStringLiteral("Apri file"));
        QCOMPARE(asked.filter,
                 QStringLiteral("Tutti i file (*.*) | *.*|File Vemiro-dati- | Vemiro-dati-*"));
        QCOMPARE(asked.filterIndex, 2);
        QCOMPARE(asked.fileName, QString());

        QCOMPARE(f.w->nomefile, path);
        QCOMPARE(f.w->VScroll1->value(), 1);
        QCOMPARE(f.w->rigacondomino, 1);
        QCOMPARE(f.w->rigalocale, 1);
        QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Aurora"));
        QCOMPARE(f.w->nomcond[1]->text(), QStringLiteral("Condomino 1"));
        QCOMPARE(f.w->indir[5]->text(), QStringLiteral("via Po 5"));
        QCOMPARE(f.w->pian[5]->text(), QStringLiteral("3"));
        QCOMPARE(f.w->nom[2]->text(), QStringLiteral("Camera"));
        QCOMPARE(f.w->sup[1]->text(), QStringLiteral("12,5"));
        QCOMPARE(f.w->Label1->text(), QStringLiteral("7"));
        QVERIFY(!f.w->Option1[1]->isChecked());
        QVERIFY(!f.w->Option1[2]->isChecked());
        QCOMPARE(f.w->Label13->text(), QStringLiteral("riscald."));
        QCOMPARE(f.w->Label14->text(), QStringLiteral("mc-mq"));
        QCOMPARE(registro().criterioriscaldamento.toNumberOr0(), 1.0);
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("scegliere il tipo di ripartizione delle spese di riscaldamento"));
        QVERIFY(f.boxes.shown.isEmpty());
        // The millesimi were recomputed by the refill: 26,5 of 185,5 m².
        QCOMPARE(registro().millesimi[1], Value(142.857));
    }

    // Filling both grids from the file stores some sixty cells, each of which asks for the
    // tables: an open computes them once, after the fill, whether the file holds another
    // condominium or the one in use, and so does the next open.
    void openComputesTheMillesimiOnce()
    {
        const QString aurora = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(aurora, sevenUnits()));
        registrocondominio other = sevenUnits();
        other.nomecondominio = Value(QStringLiteral("Condominio Borea"));
        other.superficielocale.set(1, 1, Value(QStringLiteral("20")));
        const QString borea = dir.filePath(QStringLiteral("Vemiro-dati-borea"));
        QVERIFY(!salvafiledati(borea, other));

        DatiWindow f;
        const struct {
            QString file;
            double millesimi; // of unit 1
        } opens[] = {{aurora, 142.857}, {aurora, 142.857}, {borea, 176.166}, {aurora, 142.857}};
        for (const auto& open : opens) {
            f.dialogs.files << open.file;
            const int before = f.w->computations;
            QVERIFY(f.w->run(QStringLiteral("apri_Click")));
            QCOMPARE(f.w->nomefile, open.file);
            QCOMPARE(f.w->computations - before, 1);
            QCOMPARE(registro().millesimi[1], Value(open.millesimi));
        }
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void badFileLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        QTest::newRow("unit count not a number") << QByteArray("\"Nuovo\",abc,1\r\n") << "numero";
        QTest::newRow("truncated")
            << QByteArray("\"Nuovo\",2,1\r\n\"Rossi\",\"via\",\"1\",1,500\r\n") << "incompleto";
        QTest::newRow("too many units") << QByteArray("\"Nuovo\",501,1\r\n") << "numero";
        // No bytes: the chosen file does not exist.
        QTest::newRow("missing file") << QByteArray() << "Impossibile aprire il file";
    }
    void badFileLeavesTheWindowAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        const QString good = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(good, sevenUnits()));
        const QString bad = dir.filePath(QStringLiteral("Vemiro-dati-rotto"));
        if (!bytes.isNull())
            writeFile(bad, bytes);

        DatiWindow f;
        f.dialogs.files << good << bad;
        f.w->apri_Click();
        f.w->VScroll1->setValue(3);
        const QString shownOwner = f.w->nomcond[1]->text();
        const QString guidance = f.w->passo->text();

        f.w->apri_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QVERIFY2(f.boxes.shown[0].prompt.contains(bad), qPrintable(f.boxes.shown[0].prompt));
        QVERIFY2(f.boxes.shown[0].prompt.contains(fault), qPrintable(f.boxes.shown[0].prompt));
        QCOMPARE(f.w->nomefile, good);
        QCOMPARE(registro().nomecondominio, Value(QStringLiteral("Condominio Aurora")));
        QCOMPARE(registro().numerocondomini, 7);
        QCOMPARE(registro().nomecondomino[7], Value(QStringLiteral("Condomino 7")));
        QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Aurora"));
        QCOMPARE(f.w->VScroll1->value(), 3);
        QCOMPARE(f.w->nomcond[1]->text(), shownOwner);
        QCOMPARE(f.w->passo->text(), guidance);
    }

    // Another condominium takes the place of the one in use only through a register of another
    // name read from a file or the register emptied for a new one: the expense and payments
    // windows then start again from it. Editing the register, saving it, reading the same
    // condominium again (its expense files bear its name) or an open that reads nothing keeps
    // it.
    void anotherRegisterOnlyByReadingOrClearing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("another");
        QTest::newRow("file read") << "open" << true;
        QTest::newRow("the same file read again") << "reopen" << false;
        QTest::newRow("another file of the same name") << "same name" << false;
        QTest::newRow("bad file") << "bad" << false;
        QTest::newRow("open cancelled") << "cancel" << false;
        QTest::newRow("register cleared") << "clear" << true;
        QTest::newRow("owner typed") << "owner" << false;
        QTest::newRow("name typed") << "name" << false;
        QTest::newRow("saved") << "save" << false;
    }
    void anotherRegisterOnlyByReadingOrClearing()
    {
        QFETCH(QString, action);
        QFETCH(bool, another);
        const QString good = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(good, sevenUnits()));
        const QString bad = dir.filePath(QStringLiteral("Vemiro-dati-rotto"));
        writeFile(bad, "\"Nuovo\",abc,1\r\n");
        DatiWindow f;
        f.dialogs.files << good;
        f.w->apri_Click();
        const std::uint64_t before = registerGeneration();

        if (action == "open" || action == "same name" || action == "reopen" || action == "bad") {
            const QString other = dir.filePath(QStringLiteral("Vemiro-dati-altro"));
            const QString name = action == "open" ? QStringLiteral("Condominio Borea")
                                                  : QStringLiteral("Condominio Aurora");
            QVERIFY(!salvafiledati(other, makeRegister(name, {UnitEntry{QStringLiteral("Neri")}})));
            f.dialogs.files << (action == "reopen" ? good : action == "bad" ? bad : other);
            f.w->apri_Click();
            QCOMPARE(registro().nomecondominio,
                     Value(action == "bad" ? QStringLiteral("Condominio Aurora") : name));
        } else if (action == "cancel") {
            f.w->apri_Click();
        } else if (action == "clear") {
            f.w->run(QStringLiteral("cancella_Click"));
        } else if (action == "owner") {
            typeAtEnd(f.w->nomcond[1], QStringLiteral(" bis"));
            QCOMPARE(registro().nomecondomino[1], Value(QStringLiteral("Condomino 1 bis")));
        } else if (action == "name") {
            typeAtEnd(f.w->nome, QStringLiteral(" Due"));
            QCOMPARE(registro().nomecondominio, Value(QStringLiteral("Condominio Aurora Due")));
        } else {
            f.w->run(QStringLiteral("salva_Click"));
        }
        QCOMPARE(registerGeneration() != before, another);
    }

    void cancelledOpenChangesNothing()
    {
        DatiWindow f;
        f.show(sevenUnits());
        f.w->nomefile = QStringLiteral("/tmp/Vemiro-dati-prima");
        f.w->apri_Click();
        QCOMPARE(f.w->nomefile, QStringLiteral("/tmp/Vemiro-dati-prima"));
        QCOMPARE(registro().numerocondomini, 7);
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void blankOwnerBeforeNamedUnitsRefusesTheSave()
    {
        // Erasing an owner's name lowers the count, which the file is written by: the units
        // after it would be left out of the file.
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(path, sevenUnits()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        DatiWindow f;
        f.dialogs.files << path;
        f.w->apri_Click();
        f.w->nomcond[2]->clear();
        QCOMPARE(registro().numerocondomini, 6);

        QVERIFY(f.w->run(QStringLiteral("salva_Click")));
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].prompt,
                 QStringLiteral("Condomino n. 2:\r- digitare il nome del condomino: senza di esso "
                                "il condomino n. 7 non verrebbe archiviato."));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void saveAfterOpenWritesWithoutDialog()
    {
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(path, sevenUnits()));
        DatiWindow f;
        f.dialogs.files << path;
        f.w->apri_Click();
        f.w->nomcond[2]->clear();
        typeAtEnd(f.w->nomcond[2], QStringLiteral("Neri"));

        QVERIFY(f.w->run(QStringLiteral("salva_Click")));
        QCOMPARE(f.dialogs.asked.size(), 1); // the open only
        QVERIFY(f.boxes.shown.isEmpty());    // no success text, no check message
        QCOMPARE(f.w->controllodasalva, 0);
        const RegisterRead read = leggifiledati(path);
        QVERIFY(std::holds_alternative<registrocondominio>(read));
        QCOMPARE(std::get<registrocondominio>(read).nomecondomino[2],
                 Value(QStringLiteral("Neri")));
    }

    void saveAsAlwaysAsks()
    {
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(path, sevenUnits()));
        const QByteArray before = fileBytes(path);
        const QString other = dir.filePath(QStringLiteral("Vemiro-dati-copia"));
        DatiWindow f;
        f.dialogs.files << path << other;
        f.w->apri_Click();
        f.w->CommonDialog1.FileName = QStringLiteral("Vemiro-dati-aurora");

        QVERIFY(f.w->run(QStringLiteral("salvanome_Click")));
        QCOMPARE(f.dialogs.asked.size(), 2);
        const auto& asked = f.dialogs.asked[1];
        QCOMPARE(asked.kind, QStringLiteral("save"));
        QCOMPARE(asked.request.title, QStringLiteral("Salva file con nome"));
        QCOMPARE(asked.request.filter, QStringLiteral("File Vemiro-dati- | Vemiro-dati-*"));
        QCOMPARE(asked.request.filterIndex, 1);
        QCOMPARE(asked.request.fileName, QStringLiteral("Vemiro-dati-aurora"));
        QCOMPARE(f.w->nomefile, other);
        const RegisterRead read = leggifiledati(other);
        QVERIFY(std::holds_alternative<registrocondominio>(read));
        QCOMPARE(std::get<registrocondominio>(read).millesimi[1], Value(142.857));
        QCOMPARE(fileBytes(path), before);

        // Cancelled: nothing is written.
        const QByteArray written = fileBytes(other);
        f.w->salvanome_Click();
        QCOMPARE(f.dialogs.asked.size(), 3);
        QCOMPARE(fileBytes(other), written);
        QCOMPARE(fileBytes(path), before);
    }

    // After "Cancella dati finestra" what is typed may be another condominium: the next save
    // asks for the file, proposing the last one, instead of writing over it unasked; an open
    // cancelled on the way changes nothing of that. Once a file is chosen, or a register read,
    // saves go to it without a dialog again. The expense window's clear empties the register
    // through the register's own command, with the same effect.
    void saveAfterClearAsksProposingTheLastFile_data()
    {
        QTest::addColumn<bool>("fromExpenses");
        QTest::addColumn<QString>("between"); // after typing: "", "open", "cancelled open"
        QTest::addColumn<QString>("answer");  // "cancel", "same", "new", "none" (no dialog)
        QTest::newRow("cancelled") << false << ""
                                   << "cancel";
        QTest::newRow("same file confirmed") << false << ""
                                             << "same";
        QTest::newRow("new name") << false << ""
                                  << "new";
        QTest::newRow("expense window's clear, cancelled") << true << ""
                                                           << "cancel";
        QTest::newRow("expense window's clear, new name") << true << ""
                                                          << "new";
        QTest::newRow("cancelled open, cancelled") << false << "cancelled open"
                                                   << "cancel";
        QTest::newRow("cancelled open, same file confirmed") << false << "cancelled open"
                                                             << "same";
        QTest::newRow("register opened") << false << "open"
                                         << "none";
    }
    void saveAfterClearAsksProposingTheLastFile()
    {
        QFETCH(bool, fromExpenses);
        QFETCH(QString, between);
        QFETCH(QString, answer);
        QTemporaryDir folder;
        const QString alfa = folder.filePath(QStringLiteral("Vemiro-dati-Alfa"));
        const QString beta = folder.filePath(QStringLiteral("Vemiro-dati-Beta"));
        registrocondominio reg = sevenUnits();
        reg.nomecondominio = Value(QStringLiteral("Alfa"));
        QVERIFY(!salvafiledati(alfa, reg));
        if (between == "open") {
            reg.nomecondominio = Value(QStringLiteral("Beta"));
            QVERIFY(!salvafiledati(beta, reg));
        }
        const auto before = folderFiles(folder.path());
        DatiWindow f;
        f.dialogs.files << alfa;
        f.w->apri_Click();
        if (fromExpenses)
            registerCommands()->cancella_Click();
        else
            f.w->run(QStringLiteral("cancella_Click"));
        typeOneUnit(f.w, QStringLiteral("Beta"));
        if (between == "open") {
            f.dialogs.files << beta;
            f.w->run(QStringLiteral("apri_Click"));
        } else if (between == "cancelled open") {
            f.dialogs.files << std::nullopt;
            f.w->run(QStringLiteral("apri_Click"));
        }
        const qsizetype asked = between.isEmpty() ? 1 : 2;
        if (answer == "cancel")
            f.dialogs.files << std::nullopt;
        else if (answer != "none")
            f.dialogs.files << (answer == "same" ? alfa : beta);

        QVERIFY(f.w->run(QStringLiteral("salva_Click")));
        QCOMPARE(f.boxes.prompts(), QStringList());
        if (answer == "none") {
            QCOMPARE(f.dialogs.asked.size(), asked);
            typeAtEnd(f.w->nomcond[1], QStringLiteral(" Rossi"));
            f.w->salva_Click();
            QCOMPARE(f.dialogs.asked.size(), asked);
            QCOMPARE(std::get<registrocondominio>(leggifiledati(beta)).nomecondomino[1],
                     Value(QStringLiteral("Condomino 1 Rossi")));
            QCOMPARE(fileBytes(alfa), before.at(QStringLiteral("Vemiro-dati-Alfa")));
            return;
        }
        QCOMPARE(f.dialogs.asked.size(), asked + 1);
        QCOMPARE(f.dialogs.asked.last().kind, QStringLiteral("save"));
        QCOMPARE(f.dialogs.asked.last().request.title, QStringLiteral("Salva file"));
        QCOMPARE(f.dialogs.asked.last().request.fileName, alfa);
        if (answer == "cancel") {
            QCOMPARE(folderFiles(folder.path()), before);
            // Still unsettled: the next save asks again.
            f.w->salva_Click();
            QCOMPARE(f.dialogs.asked.size(), asked + 2);
            QCOMPARE(f.dialogs.asked.last().request.fileName, alfa);
            QCOMPARE(folderFiles(folder.path()), before);
            return;
        }
        const QString written = answer == "same" ? alfa : beta;
        const RegisterRead read = leggifiledati(written);
        QVERIFY(std::holds_alternative<registrocondominio>(read));
        QCOMPARE(std::get<registrocondominio>(read).nomecondominio, Value(QStringLiteral("Beta")));
        if (answer == "new")
            QCOMPARE(fileBytes(alfa), before.at(QStringLiteral("Vemiro-dati-Alfa")));

        // A further save goes to the file chosen, silently.
        typeAtEnd(f.w->nomcond[1], QStringLiteral(" Rossi"));
        f.w->salva_Click();
        QCOMPARE(f.dialogs.asked.size(), asked + 1);
        QCOMPARE(std::get<registrocondominio>(leggifiledati(written)).nomecondomino[1],
                 Value(QStringLiteral("Bianchi Rossi")));
    }

    // As in the notice window, only a write that succeeded settles the clear's question: a save
    // that failed leaves the file last saved as the one proposed, and the next save asks again.
    void failedSaveAfterClearAsksAgain()
    {
        QTemporaryDir folder;
        const QString alfa = folder.filePath(QStringLiteral("Vemiro-dati-Alfa"));
        registrocondominio reg = sevenUnits();
        reg.nomecondominio = Value(QStringLiteral("Alfa"));
        QVERIFY(!salvafiledati(alfa, reg));
        const QByteArray before = fileBytes(alfa);
        DatiWindow f;
        f.dialogs.files << alfa;
        f.w->apri_Click();
        f.w->run(QStringLiteral("cancella_Click"));
        typeOneUnit(f.w, QStringLiteral("Beta"));
        f.dialogs.files << folder.filePath(QStringLiteral("manca/Vemiro-dati-Beta"));
        f.w->salva_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QVERIFY(f.boxes.lastPrompt().startsWith(QStringLiteral("Impossibile salvare il file")));
        QCOMPARE(f.w->nomefile, alfa);

        f.dialogs.files << std::nullopt;
        f.w->salva_Click();
        QCOMPARE(f.dialogs.asked.size(), 3);
        QCOMPARE(f.dialogs.asked.last().request.fileName, alfa);
        QCOMPARE(fileBytes(alfa), before);
    }

    void newWindowSaveOffersTheDefaultName()
    {
        DatiWindow f;
        f.show(sevenUnits());
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-nuovo"));
        f.dialogs.files << path;
        f.w->salva_Click();
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(f.dialogs.asked[0].request.title, QStringLiteral("Salva file"));
        QCOMPARE(f.dialogs.asked[0].request.fileName, QStringLiteral("Vemiro-dati-"));
        QCOMPARE(f.w->nomefile, path);
        QVERIFY(std::holds_alternative<registrocondominio>(leggifiledati(path)));
    }

    void failedCheckWritesNothing()
    {
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(path, sevenUnits()));
        const QByteArray before = fileBytes(path);
        DatiWindow f;
        f.dialogs.files << path;
        f.w->apri_Click();
        f.w->indir[2]->clear();

        f.w->salva_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].prompt,
                 QStringLiteral("Condomino n. 2:\r- digitare l'indirizzo."));
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        QCOMPARE(f.w->controllodasalva, 0);
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(fileBytes(path), before);

        // The user's own check afterwards still shows the success text.
        typeAtEnd(f.w->indir[2], QStringLiteral("via Po 2"));
        f.w->controlla_Click();
        QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("I dati sono stati immessi correttamente."));
    }

    // A save that fails says why, naming the file chosen, and the window does not take that
    // file for its own.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("name"); // chosen in the save dialog, in the temporary folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "manca/Vemiro-dati-aurora"
                                        << "la cartella non esiste";
        QTest::newRow("name too long")
            << "Vemiro-dati-" + tooLongName()
            << "il nome del file è troppo lungo (312 byte, il sistema ne accetta al massimo 255)";
    }
    void failedWriteIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        DatiWindow f;
        f.show(sevenUnits());
        const QString path = dir.filePath(name);
        f.dialogs.files << path;
        f.w->salva_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QCOMPARE(f.boxes.shown[0].prompt,
                 QStringLiteral("Impossibile salvare il file \"%1\": %2. Il file precedente, se "
                                "esisteva, non è stato modificato.")
                     .arg(QDir::toNativeSeparators(path), reason));
        QCOMPARE(f.w->nomefile, QString());
        QVERIFY(!QFile::exists(path));
    }

    // A save refused half way, after the bytes were handed over (here past a file-size limit,
    // as a full disk does), says so; the register on disk stays as it was, nothing is left
    // beside it, and the window keeps its file, so that the next save goes there again.
    void saveRefusedHalfWayKeepsTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!salvafiledati(path, sevenUnits()));
        const std::map<QString, QByteArray> before = folderFiles(folder.path());
        DatiWindow f;
        f.dialogs.files << path;
        f.w->apri_Click();
        f.w->indir[2]->clear();
        typeAtEnd(f.w->indir[2], QStringLiteral("via Dora 9"));
        {
            const FileSizeLimit limit(64);
            f.w->salva_Click();
        }
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QCOMPARE(f.boxes.shown[0].prompt,
                 QStringLiteral("Impossibile salvare il file \"%1\": il file supera la dimensione "
                                "massima che il sistema consente. Il file precedente, se "
                                "esisteva, non è stato modificato.")
                     .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(f.w->nomefile, path);
        QCOMPARE(folderFiles(folder.path()), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Vemiro-dati-aurora"});

        f.w->salva_Click(); // without the limit, to the same file, asking nothing
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(std::get<registrocondominio>(leggifiledati(path)).indirizzo[2],
                 Value(QStringLiteral("via Dora 9")));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestDatiFile)
#include "test_dati_file.moc"
