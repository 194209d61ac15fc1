#pragma once

#include "hidingform.h"

class QLabel;
class QPushButton;

namespace vemiro
{

class Line;

// The support box: the maker's contact data (settings of the build) and the support rules.
class supportoclienti : public HidingForm
{
    Q_OBJECT
public:
    explicit supportoclienti(QWidget* parent = nullptr);

    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace vemiro
