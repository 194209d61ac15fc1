// Wherever the Tab key stops in a window, the focus can be seen.
#include "frame/modvemiro.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "programtesting.h"
#include "scripted.h"
#include "unloading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// The control's name, or a button's caption.
QString describe(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             button && widget->objectName().isEmpty() ? button->text() : widget->objectName());
}

} // namespace

// Wherever the Tab key stops, the user sees it: the arrow keys and typing act on the control
// with the focus.
class TestFocus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareProgramWindows(); }
    void cleanup() { unloadAllWindows(); }

    void everyTabStopShowsTheFocus_data() { addRowPerWindow(); }
    void everyTabStopShowsTheFocus()
    {
        QFETCH(QString, window);
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        RecordingDesktop desktop;
        Form* form = Forms::instance().show(window);
        QVERIFY(QTest::qWaitForWindowActive(form));

        QStringList unseen;
        QList<QWidget*> visited;
        QWidget* previous = nullptr;
        QImage previousFocused;
        for (;;) {
            QWidget* current = QApplication::focusWidget();
            QTest::keyClick(current ? current : form, Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // The focused look of the last stop, against its look once the focus moved on.
            if (previous && previous != focused && previous->grab().toImage() == previousFocused)
                unseen << describe(previous);
            if (!focused || focused == previous || visited.contains(focused))
                break;
            visited << focused;
            previous = focused;
            previousFocused = focused->grab().toImage();
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u'\n')));
    }
};

QTEST_MAIN(TestFocus)
#include "test_focus.moc"
