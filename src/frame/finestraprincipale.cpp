#include "finestraprincipale.h"

#include "esciprogramma.h"
#include "frametables.h"
#include "menushortcuts.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "printoutsteps.h"
#include "windowstyle.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace vemiro
{

namespace
{

// Design sizes in twips: the outer size the set-up gives, and the client area inside it.
constexpr double outerWidth = 9600;
constexpr double outerHeight = 6825;
constexpr FrameTwips borders = windowborders::sizableWithMenu;
constexpr double clientWidth = outerWidth - borders.width;
constexpr double clientHeight = outerHeight - borders.height;
static_assert(clientWidth == 9480 && clientHeight == 6135);

QString handlerOf(const frame::MenuItemSpec& spec)
{
    return spec.handler.isEmpty() ? spec.name + QStringLiteral("_Click") : spec.handler;
}

} // namespace

GuidanceLine finestraprincipale::lineaguida()
{
    return {[this] { return passo->text(); }, [this](const QString& text) { impostapasso(text); }};
}

QString finestraprincipale::windowName(int numerofinestra)
{
    return frame::windowSpec(numerofinestra).form;
}

finestraprincipale::finestraprincipale(int numerofinestra, QWidget* parent)
    : Form(frame::windowSpec(numerofinestra).form, parent), numerofinestra_(numerofinestra)
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    setWindowTitle(spec.caption);
    setFrameTwips(borders);
    buildMenus();
    buildToolBar();
    buildBottomRow();
    registerFrameHandlers();
    CommonDialog1.FileName = spec.startFileName;
    switch (spec.startColour) {
    case frame::StartColour::ButtonFace:
        background_.reset();
        break;
    case frame::StartColour::LightGrey:
        background_ = QColor(0xC0, 0xC0, 0xC0);
        break;
    case frame::StartColour::DarkGrey:
        background_ = QColor(0x80, 0x80, 0x80);
        break;
    }
    applyBackground();
    // The design size, so that the layout object records the controls where the tables put them.
    const int menu = menuBar()->sizeHint().height();
    resize(toPixels(clientWidth), toPixels(clientHeight) + menu);
    client()->resize(toPixels(clientWidth), toPixels(clientHeight));
    frame::giveMenuShortcutsPriority();
}

finestraprincipale::~finestraprincipale() = default;

void finestraprincipale::buildMenus()
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    const std::function<void(QMenu*, const std::vector<frame::MenuItemSpec>&)> fill =
        [&](QMenu* menu, const std::vector<frame::MenuItemSpec>& items) {
            for (const frame::MenuItemSpec& entry : items) {
                if (entry.name.isEmpty()) {
                    menu->addSeparator();
                    continue;
                }
                QAction* action;
                if (!entry.items.empty()) {
                    QMenu* sub = menu->addMenu(entry.caption);
                    fill(sub, entry.items);
                    action = sub->menuAction();
                } else {
                    action = menu->addAction(entry.caption);
                    const QString handler = handlerOf(entry);
                    const bool checked = entry.checked;
                    if (checked) {
                        action->setCheckable(true);
                        action->setChecked(true);
                    }
                    if (entry.enabled)
                        namedHandlers_ << handler;
                    connect(action, &QAction::triggered, this, [this, action, handler, checked] {
                        // The marks never change.
                        action->setChecked(checked);
                        run(handler);
                    });
                }
                if (!entry.shortcut.isEmpty())
                    action->setShortcut(QKeySequence(entry.shortcut));
                action->setObjectName(entry.name);
                action->setEnabled(entry.enabled);
                menuItems_.insert(entry.name, action);
            }
        };
    for (const frame::MenuSpec& spec_menu : spec.menus) {
        QMenu* menu = menuBar()->addMenu(spec_menu.caption);
        menu->menuAction()->setObjectName(spec_menu.name);
        menuItems_.insert(spec_menu.name, menu->menuAction());
        fill(menu, spec_menu.items);
    }
    // The last menu has no items: a click on it runs its command. It stands at the right end
    // of the menu bar, in sight however many menus come before it.
    auto* numberBar = new QMenuBar(menuBar());
    numberBar->setObjectName(QStringLiteral("numberBar"));
    QAction* number = numberBar->addAction(spec.numberMenuCaption);
    menuBar()->setCornerWidget(numberBar, Qt::TopRightCorner);
    number->setObjectName(QStringLiteral("finestra"));
    menuItems_.insert(QStringLiteral("finestra"), number);
    namedHandlers_ << QStringLiteral("finestra_Click");
    connect(number, &QAction::triggered, this, [this] { run(QStringLiteral("finestra_Click")); });
}

