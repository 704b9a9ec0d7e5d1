// Number texts as the fields hold them: decimal comma, lenient and strict reads,
// the general format written back into fields, the export's "%8.3f", and rnd.

#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/numbers/rounding.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace zw;

// Checks the reading of numbers from text, the writing of numbers as text and the rounding to
// whole numbers, mostly from tables of inputs and expected results. Qt Test pairs a slot with the
// slot of the same name plus "_data" and runs it once per row, so the two must be renamed
// together. Many slots bear the name of the function they test and hide it inside the class, which
// is why the bodies call it with zw:: in front. The slots share no state and can run alone.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void readReal_data();
    void readReal();
    void readRealStrict();
    void numberBeyondADoubleOverflows_data();
    void numberBeyondADoubleOverflows();
    void readInteger_data();
    void readInteger();
    void formatGeneral_data();
    void formatGeneral();
    void formatFixed83_data();
    void formatFixed83();
    void formatFixed83AsPrintf();
    void formatFixed_data();
    void formatFixed();
    void formatSignificant_data();
    void formatSignificant();
    void formatFixedUp_data();
    void formatFixedUp();
    void rnd_data();
    void rnd();
    void rndOutOfRange();
};

void TestNumberText::readReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("comma") << "1,5" << true << 1.5;
    QTest::newRow("whole") << "435" << true << 435.0;
    QTest::newRow("negative") << "-0,25" << true << -0.25;
    QTest::newRow("plus sign") << "+2" << true << 2.0;
    QTest::newRow("trailing comma") << "1," << true << 1.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("exponent with comma and sign") << "2,5E-2" << true << 0.025;
    QTest::newRow("blanks around") << "  0,05 " << true << 0.05;
    // Too small even for an extended long double, yet it reads as a number, zero; a text that is
    // too large raises an error instead, see numberBeyondADoubleOverflows().
    QTest::newRow("underflow is zero") << "1e-5000" << true << 0.0;
    QTest::newRow("point") << "0.6" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("only blanks") << "   " << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("blank inside") << "1 5" << false << 0.0;
    QTest::newRow("minus after") << "5-" << false << 0.0;
    QTest::newRow("two signs") << "--5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
}

void TestNumberText::readReal()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::string utf8 = text.toStdString();
    const auto parsed = parseReal(utf8);
    QCOMPARE(parsed.has_value(), isNumber);
    // The rows that are no number hold an unused 0.0; for them readReal() must hand back its
    // fallback. No row has the value -7, so a fallback can't pass for a parsed number.
    const double expected = isNumber ? value : -7.0;
    QCOMPARE(static_cast<double>(zw::readReal(utf8, -7.0L)), expected);
}

// The strict read takes no fallback: a text that is no number throws a ConversionError quoting it,
// and the empty text throws too.
void TestNumberText::readRealStrict()
{
    QCOMPARE(static_cast<double>(zw::readRealStrict("1500")), 1500.0);
    try {
        zw::readRealStrict("1x");
        QFAIL("no conversion error");
    } catch (const ConversionError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("'1x' is not a valid floating point value"));
    }
    QVERIFY_THROWS_EXCEPTION(ConversionError, zw::readRealStrict(""));
}

void TestNumberText::numberBeyondADoubleOverflows_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("1E400") << "1E400";
    QTest::newRow("negative") << "-1e400";
    // 1E5000 exceeds an extended long double as well, whose largest value is near 1.19E4932, so
    // the conversion itself can overflow before any narrowing to double.
    QTest::newRow("beyond extended precision too") << "1E5000";
    // The largest double is about 1.7977E308. 1.8E308 still fits an extended long double, so only
    // a check against the range of double finds it.
    QTest::newRow("just above the largest double") << "1,8E308";
}

// A number too large for a double is a number that overflows, not a text to replace by
// the default: every read raises the overflow.
void TestNumberText::numberBeyondADoubleOverflows()
{
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    // The lambdas capture the text by reference, so it must outlive this array. The fallback 1
    // given to readReal() must not come back here.
    const std::function<void()> reads[] = {[&] { parseReal(utf8); }, [&] { zw::readReal(utf8, 1); },
                                           [&] { zw::readRealStrict(utf8); }};
    for (const auto &read : reads) {
        try {
            read();
            QFAIL("no overflow");
        } catch (const FloatingPointError &e) {
            QCOMPARE(std::string(e.what()), std::string(kOverflow));
        }
    }
}

void TestNumberText::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // with fallback -7

    QTest::newRow("plain") << "50" << 50;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("blanks") << " 12 " << 12;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // Written through numeric_limits because 2147483648 does not fit an int: the literal with a
    // minus would have a wider type than the column's int.
    QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("beyond 32 bits") << "2147483648" << -7;
    QTest::newRow("far beyond") << "99999999999999999999999" << -7;
    QTest::newRow("empty") << "" << -7;
    // A fraction makes the text no integer: it gives the fallback and is not cut to 4.
    QTest::newRow("real") << "4,5" << -7;
    QTest::newRow("letters") << "abc" << -7;
    QTest::newRow("sign alone") << "-" << -7;
}

