#pragma once

#include "docxreader.h"
#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "scripted.h"

#include <QDir>
#include <QTemporaryDir>
#include <optional>

// A printout run against a scripted desktop and message boxes, writing into a folder of its own
// (or into `subfolder` below it); the documents are read back. Only for tests whose library links
// the frame.
namespace vemiro::testing
{

class PrintoutCapture
{
public:
    explicit PrintoutCapture(const QString& subfolder = QString())
    {
        inizializza();
        documentoword::setOutputFolder(folder.path(), subfolder);
    }
    ~PrintoutCapture() { documentoword::setOutputFolder({}); }

    // The document the desktop was last asked to open, read back.
    std::optional<DocxDocument> lastDocument() const
    {
        if (desktop.documents.isEmpty())
            return std::nullopt;
        QString error;
        auto doc = DocxDocument::read(desktop.documents.last(), &error);
        if (!doc)
            qWarning("%s", qPrintable(error));
        return doc;
    }
    int filesWritten() const { return int(QDir(folder.path()).entryList(QDir::Files).size()); }

    QTemporaryDir folder;
    RecordingDesktop desktop;
    ScriptedMessageBoxes boxes;
};

} // namespace vemiro::testing
