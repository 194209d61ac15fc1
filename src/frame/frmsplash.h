#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/mediaplayer.h"

#include <array>

class QFrame;
class QLabel;

namespace vemiro
{

// The start-up window: identity texts, picture and music; a click opens the main menu, a key
// ends the program.
class frmSplash : public Form
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Click();
    void label_click(int index);
    void image1_click();
    void Form_KeyPress();

    // Indices 0..11; 6 and 7 do not exist.
    std::array<Label*, 12> label{};
    QLabel* Image1 = nullptr;
    QFrame* Shape1 = nullptr;
    MMControl MMControl1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clicked();
    void adattaEtichette();
};

// The name of the start-up tune's file.
inline constexpr const char* fileMusica = "Internet.mid";

} // namespace vemiro
