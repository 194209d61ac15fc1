#include "fittext.h"

#include "controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace vemiro
{

namespace
{

const char designFontProperty[] = "vemiroDesignFont";
const char fittedFontProperty[] = "vemiroFittedFont";

bool labelFits(const QLabel* label, const QFont& font)
{
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
        return true;
    const QFontMetrics metrics(font);
    const QRect area = labelTextArea(label, metrics);
    if (const auto leader =
            label->property("dotLeader").toBool() ? dotLeaderParts(text) : std::nullopt) {
        const int needed = metrics.horizontalAdvance(leader->first) +
                           metrics.horizontalAdvance(QStringLiteral("...")) +
                           metrics.horizontalAdvance(leader->second);
        return needed <= area.width() && metrics.height() <= area.height();
    }
    const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, std::max(1, area.width()), 1 << 20), flags, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The area a button's caption is drawn in, as the style lays the button out.
QRect buttonTextArea(const QAbstractButton* button, const QFont& font)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.fontMetrics = QFontMetrics(font);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.rect = button->rect();
    QStyle* style = button->style();
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    if (qobject_cast<const QCheckBox*>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

bool buttonFits(const QAbstractButton* button, const QFont& font)
{
    const QString text = visibleText(button->text());
    if (text.isEmpty())
        return true;
    const QFontMetrics metrics(font);
    if (const auto* wrapping = qobject_cast<const WrappingButton*>(button)) {
        const QRect area = wrapping->captionRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(1, area.width()), 1 << 20),
                                                  WrappingButton::captionFlags, button->text());
        return needed.width() <= area.width() && needed.height() <= area.height();
    }
    const QRect area = buttonTextArea(button, font);
    const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    return needed.width() <= area.width() && metrics.height() <= button->height();
}

bool groupBoxFits(const QGroupBox* box, const QFont& font)
{
    if (box->title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.fontMetrics = QFontMetrics(font);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    option.rect = box->rect();
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return label.left() >= 0 && label.right() <= box->rect().right();
}

bool hasOwnText(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QGroupBox*>(control);
}

} // namespace

bool textFits(const QWidget* control, const QFont& font)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelFits(label, font);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return buttonFits(button, font);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return groupBoxFits(box, font);
    return true;
}

void fitFont(QWidget* control)
{
    if (!hasOwnText(control))
        return;
    // A font set since the last fitting is the window's own choice: it becomes the design.
    const QVariant fitted = control->property(fittedFontProperty);
    QFont font = fitted.isValid() && fitted.value<QFont>() == control->font()
                     ? control->property(designFontProperty).value<QFont>()
                     : control->font();
    control->setProperty(designFontProperty, font);
    while (font.pointSizeF() - 0.25 >= smallestFittingPoints && !textFits(control, font))
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != control->font())
        control->setFont(font);
    control->setProperty(fittedFontProperty, font);
}

void fitFonts(QWidget* root)
{
    fitFont(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        fitFont(child);
}

QRect labelTextArea(const QLabel* label, const QFontMetrics& metrics)
{
    QRect area = label->contentsRect();
    const int margin = label->margin();
    area.adjust(margin, margin, -margin, -margin);
    // A label with a frame and no indent of its own keeps half an "x" from the framed edges.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

QString visibleText(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

std::optional<std::pair<QString, QString>> dotLeaderParts(const QString& text)
{
    static const QRegularExpression leader(QStringLiteral("^(.*?)\\.{3,}(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = leader.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::make_pair(match.captured(1), match.captured(2));
}

} // namespace vemiro
