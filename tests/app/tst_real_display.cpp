// The desktop program on a real X server (Xvfb) under a real window manager (openbox),
// driven with xdotool as a person would: the about box at start, Enter computes and shows
// the chart, the chart moved, closed and shown again by the next calculation comes back
// where it was left, and "Koniec" ends the program with status 0, also while a new load
// case is being typed in the load-case window, which goes with it. F1 opens the about box,
// Shift+F10 and the Menu key the chart window's menu. Started again after
// Ctrl+Shift+E, the program comes up in English. Numbers typed into the load-case table
// as a person types them ("4 500", "20.5") go where they are typed, one that does not
// read keeps its cell's editor, and the saved project holds them; 10,000 rows pasted from
// the clipboard are saved whole. Ctrl+L brings up the load cases, Tab reaches the
// derivation and the language keys work there too. The test starts the
// server and the window manager itself, so it needs no display of its own.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kTimeout = 20000; // ms of real time; the sanitizer build starts slowly
// Every look at the display is a new X client; a few a second leave a loaded server free.
constexpr int kPollInterval = 250; // ms

// The title of the main window and of the chart window, and that of the about box.
const QString kTitle = QStringLiteral("^Krzywa interakcji N-M");
const QString kAboutTitle = QStringLiteral("^Zerwinta$");
const QString kLoadCaseTitle = QStringLiteral("^Przypadki obciążenia$");
// The main window's title in English.
const QString kEnglishTitle = QStringLiteral("^N-M interaction curve");
const QString kEnglishLoadCaseTitle = QStringLiteral("^Load cases$");
const QString kEnglishSaveTitle = QStringLiteral("^Saving data$");

// The centre of "Koniec" in the main window's client area: button panel at (5, 270),
// button at (265, 43), 120 × 25.
const QPoint kKoniec(5 + 265 + 60, 270 + 43 + 12);
// "Przypadki obciążenia" in the same panel: button at (265, 8).
const QPoint kPrzypadki(5 + 265 + 60, 270 + 8 + 12);
// "Dodaj", the first button in the load-case window's top row, inside its layout margin.
const QPoint kDodaj(30, 22);
// An empty stretch of the load-case table, below its first rows.
const QPoint kTableBelowTheRows(300, 400);

// Looks every kPollInterval until look() gives `wanted` or kTimeout of real time has passed,
// and returns what it saw last. QTRY_* counts its steps instead of the time, so with looks
// that take a while on a loaded machine it waits many times its timeout.
template <typename Look, typename T>
auto lookUntil(Look look, const T &wanted)
{
    const QDeadlineTimer deadline(kTimeout);
    auto seen = look();
    while (seen != wanted && !deadline.hasExpired()) {
        QTest::qWait(kPollInterval);
        seen = look();
    }
    return seen;
}

// The server, the window manager and the program go when the test goes, also when it is
// killed for running too long: nothing is left holding a display.
void endsWithTest(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

#define WAIT_COMPARE(look, wanted) QCOMPARE(lookUntil([&] { return look; }, wanted), wanted)

class tst_RealDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void aboutBoxAtStart();
    void enterComputesAndShowsChart();
    void chartComesBackWhereItWasLeft();
    void keyboardOpensTheAboutBoxAndTheChartMenu();
    void koniecAsksAndEndsTheProgramWhileACaseIsTyped();
    void startsInTheLanguageChosenLast();
    void typedCellsKeepWhatIsTyped();
    void pastesTenThousandCases();
    void loadCaseWindowByTheKeyboard();

private:
    // Starts the program and answers the about box it shows at start; the main window is
    // the one with the title.
    void startProgram(const QString &title);
    // "Koniec", with nothing unsaved: the program ends with status 0.
    void endProgram();
    // Runs an X client on the test's display and returns its standard output.
    QString x(const QString &program, const QStringList &arguments) const;
    QStringList visibleWindows(const QString &title) const;
    bool windowManagerReady() const;
    QRect clientGeometry(const QString &window) const;
    // Activates the window and types the keys into it.
    void type(const QString &window, const QString &keys) const;
    QString chartWindow() const;
    // Clicks at a point of the window's client area.
    void click(const QString &window, QPoint at) const;
    // "Exit" with a change unsaved, answered "Save" and the project saved as `path`; the
    // program ends with status 0. Gives what was saved.
    QByteArray saveOnExit(const QString &path);
    // "Koniec" with a change unsaved, answered "Nie zapisuj" (the second answer, after the
    // default "Zapisz"): the program ends with status 0.
    void exitWithoutSaving();

    void startWindowManager();
    void windowManagerFinished(int exitCode, QProcess::ExitStatus exitStatus);
    // What became of openbox, with all it wrote: shown when a test fails.
    QString windowManagerReport() const;

    QProcessEnvironment display_;
    QProcess server_;
    QProcess windowManager_;
    QString windowManagerOutput_;
    int windowManagerStarts_ = 0;
    QProcess program_;
    QTemporaryDir dir_;
    QString mainWindow_;
    QPoint movedTo_;
};

