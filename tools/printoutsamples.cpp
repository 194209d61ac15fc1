// Writes one sample of every printout family into a folder, filled with the widest values the
// printouts take (dates, amounts up to 9.999.999,99, long names), for a look through a real
// word processor: scripts/check-printout-pdf converts them. Usage: printoutsamples <folder>
#include "expenses/conduttore.h"
#include "expenses/expenseprintouts.h"
#include "expenses/seriespese.h"
#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "guide/finestraguida.h"
#include "guide/guidechapters.h"
#include "library/modelli.h"
#include "library/regolamento.h"
#include "library/sentenze.h"
#include "meeting/assemblea.h"
#include "meeting/stampaavvisi.h"
#include "payments/stampepagamenti.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "programsetup.h"
#include "programwindows.h"
#include "register/millesimi.h"
#include "register/registerprintouts.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QUrl>
#include <cstdio>

using namespace vemiro;

namespace
{

// Nothing may wait for an answer, play or open a document while the samples are written.
class NoBoxes : public MessageBoxes
{
public:
    // Every question is answered with answerNo at once, whatever its text or buttons.
    int show(const QString&, int, const QString&) override { return answerNo; }
};

class NoDesktop : public Desktop
{
public:
    // Reports success without opening anything, so a caller that checks the result carries on as
    // if the document had been opened.
    bool openDocument(const QString&) override { return true; }
    bool openUrl(const QUrl&) override { return true; }
};

// Its first function always yields an empty string and its second drops whatever string it is
// given; every printout below receives it in place of a real window.
const GuidanceLine noWindow{[] { return QString(); }, [](const QString&) {}};

// Six units on two stairs with long names, eight rooms each; every share and payment wide.
constexpr int units = 6;
// The series printout's units: an expense runs over a page, so that the next one starts at a
// different point of a page each time.
constexpr int seriesUnits = 15;

// Builds a fresh register on the stack, computes its shares, then moves it in as the program's
// register. With the default count of 6, units 1 to 6 alternate between stair A (odd) and stair B
// (even), and their floor is i/2, so unit 1 is on floor "0" and unit 6 on floor "3".
void fillRegister(int count = units)
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Residenza Giardini di Santa Margherita"));
    reg.numerocondomini = count;
    reg.criterioriscaldamento = Value(1);
    // The seven coefficients of a room take entry (k+i+j)%7, so the factors differ across
    // coefficient, unit and room; for example k=0, i=1, j=1 picks index 2, which is "1,05".
    const QStringList factors = {"1", "0,95", "1,05", "1,1", "0,9", "1", "1,02"};
    const QStringList rooms = {"Soggiorno con angolo cottura",
                               "Camera matrimoniale",
                               "Cameretta",
                               "Bagno",
                               "Ripostiglio sottoscala",
                               "Balcone coperto",
                               "Cantina",
                               "Corridoio e disimpegno"};
    for (int i = 1; i <= count; ++i) {
        reg.nomecondomino[i] =
            Value(QStringLiteral("Bartolomeo Francescantonio Villanova %1").arg(i));
        reg.indirizzo[i] =
            Value(QStringLiteral("Via Vittorio Emanuele II 148, scala %1, interno %2")
                      .arg(i % 2 ? "A" : "B")
                      .arg(i));
        reg.pianocondomino[i] = Value(QString::number(i / 2));
        // The room count equals the eight names below, so the loop fills exactly the rooms the
        // register declares.
        reg.numerolocali[i] = Value(int(rooms.size()));
        for (int j = 1; j <= int(rooms.size()); ++j) {
            reg.nomelocale.set(i, j, Value(rooms[j - 1]));
            // Room j gets the area "(8+17j),j": room 1 is "25,1" and room 8 is "144,8".
            reg.superficielocale.set(i, j, Value(QStringLiteral("%1,%2").arg(8 + 17 * j).arg(j)));
            // Pointers to members let one loop fill all seven coefficient tables; the loop bound
            // of 7 must match both this array and the factors list.
            RoomValues registrocondominio::*const coefficients[] = {
                &registrocondominio::destinazionelocale, &registrocondominio::pianolocale,
                &registrocondominio::orientamentolocale, &registrocondominio::prospettolocale,
                &registrocondominio::luminositalocale,   &registrocondominio::funzionalitalocale,
                &registrocondominio::volumelocale};
            for (int k = 0; k < 7; ++k)
                (reg.*coefficients[k]).set(i, j, Value(factors[(k + i + j) % 7]));
            reg.riscaldamentolocale.set(i, j, Value(QStringLiteral("%1,5").arg(10 + j)));
        }
    }
    // Shares are computed only after every room of every unit is set, and before the register is
    // replaced, so the printouts read a register whose shares are already complete.
    calcolamillesimi(reg);
    replaceRegister(std::move(reg));
}

