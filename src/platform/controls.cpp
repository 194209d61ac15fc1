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

namespace
{

// A frame in the highlight colour along the control's edge, for a control with the focus whose
// style shows none: the arrow keys act on it.
void drawFocusFrame(QWidget* control)
{
    QPainter painter(control);
    painter.setPen(QPen(control->palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
}

} // namespace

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

// The text box of a ComboBox: while it handles a key or the loss of focus, whatever the toolkit
// makes of the typed text (it takes a text equal to an entry for a choice) is typing.
class ComboBoxText : public TextBox
{
public:
    explicit ComboBoxText(ComboBox* combo) : TextBox(combo), combo_(combo) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        typing([&] { TextBox::keyPressEvent(event); });
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        typing([&] { TextBox::focusOutEvent(event); });
    }

private:
    template <class Handler> void typing(Handler handler)
    {
        const bool outer = combo_->typing_;
        combo_->typing_ = true;
        handler();
        combo_->typing_ = outer;
    }
    ComboBox* combo_;
};

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    // A text chosen from the list or written by the program shows from its start, as in any
    // text box.
    setLineEdit(new ComboBoxText(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        if (!typing_)
            emit listChoice();
    });
}

ReadOnlyTextBox::ReadOnlyTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

bool ReadOnlyTextBox::event(QEvent* event)
{
    // Read-only, it shows no cursor: the frame around the text tells the focus.
    const bool result = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus())
        drawFocusFrame(this);
    return result;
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

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus())
        drawFocusFrame(this);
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

bool ListBox::event(QEvent* event)
{
    // The frame around the entries, which never scrolls with them.
    const bool result = QListWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus())
        drawFocusFrame(this);
    return result;
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // The item view's own handling would make the first entry current, which chooses it.
    QFrame::focusInEvent(event);
    viewport()->update();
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
