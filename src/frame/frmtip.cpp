#include "frmtip.h"

#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/datafile.h"
#include "platform/itemfile.h"
#include "platform/twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace vemiro
{

namespace
{

QString testoFileMancante()
{
    const QString nome = QString::fromLatin1(fileSuggerimenti);
    return QStringLiteral("Impossibile trovare il file ") + nome + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Creare un file di testo denominato ") + nome +
           QStringLiteral(
               " utilizzando il Blocco note e inserendo un suggerimento per ogni riga. ") +
           QStringLiteral("Inserire il file nella stessa directory dell'applicazione. ");
}

QPushButton* pulsante(const QString& text, QWidget* parent)
{
    return new QPushButton(text, parent);
}

} // namespace

frmTip::frmTip(QWidget* parent) : HidingForm(QStringLiteral("frmTip"), parent)
{
    setWindowTitle(QStringLiteral("Suggerimento del giorno"));
    setFixedDialog(this, 6000, 3360);

    // The heading and the tip stand on the white picture, as on a note.
    Picture1 = add(new QLabel, 120, 120, 4455, 3120);
    setBackground(Picture1, Qt::white);
    Label1 =
        add(new Label(QStringLiteral("Non tutti sanno che..."), client()), 540, 240, 3855, 480);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(12);
    Label1->setFont(heading);
    lblTipText = add(new Label(client()), 540, 840, 3855, 2280);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = add(pulsante(QStringLiteral("&Chiudi"), client()), 4680, 120, 1215, 375);
    cmdNextTip = add(pulsante(QStringLiteral("&Successivo"), client()), 4680, 600, 1215, 375);
    cmdprecedente = add(pulsante(QStringLiteral("&Precedente"), client()), 4680, 1080, 1215, 375);
    // Enter presses it while it has the focus, and only then does it look so: a default button
    // would look as if it had the focus wherever the focus is.
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdNextTip, &QPushButton::clicked, this, [this] { cmdNextTip_Click(); });
    connect(cmdprecedente, &QPushButton::clicked, this, [this] { cmdprecedente_Click(); });
}

void frmTip::Form_Load()
{
    if (!LoadTips(findDataFile(QString::fromLatin1(fileSuggerimenti))))
        lblTipText->setText(testoFileMancante());
}

bool frmTip::LoadTips(const QString& sFile)
{
    if (sFile.isEmpty() || !QFileInfo(sFile).isFile())
        return false;
    // A file found but unreadable counts as missing: the user gets the same advice.
    const auto bytes = readWholeFile(sFile, nullptr);
    if (!bytes)
        return false;
    TipList_ += splitLines(fromCp1252(*bytes));
    NextTip();
    return true;
}

void frmTip::NextTip()
{
    ++TipIndex_;
    if (TipIndex_ > TipList_.size())
        TipIndex_ = 1;
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (!TipList_.isEmpty())
        lblTipText->setText(TipList_.at(TipIndex_ - 1));
}

void frmTip::cmdNextTip_Click()
{
    NextTip();
}

void frmTip::cmdprecedente_Click()
{
    if (TipIndex_ > 1 && TipIndex_ <= TipList_.size()) {
        --TipIndex_;
        lblTipText->setText(TipList_.at(TipIndex_ - 1));
    }
}

void frmTip::cmdOK_Click()
{
    hide();
}

} // namespace vemiro
