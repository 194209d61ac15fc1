#pragma once

#include "platform/worddocument.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

// The printouts' document: each printout opens a new one, appends its pieces in reading
// order and hands it to the desktop. Character 13 in a text ends a paragraph, character 12
// is a page break.
namespace vemiro::documentoword
{

// One text of a paragraph, in the given size or, with none, in the size set last.
struct Testo {
    std::optional<double> size;
    QString text;
};

// A new, empty document in the given font ("Century Gothic", "Ms Sans Serif"); it replaces
// the current one, which an earlier printout has already saved or handed over.
void aprireword(const QString& font);

// The text at the end of the document, in that size.
void scrivitesto(double size, const QString& text);

// Switches bold on or off for the texts that follow.
void grassettoalterna();

// Adds a paragraph at the end and writes the texts into it in turn, each after all written
// before. With no text it leaves an empty paragraph, which keeps two tables apart.
void aggiungiparagrafo(std::initializer_list<Testo> texts = {});
void aggiungiparagrafo(std::optional<double> size, const QString& text);

// Writes one more text of the paragraph last added: at the end of the document, even after
// tables added since.
void continuaparagrafo(std::optional<double> size, const QString& text);

// A table at the end with exactly rows x columns cells, filled row by row from `cells` (the
// rest stay empty), in the given size or the text size, in the coloured table format.
void aggiungitabella(int rows, int columns, std::optional<double> size, QStringList cells);

// Keeps the last table added on the page where what follows it starts: the data and legend of
// an expense stay with its units table.
void keepTableWithNext();

// The left indent, in twips, of the paragraph open at the end and of the paragraphs that follow,
// until changed: every line of an address stays at the right.
void setLeftIndent(int twips);

// The left indent of a letter's addressee block, in twips: where 80 blanks of 12-point Century
// Gothic used to push it, at the right of the page, in an envelope's window.
inline constexpr int rientrodestinatario = 5320;

// A letter's addressee block from the paragraph open at the end: "Al condomino" in the given
// size, then the owner's name and address, each a paragraph indented by rientrodestinatario, so
// that a long name or address wraps under itself and never back to the left margin. The
// paragraph left open after it has no indent.
void scrividestinatario(std::optional<double> size, const QString& condomino,
                        const QString& indirizzo);

// Right-aligns the given columns (from 1) of table `table` (from 1, in document order).
void allineacolonne(int table, const std::vector<int>& columns);

// Justifies the whole text written so far, tables included; columns right-aligned before
// lose their alignment, those right-aligned after keep it.
void giustificatutto();

// Saves the document under the given name; a ".doc" name is written as ".docx" and a name
// without a folder goes to the printouts' folder. A failure is shown to the user and
// returns false.
bool salvadocumento(const QString& name);

// Saves the document as a new file named after `descriptiveName` in the printouts' folder
// (never overwriting: " (2)", " (3)", ... are added) and opens it with the desktop. A
// failure to write or to open is shown to the user with the file's path and returns false.
bool mostradocumento(const QString& descriptiveName);

// Saves the document under `fileName` in savedFolder(), replacing an earlier copy atomically,
// and opens it with the desktop. A failure to write or to open is shown to the user with the
// file's path and returns false.
bool salvaeapri(const QString& fileName);

// The current document and its last table; null before the first aprireword.
const WordDocument* docword();
const WordTable* tabellaword();

// The folder printouts are written to: "Vemiro/Stampe" inside the user's documents folder,
// or `levels` inside `base` once set (empty `base` restores the documents folder). The levels
// are made when missing, one at a time; the base never is: without it nothing is written.
void setOutputFolder(const QString& base, const QString& levels = QString());
QString outputFolder();
// The folder of the documents kept under fixed names: the one that holds the printouts'
// folder ("Vemiro" in the user's documents folder).
QString savedFolder();

} // namespace vemiro::documentoword
