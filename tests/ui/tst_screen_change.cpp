// Windows moved to a screen of another pixel ratio paint their pictures anew with that
// screen's pixels. The test's two screens: ratio 1 on the left, ratio 2 on the right.

#include "main_window_support.h"

#include "painting/chart_painting.h"
#include "platform/qt/image_control.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace zw;

class tst_ScreenChange : public QObject {
    Q_OBJECT

private slots:
    void chartFollowsTheScreen();
    void mainWindowFollowsTheScreen();
};

void tst_ScreenChange::chartFollowsTheScreen()
{
    // The rest relies on the two screens described in main(); without the second one, at(1) would
    // be out of range.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    f.button("btn_Oblicz_")->click();
    Tfrm_Wykres *chart = f.window->chartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QCOMPARE(chart->picture().devicePixelRatio(), 1.0);
    // The window is both assigned to the second screen and moved into its area: that screen starts
    // at x = 1200, so the window lands at (1220, 20).
    chart->windowHandle()->setScreen(QGuiApplication::screens().at(1));
    chart->move(QGuiApplication::screens().at(1)->geometry().topLeft() + QPoint(20, 20));
    // The change arrives through events, so these checks keep the event loop running until the
    // value is reached or time runs out.
    QTRY_COMPARE(chart->devicePixelRatioF(), 2.0);
    QTRY_COMPARE(chart->picture().devicePixelRatio(), 2.0);
    // Twice the logical size at ratio 2: the expected chart covers the same logical area with four
    // times the pixels.
    QImage expected(chart->chartImage()->size() * 2, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    ChartScale scale;
    paintChart(expected, scale, f.resultsChart());
    QCOMPARE(chart->picture(), expected);
}

void tst_ScreenChange::mainWindowFollowsTheScreen()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    const auto ratioOf = [&](const char *name) {
        return f.window->findChild<ImageControl *>(QLatin1String(name))->picture().devicePixelRatio();
    };
    QCOMPARE(f.window->sectionPicture().devicePixelRatio(), 1.0);
    f.window->windowHandle()->setScreen(QGuiApplication::screens().at(1));
    f.window->move(QGuiApplication::screens().at(1)->geometry().topLeft() + QPoint(20, 20));
    // Only the section view is waited for; the pictures in the loop are checked once, so they must
    // have been repainted by then.
    QTRY_COMPARE(f.window->sectionPicture().devicePixelRatio(), 2.0);
    for (const char *name : {"img_Polski_", "img_English_", "img_LogoQeld_", "img_Pozar_"})
        QVERIFY2(ratioOf(name) == 2.0, name);
}

// Written out in place of QTEST_MAIN because the platform is read when QApplication is
// constructed. `dir` is declared first and so destroyed last, which keeps the configuration file
// in place while the application lives.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [
        {"name": "normal", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 1},
        {"name": "sharp", "x": 1200, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 2}]})");
    // Closing flushes the text to disk before the platform plugin reads it.
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    tst_ScreenChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_change.moc"
