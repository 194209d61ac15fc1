#pragma once

#include <QString>
#include <vector>

namespace vemiro
{

// One label of a coefficient window, in design twips.
struct CoefficientLabel {
    enum Kind {
        Note,     // a text of several lines
        ScaleRow, // one line: the item, a dot leader and the value
        Heading,  // the bold column headings of the floor window
    };
    QString name; // "Label1(3)" or "Label"
    double left, top, width, height;
    QString caption;
    Kind kind = Note;
};

// What tells one coefficient window from another: its names, caption and labels.
struct CoefficientSheet {
    QString formName; // the window's name in the registry ("coeffluminosità")
    QString caption;  // window caption
    QString subject;  // ends the tool tip of "&chiudi"
    std::vector<CoefficientLabel> labels;
};

// The seven sheets, in the order the exit procedure unloads their windows.
const std::vector<CoefficientSheet>& coefficientSheets();

} // namespace vemiro
