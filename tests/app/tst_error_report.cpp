// The application-wide error message: its text and title, that it comes from every kind
// of failure a handler can raise, and that the program goes on afterwards.

#include "../ui/scripted_choices_support.h"
#include "settings_support.h"

#include "app/texcept.h"
#include "platform/numbers/errors.h"
#include "platform/qt/error_reporter.h"
#include "platform/qt/translations.h"
#include "ui/unt_obwiednia.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>

namespace {

// Raises failures on purpose and compares what the user would be shown, as recorded by a
// ScriptedChoices, with the expected caption and text. A failure takes one of three ways: thrown
// inside zw::guard, thrown out of an event handler into the application object, or caused by a bad
// entry in the real window. A fresh recorder and a fresh TExcept are made before every test row,
// so a count of one message means that this failure was reported exactly once.
const QString kLeadInText = QString::fromUtf8("Podczas działania programu wystąpił błąd: \r\n");

// An object whose every event fails, to reach the application's last resort.
class FailingObject : public QObject {
public:
    explicit FailingObject(std::function<void()> failure) : failure_(std::move(failure)) {}
    bool event(QEvent *) override
    {
        // In this test the callback throws, so the return below is not reached and the exception
        // leaves event() for whoever delivered the event.
        failure_();
        return true;
    }

private:
    std::function<void()> failure_;
};

} // namespace

class tst_ErrorReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messageOfEachFailure_data();
    void messageOfEachFailure();
    void leadInInTheLanguage_data();
    void leadInInTheLanguage();
    void lastResortInTheEventLoop();
    void designPointWithLetterThenGoOn();

private:
    // Lives as long as the test object, across all rows, while the two pointers below are renewed
    // for each.
    IsolatedSettings settings;
    std::unique_ptr<ScriptedChoices> choices;
    std::unique_ptr<TExcept> except;
};

// Qt Test calls this before each data row, so a language installed by one row does not carry over
// to the next.
void tst_ErrorReport::init()
{
    // The program starts in Polish.
    zw::installLanguage(0);
    choices = std::make_unique<ScriptedChoices>();
    except = std::make_unique<TExcept>();
}

// Takes down in the reverse order of init(), so the recorder outlives the TExcept.
void tst_ErrorReport::cleanup()
{
    except.reset();
    choices.reset();
}

void tst_ErrorReport::messageOfEachFailure_data()
{
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<QString>("message");
    // The lambda is wrapped explicitly because a row's value must have exactly the column's type,
    // and a bare lambda has a type of its own.
    QTest::newRow("conversion") << std::function<void()>([] {
        throw zw::ConversionError("'a' is not a valid floating point value");
    }) << "'a' is not a valid floating point value";
    QTest::newRow("division by zero") << std::function<void()>([] {
        throw zw::FloatingPointError(zw::kDivisionByZero);
    }) << "Floating point division by zero";
    QTest::newRow("file") << std::function<void()>([] { throw zw::FileError("Nie można otworzyć pliku a.txt"); })
                          << "Nie można otworzyć pliku a.txt";
    QTest::newRow("out of memory, own check")
        << std::function<void()>([] { throw zw::OutOfMemoryError("Out of memory"); }) << "Out of memory";
    // The text of std::bad_alloc itself depends on the standard library; the row expects the same
    // words as for the program's own check.
    QTest::newRow("out of memory, allocation")
        << std::function<void()>([] { throw std::bad_alloc(); }) << "Out of memory";
    // An int carries no message, so a fixed text is expected, in the Polish that init() installed.
    QTest::newRow("unknown failure") << std::function<void()>([] { throw 42; }) << QString::fromUtf8("Nieznany błąd");
}

void tst_ErrorReport::messageOfEachFailure()
{
    QFETCH(std::function<void()>, failure);
    QFETCH(QString, message);
    zw::guard(nullptr, failure);
    QCOMPARE(choices->messages.size(), 1);
    QCOMPARE(choices->messages[0].caption, QStringLiteral("Zerwinta"));
    QCOMPARE(choices->messages[0].text, kLeadInText + message);
    // The text must break once only: "…błąd: \r\nOut of memory" gives two pieces, the first
    // keeping its trailing space.
    QCOMPARE(choices->messages[0].text.split(QStringLiteral("\r\n")),
             QStringList({QString::fromUtf8("Podczas działania programu wystąpił błąd: "), message}));
}

