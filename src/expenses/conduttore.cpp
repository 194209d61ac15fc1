#include "conduttore.h"

#include "frame/documentoword.h"
#include "frame/printoutsteps.h"
#include "frame/registrocondominio.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/numbers.h"

#include <QLabel>

namespace vemiro
{

namespace
{

constexpr int righe = 10;
constexpr int primaVoceUltimaPagina = tabellaconduttore::numerovoci - righe + 1; // 65

// Columns of the grid: left edge and width in twips.
struct Colonna {
    int left;
    int width;
};
constexpr Colonna colonnaNum{405, 375};
constexpr Colonna colonnaTip{810, 1620};
constexpr Colonna colonnaSpes{2460, 5340};
constexpr Colonna colonnaLoc{7830, 735};
constexpr Colonna colonnaCon{8595, 765};
constexpr int headingTop = 600;
constexpr int headingHeight = 435;
constexpr int firstRowTop = 1080;
constexpr int rowStep = 450;
constexpr int rowHeight = 435;

QLabel* gridLabel(QWidget* parent, const QColor& back, Qt::Alignment alignment)
{
    auto* label = new Label(parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(true);
    setBackground(label, back);
    return label;
}

// The text of a percentage cell: "0" where the value shows nothing.
QString percentuale(const Value& value)
{
    const QString text = value.toText();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

conduttore::conduttore(QWidget* parent) : finestraprincipale(3, parent)
{
    buildGrid();
    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("cmdspese_Click"), [this] { cmdspese_Click(); });
}

conduttore::~conduttore() = default;

void conduttore::buildGrid()
{
    QWidget* c = client();
    auto heading = [&](const Colonna& col, const QString& text, const QString& tipText) {
        QLabel* label = add(gridLabel(c, yellow, Qt::AlignHCenter), col.left, headingTop, col.width,
                            headingHeight);
        label->setText(text);
        label->setToolTip(tipText);
        return label;
    };
    Label3 = heading(colonnaNum, QStringLiteral("n."), QStringLiteral("numero d'ordine"));
    Label4 = heading(colonnaTip, QStringLiteral("tipologia "),
                     QStringLiteral("tipologia attinente la spesa"));
    Label5 = heading(colonnaSpes, QStringLiteral("spesa"), QStringLiteral("tipo di spesa"));
    Label10 = heading(colonnaLoc, QStringLiteral("% al locatore"),
                      QStringLiteral("percentuale a carico del locatore"));
    Label1 = heading(colonnaCon, QStringLiteral("% al conduttore"),
                     QStringLiteral("percentuale a carico del conduttore"));

    for (int i = 1; i <= righe; ++i) {
        const int top = firstRowTop + (i - 1) * rowStep;
        auto cell = [&](Rows& column, const char* name, const Colonna& col, Qt::Alignment alignment,
                        const QColor& back) {
            column[i] = add(gridLabel(c, back, alignment), col.left, top, col.width, rowHeight);
            setIndexedName(column[i], name, i);
        };
        cell(num, "num", colonnaNum, Qt::AlignHCenter, cyan);
        cell(tip, "tip", colonnaTip, Qt::AlignLeft, Qt::white);
        cell(spes, "spes", colonnaSpes, Qt::AlignLeft, Qt::white);
        cell(loc, "loc", colonnaLoc, Qt::AlignRight, Qt::white);
        cell(con, "con", colonnaCon, Qt::AlignRight, Qt::white);
    }

    VScroll1 = add(new ScrollBar(c), 120, firstRowTop, 255, (righe - 1) * rowStep + rowHeight);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, primaVoceUltimaPagina, 1, righe);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
}

void conduttore::Form_Load()
{
    finestraprincipale::Form_Load();
    tabella = std::make_unique<tabellaconduttore>();
    VScroll1_Change();
    impostapasso(QStringLiteral(
        "visualizzare la casistica presente mediante la barra di scorrimento verticale"));
}

void conduttore::VScroll1_Change()
{
    if (!tabella)
        return;
    const int t = VScroll1->value();
    for (int i = 1; i <= righe; ++i) {
        const int k = t + i - 1;
        num[i]->setText(digitsText(k));
        tip[i]->setText(tabella->tipologia[k]);
        spes[i]->setText(tabella->spesa[k]);
        loc[i]->setText(percentuale(tabella->percentualelocatore[k]));
        con[i]->setText(percentuale(tabella->percentualeconduttore[k]));
    }
}

void conduttore::stampa_Click()
{
    namespace dw = documentoword;
    const GuidanceLine guida = lineaguida();
    const QString previous = printoutsteps::begin(guida, QStringLiteral("sto caricando WORD"));

    const registrocondominio& reg = registro();
    const QChar fine = printoutsteps::paragraphEnd;
    dw::aggiungiparagrafo(
        {{20, QStringLiteral("Condominio: ") + reg.nomecondominio.toText() + fine},
         {12, QStringLiteral("numero condomini: ") + numberText(reg.numerocondomini) + fine + fine +
                  fine},
         {std::nullopt, QStringLiteral("GESTIONE SPESE: ripartizione delle "
                                       "spese tra locatore e conduttore") +
                            fine}});

    QStringList cells{QStringLiteral("n."), QStringLiteral("tipologia"), QStringLiteral("spesa"),
                      QStringLiteral("% al locatore"), QStringLiteral("% al conduttore")};
    for (int i = 1; i <= tabellaconduttore::numerovoci; ++i)
        cells << numberText(i) << tabella->tipologia[i] << tabella->spesa[i]
              << tabella->percentualelocatore[i].toText()
              << percentuale(tabella->percentualeconduttore[i]);
    dw::aggiungitabella(tabellaconduttore::numerovoci + 1, 5, 8, cells);
    dw::allineacolonne(1, {4, 5});

    printoutsteps::finish(guida, previous,
                          QStringLiteral("Ripartizione spese locatore e conduttore"),
                          QStringLiteral("ho visualizzato i dati su WORD"));
}

void conduttore::cmdspese_Click()
{
    Forms::instance().show(QStringLiteral("spese"));
}

void defineConduttoreWindow()
{
    Forms::instance().define(QStringLiteral("conduttore"), [] { return new conduttore; });
}

} // namespace vemiro
