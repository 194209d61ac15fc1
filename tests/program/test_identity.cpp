// The program's name and picture: application, windows, message boxes, menu entry.
#include "frame/modvemiro.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "programtesting.h"
#include "scripted.h"
#include "unloading.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

QImage programPicture()
{
    return QImage(QStringLiteral(":/pictures/vemiro.png")).convertToFormat(QImage::Format_ARGB32);
}

bool showsProgramPicture(const QWidget* window)
{
    const QImage shown =
        window->windowIcon().pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    return shown == programPicture();
}

} // namespace

// The taskbar, Alt+Tab and every window name the program and show its picture.
class TestIdentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareProgramWindows(); }
    void cleanup() { unloadAllWindows(); }

    void applicationIsNamedAfterTheProgram()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), identity().nomeprogramma);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("vemiro"));
    }

    void everyWindowShowsTheProgramPicture_data() { addRowPerWindow(); }
    void everyWindowShowsTheProgramPicture()
    {
        QFETCH(QString, window);
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        RecordingDesktop desktop;
        QVERIFY(showsProgramPicture(Forms::instance().show(window)));
    }

    void messageBoxesShowTheProgramPicture()
    {
        const auto box = makeMessageBox(QStringLiteral("Vuoi uscire da Vemiro?"), 292,
                                        QStringLiteral("Attenzione"));
        QVERIFY(showsProgramPicture(box.get()));
    }

    // The installed menu entry bears the name the windows give as their desktop file and names
    // the program as the windows do, so that the desktop ties the windows to it. Its program
    // and picture paths are filled in at install time (program_install checks them).
    void menuEntryAgreesWithTheWindows()
    {
        const QDir source(qEnvironmentVariable("VEMIRO_TEST_SOURCE"));
        QSettings entry(source.filePath(QStringLiteral("resources/") +
                                        QGuiApplication::desktopFileName() +
                                        QStringLiteral(".desktop.in")),
                        QSettings::IniFormat);
        QCOMPARE(entry.status(), QSettings::NoError);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Name")).toString(), identity().nomeprogramma);
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(),
                 QCoreApplication::applicationName());
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("@VEMIRO_EXEC@"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("@VEMIRO_ICON@"));
    }
};

QTEST_MAIN(TestIdentity)
#include "test_identity.moc"