const QString widestAmount = QStringLiteral("9.999.999,99");
const QString widestDate = QStringLiteral("28/12/2026");

// Assigning a default-constructed series first clears whatever an earlier call left, such as
// expenses 2 to 9. Odd units get a payment date and even units an empty one, so both paid and
// unpaid rows appear.
void fillSeries(int count = units)
{
    seriespese& s = serie();
    s = seriespese();
    s.tipocalcolo = Value(1);
    s.importospesa[1] = Value(widestAmount);
    s.descrizionespesa[1] = Value(QStringLiteral("Rifacimento della facciata e del pagamento"));
    s.datespesa[1] = Value(widestDate);
    for (int k = 1; k <= count; ++k) {
        s.partecipa[k] = Value(1);
        s.quota[k] = Value(QStringLiteral("1.666.666,67"));
        s.pagato[k] = Value(k % 2 ? widestDate : QString());
        s.sollecito[k] = Value(QStringLiteral("15/01/2026"));
        s.totaleprogressivo[k] = Value(QStringLiteral("1.666.666,67"));
    }
}

void register_()
{
    // The second member is a function that does nothing; the register printouts receive the same
    // silent window as every other printout here.
    const PrintoutWindow window{noWindow, [] {}};
    stampacompleta(window);
    stampamodelloacquisizione(window);
}

// Expenses 2 to 9 follow the first, with descriptions of one to three lines, so that the series
// printout crosses several pages at different points of an expense.
constexpr int seriesLength = 9;

void fillFollowingExpenses()
{
    seriespese& s = serie();
    for (int n = 2; n <= seriesLength; ++n) {
        s.importospesa[n] = Value(widestAmount);
        // A description repeats n%3+1 times: expense 2 has three copies, expense 3 one and expense
        // 4 two. The trim removes the space that the last copy leaves at the end.
        s.descrizionespesa[n] =
            Value(QStringLiteral("Manutenzione straordinaria della copertura e dei pluviali ")
                      .repeated(n % 3 + 1)
                      .trimmed());
        s.datespesa[n] = Value(widestDate);
    }
}

void expenses()
{
    // The current expense is always 1, and the function that sets it ignores its argument, so
    // these samples stay on the first expense.
    const ExpensePrintoutWindow window{noWindow,
                                       [] { return 1; },
                                       [](int) {},
                                       [] { return QStringLiteral("spese"); },
                                       [] { return widestAmount; },
                                       [] { return true; }};
    stampaspese(window, 0);
    avvisopagamento(window);

    // The series printout steps the window through the following expenses, in a larger
    // condominium; the others' samples keep the small one.
    fillRegister(seriesUnits);
    fillSeries(seriesUnits);
    fillFollowingExpenses();
    // Both functions capture shown by reference, so when the series printout sets an expense it
    // reads that same expense back. shown lives until the function returns, which is after every
    // use of series.
    int shown = 1;
    const ExpensePrintoutWindow series{noWindow,
                                       [&shown] { return shown; },
                                       [&shown](int n) { shown = n; },
                                       [] { return QStringLiteral("spese"); },
                                       [] { return widestAmount; },
                                       [] { return true; }};
    stampaspese(series, 1);
    // The six-unit register and series are restored here because the payments and notices samples
    // read them through registro().
    fillRegister();
    fillSeries();
}

