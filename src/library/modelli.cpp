#include "modelli.h"

#include "stampalibreria.h"

#include "frame/documentoword.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QListWidget>

namespace vemiro
{

namespace
{

const QString caricamento = QStringLiteral("La stampa dei modelli avviene automaticamente su "
                                           "WORD, dove possono essere integrati e modificati.");

} // namespace

modelli::modelli(QWidget* parent) : finestraprincipale(9, parent)
{
    QWidget* c = client();
    Label61 =
        add(new vemiro::Label(QStringLiteral("Modelli per il condominio"), c), 120, 720, 8055, 375);
    Label61->setObjectName(QStringLiteral("Label61"));
    Label61->setAlignment(Qt::AlignCenter);
    Label61->setFont(sansSerifFont(12, true));

    List1 = add(new ListBox(c), 120, 1200, 2775, 4350);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(sansSerifFont(8.25));
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    tit = add(new vemiro::Label(c), 3000, 1200, 6375, 615);
    tit->setObjectName(QStringLiteral("tit"));
    tit->setAlignment(Qt::AlignCenter);
    tit->setWordWrap(true);
    tit->setFrameShape(QFrame::Box);
    tit->setFont(sansSerifFont(9.75, true));
    setBackground(tit, yellow);

    testo = add(new ReadOnlyTextBox(c), 3000, 1920, 6375, 3615);
    testo->setObjectName(QStringLiteral("testo"));
    // The text box reaches down to the bottom row: the forum button stands at the top right.
    place(forum, 8280, 660, 1095, 375);

    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("stampare_Click"), [this] { stampare_Click(); });
}

modelli::~modelli() = default;

void modelli::Form_Load()
{
    finestraprincipale::Form_Load();
    tabella = TabellaModelli::caricata();
    for (int k = 1; k <= TabellaModelli::voci; ++k) {
        const QString numero =
            (k < 10 ? QStringLiteral("  ") : QString()) + numberText(k) + QStringLiteral(") ");
        List1->addItem(numero + tabella.titolimodelli(k));
    }
    impostapasso(caricamento);
}

void modelli::List1_Click()
{
    const int k = List1->currentRow() + 1;
    testo->setText(tabella.testimodelli(k));
    List1->setToolTip(tabella.titolimodelli(k));
    tit->setText(tabella.titolimodelli(k));
    impostapasso(QStringLiteral("scegli un altro modello o stampa con Word quello visualizzato"));
}

void modelli::stampa_Click()
{
    const QString previous = stampalibreria::inizia(
        lineaguida(), QStringLiteral("sto caricando WORD per la stampa"),
        QStringLiteral("Ms Sans Serif"), QString(2, printoutsteps::paragraphEnd));
    documentoword::continuaparagrafo(12, testo->text());
    const QString document = tit->text().isEmpty() ? QStringLiteral("Modello")
                                                   : QStringLiteral("Modello - ") + tit->text();
    stampalibreria::concludi(lineaguida(), previous, document,
                             QStringLiteral("ho visualizzato il documento su Word"));
}

void modelli::stampare_Click()
{
    stampa_Click();
}

} // namespace vemiro
