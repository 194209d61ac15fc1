#include "finestraguida.h"

#include "stampaguida.h"

#include "frame/clsresize.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"
#include "platform/forms.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vemiro
{

namespace
{

constexpr double windowHeight = 6825;

QLabel* label(const QString& name, const QString& caption)
{
    auto* control = new vemiro::Label(caption);
    control->setObjectName(name);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(control, lightYellow);
    return control;
}

} // namespace

finestraguida::finestraguida(const guide::GuideChapter& chapter, QWidget* parent)
    : Form(chapter.form, parent), chapter_(chapter)
{
    setWindowTitle(QStringLiteral("Guida in linea"));
    setFrameTwips(windowborders::sizable);
    setWidth(chapter.width);
    setHeight(windowHeight);
    setBackColor(lightYellow);

    cmdSommario = add(namedButton(QStringLiteral("cmdSommario"), QStringLiteral("&Sommario")), 120,
                      120, 1215, 375);
    stampa = add(namedButton(chapter.printButton, QStringLiteral("S&tampa")), 1320, 120, 1215, 375);
    cmdChiudi = add(namedButton(QStringLiteral("cmdChiudi"), QStringLiteral("&Chiudi")), 2520, 120,
                    1215, 375);
    if (chapter.place == 1) {
        cmdSommario->setToolTip(
            QStringLiteral("cliccare per visualizzare il sommario della guida"));
        stampa->setToolTip(
            QStringLiteral("cliccare per avere la copia su carta del MANUALE D'USO RAPIDO"));
        cmdChiudi->setToolTip(QStringLiteral("cliccare per chiudere la finestra"));
    }

    Label1 = add(label(QStringLiteral("Label1"), chapter.title), 120, 600, chapter.titleWidth,
                 chapter.titleHeight);
    Label1->setFont(sansSerifFont(8.25, true));
    setForeground(Label1, QColor(0, 0, 255));

    const QRectF& r = chapter.textRect;
    const QString text = guide::chapterText(chapter);
    if (chapter.textBox) {
        auto* box = new ReadOnlyTextBox;
        box->setObjectName(QStringLiteral("Text1"));
        box->setText(text);
        Text1 = add(box, r.left(), r.top(), r.width(), r.height());
    } else {
        Label2 =
            add(label(QStringLiteral("Label2"), text), r.left(), r.top(), r.width(), r.height());
        Label2->setFont(sansSerifFont(9.75));
        Label2->setWordWrap(true);
    }

    connect(cmdSommario, &QPushButton::clicked, this, [this] { cmdSommario_Click(); });
    connect(stampa, &QPushButton::clicked, this, [this] { stampa_Click(); });
    connect(cmdChiudi, &QPushButton::clicked, this, [this] { cmdchiudi_Click(); });
}

finestraguida::~finestraguida() = default;

void finestraguida::Form_Load()
{
    layout_ = std::make_unique<clsResize>();
    layout_->setSourceForm(this);
    layout_->SizeFormToScreen(75);
    setHeight(windowHeight);
    setWidth(chapter_.width);
    if (chapter_.left)
        setLeft(*chapter_.left);
}

void finestraguida::Form_Resize()
{
    if (layout_)
        layout_->ResizeControls();
}

void finestraguida::Form_Unload(int&)
{
    layout_.reset();
}

void finestraguida::cmdchiudi_Click()
{
    if (chapter_.close == guide::CloseAction::Hide)
        hide();
    else
        Forms::instance().unload(name());
}

void finestraguida::cmdSommario_Click()
{
    Forms::instance().show(QStringLiteral("sommario"));
}

void finestraguida::stampa_Click()
{
    if (chapter_.print == guide::PrintAction::PrintAndSave) {
        guide::stampaesalvaguida(Label1->text(), guide::shownText(testo()),
                                 guide::savedChapterName(chapter_));
        return;
    }
    guide::titologuida = Label1;
    guide::testoguida = testo();
    guide::stampaguida();
}

QWidget* finestraguida::testo() const
{
    return Text1 ? static_cast<QWidget*>(Text1) : Label2;
}

} // namespace vemiro
