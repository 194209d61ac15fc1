#pragma once

#include "docxreader.h"
#include "guide/guidewindows.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "printoutcapture.h"
#include "unloading.h"

#include <QCoreApplication>
#include <QTest>

namespace vemiro::testing
{

// The guide's windows with the shipped fonts, scripted message boxes and a recording desktop;
// documents go to a temporary "Vemiro/Stampe" and saved copies to the "Vemiro" above it.
class GuideFixture : public PrintoutCapture
{
public:
    GuideFixture() : PrintoutCapture(QStringLiteral("Vemiro/Stampe")) { defineGuideWindows(); }

    QString savedPath(const QString& name) const
    {
        return folder.filePath(QStringLiteral("Vemiro/") + name);
    }

    void reset()
    {
        unloadAllWindows();
        boxes.shown.clear();
        boxes.answers.clear();
        desktop.documents.clear();
        desktop.urls.clear();
        desktop.succeed = true;
    }
};

} // namespace vemiro::testing
