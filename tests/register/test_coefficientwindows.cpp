// The seven coefficient windows: labels, sizes, one instance each, closing, exit, resizing.
#include "frame/esciprogramma.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "register/coefficientwindow.h"
#include "scripted.h"
#include "textfit.h"
#include "unloading.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using vemiro::testing::ScriptedMessageBoxes;
using vemiro::testing::unloadAllWindows;

namespace
{

struct Expected {
    const char* window;
    const char* label;
    int left, top, width, height;
    const char* caption;
};

// Every label of the seven windows, as the reference cards give them.
const Expected labels[] = {
    {"coeffdestinazione", "Label1(0)", 360, 840, 3735, 255,
     "  1) negozi (secondo mercato)......................1,30"},
    {"coeffdestinazione", "Label1(1)", 360, 1080, 3735, 255,
     "  2) camere...................................................1,00"},
    {"coeffdestinazione", "Label1(2)", 360, 1320, 3735, 255,
     "  3) servizi (cucina, bagno, ripostigli).............0,90"},
    {"coeffdestinazione", "Label1(3)", 360, 1560, 3735, 255,
     "  4) corridoi, disimpegni.................................0,80"},
    {"coeffdestinazione", "Label1(4)", 360, 1800, 3735, 255,
     "  5) logge chiuse da tre pareti...................0,50-0,35"},
    {"coeffdestinazione", "Label1(5)", 360, 2040, 3735, 255,
     "  6) cantine e soffitte.................................0,45-0,30"},
    {"coeffdestinazione", "Label1(6)", 360, 2280, 3735, 255,
     "  7) balconi coperti........................................0,30"},
    {"coeffdestinazione", "Label1(7)", 360, 2520, 3735, 255,
     "  8) balconi scoperti......................................0,25"},
    {"coeffdestinazione", "Label1(8)", 360, 2760, 3735, 255,
     "  9) terrazzi a livello.......................................0,22"},
    {"coeffdestinazione", "Label1(9)", 360, 3000, 3735, 255,
     "10) giardini e aree di rispetto...................0,15-0,10"},
    {"coeffdestinazione", "Label1(10)", 4320, 840, 4815, 855,
     " NOTA: per la presenza di servitù sull'ambiente si potrà ridurre il coefficiente secondo la "
     "gravità di essa, così come per terrazzi e giardini molto estesi rispetto alla superficie "
     "dell'alloggio e rispetto all'effettivo grado di utilizzazione e di godimento."},
    {"coeffpiano", "Label1(0)", 360, 840, 3735, 255, "Fabbricati con ascensore"},
    {"coeffpiano", "Label1(1)", 360, 1080, 3735, 255,
     "1) piano scantinato...........................................0,75"},
    {"coeffpiano", "Label1(2)", 360, 1320, 3735, 255,
     "2) piano terreno................................................0,85"},
    {"coeffpiano", "Label1(3)", 360, 1560, 3735, 255,
     "3) piano rialzato................................................0,90"},
    {"coeffpiano", "Label1(4)", 360, 1800, 3735, 255,
     "4) primo piano...................................................0,95"},
    {"coeffpiano", "Label1(5)", 360, 2040, 3735, 255,
     "5) piani successivi............................................1,00"},
    {"coeffpiano", "Label1(6)", 4200, 840, 3735, 255, "Fabbricati senza ascensore"},
    {"coeffpiano", "Label1(7)", 4200, 1080, 3735, 255,
     "1) piano scantinato...........................................0,75"},
    {"coeffpiano", "Label1(8)", 4200, 1320, 3735, 255,
     "2) piano terreno................................................0,85"},
    {"coeffpiano", "Label1(9)", 4200, 1560, 3735, 255,
     "3) piano rialzato................................................0,90"},
    {"coeffpiano", "Label1(10)", 4200, 1800, 3735, 255,
     "4) primo piano...................................................1,00"},
    {"coeffpiano", "Label1(11)", 4200, 2040, 3735, 255,
     "5) piani successivi..............decrescente fino a 0,90"},
    {"coeffpiano", "Label1(12)", 4200, 2280, 3735, 255,
     "6) ultimo piano..................................................0,90"},
    {"coeffpiano", "Label1(14)", 360, 2640, 7575, 615,
     "NOTA: per gli ambienti sotto terrazzo si opera una detrazione di 0,03 e per gli ambienti "
     "sotto tetto e per particolari servitù (lavatoi, cabine) si detrae 0,02. I coefficienti "
     "valgono per edifici di un numero di piani non elevato, in caso contrario si deve considerare "
     "il mercato della zona."},
    {"coefforientamento", "Label1(0)", 360, 840, 5175, 255,
     "1) quadrante sud-est/sud-ovest................................................1,00-0,97"},
    {"coefforientamento", "Label1(1)", 360, 1080, 5175, 255,
     "2) quadrante nord-est/sud-est o nord-ovest/sud-ovest.............0,97-0,90"},
    {"coefforientamento", "Label1(2)", 360, 1320, 5175, 255,
     "3) quadrante nord-ovest/nord-est.............................................0,90-0,80"},
    {"coefforientamento", "Label1(3)", 360, 1560, 5175, 255,
     "4) ambienti senza "
     "finestre...............................................................0,75"},
    {"coefforientamento", "Label1(4)", 5640, 840, 3495, 1455,
     "NOTE: con questo coefficiente si considerano tutti i vantaggi e gli svantaggi derivanti "
     "all'ambiente dalla posizione rispetto ai punti cardinali. Indipendentemente dalle altre "
     "caratteristcihe del locale vanno valutati: quantità di sole, di luce, di calore, di "
     "eventuali correnti d'aria e venti."},
    {"coeffprospetto", "Label1(0)", 360, 840, 3735, 255,
     "1) su giardini, panorami, strade.................1,00-0,95"},
    {"coeffprospetto", "Label1(1)", 360, 1080, 3735, 255,
     "2) su zone di rispetto................................0,90-0,85"},
    {"coeffprospetto", "Label1(2)", 360, 1320, 3735, 255,
     "3) su cortili......................................................0,85"},
    {"coeffprospetto", "Label1(3)", 360, 1560, 3735, 255,
     "4) su chiostrine...............................................0,80"},
    {"coeffprospetto", "Label1(4)", 360, 1800, 3735, 255,
     "5) locali senza finestre, cantinati.....................0,75"},
    {"coeffprospetto", "Label1(5)", 4200, 840, 4935, 1455,
     "NOTE: vanno considerati i benefici che derivano all'ambiente dall'apertura su una facciata "
     "piuttosto che su di un altra dell'edificio e quindi dalla visuale più o meno libera e "
     "panoramica. I vantaggi connessi con l'altezza dalla quota stradale vanno considerati nel "
     "coefficiente di piano. I maggiori o minori benefici devono riferirsi ad un assetto edilizio "
     "stabile già realizzato o da realizzare sulla base di precidi vincoli urbanistici."},
    {"coeffluminosità", "Label1(0)", 360, 840, 3735, 255,
     "1) per k=1/6 o maggiore..................................1,000"},
    {"coeffluminosità", "Label1(1)", 360, 1080, 3735, 255,
     "2) per k=1/7....................................................0,965"},
    {"coeffluminosità", "Label1(2)", 360, 1320, 3735, 255,
     "3) per k=1/8....................................................0,940"},
    {"coeffluminosità", "Label1(3)", 360, 1560, 3735, 255,
     "4) per k=1/9....................................................0,920"},
    {"coeffluminosità", "Label1(4)", 360, 1800, 3735, 255,
     "5) per k=1/10..................................................0,900"},
    {"coeffluminosità", "Label1(5)", 360, 2040, 3735, 255,
     "6) per spazi aperti (balconi, ecc.).....................1,000"},
    {"coeffluminosità", "Label1(6)", 4200, 840, 3735, 735,
     "NOTE: per k bisogna intendere il rapporto tra superficie illuminante (apertura delle "
     "finestre) e superficie illuminata (ampiezza del rispettivo vano)."},
    {"coeffglobale", "Label", 360, 840, 4815, 1095,
     " Va valutato un coefficiente tra 1,00 e 0,90 nei casi in cui gli standards non si siano "
     "rispettati o vi siano gradi diversi di funzionalità. Ad esempio se si verificano anomalie "
     "tra percentuali di superficie utile di stanze e percentuale di superficie di disimpegni "
     "nonchè differenze di criteri distributivi."},
    {"coeffvolume", "Label", 360, 840, 4935, 1095,
     "Va indicato sempre 1,00 salvo il caso eccezionale in cui il divario tra le altezze nette "
     "delle unità immobiliari sia superiore a cm.5. In questo caso va introdotto un coefficiente "
     "di volume i cui valori siano proporzionali ai rapporti tra le altezze minori e quella "
     "massima dei vari piani."},
};

struct Window {
    const char* name;
    const char* caption;
    const char* tip;
    int labelCount;
};

const Window windows[] = {
    {"coeffdestinazione", "Coefficienti di destinazione", "destinazione", 11},
    {"coeffpiano", "Coefficienti di piano", "piano", 14},
    {"coefforientamento", "Coefficienti di orientamento", "orientamento", 5},
    {"coeffprospetto", "Coefficienti di prospetto", "prospetto", 6},
    {"coeffluminosità", "Coefficienti di luminosità", "luminosità", 7},
    {"coeffglobale", "Coefficienti di funzionalità globale", "funzionalità globale", 1},
    {"coeffvolume", "Coefficienti di volume", "volume", 1},
};

// Geometry agrees with the twips when every edge lies within one pixel of its place.
bool near(const QRect& actual, int left, int top, int width, int height)
{
    const QRect want = pixelRect(left, top, width, height);
    return std::abs(actual.left() - want.left()) <= 1 && std::abs(actual.top() - want.top()) <= 1 &&
           std::abs(actual.right() - want.right()) <= 1 &&
           std::abs(actual.bottom() - want.bottom()) <= 1;
}

// The windows in the order they were hidden, which is the order they were unloaded in.
class HideLog : public QObject
{
public:
    QStringList hidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden << static_cast<Form*>(watched)->name();
        return false;
    }
};

