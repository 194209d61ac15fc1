#include "controls.h"

#include "fittext.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vemiro
{

void setTag(QWidget* control, const QString& tag)
{
    control->setProperty("Tag", tag);
}

QString tag(const QWidget* control)
{
    return control->property("Tag").toString();
}

void setBackground(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void setForeground(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

QColor background(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

Label::Label(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    fit();
}

void Label::setDotLeader(bool on)
{
    setProperty("dotLeader", on);
    // The value keeps a little room from the right edge, as the item has from the left.
    setContentsMargins(0, 0, on ? 2 : 0, 0);
    fit();
    update();
}

bool Label::dotLeader() const
{
    return property("dotLeader").toBool();
}

void Label::fit()
{
    fittedText_ = text();
    fitFont(this);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void Label::paintEvent(QPaintEvent* event)
{
    // A text set through the base class has not been fitted yet.
    if (text() != fittedText_)
        fit();
    const auto parts = dotLeader() ? dotLeaderParts(text()) : std::nullopt;
    if (!parts) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QFontMetrics metrics = fontMetrics();
    const QRect area = labelTextArea(this, metrics);
    const int left = metrics.horizontalAdvance(parts->first);
    const int right = metrics.horizontalAdvance(parts->second);
    const int dot = std::max(1, metrics.horizontalAdvance(u'.'));
    const int dots = std::max(0, (area.width() - left - right) / dot);
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const int flags = int(vertical ? vertical : Qt::AlignVCenter) | Qt::TextSingleLine;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, flags | Qt::AlignLeft, parts->first + QString(dots, u'.'));
    painter.drawText(area, flags | Qt::AlignRight, parts->second);
}

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const QRect box =
        pixelRect(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    setGeometry(box.adjusted(0, 0, 1, 1));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(toPixels(x1_), toPixels(y1_)) - origin,
                     QPoint(toPixels(x2_), toPixels(y2_)) - origin);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // A text the program writes into a box the user is not typing in shows from its start, as
    // a text read from a file or set by the window is read from the left; the toolkit would
    // leave the cursor at its end and show only its tail when it is longer than the box.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!editing_)
            setCursorPosition(0);
    });
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    edit([&] { QLineEdit::keyPressEvent(event); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    edit([&] { QLineEdit::inputMethodEvent(event); });
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    edit([&] { QLineEdit::contextMenuEvent(event); });
}

void TextBox::dropEvent(QDropEvent* event)
{
    edit([&] { QLineEdit::dropEvent(event); });
}

ReadOnlyTextBox::ReadOnlyTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void ReadOnlyTextBox::setText(const QString& text)
{
    text_ = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    setPlainText(shown);
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::setRange(int min, int max, int smallChange, int largeChange)
{
    setMinimum(min);
    setMaximum(max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
}

void ScrollBar::showEvent(QShowEvent* event)
{
    // A modal window blocks the scroll bar's whole window, which alone is told of it.
    window()->removeEventFilter(this);
    window()->installEventFilter(this);
    QScrollBar::showEvent(event);
}

bool ScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        releaseHeldPart();
    return QScrollBar::eventFilter(watched, event);
}

void ScrollBar::releaseHeldPart()
{
    if (!isRepeating())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
}

QRect WrappingButton::captionRect() const
{
    return rect().adjusted(3, 2, -3, -2);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionRect(), captionFlags, text());
}

} // namespace vemiro
