#pragma once

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace vemiro::guide
{

// What the close button of a chapter window does.
enum class CloseAction { Unload, Hide };
// What the print button of a chapter window does: the chapter print alone, or also a copy saved
// under a fixed name.
enum class PrintAction { Print, PrintAndSave };

// One of the fifteen chapters of the guide and the window that shows it.
struct GuideChapter {
    int place; // 1..15, its entry in the contents window
    QString form;
    QString title;
    bool textBox;               // the text stands in a scrolling text box `Text1`, not `Label2`
    double width;               // outer width in twips
    std::optional<double> left; // left edge in twips; none keeps the centred place
    CloseAction close;
    PrintAction print;
    QString printButton; // "stampa" or "cmdStampa"
    double titleWidth;   // of `Label1`
    double titleHeight;
    QRectF textRect;  // of `Label2` or `Text1`, twips
    QString resource; // the chapter text
};

inline constexpr int chapterCount = 15;

// The fifteen chapters in guide order.
const std::vector<GuideChapter>& guideChapters();
// The chapter at place 1..15; place 1 for any other.
const GuideChapter& guideChapter(int place);

// The chapter's text as the window shows it. Chapters 1 to 13 are one paragraph; the law
// chapters keep their lines and end with a line end.
QString chapterText(const GuideChapter& chapter);

// The name a saving print gives its document: the program's name, the title, ".docx".
QString savedChapterName(const GuideChapter& chapter);

} // namespace vemiro::guide
