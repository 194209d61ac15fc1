#include "coefficientwindow.h"

#include "frame/clsresize.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace vemiro
{

namespace
{

constexpr double designWidth = 9600;
constexpr double designHeight = 3705;

Label* makeLabel(const QString& name, const QString& caption)
{
    auto* label = new Label(caption);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(label, yellow);
    return label;
}

} // namespace

coefficientwindow::coefficientwindow(const CoefficientSheet& sheet, QWidget* parent)
    : Form(sheet.formName, parent)
{
    setWindowTitle(sheet.caption);
    setFrameTwips(windowborders::sizable);
    setWidth(designWidth);
    setHeight(designHeight);

    titolo = makeLabel(QStringLiteral("titolo"),
                       QStringLiteral("Criteri di valutazione dei coefficienti (Circ.Min.LL.PP. "
                                      "n.12480 del 23/3/1966)"));
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setWordWrap(true);
    titolo->setFont(sansSerifFont(9.75, true));
    setForeground(titolo, darkBlue);
    add(titolo, 360, 240, 8775, 375);

    for (const CoefficientLabel& entry : sheet.labels) {
        Label* label = makeLabel(entry.name, entry.caption);
        switch (entry.kind) {
        case CoefficientLabel::Note:
            label->setWordWrap(true);
            break;
        case CoefficientLabel::ScaleRow:
            // One line whose value is always seen, whatever the width.
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setDotLeader(true);
            break;
        case CoefficientLabel::Heading:
            label->setFont(sansSerifFont(8.25, true));
            break;
        }
        add(label, entry.left, entry.top, entry.width, entry.height);
    }

    chiudo = namedButton(QStringLiteral("chiudo"), QStringLiteral("&chiudi"),
                         QStringLiteral("cliccare per chiudere la finestra dei coefficienti di ") +
                             sheet.subject);
    add(chiudo, 8040, 2880, 1095, 375);
    connect(chiudo, &QPushButton::clicked, this, [this] { chiudo_Click(); });
}

coefficientwindow::~coefficientwindow() = default;

void coefficientwindow::Form_Load()
{
    layout_ = std::make_unique<clsResize>();
    layout_->setSourceForm(this);
    layout_->SizeFormToScreen(75);
    setHeight(designHeight);
    setWidth(designWidth);
}

void coefficientwindow::Form_Resize()
{
    if (layout_)
        layout_->ResizeControls();
}

void coefficientwindow::Form_Unload(int&)
{
    layout_.reset();
}

// Unloading destroys the window; the deletion waits for the click to return.
void coefficientwindow::chiudo_Click()
{
    Forms::instance().unload(name());
}

void defineCoefficientWindows()
{
    for (const CoefficientSheet& sheet : coefficientSheets())
        Forms::instance().define(sheet.formName, [&sheet] { return new coefficientwindow(sheet); });
}

} // namespace vemiro
