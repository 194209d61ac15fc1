// Values and Italian numbers: reading, formats, snapping, independence of the system locale.
#include "platform/numbers.h"
#include "platform/value.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

using namespace vemiro;

class TestValues : public QObject
{
    Q_OBJECT

private slots:
    void italianReading_data();
    void italianReading();
    void leadingReading_data();
    void leadingReading();
    void numbersInTexts_data();
    void numbersInTexts();
    void displayFormats_data();
    void displayFormats();
    void shownNumbersReadBack();
    void snapping_data();
    void snapping();
    void tooLargeReadings_data();
    void tooLargeReadings();
    void independentOfTheSystemLocale();
    void threeStates();
};

void TestValues::italianReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("number");
    QTest::newRow("thousands mark") << "1.200" << true << 1200.0;
    QTest::newRow("point is not a decimal") << "12.5" << true << 125.0;
    QTest::newRow("decimal comma") << "1,5" << true << 1.5;
    QTest::newRow("grouped with decimals") << "1.234,56" << true << 1234.56;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("no digit before the comma") << ",5" << true << 0.5;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestValues::italianReading()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, number);
    const std::optional<double> read = parseItalian(text);
    QCOMPARE(read.has_value(), readable);
    if (readable)
        QCOMPARE(*read, number);
    QCOMPARE(Value(text).toNumberOr0(), readable ? number : 0.0);
}

void TestValues::leadingReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("point is decimal") << "2.5" << 2.5;
    QTest::newRow("letters after") << "3a" << 3.0;
    QTest::newRow("negative floor") << "-1" << -1.0;
    QTest::newRow("leading zero") << "01" << 1.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no digit before the point") << ".5" << 0.5;
    QTest::newRow("blank inside the digits") << "15 0" << 150.0;
    QTest::newRow("blanks before") << "  7" << 7.0;
    QTest::newRow("blank after the sign") << "- 3" << -3.0;
    QTest::newRow("blank around the point") << "1 . 5" << 1.5;
    QTest::newRow("tab inside") << "1\t2" << 12.0;
    QTest::newRow("blank before the comma") << "150 ,5" << 150.0;
    QTest::newRow("blank before letters") << "3 a4" << 3.0;
    QTest::newRow("only blanks") << "   " << 0.0;
}

void TestValues::leadingReading()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(leadingNumber(text), number);
}

void TestValues::numbersInTexts_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("italian");
    QTest::newRow("whole") << 3.0 << " 3"
                           << "3"
                           << "3";
    QTest::newRow("negative") << -3.0 << "-3"
                              << "-3"
                              << "-3";
    QTest::newRow("below one") << 0.5 << " .5"
                               << ".5"
                               << "0,5";
    QTest::newRow("negative below one") << -0.25 << "-.25"
                                        << "-.25"
                                        << "-0,25";
    QTest::newRow("zero") << 0.0 << " 0"
                          << "0"
                          << "0";
    QTest::newRow("millesimi") << 523.14 << " 523.14"
                               << "523.14"
                               << "523,14";
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << " .3"
                                    << ".3"
                                    << "0,3";
    // Rounded to 15 digits it would read back as infinite: cut instead.
    QTest::newRow("largest number")
        << std::numeric_limits<double>::max() << " 1.79769313486231e+308"
        << "1.79769313486231e+308"
        << "1,79769313486231e+308";
    QTest::newRow("most negative number")
        << -std::numeric_limits<double>::max() << "-1.79769313486231e+308"
        << "-1.79769313486231e+308"
        << "-1,79769313486231e+308";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << ""
                              << ""
                              << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << ""
                         << ""
                         << "";
}

void TestValues::numbersInTexts()
{
    QFETCH(double, number);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QFETCH(QString, italian);
    QCOMPARE(numberText(number), caption);
    QCOMPARE(fileNumberText(number), file);
    QCOMPARE(italianText(number), italian);
    QCOMPARE(Value(number).toText(), italian);
    // What a file holds reads back as the number written, never as something else.
    if (!file.isEmpty())
        QVERIFY(std::isfinite(*parsePointNumber(file)));
}

