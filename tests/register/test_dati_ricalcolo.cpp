// A session of edits in the register window, each of the kinds that reach the register: after
// every one the millesimal tables, and what the window shows of them, are those a computation
// from scratch gives.
#include "datifixture.h"
#include "fromscratch.h"

#include "register/filedati.h"

#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Twelve units on floors 0 to 3, with one to four rooms of various surfaces and coefficients.
registrocondominio twelveUnits()
{
    // Unit i gets floor (i - 1) / 3, so units 1 to 3 are on floor 0 and units 10 to 12 on floor 3.
    // It gets i % 4 + 1 rooms, so unit 3 has four rooms and unit 4 has one.
    QList<UnitEntry> units;
    for (int i = 1; i <= 12; ++i) {
        UnitEntry unit{QStringLiteral("Condomino %1").arg(i), QStringLiteral("via %1").arg(i),
                       QString::number((i - 1) / 3)};
        for (int j = 1; j <= i % 4 + 1; ++j)
            unit.rooms << RoomSpec{QStringLiteral("U%1 R%2").arg(i).arg(j),
                                   QStringLiteral("%1,%2").arg(10 + 7 * i + j).arg(j),
                                   j % 2 ? QStringLiteral("1") : QStringLiteral("0,95")};
        units << unit;
    }
    return makeRegister(QStringLiteral("Condominio Aurora"), units);
}

// The box takes focus before the edit. selectAll followed by insert replaces the whole text in one
// step, and an empty text leaves the box empty.
void replaceText(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

// The cursor moves to the end without selecting, and a real Backspace key event removes the last
// character through the box's own key handling.
void pressBackspace(QLineEdit* box)
{
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
}

} // namespace

class TestDatiRicalcolo : public QObject
{
    Q_OBJECT
private slots:
    void everyEditMatchesARecomputationFromScratch()
    {
        // The directory lives for the whole test, so the file saved here is still there when the
        // "file opened" step reads it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-Aurora"));
        // salvafiledati returns an error only when it fails, so the negation checks that the
        // starting register was written.
        QVERIFY(!salvafiledati(path, twelveUnits()));

        DatiWindow f;
        f.show(twelveUnits());
        dati* w = f.w;
        // The lambda sets the unit scrollbar and then calls its change handler explicitly, so the
        // page follows the new top unit before the next edit.
        auto scrollTo = [w](int unit) {
            w->VScroll1->setValue(unit);
            w->VScroll1_Change();
        };
        // The steps run in order, and each one works on the state the earlier ones leave. A row
        // index means whatever unit or room is on screen at that moment: after scrollTo(3), row 1
        // is unit 3.
        const std::pair<const char*, std::function<void()>> session[] = {
            {"digit typed into a surface", [&] { typeAtEnd(w->sup[2], QStringLiteral("5")); }},
            {"the digit erased", [&] { pressBackspace(w->sup[2]); }},
            {"coefficient typed", [&] { typeAtEnd(w->dest[1], QStringLiteral("5")); }},
            {"coefficient pasted with a point", [&] { replaceText(w->pia[1], "2.5"); }},
            {"coefficient emptied", [&] { replaceText(w->ori[2], QString()); }},
            {"coefficient back by \"+\"", [&] { replaceText(w->ori[2], QStringLiteral("+")); }},
            {"unit shown further on", [&] { scrollTo(3); }},
            {"room copied from the one above", [&] { w->num_Click(3); }},
            {"room deleted", [&] { w->canc2_Click(1); }},
            {"room named and counted, its values missing",
             [&] { typeAtEnd(w->nom[4], QStringLiteral("Ripostiglio")); }},
            {"its surface and coefficients typed",
             [&] {
                 // The previous step gave room 4 only a name. Filling its surface and all seven
                 // coefficient boxes with "2" completes it.
                 for (QLineEdit* box : {w->sup[4], w->dest[4], w->pia[4], w->ori[4], w->pros[4],
                                        w->lum[4], w->funz[4], w->vol[4]})
                     typeAtEnd(box, QStringLiteral("2"));
             }},
            {"unit copied from the one above", [&] { w->rum_Click(2); }},
            {"floor typed", [&] { replaceText(w->pian[2], QStringLiteral("1")); }},
            {"unit deleted", [&] { w->canc_Click(1); }},
            {"owner typed past the last unit",
             [&] {
                 // On a page that starts at unit 10, row 3 is unit 12.
                 scrollTo(10);
                 typeAtEnd(w->nomcond[3], QStringLiteral("Nuovo"));
             }},
            {"millesimi and count written by another window",
             [&] {
                 // The register is written directly, without the window: a millesimi text for unit
                 // 4 and a unit count of 9. The digit typed afterwards must bring the tables back
                 // to a from-scratch computation of the register as it now stands.
                 registro().millesimi[4] = Value(QStringLiteral("250"));
                 registro().numerocondomini = 9;
                 scrollTo(1);
                 typeAtEnd(w->sup[1], QStringLiteral("1"));
             }},
            {"register cleared", [&] { w->cancella_Click(); }},
            {"room typed into the cleared register",
             [&] {
                 typeAtEnd(w->nomcond[1], QStringLiteral("Rossi"));
                 typeAtEnd(w->nom[1], QStringLiteral("Cucina"));
                 for (QLineEdit* box : {w->sup[1], w->dest[1], w->pia[1], w->ori[1], w->pros[1],
                                        w->lum[1], w->funz[1], w->vol[1]})
                     typeAtEnd(box, QStringLiteral("3"));
             }},
            {"file opened",
             [&] {
                 // The path is queued as the fixture's answer to the next file dialog, so
                 // apri_Click reloads the twelve units saved at the start.
                 f.dialogs.files << path;
                 w->apri_Click();
             }},
            {"digit typed after the open", [&] { typeAtEnd(w->sup[1], QStringLiteral("7")); }},
            {"room count lowered by a name emptied", [&] { replaceText(w->nom[2], QString()); }},
            {"digit typed with the room left out",
             [&] { typeAtEnd(w->sup[1], QStringLiteral("1")); }},
        };
        // After each step three things are checked: no message box was shown, the register equals
        // a from-scratch recomputation of itself, and the five visible rows agree with the
        // register.
        for (const auto& [step, edit] : session) {
            edit();
            const QString what = QString::fromUtf8(step);
            // The prompts of any boxes shown go into the failure message, so a failing step names
            // what the window asked.
            QVERIFY2(f.boxes.shown.isEmpty(),
                     qPrintable(what + QStringLiteral(": ") + f.boxes.prompts().join(u'\n')));
            const QString difference =
                firstComputedDifference(registro(), recomputedFromScratch(registro()));
            QVERIFY2(difference.isEmpty(), qPrintable(what + QStringLiteral(": ") + difference));
            // The room grid shows the tables as the register holds them.
            const int unit = w->rigacondomino;
            for (int row = 1; row <= 5; ++row) {
                const int room = w->rigalocale + row - 1;
                // Rows past the unit's last room are compared too, so they must show exactly the
                // text the register holds in those places.
                QCOMPARE(w->virt[row]->text(), registro().superficievirtuale(unit, room).toText());
                QCOMPARE(w->mill[row]->text(), registro().millesimiparziali(unit, room).toText());
            }
        }
    }
};

QTEST_MAIN(TestDatiRicalcolo)
#include "test_dati_ricalcolo.moc"
