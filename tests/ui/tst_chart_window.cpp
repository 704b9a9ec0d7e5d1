// The chart window: its composition, repaints that equal the batch picture, resizing,
// closing that only hides, the pointer readout in the caption and failures that stay
// inside the window's events.

#include "analysis/unt_struktury.h"
#include "platform/numbers/errors.h"
#include "platform/qt/error_reporter.h"
#include "painting/chart_painting.h"
#include "ui/unt_wykres.h"

#include <QFrame>
#include <QMouseEvent>
#include <QTest>

using namespace zw;

namespace {

// The worked example with two curves, a fire curve and the design point (50, 1500).
void setComputedState()
{
    Zeruj_Stan();
    Ustaw_Stan_Domyslny();
    M_Min = 0;
    M_Max = 100;
    N_Min = -1000;
    N_Max = 4000;
    Tab_SilaMoment_A = {{0, -1000}, {100, 1500}, {0, 4000}};
    Tab_SilaMoment_B = {{0, -1000}, {80, 1500}, {0, 4000}};
    Tab_SilaMoment_Pozar[0] = {{0, -500}, {60, 1500}, {0, 3000}};
    Tab_SilaMoment_Pozar[1] = {{0, -500}, {50, 1500}, {0, 3000}};
    MEd = 50;
    NEd = 1500;
    Obliczono = true;
    Obliczono_Pozar = true;
    Pokaz_Punkt = true;
}

} // namespace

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
    void titleWhileHidden();
    void paintingFailureIsReported();

private:
    QStringList reported_;
};

void tst_ChartWindow::init()
{
    setComputedState();
    reported_.clear();
    setErrorReporter([this](QObject *, const QString &message) { reported_ << message; });
}

void tst_ChartWindow::cleanup()
{
    setErrorReporter({});
    Zeruj_Stan();
}

void tst_ChartWindow::composition()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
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
    QCOMPARE(image->geometry(), QRect(1, 1, 482, 460));
    QCOMPARE(image->cursor().shape(), Qt::CrossCursor);
    QVERIFY(image->hasMouseTracking());
    QCOMPARE(window.picture().size(), QSize(482, 460));
}

void tst_ChartWindow::pictureEqualsBatchChart()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.requestRepaint();
    QCOMPARE(window.picture(), renderChart(QSize(482, 460), chartValueFromState()));
    QCOMPARE(window.scale().Poczatek_X, qint64(18));
    QCOMPARE(window.scale().Poczatek_Y, qint64(103));
    // An input change: the next repaint is plain white.
    Obliczono = false;
    Pokaz_Punkt = false;
    window.requestRepaint();
    QImage white(482, 460, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(window.picture(), white);
}

void tst_ChartWindow::resizeFollowsControl()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.showAndRepaint();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(600, 500);
    QTRY_COMPARE(window.chartImage()->size(), QSize(598, 498));
    QCOMPARE(window.picture().size(), QSize(598, 498));
    QCOMPARE(window.scale().Skala_X, 588 / 106.00000001);
    QCOMPARE(window.scale().Skala_Y, 488 / 5300.00000001);
    QCOMPARE(window.picture(), renderChart(QSize(598, 498), chartValueFromState()));
}

void tst_ChartWindow::closeHidesAndShowBringsBack()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.showAndRepaint();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(520, 410);
    window.move(130, 90);
    QTRY_COMPARE(window.size(), QSize(520, 410));
    const QRect before = window.geometry();
    window.close();
    QVERIFY(window.isHidden());
    window.showAndRepaint();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), before);
    QCOMPARE(window.picture(), renderChart(QSize(518, 408), chartValueFromState()));
}

void tst_ChartWindow::readoutInCaption()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.requestRepaint();
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), QPointF(200, 100), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window.chartImage(), &move);
    QCOMPARE(window.windowTitle(), QStringLiteral(" (  40,873; 3026,889)"));
}

void tst_ChartWindow::titleWhileHidden()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    window.setTitle(QStringLiteral("N-M interaction curve, circular section"));
    QVERIFY(window.isHidden());
    QCOMPARE(window.windowTitle(), QStringLiteral("N-M interaction curve, circular section"));
}

void tst_ChartWindow::paintingFailureIsReported()
{
    QWidget owner;
    Tfrm_Wykres window(&owner);
    MEd = 1e300;
    window.requestRepaint();
    QCOMPARE(reported_, QStringList{QString::fromLatin1(kInvalidOperation)});
}

QTEST_MAIN(tst_ChartWindow)
#include "tst_chart_window.moc"
