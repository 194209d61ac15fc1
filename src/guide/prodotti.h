#pragma once

#include "listino.h"
#include "platform/form.h"

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace vemiro
{

class clsResize;
class ScrollBar;

// The header of the price list last loaded; empty until the price list loads.
extern Value testatalistino;

// The maker's addresses the price list links to: the host of its catalogue and purchase pages
// ("https://..."), and its e-mail address. Build settings; tests may put others in their place.
struct IndirizziProduttore {
    QString host;
    QString email;
};
IndirizziProduttore indirizziProduttore();
void setIndirizziProduttore(std::optional<IndirizziProduttore> indirizzi);

// The price list of the maker's other programs, ten products a page.
class prodotti : public Form
{
    Q_OBJECT
public:
    static constexpr int rows = 10;

    explicit prodotti(QWidget* parent = nullptr);
    ~prodotti() override;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void VScroll1_Change();
    void cmdSommario_Click();
    void cmdStampa_Click();
    void cmdchiudi_Click();
    void Command1_Click();
    void Command2_Click();
    // Hands an address to the desktop; false when it was not opened.
    bool Link(const QString& URL);

    int numeroprodotti() const { return int(listino_.prodotti.size()); }
    int primoprodotto() const { return primoprodotto_; }

    QPushButton* cmdsommario = nullptr;
    QPushButton* cmdstampa = nullptr;
    QPushButton* cmdchiudi = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    ScrollBar* VScroll1 = nullptr;
    // Row r of the page is at index r, 1..10; index 0 stays empty.
    std::array<QLabel*, rows + 1> num{};
    std::array<QLabel*, rows + 1> nom{};
    std::array<QLabel*, rows + 1> argom{};
    std::array<QLabel*, rows + 1> eur{};
    std::array<QLabel*, rows + 1> off{};

private:
    guide::Listino listino_;
    int primoprodotto_ = 1;
    std::unique_ptr<clsResize> layout_;
};

} // namespace vemiro
