#pragma once

#include "fileavviso.h"

#include "frame/finestraprincipale.h"
#include "frame/nomecondominioview.h"

#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace vemiro
{

class ComboBox;
class Line;
class ScrollBar;
class TextBox;

// Holds the order number while a notice file is read; nothing else reads it.
inline QString numeroordine;

// The convocation window (window 6): the meeting notice in twelve fields and a twenty-item
// agenda shown five items at a time, its file commands, its guidance line and its printout.
// The register window keeps its label `nome` up to date, creating it unseen if needed.
class convocazione : public finestraprincipale, public NomeCondominioView
{
    Q_OBJECT
public:
    template <class T> using Rows = std::array<T*, 6>; // rows 1 to 5

    explicit convocazione(QWidget* parent = nullptr);
    ~convocazione() override;

    void Form_Load() override;
    void mostranomecondominio(const QString& nome) override;

    // Change handlers.
    void nome_Change();
    void oggett_Click();
    void numer_Change();
    void giorn_Change(int Index);
    void VScroll1_Change();

    // File commands.
    void apri_Click();
    void salva_Click();
    void salvaconnome();
    void cancella_Click();
    void controllaavviso();

    // Printout.
    void stampa_Click();
    void cmdStampa_Click();

    // The notice as the window holds it now.
    Avviso avviso() const;
    // The text of field 0 to 11 in file order.
    QString campo(int index) const;

    // Window state.
    std::array<Value, Avviso::punti + 1> ordinedelgiorno;
    QString nomefile;
    // Set by the clear: what is typed next may be another notice, so the next save asks for the
    // file, proposing nomefile, rather than writing over it unasked.
    bool chiedinome = false;
    int controllodasalva = 0;
    int lunghezzamassima = 85;
    int primopunto = 1;

    // Controls.
    QLabel* lb1 = nullptr;
    QLabel* nome = nullptr;
    QLabel* Label2 = nullptr;
    ComboBox* oggett = nullptr;
    QLabel* Label9 = nullptr;
    TextBox* numer = nullptr;
    TextBox* test = nullptr;
    QLabel* Label4 = nullptr;
    TextBox* dat1 = nullptr;
    QLabel* Label6 = nullptr;
    TextBox* or1 = nullptr;
    QLabel* Label10 = nullptr;
    TextBox* luog1 = nullptr;
    QLabel* Label7 = nullptr;
    TextBox* dat2 = nullptr;
    QLabel* Label11 = nullptr;
    TextBox* or2 = nullptr;
    QLabel* Label12 = nullptr;
    TextBox* luog2 = nullptr;
    QLabel* Label13 = nullptr;
    TextBox* discut = nullptr;
    ScrollBar* VScroll1 = nullptr;
    Rows<QLabel> nu{};
    Rows<TextBox> giorn{};
    QLabel* Label1 = nullptr;
    TextBox* dat0 = nullptr;
    QLabel* Label8 = nullptr;
    TextBox* notes = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> ncopie{}; // 1 "singola", 2 with receipt copy
    Line* Line2 = nullptr;

private:
    void buildFields();
    void buildAgenda();
    void buildFooter();
    void connectFields();
    void registerHandlers();

    // The text boxes of fields 1 to 11 in file order (field 0 is the combo box).
    std::array<TextBox*, Avviso::campi> textFields() const;
    void setCampo(int index, const QString& text);
    void mostrapunti(int value);
    void salvaavviso();
    void avvisolunghezza();
    void aggiornapasso();
    // Whether field 0..11, or the agenda, is still empty.
    bool manca(int field) const;
    void apriregistro();
};

} // namespace vemiro
