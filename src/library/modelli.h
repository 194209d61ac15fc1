#pragma once

#include "frame/finestraprincipale.h"
#include "tabellamodelli.h"

class QLabel;

namespace vemiro
{

class ListBox;
class ReadOnlyTextBox;

// The templates window (window 9): the list of templates, the chosen one's title and body, and
// its export to a new document.
class modelli : public finestraprincipale
{
    Q_OBJECT
public:
    explicit modelli(QWidget* parent = nullptr);
    ~modelli() override;

    void Form_Load() override;

    void List1_Click();
    void stampa_Click();
    void stampare_Click();

    // The table, filled at each load.
    TabellaModelli tabella;

    QLabel* Label61 = nullptr;
    ListBox* List1 = nullptr;
    QLabel* tit = nullptr;
    ReadOnlyTextBox* testo = nullptr;
};

} // namespace vemiro
