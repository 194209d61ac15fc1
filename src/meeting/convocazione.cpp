#include "convocazione.h"

#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "frame/registrocondominio.h"
#include "frame/windowstyle.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vemiro
{

namespace
{

// Field k (file order) and the guidance it asks for while empty; the agenda's first item is
// asked for between the sentence before the agenda and the date of the notice.
constexpr int agenda = -1;
// The guidance steps, in order. `required` marks what a notice cannot do without (the days,
// times and places of both calls, the agenda and the notice's date): the check asks for those.
struct Passo {
    int field;
    const char* text;
    bool required;
};
const Passo passi[] = {
    {0, "scegliere o digitare l'oggetto dell'avviso, oppure prelevare i dati dall'archivio", false},
    {1, "digitare il numero d'ordine dell'assemblea", false},
    {2, "digitare il testo dell'avviso", false},
    {3, "digitare il giorno della prima convocazione", true},
    {4, "digitare l'ora della prima convocazione", true},
    {5, "digitare il luogo della prima convocazione", true},
    {6,
     "digitare il giorno della seconda convocazione (il giorno dopo la prima o massimo dopo 10 "
     "giorni)",
     true},
    {7, "digitare l'ora della seconda convocazione", true},
    {8, "digitare il luogo della seconda convocazione", true},
    {9, "digitare il motivo della convocazione", false},
    {agenda, "digitare almeno un punto all'ordine del giorno", true},
    {10,
     "digitare la data dell'avviso (la comunicazione deve avvenire almeno 5 giorni prima "
     "della convocazione)",
     true},
    {11, "digitare eventuali note (firmare per ricevuta, raccomandata a mano, ecc.)", false},
};
const char* const ultimopasso =
    "correggere, archiviare i dati o procedere con la stampa degli avvisi ai condomini";

QLabel* label(QWidget* parent, const QString& text, const QString& tip)
{
    auto* l = new vemiro::Label(text, parent);
    l->setToolTip(tip);
    return l;
}

// Today in the form the program writes every date it sets ("14/12/2026"), which the date box
// shows whole whatever the day.
QString oggi()
{
    return today().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

convocazione::convocazione(QWidget* parent) : finestraprincipale(6, parent)
{
    buildFields();
    buildAgenda();
    buildFooter();
    connectFields();
    registerHandlers();
}

convocazione::~convocazione() = default;

void convocazione::buildFields()
{
    QWidget* c = client();
    Line2 = add(new Line(c), 0, 0, 9600, 15);
    Line2->setEnds(0, 0, 9600, 0);

    lb1 = add(label(c, QStringLiteral("Condominio:"),
                    QStringLiteral("il nome del condominio su cui si opera")),
              120, 600, 1815, 375);
    nome = add(label(c, QString(), QString()), 2040, 600, 4815, 375);
    nome->setObjectName(QStringLiteral("nome"));
    for (QLabel* l : {lb1, nome}) {
        QFont font = l->font();
        font.setPointSizeF(9.75);
        font.setBold(true);
        l->setFont(font);
        setForeground(l, darkBlue);
    }

    Label2 = add(label(c, QStringLiteral(" oggetto.......................:"),
                       QStringLiteral("indicare l'oggetto, scegliere tra le due preimpostazioni")),
                 120, 1080, 1815, 255);
    oggett = add(new ComboBox(c), 2040, 1080, 4815, 315);
    oggett->setObjectName(QStringLiteral("oggett"));
    oggett->addItem(QStringLiteral("convocazione asemblea di condominio in seduta ordinaria"));
    oggett->addItem(QStringLiteral("convocazione assemblea di condominio in seduta straordinaria"));
    oggett->setCurrentIndex(-1);
    oggett->setEditText(QString());
    connect(oggett, &QComboBox::currentIndexChanged, oggett,
            [this] { oggett->lineEdit()->setCursorPosition(0); });
    connect(oggett, &ComboBox::listChoice, this, [this] { oggett_Click(); });

    Label9 = add(label(c, QStringLiteral("n."),
                       QStringLiteral("indicare l'eventuale numero d'ordine dell'assemblea")),
                 7080, 1080, 375, 255);
    numer = add(new TextBox(c), 7560, 1080, 1815, 285);
    test = add(new TextBox(c), 2040, 1440, 7335, 285);

    struct Row {
        QLabel** label;
        const char* caption;
        const char* tip;
        TextBox** box;
        int top;
    };
    // The time and place rows repeat the date label with a ditto mark.
    const Row rows[] = {
        {&Label4, " data 1a convocazione:",
         "l'avviso di convocazione deve essere comunicato ai condomini almeno cinque giorni prima",
         &dat1, 1680},
        {&Label6, " ora            \"                 :", "indicare l'ora della prima convocazione",
         &or1, 1920},
        {&Label10, " luogo        \"                 :",
         "indicare il luogo della prima convocazione", &luog1, 2160},
        {&Label7, " data 2a convocazione:",
         "indicare la data della seconda convocazione (il giorno dopo oppure entro 10 giorni "
         "secondo il codice civile)",
         &dat2, 2400},
        {&Label11, " ora            \"                 : ",
         "indicare l'ora della seconda convocazione", &or2, 2640},
        {&Label12, " luogo        \"                 :",
         "indicare il luogo della seconda convocazione", &luog2, 2880},
        {&Label13, " discussione.................:",
         "si possono trattare solo gli argomenti riportati nell'ordine del giorno", &discut, 3120},
    };
    for (const Row& row : rows) {
        *row.label = add(label(c, QString::fromUtf8(row.caption), QString::fromUtf8(row.tip)), 120,
                         row.top, 1815, 255);
        *row.box = add(new TextBox(c), 2040, row.top, 4815, 285);
    }
}

void convocazione::buildAgenda()
{
    QWidget* c = client();
    VScroll1 = add(new ScrollBar(c), 960, 3480, 375, 1215);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 16, 1, 5);
    VScroll1->setValue(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    for (int k = 1; k <= 5; ++k) {
        const int top = 3480 + 240 * (k - 1);
        nu[k] = add(label(c, digitsText(k), QString()), 1440, top, 495, 255);
        setIndexedName(nu[k], "nu", k);
        nu[k]->setAlignment(Qt::AlignCenter);
        nu[k]->setFrameShape(QFrame::Box);
        setBackground(nu[k], cyan);
        giorn[k] = add(new TextBox(c), 2040, top, 6255, 285);
        setIndexedName(giorn[k], "giorn", k);
        giorn[k]->onChange([this, k] { giorn_Change(k); });
    }
}

// After the agenda, so that the tab key reaches the notice's date and notes after it.
void convocazione::buildFooter()
{
    QWidget* c = client();
    Label1 = add(label(c, QStringLiteral(" data dell'avviso:"),
                       QStringLiteral("l'avviso deve essere comunicato almeno 5 giorni prima "
                                      "della data fissata per l'adunanza")),
                 120, 4800, 1335, 255);
    dat0 = add(new TextBox(c), 1560, 4800, 1455, 285);
    Label8 = add(label(c, QStringLiteral(" note.................:"),
                       QStringLiteral("eventuali note aggiuntive nell'avviso")),
                 3240, 4800, 1335, 255);
    notes = add(new TextBox(c), 4680, 4800, 4695, 285);

    Frame1 = add(new QGroupBox(QStringLiteral("numero di copie"), client()), 1200, 5160, 6375, 495);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const char* const captions[] = {"", "singola", "copia per condomino + ricevuta"};
    const int lefts[] = {0, 1440, 3240};
    // The second option is a little wider than designed: the free font that stands in for the
    // design font needs two more pixels for its caption.
    const int widths[] = {0, 975, 2745};
    for (int k = 1; k <= 2; ++k) {
        ncopie[k] = add(new QRadioButton(QString::fromUtf8(captions[k]), Frame1), lefts[k], 120,
                        widths[k], 255);
        setIndexedName(ncopie[k], "ncopie", k);
    }
    ncopie[1]->setChecked(true);
    // The guidance line stands over the frame's lower edge.
    passo->raise();
}

void convocazione::connectFields()
{
    const char* const names[] = {"oggett", "numer", "test",  "dat1",   "or1",  "luog1",
                                 "dat2",   "or2",   "luog2", "discut", "dat0", "notes"};
    const auto boxes = textFields();
    for (int k = 1; k < Avviso::campi; ++k)
        boxes[k]->setObjectName(QString::fromLatin1(names[k]));
    numer->onChange([this] { numer_Change(); });
    for (int k = 2; k < Avviso::campi; ++k)
        boxes[k]->onChange([this] { aggiornapasso(); });
    test->setText(QStringLiteral("La S/V è invitata a partecipare all'assemblea dei condomini "
                                 "convocata secondo il seguente calendario"));
    discut->setText(QStringLiteral("per discutere i seguenti punti all'ordine del giorno:"));
}

void convocazione::registerHandlers()
{
    setHandler(QStringLiteral("apri_Click"), [this] { apri_Click(); });
    setHandler(QStringLiteral("salva_Click"), [this] { salva_Click(); });
    setHandler(QStringLiteral("salvaconnome"), [this] { salvaconnome(); });
    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("cmdstampa_Click"), [this] { cmdStampa_Click(); });
    setHandler(QStringLiteral("controllaavviso"), [this] { controllaavviso(); });
    setHandler(QStringLiteral("cancella_Click"), [this] { cancella_Click(); });
}

void convocazione::Form_Load()
{
    finestraprincipale::Form_Load();
    lunghezzamassima = 85;
    primopunto = 1;
    // The help message promises a notice date set automatically and open to change.
    dat0->setText(oggi());
    impostapasso(QStringLiteral("prelevare i dati del condominio dall'archivio"));
}

std::array<TextBox*, Avviso::campi> convocazione::textFields() const
{
    return {nullptr, numer, test, dat1, or1, luog1, dat2, or2, luog2, discut, dat0, notes};
}

QString convocazione::campo(int index) const
{
    return index == 0 ? oggett->currentText() : textFields()[index]->text();
}

void convocazione::setCampo(int index, const QString& text)
{
    if (index == 0)
        oggett->setEditText(text);
    else
        textFields()[index]->setText(text);
}

Avviso convocazione::avviso() const
{
    Avviso result;
    for (int k = 0; k < Avviso::campi; ++k)
        result.campo[k] = campo(k);
    result.ordinedelgiorno = ordinedelgiorno;
    return result;
}

void convocazione::mostranomecondominio(const QString& text)
{
    if (nome->text() == text)
        return;
    nome->setText(text);
    nome_Change();
}

void convocazione::nome_Change()
{
    aggiornapasso();
}

void convocazione::apriregistro()
{
    if (RegisterCommands* dati = registerCommands())
        dati->apri_Click();
    mostranomecondominio(registro().nomecondominio.toText());
}

void convocazione::oggett_Click()
{
    if (registro().nomecondominio.isBlank()) {
        msgbox(QStringLiteral("Richiamare dall'archivio i dati del condominio."),
               style::OkOnly + style::Critical, identity().titolocontrollo);
        apriregistro();
    }
    aggiornapasso();
}

void convocazione::numer_Change()
{
    if (numer->text().size() > lunghezzamassima)
        avvisolunghezza();
    aggiornapasso();
}

void convocazione::avvisolunghezza()
{
    msgbox(QStringLiteral("Per una stampa corretta non digitare dati lunghi più di %1 spazi.")
               .arg(numberText(lunghezzamassima)),
           style::OkOnly + style::Exclamation, identity().titolocontrollo);
}

void convocazione::giorn_Change(int Index)
{
    ordinedelgiorno[primopunto + Index - 1] = Value(giorn[Index]->text());
    aggiornapasso();
}

void convocazione::VScroll1_Change()
{
    primopunto = VScroll1->value();
    for (int k = 1; k <= 5; ++k) {
        const int item = primopunto + k - 1;
        nu[k]->setText(digitsText(item));
        giorn[k]->setText(ordinedelgiorno[item].toText());
    }
}

void convocazione::mostrapunti(int value)
{
    // The boxes are refilled also when the bar already stands there.
    if (VScroll1->value() == value)
        VScroll1_Change();
    else
        VScroll1->setValue(value);
}

bool convocazione::manca(int field) const
{
    return field == agenda ? ordinedelgiorno[1].isBlank() : campo(field).isEmpty();
}

void convocazione::aggiornapasso()
{
    for (const Passo& p : passi) {
        if (manca(p.field)) {
            impostapasso(QString::fromUtf8(p.text));
            return;
        }
    }
    impostapasso(QString::fromUtf8(ultimopasso));
}

// Run for a save or a print it lets them go on, so that a draft can always be kept and printed.
// Run by the user it names the first missing datum a notice needs, or says that all is there.
void convocazione::controllaavviso()
{
    if (controllodasalva == 1) {
        controllodasalva = 0;
        return;
    }
    const QString& title = identity().titolocontrollo;
    if (registro().nomecondominio.isBlank()) {
        msgbox(QStringLiteral("Richiamare dall'archivio i dati del condominio."), style::Critical,
               title);
        return;
    }
    for (const Passo& p : passi) {
        if (p.required && manca(p.field)) {
            QString text = QString::fromUtf8(p.text) + u'.';
            text[0] = text[0].toUpper();
            msgbox(text, style::Critical, title);
            return;
        }
    }
    msgbox(QStringLiteral("I dati sono stati immessi correttamente."), style::Information, title);
}

} // namespace vemiro
