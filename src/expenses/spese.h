#pragma once

#include "controllospese.h"
#include "expenseprintouts.h"
#include "filespesa.h"
#include "ripartizione.h"

#include "frame/expensecommands.h"
#include "frame/finestraprincipale.h"

#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vemiro
{

class ScrollBar;
class TextBox;

// The expense window (window 2): one expense of a budget or actual series, its amount,
// description, date and calculation type, and a ten-row grid over the units with each unit's
// quantities and share. The grid is a view over the expense series and the register: every
// write into a cell, typed or by the program, runs the cell's handler, which stores the text
// and recomputes every share.
class spese : public finestraprincipale, public ExpenseCommands
{
    Q_OBJECT
public:
    // Controls of a grid column, indexed by row 1 to 10 (index 0 unused).
    template <class T> using Rows = std::array<T*, 11>;

    explicit spese(QWidget* parent = nullptr);
    ~spese() override;

    // The set-up; the register window runs it again before it shows another window.
    void Form_Load() override;
    void Form_Activate() override;

    // Entry handlers; Index is the grid row 1 to 10.
    void spesatotale_Change();
    void tipospesa_Change();
    void dataspesa_change();
    void Option1_Click(int Index);
    void check1_Click(int Index);
    void perc_Change(int Index);
    void mill_change(int Index);
    void pian_Change(int Index);
    void risc_Change(int Index);
    void unterz_Click(int Index);
    void dueterz_Change(int Index);
    void tutti_Click();
    void art1124_Click();
    void art1126_Click();
    void VScroll1_Change();
    void cmddati_Click();

    // Distribution, check, clearing and guidance.
    void ripartizione();
    void controlla_Click();
    void cancella_Click() override;
    void aggiornapasso();

    // Files and series.
    void apri_Click() override;
    void salva_Click();
    void scrivifile();
    void Option2_Click(int Index);
    void esport_Click();
    void VScroll2_Change();
    void ns_Click();
    void contaspese();

    // Printouts.
    void stampa_Click();
    void stampatutto_Click();
    void avviso_click();

    // Window state.
    int primariga = 1;
    QString gestione;
    QString nomefile;
    int esportato = 0;
    int saltacambio = 0;
    int primalibera = 1;
    int erroredati = 0;
    int stampainserie = 0; // 1 while the series printout runs
    // The last open read the file of the expense number shown.
    bool spesaletta = false;
    // The folder of the series' files: that of the file picked in the open dialog.
    QString cartella;
    // The state's mark of the expense this window read or started last, or of the series it
    // shows; none until the window first takes the series.
    unsigned long long caricamento = 0;

    // Header.
    QLabel* lb1 = nullptr;
    QLabel* nome = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* tot = nullptr;
    QPushButton* ns = nullptr;
    ScrollBar* VScroll2 = nullptr;
    QLabel* Label5 = nullptr;
    TextBox* spesatotale = nullptr;
    QLabel* Label7 = nullptr;
    TextBox* tipospesa = nullptr;
    QLabel* Label12 = nullptr;
    TextBox* dataspesa = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* totspe = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> Option2{}; // 1 preventivi, 2 spese
    QPushButton* esport = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QRadioButton*, 7> Option1{}; // calculation types 1..6
    QPushButton* art1124 = nullptr;
    QPushButton* art1126 = nullptr;

    // Grid.
    QPushButton* tutti = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label8 = nullptr;
    ScrollBar* VScroll1 = nullptr;
    Rows<QCheckBox> Check1{};
    Rows<QLabel> rum{};
    Rows<QLabel> nomcond{};
    Rows<QLabel> indir{};
    Rows<TextBox> perc{};
    Rows<TextBox> mill{};
    Rows<TextBox> pian{};
    Rows<TextBox> risc{};
    Rows<QCheckBox> unterz{};
    Rows<TextBox> dueterz{};
    Rows<QLabel> spe{};

private:
    void buildHeader();
    void buildTypes();
    void buildGrid();
    void registerHandlers();
    // What the printouts need of the window.
    ExpensePrintoutWindow finestrastampa();
    // The shares in memory are those of the expense shown.
    bool quotedellaspesa() const;

    // The expense number shown, 1 to 200.
    int numero() const;
    // The unit of grid row Index.
    int unita(int Index) const { return primariga + Index - 1; }
    StatoFinestraSpese stato() const;
    void limitacento(TextBox* box);
    void abilitacolonne(const ColonneAbilitate& colonne);
    void deselezionatipi();
    // The series the state names; a refusal is shown when `avvisa` and gives nothing.
    std::optional<ArchivioSpese> archivio(const QString& kind, bool avvisa);
    // The state still holds the expense shown; otherwise the refusal is shown.
    bool tienespesa();
    // Whether the command may go on: what the window shows belongs to the register in use, or
    // it showed nothing and now takes the register in use. Otherwise it says so and starts
    // again from the register in use, and the command stops.
    bool condominioinuso();
    // The window as a new one over the register in use: no kind, no series, expense 1.
    void ripartidalregistro();
    // The register in use becomes the window's: its units shown, the state's expense forgotten
    // when it is another condominium's.
    void adottaregistro();
    // The set-up that follows the frame's prelude.
    void impostazione();
    // Before the expense shown is written into the series of `kind`: it is still held, the data
    // check passes and the series has a file name; otherwise nothing, the reason shown.
    std::optional<ArchivioSpese> archiviopersalvare(const QString& kind);
    // Expense n has no file while later numbers of the series have one; the message is shown.
    bool filemancante(int n);
    // Shows expense n's amount, description and date in the header's boxes.
    void mostraintestazione(int n);
    // Stores an entry into the state.
    void scrivi(Value& campo, Value valore);
};

void defineSpeseWindow();

} // namespace vemiro