void finestraprincipale::buildToolBar()
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    Toolbar1 = new QToolBar(client());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 23));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Twenty buttons must fit the design width of 632 pixels.
    Toolbar1->setContentsMargins(0, 0, 0, 0);
    Toolbar1->layout()->setSpacing(0);
    add(Toolbar1, 0, 0, clientWidth, 510);
    static const QStringList keys = {QStringLiteral("apri"), QStringLiteral("salva"),
                                     QStringLiteral("eliminare")};
    for (int index = 1; index <= 20; ++index) {
        const auto tip = spec.toolTips.find(index);
        const auto picture = spec.pictures.find(index);
        const QString subject =
            picture != spec.pictures.end() ? picture->second : frame::commonPicture(index);
        // A missing picture leaves the button empty.
        QAction* button =
            Toolbar1->addAction(QIcon(QStringLiteral(":/toolbar/%1.png").arg(subject)), QString());
        button->setToolTip(tip != spec.toolTips.end() ? tip->second : frame::commonToolTip(index));
        if (index <= keys.size())
            button->setProperty("Key", keys.at(index - 1));
        const bool disabled = std::find(spec.disabledButtons.begin(), spec.disabledButtons.end(),
                                        index) != spec.disabledButtons.end();
        button->setEnabled(!disabled);
        toolButtons_ << button;
        if (QWidget* face = Toolbar1->widgetForAction(button))
            face->setFixedSize(31, 31);
        toolHandlers_ << buttonHandler(index);
        if (!disabled && !toolHandlers_.last().isEmpty())
            namedHandlers_ << toolHandlers_.last();
        connect(button, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
    }
}

QString finestraprincipale::buttonHandler(int index) const
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    if (const auto own = spec.buttonHandlers.find(index); own != spec.buttonHandlers.end())
        return own->second;
    if (index >= 5 && index <= 13)
        return frame::switchHandler(index - 4);
    // Buttons 14 to 17 run what the items of menu "?" run.
    switch (index) {
    case 14:
        return QStringLiteral("guida_Click");
    case 15:
        return menuItems_.contains(QStringLiteral("sugger")) ? QStringLiteral("sugger_Click")
                                                             : QStringLiteral("suggerimenti_Click");
    case 16:
        return QStringLiteral("supporto_Click");
    case 17:
        return menuItems_.contains(QStringLiteral("infor")) ? QStringLiteral("infor_Click")
                                                            : QStringLiteral("informazioni_Click");
    case 20:
        return QStringLiteral("esciprogramma");
    default:
        return {};
    }
}

void finestraprincipale::Toolbar1_ButtonClick(int index)
{
    if (index < 1 || index > toolButtons_.size() || !toolButtons_.at(index - 1)->isEnabled())
        return;
    const QString handler = toolHandlers_.at(index - 1);
    if (!handler.isEmpty())
        run(handler);
}

QPushButton* finestraprincipale::addButton(const QString& name, const QString& caption,
                                           const QString& toolTip, double left, double width)
{
    auto* button = new QPushButton(caption, client());
    button->setObjectName(name);
    button->setToolTip(toolTip);
    add(button, left, 5760, width, 375);
    const QString handler = name + QStringLiteral("_Click");
    namedHandlers_ << handler;
    connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    return button;
}

