#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vemiro::guide
{

// The title and text controls of the chapter being printed; set by a chapter window's print
// command right before it calls stampaguida().
extern QLabel* titologuida;
extern QWidget* testoguida;

// The text a guide control shows: a label's caption or a text box's text.
QString shownText(const QWidget* control);

// Starts a new document with the program's name and description, the lines every guide
// printout opens with.
void apriguida();
// Appends one chapter: "Guida: " and its title, an empty line, its text.
void scrivicapitolo(const QString& title, const QString& text);

// The chapter print: a new document with the chapter that titologuida and testoguida show,
// justified, saved among the printouts and opened.
void stampaguida();

// The chapter print of the chapters that also keep a copy: the same document, saved under
// `fileName` in the program's documents folder (replacing an earlier copy) and opened.
void stampaesalvaguida(const QString& title, const QString& text, const QString& fileName);

} // namespace vemiro::guide
