#pragma once

#include "platform/forms.h"

#include <QCoreApplication>
#include <QEvent>

namespace vemiro::testing
{

// Unloads every window and lets the toolkit destroy them now, so that the next test starts with
// none loaded.
inline void unloadAllWindows()
{
    Forms::instance().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vemiro::testing
