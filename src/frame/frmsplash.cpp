#include "frmsplash.h"

#include "esciprogramma.h"
#include "hidingform.h"
#include "modvemiro.h"
#include "platform/controls.h"
#include "platform/datafile.h"
#include "platform/designfonts.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "windowstyle.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace vemiro
{

namespace
{

enum class Carattere { Finestra, Simpson, SansSerif12, ArialBlack };

struct Etichetta {
    int index;
    const char* text;
    double left, top, width, height;
    Carattere font;
    bool banda;    // a yellow band of the frame
    bool centrata; // text centred
    bool autosize; // sizes itself to its text, about its centre
};

// clang-format off
const Etichetta etichette[] = {
    {0,  "", 0, 0, 8775, 255, Carattere::Finestra, true, false, false},
    {9,  "", 240, 5160, 8295, 255, Carattere::Finestra, true, false, false},
    {10, "", 8520, 255, 255, 5175, Carattere::Finestra, true, false, false},
    {11, "", 0, 255, 255, 5175, Carattere::Finestra, true, false, false},
    {1,  "software SOLVARIN", 2880, 480, 5520, 525, Carattere::Simpson, false, true, true},
    {2,  "                        presenta", 3840, 1200, 3855, 375, Carattere::SansSerif12, false, false, false},
    {3,  "", 5535, 1560, 225, 780, Carattere::ArialBlack, false, true, true},
    {4,  "", 3000, 2640, 5415, 375, Carattere::SansSerif12, false, true, false},
    {5,  "", 3840, 3070, 3855, 375, Carattere::Finestra, false, false, false},
    {8,  "(cliccare sulla finestra per iniziare; premere un tasto per uscire)", 3960, 4800, 4455, 255, Carattere::Finestra, false, false, false},
};
// clang-format on

QFont carattere(Carattere kind)
{
    switch (kind) {
    case Carattere::Simpson:
        return screenFont(QStringLiteral("Simpson"), 21.75, true);
    case Carattere::SansSerif12:
        return screenFont(QStringLiteral("MS Sans Serif"), 12);
    case Carattere::ArialBlack:
        return screenFont(QStringLiteral("Arial Black"), 27.75, true);
    case Carattere::Finestra:
        break;
    }
    return screenFont(QStringLiteral("MS Sans Serif"), 8);
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : Form(QStringLiteral("frmSplash"), parent)
{
    setFixedDialog(this, 8790, 5415);
    // A fixed border and nothing else: no caption, no window buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setFrameTwips(windowborders::fixedBorderOnly);
    const QSizeF screen = screenTwips();
    setLeft((screen.width() - Width()) / 2);
    setTop((screen.height() - Height()) / 2);
    setBackColor(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    client()->installEventFilter(this);

    Image1 = add(new QLabel, 480, 600, 2295, 3225);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/splash.png")));
    Image1->installEventFilter(this);

    Shape1 = add(new QFrame, 3720, 3000, 4050, 350);
    Shape1->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid #FFFF00; background: transparent; }"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const Etichetta& e : etichette) {
        auto* l = add(new Label(QString::fromUtf8(e.text)), e.left, e.top, e.width, e.height);
        l->setObjectName(QStringLiteral("label%1").arg(e.index));
        l->setFont(carattere(e.font));
        if (e.banda) {
            setBackground(l, yellow);
        } else {
            l->setAttribute(Qt::WA_TranslucentBackground);
            setForeground(l, yellow);
        }
        l->setAlignment((e.centrata ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        l->installEventFilter(this);
        label[e.index] = l;
    }
    adattaEtichette();
}

void frmSplash::Form_Load()
{
    MMControl1.FileName = findDataFile(QString::fromLatin1(fileMusica));
    MMControl1.setCommand(QStringLiteral("open"));
    MMControl1.setCommand(QStringLiteral("play"));
    inizializza();
    const Identity& id = identity();
    // No caption shows it, but the window system and task bars name the window by it.
    setWindowTitle(id.nomeprogramma);
    label[3]->setText(id.nomeprogramma);
    label[4]->setText(id.descrizioneprogramma);
    label[5]->setText(QStringLiteral("EDIZIONE PROFESSIONALE - VERSIONE ") + id.versione);
    adattaEtichette();
}

void frmSplash::Form_Click()
{
    clicked();
}
void frmSplash::label_click(int)
{
    clicked();
}
void frmSplash::image1_click()
{
    clicked();
}

void frmSplash::clicked()
{
    MMControl1.setCommand(QStringLiteral("pause"));
    mostramenu();
}

void frmSplash::Form_KeyPress()
{
    MMControl1.setCommand(QStringLiteral("close"));
    Forms::instance().unload(QStringLiteral("frmSplash"));
    Forms::instance().unload(QStringLiteral("prodotti"));
}

void frmSplash::adattaEtichette()
{
    // A label that sizes itself keeps its centre where the design put it; the others keep
    // their design width.
    for (const Etichetta& e : etichette) {
        QLabel* l = label[e.index];
        if (!e.autosize)
            continue;
        // Sized to its text in its own font: no fitting to an earlier width may shrink it.
        // Measured as the label lays its text out, whose line may be a pixel taller than the
        // font's rounded height.
        l->setFont(carattere(e.font));
        const QSize text =
            l->fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, l->text()).size();
        const int width = text.width() + 2;
        const int centre = toPixels(e.left + e.width / 2);
        l->setGeometry(centre - width / 2, l->y(), width,
                       std::max(toPixels(e.height), text.height()));
    }
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == client()) {
            Form_Click();
            return true;
        }
        if (watched == Image1) {
            image1_click();
            return true;
        }
        for (int i = 0; i < int(label.size()); ++i) {
            if (label[i] && watched == label[i]) {
                label_click(i);
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that type a character count; a bare Shift, Ctrl or Alt does not.
    if (event->text().isEmpty()) {
        Form::keyPressEvent(event);
        return;
    }
    Form_KeyPress();
}

} // namespace vemiro
