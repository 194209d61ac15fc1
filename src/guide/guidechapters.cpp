#include "guidechapters.h"

#include "frame/modvemiro.h"

#include <QFile>

namespace vemiro::guide
{

namespace
{

constexpr double narrow = 5640;
constexpr double wide = 9600;
constexpr double chapterLeft = 5467;
const QRectF narrowText(120, 960, 5175, 5295);
const QRectF lawText(120, 960, 5295, 5295);

GuideChapter chapter(int place, const char* form, const char* title, const char* resource)
{
    return GuideChapter{place,
                        QString::fromUtf8(form),
                        QString::fromUtf8(title),
                        false,
                        narrow,
                        chapterLeft,
                        CloseAction::Unload,
                        PrintAction::Print,
                        QStringLiteral("stampa"),
                        3615,
                        255,
                        narrowText,
                        QStringLiteral(":/guida/") + QString::fromUtf8(resource)};
}

std::vector<GuideChapter> makeChapters()
{
    std::vector<GuideChapter> chapters = {
        chapter(1, "manuale", "MANUALE D'USO RAPIDO", "manuale.txt"),
        chapter(2, "guidafunzionamento", "FUNZIONAMENTO DEL PROGRAMMA", "funzionamento.txt"),
        chapter(3, "guidaarchivio", "ARCHIVIO DATI", "archivio.txt"),
        chapter(4, "guidastampa", "COME STAMPARE", "stampa.txt"),
        chapter(5, "guidadati", "FINESTRA DATI", "dati.txt"),
        chapter(6, "guidaspese", "FINESTRA SPESE", "spese.txt"),
        chapter(7, "guidaconduttore", "FINESTRA CONDUTTORE", "conduttore.txt"),
        chapter(8, "guidapagamenti", "FINESTRA PAGAMENTI", "pagamenti.txt"),
        chapter(9, "guidaassemblea", "FINESTRA ASSEMBLEA", "assemblea.txt"),
        chapter(10, "guidaconvocazione", "FINESTRA CONVOCAZIONE", "convocazione.txt"),
        chapter(11, "guidasentenze", "FINESTRA SENTENZE", "sentenze.txt"),
        chapter(12, "guidaregolamento", "FINESTRA REGOLAMENTO", "regolamento.txt"),
        chapter(13, "guidamodelli", "FINESTRA MODELLI", "modelli.txt"),
        chapter(14, "guidaattuazione", "DISPOSIZIONI DI ATTUAZIONE DEL C.C.", "attuazione.txt"),
        chapter(15, "guidacodice", "CODICE CIVILE (Del condominio negli edifici)", "codice.txt"),
    };
    GuideChapter& manuale = chapters[0];
    manuale.width = wide;
    manuale.left.reset();
    manuale.titleHeight = 375;
    manuale.textRect = QRectF(240, 960, 9015, 5280);

    chapters[1].titleWidth = 4095;
    chapters[1].textRect.setHeight(5280);

    chapters[3].print = PrintAction::PrintAndSave;
    chapters[11].printButton = QStringLiteral("cmdStampa");
    chapters[12].printButton = QStringLiteral("cmdStampa");
    chapters[12].print = PrintAction::PrintAndSave;

    for (int law : {13, 14}) {
        chapters[law].textBox = true;
        chapters[law].close = CloseAction::Hide;
        chapters[law].textRect = lawText;
    }
    chapters[14].titleWidth = 4695;
    return chapters;
}

} // namespace

const std::vector<GuideChapter>& guideChapters()
{
    static const std::vector<GuideChapter> chapters = makeChapters();
    return chapters;
}

const GuideChapter& guideChapter(int place)
{
    const auto& chapters = guideChapters();
    return place >= 1 && place <= chapterCount ? chapters[place - 1] : chapters.front();
}

QString chapterText(const GuideChapter& chapter)
{
    QFile file(chapter.resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    return chapter.textBox ? text : text.trimmed();
}

QString savedChapterName(const GuideChapter& chapter)
{
    return identity().nomeprogramma + chapter.title + QStringLiteral(".docx");
}

} // namespace vemiro::guide
