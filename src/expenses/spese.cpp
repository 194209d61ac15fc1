#include "spese.h"

#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vemiro
{

namespace
{

const QColor buttonGrey(0xE0, 0xE0, 0xE0);

constexpr int rowTop = 3150; // grid row 1; rows are 240 twips apart
constexpr int rowStep = 240;
constexpr int headingTop = 2640;
constexpr int headingHeight = 480;

// Grid columns: left edge and width in twips.
struct Colonna {
    int left;
    int width;
};
constexpr Colonna colCheck{420, 240};
constexpr Colonna colRum{660, 375};
constexpr Colonna colNomcond{1035, 1815};
constexpr Colonna colIndir{2850, 1575};
constexpr Colonna colPerc{4425, 615};
constexpr Colonna colMill{5040, 795};
constexpr Colonna colPian{5835, 795};
constexpr Colonna colRisc{6630, 735};
constexpr Colonna colUnterz{7365, 375};
constexpr Colonna colDueterz{7740, 555};
constexpr Colonna colSpe{8295, 1095};

// A label with a single border; texts from files and typing are shown as plain text.
QLabel* boxLabel(QWidget* parent, const QString& text, const QColor& back, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(align | Qt::AlignVCenter);
    setBackground(label, back);
    return label;
}

QLabel* heading(QWidget* parent, const QString& text, const QString& tip)
{
    QLabel* label = boxLabel(parent, text, yellow, Qt::AlignHCenter);
    label->setWordWrap(true);
    label->setToolTip(tip);
    setForeground(label, darkBlue);
    return label;
}

} // namespace

spese::spese(QWidget* parent) : finestraprincipale(2, parent)
{
    buildHeader();
    buildTypes();
    buildGrid();
    registerHandlers();
}

spese::~spese() = default;

void spese::buildHeader()
{
    QWidget* c = client();
    lb1 = add(heading(c, QStringLiteral("Condominio:"),
                      QStringLiteral("il nome del condominio su cui si opera")),
              120, 600, 1215, 255);
    nome = add(boxLabel(c, QString(), cyan, Qt::AlignLeft), 1335, 600, 4320, 255);
    nome->setObjectName(QStringLiteral("nome"));
    setForeground(nome, darkBlue);
    Label2 = add(heading(c, QStringLiteral("tot.condomini"),
                         QStringLiteral("il numero totale dei condomini")),
                 5775, 600, 1335, 255);
    tot = add(boxLabel(c, QString(), cyan, Qt::AlignHCenter), 7110, 600, 615, 255);
    tot->setObjectName(QStringLiteral("tot"));
    setForeground(tot, darkBlue);

    ns = add(new QPushButton(QStringLiteral("1"), c), 120, 930, 615, 285);
    ns->setObjectName(QStringLiteral("ns"));
    ns->setToolTip(
        QStringLiteral("cliccare per copiare la spesa corrente ed aggiungerla alla fine"));
    setBackground(ns, buttonGrey);
    connect(ns, &QPushButton::clicked, this, [this] { ns_Click(); });
    VScroll2 = add(new ScrollBar(c), 735, 930, 255, 285);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setRange(1, seriespese::maxspese, 1, 10);
    VScroll2->setValue(1);
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });

    Label5 = add(heading(c, QStringLiteral("somma da ripartire (euro):"),
                         QStringLiteral("la somma da ripartire tra i condomini")),
                 1110, 930, 2415, 255);
    spesatotale = add(new TextBox(c), 3525, 930, 1215, 285);
    spesatotale->setObjectName(QStringLiteral("spesatotale"));
    spesatotale->onChange([this] { spesatotale_Change(); });
    Label7 = add(heading(c, QStringLiteral("tipo di spesa:"),
                         QStringLiteral("il tipo di spesa da ripartire")),
                 4860, 930, 1335, 255);
    tipospesa = add(new TextBox(c), 6195, 930, 3195, 285);
    tipospesa->setObjectName(QStringLiteral("tipospesa"));
    tipospesa->onChange([this] { tipospesa_Change(); });

    Label12 = add(heading(c, QStringLiteral("data:"),
                          QStringLiteral("digitare una data nel formato gg/mm/aaaa")),
                  4860, 1260, 1335, 255);
    dataspesa = add(new TextBox(c), 6195, 1260, 1215, 285);
    dataspesa->setObjectName(QStringLiteral("dataspesa"));
    dataspesa->onChange([this] { dataspesa_change(); });
    Label13 = add(
        heading(c, QStringLiteral("tot.spese"), QStringLiteral("il tipo di spesa da ripartire")),
        7530, 1260, 1095, 255);
    totspe = add(boxLabel(c, QString(), cyan, Qt::AlignHCenter), 8625, 1260, 765, 255);
    totspe->setObjectName(QStringLiteral("totspe"));
    setForeground(totspe, darkBlue);
    // The header's headings hold one line each.
    for (QLabel* label : {lb1, Label2, Label5, Label7, Label12, Label13})
        label->setWordWrap(false);
}

