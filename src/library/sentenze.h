#pragma once

#include "frame/finestraprincipale.h"
#include "tabellasentenze.h"

class QLabel;

namespace vemiro
{

class ListBox;
class ReadOnlyTextBox;
class ScrollBar;

// The rulings window (window 7): the subjects in a list, the chosen subject's rulings stepped
// through by number with a horizontal scroll bar, and the printout of the ruling shown or of
// all rulings from it to the subject's last.
class sentenze : public finestraprincipale
{
    Q_OBJECT
public:
    explicit sentenze(QWidget* parent = nullptr);
    ~sentenze() override;

    void Form_Load() override;

    void List1_Click();
    void HScroll1_Change();
    void stampa_Click();
    void stampatutte_Click();
    void stampiamo_Click();

    // The table, filled at each load, and the window's state.
    TabellaSentenze tabella;
    int argomentoscelto = 0;
    int quantesentenze = 0;
    int numerosentenza = 0;
    int tuttesentenze = 0;

    QLabel* Label1 = nullptr;
    ListBox* List1 = nullptr;
    QLabel* Label2 = nullptr;
    ScrollBar* HScroll1 = nullptr;
    QLabel* conta = nullptr;
    ReadOnlyTextBox* sent = nullptr;

private:
    void contasentenze();
};

} // namespace vemiro