void TestNumberText::readInteger()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(zw::readInteger(text.toStdString(), -7), expected);
}

void TestNumberText::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole") << 435.0 << "435";
    QTest::newRow("tenth of the radius") << 0.025 << "0,025";
    QTest::newRow("small fixed") << 1.25e-5 << "0,0000125";
    QTest::newRow("smallest fixed") << 1e-5 << "0,00001";
    QTest::newRow("negative") << -2.5 << "-2,5";
    // The sum is stored as 0.30000000000000004; at 15 significant digits the trailing 4 is gone
    // and "0,3" remains.
    QTest::newRow("15 digits kept") << 0.1 + 0.2 << "0,3";
    QTest::newRow("rounded to 15 digits") << 2.0 / 3.0 << "0,666666666666667";
    QTest::newRow("15 digits before the point") << 999999999999999.0 << "999999999999999";
    QTest::newRow("exponent small") << 5e-10 << "5E-10";
    // Below 1e-5 the exponent form takes over, with a capital E and no padding of the exponent. At
    // the other end 999999999999999 is still written out and 1e15 is not.
    QTest::newRow("exponent with fraction") << 1.5e-6 << "1,5E-6";
    QTest::newRow("exponent large") << 1e15 << "1E15";
    QTest::newRow("exponent negative value") << -2.5e20 << "-2,5E20";
    QTest::newRow("cover of a tiny diameter") << 0.1 * (1e-8 / 2) << "5E-10";
}

void TestNumberText::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zw::formatGeneral(value)), text);
}

void TestNumberText::formatFixed83_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "   0,000";
    // Rounds to zero at three decimals, and a zero carries no minus; the place of the sign is
    // filled with a blank to keep the width of 8.
    QTest::newRow("tiny negative is zero") << -1e-17 << "   0,000";
    QTest::newRow("negative exactly 8") << -250.0 << "-250,000";
    QTest::newRow("rounded") << 40.87254 << "  40,873";
    // The width is a minimum: nine characters are written in full, not cut.
    QTest::newRow("wider than 8") << 12345.6789 << "12345,679";
    QTest::newRow("large negative") << -3514.8 << "-3514,800";
}

void TestNumberText::formatFixed83()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zw::formatFixed83(value)), text);
}

// Against the C library's "%8.3f" (with the decimal comma and no minus on a zero) over
// values of every size, halfway cases (multiples of 1/16) and both sides of 9·10^15.
void TestNumberText::formatFixed83AsPrintf()
{
    std::vector<double> values{0.0625,
                               -0.0625,
                               0.1875,
                               2.0625,
                               -1e-4,
                               5e-4,
                               -5e-4,
                               9e15,
                               -9e15,
                               std::nextafter(9e15, 0.0),
                               std::nextafter(-9e15, 0.0),
                               1e300,
                               -0.0};
    // The fixed seed repeats the same values on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(7);
    for (int k = 0; k < 200000; ++k) {
        // Drawing the exponent evenly from -5 to 17 gives small and large sizes an equal share; an
        // even draw of the value itself would yield almost only huge numbers.
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-5, 17)(random));
        values.push_back(std::uniform_real_distribution<double>(-1, 1)(random) * magnitude);
        // The cast comes before the subtraction so that the difference is signed and half the
        // values are negative. Odd sixteenths are exact in binary and lie halfway at three
        // decimals: 33 / 16 = 2.0625 is between 2.062 and 2.063.
        values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000000000) - 1000000000) / 16);
    }
    for (const double value : values) {
        // 1e300 alone prints 301 digits before the point, so a buffer sized for ordinary numbers
        // would cut the expected text.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%8.3f", value);
        std::string text(expected);
        std::replace(text.begin(), text.end(), '.', ',');
        // Without a digit from 1 to 9 the text is a zero: "  -0,000" becomes "   0,000". A blank
        // replaces the minus, since erasing it would shorten the text to 7.
        if (const auto minus = text.find('-');
            minus != std::string::npos && text.find_first_of("123456789") == std::string::npos)
            text[minus] = ' ';
        // 17 significant digits identify a double uniquely, so the message is enough to repeat the
        // failing case.
        QVERIFY2(zw::formatFixed83(value) == text, qPrintable(QString::number(value, 'g', 17)));
    }
}

void TestNumberText::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("force") << 1500.25 << 3 << "1500,250";
    QTest::newRow("utilisation rounded") << 0.123456 << 4 << "0,1235";
    QTest::newRow("negative") << -12.5 << 1 << "-12,5";
    QTest::newRow("small negative is zero") << -0.00004 << 4 << "0,0000";
    // An exact half goes to the even neighbour, so 2.5 gives 2 and not 3.
    QTest::newRow("no decimals") << 2.5 << 0 << "2";
    // Beyond the range of a 64-bit integer, yet the digits are expected in full.
    QTest::newRow("large") << 1e20 << 1 << "100000000000000000000,0";
}

void TestNumberText::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zw::formatFixed(value, decimals)), text);
}

