#pragma once

#include "platform/form.h"
#include "platform/forms.h"

namespace vemiro
{

// How one window runs another's commands: the commands are a small interface declared in the
// frame, the window that owns them implements it as a second base class, and callers reach it
// through the window registry by the window's name, which creates the window when needed
// (or, where a call must not create it, through Forms::ifLoaded). Tests define a stand-in window
// implementing the interface under the same name.

// The register window's commands that other windows run: the main menu and the convocation
// window open a register file, the expense window clears the register, the expense and payments
// windows show the register again after reading a file into it, and the frame warns about
// deleted data before leaving the register window. The register window implements it.
class RegisterCommands
{
public:
    virtual ~RegisterCommands() = default;
    virtual void apri_Click() = 0;
    virtual void cancella_Click() = 0;
    virtual void avvisocancellati() = 0;
    // VScroll1 set to 1, then VScroll1_Change: both grids show the register from unit 1.
    virtual void showFromFirstUnit() = 0;
};

// The register window, created and loaded first when it is not; nullptr while the window
// defined under its name does not implement the commands.
inline RegisterCommands* registerCommands()
{
    return Forms::instance().load<RegisterCommands>(QStringLiteral("dati"));
}

} // namespace vemiro
