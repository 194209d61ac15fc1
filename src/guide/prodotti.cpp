#include "prodotti.h"

#include "frame/clsresize.h"
#include "frame/documentoword.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include "buildsettings.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace vemiro
{

Value testatalistino;

namespace
{

constexpr double windowWidth = 9600;
constexpr double windowHeight = 6825;
// The price list's border: the design client area is 9450 x 6390 of 9600 x 6825.
constexpr FrameTwips border{150, 435};

const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

const QString cr(QChar(13));

std::optional<IndirizziProduttore> replacement;

QLabel* label(const QString& name, const QString& caption, Qt::Alignment alignment, bool bold)
{
    auto* control = new QLabel(caption);
    control->setObjectName(name);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(alignment | Qt::AlignVCenter);
    if (bold)
        control->setFont(sansSerifFont(8.25, true));
    return control;
}

// Headers and cells: yellow with a single border.
QLabel* boxed(QLabel* control)
{
    control->setFrameShape(QFrame::Box);
    setBackground(control, yellow);
    return control;
}

// "https://example.org" -> "example.org".
QString siteName(const QString& host)
{
    const QUrl url(host);
    return url.host().isEmpty() ? host : url.host();
}

const QString condizioni = QStringLiteral(
    "I programmi contrassegnati con l'asterisco erano in preparazione o in prova al momento "
    "dell'installazione. I prezzi non comprendono l'IVA e le spese di spedizione. La spedizione "
    "avviene tramite corriere, per posta o, preferibilmente, per posta elettronica. Il pagamento "
    "si effettua con vaglia postale, bonifico bancario o carta di credito. Versioni e prezzi sono "
    "quelli in vigore al momento dell'installazione e possono cambiare con le nuove versioni. Gli "
    "aggiornamenti sono compresi per un anno. Per ogni altra informazione si veda il sito.");

} // namespace

IndirizziProduttore indirizziProduttore()
{
    if (replacement)
        return *replacement;
    return {QString::fromUtf8(build::catalogueHost).trimmed(),
            QString::fromUtf8(build::supportEmail).trimmed()};
}

void setIndirizziProduttore(std::optional<IndirizziProduttore> indirizzi)
{
    replacement = std::move(indirizzi);
}

prodotti::prodotti(QWidget* parent) : Form(QStringLiteral("prodotti"), parent)
{
    setWindowTitle(QStringLiteral("prodotti software SOLVARIN"));
    setFrameTwips(border);
    setWidth(windowWidth);
    setHeight(windowHeight);
    setBackColor(lightYellow);
    const IndirizziProduttore indirizzi = indirizziProduttore();

    cmdsommario =
        add(namedButton(QStringLiteral("cmdsommario"), QStringLiteral("&Sommario"),
                        QStringLiteral("cliccare per visualizzare il sommario della guida")),
            120, 120, 1215, 375);
    cmdstampa = add(namedButton(QStringLiteral("cmdstampa"), QStringLiteral("S&tampa"),
                                QStringLiteral("cliccare per stampare il listino")),
                    1320, 120, 1215, 375);
    cmdchiudi = add(namedButton(QStringLiteral("cmdchiudi"), QStringLiteral("&Chiudi"),
                                QStringLiteral("cliccare per chiudere la finestra sui prodotti")),
                    2520, 120, 1215, 375);
    Command1 = add(namedButton(QStringLiteral("Command1"),
                               QStringLiteral("Sito: ") + siteName(indirizzi.host),
                               QStringLiteral("clicca per accedere al sito")),
                   6480, 480, 2415, 375);
    Command2 =
        add(namedButton(QStringLiteral("Command2"), QStringLiteral("Email: ") + indirizzi.email,
                        QStringLiteral("clicca per inviare un'email")),
            6480, 840, 2415, 375);

    Label1 = add(label(QStringLiteral("Label1"),
                       QStringLiteral("VERSIONI PROFESSIONALI PER WINDOWS - LISTINO"),
                       Qt::AlignLeft, true),
                 600, 840, 4815, 255);
    Label10 =
        add(label(QStringLiteral("Label10"), QString(), Qt::AlignLeft, true), 5400, 840, 855, 255);
    for (QLabel* title : {Label1, Label10})
        setForeground(title, blue);

    QLabel* Label2 =
        add(boxed(label(QStringLiteral("Label2"), QStringLiteral("num."), Qt::AlignHCenter, false)),
            600, 1320, 495, 495);
    QLabel* Label3 = add(boxed(label(QStringLiteral("Label3"), QStringLiteral("nome programma"),
                                     Qt::AlignHCenter, true)),
                         1080, 1320, 1455, 495);
    add(boxed(label(QStringLiteral("Label4"), QStringLiteral("argomento trattato "),
                    Qt::AlignHCenter, true)),
        2520, 1320, 3975, 255);
    QLabel* Label11 = add(boxed(label(QStringLiteral("Label11"),
                                      QStringLiteral("(per offerte e opportunità vedi il catalogo "
                                                     "sul sito)"),
                                      Qt::AlignHCenter, false)),
                          2520, 1560, 3975, 255);
    Label11->setToolTip(QStringLiteral("esistono versioni ridotte dal costo minore"));
    QLabel* Label5 =
        add(boxed(label(QStringLiteral("Label5"), QStringLiteral("costo netto in euro"),
                        Qt::AlignHCenter, true)),
            6480, 1320, 1215, 495);
    Label5->setToolTip(
        QStringLiteral("al costo netto bisogna aggiungere l'IVA e le eventuali spese "
                       "di trasporto"));
    QLabel* Label6 =
        add(boxed(label(QStringLiteral("Label6"), QStringLiteral("via internet a euro"),
                        Qt::AlignHCenter, true)),
            7680, 1320, 1215, 495);
    Label6->setToolTip(QStringLiteral("per chi acquista via internet"));
    // The two-line headers.
    for (QLabel* header : {Label2, Label3, Label5, Label6})
        header->setWordWrap(true);

    VScroll1 = add(new ScrollBar, 120, 1920, 375, 2415);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 1, 1, 10);

    for (int r = 1; r <= rows; ++r) {
        const double top = 1920 + 240 * (r - 1);
        // Row r's cell of a column, named after the column and the row.
        const auto cell = [&](const char* column, const QString& text, Qt::Alignment alignment,
                              bool bold, double left, double width) {
            QLabel* control = add(boxed(label({}, text, alignment, bold)), left, top, width, 255);
            setIndexedName(control, column, r);
            return control;
        };
        num[r] = cell("num", digitsText(r), Qt::AlignHCenter, false, 600, 495);
        nom[r] = cell("nom", {}, Qt::AlignHCenter, true, 1080, 1455);
        argom[r] = cell("argom", {}, Qt::AlignLeft, false, 2520, 3975);
        eur[r] = cell("eur", {}, Qt::AlignRight, true, 6480, 1215);
        off[r] = cell("off", {}, Qt::AlignRight, true, 7680, 1215);
        for (QLabel* cell : {nom[r], argom[r], eur[r]})
            setForeground(cell, darkBlue);
        setForeground(off[r], red);
    }

    Label8 = add(boxed(label(QStringLiteral("Label8"),
                             QStringLiteral("Per ogni licenza d'uso dopo la prima, se richiesta "
                                            "successivamente, 50% di sconto."),
                             Qt::AlignHCenter, true)),
                 600, 4440, 8295, 255);
    Label8->setToolTip(QStringLiteral("lo stesso sconto si applica su ogni software dal costo "
                                      "inferiore in caso di acquisti multipli"));
    setForeground(Label8, red);
    Label7 = add(boxed(label(QStringLiteral("Label7"), condizioni, Qt::AlignHCenter, false)), 600,
                 4800, 8295, 1455);
    Label7->setWordWrap(true);
    Label7->setToolTip(QStringLiteral("per ogni informazione puoi contattarci all'indirizzo "
                                      "email:  ") +
                       indirizzi.email);
    setForeground(Label7, darkBlue);

    connect(cmdsommario, &QPushButton::clicked, this, [this] { cmdSommario_Click(); });
    connect(cmdstampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(cmdchiudi, &QPushButton::clicked, this, [this] { cmdchiudi_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    setTabOrder(cmdsommario, cmdstampa);
    setTabOrder(cmdstampa, cmdchiudi);
    setTabOrder(cmdchiudi, VScroll1);
    setTabOrder(VScroll1, Command1);
    setTabOrder(Command1, Command2);
    cmdsommario->setFocus();
}

prodotti::~prodotti() = default;

void prodotti::Form_Load()
{
    layout_ = std::make_unique<clsResize>();
    layout_->setSourceForm(this);
    layout_->SizeFormToScreen(75);
    setHeight(windowHeight);
    setWidth(windowWidth);

    QString message;
    std::optional<guide::Listino> letto = guide::aprilistino(&message);
    listino_ = letto ? std::move(*letto) : guide::Listino{};
    testatalistino = listino_.testata;
    Label10->setText(testatalistino.toText());
    // Positions 1 to N - 9 let the last page end on product N; a shorter list has one page.
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setRange(1, std::max(1, numeroprodotti() - (rows - 1)), 1, 10);
    VScroll1->setValue(1);
    VScroll1_Change();
    if (!letto)
        msgbox(message, style::Exclamation);
}

void prodotti::Form_Resize()
{
    if (layout_)
        layout_->ResizeControls();
}

void prodotti::Form_Unload(int&)
{
    layout_.reset();
}

void prodotti::VScroll1_Change()
{
    primoprodotto_ = VScroll1->value();
    for (int r = 1; r <= rows; ++r) {
        const int k = primoprodotto_ + r - 1;
        num[r]->setText(digitsText(k));
        const guide::Prodotto* prodotto =
            k >= 1 && k <= numeroprodotti() ? &listino_.prodotti[k - 1] : nullptr;
        nom[r]->setText(prodotto ? prodotto->nome.toText() : QString());
        argom[r]->setText(prodotto ? prodotto->argomento.toText() : QString());
        eur[r]->setText(prodotto ? prodotto->prezzolistino.toText() : QString());
        off[r]->setText(prodotto ? prodotto->prezzoofferta.toText() : QString());
    }
}

void prodotti::cmdSommario_Click()
{
    Forms::instance().show(QStringLiteral("sommario"));
}

void prodotti::cmdStampa_Click()
{
    documentoword::aprireword(QStringLiteral("Century Gothic"));
    documentoword::scrivitesto(20, QStringLiteral("prodotti software SOLVARIN") + cr + cr);
    // The purchase page only when the maker's site is configured.
    const QString host = indirizziProduttore().host;
    if (!host.isEmpty()) {
        documentoword::scrivitesto(12, QStringLiteral("acquistabili dalla pagina ") +
                                           siteName(host) + QStringLiteral("/compra.htm") + cr +
                                           cr);
    }
    documentoword::aggiungiparagrafo();

    const int n = numeroprodotti();
    QStringList cells = {QStringLiteral("numero"), QStringLiteral("nome del software"),
                         QStringLiteral("argomento trattato") + QString(20, u' '),
                         QStringLiteral("listino in euro"), QStringLiteral("in offerta ad euro")};
    for (int i = 1; i <= n; ++i) {
        const guide::Prodotto& prodotto = listino_.prodotti[i - 1];
        cells << numberText(i) << prodotto.nome.toText() << prodotto.argomento.toText()
              << formatValue(prodotto.prezzolistino, NumberFormat::Money)
              << formatValue(prodotto.prezzoofferta, NumberFormat::Money);
    }
    documentoword::aggiungitabella(n + 1, 5, 8, cells);
    documentoword::allineacolonne(1, {4, 5});
    documentoword::mostradocumento(QStringLiteral("prodotti software SOLVARIN"));
}

void prodotti::cmdchiudi_Click()
{
    hide();
}

void prodotti::Command1_Click()
{
    const QString host = indirizziProduttore().host;
    Link(host.isEmpty() ? QString() : host + QStringLiteral("/catalogo.htm"));
}

void prodotti::Command2_Click()
{
    const QString email = indirizziProduttore().email;
    Link(email.isEmpty() ? QString() : QStringLiteral("mailto:") + email);
}

bool prodotti::Link(const QString& URL)
{
    return openConfiguredAddress(URL);
}

} // namespace vemiro
