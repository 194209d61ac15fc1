#pragma once

#include "controllopagamenti.h"
#include "serieletta.h"
#include "stampepagamenti.h"

#include "frame/finestraprincipale.h"
#include "frame/registrocondominio.h"

#include <QString>

#include <array>
#include <variant>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vemiro
{

class ScrollBar;
class TextBox;

// The payments window (window 4): one expense of a series with its running totals, and a
// ten-row grid over the units with each unit's share, payment and reminder dates and running
// total, a mark for a printed account card and the buttons of a single reminder or receipt.
class pagamenti : public finestraprincipale
{
    Q_OBJECT
public:
    template <class T> using Rows = std::array<T*, 11>; // rows 1 to 10; index 0 unused

    explicit pagamenti(QWidget* parent = nullptr);
    ~pagamenti() override;

    void Form_Load() override;
    void Form_Activate() override;

    // Kind, grid and dates.
    void Option1_Click(int Index);
    void pag_Change(int Index);
    void soll_Change(int Index);
    void VScroll1_Change();
    void aggiornapasso();

    // Expense files and running totals.
    void apri_Click();
    void salva_Click();
    void VScroll2_Change();

    void controlla_Click();
    void cancella_Click();
    void cmdspese_Click();

    // Printouts.
    void sched_Click(int Index);
    void schedatutti_Click();
    void stampa_Click();
    void stampatutto_Click();
    void bilancio_click();
    void sollecitiamo_Click();
    void riceviamo_Click();
    void unsollecito_Click(int Index);
    void unaricevuta_Click(int Index);

    // Window state.
    QString gestione;
    QString nomefile;
    QString cartella; // the series' folder: the one of the file picked in the open dialog
    int spesacaricata = 0;
    int primariga = 1;
    int stampainserie = 0;
    int unsolosollecito = 0;
    int unasolaricevuta = 0;
    // Expense n (the selection) was read from its file and may be saved.
    bool caricata = false;
    // Payment or reminder dates typed or stamped since the expense was read or saved.
    bool datedasalvare = false;
    // The header and the grid's shares show expense n: read from its own file, with an amount.
    bool spesamostrata = false;
    // The state's mark of the expense this window read last, or of the series it shows; none
    // until the window first takes the series.
    unsigned long long caricamento = 0;

    // Header.
    QLabel* lb1 = nullptr;
    QLabel* nome = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* tot = nullptr;
    QLabel* Label10 = nullptr;
    std::array<QRadioButton*, 3> Option1{}; // [1] preventivi, [2] spese
    QLabel* ann = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* spesatotale = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* tipospesa = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* dataspesa = nullptr;
    ScrollBar* VScroll2 = nullptr;
    QLabel* ns = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* totanno = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* totspe = nullptr;

    // Grid.
    ScrollBar* VScroll1 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    Rows<QRadioButton> sched{};
    Rows<QLabel> num{};
    Rows<QLabel> nomcond{};
    Rows<QLabel> indir{};
    Rows<QLabel> spe{};
    Rows<TextBox> pag{};
    Rows<TextBox> soll{};
    Rows<QLabel> pagann{};
    Rows<QPushButton> unsollecito{};
    Rows<QPushButton> unaricevuta{};

private:
    void buildHeader();
    void buildGrid();
    void registerHandlers();

    // Whether the command may go on: what the window shows belongs to the register in use, or
    // it showed nothing and now takes the register in use. Otherwise it says so and starts
    // again from the register in use, and the command stops.
    bool condominioinuso();
    // The window as a new one over the register in use: no kind, no series, expense 1.
    void ripartidalregistro();
    // The register in use becomes the window's: its units shown in the grid, the state's
    // expense forgotten when it is another condominium's.
    void adottaregistro();
    // The set-up that follows the frame's prelude.
    void impostazione();

    StatoFinestraPagamenti stato() const;
    bool gestionescelta() const;
    void impostagestione(int Index);
    // The kind options show the kind in use, none while none is.
    void mostragestione();
    void dateChange(int Index, Rows<TextBox>& boxes, bool pagamento);
    // The one rule of what a row offers: its date boxes where a unit stands (none in the
    // budget), its reminder and receipt buttons where that unit has a share still to pay.
    void abilitariga(int Index);

    // The series the state names, or why none can be named.
    std::variant<ArchivioSpese, QString> archivio() const;
    std::optional<ArchivioSpese> archiviooppure();
    // Reads the first file of a series picked in the open dialog, which then names the series;
    // nothing when cancelled or unreadable (after saying why).
    std::optional<SpesaLetta> apriprimofile();
    // Why the expense read last cannot be saved now, with the message's icon.
    struct Rifiuto {
        QString messaggio;
        int icona = 0;
    };
    std::optional<Rifiuto> rifiutosalvataggio() const;
    // Unsaved dates: asks once whether to save them before they would be read over, or, when
    // they cannot be saved, says so and drops them; false when they were to be saved and could
    // not be, and the command must stop.
    bool chiedisalvataggio();
    // Saves the expense read last; false when refused or failed, after saying why.
    bool salva();
    // Reads files 1..n and shows expense n with its running totals.
    void ricostruisci(int n);
    // Shows expense `numero` after files 1..lette of `serie` were loaded into the state.
    void mostraserie(const SerieLetta& serie, int lette, int numero);
    void mostraspesa(int n);
    void impostaselezione(int n);
    void contaspese();

    // Printouts.
    bool rifiutastampa();
    stampepagamenti::Condominio condominio() const;
    std::optional<SerieLetta> leggiarchiviate(int fino);
    stampepagamenti::Sezione sezionecorrente() const;
    void lettere(stampepagamenti::Lettera tipo, int singola);
};

// Defines the payments window in the window registry.
void definePaymentsWindows();

} // namespace vemiro