void spese::buildTypes()
{
    QWidget* c = client();
    Frame1 = add(new QGroupBox(QStringLiteral("gestione"), c), 120, 1560, 2055, 1020);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Each set of options is a group of its own: left to the parent widget, the calculation
    // types would count the management options inside the frame as their siblings and a chosen
    // type would no longer unselect the one before.
    auto* kindGroup = new QButtonGroup(this);
    auto* typeGroup = new QButtonGroup(this);
    const char* kinds[3] = {"", "preventivi", "spese"};
    const char* kindTips[3] = {"", "gestione dei dati con riferimento al bilancio preventivo",
                               "gestione delle spese effettuate"};
    for (int k = 1; k <= 2; ++k) {
        Option2[k] = add(new QRadioButton(QString::fromUtf8(kinds[k]), Frame1), 120,
                         240 + (k - 1) * 360, 1455, 255);
        setIndexedName(Option2[k], "Option2", k);
        kindGroup->addButton(Option2[k]);
        Option2[k]->setToolTip(QString::fromUtf8(kindTips[k]));
        connect(Option2[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option2_Click(k);
        });
    }
    esport = add(new QPushButton(QStringLiteral("»"), Frame1), 1575, 240, 375, 615);
    esport->setObjectName(QStringLiteral("esport"));
    esport->setToolTip(QStringLiteral("esportazione dei dati della spesa prevista verso quella "
                                      "effettuata"));
    connect(esport, &QPushButton::clicked, this, [this] { esport_Click(); });

    Label6 = add(heading(c, QString(31, u' ') + QStringLiteral("Tipologia di calcolo:"),
                         QStringLiteral("il tipo di calcolo di ripartizione delle spese")),
                 2295, 1560, 7095, 255);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    struct Tipo {
        const char* caption;
        const char* tip;
    };
    static const Tipo tipi[7] = {
        {},
        {"per millesimi", "ripartizione delle spese in base ai soli millesimi di proprietà"},
        {"per convenzione", "ripartizione delle spese in base ad una convenzione tra tutti i "
                            "condomini (percentuale fissa e millesimi)"},
        {"riscaldamento per cubatura",
         "ripartizione delle spese di riscaldamento in base al volume riscaldato"},
        {"riscaldamento per superficie radiante",
         "ripartizione delle spese di riscaldamento in base alla superficie dei corpi radianti"},
        {"", "ripartizione delle spese in base all'art.1124 del Codice Civile"},
        {"", "ripartizione delle spese in base all'art.1126 del Codice Civile"},
    };
    for (int k = 1; k <= 6; ++k) {
        const bool firstColumn = k <= 3;
        const int top = 1860 + ((k - 1) % 3) * 240;
        const int left = firstColumn ? 2415 : 5175;
        const int width = k >= 5 ? 255 : (firstColumn ? 2760 : 4215);
        Option1[k] =
            add(new QRadioButton(QString::fromUtf8(tipi[k].caption), c), left, top, width, 240);
        setIndexedName(Option1[k], "Option1", k);
        typeGroup->addButton(Option1[k]);
        Option1[k]->setToolTip(QString::fromUtf8(tipi[k].tip));
        connect(Option1[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option1_Click(k);
        });
    }
    art1124 = add(
        new QPushButton(QStringLiteral("art.1124 Codice Civile (&scale)") + QString(11, u' '), c),
        5430, 2100, 3960, 240);
    art1124->setObjectName(QStringLiteral("art1124"));
    art1124->setToolTip(QStringLiteral("cliccare per visualizzare l'art.1124 del Codice Civile"));
    connect(art1124, &QPushButton::clicked, this, [this] { art1124_Click(); });
    art1126 = add(new QPushButton(QStringLiteral("art.1126 Codice Civile (&lastrici solari)"), c),
                  5430, 2340, 3960, 240);
    art1126->setObjectName(QStringLiteral("art1126"));
    art1126->setToolTip(QStringLiteral("cliccare per visualizzare l'art.1126 del Codice Civile"));
    connect(art1126, &QPushButton::clicked, this, [this] { art1126_Click(); });
}

