#include "platform/controls.h"

#include <QApplication>
#include <QDialog>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace vemiro;

// A window whose scroll bar's change handler may ask a question in a modal window, as the
// payments window asks to save its dates before moving to another expense.
class TestScrollBar : public QObject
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
    // The arrow held down when the modal window opens never sees its button go up: it must not
    // go on stepping, and asking again, behind the question.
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
};

QTEST_MAIN(TestScrollBar)
#include "test_scrollbar.moc"
