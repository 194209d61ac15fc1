#pragma once

#include "platform/commondialog.h"
#include "platform/desktop.h"
#include "platform/messagebox.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

namespace vemiro::testing
{

// Message boxes answered by script. Each box shown is recorded; the answers are taken in
// order, and when none is queued a Yes/No box answers Yes and any other box OK.
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };
    ScriptedMessageBoxes() { setMessageBoxes(this); }
    ~ScriptedMessageBoxes() override { setMessageBoxes(nullptr); }

    int show(const QString& prompt, int style, const QString& title) override;

    QQueue<int> answers;
    QList<Shown> shown;
    // Run while each box is up, as the events a real box lets through while it waits.
    std::function<void()> whileShown;
    QString lastPrompt() const { return shown.isEmpty() ? QString() : shown.last().prompt; }
    QStringList prompts() const;
};

// File and colour dialogs answered by script. An empty queue cancels.
class ScriptedFileDialogs : public FileDialogs
{
public:
    struct Asked {
        QString kind; // "open", "save", "color"
        FileDialogRequest request;
        QColor initialColor;
    };
    ScriptedFileDialogs() { setFileDialogs(this); }
    ~ScriptedFileDialogs() override { setFileDialogs(nullptr); }

    std::optional<QString> open(const FileDialogRequest& request) override;
    std::optional<QString> save(const FileDialogRequest& request) override;
    std::optional<QColor> color(const QColor& initial, const QString& title) override;

    QQueue<std::optional<QString>> files;
    QQueue<std::optional<QColor>> colors;
    QList<Asked> asked;
};

// A desktop that records what it was asked to open and answers as told.
class RecordingDesktop : public Desktop
{
public:
    RecordingDesktop() { setDesktop(this); }
    ~RecordingDesktop() override { setDesktop(nullptr); }
    bool openDocument(const QString& path) override;
    bool openUrl(const QUrl& url) override;

    QStringList documents;
    QList<QUrl> urls;
    bool succeed = true;
};

} // namespace vemiro::testing