QString tst_RealDisplay::x(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    endsWithTest(process);
    process.setProcessEnvironment(display_);
    process.start(program, arguments);
    if (!process.waitForFinished(kTimeout)) {
        process.kill();
        process.waitForFinished(kTimeout);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QStringList tst_RealDisplay::visibleWindows(const QString &title) const
{
    return x("xdotool", {"search", "--onlyvisible", "--name", title}).split(u'\n', Qt::SkipEmptyParts);
}

bool tst_RealDisplay::windowManagerReady() const
{
    return x("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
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

void tst_RealDisplay::click(const QString &window, QPoint at) const
{
    at += clientGeometry(window).topLeft();
    x("xdotool", {"windowactivate", "--sync", window, "mousemove", "--sync", QString::number(at.x()),
                  QString::number(at.y()), "click", "1"});
}

void tst_RealDisplay::startWindowManager()
{
    ++windowManagerStarts_;
    windowManager_.start("openbox", {"--sm-disable"});
}

// A window manager that goes away is started once more, so that one lost connection does not
// fail the run; the report keeps why it went.
void tst_RealDisplay::windowManagerFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    windowManagerOutput_ += QString::fromLocal8Bit(windowManager_.readAll());
    windowManagerOutput_ += exitStatus == QProcess::CrashExit
                                ? QStringLiteral("[openbox was killed by signal %1]\n").arg(exitCode)
                                : QStringLiteral("[openbox exited with status %1]\n").arg(exitCode);
    if (windowManagerStarts_ < 2) {
        qWarning("%s", qPrintable(QStringLiteral("openbox is gone, starting it again:\n") + windowManagerOutput_));
        startWindowManager();
    }
}

QString tst_RealDisplay::windowManagerReport() const
{
    const QString state = windowManager_.state() == QProcess::Running ? QStringLiteral("running")
                                                                      : QStringLiteral("not running");
    return QStringLiteral("openbox is %1 (started %2 times); what it wrote:\n%3")
        .arg(state)
        .arg(windowManagerStarts_)
        .arg(windowManagerOutput_);
}

void tst_RealDisplay::initTestCase()
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import", "xclip"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: scripts/dev.sh installs it").arg(tool)));
    QVERIFY(dir_.isValid());

    // The server picks a free display and writes its number on the given descriptor.
    // Without -noreset it resets whenever its last client leaves (every look before openbox
    // is up), and a reset drops the connections still being set up: openbox's among them,
    // which then exits with "Failed to open the display".
    endsWithTest(server_);
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QVERIFY2(server_.waitForStarted(kTimeout), qPrintable(server_.errorString()));
    const QDeadlineTimer serverDeadline(kTimeout);
    QByteArray number;
    while (!number.contains('\n') && server_.waitForReadyRead(int(serverDeadline.remainingTime())))
        number += server_.readAllStandardOutput();
    QVERIFY2(number.contains('\n'), ("Xvfb gave no display: " + server_.readAllStandardError()).constData());

    // Everything the window manager and the program keep for a user lives in the test's folder,
    // so that nothing left by an earlier run or by the person running the tests counts.
    display_ = QProcessEnvironment::systemEnvironment();
    display_.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    display_.insert("QT_QPA_PLATFORM", "xcb");
    display_.insert("XDG_RUNTIME_DIR", dir_.path());
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString path = dir_.filePath(QString::fromLatin1(variable).toLower());
        QVERIFY(QDir().mkpath(path));
        display_.insert(variable, path);
    }

    endsWithTest(windowManager_);
    windowManager_.setProcessEnvironment(display_);
    windowManager_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&windowManager_, &QProcess::readyRead, this,
            [this] { windowManagerOutput_ += QString::fromLocal8Bit(windowManager_.readAll()); });
    connect(&windowManager_, &QProcess::finished, this, &tst_RealDisplay::windowManagerFinished);
    startWindowManager();
    QVERIFY2(windowManager_.waitForStarted(kTimeout), qPrintable(windowManager_.errorString()));
    QVERIFY2(lookUntil([&] { return windowManagerReady(); }, true),
             qPrintable("no window manager on the display; " + windowManagerReport()));

    endsWithTest(program_);
    program_.setProcessEnvironment(display_);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(ZERWINTA_PATH, {});
    QVERIFY2(program_.waitForStarted(kTimeout), qPrintable(program_.errorString()));
}