void TestValues::displayFormats_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("shown");
    const int money = int(NumberFormat::Money);
    const int millesimi = int(NumberFormat::Millesimi);
    const int surface = int(NumberFormat::Surface);
    const int coefficient = int(NumberFormat::Coefficient);
    QTest::newRow("money grouping") << 1234567.89 << money << "1.234.567,89";
    QTest::newRow("money below a thousand") << 999.5 << money << "999,50";
    QTest::newRow("negative money") << -1234.5 << money << "-1.234,50";
    QTest::newRow("shortest form rounds up") << 156.0775 << millesimi << "156,078";
    QTest::newRow("half away from zero") << -0.125 << coefficient << "-0,13";
    QTest::newRow("carry") << 999.9996 << millesimi << "1000,000";
    QTest::newRow("surface not grouped") << 1234.5 << surface << "1234,50";
    QTest::newRow("cents stay") << 8.2 << surface << "8,20";
    QTest::newRow("minus zero") << -0.0 << surface << "0,00";
    QTest::newRow("rounds to zero") << -0.001 << coefficient << "0,00";
    QTest::newRow("tiny") << 0.000015 << millesimi << "0,000";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << money << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << surface << "";
    // Rounded to 15 digits the largest numbers would show a value beyond the largest one, which
    // no reader takes back: their digits are cut instead.
    const double largest = std::numeric_limits<double>::max();
    const QString largestWhole = QStringLiteral("179769313486231") + QString(294, u'0');
    const QString largestGrouped =
        QStringLiteral("179.769.313.486.231") + QStringLiteral(".000").repeated(98);
    QTest::newRow("largest money") << largest << money << largestGrouped + ",00";
    QTest::newRow("largest millesimi") << largest << millesimi << largestWhole + ",000";
    QTest::newRow("largest surface") << largest << surface << largestWhole + ",00";
    QTest::newRow("most negative coefficient")
        << -largest << coefficient << u'-' + largestWhole + ",00";
    QTest::newRow("most negative money") << -largest << money << u'-' + largestGrouped + ",00";
    QTest::newRow("first to round beyond the largest")
        << 1.7976931348623151e308 << surface << largestWhole + ",00";
    // Below them the digits are rounded as everywhere else.
    QTest::newRow("last to round within range")
        << 1.797693134862315e308 << surface << largestWhole + ",00";
    QTest::newRow("rounded near the largest")
        << 1.7976931348623e308 << surface
        << QStringLiteral("179769313486230") + QString(294, u'0') + ",00";
}

void TestValues::displayFormats()
{
    QFETCH(double, number);
    QFETCH(int, format);
    QFETCH(QString, shown);
    QCOMPARE(formatNumber(number, NumberFormat(format)), shown);
    // What is shown reads back, as typed text and in a value.
    if (!shown.isEmpty()) {
        QVERIFY(parseItalian(shown).has_value());
        QVERIFY(!isBeyondRange(shown));
        QVERIFY(Value(shown).toNumber().has_value());
    }
}

// Any finite number a file may hold, in every format: the text shown reads back as typed text,
// as near the number as the format's decimals and 15 significant digits allow.
void TestValues::shownNumbersReadBack()
{
    QRandomGenerator random(20261215);
    QList<double> numbers;
    for (double top = std::numeric_limits<double>::max(); numbers.size() < 8;
         top = std::nextafter(top, 0.0))
        numbers << top << -top;
    while (numbers.size() < 20'000) {
        double number = 0;
        const quint64 bits = random.generate64();
        std::memcpy(&number, &bits, sizeof number);
        if (std::isfinite(number))
            numbers << number;
    }
    for (const double number : numbers) {
        for (const NumberFormat format : {NumberFormat::Money, NumberFormat::Millesimi,
                                          NumberFormat::Surface, NumberFormat::Coefficient}) {
            const QString shown = formatNumber(number, format);
            const std::optional<double> back = parseItalian(shown);
            const QString where =
                shown + QStringLiteral(" for ") + QString::number(number, 'g', 17);
            QVERIFY2(back.has_value(), qPrintable(where));
            const double decimals = format == NumberFormat::Millesimi ? 1e-3 : 1e-2;
            QVERIFY2(std::fabs(*back - number) <= decimals / 2 + std::fabs(number) * 1e-14,
                     qPrintable(where));
        }
    }
}

void TestValues::snapping_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("snapped");
    QTest::addColumn<double>("floored");
    QTest::newRow("8,2 m² in cents") << 8.2 * 100 << 820.0 << 820.0;
    QTest::newRow("just below a whole") << 819.9999999999999 << 820.0 << 820.0;
    QTest::newRow("real fraction") << 819.99 << 819.99 << 819.0;
    QTest::newRow("negative near whole") << -2.0000000000001 << -2.0 << -2.0;
    QTest::newRow("negative fraction") << -2.5 << -2.5 << -3.0;
    QTest::newRow("half-up rounding sum") << 312.49999999999994 + 0.5 << 313.0 << 313.0;
    QTest::newRow("negative just above a whole") << -2.9999999999999 << -3.0 << -3.0;
    QTest::newRow("negative below zero") << -0.3 << -0.3 << -1.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("beyond whole-number precision") << 1e16 << 1e16 << 1e16;
    // 12.345,679999 m² in cents: a ten-thousandth of a cent below the next is a real fraction.
    QTest::newRow("fraction near a million") << 1234567.9999 << 1234567.9999 << 1234567.0;
    QTest::newRow("noise near a million") << 1234567.9999999998 << 1234568.0 << 1234568.0;
    // 4,32 * 10^10 m² in cents: whole numbers this large stay as they are, and the relative
    // noise never reaches half a cent.
    QTest::newRow("whole beyond 10^12") << 4.32e12 << 4.32e12 << 4.32e12;
    QTest::newRow("whole at 10^12") << 1e12 << 1e12 << 1e12;
    QTest::newRow("noise below a whole beyond 10^12") << 4.32e12 - 0.25 << 4.32e12 << 4.32e12;
    QTest::newRow("noise above a whole beyond 10^12") << 4.32e12 + 0.25 << 4.32e12 << 4.32e12;
    QTest::newRow("half below a whole beyond 10^12")
        << 4.32e12 - 0.5 << 4.32e12 - 0.5 << 4.32e12 - 1;
    QTest::newRow("negative whole beyond 10^12") << -4.32e12 << -4.32e12 << -4.32e12;
}

