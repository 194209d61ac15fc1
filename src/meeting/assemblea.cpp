#include "assemblea.h"
#include "maggioranze.h"

#include "frame/documentoword.h"
#include "frame/printoutsteps.h"
#include "frame/registrocondominio.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>

namespace vemiro
{

namespace
{

const QString CR(QChar(13));

} // namespace

assemblea::assemblea(QWidget* parent) : finestraprincipale(5, parent)
{
    QWidget* c = client();
    Label7 = add(new vemiro::Label(
                     QStringLiteral("Maggioranze necessarie per le assemblee di condominio"), c),
                 1200, 720, 7095, 375);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setToolTip(QStringLiteral("ulteriori informazioni possono essere visualizzate nella "
                                      "Guida in linea (Codice Civile e Disposizioni di "
                                      "Attuazione)"));
    Label7->setFont(sansSerifFont(12, true));

    const std::vector<Situazione>& all = situazioni();
    const int lefts[3] = {60, 3180, 6300};
    const int tops[5] = {1320, 2160, 3000, 3840, 4680};
    for (int k = 1; k <= 15 && k <= int(all.size()); ++k) {
        auto* button = new WrappingButton(all[k - 1].caption, c);
        setIndexedName(button, "cmd", k);
        setBackground(button, lightYellow);
        cmd[k] = add(button, lefts[(k - 1) % 3], tops[(k - 1) / 3], 3135, 855);
        connect(button, &QPushButton::clicked, this, [this, k] { cmd_Click(k); });
    }
    setHandler(QStringLiteral("stampa_Click"), [this] { stampa_Click(); });
    setHandler(QStringLiteral("convoca_Click"), [this] { convoca_Click(); });
}

assemblea::~assemblea() = default;

void assemblea::Form_Load()
{
    finestraprincipale::Form_Load();
    const std::vector<Situazione>& all = situazioni();
    for (int k = 1; k <= 15 && k <= int(all.size()); ++k)
        maggioranza[k] = all[k - 1].maggioranza;
    passoiniziale();
}

void assemblea::passoiniziale()
{
    impostapasso(QStringLiteral(
        "cliccare su un tasto per visualizzare la maggioranza richiesta dalla legge"));
}

void assemblea::cmd_Click(int Index)
{
    impostapasso(QStringLiteral("viene visualizzata la maggioranza richiesta per la validità "
                                "delle deliberazioni di condominio riferite alla problematica "
                                "n.") +
                 numberText(Index));
    msgbox(maggioranza[Index], style::OkOnly + style::Information,
           QString::fromUtf8(titolonormativa));
    passoiniziale();
}

// The success text only once the document was written and opened; after a failure, already
// shown to the user, the line keeps what it said before.
void assemblea::stampa_Click()
{
    const GuidanceLine guida = lineaguida();
    const QString previous = printoutsteps::begin(guida, QStringLiteral("sto caricando WORD"));
    const registrocondominio& reg = registro();
    documentoword::aggiungiparagrafo();
    const auto pezzo = [](std::optional<double> size, const QString& text) {
        documentoword::continuaparagrafo(size, text);
    };
    pezzo(20, QStringLiteral("Condominio: ") + reg.nomecondominio.toText() + CR + CR);
    pezzo(12, QStringLiteral("numero condomini: ") + numberText(reg.unitsInUse()) + CR + CR);
    pezzo({}, QStringLiteral("MAGGIORANZE ASSEMBLEARI") + CR + CR);
    for (int k = 1; k <= 15; ++k) {
        const QString caption = cmd[k] ? cmd[k]->text() : QString();
        pezzo(k == 1 ? std::optional<double>(10) : std::nullopt, caption + CR);
        pezzo({}, maggioranza[k] + CR + CR);
    }
    printoutsteps::finish(
        guida, previous,
        QStringLiteral("Maggioranze assembleari - %1").arg(reg.nomecondominio.toText()),
        QStringLiteral("ho visualizzato i dati su WORD"));
}

void assemblea::convoca_Click()
{
    Forms::instance().show(QStringLiteral("convocazione"));
}

} // namespace vemiro