void spese::buildGrid()
{
    QWidget* c = client();
    tutti = add(new QPushButton(QStringLiteral("&tutti"), c), 120, headingTop, 540, headingHeight);
    tutti->setObjectName(QStringLiteral("tutti"));
    tutti->setToolTip(
        QStringLiteral("cliccare per spuntare o eliminare la spunta a tutti i condomini"));
    setBackground(tutti, buttonGrey);
    connect(tutti, &QPushButton::clicked, this, [this] { tutti_Click(); });

    auto head = [&](const Colonna& col, const char* text, const char* tip) {
        return add(heading(c, QString::fromUtf8(text), QString::fromUtf8(tip)), col.left,
                   headingTop, col.width, headingHeight);
    };
    Label56 = head(colRum, "n. ord.", "numero d'ordine del condomino");
    Label57 = head(colNomcond, "nome condomino", "nome di ogni singolo condomino");
    Label15 = head(colIndir, "indirizzo", "indirizzo di ogni singolo condomino");
    Label3 = head(colPerc, "perc. %", "percentuale fissa delle spese da pagare");
    Label4 = head(colMill, "millesimi di propr.",
                  "millesimi di proprietà o interessati al pagamento delle spese");
    Label1 = head(colPian, "millesimi di piano",
                  "millesimi d'uso o di piano (in base all'altezza del piano)");
    Label9 = head(colRisc, "risc. quant.",
                  "riscaldamento in base a quantità stabilite nel regolamento di condominio");
    Label10 = head(colUnterz, "rip. 1/3",
                   "cliccare per la ripartizione delle spese di un terzo (lastrici ad uso "
                   "esclusivo)");
    Label11 = head(colDueterz, "perc. 2/3",
                   "percentuale dei millesimi per la ripartizione delle spese per due terzi "
                   "(unità coperte dal lastrico solare)");
    Label8 = head(colSpe, "ripartizione spese", "ripartizione delle spese");

    auto box = [&](const Colonna& col, int top, const char* name, int i) {
        TextBox* b = add(new TextBox(c), col.left, top, col.width, rowStep);
        b->setAlignment(Qt::AlignRight);
        setIndexedName(b, name, i);
        return b;
    };
    auto label = [&](const Colonna& col, int top, const char* name, int i, Qt::Alignment align) {
        QLabel* l = add(boxLabel(c, QString(), cyan, align), col.left, top, col.width, rowStep);
        setIndexedName(l, name, i);
        return l;
    };
    auto check = [&](const Colonna& col, int top, const char* name, int i) {
        QCheckBox* b = add(new QCheckBox(c), col.left, top, col.width, rowStep);
        setIndexedName(b, name, i);
        return b;
    };
    for (int i = 1; i <= 10; ++i) {
        const int top = rowTop + (i - 1) * rowStep;
        Check1[i] = check(colCheck, top, "Check1", i);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { check1_Click(i); });
        rum[i] = label(colRum, top, "rum", i, Qt::AlignHCenter);
        rum[i]->setText(digitsText(i));
        nomcond[i] = label(colNomcond, top, "nomcond", i, Qt::AlignLeft);
        indir[i] = label(colIndir, top, "indir", i, Qt::AlignLeft);
        perc[i] = box(colPerc, top, "perc", i);
        perc[i]->onChange([this, i] { perc_Change(i); });
        mill[i] = box(colMill, top, "mill", i);
        mill[i]->onChange([this, i] { mill_change(i); });
        pian[i] = box(colPian, top, "pian", i);
        pian[i]->onChange([this, i] { pian_Change(i); });
        risc[i] = box(colRisc, top, "risc", i);
        risc[i]->onChange([this, i] { risc_Change(i); });
        unterz[i] = check(colUnterz, top, "unterz", i);
        connect(unterz[i], &QCheckBox::toggled, this, [this, i] { unterz_Click(i); });
        dueterz[i] = box(colDueterz, top, "dueterz", i);
        dueterz[i]->onChange([this, i] { dueterz_Change(i); });
        spe[i] = label(colSpe, top, "spe", i, Qt::AlignRight);
    }
    dueterz[1]->setToolTip(QStringLiteral("percentuale dei millesimi coperti dal lastrico solare"));

    VScroll1 = add(new ScrollBar(c), 120, rowTop, 255, 10 * rowStep);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, seriespese::maxcondomini - 9, 1, 10);
    VScroll1->setValue(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
}

void spese::registerHandlers()
{
    setHandler(QStringLiteral("apri_Click"), [this] { apri_Click(); });
    setHandler(QStringLiteral("salva_Click"), [this] { salva_Click(); });
    setHandler(QStringLiteral("controlla_Click"), [this] { controlla_Click(); });
    setHandler(QStringLiteral("cancella_Click"), [this] { cancella_Click(); });
    setHandler(QStringLiteral("cmddati_Click"), [this] { cmddati_Click(); });
    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("stampatutto_Click"), [this] { stampatutto_Click(); });
    setHandler(QStringLiteral("avviso_click"), [this] { avviso_click(); });
}

void spese::cmddati_Click()
{
    Forms::instance().show(QStringLiteral("dati"));
}

int spese::numero() const
{
    return VScroll2->value();
}

void defineSpeseWindow()
{
    Forms::instance().define(QStringLiteral("spese"), [] { return new spese; });
}

} // namespace vemiro
