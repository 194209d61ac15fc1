// Message boxes and file dialogs: size, buttons, start folder, name proposed, Italian lists.
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "temporaryhome.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// The user's home for this run, set before the application starts.
const TemporaryHome* runHome = nullptr;

QString home()
{
    return runHome->path();
}

QString documents()
{
    return runHome->documents();
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void messageBoxIsWideEnoughForItsCaption_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("program name") << "Vemiro";
        QTest::newRow("data check") << "Vemiro: controllo dati immessi nella finestra attiva";
        QTest::newRow("exit question") << "Attenzione: i dati non archiviati andranno persi !";
        QTest::newRow("delete dialog") << "Elimina: seleziona il file desiderato e clicca su Apri "
                                          "per cancellarlo";
    }
    void messageBoxIsWideEnoughForItsCaption()
    {
        QFETCH(QString, title);
        // A short prompt: the box would otherwise be as narrow as its text.
        const auto box = makeMessageBox(QStringLiteral("Sì?"), style::YesNo, title);
        box->show();
        QCOMPARE(box->windowTitle(), title);
        QVERIFY2(box->width() >= titleBarWidth(title),
                 qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(titleBarWidth(title))));
        // A longer caption needs a wider box.
        QVERIFY(titleBarWidth(title + title) > titleBarWidth(title));
    }

    void messageBoxShowsMarkupLiterally()
    {
        const QString prompt = QStringLiteral("Il file \"<b>prova</b>.txt\" non è stato eliminato");
        const auto box = makeMessageBox(prompt, style::Exclamation, QStringLiteral("Vemiro"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), prompt);
    }

    void messageBoxButtonsFollowTheStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("ok") << int(style::Information) << QStringList{"OK"} << "OK";
        QTest::newRow("yes no") << int(style::YesNo | style::Question) << QStringList{"Sì", "No"}
                                << "Sì";
        QTest::newRow("no default") << int(style::YesNo | style::Question | style::SecondDefault)
                                    << QStringList{"Sì", "No"} << "No";
    }
    void messageBoxButtonsFollowTheStyle()
    {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        const auto box = makeMessageBox(QStringLiteral("?"), style, QStringLiteral("Vemiro"));
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        texts.sort();
        buttons.sort();
        QCOMPARE(texts, buttons);
        QCOMPARE(box->defaultButton()->text(), defaultButton);
    }

    void fileDialogStartsInTheDocumentsFolderUntilAFileIsChosen_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("selected");
        const QString chosen = QDir(home()).filePath(QStringLiteral("archivio"));
        QTest::newRow("bare starting name") << "Vemiro-dati-" << documents() << "Vemiro-dati-";
        QTest::newRow("no name") << "" << documents() << "";
        QTest::newRow("chosen file")
            << chosen + "/Vemiro-dati-Roma" << chosen << "Vemiro-dati-Roma";
        QTest::newRow("folder gone")
            << home() + "/sparita/Vemiro-dati-Roma" << documents() << "Vemiro-dati-Roma";
    }
    void fileDialogStartsInTheDocumentsFolderUntilAFileIsChosen()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QFETCH(QString, selected);
        QVERIFY(QDir(home()).mkpath(QStringLiteral("archivio")));
        const FileDialogRequest request{QStringLiteral("Apri file"),
                                        QStringLiteral("Tutti i file (*.*)|*.*"), 1, fileName};
        QCOMPARE(startFolder(request), folder);
        const auto dialog = makeFileDialog(request, false);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Apri file"));
        QCOMPARE(QDir(dialog->directory()).absolutePath(), folder);
        if (!selected.isEmpty())
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), selected);
    }

    // A save dialog that proposes a file opens in its folder with its name selected, and asks
    // before replacing a file that exists: one Enter then a Yes saves over it.
    void saveDialogProposesTheNameAndAsksBeforeReplacing()
    {
        QVERIFY(QDir(home()).mkpath(QStringLiteral("archivio")));
        const QString folder = QDir(home()).filePath(QStringLiteral("archivio"));
        const QString proposed = QDir(folder).filePath(QStringLiteral("Vemiro-dati-Alfa"));
        const auto dialog =
            makeFileDialog({QStringLiteral("Salva file"),
                            QStringLiteral("File Vemiro-dati- | Vemiro-dati-*"), 1, proposed},
                           true);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(QDir(dialog->directory()).absolutePath(), folder);
        QCOMPARE(dialog->selectedFiles(), QStringList{proposed});
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    }

    // Sizes and dates in the file list follow the program's Italian locale, not the system's.
    void fileDialogListsSizesAndDatesInItalian()
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QString folder = QDir(home()).filePath(QStringLiteral("elenco"));
        QVERIFY(QDir(home()).mkpath(QStringLiteral("elenco")));
        QFile file(QDir(folder).filePath(QStringLiteral("Vemiro-dati-Roma")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1500, 'x'));
        file.close();
        const auto dialog = makeFileDialog({QString(), QString(), 1, file.fileName()}, false);
        QAbstractProxyModel* list = dialog->proxyModel();
        QVERIFY(list);
        auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
        QVERIFY(files);
        QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
        QModelIndex name = files->index(file.fileName());
        if (files->data(name.siblingAtColumn(1)).toString().isEmpty())
            QVERIFY(loaded.wait());
        name = list->mapFromSource(files->index(file.fileName()));
        QCOMPARE(list->data(name.siblingAtColumn(1)).toString(), QStringLiteral("1,46 KiB"));
        const QDateTime modified = QFileInfo(file.fileName()).lastModified();
        QCOMPARE(list->data(name.siblingAtColumn(3)).toString(),
                 QLocale(QLocale::Italian).toString(modified, QLocale::ShortFormat));
        QCOMPARE(list->data(name).toString(), QStringLiteral("Vemiro-dati-Roma"));
        QLocale::setDefault(QLocale::c());
    }

    // A new home has no documents folder: the dialogs make it and start there; only where it
    // cannot be made (a file in its place, a drive not mounted) do they start in the home.
    void fileDialogMakesTheDocumentsFolderOrStartsAtHome()
    {
        const FileDialogRequest request{QString(), QString(), 1, QStringLiteral("Vemiro-dati-")};
        QVERIFY(QDir(documents()).removeRecursively());
        QCOMPARE(startFolder(request), documents());
        QVERIFY(QFileInfo(documents()).isDir());

        QVERIFY(QDir(documents()).removeRecursively());
        QFile inTheWay(documents());
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        QCOMPARE(startFolder(request), QDir::homePath());
        QVERIFY(inTheWay.remove());
        QVERIFY(QDir(home()).mkpath(QStringLiteral("Documents")));

        // Named by the desktop on a drive that is not mounted: nothing is made, home it is.
        runHome->nameDocuments(runHome->path(QStringLiteral("mnt/nas/Documenti")));
        QCOMPARE(startFolder(request), QDir::homePath());
        QVERIFY(!QFileInfo::exists(runHome->path(QStringLiteral("mnt"))));
        QVERIFY(QFile::remove(runHome->path(QStringLiteral(".config/user-dirs.dirs"))));
    }
};

int main(int argc, char* argv[])
{
    // A home of our own, with a documents folder, so the dialogs' starting folder is known.
    const TemporaryHome dir;
    runHome = &dir;
    // The system speaks English: the file list must not follow it.
    qputenv("LC_ALL", "C");
    QDir().mkpath(dir.documents());
    QApplication app(argc, argv);
    TestDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dialogs.moc"