void tst_ErrorReport::leadInInTheLanguage_data()
{
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QString>("leadIn");
    QTest::newRow("Polish") << 0 << QString::fromUtf8("Podczas działania programu wystąpił błąd: ");
    QTest::newRow("English") << 1 << QStringLiteral("An error occurred while the program was running: ");
}

void tst_ErrorReport::leadInInTheLanguage()
{
    QFETCH(int, jezyk);
    QFETCH(QString, leadIn);
    // Replaces the Polish set by init(). Only the lead-in follows the language; the overflow text
    // is expected in English in both rows.
    zw::installLanguage(jezyk);
    zw::guard(nullptr, [] { throw zw::FloatingPointError(zw::kOverflow); });
    QCOMPARE(choices->messages.size(), 1);
    QCOMPARE(choices->messages[0].text, leadIn + QStringLiteral("\r\nFloating point overflow"));
}

void tst_ErrorReport::lastResortInTheEventLoop()
{
    FailingObject failing([] { throw zw::FloatingPointError(zw::kOverflow); });
    // The event queue takes ownership of the event, so nothing deletes it here.
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    // Delivers at once, through the application's notify() and with no zw::guard in between, so
    // the message can be checked on the next line.
    QCoreApplication::sendPostedEvents(&failing);
    QCOMPARE(choices->messages.size(), 1);
    QCOMPARE(choices->messages[0].text, kLeadInText + QStringLiteral("Floating point overflow"));
}

void tst_ErrorReport::designPointWithLetterThenGoOn()
{
    Tfrm_Obwiednia window;
    // Stopped so that its timeout cannot act in the middle of the steps below.
    window.findChild<QTimer *>(QStringLiteral("t_Licznik_"))->stop();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Drops anything recorded while the window opened, so the counts below start from zero.
    choices->messages.clear();
    auto *calculate = window.findChild<QPushButton *>(QStringLiteral("btn_Oblicz_"));
    auto *point = window.findChild<QPushButton *>(QStringLiteral("btn_Kropka_"));
    QTest::mouseClick(calculate, Qt::LeftButton);

    window.findChild<QLineEdit *>(QStringLiteral("lbe_NEd_"))->setText(QStringLiteral("b"));
    QTest::mouseClick(point, Qt::LeftButton);
    QCOMPARE(choices->messages.size(), 1);
    QCOMPARE(choices->messages[0].caption, QStringLiteral("Zerwinta"));
    QCOMPARE(choices->messages[0].text, kLeadInText + QStringLiteral("'b' is not a valid floating point value"));
    // The failed entry leaves the calculated results in place and adds no design point to them.
    QVERIFY(window.results() && !window.results()->designPoint);

    // The program goes on: the corrected value is taken, a new calculation runs.
    window.findChild<QLineEdit *>(QStringLiteral("lbe_NEd_"))->setText(QStringLiteral("800"));
    QTest::mouseClick(point, Qt::LeftButton);
    QVERIFY(window.results()->designPoint);
    QCOMPARE(window.results()->designPoint->N, 800.0);
    window.findChild<QLineEdit *>(QStringLiteral("lbe_Fck_"))->setText(QStringLiteral("30"));
    // Changing this input discards the results, so those found after the next click come from a
    // new calculation.
    QVERIFY(!window.results());
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY(window.results());
    // Still the one message about 'b': none of the steps after it reported a failure.
    QCOMPARE(choices->messages.size(), 1);
}

// Written out because QTEST_MAIN would create a plain QApplication. The application is declared
// first, so it exists before the test object and outlives it.
int main(int argc, char **argv)
{
    // The program's own application object, so its last resort is under test too.
    TAplikacja application(argc, argv);
    tst_ErrorReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_error_report.moc"
