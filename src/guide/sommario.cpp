#include "sommario.h"

#include "finestraguida.h"
#include "guidechapters.h"
#include "stampaguida.h"

#include "frame/clsresize.h"
#include "frame/documentoword.h"
#include "frame/esciprogramma.h"
#include "frame/modvemiro.h"
#include "frame/printoutsteps.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace vemiro
{

namespace
{

struct Entry {
    const char* caption;
    const char* window;
};

// Captions as the contents shows them, blanks included.
const Entry entries[sommario::entryCount] = {
    {"  Manuale d'uso rapido", "manuale"},
    {"  Funzionamento del programma", "guidafunzionamento"},
    {"  Archivio dati", "guidaarchivio"},
    {" Come stampare", "guidastampa"},
    {" Finestra Dati", "guidadati"},
    {" Finestra Spese", "guidaspese"},
    {" Finestra Conduttore", "guidaconduttore"},
    {" Finestra Pagamenti", "guidapagamenti"},
    {" Finestra Assemblea", "guidaassemblea"},
    {" Finestra Convocazione", "guidaconvocazione"},
    {" Finestra Sentenze", "guidasentenze"},
    {" Finestra Regolamento", "guidaregolamento"},
    {" Finestra Modelli", "guidamodelli"},
    {" Disposizioni di Attuazione ", "guidaattuazione"},
    {" Codice Civile", "guidacodice"},
    {"  Suggerimento del giorno", "frmTip"},
    {"  altri prodotti Software SOLVARIN", "prodotti"},
};

constexpr double windowHeight = 6825;
constexpr double windowWidth = 3975;

// Rows are 240 twips apart, with 120 more before the main windows, the law and the others.
double entryTop(int entry)
{
    const int groupsBefore = (entry >= 5) + (entry >= 14) + (entry >= 16);
    return 840 + 240 * (entry - 1) + 120 * groupsBefore;
}

} // namespace

QString sommarioEntryWindow(int entry)
{
    if (entry < 1 || entry > sommario::entryCount)
        entry = 1;
    return QString::fromUtf8(entries[entry - 1].window);
}

sommario::sommario(QWidget* parent) : Form(QStringLiteral("sommario"), parent)
{
    setWindowTitle(QStringLiteral("Vemiro: guida in linea"));
    setFrameTwips(windowborders::sizable);
    setWidth(windowWidth);
    setHeight(windowHeight);
    setBackColor(lightYellow);
    client()->setMouseTracking(true);
    client()->installEventFilter(this);

    Label1 = new vemiro::Label(QStringLiteral("Argomenti della guida"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sansSerifFont(12, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    setBackground(Label1, cyan);
    add(Label1, 240, 240, 3375, 375);

    for (int k = 1; k <= entryCount; ++k) {
        const double top = entryTop(k);
        puls[k] = add(namedButton(QStringLiteral("puls(%1)").arg(k), QStringLiteral("--->")), 240,
                      top, 375, 255);
        auto* label = new vemiro::Label(QString::fromUtf8(entries[k - 1].caption));
        setIndexedName(label, "lbl", k);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Box);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        setBackground(label, k == entryCount ? yellow : cyan);
        lbl[k] = add(label, 720, top, 2895, 255);
        connect(puls[k], &QPushButton::clicked, this, [this, k] { puls_Click(k); });
    }

    cmdstampa =
        add(namedButton(QStringLiteral("cmdstampa"), QStringLiteral("&Stampa"),
                        QStringLiteral("cliccare per avere la copia su carta del sommario")),
            120, 5880, 1215, 375);
    cmdchiudi = add(namedButton(QStringLiteral("cmdchiudi"), QStringLiteral("&Chiudi"),
                                QStringLiteral("cliccare per chiudere la finestra")),
                    1320, 5880, 1215, 375);
    esco = add(namedButton(QStringLiteral("esco"), QStringLiteral("&USCITA"),
                           QStringLiteral("cliccare per uscire da Vemiro")),
               2520, 5880, 1095, 375);
    connect(cmdstampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(cmdchiudi, &QPushButton::clicked, this, [this] { cmdchiudi_Click(); });
    connect(esco, &QPushButton::clicked, this, [this] { esco_Click(); });

    // The arrows in entry order, then the three buttons; the first arrow starts with the focus.
    QWidget* previous = puls[1];
    for (int k = 2; k <= entryCount; ++k) {
        setTabOrder(previous, puls[k]);
        previous = puls[k];
    }
    setTabOrder(previous, cmdstampa);
    setTabOrder(cmdstampa, cmdchiudi);
    setTabOrder(cmdchiudi, esco);
    puls[1]->setFocus();
}

sommario::~sommario() = default;

void sommario::Form_Load()
{
    layout_ = std::make_unique<clsResize>();
    layout_->setSourceForm(this);
    layout_->SizeFormToScreen(75);
    setHeight(windowHeight);
    setWidth(windowWidth);
}

void sommario::Form_Resize()
{
    if (layout_)
        layout_->ResizeControls();
}

void sommario::Form_Unload(int&)
{
    layout_.reset();
}

void sommario::puls_Click(int Index)
{
    Forms::instance().show(sommarioEntryWindow(Index));
}

void sommario::lbl_Mousedown(int Index)
{
    lbl[Index]->setFrameShape(QFrame::NoFrame);
    puls_Click(Index);
}

void sommario::lbl_MouseUp(int Index)
{
    lbl[Index]->setFrameShape(QFrame::Box);
}

void sommario::lbl_MouseMove(int Index)
{
    togligrassetto();
    QFont font = lbl[Index]->font();
    font.setBold(true);
    lbl[Index]->setFont(font);
}

void sommario::form_MouseMove()
{
    togligrassetto();
}

void sommario::togligrassetto()
{
    for (int k = 1; k <= entryCount; ++k) {
        QFont font = lbl[k]->font();
        font.setBold(false);
        lbl[k]->setFont(font);
    }
}

int sommario::entryOf(QObject* watched) const
{
    for (int k = 1; k <= entryCount; ++k) {
        if (lbl[k] == watched)
            return k;
    }
    return 0;
}

bool sommario::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == client()) {
        if (type == QEvent::MouseMove)
            form_MouseMove();
        return Form::eventFilter(watched, event);
    }
    const int entry = entryOf(watched);
    if (entry == 0)
        return Form::eventFilter(watched, event);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        lbl_Mousedown(entry);
        return true;
    case QEvent::MouseButtonRelease:
        lbl_MouseUp(entry);
        return true;
    case QEvent::MouseMove:
        lbl_MouseMove(entry);
        return true;
    default:
        return Form::eventFilter(watched, event);
    }
}

// The whole guide in one document: every chapter on a page of its own, read from its window
// (loaded unseen where needed), kept as a copy under a fixed name.
void sommario::cmdStampa_Click()
{
    Forms& forms = Forms::instance();
    guide::apriguida();
    for (const guide::GuideChapter& chapter : guide::guideChapters()) {
        auto* window = forms.load<finestraguida>(chapter.form);
        if (!window)
            continue;
        guide::scrivicapitolo(window->Label1->text(), guide::shownText(window->testo()));
        if (chapter.place < guide::chapterCount)
            documentoword::continuaparagrafo(std::nullopt, QString(printoutsteps::pageBreak));
    }
    documentoword::giustificatutto();
    documentoword::salvaeapri(identity().nomeprogramma + QStringLiteral("-guida.docx"));
}

void sommario::cmdchiudi_Click()
{
    hide();
}

void sommario::esco_Click()
{
    esciprogramma();
}

} // namespace vemiro
