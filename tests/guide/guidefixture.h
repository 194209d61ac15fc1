#pragma once

#include "docxreader.h"
#include "frame/designfonts.h"
#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "guide/guidewindows.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "scripted.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace vemiro::testing
{

// The guide's windows with the shipped fonts, scripted message boxes and a recording desktop;
// documents go to a temporary "Vemiro/Stampe" and saved copies to the "Vemiro" above it.
class GuideFixture
{
public:
    GuideFixture()
    {
        inizializza();
        substituteFonts();
        setDesignFont();
        defineGuideWindows();
        documentoword::setOutputFolder(folder.filePath(QStringLiteral("Vemiro/Stampe")));
    }
    ~GuideFixture() { documentoword::setOutputFolder({}); }

    QString savedPath(const QString& name) const
    {
        return folder.filePath(QStringLiteral("Vemiro/") + name);
    }

    // The document the desktop was last asked to open, read back.
    DocxDocument lastDocument() const
    {
        if (desktop.documents.isEmpty())
            qFatal("no document was opened");
        QString error;
        const auto doc = DocxDocument::read(desktop.documents.last(), &error);
        if (!doc)
            qFatal("%s", qPrintable(error));
        return *doc;
    }

    void reset()
    {
        Forms::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes.shown.clear();
        boxes.answers.clear();
        desktop.documents.clear();
        desktop.urls.clear();
        desktop.succeed = true;
    }

    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
    RecordingDesktop desktop;
};

} // namespace vemiro::testing
