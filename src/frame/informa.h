#pragma once

#include "hidingform.h"

class QLabel;
class QPushButton;

namespace vemiro
{

class Line;

// The about box.
class informa : public HidingForm
{
    Q_OBJECT
public:
    explicit informa(QWidget* parent = nullptr);

    void Form_Load() override;
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    Line* Line3 = nullptr;
    QPushButton* cmdOK = nullptr;
};

// "edizione professionale - versione " with the version and the years from the first edition to
// the last update.
QString rigaVersione(const QString& versione, const QString& dataprimaedizione,
                     const QString& dataaggiornamento);

} // namespace vemiro