void tst_RealDisplay::startProgram(const QString &title)
{
    program_.start(ZERWINTA_PATH, {});
    QVERIFY2(program_.waitForStarted(kTimeout), qPrintable(program_.errorString()));
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(1));
    WAIT_COMPARE(visibleWindows(title).size(), qsizetype(1));
    mainWindow_ = visibleWindows(title).front();
    type(visibleWindows(kAboutTitle).front(), "Return");
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(0));
}

void tst_RealDisplay::endProgram()
{
    click(mainWindow_, kKoniec);
    QVERIFY2(program_.waitForFinished(kTimeout), "the program is still running");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
    // Gone from the server too, before a next start looks for a window of the same title.
    WAIT_COMPARE(visibleWindows(QStringLiteral(".")).contains(mainWindow_), false);
}

void tst_RealDisplay::cleanup()
{
    if (QTest::currentTestFailed())
        qInfo("%s", qPrintable(windowManagerReport()));
}

void tst_RealDisplay::cleanupTestCase()
{
    windowManager_.disconnect(this);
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
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(1));
    WAIT_COMPARE(visibleWindows(kTitle).size(), qsizetype(1));
    mainWindow_ = visibleWindows(kTitle).front();
    QCOMPARE(clientGeometry(mainWindow_).size(), QSize(604, 352));
    type(visibleWindows(kAboutTitle).front(), "Return");
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(0));
}

void tst_RealDisplay::enterComputesAndShowsChart()
{
    QVERIFY(!mainWindow_.isEmpty());
    QCOMPARE(chartWindow(), QString());
    type(mainWindow_, "Return");
    WAIT_COMPARE(chartWindow().isEmpty(), false);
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
    QVERIFY2(lookUntil(countCurves, true), qPrintable(QStringLiteral("%1 green, %2 blue").arg(green).arg(blue)));
}

void tst_RealDisplay::chartComesBackWhereItWasLeft()
{
    const QString chart = chartWindow();
    QVERIFY(!chart.isEmpty());
    // Somewhere the window manager would not have put it.
    const QRect placed = clientGeometry(chart);
    movedTo_ = QPoint(placed.x() < 300 ? 480 : 40, placed.y() < 200 ? 260 : 30);
    x("xdotool", {"windowmove", "--sync", chart, QString::number(movedTo_.x()), QString::number(movedTo_.y())});
    WAIT_COMPARE(clientGeometry(chart).topLeft(), movedTo_);

    // Closing only hides it; the next calculation shows it again, where it was.
    for (int round = 0; round < 2; ++round) {
        type(chart, "alt+F4");
        WAIT_COMPARE(chartWindow(), QString());
        QCOMPARE(program_.state(), QProcess::Running);
        type(mainWindow_, "Return");
        WAIT_COMPARE(chartWindow(), chart);
        WAIT_COMPARE(clientGeometry(chart).topLeft(), movedTo_);
    }
}

