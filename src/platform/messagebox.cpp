#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vemiro
{

namespace
{

class WidgetMessageBoxes : public MessageBoxes
{
public:
    int show(const QString& prompt, int style, const QString& title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        QString text = prompt;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        box.setText(text);
        switch (style & 0x70) {
        case style::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case style::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case style::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case style::Information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        if ((style & 0x7) == style::YesNo) {
            QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
            box.setDefaultButton((style & style::SecondDefault) ? no : yes);
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == no ? answerNo : answerYes;
        }
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return answerOk;
    }
};

WidgetMessageBoxes realBoxes;
MessageBoxes* current = &realBoxes;
QString appTitle = QStringLiteral("Vemiro");

} // namespace

MessageBoxes& messageBoxes()
{
    return *current;
}

void setMessageBoxes(MessageBoxes* boxes)
{
    current = boxes ? boxes : &realBoxes;
}

void setApplicationTitle(const QString& title)
{
    appTitle = title;
}

int msgbox(const QString& prompt, int style, const QString& title)
{
    return current->show(prompt, style, title.isEmpty() ? appTitle : title);
}

} // namespace vemiro
