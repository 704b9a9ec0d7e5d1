// The chart window: its composition, repaints that equal the batch picture, resizing,
// closing that only hides, the pointer readout in the caption and failures that stay
// inside the window's events.

#include "analysis/section/chart_value.h"
#include "painting/chart_painting.h"
#include "platform/numbers/errors.h"
#include "platform/qt/error_reporter.h"
#include "ui/unt_wykres.h"

#include <QFrame>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

using namespace zw;

namespace {

// The worked example with two curves, a fire curve and the design point (50, 1500).
CalculationResults results;

// Fills the shared results afresh, so that a test may change them without affecting the next. M
// spans 0 to 100 and N spans -1000 to 4000, the round ranges from which the expected scales and
// readouts follow; the fire curves lie within these ranges.
void setComputedResults()
{
    results = {};
    results.extremes = {0, 100, -1000, 4000};
    results.inputs[Field::stepM] = 100;
    results.inputs[Field::stepN] = 1000;
    results.curves.A = {{0, -1000}, {100, 1500}, {0, 4000}};
    results.curves.B = {{0, -1000}, {80, 1500}, {0, 4000}};
    results.curves.fire = {{{{0, -500}, {60, 1500}, {0, 3000}}, {{0, -500}, {50, 1500}, {0, 3000}}}};
    results.designPoint = TSilaMoment{50, 1500};
}

} // namespace

// Tests the chart window on its own, without the main window, feeding it the shared results
// directly. Many tests never show it, since its picture, scale and title must be right while it is
// hidden; those that depend on a window on screen wait for it to be exposed.
class tst_ChartWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void composition();
    void pictureEqualsBatchChart();
    void resizeFollowsControl();
    void closeHidesAndShowBringsBack();
    void readoutInCaption();
    void markerTipNamesTheCase_data();
    void markerTipNamesTheCase();
    void titleWhileHidden();
    void paintingFailureIsReported();

private:
    QStringList reported_;
};

void tst_ChartWindow::init()
{
    setComputedResults();
    reported_.clear();
    // The reporter captures this object and is installed for the whole program, so cleanup has to
    // remove it.
    setErrorReporter([this](QObject *, const QString &message) { reported_ << message; });
}

void tst_ChartWindow::cleanup()
{
    setErrorReporter({});
}

void tst_ChartWindow::composition()
{
    // The owner is declared before the window here and in the other tests, so the window is
    // destroyed first. In the opposite order the owner would try to delete a child that lives on
    // the stack.
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    // Although it has a parent, it is a window of its own and stays hidden until asked for.
    QVERIFY(window.isWindow());
    QVERIFY(window.isHidden());
    QCOMPARE(window.size(), QSize(484, 462));
    QCOMPARE(window.minimumSize(), QSize(200, 200));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(window.windowTitle(), QStringLiteral("Krzywa interakcji N-M, przekrój kołowy"));
    const auto *panel = window.findChild<QFrame *>(QStringLiteral("pnl_Wykres_"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(0, 0, 484, 462));
    QCOMPARE(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    QWidget *image = window.chartImage();
    QCOMPARE(image->objectName(), QStringLiteral("img_Wykres_"));
    QCOMPARE(image->parentWidget(), panel);
    // The panel's frame is one pixel wide on each side, so 484 × 462 leaves 482 × 460 for the
    // picture.
    QCOMPARE(image->geometry(), QRect(1, 1, 482, 460));
    QCOMPARE(image->cursor().shape(), Qt::CrossCursor);
    QVERIFY(image->hasMouseTracking());
    QCOMPARE(window.picture().size(), QSize(482, 460));
}

void tst_ChartWindow::pictureEqualsBatchChart()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    window.requestRepaint();
    QCOMPARE(window.picture(), renderChart(QSize(482, 460), chartValue(results)));
    QCOMPARE(window.scale().Poczatek_X, qint64(18));
    QCOMPARE(window.scale().Poczatek_Y, qint64(103));
    // An input change: the next repaint is plain white.
    window.resultsOutOfDate();
    window.requestRepaint();
    QImage white(482, 460, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(window.picture(), white);
}

void tst_ChartWindow::resizeFollowsControl()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    window.showAndRepaint();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(600, 500);
    // The new layout may arrive only with later events, so this retries instead of comparing once.
    QTRY_COMPARE(window.chartImage()->size(), QSize(598, 498));
    QCOMPARE(window.picture().size(), QSize(598, 498));
    // The 588 is the picture's width of 598 less 10, and 106 is the M range of 100 widened by 6 %;
    // likewise 488 and 5300 for the height and the N range of 5000. The tiny tail matters: leaving
    // it out shifts this scale by about 1 in 10^10, more than QCOMPARE tolerates.
    QCOMPARE(window.scale().Skala_X, 588 / 106.00000001);
    QCOMPARE(window.scale().Skala_Y, 488 / 5300.00000001);
    QCOMPARE(window.picture(), renderChart(QSize(598, 498), chartValue(results)));
}

void tst_ChartWindow::closeHidesAndShowBringsBack()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    window.showAndRepaint();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A size and position unlike the starting ones, so a window that came back with its defaults
    // would be noticed.
    window.resize(520, 410);
    window.move(130, 90);
    QTRY_COMPARE(window.size(), QSize(520, 410));
    const QRect before = window.geometry();
    window.close();
    QVERIFY(window.isHidden());
    window.showAndRepaint();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), before);
    // 520 × 410 less the frame's pixel on each side.
    QCOMPARE(window.picture(), renderChart(QSize(518, 408), chartValue(results)));
}

