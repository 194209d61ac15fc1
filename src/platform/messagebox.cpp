#include "messagebox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace vemiro
{

namespace
{

class WidgetMessageBoxes : public MessageBoxes
{
public:
    int show(const QString& prompt, int style, const QString& title) override
    {
        const auto box = makeMessageBox(prompt, style, title);
        box->exec();
        if ((style & 0x7) != style::YesNo)
            return answerOk;
        QAbstractButton* clicked = box->clickedButton();
        return clicked && box->buttonRole(clicked) == QMessageBox::NoRole ? answerNo : answerYes;
    }
};

WidgetMessageBoxes realBoxes;
MessageBoxes* current = &realBoxes;
QString appTitle = QStringLiteral("Vemiro");

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case style::Critical:
        return QMessageBox::Critical;
    case style::Question:
        return QMessageBox::Question;
    case style::Exclamation:
        return QMessageBox::Warning;
    case style::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int titleBarWidth(const QString& title)
{
    // The window manager draws the caption in its own, usually larger, bold font and puts its
    // buttons beside it: measure generously so that no caption is elided.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() < 11)
        font.setPointSizeF(11);
    constexpr int buttonsAndMargins = 150;
    return QFontMetrics(font).horizontalAdvance(title) + buttonsAndMargins;
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& prompt, int style, const QString& title)
{
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(title);
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Prompts carry file names and typed texts: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(iconOf(style));
    if ((style & 0x7) == style::YesNo) {
        QPushButton* yes = box->addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        QPushButton* no = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box->setDefaultButton((style & style::SecondDefault) ? no : yes);
        box->setEscapeButton(no);
    } else {
        QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    // The box sizes itself to its text; a row as wide as the caption keeps the caption whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(
            new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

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
