#include "sentenze.h"

#include "stampalibreria.h"

#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/fittext.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vemiro
{

namespace
{

const QString fineelenco =
    QStringLiteral("     ----- non esistono altre sentenze da visualizzare sull'argomento -----");

QLabel* yellowLabel(QWidget* parent, double points, const QString& toolTip)
{
    auto* label = new vemiro::Label(parent);
    label->setFont(sansSerifFont(points));
    label->setToolTip(toolTip);
    setBackground(label, yellow);
    setForeground(label, darkBlue);
    return label;
}

} // namespace

sentenze::sentenze(QWidget* parent) : finestraprincipale(7, parent)
{
    QWidget* c = client();
    Label1 = add(yellowLabel(c, 12,
                             QStringLiteral("totale delle sentenze disponibili nella corrente "
                                            "versione del programma")),
                 120, 600, 2535, 375);
    Label1->setObjectName(QStringLiteral("Label1"));

    List1 = add(new ListBox(c), 120, 1080, 2535, 4350);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(sansSerifFont(8.25));
    setBackground(List1, Qt::white);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // A click on the subject already chosen chooses it again; after a change of row the second
    // run finds everything as the first left it.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    Label2 = add(yellowLabel(c, 13.5,
                             QStringLiteral("argomento relativo alle sentenze "
                                            "visualizzate")),
                 2760, 600, 5415, 495);
    Label2->setObjectName(QStringLiteral("Label2"));

    HScroll1 = add(new ScrollBar(c), 2760, 1200, 5415, 375);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setInvertedAppearance(false);
    HScroll1->setRange(1, 100, 1, 5);
    HScroll1->setValue(1);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    conta = add(yellowLabel(c, 13.5, QStringLiteral("numero della sentenza dell'argomento scelto")),
                8280, 1200, 1095, 375);
    conta->setObjectName(QStringLiteral("conta"));
    conta->setText(QStringLiteral(" "));

    sent = add(new ReadOnlyTextBox(c), 2760, 1680, 6615, 3720);
    sent->setObjectName(QStringLiteral("sent"));
    sent->setFont(sansSerifFont(9.75));
    setBackground(sent, Qt::white);
    setForeground(sent, darkBlue);
    // The text box reaches down to the bottom row: the forum button stands at the top right.
    place(forum, 8280, 660, 1095, 375);

    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("stampatutte_Click"), [this] { stampatutte_Click(); });
    setHandler(QStringLiteral("stampiamo_Click"), [this] { stampiamo_Click(); });
}

sentenze::~sentenze() = default;

void sentenze::Form_Load()
{
    finestraprincipale::Form_Load();
    tabella = TabellaSentenze::caricata();
    for (int i = 1; i <= TabellaSentenze::argomenti; ++i) {
        const QString numero = (i < 10 ? QStringLiteral("  ") : QString()) + numberText(i);
        List1->addItem(numero + QStringLiteral(") ") + tabella.argomento(i));
    }
    Label1->setText(numberText(tabella.totale()) + QStringLiteral(" sentenze totali"));
    impostapasso(QStringLiteral("scegliere l'argomento di cui si vuole visualizzare le "
                                "sentenze disponibili"));
}

void sentenze::List1_Click()
{
    HScroll1->setValue(1);
    argomentoscelto = List1->currentRow() + 1;
    numerosentenza = 1;
    conta->setText(QStringLiteral("1"));
    sent->setText(tabella.sentenza(argomentoscelto, 1));
    List1->setToolTip(QStringLiteral("argomento scelto: ") + tabella.argomento(argomentoscelto));
    Label2->setText(tabella.argomento(argomentoscelto));
    // The longer names would be cut at the design size in the shipped fonts.
    Label2->setFont(sansSerifFont(13.5));
    fitFont(Label2);
    contasentenze();
}

void sentenze::contasentenze()
{
    quantesentenze = tabella.conta(argomentoscelto);
    impostapasso(QStringLiteral("visualizzazione delle ") + numberText(quantesentenze) +
                 QStringLiteral(" sentenze relative all'argomento scelto"));
}

void sentenze::HScroll1_Change()
{
    numerosentenza = HScroll1->value();
    if (numerosentenza > quantesentenze) {
        sent->setText(fineelenco);
        conta->setText(digitsText(quantesentenze + 1));
        // Running again on this change finds the same case and changes nothing.
        HScroll1->setValue(quantesentenze + 1);
        return;
    }
    conta->setText(digitsText(numerosentenza));
    sent->setText(tabella.sentenza(argomentoscelto, numerosentenza));
}

void sentenze::stampa_Click()
{
    if (quantesentenze == 0) {
        msgbox(QStringLiteral("Non vi è nulla da stampare: scegliere un argomento da "
                              "visualizzare."),
               style::Exclamation, identity().titolocontrollo);
        return;
    }
    using printoutsteps::paragraphEnd;
    const QString previous =
        stampalibreria::inizia(lineaguida(), QStringLiteral("sto caricando WORD"),
                               QStringLiteral("Century Gothic"), QString(paragraphEnd));
    const QString argomento = tabella.argomento(argomentoscelto);
    const int prima = conta->text().toInt();
    for (;;) {
        const int n = conta->text().toInt();
        documentoword::continuaparagrafo(12, QString(2, paragraphEnd) +
                                                 QStringLiteral("Sentenza n.") + conta->text() +
                                                 QStringLiteral(": ") + argomento + paragraphEnd);
        documentoword::continuaparagrafo(std::nullopt,
                                         tabella.sentenza(argomentoscelto, n) + paragraphEnd);
        if (tuttesentenze != 1)
            break;
        HScroll1->setValue(HScroll1->value() + 1);
        if (HScroll1->value() > quantesentenze)
            break;
    }
    const QString document = (tuttesentenze == 1 ? QStringLiteral("Sentenze dalla n. ")
                                                 : QStringLiteral("Sentenza n. ")) +
                             digitsText(prima) + QStringLiteral(" - ") + argomento;
    stampalibreria::concludi(lineaguida(), previous, document,
                             QStringLiteral("ho visualizzato i dati su WORD"));
}

void sentenze::stampatutte_Click()
{
    tuttesentenze = 1;
    stampa_Click();
    tuttesentenze = 0;
}

void sentenze::stampiamo_Click()
{
    stampa_Click();
}

} // namespace vemiro