void tst_ChartWindow::readoutInCaption()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    window.requestRepaint();
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), QPointF(200, 100), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Sent straight to the image control, so neither a shown window nor a real pointer is needed.
    QCoreApplication::sendEvent(window.chartImage(), &move);
    // With the picture 482 × 460 and the origin at 18 and 103, the scales are 472 / 106 and 450 /
    // 5300 pixels per unit. M = (200 - 18) / 4,4528 = 40,873 and N = (460 - 100 - 103) / 0,084906
    // = 3026,889. The shorter number is padded with spaces.
    QCOMPARE(window.windowTitle(), QStringLiteral(" (  40,873; 3026,889)"));
}

void tst_ChartWindow::markerTipNamesTheCase_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QPointF>("at"); // M, N
    QTest::addColumn<QString>("tip");
    // The η values come from 0.81234, which is rounded up to 0,8124, and from 1.2, which is filled
    // out to four decimals.
    QTest::newRow("Polish, with fire curves")
        << 0 << QPointF(30, 1000) << "Kombinacja podstawowa 12\nη = 0,8124\nη pożar = 1,2000";
    // This marker has no η, shown as a dash, and its M of a million lies far to the right of what
    // the chart shows.
    QTest::newRow("English, no verdict, beyond the drawn range") << 1 << QPointF(1e6, 1000) << "K2\nη = —";
    QTest::newRow("beside the markers") << 0 << QPointF(60, 3000) << "";
}

// The pointer over a marker shows the case's whole name and its η as the load-case table
// writes them; elsewhere no tip.
void tst_ChartWindow::markerTipNamesTheCase()
{
    QFETCH(int, language);
    QFETCH(QPointF, at);
    QFETCH(QString, tip);
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    window.setLanguage(language);
    window.setLoadCaseMarkers({{1, 30, 1000, true, false, std::nullopt, "Kombinacja podstawowa 12", 0.81234, 1.2},
                               {2, 1e6, 1000, false, false, std::nullopt, "K2"}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ChartScale &s = window.scale();
    // Turns the chart point into the pixel to hover over, with M held at the end of the drawn
    // range. In a 482 × 460 picture, M 30 and N 1000 give x = 18 + 133,6 = 152 and y = 460 - 84,9
    // - 103 = 272, rounded.
    QPoint pixel(
        static_cast<int>(std::lround(static_cast<double>(s.Poczatek_X) + s.Skala_X * std::min(at.x(), s.M_Do))),
        static_cast<int>(
            std::lround(window.chartImage()->height() - s.Skala_Y * at.y() - static_cast<double>(s.Poczatek_Y))));
    if (at.x() > s.M_Do)
        pixel.rx() -= 12; // the marker just inside the edge
    // The event asks for the tip at once, without waiting for the pointer to rest.
    QHelpEvent help(QEvent::ToolTip, pixel, window.chartImage()->mapToGlobal(pixel));
    QCoreApplication::sendEvent(window.chartImage(), &help);
    // No visible tip is read as empty text, which is what the row beside the markers expects.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    // The tip belongs to the application and not to this window, so it is taken down before the
    // next row.
    QToolTip::hideText();
}

void tst_ChartWindow::titleWhileHidden()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setResults(results);
    window.setTitle(QStringLiteral("N-M interaction curve, circular section"));
    QVERIFY(window.isHidden());
    QCOMPARE(window.windowTitle(), QStringLiteral("N-M interaction curve, circular section"));
}

void tst_ChartWindow::paintingFailureIsReported()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    // So large a moment cannot be scaled to pixels. The change is made to the shared results,
    // which init fills again before any further test.
    results.designPoint->M = 1e300;
    window.setResults(results);
    window.requestRepaint();
    // The failure arrives as exactly one message, and requestRepaint returns normally instead of
    // letting an exception out into the test.
    QCOMPARE(reported_, QStringList{QString::fromLatin1(kInvalidOperation)});
}

QTEST_MAIN(tst_ChartWindow)
#include "tst_chart_window.moc"