void TestNumberText::formatSignificant_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    QTest::newRow("typed value") << 0.05 << 6 << "0,05";
    QTest::newRow("rounded, zeros dropped") << 35.71428571 << 5 << "35,714";
    QTest::newRow("whole") << 4.0 << 6 << "4";
    // The exponent form here has a small e, a sign and at least two digits, unlike the "1,5E-6" of
    // formatGeneral(). It starts below 0.0001, or when the whole part needs more digits than
    // asked: 1234567 has seven, 999999 just six.
    QTest::newRow("small in exponent form") << 0.0000123456789 << 6 << "1,23457e-05";
    QTest::newRow("last fixed form") << 0.0001 << 6 << "0,0001";
    QTest::newRow("large in exponent form") << 1234567.0 << 6 << "1,23457e+06";
    QTest::newRow("largest fixed form") << 999999.0 << 6 << "999999";
    QTest::newRow("negative") << -2.5 << 4 << "-2,5";
    QTest::newRow("negative zero") << -0.0 << 6 << "0";
}

void TestNumberText::formatSignificant()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zw::formatSignificant(value, digits)), text);
}

// Rounding goes towards plus infinity, so a value just above a limit doesn't read as equal to it:
// 1.0003 at three decimals is "1,001". A value that already ends within the decimals stays as it
// is.
void TestNumberText::formatFixedUp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("just failing, four decimals") << 1.0003 << 4 << "1,0003";
    QTest::newRow("just failing, three decimals") << 1.0003 << 3 << "1,001";
    QTest::newRow("one ulp above one") << std::nextafter(1.0, 2.0) << 4 << "1,0001";
    QTest::newRow("exactly one stays") << 1.0 << 3 << "1,000";
    QTest::newRow("0.7, stored below, stays") << 0.7 << 3 << "0,700";
    // The double nearest to 0.1 is slightly larger than 0.1. Rounding up its exact binary value
    // would give "0,2", so the result has to follow the decimal number it stands for.
    QTest::newRow("0.1, stored above, stays") << 0.1 << 1 << "0,1";
    // This sum is a different double from 0.3, 0.30000000000000004, so here the excess counts and
    // the last decimal goes up.
    QTest::newRow("0.1 + 0.2 is above 0.3") << 0.1 + 0.2 << 4 << "0,3001";
    QTest::newRow("nearest below goes up") << 0.12341 << 4 << "0,1235";
    QTest::newRow("nearest above stays") << 0.12346 << 4 << "0,1235";
    QTest::newRow("carry into a new digit") << 9.9991 << 3 << "10,000";
    QTest::newRow("no decimals") << 2.1 << 0 << "3";
    QTest::newRow("zero") << 0.0 << 4 << "0,0000";
    QTest::newRow("tiny positive") << 0.00004 << 4 << "0,0001";
    QTest::newRow("negative towards zero") << -1.0007 << 3 << "-1,000";
    QTest::newRow("negative nearest above stays") << -10.0004 << 3 << "-10,000";
    // The nearest text, "-10,000", lies below the value, so the result is one step higher, -9,999,
    // and loses a digit on the way.
    QTest::newRow("negative borrow") << -9.9996 << 3 << "-9,999";
    QTest::newRow("negative borrow, no decimals") << -9.6 << 0 << "-9";
    QTest::newRow("tiny negative is unsigned zero") << -0.0006 << 3 << "0,000";
    QTest::newRow("large") << 1e20 << 1 << "100000000000000000000,0";
}

void TestNumberText::formatFixedUp()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zw::formatFixedUp(value, decimals)), text);
}

// Halves go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4, -1.5 gives -2.
// The expected numbers are written as qint64 because a cell must have exactly its column's type.
void TestNumberText::rnd_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("half down to even") << 2.5 << qint64(2);
    QTest::newRow("half up to even") << 3.5 << qint64(4);
    QTest::newRow("plain half") << 0.5 << qint64(0);
    QTest::newRow("negative half") << -2.5 << qint64(-2);
    QTest::newRow("negative odd half") << -1.5 << qint64(-2);
    // The next double above 2.5 is no longer a half and goes up to 3, as the next one below 3.5
    // goes down to 3; evenness decides exact halves only.
    QTest::newRow("just above half") << std::nextafter(2.5, 3.0) << qint64(3);
    QTest::newRow("just below half") << std::nextafter(3.5, 3.0) << qint64(3);
    QTest::newRow("negative zero") << -0.0 << qint64(0);
    QTest::newRow("large") << 4.7e12 << qint64(4700000000000);
}

void TestNumberText::rnd()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QCOMPARE(zw::rnd(value), expected);
}

void TestNumberText::rndOutOfRange()
{
    // 1e19 is past the largest signed 64-bit integer, about 9.22e18, and is reported as an invalid
    // operation rather than an overflow. INFINITY and NAN are floats, and the braced list needs
    // one common type, hence the casts.
    for (const long double v : {1e19L, -1e19L, static_cast<long double>(INFINITY), static_cast<long double>(NAN)}) {
        try {
            zw::rnd(v);
            QFAIL("no floating-point error");
        } catch (const FloatingPointError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid floating point operation"));
        }
    }
}

// Runs the slots without creating an application object. The .moc file has to be included after
// the class, because Q_OBJECT is used in a .cpp.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
