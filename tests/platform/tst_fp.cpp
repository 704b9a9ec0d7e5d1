// Checked arithmetic: the three floating-point failures carry the user's messages and
// no infinity or NaN gets through.

#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace zw;

// Runs the checked floating-point operations with operands that must fail and with operands at the
// edge of what must still pass. Qt Test calls failures() once per row of failures_data(), pairing
// the two by name; a row carries the operation as a callable and the message its
// FloatingPointError must hold. The values that must pass are compared directly in values().
class TestFp : public QObject {
    Q_OBJECT
private slots:
    void failures_data();
    void failures();
    void values();
};

void TestFp::failures_data()
{
    QTest::addColumn<std::function<void()>>("operation");
    QTest::addColumn<QString>("message");

    QTest::newRow("division by zero") << std::function<void()>([] { fp::div(1, 0); })
                                      << "Floating point division by zero";
    QTest::newRow("zero by zero") << std::function<void()>([] { fp::div(0, 0); }) << "Invalid floating point operation";
    // 1e300 / 1e-300 is 1e600, which an extended long double can still hold, so the row sends the
    // quotient through store(), where it has to fit a double.
    QTest::newRow("quotient overflows") << std::function<void()>([] { fp::store(fp::div(1e300L, 1e-300L)); })
                                        << "Floating point overflow";
    QTest::newRow("store beyond double") << std::function<void()>([] { fp::store(1e309L); })
                                         << "Floating point overflow";
    QTest::newRow("store NaN") << std::function<void()>([] { fp::store(NAN); }) << "Invalid floating point operation";
    QTest::newRow("root of negative") << std::function<void()>([] { fp::sqrt(-1e-9L); })
                                      << "Invalid floating point operation";
    QTest::newRow("power of negative") << std::function<void()>([] { fp::pow(-0.5L, 1.4L); })
                                       << "Invalid floating point operation";
    QTest::newRow("power overflows") << std::function<void()>([] { fp::pow(1e300L, 1e10L); })
                                     << "Floating point overflow";
}

void TestFp::failures()
{
    QFETCH(std::function<void()>, operation);
    QFETCH(QString, message);
    try {
        operation();
        QFAIL("no floating-point error");
    } catch (const FloatingPointError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void TestFp::values()
{
    QCOMPARE(fp::store(fp::div(435000.0L, 200000.0L + 1e-8L)), static_cast<double>(435000.0L / (200000.0L + 1e-8L)));
    // A zero base is no error, unlike the negative base in failures_data(). QCOMPARE compares
    // doubles with a relative tolerance, which leaves no slack around an expected 0.0.
    QCOMPARE(static_cast<double>(fp::pow(0, 1.4L)), 0.0);
    QCOMPARE(fp::store(DBL_MAX), DBL_MAX);
    QCOMPARE(static_cast<double>(fp::sqrt(0)), 0.0);
}

QTEST_APPLESS_MAIN(TestFp)
#include "tst_fp.moc"