void finestraprincipale::buildBottomRow()
{
    const frame::WindowSpec& spec = frame::windowSpec(numerofinestra_);
    aiuto =
        addButton(QStringLiteral("aiuto"), QStringLiteral("&AIUTO"), spec.aiutoToolTip, 120, 1095);
    guidainlinea = addButton(QStringLiteral("guidainlinea"), QStringLiteral("&Guida in linea"),
                             spec.guidainlineaToolTip, 1200, spec.guidainlineaWidth);
    passo = new Label(client());
    passo->setObjectName(QStringLiteral("passo"));
    passo->setWordWrap(true);
    passo->setToolTip(spec.passoToolTip);
    setBackground(passo, yellow);
    setForeground(passo, Qt::black);
    add(passo, 2400, 5640, 4695, 450);
    ownButton =
        addButton(spec.ownButton.name, spec.ownButton.caption, spec.ownButton.toolTip, 7200, 1095);
    exitButton = addButton(spec.exitButton, QStringLiteral("&USCITA"),
                           QStringLiteral("cliccare per uscire da Vemiro"), 8280, 1095);
    if (spec.hasForum) {
        // Above the window's own button; a window may place it elsewhere in its constructor.
        forum = addButton(QStringLiteral("forum"), QStringLiteral("f&orum"),
                          QStringLiteral("cliccare per visualizzare le pagine web del forum sul "
                                         "condominio"),
                          7200, 1095);
        place(forum, 7200, 5280, 1095, 375);
    }
}

void finestraprincipale::registerFrameHandlers()
{
    for (int k = 1; k <= frame::windowCount; ++k)
        setHandler(frame::switchHandler(k), [this, k] { switchToWindow(k); });
    setHandler(QStringLiteral("finestra_Click"), [this] { finestra_Click(); });
    const auto show = [](const char* name) {
        return [name] { Forms::instance().show(QString::fromUtf8(name)); };
    };
    setHandler(QStringLiteral("guida_Click"), show("sommario"));
    setHandler(QStringLiteral("guidainlinea_Click"), show("sommario"));
    setHandler(buttonHandler(15), show("frmTip"));
    setHandler(QStringLiteral("supporto_Click"), show("supportoclienti"));
    setHandler(buttonHandler(17), show("informa"));
    setHandler(QStringLiteral("aiuto_Click"), [this] { aiuto_Click(); });
    setHandler(QStringLiteral("colorare_Click"), [this] { colorare_Click(); });
    if (!frame::windowSpec(numerofinestra_).deleteFilter.isEmpty())
        setHandler(QStringLiteral("eliminare_click"), [this] { eliminare_click(); });
    if (forum)
        setHandler(QStringLiteral("forum_Click"), [this] { forum_Click(); });
    const auto leave = [] { esciprogramma(); };
    for (const char* name : {"usci_Click", "esci_Click", "esco_Click", "cmdesci_Click"}) {
        const QString handler = QString::fromUtf8(name);
        if (menuItems_.contains(handler.section(u'_', 0, 0)) ||
            exitButton->objectName() == handler.section(u'_', 0, 0))
            setHandler(handler, leave);
    }
    setHandler(QStringLiteral("esciprogramma"), leave);
}

void finestraprincipale::impostapasso(const QString& text)
{
    passo->setText(text); // a Label fits its font to the new text
}

void finestraprincipale::Form_Load()
{
    layout_ = std::make_unique<clsResize>();
    layout_->setSourceForm(this);
    layout_->SizeFormToScreen(75);
    setHeight(outerHeight);
    setWidth(outerWidth);
}

void finestraprincipale::Form_Resize()
{
    if (layout_)
        layout_->ResizeControls();
}

void finestraprincipale::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    layout_.reset();
}

void finestraprincipale::setHandler(const QString& handler, std::function<void()> command)
{
    handlers_.insert(handler, std::move(command));
}

bool finestraprincipale::run(const QString& handler)
{
    const auto found = handlers_.constFind(handler);
    if (found == handlers_.constEnd() || !*found) {
        // A misspelt name or a command not built yet: either way nothing runs, so say so.
        qWarning().noquote()
            << QStringLiteral("%1: no command is registered as \"%2\"").arg(name(), handler);
        return false;
    }
    // A copy: the command may replace its own registration.
    const std::function<void()> command = *found;
    command();
    return true;
}

bool finestraprincipale::hasHandler(const QString& handler) const
{
    const auto found = handlers_.constFind(handler);
    return found != handlers_.constEnd() && *found;
}

QStringList finestraprincipale::namedHandlers() const
{
    QStringList names = namedHandlers_;
    names.removeDuplicates();
    return names;
}

QAction* finestraprincipale::menuItem(const QString& name) const
{
    return menuItems_.value(name);
}

QAction* finestraprincipale::toolButton(int index) const
{
    return index >= 1 && index <= toolButtons_.size() ? toolButtons_.at(index - 1) : nullptr;
}

} // namespace vemiro
