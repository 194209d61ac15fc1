#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

namespace vemiro
{

// What the old platform's caption, borders and menu bar add to a window's client area, in twips
// (15 a pixel). The design sizes in the program's tables count them, so every window takes its
// outer size from here.
struct FrameTwips {
    double width;
    double height;
};

namespace windowborders
{
// A caption bar of 19 pixels: 285 twips.
inline constexpr double captionHeight = 285;
// A one-line menu bar of 19 pixels: 285 twips. On screen the real menu bar's own height takes
// its place (Form::setHeight), so this is only what the design sizes assumed.
inline constexpr double menuBarHeight = 285;
// A sizable window: a 4-pixel border on each side (8 pixels: 120 twips) and the caption.
inline constexpr FrameTwips sizable{120, captionHeight + 120};
// A fixed dialog: a 3-pixel border on each side (6 pixels: 90 twips) and the caption.
inline constexpr FrameTwips fixedDialog{90, captionHeight + 90};
// A fixed dialog border without a caption (the start-up window).
inline constexpr FrameTwips fixedBorderOnly{90, 90};
// A sizable window with a menu bar under its caption (the nine main windows).
inline constexpr FrameTwips sizableWithMenu{sizable.width, sizable.height + menuBarHeight};
} // namespace windowborders

// A window of the program. Its controls stand in the client area at positions given in twips;
// its outer size in twips is the client size plus the caption, borders and menu bar that the
// window's own tables imply (frameTwips).
class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);

    const QString& name() const { return name_; }
    QWidget* client() const { return client_; }

    // Client area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Outer geometry in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);

    // What the outer size adds to the client area: one of windowborders.
    void setFrameTwips(FrameTwips frame);

    // Places a control of the client area, in twips, and adds it to the window's controls.
    template <class W> W* add(W* control, double left, double top, double width, double height)
    {
        place(control, left, top, width, height);
        registerControl(control);
        return control;
    }
    void place(QWidget* control, double left, double top, double width, double height) const;
    void registerControl(QWidget* control);
    // The window's controls in the order they were added; the layout class scales them.
    const QList<QWidget*>& controls() const { return controls_; }

    QColor BackColor() const;
    void setBackColor(const QColor& color);

    // The window's set-up, run once each time it is loaded.
    virtual void Form_Load() {}
    // Run after every change of the window's size.
    virtual void Form_Resize() {}
    // Run when the window is unloaded; setting cancel refuses the unload.
    virtual void Form_Unload(int& cancel) { Q_UNUSED(cancel); }
    // Run each time the window comes in sight or becomes the active window, once the event that
    // brought it there is over, so that it may show a message box.
    virtual void Form_Activate() {}

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void settleLayout() const;

    QString name_;
    QWidget* client_;
    QList<QWidget*> controls_;
    FrameTwips frame_ = windowborders::sizable;
    bool activationPending_ = false;
};

} // namespace vemiro
