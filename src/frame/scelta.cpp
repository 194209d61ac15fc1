#include "scelta.h"

#include "esciprogramma.h"
#include "expensecommands.h"
#include "modvemiro.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "registercommands.h"
#include "windowstyle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace vemiro
{

namespace
{

struct Procedura {
    const char* opzione;
    const char* descrizione;
    double larghezzaDescrizione;
    const char* stato;
    const char* finestra;
    bool apreSpese; // the expense window's open command runs first
};

// clang-format off
const Procedura procedure[10] = {
    {},
    {"Tabelle millesimali", "l'elenco dei condomini con i millesimi di proprietà e di uso", 4815,
     "Apre una finestra per la redazione delle tabelle millesimali.", "dati", false},
    {"Gestione spese", "la ripartizione delle spese in base ai criteri scelti e le archivia per anno", 4935,
     "Apre una finestra per la gestione della ripartizione delle singole spese del condominio.", "spese", true},
    {"Conduttore e locatore", "una tabella con tipologie di spese competenti all'uno o all'altro", 4935,
     "Apre una finestra per la visualizzazione della casistica delle ripartizioni delle spese tra conduttore e locatore.", "conduttore", false},
    {"Gestione pagamenti", "archivia e stampa i pagamenti dei condomini, le schede ed il bilancio", 5055,
     "Apre una finestra per la gestione dei pagamenti delle spese da parte dei condomini.", "pagamenti", true},
    {"Maggioranze necessarie", "le norme con l'indicazione delle maggioranze necessarie in assemblea", 4935,
     "Apre una finestra per la visualizzazione delle norme relative alle maggioranze richieste in assemblea.", "assemblea", false},
    {"Convocazione assemblea", "la redazione dell'avviso di convocazione con la stampa", 5055,
     "Apre una finestra per la redazione e stampa dell'avviso di convocazione dell'assemblea.", "convocazione", false},
    {"Sentenze", "le sentenze relative a numerose casistiche del condominio", 5055,
     "Apre una finestra per la visualizzazione di sentenze riguardanti il condominio.", "sentenze", false},
    {"Regolamento", "una bozza di regolamento condominiale", 5055,
     "Apre una finestra per la visualizzazione e la stampa di una bozza di regolamento per il condominio.", "regolamento", false},
    {"Modelli", "decine di modelli utili", 5055,
     "Apre una finestra per la stampa di numerosi modelli utili per il condominio.", "modelli", false},
};
// clang-format on

const Procedura& procedura(int index)
{
    return procedure[index >= 2 && index <= 9 ? index : 1];
}

// An option button answers a click anywhere on its area, not only on its text.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QPushButton* pulsante(const char* text, const char* toolTip)
{
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setToolTip(QString::fromUtf8(toolTip));
    return button;
}

} // namespace

scelta::scelta(QWidget* parent) : Form(QStringLiteral("scelta"), parent)
{
    setWindowTitle(QStringLiteral("Vemiro: menu di scelta delle procedure"));
    setFont(sansSerifFont(8));
    // The status bar lies inside the client area, as the design's 9480 x 6420 counts it.
    setFrameTwips(windowborders::sizable);
    resize(toPixels(9480), toPixels(6420));
    client()->resize(size());
    client()->setMouseTracking(true);
    client()->installEventFilter(this);

    Lb = add(new vemiro::Label(QStringLiteral("Cliccare sulla procedura scelta")), 360, 360, 8775,
             615);
    Lb->setAlignment(Qt::AlignCenter);
    Lb->setFont(sansSerifFont(24));
    setForeground(Lb, yellow);
    setBackground(Lb, QColor(0xFF, 0x00, 0x00));

    Label61 = add(new vemiro::Label(QStringLiteral("Procedure principali")), 480, 1320, 3735, 375);
    Label61->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label61->setFont(sansSerifFont(12, true));
    Label71 = add(new vemiro::Label(QStringLiteral(" il programma elabora o visualizza...")), 4320,
                  1320, 4815, 375);
    Label71->setFont(sansSerifFont(12, true));

    for (int i = 1; i <= 9; ++i) {
        const Procedura& p = procedure[i];
        const double top = 1920 + 360 * (i - 1);
        auto* option = add(new OptionButton(QString::fromUtf8(p.opzione)), 480, top, 3615, 300);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setFont(sansSerifFont(12, true));
        setForeground(option, darkBlue);
        // Never left selected: each click chooses again.
        option->setAutoExclusive(false);
        option->setMouseTracking(true);
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[i] = option;

        Label[i] = add(new vemiro::Label(QString::fromUtf8(p.descrizione)), 4320, top,
                       p.larghezzaDescrizione, 255);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
    }

    aiuto = add(pulsante("&AIUTO", "cliccare per avere informazioni sull'uso della finestra"), 4680,
                5400, 1575, 495);
    guida = add(pulsante("&Guida in linea", "cliccare per visualizzare gli Argomenti della guida"),
                6240, 5400, 1575, 495);
    cmdesci = add(pulsante("&USCITA", "cliccare per uscire da Vemiro"), 7800, 5400, 1575, 495);
    connect(aiuto, &QPushButton::clicked, this, [this] { aiuto_Click(); });
    connect(guida, &QPushButton::clicked, this, [this] { guida_Click(); });
    connect(cmdesci, &QPushButton::clicked, this, [this] { cmdesci_Click(); });

    StatusBar1 = new QStatusBar(client());
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(QStringLiteral("Menu di scelta."));
    placeStatusBar();
}

scelta::~scelta() = default;

void scelta::Form_Load()
{
    layout_ = std::make_unique<clsResize>();
    layout_->setSourceForm(this);
    layout_->SizeFormToScreen(75);
    setHeight(6825);
    setWidth(9600);
}

void scelta::Form_Resize()
{
    if (layout_)
        layout_->ResizeControls();
    placeStatusBar();
}

void scelta::Form_Unload(int&)
{
    layout_.reset();
}

void scelta::placeStatusBar()
{
    const int height = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, client()->height() - height, client()->width(), height);
    StatusBar1->raise();
}

