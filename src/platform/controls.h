#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

namespace vemiro
{

// The layout tag of a control ("@LT" moves it without resizing it; see the layout class).
void setTag(QWidget* control, const QString& tag);
QString tag(const QWidget* control);

void setBackground(QWidget* control, const QColor& color);
void setForeground(QWidget* control, const QColor& color);
QColor background(const QWidget* control);

// A label of the program's windows. Its text is plain text, never markup: labels show names
// typed by the user and lines read from files. Whenever its text or size changes its font is
// fitted so the text shows whole (fittext.h). With a dot leader, a scale line such as
// "1) camere......1,00" shows its item on the left and its value on the right, joined by as
// many dots as the width holds, so the value is always seen.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString& text = {}, QWidget* parent = nullptr);
    explicit Label(QWidget* parent) : Label(QString(), parent) {}

    // Sets the text and fits the font to it.
    void setText(const QString& text);

    void setDotLeader(bool on);
    bool dotLeader() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    QString fittedText_;
};

// A line drawn between two points, in twips of its window's client area.
class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setEnds(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A text box. Its change handler runs for program writes exactly as for typing, only when the
// text differs, and nested when the handler itself writes: connect with onChange(), which
// reads nothing from the signal, so a handler always reads the text as it stands. A text the
// program writes shows from its start; the user's typing keeps the cursor where it is.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    template <class Handler> void onChange(Handler handler)
    {
        connect(
            this, &QLineEdit::textChanged, this, [handler](const QString&) { handler(); },
            Qt::DirectConnection);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs one of the user's ways of editing, marked as such.
    template <class Handler> void edit(Handler handler)
    {
        const bool outer = editing_;
        editing_ = true;
        handler();
        editing_ = outer;
    }
    bool editing_ = false;
};

// A combo box whose text the user types or chooses from its list. Typed text stays as typed: no
// completion, nothing added to the list. listChoice() comes only when an entry of the list is
// chosen (mouse, arrow keys, wheel), never for typing: neither Enter nor leaving the box makes a
// typed text that matches an entry a choice.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

signals:
    void listChoice();

private:
    friend class ComboBoxText;
    bool typing_ = false;
};

// A multi-line, read-only text box with a vertical scroll bar. It hands back exactly the text it
// was given, line ends included (CR LF, CR or LF), and shows each line end as a line break. With
// the focus, which lets the keys scroll it, it shows a frame.
class ReadOnlyTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ReadOnlyTextBox(QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }

protected:
    bool event(QEvent* event) override;

private:
    QString text_;
};

// A vertical scroll bar as the program's windows use it: no tracking while the thumb is dragged,
// the change handler runs on every change of value. A change handler may ask a question in a
// modal window: the arrow or page area held down then stops stepping, since its button going
// up is seen by the question and not by the scroll bar. It takes the focus from the keyboard
// and the mouse, and shows it with a frame, which the style does not draw: the arrow keys then
// change its value.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    void setRange(int min, int max, int smallChange, int largeChange);
    // Whether an arrow or the page area is held down and steps again and again.
    bool isRepeating() const { return repeatAction() != SliderNoAction; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releaseHeldPart();
};

// A list box as the program's windows use it: no entry is chosen until the user chooses one.
// Taking the focus leaves it so (the toolkit would make the first entry current on its own);
// the arrow keys then start from the first entry. With the focus it shows a frame, as nothing
// in it may be current.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// A command button whose caption wraps over several lines, centred, as a graphical button of
// the program's platform shows a long caption; text() is the whole caption.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // Where the caption is drawn inside the button.
    QRect captionRect() const;
    static constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vemiro
