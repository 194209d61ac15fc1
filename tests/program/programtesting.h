#pragma once

#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "programsetup.h"
#include "programwindows.h"

#include <QApplication>
#include <QTest>

namespace vemiro
{

// The program's real windows, set up as the program sets them up, with silent music.
inline void prepareProgramWindows()
{
    prepareApplication(*qApp);
    static SilentMidiBackends players;
    setMidiBackends(&players);
    defineProgramWindows();
}

// One data row per window the program defines, so that a window added later is held to the
// same test.
inline void addRowPerWindow()
{
    QTest::addColumn<QString>("window");
    for (const QString& name : Forms::instance().definedNames())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace vemiro
