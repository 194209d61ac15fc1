#pragma once

#include "clsresize.h"
#include "platform/form.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace vemiro
{

// The main menu: nine procedures, each opening the register first and then its main window.
class scelta : public Form
{
    Q_OBJECT
public:
    explicit scelta(QWidget* parent = nullptr);
    ~scelta() override;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    void aiuto_Click();
    void guida_Click();
    void cmdesci_Click();
    void Option1_Click(int Index);
    void option1_MouseMove(int Index);
    void form_MouseMove();

    QLabel* Lb = nullptr;
    QLabel* Label61 = nullptr;
    QLabel* Label71 = nullptr;
    std::array<QRadioButton*, 10> Option1{}; // 1..9
    std::array<QLabel*, 10> Label{};         // Label1..Label9
    QPushButton* aiuto = nullptr;
    QPushButton* guida = nullptr;
    QPushButton* cmdesci = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeStatusBar();

    std::unique_ptr<clsResize> layout_;
};

} // namespace vemiro