void scelta::aiuto_Click()
{
    msgbox(QStringLiteral("- Scegliere l'argomento che si intende controllare cliccandoci sopra;"
                          "\r- visualizzare le informazioni nella barra di stato muovendosi con "
                          "il mouse."),
           style::Information, identity().titoloaiuto);
}

void scelta::guida_Click()
{
    Forms::instance().show(QStringLiteral("sommario"));
}

void scelta::cmdesci_Click()
{
    esciprogramma();
}

void scelta::Option1_Click(int Index)
{
    // The open commands run dialogs; the menu may be gone when they return.
    const QPointer<scelta> self(this);
    if (RegisterCommands* registro = registerCommands())
        registro->apri_Click();
    const Procedura& p = procedura(Index);
    if (p.apreSpese) {
        if (ExpenseCommands* spese = expenseCommands())
            spese->apri_Click();
    }
    Forms::instance().show(QString::fromUtf8(p.finestra));
    if (self && Index >= 1 && Index <= 9)
        Option1[Index]->setChecked(false);
}

void scelta::option1_MouseMove(int Index)
{
    StatusBar1->showMessage(QString::fromUtf8(procedura(Index).stato));
}

void scelta::form_MouseMove()
{
    StatusBar1->showMessage(QStringLiteral("Elenca le procedure previste nel software."));
}

bool scelta::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        for (int i = 1; i <= 9; ++i) {
            if (watched == Option1[i]) {
                option1_MouseMove(i);
                return Form::eventFilter(watched, event);
            }
        }
        // Moves over labels and buttons reach the client too; only its bare background counts.
        if (watched == client() && type == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!client()->childAt(move->position().toPoint()))
                form_MouseMove();
        }
    }
    return Form::eventFilter(watched, event);
}

} // namespace vemiro
