// Pictures of windows at their design size with the fonts on screen, for review: the seven
// coefficient windows and the register window. Usage: reviewshots <folder>
// Run through "ninja reviewshots_run", which renders off screen into docs/review.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "programsetup.h"
#include "programwindows.h"
#include "register/coefficientsheets.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <cstdio>

using namespace vemiro;

namespace
{

// Nothing may wait for an answer or play while the pictures are taken.
class NoBoxes : public MessageBoxes
{
public:
    int show(const QString&, int, const QString&) override { return answerNo; }
};

// File names without accents: "coeffluminosità" becomes "coeffluminosita".
QString fileName(const QString& window)
{
    QString name = window.normalized(QString::NormalizationForm_D);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return name + QStringLiteral(".png");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: reviewshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    prepareApplication(app);
    NoBoxes boxes;
    setMessageBoxes(&boxes);
    static SilentMidiBackends players;
    setMidiBackends(&players);
    defineProgramWindows();

    QStringList windows;
    for (const CoefficientSheet& sheet : coefficientSheets())
        windows << sheet.formName;
    windows << QStringLiteral("dati");
    int failures = 0;
    for (const QString& name : windows) {
        Form* form = Forms::instance().show(name);
        QApplication::processEvents();
        const QString path = folder.filePath(fileName(name));
        if (!form || !form->grab().save(path)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    Forms::instance().unloadAll();
    return failures == 0 ? 0 : 1;
}
