#include "form.h"

#include "controls.h"
#include "fittext.h"
#include "forms.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>

namespace vemiro
{

Form::Form(const QString& name, QWidget* parent) : QMainWindow(parent), name_(name)
{
    setObjectName(name);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
}

double Form::ScaleWidth() const
{
    settleLayout();
    return toTwips(client_->width());
}
double Form::ScaleHeight() const
{
    settleLayout();
    return toTwips(client_->height());
}

void Form::settleLayout() const
{
    // A hidden window lays its client area out only when shown; its size is asked for before
    // that (the layout object records the design size at load).
    if (QLayout* frame = layout())
        frame->activate();
}

double Form::Left() const
{
    return toTwips(pos().x());
}
double Form::Top() const
{
    return toTwips(pos().y());
}
double Form::Width() const
{
    return ScaleWidth() + frame_.width;
}

double Form::Height() const
{
    return ScaleHeight() + frame_.height;
}

void Form::setLeft(double twips)
{
    move(toPixels(twips), pos().y());
}
void Form::setTop(double twips)
{
    move(pos().x(), toPixels(twips));
}

void Form::setWidth(double twips)
{
    resize(std::max(1, toPixels(twips - frame_.width)), height());
}

void Form::setHeight(double twips)
{
    const int menu =
        menuWidget() && menuWidget()->isVisibleTo(this) ? menuWidget()->sizeHint().height() : 0;
    resize(width(), std::max(1, toPixels(twips - frame_.height)) + menu);
}

void Form::setFrameTwips(FrameTwips frame)
{
    frame_ = frame;
}

void Form::place(QWidget* control, double left, double top, double width, double height) const
{
    if (auto* line = qobject_cast<Line*>(control)) {
        line->setEnds(left, top, width, height);
        return;
    }
    control->setGeometry(pixelRect(left, top, width, height));
}

void Form::registerControl(QWidget* control)
{
    if (control->parentWidget() == nullptr)
        control->setParent(client_);
    controls_ << control;
}

QColor Form::BackColor() const
{
    return background(client_);
}

void Form::setBackColor(const QColor& color)
{
    // Only the window's own background: text boxes and buttons inherit the palette and must keep
    // their colours.
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
}

bool Form::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && !activationPending_) {
        // One call for a show and the activation that follows it; dropped if the window goes.
        activationPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                activationPending_ = false;
                if (isVisible())
                    Form_Activate();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
    // Every text shows whole at the size the controls now have.
    if (isVisible())
        fitFonts(client_);
}

void Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitFonts(client_);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window once the program lets it close; the registry runs
    // Form_Unload and may be refused.
    Forms& forms = Forms::instance();
    if (forms.mayClose(name_) && forms.unload(name_))
        event->accept();
    else
        event->ignore();
}

void Form::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    Forms::instance().windowHidden();
}

} // namespace vemiro
