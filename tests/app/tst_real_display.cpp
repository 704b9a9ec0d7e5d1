// The desktop program on a real X server (Xvfb) under a real window manager (openbox),
// driven with xdotool as a person would: the about box at start, Enter computes and shows
// the chart, the chart moved, closed and shown again by the next calculation comes back
// where it was left, and "Koniec" ends the program with status 0. The test starts the
// server and the window manager itself, so it needs no display of its own.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kTimeout = 20000; // ms; the sanitizer build starts slowly

// The title of the main window and of the chart window, and that of the about box.
const QString kTitle = QStringLiteral("^Krzywa interakcji N-M");
const QString kAboutTitle = QStringLiteral("^Zerwinta$");

// The centre of "Koniec" in the main window's client area: button panel at (5, 270),
// button at (265, 43), 120 × 25.
const QPoint kKoniec(5 + 265 + 60, 270 + 43 + 12);

} // namespace

class tst_RealDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aboutBoxAtStart();
    void enterComputesAndShowsChart();
    void chartComesBackWhereItWasLeft();
    void koniecEndsTheProgram();

private:
    // Runs an X client on the test's display and returns its standard output.
    QString x(const QString &program, const QStringList &arguments) const;
    QStringList visibleWindows(const QString &title) const;
    QRect clientGeometry(const QString &window) const;
    // Activates the window and types the keys into it.
    void type(const QString &window, const QString &keys) const;
    QString chartWindow() const;

    QProcessEnvironment display_;
    QProcess server_;
    QProcess windowManager_;
    QProcess program_;
    QTemporaryDir dir_;
    QString mainWindow_;
    QPoint movedTo_;
};

QString tst_RealDisplay::x(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(display_);
    process.start(program, arguments);
    if (!process.waitForFinished(kTimeout))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QStringList tst_RealDisplay::visibleWindows(const QString &title) const
{
    return x("xdotool", {"search", "--onlyvisible", "--name", title}).split(u'\n', Qt::SkipEmptyParts);
}

QRect tst_RealDisplay::clientGeometry(const QString &window) const
{
    const QString info = x("xwininfo", {"-id", window});
    const auto value = [&](const char *name) {
        const auto match = QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name))).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -100000;
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

void tst_RealDisplay::type(const QString &window, const QString &keys) const
{
    x("xdotool", {"windowactivate", "--sync", window, "key", "--clearmodifiers", keys});
}

// The chart window: the window with the title that is not the main window.
QString tst_RealDisplay::chartWindow() const
{
    QStringList windows = visibleWindows(kTitle);
    windows.removeAll(mainWindow_);
    return windows.size() == 1 ? windows.front() : QString();
}

void tst_RealDisplay::initTestCase()
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: scripts/dev.sh installs it").arg(tool)));
    QVERIFY(dir_.isValid());

    // The server picks a free display and writes its number on the given descriptor.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QVERIFY2(server_.waitForStarted(kTimeout), qPrintable(server_.errorString()));
    QByteArray number;
    QTRY_VERIFY_WITH_TIMEOUT((number += server_.readAllStandardOutput()).contains('\n'), kTimeout);
    display_ = QProcessEnvironment::systemEnvironment();
    display_.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    display_.insert("QT_QPA_PLATFORM", "xcb");
    display_.insert("HOME", dir_.path());
    display_.insert("XDG_RUNTIME_DIR", dir_.path());

    windowManager_.setProcessEnvironment(display_);
    windowManager_.start("openbox", {"--sm-disable"});
    QVERIFY2(windowManager_.waitForStarted(kTimeout), qPrintable(windowManager_.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(x("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"), kTimeout);

    program_.setProcessEnvironment(display_);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(ZERWINTA_PATH, {});
    QVERIFY2(program_.waitForStarted(kTimeout), qPrintable(program_.errorString()));
}

void tst_RealDisplay::cleanupTestCase()
{
    for (QProcess *process : {&program_, &windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(kTimeout))
            process->kill();
        process->waitForFinished(kTimeout);
    }
}

void tst_RealDisplay::aboutBoxAtStart()
{
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(kAboutTitle).size(), qsizetype(1), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(kTitle).size(), qsizetype(1), kTimeout);
    mainWindow_ = visibleWindows(kTitle).front();
    QCOMPARE(clientGeometry(mainWindow_).size(), QSize(604, 352));
    type(visibleWindows(kAboutTitle).front(), "Return");
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(kAboutTitle).size(), qsizetype(0), kTimeout);
}

void tst_RealDisplay::enterComputesAndShowsChart()
{
    QVERIFY(!mainWindow_.isEmpty());
    QCOMPARE(chartWindow(), QString());
    type(mainWindow_, "Return");
    QTRY_VERIFY_WITH_TIMEOUT(!chartWindow().isEmpty(), kTimeout);
    const QString chart = chartWindow();
    QCOMPARE(clientGeometry(chart).size(), QSize(484, 462));
    // The curves of the two bar layouts are on the screen.
    const QString shot = dir_.filePath("chart.png");
    int green = 0;
    int blue = 0;
    const auto countCurves = [&] {
        x("import", {"-window", chart, shot});
        const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
        green = blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                green += image.pixel(x, y) == qRgb(0, 128, 0);
                blue += image.pixel(x, y) == qRgb(0, 0, 255);
            }
        return green > 300 && blue > 300;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(countCurves(), qPrintable(QStringLiteral("%1 green, %2 blue").arg(green).arg(blue)),
                              kTimeout);
}

void tst_RealDisplay::chartComesBackWhereItWasLeft()
{
    const QString chart = chartWindow();
    QVERIFY(!chart.isEmpty());
    // Somewhere the window manager would not have put it.
    const QRect placed = clientGeometry(chart);
    movedTo_ = QPoint(placed.x() < 300 ? 480 : 40, placed.y() < 200 ? 260 : 30);
    x("xdotool", {"windowmove", "--sync", chart, QString::number(movedTo_.x()), QString::number(movedTo_.y())});
    QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(chart).topLeft(), movedTo_, kTimeout);

    // Closing only hides it; the next calculation shows it again, where it was.
    for (int round = 0; round < 2; ++round) {
        type(chart, "alt+F4");
        QTRY_COMPARE_WITH_TIMEOUT(chartWindow(), QString(), kTimeout);
        QCOMPARE(program_.state(), QProcess::Running);
        type(mainWindow_, "Return");
        QTRY_COMPARE_WITH_TIMEOUT(chartWindow(), chart, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(chart).topLeft(), movedTo_, kTimeout);
    }
}

void tst_RealDisplay::koniecEndsTheProgram()
{
    QVERIFY(!mainWindow_.isEmpty());
    const QPoint button = clientGeometry(mainWindow_).topLeft() + kKoniec;
    x("xdotool", {"windowactivate", "--sync", mainWindow_, "mousemove", "--sync", QString::number(button.x()),
                  QString::number(button.y()), "click", "1"});
    QVERIFY2(program_.waitForFinished(kTimeout), "the program is still running");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_RealDisplay)
#include "tst_real_display.moc"
