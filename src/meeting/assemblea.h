#pragma once

#include "frame/finestraprincipale.h"

#include <QString>

#include <array>

class QLabel;

namespace vemiro
{

class WrappingButton;

// The majorities window (window 5): fifteen buttons, each showing the majority the law requires
// for one kind of decision, the printout of all fifteen and the way to the convocation window.
class assemblea : public finestraprincipale
{
    Q_OBJECT
public:
    explicit assemblea(QWidget* parent = nullptr);
    ~assemblea() override;

    void Form_Load() override;
    void cmd_Click(int Index);
    void stampa_Click();
    void convoca_Click();

    // Answers 1 to 15; place 0 is never used.
    std::array<QString, 16> maggioranza;

    QLabel* Label7 = nullptr;
    std::array<WrappingButton*, 16> cmd{}; // 1 to 15
    static constexpr const char* titolonormativa = "Vemiro - Normativa di riferimento";

private:
    void passoiniziale();
};

} // namespace vemiro
