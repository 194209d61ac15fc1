#pragma once

#include "platform/form.h"
#include "platform/forms.h"

namespace vemiro
{

// The expense window's commands that other windows run: the main menu opens an expense file
// before showing the expense or payments window, and the payments window's clear command ends
// in the expense window's. The expense window implements it.
class ExpenseCommands
{
public:
    virtual ~ExpenseCommands() = default;
    virtual void apri_Click() = 0;
    virtual void cancella_Click() = 0;
};

// The expense window, created and loaded first when it is not; nullptr while the window
// defined under its name does not implement the commands.
inline ExpenseCommands* expenseCommands()
{
    return Forms::instance().load<ExpenseCommands>(QStringLiteral("spese"));
}

} // namespace vemiro