// Whether the label draws anything in the text colour between two columns.
bool inkBetween(QLabel* label, int from, int to)
{
    const QImage image = label->grab().toImage();
    const QColor background = label->palette().color(QPalette::Window);
    for (int x = std::max(0, from); x < std::min(image.width(), to); ++x) {
        for (int y = 2; y < image.height() - 2; ++y) {
            if (qGray(image.pixel(x, y)) < qGray(background.rgb()) / 2)
                return true;
        }
    }
    return false;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestCoefficientWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setScreenTwipsOverride(QSizeF(1280 * twipsPerPixel, 1024 * twipsPerPixel));
        defineCoefficientWindows();
    }
    void cleanup() { unloadAllWindows(); }

    void labels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        for (const Expected& e : ::labels)
            QTest::addRow("%s %s", e.window, e.label)
                << QString::fromUtf8(e.window) << QString::fromUtf8(e.label)
                << QRect(e.left, e.top, e.width, e.height) << QString::fromUtf8(e.caption);
    }
    void labels()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        Form* form = Forms::instance().show(window);
        QVERIFY(form);
        auto* shown = form->findChild<QLabel*>(label);
        QVERIFY2(shown, qPrintable(label));
        QCOMPARE(shown->text(), caption);
        QVERIFY2(near(shown->geometry(), twips.x(), twips.y(), twips.width(), twips.height()),
                 qPrintable(describe(shown->geometry())));
        const QStringList cut = testing::textsCut(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        // A scale line keeps to one line with its value at the right end, a dot leader between.
        const bool scaleLine = caption.contains(QStringLiteral("..."));
        QCOMPARE(shown->property("dotLeader").toBool(), scaleLine);
        if (scaleLine) {
            QVERIFY(!shown->wordWrap());
            const QString value = caption.mid(caption.lastIndexOf(QStringLiteral("..")) + 2);
            QVERIFY(inkBetween(shown,
                               shown->width() - 3 - shown->fontMetrics().horizontalAdvance(value),
                               shown->width() - 3));
        }
    }

    void windows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("labelCount");
        for (const Window& w : ::windows)
            QTest::addRow("%s", w.name) << QString::fromUtf8(w.name) << QString::fromUtf8(w.caption)
                                        << QString::fromUtf8(w.tip) << w.labelCount;
    }
    // Caption, title, button and size are the same frame in all seven.
    void windows()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(int, labelCount);
        Form* form = Forms::instance().show(name);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(qRound(form->Width()), 9600);
        QCOMPARE(qRound(form->Height()), 3705);

        auto* chiudo = form->findChild<QPushButton*>("chiudo");
        QVERIFY(chiudo);
        QCOMPARE(chiudo->text(), QStringLiteral("&chiudi"));
        QCOMPARE(chiudo->toolTip(),
                 QStringLiteral("cliccare per chiudere la finestra dei coefficienti di ") + tip);
        QVERIFY(near(chiudo->geometry(), 8040, 2880, 1095, 375));

        const QString title = QStringLiteral(
            "Criteri di valutazione dei coefficienti (Circ.Min.LL.PP. n.12480 del 23/3/1966)");
        QLabel* titleLabel = nullptr;
        int scaleLabels = 0;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text() == title)
                titleLabel = label;
            else
                ++scaleLabels;
        }
        QVERIFY(titleLabel);
        QVERIFY(titleLabel->font().bold());
        QVERIFY(titleLabel->alignment() & Qt::AlignHCenter);
        QVERIFY(near(titleLabel->geometry(), 360, 240, 8775, 375));
        QCOMPARE(scaleLabels, labelCount);
    }

    void floorHeadingsAreBold()
    {
        Form* form = Forms::instance().show("coeffpiano");
        for (const char* name : {"Label1(0)", "Label1(6)"})
            QVERIFY(form->findChild<QLabel*>(name)->font().bold());
        QVERIFY(!form->findChild<QLabel*>("Label1(1)")->font().bold());
        QVERIFY(!form->findChild<QLabel*>("Label1(13)"));
    }

    void singleInstance()
    {
        Form* first = Forms::instance().show("coeffprospetto");
        Form* second = Forms::instance().show("coeffprospetto");
        QCOMPARE(first, second);
        for (const Window& w : ::windows)
            Forms::instance().show(QString::fromUtf8(w.name));
        QCOMPARE(Forms::instance().loadedNames().size(), 7);
    }

    // "&chiudi" unloads the window; opened again it shows its design size, not the one it had.
    void chiudiUnloads()
    {
        Form* form = Forms::instance().show("coeffvolume");
        form->setWidth(6000);
        QPointer<Form> watched(form);
        QTest::mouseClick(form->findChild<QPushButton*>("chiudo"), Qt::LeftButton);
        QVERIFY(!Forms::instance().isLoaded("coeffvolume"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());

        Form* again = Forms::instance().show("coeffvolume");
        QVERIFY(again);
        QCOMPARE(qRound(again->Width()), 9600);
    }

    // The exit procedure finds all seven by their names and unloads them in its order,
    // whatever order they were opened in.
    void exitUnloadsTheSevenInOrder()
    {
        ScriptedMessageBoxes boxes;
        HideLog log;
        for (int i = int(std::size(::windows)) - 1; i >= 0; --i) {
            Form* form = Forms::instance().show(QString::fromUtf8(::windows[i].name));
            QVERIFY(form);
            form->installEventFilter(&log);
        }

        esciprogramma();

        QCOMPARE(boxes.shown.size(), 1);
        QStringList expected;
        for (const Window& w : ::windows)
            expected << QString::fromUtf8(w.name);
        QCOMPARE(log.hidden, expected);
        QVERIFY(Forms::instance().loadedNames().isEmpty());
    }

    // A resize rescales the labels; the texts stay.
    void resizeScalesLabels()
    {
        Form* form = Forms::instance().show("coeffdestinazione");
        QLabel* note = form->findChild<QLabel*>("Label1(10)");
        const QString text = note->text();
        const int before = note->width();
        form->resize(form->width() * 2, form->height());
        QVERIFY(note->width() > before * 3 / 2);
        QCOMPARE(note->text(), text);
    }
};

QTEST_MAIN(TestCoefficientWindows)
#include "test_coefficientwindows.moc"
