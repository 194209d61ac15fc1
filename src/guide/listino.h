#pragma once

#include "platform/value.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vemiro::guide
{

// The price list of the maker's other programs, as read from "listino.txt": a header item, the
// count N (0 to 100), then N records of name, topic, list price and internet price. Items are
// those of the program's data files; whatever follows the N-th record is not read.
struct Prodotto {
    Value nome;
    Value argomento;
    Value prezzolistino;
    Value prezzoofferta;
};

struct Listino {
    Value testata;
    std::vector<Prodotto> prodotti;
};

inline constexpr int maxProdotti = 100;
inline constexpr const char* fileListino = "listino.txt";

// Parses a whole price list (Windows-1252 bytes). A list whose count is missing, not a whole
// number from 0 to 100, or whose records end early is refused: nothing, with the fault in
// Italian.
std::optional<Listino> leggilistino(const QByteArray& bytes, QString* fault);

// Finds "listino.txt" (findDataFile) and reads it. A missing, unreadable or malformed file gives
// nothing, with a message naming the file and the fault; a missing one, every folder looked in.
std::optional<Listino> aprilistino(QString* message);

} // namespace vemiro::guide
