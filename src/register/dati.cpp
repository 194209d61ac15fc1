#include "dati.h"

#include "frame/nomecondominioview.h"
#include "registerprintouts.h"

#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace vemiro
{

namespace
{

const QColor green(0x00, 0xFF, 0x00);

constexpr int rowTops[6] = {0, 1560, 1800, 2040, 2280, 2520};
constexpr int roomRowTops[6] = {0, 1200, 1440, 1680, 1920, 2160};

// A grid label: single border, centred text.
QLabel* gridLabel(QWidget* parent, const QString& text, const QColor& back)
{
    auto* label = new Label(text, parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(sansSerifFont(8.25));
    setBackground(label, back);
    return label;
}

QLabel* heading(QWidget* parent, const QString& text, const QString& tip)
{
    QLabel* label = gridLabel(parent, text, yellow);
    label->setWordWrap(true);
    label->setToolTip(tip);
    return label;
}

} // namespace

dati::dati(QWidget* parent) : finestraprincipale(1, parent)
{
    buildHeader();
    buildUnitGrid();
    buildRoomFrame();
    connectCells();
    registerHandlers();
    client()->setMouseTracking(true);
    client()->installEventFilter(this);
}

dati::~dati() = default;

void dati::buildHeader()
{
    QWidget* c = client();
    lb1 = add(gridLabel(c, QStringLiteral("Condominio:"), yellow), 120, 600, 1455, 375);
    lb1->setFont(sansSerifFont(9.75, true));
    setForeground(lb1, darkBlue);
    lb1->setToolTip(QStringLiteral("il nome del condominio su cui si opera"));

    nome = add(gridCell(c, true), 1560, 600, 5175, 375);
    nome->setObjectName(QStringLiteral("nome"));
    nome->setFont(sansSerifFont(9.75, true));
    setForeground(nome, darkBlue);
    setBackground(nome, Qt::white);
    nome->onChange([this] { nome_Change(); });

    Label2 = add(gridLabel(c, QStringLiteral("tot.condomini"), yellow), 6840, 600, 1575, 375);
    Label2->setFont(sansSerifFont(9.75, true));
    setForeground(Label2, darkBlue);
    Label2->setToolTip(QStringLiteral("il numero totale dei condomini"));

    Label1 = add(gridLabel(c, QString(), cyan), 8400, 600, 855, 375);
    Label1->setFont(sansSerifFont(12, true));
    setForeground(Label1, darkBlue);

    Label4 = add(gridLabel(c,
                           QStringLiteral("Qualora i millesimi siano già disponibili inserirli "
                                          "considerando un unico locale, digitare i millesimi "
                                          "nella superf.netta ed 1 come dato di ogni "
                                          "coefficiente."),
                           yellow),
                 8040, 1080, 1335, 1935);
    Label4->setWordWrap(true);
    setForeground(Label4, darkBlue);
}

void dati::buildUnitGrid()
{
    QWidget* c = client();
    Label56 = add(heading(c, QStringLiteral("n."), QStringLiteral("numero d'ordine del condomino")),
                  480, 1200, 375, 255);
    Label57 = add(heading(c, QStringLiteral("nome condomino"),
                          QStringLiteral("il nome del singolo condomino")),
                  840, 1200, 2895, 255);
    Label15 = add(heading(c, QStringLiteral("indirizzo"),
                          QStringLiteral("l'indirizzo completo del condomino")),
                  3720, 1200, 2895, 255);
    Label17 = add(heading(c, QStringLiteral("piano"),
                          QStringLiteral("il numero del piano dell'unità immobiliare")),
                  6600, 1200, 735, 255);

    for (int i = 1; i <= 5; ++i) {
        const int top = rowTops[i];
        rum[i] = add(gridLabel(c, digitsText(i), cyan), 480, top, 375, 255);
        setIndexedName(rum[i], "rum", i);
        rum[i]->setMouseTracking(true);
        rum[i]->installEventFilter(this);

        nomcond[i] = add(gridCell(c, false), 840, top, 2895, 285);
        setIndexedName(nomcond[i], "nomcond", i);
        indir[i] = add(gridCell(c, false), 3720, top, 2895, 285);
        setIndexedName(indir[i], "indir", i);
        pian[i] = add(gridCell(c, true), 6600, top, 495, 285);
        setIndexedName(pian[i], "pian", i);

        VScroll3[i] = add(new ScrollBar(c), 7080, top, 255, 255);
        setIndexedName(VScroll3[i], "VScroll3", i);
        VScroll3[i]->setRange(-10, 40, 1, 1);
        VScroll3[i]->setValue(0);
        connect(VScroll3[i], &QScrollBar::valueChanged, this, [this, i] { VScroll3_Change(i); });

        canc[i] = add(gridButton(c, QStringLiteral("C")), 7320, top, 375, 255);
        setIndexedName(canc[i], "canc", i);
        connect(canc[i], &QPushButton::clicked, this, [this, i] { canc_Click(i); });
        stamp[i] = add(gridButton(c, QStringLiteral("S")), 7680, top, 375, 255);
        setIndexedName(stamp[i], "stamp", i);
        connect(stamp[i], &QPushButton::clicked, this, [this, i] { stamp_Click(i); });
    }

    VScroll1 = add(new ScrollBar(c), 120, 1560, 255, 1215);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 496, 1, 5);
    VScroll1->setValue(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    Label16 = add(gridLabel(c, QStringLiteral("Ripartizione delle spese di riscaldamanento:"),
                            palette().color(QPalette::Window)),
                  600, 2880, 3135, 255);
    Label16->setFrameShape(QFrame::NoFrame);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label16->setAutoFillBackground(false);
    Label16->setToolTip(QStringLiteral("non scegliere la relativa opzione se non necessaria"));
    const QString options[3] = {QString(), QStringLiteral("per cubatura"),
                                QStringLiteral("per superficie radiante")};
    const int optionLefts[3] = {0, 3840, 5280};
    const int optionWidths[3] = {0, 1215, 1935};
    for (int k = 1; k <= 2; ++k) {
        Option1[k] =
            add(new QRadioButton(options[k], c), optionLefts[k], 2880, optionWidths[k], 195);
        setIndexedName(Option1[k], "Option1", k);
        Option1[k]->setFont(sansSerifFont(8.25));
        connect(Option1[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
    }
}

void dati::buildRoomFrame()
{
    Frame1 = add(new QGroupBox(QStringLiteral("Dati del condomino della prima riga"), client()), 0,
                 3120, 9375, 2535);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(sansSerifFont(9.75));
    // The frame's free area swallows mouse moves, so a room number stays lit there.
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);
    QWidget* f = Frame1;

    Label3 =
        add(heading(f, QStringLiteral("n. ord."), QStringLiteral("numero d'ordine del locale")),
            480, 360, 375, 735);
    Label5 = add(heading(f, QString(22, u' ') + QStringLiteral("nome del locale"),
                         QStringLiteral("nome del locale di proprietà del singolo condomino")),
                 840, 360, 1815, 735);
    Label5->setFont(sansSerifFont(8.25, true));
    Label6 = add(heading(f, QStringLiteral("superf. netta"),
                         QStringLiteral("superficie netta del singolo locale")),
                 2640, 360, 735, 495);
    Label9 = add(heading(f, QStringLiteral("mq"), QString()), 2640, 840, 735, 255);
    Label10 = add(heading(f, QStringLiteral("coefficienti di..."),
                          QStringLiteral("coefficienti in base alla normativa (circ.min.ll.pp. "
                                         "n.12480 del 26/3/1966)")),
                  3360, 360, 3375, 255);
    Label10->setFont(sansSerifFont(8.25, true));
    setForeground(Label10, darkBlue);
    Label11 = add(heading(f, QStringLiteral("superf. virtuale"),
                          QStringLiteral("superficie virtuale ottenuta moltiplicando la "
                                         "superficie reale per i coefficienti")),
                  6720, 360, 735, 495);
    Label12 = add(heading(f, QStringLiteral("mq"), QString()), 6720, 840, 735, 255);
    Label7 = add(heading(f, QStringLiteral("millesimi parziali"),
                         QStringLiteral("millesimi di ogni locale")),
                 7440, 360, 735, 495);
    Label8 = add(heading(f, QStringLiteral("n"), QString()), 7440, 840, 735, 255);
    Label13 = add(heading(f, QStringLiteral("riscald."),
                          QStringLiteral("cubatura o superficie radiante per ripartire le spese "
                                         "di riscaldamento")),
                  8160, 360, 735, 495);
    Label14 = add(heading(f, QStringLiteral("mc-mq"), QString()), 8160, 840, 735, 255);

    struct CoefficientButton {
        const char* caption;
        const char* tip;
        const char* window;
    };
    static const CoefficientButton buttons[8] = {
        {},
        {"dest.", "cliccare per visualizzare i coefficienti di destinazione", "coeffdestinazione"},
        {"piano", "cliccare per visualizzare i coefficienti di piano", "coeffpiano"},
        {"orient", "cliccare per visualizzare i coefficienti di orientamento", "coefforientamento"},
        {"prosp", "cliccare per visualizzare i coefficienti di prospetto", "coeffprospetto"},
        {"lumin.", "cliccare per visualizzare i coefficienti di luminosità", "coeffluminosità"},
        {"funz.", "cliccare per visualizzare i coefficienti di funzionalità globale",
         "coeffglobale"},
        {"vol.", "cliccare per visualizzare i coefficienti di volume", "coeffvolume"},
    };
    const int columnLefts[8] = {0, 3360, 3840, 4320, 4800, 5280, 5760, 6240};
    for (int k = 1; k <= 7; ++k) {
        Command[k] = add(gridButton(f, QString::fromUtf8(buttons[k].caption)), columnLefts[k], 600,
                         495, 495);
        Command[k]->setObjectName(QStringLiteral("Command%1").arg(k));
        Command[k]->setToolTip(QString::fromUtf8(buttons[k].tip));
        setBackground(Command[k], green);
        const QString window = QString::fromUtf8(buttons[k].window);
        connect(Command[k], &QPushButton::clicked, this,
                [window] { Forms::instance().show(window); });
    }

    for (int j = 1; j <= 5; ++j) {
        const int top = roomRowTops[j];
        num[j] = add(gridLabel(f, digitsText(j), cyan), 480, top, 375, 255);
        setIndexedName(num[j], "num", j);
        num[j]->setMouseTracking(true);
        num[j]->installEventFilter(this);
        nom[j] = add(gridCell(f, false), 840, top, 1815, 285);
        setIndexedName(nom[j], "nom", j);
        sup[j] = add(gridCell(f, true), 2640, top, 735, 285);
        setIndexedName(sup[j], "sup", j);
        Rows<TextBox>* coefficients[7] = {&dest, &pia, &ori, &pros, &lum, &funz, &vol};
        static const char* coefficientNames[7] = {"dest", "pia",  "ori", "pros",
                                                  "lum",  "funz", "vol"};
        for (int k = 0; k < 7; ++k) {
            TextBox* box = add(gridCell(f, true), columnLefts[k + 1], top, 495, 285);
            setIndexedName(box, coefficientNames[k], j);
            (*coefficients[k])[j] = box;
        }
        virt[j] = add(gridLabel(f, QString(), cyan), 6720, top, 735, 255);
        setIndexedName(virt[j], "virt", j);
        mill[j] = add(gridLabel(f, QString(), cyan), 7440, top, 735, 255);
        setIndexedName(mill[j], "mill", j);
        rad[j] = add(gridCell(f, true), 8160, top, 735, 285);
        setIndexedName(rad[j], "rad", j);
        canc2[j] = add(gridButton(f, QStringLiteral("C")), 8880, top, 375, 255);
        setIndexedName(canc2[j], "canc2", j);
        connect(canc2[j], &QPushButton::clicked, this, [this, j] { canc2_Click(j); });
    }

    VScroll2 = add(new ScrollBar(f), 120, 1200, 255, 1215);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setRange(1, 46, 1, 5);
    VScroll2->setValue(1);
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
}

void dati::registerHandlers()
{
    setHandler(QStringLiteral("apri_Click"), [this] { apri_Click(); });
    setHandler(QStringLiteral("salva_Click"), [this] { salva_Click(); });
    setHandler(QStringLiteral("salvanome_Click"), [this] { salvanome_Click(); });
    setHandler(QStringLiteral("controlla_Click"), [this] { controlla_Click(); });
    setHandler(QStringLiteral("cancella_Click"), [this] { cancella_Click(); });
    setHandler(QStringLiteral("cmdspese_Click"), [this] { cmdspese_Click(); });
    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("acquisizionedati_Click"),
               [this] { stampamodelloacquisizione(printoutWindow()); });
    setHandler(QStringLiteral("tabella_Click"),
               [this] { stampatabellamillesimi(printoutWindow()); });
    setHandler(QStringLiteral("stampatutto_Click"), [this] { stampacompleta(printoutWindow()); });
}

void dati::setRowToolTips()
{
    for (int i = 1; i <= 5; ++i) {
        rum[i]->setToolTip(QStringLiteral("cliccare per copiare i dati del condomino precedente"));
        num[i]->setToolTip(
            QStringLiteral("cliccare per copiare tutti i dati del locale precedente"));
        canc[i]->setToolTip(QStringLiteral("cancella il condomino con tutti i dati relativi"));
        stamp[i]->setToolTip(
            QStringLiteral("stampa la tabella dettagliata dei dati del singolo condomino"));
        canc2[i]->setToolTip(QStringLiteral("cancella tutti i dati relativi al locale"));
    }
}

void dati::Form_Load()
{
    finestraprincipale::Form_Load();
    setRowToolTips();
    inizializza();
    aggiornapasso();
    // The register outlives its window: loaded again after its close box, or first loaded after
    // another window filled the register, the window shows what the register holds, so that
    // typing into a row edits the unit shown there.
    mostraregistro();
}

void dati::mostraregistro()
{
    withOneComputation([this] {
        rigacondomino = 1;
        VScroll1_Change();
        rigalocale = 1;
        VScroll2_Change();
    });
}

void dati::VScroll1_Change()
{
    registrocondominio& reg = registro();
    rigacondomino = VScroll1->value();
    nome->setText(reg.nomecondominio.toText());
    for (int i = 1; i <= 5; ++i) {
        const int r = rigacondomino + i - 1;
        rum[i]->setText(digitsText(r));
        nomcond[i]->setText(reg.nomecondomino[r].toText());
        indir[i]->setText(reg.indirizzo[r].toText());
        pian[i]->setText(reg.pianocondomino[r].toText());
        if (!reg.pianocondomino[r].isBlank()) {
            // Half to the even neighbour; a floor the spinner cannot show leaves it alone.
            const auto floor = parseItalian(reg.pianocondomino[r].toText());
            if (floor) {
                const double rounded = std::rint(*floor);
                if (rounded >= VScroll3[i]->minimum() && rounded <= VScroll3[i]->maximum())
                    VScroll3[i]->setValue(int(rounded));
            }
        }
    }
    VScroll2->setValue(1);
    VScroll2_Change();
}

void dati::VScroll2_Change()
{
    const registrocondominio& reg = registro();
    rigalocale = VScroll2->value();
    const int u = rigacondomino;
    for (int j = 1; j <= 5; ++j) {
        const int r = rigalocale + j - 1;
        num[j]->setText(digitsText(r));
        // The typed values and the two computed ones, then the heating quantity.
        for (const RoomField& field : roomFields) {
            if (field.kind != RoomField::Heating)
                showRoomValue(field, j, (reg.*field.values)(u, r).toText());
        }
        for (const RoomField& field : roomFields) {
            if (field.kind == RoomField::Heating)
                showRoomValue(field, j, (reg.*field.values)(u, r).toText());
        }
    }
}

void dati::VScroll3_Change(int Index)
{
    pian[Index]->setText(digitsText(VScroll3[Index]->value()));
}

void dati::scorricondomini()
{
    const int units = registro().numerocondomini;
    for (int v = 6; v <= units && v <= VScroll1->maximum(); v += 5) {
        VScroll1->setValue(v);
        VScroll1_Change();
    }
}

void dati::showFromFirstUnit()
{
    VScroll1->setValue(1);
    VScroll1_Change();
}

void dati::Option1_Click(int Index)
{
    Label13->setText(QStringLiteral("sup. radiante"));
    Label14->setText(QStringLiteral("mq"));
    if (Option1[1]->isChecked()) {
        Label13->setText(QStringLiteral("cubatura"));
        Label14->setText(QStringLiteral("mc"));
    }
    registro().criterioriscaldamento = Value(Index);
    aggiornapasso();
}

void dati::nome_Change()
{
    registrocondominio& reg = registro();
    reg.nomecondominio = Value(nome->text());
    // The convocation window follows the name, created unseen the first time.
    if (auto* convocazione =
            Forms::instance().load<NomeCondominioView>(QStringLiteral("convocazione")))
        convocazione->mostranomecondominio(reg.nomecondominio.toText());
    aggiornapasso();
}

PrintoutWindow dati::printoutWindow()
{
    return {lineaguida(), [this] { scorricondomini(); }};
}

void dati::stampa_Click()
{
    stampadaticondomini(printoutWindow(), condominostampa);
}

void dati::stamp_Click(int Index)
{
    condominostampa = rigacondomino + Index - 1;
    stampa_Click();
}

void dati::cmdspese_Click()
{
    switchToWindow(2);
}

void dati::avvisocancellati()
{
    const registrocondominio& reg = registro();
    if (reg.numerolocali[1].toCount() != 0 || reg.numerocondomini <= 0)
        return;
    ricaricadati = 1;
    const int answer = msgbox(QStringLiteral("Attenzione:\rsono stati cancellati dei dati, "
                                             "riprenderli dall'archivio se si deve operare "
                                             "nella finestra Spese."),
                              style::YesNo, identity().titolocontrollo);
    if (answer == answerNo)
        ricaricadati = 0;
    if (ricaricadati == 1) {
        apri_Click();
        ricaricadati = 0;
    }
}

void dati::rum_MouseMove(int Index)
{
    ripristinacolori();
    setBackground(rum[Index], yellow);
}

void dati::num_MouseMove(int Index)
{
    ripristinacolori();
    setBackground(num[Index], yellow);
}

void dati::Form_MouseMove()
{
    ripristinacolori();
}

void dati::ripristinacolori()
{
    for (int i = 1; i <= 5; ++i) {
        setBackground(rum[i], cyan);
        setBackground(num[i], cyan);
    }
}

bool dati::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
        for (int i = 1; i <= 5; ++i) {
            if (watched == rum[i] || watched == num[i]) {
                if (type == QEvent::MouseMove) {
                    watched == rum[i] ? rum_MouseMove(i) : num_MouseMove(i);
                } else if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    watched == rum[i] ? rum_Click(i) : num_Click(i);
                }
                return true;
            }
        }
        if (watched == Frame1 && type == QEvent::MouseMove)
            return true;
        if (watched == client() && type == QEvent::MouseMove)
            Form_MouseMove();
    }
    return finestraprincipale::eventFilter(watched, event);
}

} // namespace vemiro
