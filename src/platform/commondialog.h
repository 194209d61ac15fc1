#pragma once

#include "datafile.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;

namespace vemiro
{

// What an open or save dialog is asked to show.
struct FileDialogRequest {
    QString title;
    QString filter; // "name | pattern|name | pattern", as the windows write it
    int filterIndex = 1;
    QString fileName;
};

// The dialogs themselves; tests install a scripted one.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<QString> open(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> save(const FileDialogRequest& request) = 0;
    // The chosen colour, or nothing when cancelled.
    virtual std::optional<QColor> color(const QColor& initial, const QString& title) = 0;
};

FileDialogs& fileDialogs();
void setFileDialogs(FileDialogs* dialogs); // nullptr restores the real ones

// The open (or save) dialog the real dialogs run, set up but not shown.
std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, bool save);

// The folder a file dialog starts in: the chosen file's folder, or the user's documents folder
// (documentsFolder) while no file has been chosen (a bare name such as "Vemiro-dati-"); the home
// folder when that cannot be made.
QString startFolder(const FileDialogRequest& request);

// Turns "Tutti i file (*.*) | *.*|File Vemiro-dati- | Vemiro-dati-*" into Qt name filters.
// "*.*" means every file, since the data files carry no extension.
QStringList qtNameFilters(const QString& filter);

// A window's common dialog: it keeps its title, filter, index, file name and colour while the
// window is loaded, so a command that does not set them meets what the last dialog left.
class CommonDialog
{
public:
    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QColor Color = Qt::black;
    int Flags = 0;

    // Each returns false when the user cancels; FileName / Color then stay as they were.
    bool ShowOpen();
    bool ShowSave();
    // A window's "Salva": writes through `write` to `known` with no dialog, unless there is none
    // or `askAgain` is set (a clear made what is typed next possibly another document); then the
    // save dialog with `filter` at index 1, proposing `known` when there is one, so that saving
    // there again is one Enter and the dialog's replace question away. Only a write that
    // succeeded keeps the file in `known` and settles `askAgain`: after a failure, shown to the
    // user, the next save asks as this one did. False when cancelled or failed.
    using Writer = std::function<std::optional<FileError>(const QString& path)>;
    bool saveDocument(QString& known, bool& askAgain, const QString& filter, const Writer& write);
    // The colour dialog has a title of its own: DialogTitle belongs to the file dialogs.
    bool ShowColor(const QString& title);
};

} // namespace vemiro
