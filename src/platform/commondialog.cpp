#include "commondialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

namespace vemiro
{

namespace
{

class WidgetFileDialogs : public FileDialogs
{
public:
    std::optional<QString> open(const FileDialogRequest& request) override
    {
        return run(request, QFileDialog::AcceptOpen);
    }
    std::optional<QString> save(const FileDialogRequest& request) override
    {
        return run(request, QFileDialog::AcceptSave);
    }
    std::optional<QColor> color(const QColor& initial, const QString& title) override
    {
        const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }

private:
    std::optional<QString> run(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(QApplication::activeWindow(), request.title);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog, false);
        const QStringList filters = qtNameFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            const int index = std::clamp(request.filterIndex, 1, int(filters.size()));
            dialog.selectNameFilter(filters.at(index - 1));
        }
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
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

bool CommonDialog::ShowColor()
{
    const auto chosen = fileDialogs().color(Color, DialogTitle);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

} // namespace vemiro
