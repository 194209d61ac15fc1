#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

namespace vemiro
{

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

    // What the outer size adds to the client area (caption, borders, menu bar), in twips.
    void setFrameTwips(double width, double height);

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void settleLayout() const;

    QString name_;
    QWidget* client_;
    QList<QWidget*> controls_;
    double frameWidth_ = 120;
    double frameHeight_ = 405;
};

} // namespace vemiro
