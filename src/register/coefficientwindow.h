#pragma once

#include "coefficientsheets.h"
#include "platform/form.h"

#include <memory>

class QLabel;
class QPushButton;

namespace vemiro
{

class clsResize;

// A read-only card with the scale of one coefficient. The seven windows (coeffdestinazione,
// coeffpiano, coefforientamento, coeffprospetto, coeffluminosità, coeffglobale, coeffvolume)
// differ only in their sheet.
class coefficientwindow : public Form
{
    Q_OBJECT
public:
    explicit coefficientwindow(const CoefficientSheet& sheet, QWidget* parent = nullptr);
    ~coefficientwindow() override;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void chiudo_Click();

    QLabel* titolo = nullptr;
    QPushButton* chiudo = nullptr;

private:
    std::unique_ptr<clsResize> layout_;
};

// Registers the seven windows' factories under their names.
void defineCoefficientWindows();

} // namespace vemiro
