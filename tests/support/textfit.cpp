#include "textfit.h"

#include "platform/controls.h"
#include "platform/designfonts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace vemiro::testing
{

namespace
{

QString describe(const QWidget* control, const QString& reason, const QString& text)
{
    QString name = control->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(control->metaObject()->className());
    const QWidget* window = control->window();
    return QStringLiteral("%1/%2: %3 '%4'").arg(window->objectName(), name, reason, text);
}

QString checkLabel(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull())
        return {};
    if (label->textFormat() == Qt::AutoText)
        return describe(label, QStringLiteral("may be read as markup"), text);
    if (label->textFormat() != Qt::PlainText)
        return {};
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // As the label draws: half an "x" from framed edges unless it has an indent of its own.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        area.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    static const QRegularExpression leader(QStringLiteral("^(.*?)\\.{3,}(.*)$"));
    const QRegularExpressionMatch parts = leader.match(text);
    if (label->property("dotLeader").toBool() && parts.hasMatch()) {
        const int width = metrics.horizontalAdvance(parts.captured(1) + QStringLiteral("...") +
                                                    parts.captured(2));
        if (width > area.width() || metrics.height() > area.height())
            return describe(label,
                            QStringLiteral("line %1x%2 in %3x%4")
                                .arg(width)
                                .arg(metrics.height())
                                .arg(area.width())
                                .arg(area.height()),
                            text);
        return {};
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(1, area.width()), 100000),
                                              label->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
    if (needed.width() > area.width() || needed.height() > area.height())
        return describe(label,
                        QStringLiteral("needs %1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(area.width())
                            .arg(area.height()),
                        text);
    return {};
}

QString checkButton(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    if (const auto* wrapping = qobject_cast<const WrappingButton*>(button)) {
        // Its caption wraps inside the button.
        const QRect area = wrapping->captionRect();
        const QRect needed =
            button->fontMetrics().boundingRect(QRect(0, 0, std::max(1, area.width()), 100000),
                                               WrappingButton::captionFlags, button->text());
        if (needed.width() > area.width() || needed.height() > area.height())
            return describe(button,
                            QStringLiteral("needs %1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(area.width())
                                .arg(area.height()),
                            button->text());
        return {};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    const QRect area = button->style()->subElementRect(element, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    if (needed.width() > area.width() || metrics.height() > button->height())
        return describe(button,
                        QStringLiteral("needs %1 in %2").arg(needed.width()).arg(area.width()),
                        button->text());
    return {};
}

QString checkGroupBox(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    option.rect = box->rect();
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (label.left() < 0 || label.right() > box->rect().right())
        return describe(box, QStringLiteral("caption wider than the frame"), box->title());
    return {};
}

// A text measured in a font the system chose in place of ours says nothing of another machine.
QString checkFamily(const QWidget* control, const QString& text)
{
    if (text.isEmpty())
        return {};
    const QString family = drawnFamily(control->font());
    if (screenFamilies().contains(family))
        return {};
    return describe(control, QStringLiteral("drawn in %1, not a font of the program").arg(family),
                    text);
}

QString shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return {};
}

QString check(const QWidget* control)
{
    if (const QString fault = checkFamily(control, shownText(control)); !fault.isEmpty())
        return fault;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return checkLabel(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return checkButton(button);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return checkGroupBox(box);
    return {};
}

} // namespace

QString drawnFamily(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    // Qt adds the foundry to a family that several font files provide: "URW Gothic [urw]".
    return family.left(family.indexOf(QStringLiteral(" [")));
}

QStringList textsCut(const QWidget* root)
{
    QStringList cut;
    QList<const QWidget*> controls{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        controls << child;
    for (const QWidget* control : controls) {
        if (control != root && !control->isVisibleTo(root))
            continue;
        const QString fault = check(control);
        if (!fault.isEmpty())
            cut << fault;
    }
    return cut;
}

QStringList menuEntriesHidden(const QWidget* window)
{
    QStringList hidden;
    const auto* main = qobject_cast<const QMainWindow*>(window);
    if (!main || !main->menuWidget())
        return hidden;
    const auto* bar = qobject_cast<const QMenuBar*>(main->menuWidget());
    if (!bar)
        return hidden;
    QList<const QMenuBar*> bars{bar};
    if (const auto* corner = qobject_cast<const QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner)))
        bars << corner;
    for (const QMenuBar* each : bars) {
        for (QAction* action : each->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QRect place = each->actionGeometry(action);
            if (place.isEmpty() || place.right() >= each->width())
                hidden << window->objectName() + u'/' + action->text().trimmed();
        }
    }
    if (const QWidget* corner = bar->cornerWidget(Qt::TopRightCorner)) {
        const QRect place(corner->mapTo(window, QPoint(0, 0)), corner->size());
        if (!corner->isVisibleTo(window) || !window->rect().contains(place))
            hidden << window->objectName() + QStringLiteral("/corner widget");
    }
    return hidden;
}

} // namespace vemiro::testing
