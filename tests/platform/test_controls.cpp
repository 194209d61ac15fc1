// Our controls: a held scroll arrow stopped by a question, a written text shown from its start.
#include "platform/controls.h"

#include <QApplication>
#include <QDialog>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace vemiro;

class TestControls : public QObject
{
    Q_OBJECT

    static QPoint centreOf(ScrollBar& bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        option.upsideDown = bar.invertedAppearance();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
    }

private slots:
    // A scroll bar's change handler may ask a question in a modal window, as the payments
    // window asks to save its dates before moving to another expense. The arrow held down when the
    // modal window opens never sees its button go up: it must not go on stepping, and asking again,
    // behind the question.
    void aQuestionStopsTheHeldArrow_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("down arrow") << int(QStyle::SC_ScrollBarAddLine);
        QTest::newRow("up arrow") << int(QStyle::SC_ScrollBarSubLine);
        QTest::newRow("page below the thumb") << int(QStyle::SC_ScrollBarAddPage);
    }
    void aQuestionStopsTheHeldArrow()
    {
        QFETCH(int, part);
        QWidget window;
        window.resize(200, 300);
        ScrollBar bar(&window);
        bar.setGeometry(10, 10, 17, 200);
        bar.setRange(1, 200, 1, 10);
        bar.setValue(100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QDialog question(&window);
        int changes = 0;
        connect(&bar, &QScrollBar::valueChanged, &bar, [&] {
            ++changes;
            question.setModal(true);
            question.show();
        });
        QTest::mousePress(&bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SubControl(part)));
        QCOMPARE(changes, 1);
        QVERIFY(question.isVisible());
        QVERIFY(!bar.isRepeating());
        QVERIFY(!bar.isSliderDown());

        // Once the question is answered, the next click steps once again.
        question.hide();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SC_ScrollBarAddLine));
        QCOMPARE(changes, 2);
        QVERIFY(!bar.isRepeating());
    }

    // A text the window writes, or reads from a file, longer than its box: its start shows.
    // While the user types, the cursor stays where the typing is.
    void aWrittenTextShowsFromItsStart()
    {
        QWidget window;
        TextBox box(&window);
        TextBox other(&window);
        box.setGeometry(10, 10, 60, 20);
        other.setGeometry(10, 40, 60, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString text =
            QStringLiteral("La S/V è invitata a partecipare all'assemblea dei condomini");
        int changes = 0;
        box.onChange([&] { ++changes; });
        box.setText(text);
        QCOMPARE(changes, 1);
        QCOMPARE(box.cursorPosition(), 0);

        box.setFocus();
        QVERIFY(box.hasFocus());
        box.setText(QStringLiteral("scala"));
        box.end(false);
        QTest::keyClicks(&box, QStringLiteral(" B"));
        QCOMPARE(box.text(), QStringLiteral("scala B"));
        QCOMPARE(box.cursorPosition(), 7);
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