void payments()
{
    using namespace stampepagamenti;
    // Takes the condominium's name from the register that is current at this point, which is the
    // six-unit one.
    const Condominio c{registro().nomecondominio.toText(), units, QStringLiteral("spese")};
    const registrocondominio& reg = registro();

    std::vector<Scheda> schede;
    for (int k = 1; k <= 2; ++k) {
        Scheda scheda{units,
                      QStringLiteral(" 2026"),
                      reg.nomecondomino[k].toText(),
                      reg.indirizzo[k].toText(),
                      {},
                      widestAmount,
                      widestAmount};
        // Enough expenses for the card to run over a page.
        for (int e = 1; e <= 40; ++e)
            scheda.righe.push_back({widestAmount, QStringLiteral("Manutenzione ascensore"),
                                    widestDate, e % 3 ? widestDate : QString(),
                                    QStringLiteral("15/01/2026"), QStringLiteral("1.666.666,67")});
        schede.push_back(std::move(scheda));
    }
    // Each printout is bracketed by begin and finish, and finish receives its title. The same
    // pattern repeats for every block below.
    printoutsteps::begin(noWindow, {});
    scrivischede(c, schede);
    printoutsteps::finish(noWindow, {}, QStringLiteral("Scheda dei pagamenti"), {});

    Sezione sezione{1,
                    QStringLiteral(" 2026"),
                    widestAmount,
                    widestAmount,
                    QStringLiteral("Rifacimento della facciata"),
                    widestDate,
                    1,
                    {}};
    for (int k = 1; k <= units; ++k)
        sezione.righe.push_back({reg.nomecondomino[k].toText(), reg.indirizzo[k].toText(),
                                 QStringLiteral("1.666.666,67"), widestDate,
                                 QStringLiteral("15/01/2026"), widestAmount});
    printoutsteps::begin(noWindow, {});
    // The same section is written three times, with 1, 4 and 7 as the last argument.
    for (int e = 0; e < 3; ++e)
        scrivisezione(c, sezione, 3 * e + 1);
    printoutsteps::finish(noWindow, {}, QStringLiteral("Pagamenti"), {});

    // The following expenses, with more and more units: page breaks fall at every point of a
    // section, and the longest unit tables run on to a new page.
    printoutsteps::begin(noWindow, {});
    // Expense e lists 4e units, from 4 up to 36. The names cycle through the six register units,
    // so row 7 uses unit 1 again. The last argument runs 1, 4, …, 25.
    for (int e = 1; e <= seriesLength; ++e) {
        Sezione following = sezione;
        following.numero = e;
        following.righe.clear();
        for (int k = 1; k <= 4 * e; ++k)
            following.righe.push_back({reg.nomecondomino[(k - 1) % units + 1].toText(),
                                       reg.indirizzo[(k - 1) % units + 1].toText(),
                                       QStringLiteral("1.666.666,67"), widestDate,
                                       QStringLiteral("15/01/2026"), widestAmount});
        scrivisezione(c, following, 3 * e - 2);
    }
    printoutsteps::finish(noWindow, {}, QStringLiteral("Pagamenti - spese seguenti"), {});

    // The balance takes its amounts as numbers, not as formatted strings; each of the 60 rows
    // carries the largest value.
    Bilancio bilancio{QStringLiteral("2026"), {}, 9999999.99, {}};
    for (int e = 1; e <= 60; ++e)
        bilancio.righe.push_back({9999999.99, 0, 9999999.99, widestDate,
                                  QStringLiteral("Manutenzione straordinaria del tetto")});
    printoutsteps::begin(noWindow, {});
    scrivibilancio(c, bilancio);
    printoutsteps::finish(noWindow, {}, QStringLiteral("Bilancio"), {});

    const DatiLettera dati{1,
                           QStringLiteral(" 2026"),
                           widestAmount,
                           widestAmount,
                           QStringLiteral("Rifacimento della facciata"),
                           widestDate,
                           1,
                           widestDate};
    // Each letter type is written for units 1 and 2. The last argument is true for the first
    // letter and false for the second.
    for (const Lettera tipo : {Lettera::Sollecito, Lettera::Ricevuta}) {
        printoutsteps::begin(noWindow, {});
        for (int k = 1; k <= 2; ++k)
            scrivilettera(tipo, c, dati,
                          {k, reg.nomecondomino[k].toText(), reg.indirizzo[k].toText(),
                           QStringLiteral("1.666.666,67")},
                          k < 2);
        printoutsteps::finish(noWindow, {},
                              tipo == Lettera::Sollecito ? QStringLiteral("Solleciti")
                                                         : QStringLiteral("Ricevute"),
                              {});
    }
}

