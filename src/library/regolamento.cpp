#include "regolamento.h"

#include "librarytexts.h"
#include "stampalibreria.h"

#include "frame/documentoword.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"

#include <QLabel>

namespace vemiro
{

regolamento::regolamento(QWidget* parent) : finestraprincipale(8, parent)
{
    QWidget* c = client();
    Label61 = add(new vemiro::Label(QStringLiteral("Bozza di regolamento di condominio"), c), 120,
                  720, 8055, 375);
    Label61->setObjectName(QStringLiteral("Label61"));
    Label61->setFont(sansSerifFont(12, true));

    Text1 = add(new ReadOnlyTextBox(c), 120, 1200, 9255, 4095);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Part of the window's design: shown from its creation on.
    Text1->setText(testoregolamento());
    // The text box reaches down to the bottom row: the forum button stands at the top right.
    place(forum, 8280, 660, 1095, 375);

    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("stampare_Click"), [this] { stampare_Click(); });
}

regolamento::~regolamento() = default;

QString regolamento::testoregolamento()
{
    const QString text =
        librarytexts::resource(QStringLiteral(":/library/regolamento.txt")).value_or(QString());
    return text.isEmpty() ? QString() : librarytexts::joinedLines(text) + QStringLiteral("\r\n");
}

void regolamento::Form_Load()
{
    finestraprincipale::Form_Load();
    impostapasso(QStringLiteral("La stampa del regolamento avviene automaticamente su WORD, "
                                "dove può essere integrato e modificato."));
}

void regolamento::stampa_Click()
{
    using printoutsteps::paragraphEnd;
    const QString previous = stampalibreria::inizia(
        lineaguida(), QStringLiteral("sto caricando WORD per la stampa dei dati dei condomini"),
        QStringLiteral("Century Gothic"), QString(2, paragraphEnd));
    documentoword::continuaparagrafo(12, Text1->text() + QString(2, paragraphEnd));
    documentoword::continuaparagrafo(std::nullopt,
                                     QStringLiteral("Approvato con delibera dell'assemblea "
                                                    "n._____ del giorno________________"));
    stampalibreria::concludi(lineaguida(), previous, QStringLiteral("Regolamento di condominio"),
                             QStringLiteral("ho visualizzato il documento su Word"));
}

void regolamento::stampare_Click()
{
    stampa_Click();
}

} // namespace vemiro
