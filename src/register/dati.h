#pragma once

#include "frame/finestraprincipale.h"
#include "frame/registercommands.h"

#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vemiro
{

class ScrollBar;
class TextBox;
struct CellColumn;
struct RoomField;
struct PrintoutWindow;

// The register window (window 1): the condominium's name, a five-row grid of units and, inside
// Frame1, a five-row grid of the rooms of the unit shown in the first unit row. Both grids are
// views over the module-wide register: every write into a cell, typed or by the program, runs
// the cell's change handler, which stores the text back and brings the tables up to date.
class dati : public finestraprincipale, public RegisterCommands
{
    Q_OBJECT
public:
    // Controls of a grid column, indexed by row 1 to 5 (index 0 unused).
    template <class T> using Rows = std::array<T*, 6>;

    explicit dati(QWidget* parent = nullptr);
    ~dati() override;

    void Form_Load() override;

    // Paging.
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change(int Index);
    // Pages the unit grid over the whole register before a printout.
    void scorricondomini();
    void showFromFirstUnit() override;

    void Option1_Click(int Index);
    void nome_Change();
    void avvisocancellati() override;
    void cmdspese_Click();

    // Cell handlers, one per column; Index is the grid row 1 to 5.
    void nomcond_Change(int Index);
    void indir_Change(int Index);
    void pian_Change(int Index);
    void nom_change(int Index);
    void sup_change(int Index);
    void dest_change(int Index);
    void pia_change(int Index);
    void ori_change(int Index);
    void pros_change(int Index);
    void lum_change(int Index);
    void funz_change(int Index);
    void vol_change(int Index);
    void rad_change(int Index);

    // The model's procedures with the window's labels they update.
    void contacondomini();
    void contalocali();
    void calcolamillesimi();

    // Data check and guidance line.
    void controlla_Click();
    void aggiornapasso();

    // Row commands and clear.
    void rum_Click(int Index);
    void num_Click(int Index);
    void canc_Click(int Index);
    void canc2_Click(int Index);
    void cancella_Click() override;

    // Register file.
    void apri_Click() override;
    void salva_Click();
    void salvanome_Click();

    // Hover colours of the order-number labels.
    void rum_MouseMove(int Index);
    void num_MouseMove(int Index);
    void Form_MouseMove();

    // Window state.
    int rigacondomino = 1;
    int rigalocale = 1;
    QString nomefile;
    // Set by the clear: what is typed next may be another condominium, so the next save asks
    // for the file, proposing nomefile, rather than writing over it unasked.
    bool chiedinome = false;
    int controllodasalva = 0;
    int condominostampa = 0;
    int ricaricadati = 0;
    // How many times the window has computed the millesimi: lets the tests see what a command
    // costs.
    int computations = 0;

    // Header.
    QLabel* lb1 = nullptr;
    TextBox* nome = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;

    // Unit grid.
    QLabel* Label56 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label17 = nullptr;
    Rows<QLabel> rum{};
    Rows<TextBox> nomcond{};
    Rows<TextBox> indir{};
    Rows<TextBox> pian{};
    Rows<ScrollBar> VScroll3{};
    Rows<QPushButton> canc{};
    Rows<QPushButton> stamp{};
    ScrollBar* VScroll1 = nullptr;

    // Heating basis; Option1[1] per cubatura, Option1[2] per superficie radiante.
    QLabel* Label16 = nullptr;
    std::array<QRadioButton*, 3> Option1{};

    // Room frame and grid.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    std::array<QPushButton*, 8> Command{}; // Command[1] .. Command[7]
    Rows<QLabel> num{};
    Rows<TextBox> nom{};
    Rows<TextBox> sup{};
    Rows<TextBox> dest{};
    Rows<TextBox> pia{};
    Rows<TextBox> ori{};
    Rows<TextBox> pros{};
    Rows<TextBox> lum{};
    Rows<TextBox> funz{};
    Rows<TextBox> vol{};
    Rows<QLabel> virt{};
    Rows<QLabel> mill{};
    Rows<TextBox> rad{};
    Rows<QPushButton> canc2{};
    ScrollBar* VScroll2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildUnitGrid();
    void buildRoomFrame();
    void setRoomFrameCaption();
    void registerHandlers();
    void setRowToolTips();
    void connectCells();

    // Change handling of one cell column, shared by all thirteen columns.
    void cellChange(int column, int row);
    QString previousEntry(const CellColumn& column, int row) const;
    void store(const CellColumn& column, int row, const QString& text);
    bool floorOrderHolds(int row);
    void showRoomValue(const RoomField& field, int row, const QString& text);

    // Both grids, the name and the count show the register from unit 1 and room 1.
    void mostraregistro();
    // Runs a fill of the grids from the register with the millesimal computation of the cells'
    // handlers left to one run at its end: the cells store back what the register holds, and
    // computing after each of them would run it some sixty times.
    void withOneComputation(const std::function<void()>& fill);
    void ripristinacolori();
    void salvadati();
    // The clearing without beginning a new condominium: the open, which reads one in its place.
    void svuotadati();
    void stamp_Click(int Index);
    void stampa_Click();
    PrintoutWindow printoutWindow();

    // Fills under way and whether a cell asked for the computation meanwhile.
    int computationDeferred = 0;
    bool computationPending = false;
};

} // namespace vemiro
