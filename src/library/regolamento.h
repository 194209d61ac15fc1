#pragma once

#include "frame/finestraprincipale.h"

class QLabel;

namespace vemiro
{

class ReadOnlyTextBox;

// The rules window (window 8): a draft of condominium rules, read-only, and its export to a new
// document that ends with the line for the meeting's approval.
class regolamento : public finestraprincipale
{
    Q_OBJECT
public:
    explicit regolamento(QWidget* parent = nullptr);
    ~regolamento() override;

    void Form_Load() override;

    void stampa_Click();
    void stampare_Click();

    // The rules text the program ships with: 99 lines, each ended by CR LF.
    static QString testoregolamento();

    QLabel* Label61 = nullptr;
    ReadOnlyTextBox* Text1 = nullptr;
};

} // namespace vemiro
