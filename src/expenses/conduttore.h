#pragma once

#include "tabellaconduttore.h"

#include "frame/finestraprincipale.h"

#include <array>
#include <memory>

class QLabel;

namespace vemiro
{

class ScrollBar;

// The tenant and landlord table (window 3): a read-only reference of 74 kinds of expense, paged
// ten rows at a time, printable as one table.
class conduttore : public finestraprincipale
{
    Q_OBJECT
public:
    // Labels of a grid column, indexed by row 1 to 10 (index 0 unused).
    using Rows = std::array<QLabel*, 11>;

    explicit conduttore(QWidget* parent = nullptr);
    ~conduttore() override;

    void Form_Load() override;
    void VScroll1_Change();
    void stampa_Click();
    void cmdspese_Click();

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label1 = nullptr;
    Rows num{};
    Rows tip{};
    Rows spes{};
    Rows loc{};
    Rows con{};
    ScrollBar* VScroll1 = nullptr;

    // Filled on every load.
    std::unique_ptr<tabellaconduttore> tabella;

private:
    void buildGrid();
};

void defineConduttoreWindow();

} // namespace vemiro