void TestValues::snapping()
{
    QFETCH(double, number);
    QFETCH(double, snapped);
    QFETCH(double, floored);
    QCOMPARE(snapToWhole(number), snapped);
    QCOMPARE(floorSnapped(number), floored);
}

void TestValues::tooLargeReadings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italian");     // parseItalian reads it
    QTest::addColumn<bool>("beyond");      // isBeyondRange
    QTest::addColumn<bool>("pointNumber"); // parsePointNumber reads it
    const QString digits309(309, u'9');
    QTest::newRow("309 digits") << digits309 << false << true << false;
    QTest::newRow("exponent too large") << "1e400" << false << true << false;
    QTest::newRow("just finite") << "1e308" << true << false << true;
    QTest::newRow("largest with point") << "1.7976931348623157e308" << false << true << true;
    QTest::newRow("malformed is not too large") << "1,2,3" << false << false << false;
    QTest::newRow("blank") << "" << false << false << false;
    QTest::newRow("underflow reads as zero") << "1e-400" << true << false << true;
}

void TestValues::tooLargeReadings()
{
    QFETCH(QString, text);
    QFETCH(bool, italian);
    QFETCH(bool, beyond);
    QFETCH(bool, pointNumber);
    QCOMPARE(parseItalian(text).has_value(), italian);
    QCOMPARE(isBeyondRange(text), beyond);
    QCOMPARE(parsePointNumber(text).has_value(), pointNumber);
    QVERIFY(std::isfinite(leadingNumber(text)));
    QVERIFY(std::isfinite(Value(text).toNumberOr0()));
}

// The C library formats and reads numbers by the system's locale, which the application sets
// from the environment at start: an Italian system would write "283,783" where '.' belongs.
void TestValues::independentOfTheSystemLocale()
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8"))
        QSKIP("no Italian locale to run under (the build makes one when localedef is there)");
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.3f", 283.783);
    const QString cLibrary = QString::fromLatin1(buffer);
    const QString caption = numberText(283.783);
    const QString file = fileNumberText(1.5e-7);
    const QString italian = italianText(-0.25);
    const QString shown = formatNumber(1234.5, NumberFormat::Money);
    const std::optional<double> huge = parsePointNumber(QStringLiteral("1.5e400"));
    const std::optional<double> tiny = parsePointNumber(QStringLiteral("1.5e-400"));
    std::setlocale(LC_ALL, previous.c_str());
    QCOMPARE(cLibrary, QStringLiteral("283,783")); // the locale is in force
    QCOMPARE(caption, QStringLiteral(" 283.783"));
    QCOMPARE(file, QStringLiteral("1.5e-07"));
    QCOMPARE(italian, QStringLiteral("-0,25"));
    QCOMPARE(shown, QStringLiteral("1.234,50"));
    QVERIFY(!huge);
    QCOMPARE(tiny, std::optional<double>(0.0));
}

void TestValues::threeStates()
{
    QVERIFY(Value().isUnset() && Value().isBlank());
    QVERIFY(Value(QString()).isText() && Value(QString()).isBlank());
    QVERIFY(Value() != Value(QString()));
    QCOMPARE(Value().toText(), QString());
    QCOMPARE(Value(QStringLiteral("3,7")).toCount(), 3);
    QCOMPARE(Value(-3.7).toCount(), -3);
    QCOMPARE(Value(QStringLiteral("abc")).toCount(), 0);
    QCOMPARE(Value(1e300).toCount(), 0);
    QCOMPARE(formatValue(Value(QStringLiteral("1,5")), NumberFormat::Coefficient), "1,50");
    QCOMPARE(formatValue(Value(QStringLiteral("1,2,3")), NumberFormat::Coefficient), "1,2,3");
    QCOMPARE(formatValue(Value(), NumberFormat::Millesimi), "");
}

QTEST_GUILESS_MAIN(TestValues)
#include "test_values.moc"
