#include "informa.h"

#include "modvemiro.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

namespace vemiro
{

namespace
{

// The year of a day/month/year date text; two-digit years below 30 fall in the 2000s.
int anno(const QString& data)
{
    const QString parte = data.section(QLatin1Char('/'), 2, 2).trimmed();
    const int valore = parte.toInt();
    if (parte.size() <= 2)
        return valore < 30 ? 2000 + valore : 1900 + valore;
    return valore;
}

} // namespace

QString rigaVersione(const QString& versione, const QString& dataprimaedizione,
                     const QString& dataaggiornamento)
{
    return QStringLiteral("edizione professionale - versione ") + versione + QStringLiteral("  ") +
           numberText(anno(dataprimaedizione)) + QStringLiteral("- 20") +
           dataaggiornamento.right(2);
}

informa::informa(QWidget* parent) : HidingForm(QStringLiteral("informa"), parent)
{
    setFixedDialog(this, 5700, 3300);

    Label1 = add(new Label, 240, 240, 5220, 600);
    QFont nome = Label1->font();
    nome.setBold(true);
    nome.setPointSizeF(18);
    Label1->setFont(nome);
    Label1->setAlignment(Qt::AlignCenter);
    Line1 = add(new Line, 240, 960, 5460, 960);
    Label2 = add(new Label, 240, 1080, 5220, 375);
    Label2->setAlignment(Qt::AlignCenter);
    Line2 = add(new Line, 240, 1560, 5460, 1560);
    Label6 = add(new Label, 240, 1680, 5220, 375);
    Label6->setAlignment(Qt::AlignCenter);
    Line3 = add(new Line, 240, 2160, 5460, 2160);
    cmdOK = add(new QPushButton(QStringLiteral("OK")), 2130, 2520, 1440, 495);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void informa::Form_Load()
{
    const Identity& id = identity();
    setWindowTitle(QStringLiteral("Informazioni su ") + id.nomeprogramma);
    Label1->setText(id.nomeprogramma);
    Label2->setText(id.descrizioneprogramma);
    Label6->setText(rigaVersione(id.versione, id.dataprimaedizione, id.dataaggiornamento));
}

void informa::cmdOK_Click()
{
    hide();
}

} // namespace vemiro
