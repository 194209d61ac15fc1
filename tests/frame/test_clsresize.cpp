// Proportional layout: controls scaled with their window by their tags, the screen share.
#include "frame/clsresize.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QLabel>
#include <QTest>

using namespace vemiro;

namespace
{

// A small window: client 3000 x 1500 twips with a scaled box, a moved-only box, a fixed box and
// a line.
class Fixture : public Form
{
public:
    Fixture() : Form(QStringLiteral("fixture"))
    {
        setFrameTwips(windowborders::sizable);
        scaled = add(new QLabel, 300, 150, 600, 300);
        moved = add(new QLabel, 600, 300, 450, 150);
        setTag(moved, QStringLiteral("@LT"));
        fixed = add(new QLabel, 1500, 600, 300, 150);
        setTag(fixed, QStringLiteral("@"));
        line = add(new Line, 150, 300, 1350, 900);
        resize(200, 100);
    }
    void Form_Resize() override
    {
        if (layout)
            layout->ResizeControls();
    }
    clsResize* layout = nullptr;
    QLabel* scaled;
    QLabel* moved;
    QLabel* fixed;
    Line* line;
};

QRect twipsRect(const QWidget* w)
{
    const QRect r = w->geometry();
    return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
}

} // namespace

class TestClsResize : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        form = new Fixture;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        layout = new clsResize;
        layout->setSourceForm(form);
        form->layout = layout;
    }
    void cleanup()
    {
        delete form;
        delete layout;
        setScreenTwipsOverride({});
    }

    void firstCallOnlyRecords()
    {
        QVERIFY(layout->NeedsInit());
        form->resize(400, 200);
        QVERIFY(!layout->NeedsInit());
        QCOMPARE(layout->DesignWidth(), 6000.0);
        QCOMPARE(layout->DesignHeight(), 3000.0);
        QCOMPARE(twipsRect(form->scaled), QRect(300, 150, 600, 300));
    }

    void doubleSizeScalesByTag()
    {
        layout->ReInitialise();
        form->resize(400, 200);
        QCOMPARE(twipsRect(form->scaled), QRect(600, 300, 1200, 600));
        QCOMPARE(twipsRect(form->moved), QRect(1200, 600, 450, 150));
        QCOMPARE(twipsRect(form->fixed), QRect(1500, 600, 300, 150));
        QCOMPARE(form->line->X1(), 300.0);
        QCOMPARE(form->line->Y1(), 600.0);
        QCOMPARE(form->line->X2(), 2700.0);
        QCOMPARE(form->line->Y2(), 1800.0);
        // Back to the design size: everything returns where it was.
        form->resize(200, 100);
        QCOMPARE(twipsRect(form->scaled), QRect(300, 150, 600, 300));
        QCOMPARE(form->line->X2(), 1350.0);
        QVERIFY(form->updatesEnabled());
    }

    void tagIsReadUpperCased()
    {
        setTag(form->scaled, QStringLiteral("@w"));
        layout->ReInitialise();
        form->resize(400, 200);
        QCOMPARE(twipsRect(form->scaled), QRect(300, 150, 1200, 300));
    }

    void minimisedWindowIsLeftAlone()
    {
        layout->ReInitialise();
        form->showMinimized();
        QVERIFY(form->isMinimized());
        form->resize(400, 200);
        layout->ResizeControls();
        QCOMPARE(twipsRect(form->scaled), QRect(300, 150, 600, 300));
        form->showNormal();
        form->resize(400, 200);
        layout->ResizeControls();
        QCOMPARE(twipsRect(form->scaled), QRect(600, 300, 1200, 600));
    }

    void reInitialiseMakesCurrentTheDesign()
    {
        layout->ReInitialise();
        form->resize(400, 200);
        layout->ReInitialise();
        QCOMPARE(layout->DesignWidth(), 6000.0);
        form->resize(200, 100);
        form->resize(400, 200);
        QCOMPARE(twipsRect(form->scaled), QRect(600, 300, 1200, 600));
    }

    void zeroDesignSizeNeverDivides()
    {
        form->client()->resize(0, 0);
        layout->ReInitialise();
        QCOMPARE(layout->DesignWidth(), 0.0);
        form->client()->resize(400, 200);
        layout->ResizeControls();
        QCOMPARE(twipsRect(form->scaled), QRect(300, 150, 600, 300));
        QVERIFY(form->updatesEnabled());
    }

    void sizeFormToScreen_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QRect>("outer"); // left, top, width, height in twips
        // Screen 15000 x 12000 twips.
        QTest::newRow("75") << 75 << QRect(1875, 1500, 11250, 9000);
        QTest::newRow("100") << 100 << QRect(0, 0, 15000, 12000);
        QTest::newRow("50") << 50 << QRect(3750, 3000, 7500, 6000);
    }
    void sizeFormToScreen()
    {
        QFETCH(int, percent);
        QFETCH(QRect, outer);
        setScreenTwipsOverride(QSizeF(15000, 12000));
        layout->SizeFormToScreen(percent);
        QCOMPARE(layout->DesignWidth(), 3000.0);
        QCOMPARE(
            QRect(int(form->Left()), int(form->Top()), int(form->Width()), int(form->Height())),
            outer);
        const double rx = form->ScaleWidth() / 3000.0;
        QCOMPARE(form->scaled->x(), toPixels(300 * rx));
        QVERIFY(form->updatesEnabled());
    }

    void percentTakesTheFloor()
    {
        setScreenTwipsOverride(QSizeF(15015, 12015));
        layout->SizeFormToScreen(50);
        // 7507.5 x 6007.5 floor to 7507 x 6007, centred without rounding: 3754, 3004 on the grid.
        QCOMPARE(form->Left(), toTwips(toPixels((15015 - 7507) / 2.0)));
        QCOMPARE(form->Top(), toTwips(toPixels((12015 - 6007) / 2.0)));
    }

private:
    Fixture* form = nullptr;
    clsResize* layout = nullptr;
};

QTEST_MAIN(TestClsResize)
#include "test_clsresize.moc"
