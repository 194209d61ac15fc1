#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace vemiro
{

// Message box styles: buttons + icon + default button, as the program's code numbers them.
namespace style
{
inline constexpr int OkOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int SecondDefault = 256;
} // namespace style

// Answers.
inline constexpr int answerOk = 1;
inline constexpr int answerYes = 6;
inline constexpr int answerNo = 7;

// Shows message boxes; tests install a scripted one so that nothing modal blocks them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const QString& prompt, int style, const QString& title) = 0;
};

// The message boxes in use (by default the real ones) and the way to replace them.
MessageBoxes& messageBoxes();
void setMessageBoxes(MessageBoxes* boxes); // nullptr restores the real ones

// The title a box shows when given none.
void setApplicationTitle(const QString& title);

// The width a window needs so that the window manager shows its caption whole, in pixels.
int titleBarWidth(const QString& title);

// The box the real message boxes show, built but not shown: plain text, at least as wide as
// its caption needs.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& prompt, int style, const QString& title);

// Shows a message box; CR and CR LF in the prompt break lines. An empty title shows the
// program's name. Returns the answer (answerOk, answerYes, answerNo).
int msgbox(const QString& prompt, int style = style::OkOnly, const QString& title = {});

} // namespace vemiro
