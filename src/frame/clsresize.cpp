#include "clsresize.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <cmath>
#include <utility>

namespace vemiro
{

namespace
{

// Which edges of a control follow the window: L, T, W, H (a line's X1, Y1, X2, Y2).
struct Edges {
    bool left = true, top = true, width = true, height = true;
};

Edges edgesOf(const QWidget* control)
{
    const QString text = tag(control).toUpper();
    if (!text.startsWith(u'@'))
        return {};
    return {text.contains(u'L'), text.contains(u'T'), text.contains(u'W'), text.contains(u'H')};
}

// Keeps the window from repainting while its controls move; released however the layout ends.
class DrawingFreeze
{
public:
    explicit DrawingFreeze(QWidget* window) : window_(window), wasEnabled_(window->updatesEnabled())
    {
        window_->setUpdatesEnabled(false);
    }
    ~DrawingFreeze() { window_->setUpdatesEnabled(wasEnabled_); }
    DrawingFreeze(const DrawingFreeze&) = delete;
    DrawingFreeze& operator=(const DrawingFreeze&) = delete;

private:
    QWidget* window_;
    bool wasEnabled_;
};

} // namespace

clsResize::~clsResize()
{
    positions_.clear();
    sourceForm_ = nullptr;
}

void clsResize::ReInitialise()
{
    RecordPositions();
}

void clsResize::RecordPositions()
{
    positions_.clear();
    if (!sourceForm_)
        return;
    designWidth_ = std::round(sourceForm_->ScaleWidth());
    designHeight_ = std::round(sourceForm_->ScaleHeight());
    for (QWidget* control : sourceForm_->controls()) {
        ControlPosition position;
        position.control = control;
        if (const auto* line = qobject_cast<const Line*>(control)) {
            position.left = std::round(line->X1());
            position.top = std::round(line->Y1());
            position.width = std::round(line->X2());
            position.height = std::round(line->Y2());
        } else {
            const QRect box = control->geometry();
            position.left = toTwips(box.x());
            position.top = toTwips(box.y());
            position.width = toTwips(box.width());
            position.height = toTwips(box.height());
        }
        positions_ << position;
    }
    needsInit_ = false;
}

void clsResize::SizeFormToScreen(int Percent)
{
    if (!sourceForm_)
        return;
    if (needsInit_)
        RecordPositions();
    const QSizeF screen = screenTwips();
    const double h = std::floor(Percent / 100.0 * screen.height());
    const double w = std::floor(Percent / 100.0 * screen.width());
    sourceForm_->setTop((screen.height() - h) / 2);
    sourceForm_->setLeft((screen.width() - w) / 2);
    sourceForm_->setHeight(h);
    sourceForm_->setWidth(w);
    ResizeControls();
}

void clsResize::ResizeControls()
{
    if (!sourceForm_ || sourceForm_->controls().isEmpty())
        return;
    if (sourceForm_->isMinimized())
        return;
    if (needsInit_) {
        RecordPositions();
        return;
    }
    DrawingFreeze freeze(sourceForm_);
    // A window recorded without an inner area gives no ratio: that direction stays as it is.
    const bool scaleX = designWidth_ > 0;
    const bool scaleY = designHeight_ > 0;
    const double rx = scaleX ? sourceForm_->ScaleWidth() / designWidth_ : 1;
    const double ry = scaleY ? sourceForm_->ScaleHeight() / designHeight_ : 1;
    for (const ControlPosition& position : std::as_const(positions_)) {
        QWidget* control = position.control;
        if (!control)
            continue;
        const Edges edges = edgesOf(control);
        double left, top, width, height;
        if (const auto* line = qobject_cast<const Line*>(control)) {
            left = line->X1();
            top = line->Y1();
            width = line->X2();
            height = line->Y2();
        } else {
            const QRect box = control->geometry();
            left = toTwips(box.x());
            top = toTwips(box.y());
            width = toTwips(box.width());
            height = toTwips(box.height());
        }
        if (edges.left && scaleX)
            left = position.left * rx;
        if (edges.top && scaleY)
            top = position.top * ry;
        if (edges.width && scaleX)
            width = position.width * rx;
        if (edges.height && scaleY)
            height = position.height * ry;
        sourceForm_->place(control, left, top, width, height);
    }
}

} // namespace vemiro
