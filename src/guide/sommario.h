#pragma once

#include "platform/form.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace vemiro
{

class clsResize;

// The contents of the guide: seventeen entries that open the fifteen chapters, the tips and the
// price list, and the export of the whole guide.
class sommario : public Form
{
    Q_OBJECT
public:
    static constexpr int entryCount = 17;

    explicit sommario(QWidget* parent = nullptr);
    ~sommario() override;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // Opens entry 1..17; any other index opens entry 1.
    void puls_Click(int Index);
    void lbl_Mousedown(int Index);
    void lbl_MouseUp(int Index);
    void lbl_MouseMove(int Index);
    void form_MouseMove();
    void cmdStampa_Click();
    void cmdchiudi_Click();
    void esco_Click();

    QLabel* Label1 = nullptr;
    // Entry k is at index k; index 0 stays empty.
    std::array<QPushButton*, entryCount + 1> puls{};
    std::array<QLabel*, entryCount + 1> lbl{};
    QPushButton* cmdstampa = nullptr;
    QPushButton* cmdchiudi = nullptr;
    QPushButton* esco = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void togligrassetto();
    int entryOf(QObject* watched) const;

    std::unique_ptr<clsResize> layout_;
};

// The window each contents entry opens, by entry 1..17.
QString sommarioEntryWindow(int entry);

} // namespace vemiro
