#pragma once

#include <QString>
#include <array>

namespace vemiro
{

// The document templates: titles and bodies by template number. Numbers 1..68 are the
// templates; 69 and 70 are list entries without a template, 0 stands for no choice; all three
// read as the empty text.
class TabellaModelli
{
public:
    static constexpr int modelli = 68;
    static constexpr int voci = 70;

    // The titles and the bodies the program ships with. A body whose file the program does not
    // carry reads as the empty text.
    static TabellaModelli caricata();

    QString titolimodelli(int k) const;
    QString testimodelli(int k) const;

    // Where body k is kept among the program's resources.
    static QString percorsotesto(int k);

private:
    std::array<QString, voci + 1> titoli_;
    std::array<QString, voci + 1> testi_;
};

} // namespace vemiro