void notices()
{
    Avviso avviso;
    using enum Avviso::Campo;
    avviso.campo[oggett] = QStringLiteral("assemblea ordinaria");
    avviso.campo[numer] = QStringLiteral("7");
    avviso.campo[test] = QStringLiteral("La S.V. è invitata a partecipare all'assemblea");
    avviso.campo[dat1] = widestDate;
    avviso.campo[or1] = QStringLiteral("18:00");
    avviso.campo[luog1] = QStringLiteral("sala condominiale");
    avviso.campo[dat2] = QStringLiteral("29/12/2026");
    avviso.campo[or2] = QStringLiteral("21:00");
    avviso.campo[luog2] = QStringLiteral("sala condominiale");
    avviso.campo[discut] = QStringLiteral("per discutere il seguente ordine del giorno:");
    avviso.campo[dat0] = QStringLiteral("01/12/2026");
    for (int i = 1; i <= 5; ++i)
        avviso.ordinedelgiorno[i] = Value(QStringLiteral("punto all'ordine del giorno %1").arg(i));
    // A company's name and a full address, each longer than a line of the addressee block.
    registrocondominio reg = registro();
    reg.nomecondomino[1] =
        Value(QStringLiteral("Società Immobiliare Parco delle Rimembranze S.r.l."));
    reg.indirizzo[1] = Value(
        QStringLiteral("Corso Vittorio Emanuele II 112, scala C, interno 14, 20122 Milano (MI)"));
    printoutsteps::begin(noWindow, {});
    scriviavvisi(avviso, 2, reg);
    printoutsteps::finish(noWindow, {}, QStringLiteral("Avvisi di convocazione"), {});
}

// Runs the print command of a window, shown as the user would open it.
template <class Window> Window* shown(const QString& form)
{
    // The result is null when no window is shown or when the window is not of the requested type.
    // The error goes to stderr, and the caller skips that printout.
    auto* window = dynamic_cast<Window*>(Forms::instance().show(form));
    if (!window)
        std::fprintf(stderr, "no window %s\n", qPrintable(form));
    return window;
}

// The library windows print the entry chosen in their list: the first one.
template <class Window> void printFirstEntry(const QString& form)
{
    if (Window* window = shown<Window>(form)) {
        // After the first row is selected, the list's click handler is called directly so that the
        // window loads the entry before it prints.
        window->List1->setCurrentRow(0);
        window->List1_Click();
        window->stampa_Click();
    }
}

// Each window is printed only when shown returns it. The guide window used is the one for chapter
// 1.
void windows()
{
    if (auto* window = shown<conduttore>(QStringLiteral("conduttore")))
        window->stampa_Click();
    if (auto* window = shown<assemblea>(QStringLiteral("assemblea")))
        window->stampa_Click();
    printFirstEntry<sentenze>(QStringLiteral("sentenze"));
    printFirstEntry<modelli>(QStringLiteral("modelli"));
    if (auto* window = shown<regolamento>(QStringLiteral("regolamento")))
        window->stampa_Click();
    if (auto* window = shown<finestraguida>(guide::guideChapter(1).form))
        window->stampa_Click();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Any argument count other than one folder ends the run with code 2 before any setup.
    if (argc != 2) {
        std::fprintf(stderr, "usage: printoutsamples <folder>\n");
        return 2;
    }
    // The folder is made absolute once, so the output folder and the final listing both refer to
    // the same place.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    prepareApplication(app);
    NoBoxes boxes;
    setMessageBoxes(&boxes);
    // Static, so the players outlive all of main's locals.
    static SilentMidiBackends players;
    setMidiBackends(&players);
    NoDesktop none;
    setDesktop(&none);
    // The windows are defined before any printout, because the windows section and the shown
    // helper look them up through Forms.
    defineProgramWindows();
    // The folder named on the command line is made here: the printouts make no base folder.
    QDir().mkpath(folder);
    documentoword::setOutputFolder(folder);

    // The default register and series must exist before the first printouts, which read them.
    fillRegister();
    fillSeries();
    register_();
    expenses();
    payments();
    notices();
    windows();
    // The desktop pointer is cleared before none goes out of scope, so nothing keeps the address
    // of the local object.
    Forms::instance().unloadAll();
    setDesktop(nullptr);

    // Lists every .docx file directly inside the folder, including any that were already there.
    // The exit code is 1 only when there are none.
    const QStringList written = QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files);
    for (const QString& name : written)
        std::printf("%s\n", qPrintable(QDir(folder).filePath(name)));
    return written.isEmpty() ? 1 : 0;
}