void tst_RealDisplay::keyboardOpensTheAboutBoxAndTheChartMenu()
{
    type(mainWindow_, "F1");
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(1));
    type(visibleWindows(kAboutTitle).front(), "Return");
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(0));

    // The menu is one more window of the program, opening inside the chart window; the
    // server does not always find it by its name.
    const QString chart = chartWindow();
    QVERIFY(!chart.isEmpty());
    const auto popups = [&] {
        QStringList windows = x("xdotool", {"search", "--onlyvisible", "--class", "zerwinta"})
                                  .split(u'\n', Qt::SkipEmptyParts);
        windows.removeAll(mainWindow_);
        windows.removeAll(chart);
        return windows;
    };
    for (const char *key : {"shift+F10", "Menu"}) {
        type(chart, key);
        WAIT_COMPARE(popups().size(), qsizetype(1));
        QVERIFY2(clientGeometry(chart).contains(clientGeometry(popups().front()).topLeft()), key);
        type(chart, "Escape");
        WAIT_COMPARE(popups().size(), qsizetype(0));
    }
}

void tst_RealDisplay::koniecAsksAndEndsTheProgramWhileACaseIsTyped()
{
    QVERIFY(!mainWindow_.isEmpty());
    click(mainWindow_, kPrzypadki);
    WAIT_COMPARE(visibleWindows(kLoadCaseTitle).size(), qsizetype(1));
    // "Dodaj" opens the new case's name for editing; the typed name stays in the cell editor.
    const QString loadCases = visibleWindows(kLoadCaseTitle).front();
    click(loadCases, kDodaj);
    // Typed character by character: keys sent at once miss the editor that has just opened.
    x("xdotool", {"windowactivate", "--sync", loadCases, "type", "--delay", "100", "Knowy"});

    // The new case is not saved: "Koniec" asks first (a box with the program's name for its
    // title, as the about box).
    exitWithoutSaving();
    // The server destroys the windows of a closed connection in its own time.
    WAIT_COMPARE(visibleWindows(kLoadCaseTitle), QStringList());
    WAIT_COMPARE(visibleWindows(kTitle), QStringList());
}

void tst_RealDisplay::startsInTheLanguageChosenLast()
{
    QCOMPARE(program_.state(), QProcess::NotRunning);
    startProgram(kTitle);
    type(mainWindow_, "ctrl+shift+e");
    WAIT_COMPARE(visibleWindows(kEnglishTitle), QStringList{mainWindow_});
    endProgram();

    startProgram(kEnglishTitle);
    QCOMPARE(visibleWindows(kTitle), QStringList());
    endProgram();
}

// Typed key by key into the new case's cells: Tab goes on to the next cell's editor; "1x"
// does not read, so Tab leaves its editor open and the keys after it mend it there.
void tst_RealDisplay::typedCellsKeepWhatIsTyped()
{
    QCOMPARE(program_.state(), QProcess::NotRunning);
    startProgram(kEnglishTitle);
    click(mainWindow_, kPrzypadki);
    WAIT_COMPARE(visibleWindows(kEnglishLoadCaseTitle).size(), qsizetype(1));
    const QString loadCases = visibleWindows(kEnglishLoadCaseTitle).front();
    click(loadCases, kDodaj);
    const auto typeText = [&](const QString &text) {
        x("xdotool", {"windowactivate", "--sync", loadCases, "type", "--delay", "100", text});
    };
    const auto key = [&](const QString &name) {
        x("xdotool", {"windowactivate", "--sync", loadCases, "key", "--clearmodifiers", "--delay", "100", name});
    };
    typeText("K1");
    key("Tab");
    typeText("4 500");
    key("Tab");
    typeText("1x");
    key("Tab");
    key("BackSpace");
    typeText("20.5");
    key("Return");

    // The save dialog proposes XML for the case.
    const QByteArray project = saveOnExit(dir_.filePath("typed.xml"));
    QVERIFY2(project.contains(R"(<przypadek nazwa="K1" NEd="4500" MEd="120,5"/>)"), project.constData());
}

