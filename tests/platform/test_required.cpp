// Interfaces built only with every function given: the compile-time check and what fails it.
#include "platform/required.h"

#include <QTest>

#include <stdexcept>

using namespace vemiro;

namespace
{

struct Interface {
    Required<int(int)> doppio;
    Required<void(QString&)> scrivi;
};

#ifndef Q_MOC_RUN
template <class... Given>
concept initialisedFrom = requires(Given... given)
{
    Interface{given...};
};

auto twice = [](int n) { return 2 * n; };
auto writeText = [](QString& text) { text = QStringLiteral("scritto"); };

// Leaving a function out of an interface's initialiser does not compile.
static_assert(initialisedFrom<decltype(twice), decltype(writeText)>);
static_assert(!initialisedFrom<decltype(twice)>);
static_assert(!initialisedFrom<>);
static_assert(!std::is_default_constructible_v<Required<void()>>);
// Nor does a function of the wrong kind, or a bare null.
static_assert(!std::is_constructible_v<Required<int(int)>, decltype(writeText)>);
static_assert(!std::is_constructible_v<Required<void()>, std::nullptr_t>);

// An interface whose every element is Required passes the check its structs assert; one element
// that can be built from nothing, wherever it stands, fails it, even where leaving it out of an
// initialiser would fail to compile for another reason (the elements after it shifting).
struct Plain {
    std::function<void()> apri;
};
struct PlainFirst {
    std::function<void()> apri;
    Required<int(int)> doppio;
};
struct PlainInTheMiddle {
    Required<int(int)> doppio;
    std::function<void()> apri;
    Required<void(QString&)> scrivi;
};
struct PlainLast : Interface {
    std::function<void()> apri;
};
struct NumberInTheMiddle : Interface {
    int numero;
    Required<bool()> pronto;
};
struct Derived : Interface {
    Required<bool()> pronto;
};
// A base is one element: its own members are checked where it asserts the check for itself.
struct PlainInBase {
    std::function<void()> apri;
    Required<void()> chiudi;
};
struct OnPlainInBase : PlainInBase {
    Required<void()> salva;
};
static_assert(RequiresEveryElement<Interface>);
static_assert(RequiresEveryElement<Derived>);
static_assert(!RequiresEveryElement<Plain>);
static_assert(!RequiresEveryElement<PlainFirst>);
static_assert(!RequiresEveryElement<PlainInTheMiddle>);
static_assert(!RequiresEveryElement<PlainLast>);
static_assert(!RequiresEveryElement<NumberInTheMiddle>);
static_assert(!RequiresEveryElement<PlainInBase>);
static_assert(RequiresEveryElement<OnPlainInBase>);
static_assert(!RequiresEveryElement<Required<void()>>);
static_assert(!RequiresEveryElement<std::function<void()>>);
#endif

} // namespace

class TestRequired : public QObject
{
    Q_OBJECT
private slots:
    void callsTheFunctionGiven()
    {
        const Interface interface {
            twice, writeText
        };
        QCOMPARE(interface.doppio(21), 42);
        QString text;
        interface.scrivi(text);
        QCOMPARE(text, QStringLiteral("scritto"));

        Interface copy = interface;
        copy.doppio = [](int n) { return n + 1; };
        QCOMPARE(copy.doppio(1), 2);
        QCOMPARE(interface.doppio(1), 2 * 1);
    }

    // An empty callable fails where the interface is built, not when it is first called.
    void refusesAnEmptyCallable()
    {
        const std::function<int(int)> empty;
        const auto withEmpty = [&] { return Interface{empty, writeText}; };
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, withEmpty());
        int (*const none)(int) = nullptr;
        const auto withNull = [&] { return Interface{none, writeText}; };
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, withNull());
        Interface interface {
            twice, writeText
        };
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, interface.doppio = empty);
        QCOMPARE(interface.doppio(3), 6);
    }
};

QTEST_GUILESS_MAIN(TestRequired)
#include "test_required.moc"
