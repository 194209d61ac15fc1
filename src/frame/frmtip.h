#pragma once

#include "hidingform.h"
#include "platform/controls.h"

#include <QStringList>

class QLabel;
class QPushButton;

namespace vemiro
{

// The tip of the day: one tip at a time from the tips file, read once when the window loads.
class frmTip : public HidingForm
{
    Q_OBJECT
public:
    explicit frmTip(QWidget* parent = nullptr);

    void Form_Load() override;
    bool LoadTips(const QString& sFile);
    void DisplayCurrentTip();
    void cmdNextTip_Click();
    void cmdprecedente_Click();
    void cmdOK_Click();

    const QStringList& TipList() const { return TipList_; }
    int TipIndex() const { return TipIndex_; }

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    Label* lblTipText = nullptr;
    QPushButton* cmdprecedente = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void NextTip();

    QStringList TipList_;
    int TipIndex_ = 0;
};

// The name of the tips file.
inline constexpr const char* fileSuggerimenti = "SuggerimentiVemiro.TXT";

} // namespace vemiro