// 10,000 rows copied from a spreadsheet (tab-separated, decimal points) and pasted with
// Ctrl+V into the table through the display's clipboard: every case is taken and saved.
void tst_RealDisplay::pastesTenThousandCases()
{
    constexpr int kCases = 10'000;
    QCOMPARE(program_.state(), QProcess::NotRunning);
    QByteArray rows;
    for (int i = 1; i <= kCases; ++i)
        rows += QStringLiteral("P%1\t%2\t%3\n").arg(i).arg(i % 7000).arg((i % 800) - 400.5).toUtf8();
    const QString rowsFile = dir_.filePath("rows.txt");
    QFile file(rowsFile);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(rows) == rows.size());
    file.close();
    // xclip stays in the background and hands the rows to whoever pastes.
    x("xclip", {"-selection", "clipboard", "-i", rowsFile});

    startProgram(kEnglishTitle);
    click(mainWindow_, kPrzypadki);
    WAIT_COMPARE(visibleWindows(kEnglishLoadCaseTitle).size(), qsizetype(1));
    const QString loadCases = visibleWindows(kEnglishLoadCaseTitle).front();
    click(loadCases, kTableBelowTheRows);
    type(loadCases, "ctrl+v");

    const QByteArray project = saveOnExit(dir_.filePath("pasted.xml"));
    QVERIFY2(project.startsWith("<?xml"), project.left(300).constData());
    QCOMPARE(project.count("<przypadek "), kCases);
    QVERIFY2(project.contains(R"(<przypadek nazwa="P10000" NEd="3000" MEd="-0,5"/>)"), project.right(300).constData());
}

// Ctrl+L from the main window brings up the load cases; Tab goes from the table to the
// derivation, whose text the keys select and copy; Ctrl+Shift+P pressed there turns the
// whole program Polish.
void tst_RealDisplay::loadCaseWindowByTheKeyboard()
{
    QCOMPARE(program_.state(), QProcess::NotRunning);
    startProgram(kEnglishTitle);
    type(mainWindow_, "Return");
    type(mainWindow_, "ctrl+l");
    WAIT_COMPARE(visibleWindows(kEnglishLoadCaseTitle).size(), qsizetype(1));
    const QString loadCases = visibleWindows(kEnglishLoadCaseTitle).front();
    click(loadCases, kDodaj);
    x("xdotool", {"windowactivate", "--sync", loadCases, "type", "--delay", "100", "K1"});
    for (const char *keys : {"Return", "Tab", "ctrl+a", "ctrl+c"})
        type(loadCases, QString::fromLatin1(keys));
    const QString copied = x("xclip", {"-selection", "clipboard", "-o"});
    QVERIFY2(copied.contains(QStringLiteral("K1")) && copied.contains(QStringLiteral("MRd")), qPrintable(copied));

    type(loadCases, "ctrl+shift+p");
    WAIT_COMPARE(visibleWindows(kTitle).contains(mainWindow_), true);
    WAIT_COMPARE(visibleWindows(kLoadCaseTitle), QStringList{loadCases});
    exitWithoutSaving();
}

void tst_RealDisplay::exitWithoutSaving()
{
    click(mainWindow_, kKoniec);
    WAIT_COMPARE(visibleWindows(kAboutTitle).size(), qsizetype(1));
    x("xdotool",
      {"windowactivate", "--sync", visibleWindows(kAboutTitle).front(), "key", "--clearmodifiers", "Tab", "space"});
    QVERIFY2(program_.waitForFinished(kTimeout), "the program is still running");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

QByteArray tst_RealDisplay::saveOnExit(const QString &path)
{
    click(mainWindow_, kKoniec);
    const auto ask = lookUntil([&] { return visibleWindows(kAboutTitle).size(); }, qsizetype(1));
    if (ask != 1)
        return "no question on exit";
    x("xdotool", {"windowactivate", "--sync", visibleWindows(kAboutTitle).front(), "key", "--clearmodifiers", "Return"});
    if (lookUntil([&] { return visibleWindows(kEnglishSaveTitle).size(); }, qsizetype(1)) != 1)
        return "no save dialog";
    const QString dialog = visibleWindows(kEnglishSaveTitle).front();
    x("xdotool", {"windowactivate", "--sync", dialog, "key", "--clearmodifiers", "ctrl+a"});
    x("xdotool", {"windowactivate", "--sync", dialog, "type", "--delay", "50", path});
    x("xdotool", {"windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Return"});
    if (!program_.waitForFinished(kTimeout) || program_.exitCode() != 0)
        return "the program did not end with status 0";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("nothing saved");
}

QTEST_GUILESS_MAIN(tst_RealDisplay)
#include "tst_real_display.moc"
