#include "commondialog.h"

#include "datafile.h"
#include "messagebox.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace vemiro
{

namespace
{

class WidgetFileDialogs : public FileDialogs
{
public:
    std::optional<QString> open(const FileDialogRequest& request) override
    {
        return run(request, false);
    }
    std::optional<QString> save(const FileDialogRequest& request) override
    {
        return run(request, true);
    }
    std::optional<QColor> color(const QColor& initial, const QString& title) override
    {
        const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }

private:
    std::optional<QString> run(const FileDialogRequest& request, bool save)
    {
        const auto dialog = makeFileDialog(request, save);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }
};

// The toolkit's file list writes sizes and dates in the system's locale, whatever the program's;
// this one writes them in the program's own (Italian): "1,46 KiB", "14/12/26 19:30".
class FileListInProgramLocale : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case sizeColumn:
            if (files->isDir(source))
                break;
            return QLocale().formattedDataSize(files->size(source));
        case dateColumn:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int sizeColumn = 1;
    static constexpr int dateColumn = 3;
};

WidgetFileDialogs realDialogs;
FileDialogs* current = &realDialogs;

} // namespace

FileDialogs& fileDialogs()
{
    return *current;
}

void setFileDialogs(FileDialogs* dialogs)
{
    current = dialogs ? dialogs : &realDialogs;
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, bool save)
{
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), request.title);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        const int index = std::clamp(request.filterIndex, 1, int(filters.size()));
        dialog->selectNameFilter(filters.at(index - 1));
    }
    dialog->setProxyModel(new FileListInProgramLocale(dialog.get()));
    dialog->setDirectory(startFolder(request));
    if (!request.fileName.isEmpty())
        dialog->selectFile(QFileInfo(request.fileName).fileName());
    return dialog;
}

QString startFolder(const FileDialogRequest& request)
{
    const QFileInfo chosen(request.fileName);
    if (chosen.isAbsolute() && chosen.dir().exists())
        return chosen.absolutePath();
    const QString documents = documentsFolder();
    if (QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QStringList qtNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts.at(i + 1).trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        result << parts.at(i).trimmed() + QStringLiteral(" (") + pattern + u')';
    }
    return result;
}

bool CommonDialog::ShowOpen()
{
    const auto chosen = fileDialogs().open({DialogTitle, Filter, FilterIndex, FileName});
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

bool CommonDialog::ShowSave()
{
    const auto chosen = fileDialogs().save({DialogTitle, Filter, FilterIndex, FileName});
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

bool CommonDialog::saveDocument(QString& known, bool& askAgain, const QString& filter,
                                const Writer& write)
{
    QString path = known;
    if (known.isEmpty() || askAgain) {
        if (!known.isEmpty())
            FileName = known;
        Filter = filter;
        FilterIndex = 1;
        if (!ShowSave())
            return false;
        path = FileName;
    }
    if (const std::optional<FileError> error = write(path)) {
        msgbox(error->message, style::Critical);
        return false;
    }
    known = path;
    askAgain = false;
    return true;
}

bool CommonDialog::ShowColor(const QString& title)
{
    const auto chosen = fileDialogs().color(Color, title);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

} // namespace vemiro
