#pragma once

#include <QString>
#include <array>
#include <vector>

namespace vemiro
{

// The court rulings by subject: subject names 1..36 and, for each subject, ruling texts in
// slots 1..100. Row 0, slot 0 and the slots after a subject's last ruling hold nothing; any
// slot that holds nothing reads as the empty text.
class TabellaSentenze
{
public:
    static constexpr int argomenti = 36;
    static constexpr int posti = 100;

    TabellaSentenze();

    // The 36 subjects and the rulings the program ships with.
    static TabellaSentenze caricata();

    QString argomento(int i) const;
    QString sentenza(int i, int j) const;
    void impostasentenza(int i, int j, const QString& testo);

    // The rulings of subject i: every one of its 100 slots that is not empty counts.
    int conta(int i) const;
    // The rulings of all subjects.
    int totale() const;

private:
    static bool inRange(int i, int j) { return i >= 0 && i <= argomenti && j >= 0 && j <= posti; }

    std::vector<QString> sentenze_; // (argomenti + 1) x (posti + 1), row by row
};

} // namespace vemiro
