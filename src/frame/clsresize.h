#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vemiro
{

class Form;

// Proportional layout of a window: records where each of its controls stands at design size and,
// whenever the window's client area changes, moves and sizes every control in proportion.
class clsResize
{
public:
    clsResize() = default;
    ~clsResize();
    clsResize(const clsResize&) = delete;
    clsResize& operator=(const clsResize&) = delete;

    Form* SourceForm() const { return sourceForm_; }
    void setSourceForm(Form* form) { sourceForm_ = form; }

    // Records the positions again: the current arrangement becomes the design state.
    void ReInitialise();
    // Sizes the window to Percent of the screen, centred, then lays the controls out.
    void SizeFormToScreen(int Percent);
    // Lays the controls out for the window's current client size.
    void ResizeControls();

    double DesignWidth() const { return designWidth_; }
    double DesignHeight() const { return designHeight_; }
    bool NeedsInit() const { return needsInit_; }

private:
    struct ControlPosition {
        QPointer<QWidget> control;
        double left = 0, top = 0, width = 0, height = 0; // a line's X1, Y1, X2, Y2
    };
    void RecordPositions();

    QPointer<Form> sourceForm_;
    double designWidth_ = 0;
    double designHeight_ = 0;
    QList<ControlPosition> positions_;
    bool needsInit_ = true;
};

} // namespace vemiro
