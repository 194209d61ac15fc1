/*
 * Implements the scripted test doubles: every message box, file or colour dialog and desktop
 * request is recorded first, then answered from its queue, or by a default once the queue is
 * empty.
 */
#include "scripted.h"

namespace vemiro::testing
{

int ScriptedMessageBoxes::show(const QString& prompt, int style, const QString& title)
{
    shown << Shown{prompt, style, title};
    // Runs before any answer is dequeued, so answers it queues already apply to this box.
    if (whileShown)
        whileShown();
    if (!answers.isEmpty())
        return answers.dequeue();
    // Only the low three bits choose the button set.
    return (style & 0x7) == style::YesNo ? answerYes : answerOk;
}

QStringList ScriptedMessageBoxes::prompts() const
{
    QStringList list;
    for (const Shown& box : shown)
        list << box.prompt;
    return list;
}

std::optional<QString> ScriptedFileDialogs::open(const FileDialogRequest& request)
{
    asked << Asked{QStringLiteral("open"), request, {}};
    // A queued nullopt cancels just this one request.
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<QString> ScriptedFileDialogs::save(const FileDialogRequest& request)
{
    asked << Asked{QStringLiteral("save"), request, {}};
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<QColor> ScriptedFileDialogs::color(const QColor& initial, const QString& title)
{
    asked << Asked{QStringLiteral("color"), {title, {}, 0, {}}, initial};
    return colors.isEmpty() ? std::nullopt : colors.dequeue();
}

bool RecordingDesktop::openDocument(const QString& path)
{
    documents << path;
    return succeed;
}

bool RecordingDesktop::openUrl(const QUrl& url)
{
    urls << url;
    return succeed;
}

} // namespace vemiro::testing
